/*
 * Counts the meals of a range of days and edits the register of meal cards. Query writes two
 * totals, then fills the meal grid per day or per employee and adds a yellow sum row. The register
 * runs in a circle: Cmd31_Click lists the cards, a double click loads one into the fields, and
 * Cmd32_Click checks and saves it and lists again. m_loadedHolder and m_loadedClass carry the
 * card's former values from the load to the save, which is why the save button stays disabled
 * until a card is loaded. The name filter from employeeBoxText narrows both lists.
 */
#include "page_meals.h"

#include "connections.h"
#include "controls.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "hrgrids.h"
#include "hrrules.h"
#include "loginstate.h"
#include "messages.h"
#include "numberformat.h"
#include "ownwrite.h"
#include "recordset.h"
#include "routines.h"
#include "twips.h"
#include "pagefit.h"
#include "textinput.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>

using namespace hr;

namespace {
// Positions and widths are in twips. The meal grid starts at 60 and ends at 8360, so the register
// frame at 8450 leaves a gap of 90; changing one of these widths means checking the others.
constexpr int kMealWidth = 8300;
constexpr int kFrameLeft = 8450;
constexpr int kFrameWidth = 6450;
constexpr int kFieldHeight = 285;

QGroupBox* frame(QWidget* parent, const char* name, const QString& title)
{
    auto* g = new QGroupBox(title, parent);
    g->setObjectName(QString::fromUtf8(name));
    return g;
}

QRadioButton* option(QWidget* parent, const QString& name, const QString& text, int left, int top, int width)
{
    auto* o = new QRadioButton(text, parent);
    o->setObjectName(name);
    Place(o, left, top, width, 255);
    return o;
}

// A label at (left, top) of the frame and its text box right of it.
QLineEdit* field(QWidget* frame, const char* labelName, const QString& caption, QLabel** label, const char* boxName,
                 int left, int top, int boxWidth)
{
    *label = MakeLabel(frame, labelName, caption);
    // The caption sits 30 twips lower than its box to line up with the text in it. The box starts
    // a fixed 650 twips right of the caption's left edge, so left 2550 puts it at 3200, however
    // long the caption is.
    Place(*label, left, top + 30);
    QLineEdit* t = MakeTextBox(frame, boxName);
    Place(t, left + 650, top, boxWidth, kFieldHeight);
    return t;
}
} // namespace

HrMealsPage::HrMealsPage(QWidget* parent)
    : HrPage(QStringLiteral("식수시스템"), parent)
{
    setObjectName(QStringLiteral("HrMealsPage"));

    // Above the meal grid: the pay-day classes, the per-employee box and the two totals.
    Frame6 = frame(this, "Frame6", QString());
    Frame6->setFlat(true);
    // The height makes the frame end 15 twips above the top of the meal grid.
    PlaceOnPage(Frame6, 60, kRowTop - 30, 4350, kGridTop - kRowTop + 15);
    const char* classes[CountClassCount] = {"모두", "25일", "말일", "기타", "팜"};
    const int widths[CountClassCount] = {840, 840, 840, 840, 700};
    // The left edge grows by the width just used: 60, 900, 1740, 2580, 3420. The last button ends
    // at 4120, inside the frame's 4350.
    for (int i = 0, left = 60; i < CountClassCount; left += widths[i], ++i)
        Opt1[i] = option(Frame6, QStringLiteral("Opt1(%1)").arg(i), QString::fromUtf8(classes[i]), left, 45, widths[i]);
    // These buttons have no button group; Qt keeps them exclusive because they share Frame6 as
    // parent. Starting with one checked means that Query finds a class chosen.
    Opt1[CountAll]->setChecked(true);
    ChkEmp = new QCheckBox(QStringLiteral("임직원별조회"), this);
    ChkEmp->setObjectName(QStringLiteral("ChkEmp"));
    PlaceOnPage(ChkEmp, 4500, kRowTop, 1500, kBoxHeight);
    // The loop goes over the addresses of the two members, so the labels made here are stored in
    // the members themselves.
    for (QLabel** l : {&LblCnt, &LblCnt1}) {
        *l = MakeLabel(this, l == &LblCnt ? "LblCnt" : "LblCnt1", QString());
        (*l)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        (*l)->setFrameShape(QFrame::Panel);
        (*l)->setFrameShadow(QFrame::Sunken);
    }
    PlaceOnPage(LblCnt, 6100, kRowTop + 15, 1000, kFieldHeight);
    PlaceOnPage(LblCnt1, 7200, kRowTop + 15, 1000, kFieldHeight);
    Msfg3 = NewPageGrid(this, "Msfg3", 60, kGridTop, kMealWidth, 8665);
    Msfg3->setFixedCols(1);

    // The card register.
    Frame1 = frame(this, "Frame1", QStringLiteral("식권사용 및 부서등록"));
    KeepGridsInside(Frame1);
    PlaceOnPage(Frame1, kFrameLeft, kRowTop, kFrameWidth, 7050);
    Chk31 = new QCheckBox(QStringLiteral("방문,출입증,기사만 조회"), Frame1);
    Chk31->setObjectName(QStringLiteral("Chk31"));
    Chk31->setChecked(true);
    Place(Chk31, 120, 270, 2700, kFieldHeight);
    Cmd31 = new QPushButton(QStringLiteral("조회"), Frame1);
    Cmd31->setObjectName(QStringLiteral("Cmd31"));
    Place(Cmd31, 2900, 240, 900, 345);
    Msfg31 = new FlexGrid(Frame1);
    Msfg31->setObjectName(QStringLiteral("Msfg31"));
    Msfg31->setFixedCols(1);
    Place(Msfg31, 60, 660, kFrameWidth - 120, 3240);

    Label11 = MakeLabel(Frame1, "Label11", QStringLiteral("카드번호"));
    Place(Label11, 120, 4030);
    Lbl카드 = MakeLabel(Frame1, "Lbl카드", QString());
    Lbl카드->setFrameShape(QFrame::Panel);
    Lbl카드->setFrameShadow(QFrame::Sunken);
    Place(Lbl카드, 770, 4000, 1500, kFieldHeight);
    // The caption label comes back through the pointer argument. It is kept because the save takes
    // the captions of three of these fields to name a text that doesn't fit.
    Txt사번 = field(Frame1, "Label7", QStringLiteral("사번"), &Label7, "Txt사번", 120, 4380, 1500);
    Txt이름 = field(Frame1, "Label5", QStringLiteral("이름"), &Label5, "Txt이름", 2550, 4380, 1800);
    Txt부서 = field(Frame1, "Label6", QStringLiteral("부서"), &Label6, "Txt부서", 120, 4760, 1500);
    Txt직위 = field(Frame1, "Label8", QStringLiteral("직위"), &Label8, "Txt직위", 2550, 4760, 1800);

    Frame5 = frame(Frame1, "Frame5", QStringLiteral("월급일 구분"));
    Place(Frame5, 120, 5120, 2700, 600);
    const char* payDays[PayDayCount] = {"25일", "말일", "기타"};
    // The explicit group is what clearOptions looks up to uncheck the whole set. No option is
    // checked here, which is a valid state for a card whose class has no button.
    auto* payGroup = new QButtonGroup(Frame5);
    for (int i = 0; i < PayDayCount; ++i) {
        Opt월급일[i] = option(Frame5, QStringLiteral("Opt월급일(%1)").arg(i), QString::fromUtf8(payDays[i]), 120 + i * 850, 270, 820);
        payGroup->addButton(Opt월급일[i]);
    }
    Frame4 = frame(Frame1, "Frame4", QStringLiteral("사용구분"));
    Place(Frame4, 2900, 5120, 2000, 600);
    const char* uses[UseCount] = {"사용", "미사용"};
    auto* useGroup = new QButtonGroup(Frame4);
    for (int i = 0; i < UseCount; ++i) {
        Opt사용[i] = option(Frame4, QStringLiteral("Opt사용(%1)").arg(i), QString::fromUtf8(uses[i]), 120 + i * 850, 270, 850);
        useGroup->addButton(Opt사용[i]);
    }
    Cmd32 = new QPushButton(QStringLiteral("저장"), Frame1);
    Cmd32->setObjectName(QStringLiteral("Cmd32"));
    Place(Cmd32, 5100, 5250, 1150, 420);
    // Nothing to save until a card is loaded.
    Cmd32->setEnabled(false);

    Label10 = MakeLabel(Frame1, "Label10",
                        QStringLiteral("새로운 기사,경비 카드를 만들때에는 항상 직위란에 기사 또는 경비를 입력하셔야 합니다."));
    Label10->setStyleSheet(QStringLiteral("color: blue;"));
    Label10->setWordWrap(true);
    Place(Label10, 120, 5800, kFrameWidth - 240, 480);
    Label9 = MakeLabel(Frame1, "Label9",
                       QStringLiteral("※ 출입증/방문증 이름 수정시 꼭 \"방문01(총무자금)\" 이런 방식으로  수정해야 합니다. "));
    Label9->setStyleSheet(QStringLiteral("color: red;"));
    Label9->setWordWrap(true);
    Place(Label9, 120, 6330, kFrameWidth - 240, 480);

    // Hidden at design: the old bulk switch of the card kinds, and two frames of the page.
    Frame2 = frame(Frame1, "Frame2", QString());
    Place(Frame2, 120, 4000, 6000, 1000);
    const char* kinds[4] = {"방문", "출입증", "기사", "셋 모두"};
    for (int i = 0; i < 4; ++i)
        option(Frame2, QStringLiteral("Opt2(%1)").arg(i), QString::fromUtf8(kinds[i]), 120 + i * 1000, 300, 950);
    auto* unused = new QPushButton(QStringLiteral("미사용 저장"), Frame2);
    unused->setObjectName(QStringLiteral("Cmd33"));
    Place(unused, 4200, 600, 1300, 345);
    // The frame lies over the card number and the entry fields and was made after them, so it
    // would cover them if it were shown.
    Frame2->hide();
    Frame3 = frame(this, "Frame3", QString());
    PlaceOnPage(Frame3, 60, kGridTop, 3000, 1500);
    // This frame and the next start at the same point as the meal grid and would hide its upper
    // left part.
    Frame3->hide();
    Frame7 = frame(this, "Frame7", QString());
    PlaceOnPage(Frame7, 60, kGridTop, 3000, 1500);
    Frame7->hide();

    connect(Cmd31, &QPushButton::clicked, this, &HrMealsPage::Cmd31_Click);
    connect(Cmd32, &QPushButton::clicked, this, &HrMealsPage::Cmd32_Click);
    connect(Msfg31, &FlexGrid::DblClick, this, &HrMealsPage::Msfg31_DblClick);
}

void HrMealsPage::resizeEvent(QResizeEvent* event)
{
    HrPage::resizeEvent(event);
    // The frame takes the space up to 90 twips from the page's right edge, but not less than its
    // design width. With its left edge at 8450 twips, a page of 20000 gives 11460, while a page of
    // 14000 would give 5460 and so gets 6450.
    const int frameWidth = std::max(px(kFrameWidth), width() - Frame1->x() - px(90));
    Frame1->resize(frameWidth, Frame1->height());
    // The grid keeps the margin of 60 twips on both sides that the constructor gave it.
    AskPixelWidth(Msfg31, frameWidth - px(120));
}

void HrMealsPage::LayoutGrids()
{
    LayoutGrid(*Msfg3, MealHeadings(), 2);
    LayoutGrid(*Msfg31, CardHeadings(), 2);
}

namespace {
// A day 'yyyymmdd' or a time 'hhmmss' as the meal grid shows it: a blank and the pattern; empty for none.
GridTextRule patterned(const char* field, const char* pattern)
{
    // The returned rule runs later, while the grid is filled, so it holds its own copies of the
    // field name and the pattern. With "@@:@@:@@" the text "123005" is shown as " 12:30:05".
    return [f = QString::fromUtf8(field), p = QString::fromLatin1(pattern)](const RecordSet& rs) {
        const QString v = rs.text(f);
        return v.isEmpty() ? QString() : QLatin1Char(' ') + FormatText(v, p);
    };
}

// Unchecks every button of an exclusive group.
void clearOptions(QRadioButton* const* options, int n)
{
    // The group is taken from the first button, so there must be at least one and the others must
    // belong to the same group.
    QButtonGroup* group = options[0]->group();
    // Qt doesn't let the checked button of an exclusive group be unchecked, so the rule is lifted
    // for the loop and put back afterwards. The group may then stand with nothing checked until an
    // option is chosen.
    if (group)
        group->setExclusive(false);
    for (int i = 0; i < n; ++i)
        options[i]->setChecked(false);
    if (group)
        group->setExclusive(true);
}
} // namespace

namespace {
// A count of the row the record set stands on, its whole part (a null counts 0), exactly.
Decimal wholeCount(const RecordSet& rs, int col)
{
    Decimal d = FigureOf(rs, col);
    // The fraction is cut off, not rounded: 2.7 counts as 2 and -2.7 as -2.
    d.roundTo(0, Decimal::Rounding::TowardZero);
    return d;
}
} // namespace

QString HrMealsPage::nameFilter() const
{
    // Calling an empty std::function would throw, so a page without the callback filters by an
    // empty name.
    return employeeBoxText ? employeeBoxText().trimmed() : QString();
}

void HrMealsPage::Query(const QString& from, const QString& to)
{
    // Both totals are emptied first, so that a failed query doesn't leave the figures of the
    // previous range standing.
    LblCnt->clear();
    LblCnt1->clear();
    RecordSet rs;
    if (OpenQuery(MealTotalsStatement(from, to), rs)) {
        LblCnt->setText(wholeCount(rs, 0).text());
        LblCnt1->setText(wholeCount(rs, 1).text());
    }
    // The same record set serves the second query below, so the first result is closed here.
    rs.close();
    // The loop skips the button for every class, whose choice leaves 0. For the others the
    // button's index is the class number: 말일 gives 2 and 팜 gives 4.
    int payClass = 0;
    for (int i = Count25th; i < CountClassCount; ++i)
        if (Opt1[i]->isChecked())
            payClass = i;
    const bool perEmployee = ChkEmp->isChecked();
    const QString name = nameFilter();
    // If the query below fails, the grid stays at its heading and gets no sum row.
    Msfg3->setRows(1);
    if (!OpenQuery(perEmployee ? MealsPerEmployeeStatement(from, to, payClass, name)
                               : MealsPerDayStatement(from, to, payClass, name),
                   rs))
        return;
    QList<GridColumn> cols;
    // The day and the two meal times belong to a single day, so the listing per employee leaves
    // these three columns unfilled.
    if (!perEmployee)
        cols << GridColumn{.col = EmployeeMealColumn::Day, .text = patterned("일자", "@@@@/@@/@@")}
             << GridColumn{.col = EmployeeMealColumn::LunchTime, .text = patterned("점심시간", "@@:@@:@@")}
             << GridColumn{.col = EmployeeMealColumn::DinnerTime, .text = patterned("저녁시간", "@@:@@:@@")};
    cols << GridColumn{.col = EmployeeMealColumn::Name, .field = "이름"} << GridColumn{.col = EmployeeMealColumn::Breakfast, .field = "bf"} << GridColumn{.col = EmployeeMealColumn::Lunch, .field = "lunch"}
         << GridColumn{.col = EmployeeMealColumn::Dinner, .field = "din"} << GridColumn{.col = EmployeeMealColumn::Special, .field = "sp", .format = "#,###"}
         << GridColumn{.col = EmployeeMealColumn::Kind, .field = "기타2"};
    GridFillOptions options;
    options.rowHeight = 300;
    // Held to the end of the method, so it covers the sum row as well as the fill.
    RedrawOff off(*Msfg3);
    FillGrid(*Msfg3, rs, cols, options);
    // The totals row: the four sums as plain numbers on yellow, added exactly.
    FigureTotal totals[4];
    const char* fields[4] = {"bf", "lunch", "din", "sp"};
    // The set is read a second time from its first row. Counts are cut to whole numbers before
    // they are added, so two rows of 1.5 add up to 2, not 3.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        for (int k = 0; k < 4; ++k)
            totals[k].add(wholeCount(rs, rs.fieldIndex(QString::fromLatin1(fields[k]))));
    // The row count before the grid grows is the index of the new row: with 5 rows, heading
    // included, the sums go to row 5.
    const int row = Msfg3->Rows();
    Msfg3->setRows(row + 1);
    Msfg3->setRowHeight(row, 300);
    for (int c = EmployeeMealColumn::Day; c <= EmployeeMealColumn::Special; ++c)
        Msfg3->setCellBackColor(row, c, QColor(255, 255, 0));
    Msfg3->setTextMatrix(row, EmployeeMealColumn::Name, QStringLiteral("    합  계"));
    // The four meal columns must be numbered one after another, in the order of the field list
    // above: k = 2 writes the sum of "din" to the column two after Breakfast.
    for (int k = 0; k < 4; ++k)
        Msfg3->setTextMatrix(row, EmployeeMealColumn::Breakfast + k, totals[k].format(QStringLiteral("0")));
}

void HrMealsPage::Cmd31_Click()
{
    Msfg31->setRows(1);
    RecordSet rs;
    if (!OpenQuery(CardListStatement(Chk31->isChecked(), nameFilter()), rs))
        return;
    const int centre = flexAlignCenterCenter;
    GridFillOptions options;
    options.rowHeight = 300;
    // Msfg31_DblClick reads these cells back by plain column numbers, so a change in the order of
    // MealCardColumn has to be made there too.
    FillGrid(*Msfg31, rs,
             {{.col = MealCardColumn::CardNo, .field = "카드번호"},
              {.col = MealCardColumn::DeptNo, .field = "부서번호"},
              {.col = MealCardColumn::DeptName, .field = "부서명"},
              {.col = MealCardColumn::Position, .field = "직위"},
              {.col = MealCardColumn::EmployeeNo, .field = "사번"},
              {.col = MealCardColumn::CardKind, .field = "기타1"},
              {.col = MealCardColumn::Name, .field = "이름"},
              {.col = MealCardColumn::InUse, .field = "사용여부", .align = centre},
              {.col = MealCardColumn::PayClass, .field = "기타2", .align = centre}},
             options);
}

void HrMealsPage::Msfg31_DblClick()
{
    // A double click on the heading or outside the rows leaves the fields and the loaded card as
    // they are.
    const int row = Msfg31->MouseRow();
    if (Msfg31->Rows() <= 1 || row < 1 || row >= Msfg31->Rows())
        return;
    Msfg31->setRow(row);
    const auto cell = [this, row](int c) { return Msfg31->TextMatrix(row, c).trimmed(); };
    Lbl카드->setText(cell(1));
    Txt부서->setText(cell(3));
    Txt직위->setText(cell(4));
    Txt사번->setText(cell(5));
    // Read back from the box and not from the cell, so that the save compares the box with what
    // the box itself held after loading.
    m_loadedHolder = Txt사번->text();
    Txt이름->setText(cell(7));
    (cell(8) == QStringLiteral("O") ? Opt사용[InUse] : Opt사용[NotInUse])->setChecked(true);
    // A class other than 1 to 3 chooses no option; the save then keeps it.
    const QString payClass = cell(9);
    // Without this, a card with a blank class or class 4 would keep the option of the card loaded
    // before it, and the save would write that one.
    clearOptions(Opt월급일, PayDayCount);
    bool isNumber = false;
    // Class "2" checks the option at index 1. A blank text is no number and "4" is out of range,
    // so both leave the options unchecked.
    const int n = payClass.toInt(&isNumber);
    if (isNumber && n >= 1 && n <= PayDayCount)
        Opt월급일[n - 1]->setChecked(true);
    m_loadedClass = payClass.isEmpty() ? QStringLiteral("0") : payClass;
    Msfg31->setCol(0);
    Cmd32->setEnabled(true);
}

void HrMealsPage::Cmd32_Click()
{
    // A loaded number of an unusual form passes the check below as long as it isn't edited; once
    // changed, it must have the required form.
    const QString holder = Txt사번->text().trimmed();
    if (holder.isEmpty()) {
        MsgBox(QStringLiteral("사번이 있어야 합니다."));
        return;
    }
    // A typed number has the form of one; the card's own number, as loaded, stays as it is.
    if (holder != m_loadedHolder && !IsCardHolderNumber(holder)) {
        MsgBox(QStringLiteral("사번 칸에는 숫자나 영문 대문자 5자리를 입력하세요."));
        Txt사번->setFocus();
        return;
    }
    // The texts to their columns' widths, each named by the caption beside its box.
    if (!TypedTextsFit(QStringLiteral("tesmar.foodtk"),
                       {{Label6->text(), QStringLiteral("부서명"), Txt부서->text().trimmed(), Txt부서},
                        {Label5->text(), QStringLiteral("이름"), Txt이름->text().trimmed(), Txt이름},
                        {Label8->text(), QStringLiteral("직위"), Txt직위->text().trimmed(), Txt직위}}))
        return;
    // The question comes after the checks, so nobody confirms a save that would then be refused.
    // An answer other than Yes writes nothing.
    if (MsgBox(QStringLiteral("저장하시겠습니까?"), MsgButton::Yes | MsgButton::No, MsgIcon::Exclamation) != MsgButton::Yes)
        return;
    MealCardEdit e;
    // The card number comes from a label, which can't be typed in, so the save goes to the card
    // that was loaded.
    e.card = Lbl카드->text().trimmed();
    e.emp = holder;
    e.deptName = Txt부서->text().trimmed();
    e.name = Txt이름->text().trimmed();
    e.position = Txt직위->text().trimmed();
    // The same mark the load tests for: "O" for a card in use, empty text for one that isn't.
    e.inUse = Opt사용[InUse]->isChecked() ? QStringLiteral("O") : QString();
    // The loaded class is the starting value and a checked option replaces it. A card of class "4"
    // with no option checked is written back as "4"; checking 말일 at index 1 makes it "2".
    e.payClass = m_loadedClass;
    for (int i = 0; i < PayDayCount; ++i)
        if (Opt월급일[i]->isChecked())
            e.payClass = QString::number(i + 1);
    const OwnWriteOutcome saved = RunOwnWrite(QStringLiteral("Cmd32_Click"), CardSaveStatement(e, Login().gUserId, GetLocalIp()),
                                              QueryFailureBoxOptions(Db::Erp));
    // After a failed write the list isn't read again and the fields keep what was typed.
    if (!saved)
        return;
    // The card was removed meanwhile: nothing was saved, and the box says so.
    MsgBox(saved.rows > 0 ? QStringLiteral("수정되었습니다.") : QStringLiteral("저장오류 발생!!!\n") + NoRowChangedText());
    // The list is read again even when no row was changed, so that it shows the register as it now
    // stands. The filters still apply, and an edited card may drop out of the list.
    Cmd31_Click();
}

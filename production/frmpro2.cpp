/*
 * Builds and runs the editor for one product's feed label. The constructor creates the widgets and
 * connects them; Form_Load then opens the plant connection and sets the list header, the maker's
 * lines and the save right. CmdQry_Click fills the product list, and a double click on a row
 * copies the stored label into the box arrays through LabelBoxes, the table that ScreenTexts later
 * reads back for the save. m_loadedCode remembers which label was loaded, so that CmdSave_Click
 * can tell a changed code from the loaded one. Printing works from the stored label, not from the
 * boxes.
 */
#include "frmpro2.h"

#include "connections.h"
#include "ownwrite.h"
#include "controls.h"
#include "flexgrid.h"
#include "frmprint.h"
#include "gridfill.h"
#include "gridroutines.h"
#include "loginstate.h"
#include "messages.h"
#include "recordset.h"
#include "report.h"
#include "textinput.h"
#include "twips.h"
#include "windowregistry.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QToolButton>

namespace {
// The label area (twips): its top left corner, the width of each half, the line pitch and the
// height of a box.
constexpr int kAreaLeft = 4380;
constexpr int kAreaTop = 720;
constexpr int kHalf = 7300;
constexpr int kPitch = 300;
// The box is 15 twips lower than the line pitch, which leaves a thin gap between two lines. A
// height above kPitch would make neighbouring boxes overlap.
constexpr int kBoxHeight = 285;
constexpr int kLines = 30;   // the right half's lines; the left half has fewer
constexpr int kInner = 90;   // margin inside a half
constexpr int kListLeft = 60;
constexpr int kListTop = 1380;
constexpr int kListWidth = 4200;

int lineTop(int line)
{
    return kAreaTop + 60 + line * kPitch;
}

// Both colours go into the style sheet as the text QColor::name gives, so an alpha value would be
// lost.
QString boxStyle(const QColor& back, const QColor& fore)
{
    return QStringLiteral("QLineEdit { background-color: %1; color: %2; border: 1px solid rgb(176,176,176); padding: 0px 2px; }")
        .arg(back.name(), fore.name());
}
} // namespace

FrmPro2::FrmPro2(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmPro2"));
    setWindowTitle(QStringLiteral("FrmPro2 배합성분표등록 및 조회"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    resize(px(19100), px(9600));

    // The buttons, the code of the label on screen and the title.
    CmdQry = PictureButton(this, "CmdQry", QStyle::SP_BrowserReload, QStringLiteral("조회"), QStringLiteral("제품조회"));
    CmdPrint = PictureButton(this, "CmdPrint", QStyle::SP_FileDialogDetailedView, QStringLiteral("출력"), QStringLiteral("프린트(출력)"));
    CmdNew = PictureButton(this, "CmdNew", QStyle::SP_FileIcon, QStringLiteral("신규"), QStringLiteral("배합성분신규"));
    CmdSave = PictureButton(this, "CmdSave", QStyle::SP_DialogSaveButton, QStringLiteral("저장"), QStringLiteral("저장"));
    CmdExit = PictureButton(this, "CmdExit", QStyle::SP_DialogCloseButton, QStringLiteral("종료"), QStringLiteral("종료"));
    // The buttons are 705 wide with a gap of 30: they start at 60, 795, 1530, 2265 and 3000. After
    // the loop left is 3735, and the code box and the title are placed from there, so a further
    // button in the list moves both to the right.
    int left = 60;
    for (QToolButton* b : {CmdQry, CmdPrint, CmdNew, CmdSave, CmdExit}) {
        Place(b, left, 45, 705, 630);
        left += 735;
    }
    txtItem = MakeTextBox(this, "txtItem");
    // QLineEdit applies this limit to setText as well as to typing, so a code put in by
    // Msfg_DblClick is held to seven characters too.
    txtItem->setMaxLength(7);
    txtItem->setAlignment(Qt::AlignCenter);
    {
        QFont f = txtItem->font();
        f.setPointSize(24);
        f.setBold(true);
        txtItem->setFont(f);
    }
    Place(txtItem, left + 60, 45, 2700, 630);
    QFont titleFont = font();
    titleFont.setPointSize(18);
    titleFont.setBold(true);
    // The shadow is the same text in grey, 20 twips lower and further right. It is created before
    // Label4 because later siblings are painted on top, and Label4 has a transparent ground so
    // that the shadow shows around its letters.
    Label4Shadow = MakeLabel(this, "Label4Shadow", QStringLiteral("배합사료성분표 조회/등록"));
    Label4Shadow->setFont(titleFont);
    Label4Shadow->setStyleSheet(QStringLiteral("color: rgb(160,160,160);"));
    Place(Label4Shadow, left + 3060 + 20, 150 + 20);
    Label4 = MakeLabel(this, "Label4", QStringLiteral("배합사료성분표 조회/등록"));
    Label4->setFont(titleFont);
    Label4->setStyleSheet(QStringLiteral("color: rgb(0,0,255); background: transparent;"));
    Place(Label4, left + 3060, 150);

    // The product list with its filters.
    Place(MakeLabel(this, "LblCd", QStringLiteral("제품코드")), kListLeft, 750);
    TxtCd = MakeTextBox(this, "TxtCd");
    Place(TxtCd, kListLeft, 990, 1500, 315);
    Place(MakeLabel(this, "LblNm", QStringLiteral("제품명")), 1620, 750);
    TxtNm = MakeTextBox(this, "TxtNm");
    // The width makes the name filter end where the list ends: 4200 + 60 - 1620 = 2640, so its
    // right edge is at 4260.
    Place(TxtNm, 1620, 990, kListWidth + kListLeft - 1620, 315);
    Msfg = new FlexGrid(this);
    Msfg->setObjectName(QStringLiteral("Msfg"));
    Place(Msfg, kListLeft, kListTop, kListWidth, lineTop(kLines) - kListTop + 60);

    // This has to come before the connections below, because Chk1 is created in it.
    buildLabelArea();

    connect(CmdQry, &QToolButton::clicked, this, &FrmPro2::CmdQry_Click);
    connect(CmdPrint, &QToolButton::clicked, this, &FrmPro2::CmdPrint_Click);
    connect(CmdNew, &QToolButton::clicked, this, &FrmPro2::CmdNew_Click);
    connect(CmdSave, &QToolButton::clicked, this, &FrmPro2::CmdSave_Click);
    connect(CmdExit, &QToolButton::clicked, this, &FrmPro2::CmdExit_Click);
    connect(Chk1, &QCheckBox::clicked, this, &FrmPro2::Chk1_Click);
    // Each click on the list goes to the sort routine, while a double click passes the row under
    // the mouse to the loader, which turns away the header itself.
    connect(Msfg, &FlexGrid::Click, this, [this] { GridSortByHeaderNum(*Msfg); });
    connect(Msfg, &FlexGrid::DblClick, this, [this] { Msfg_DblClick(Msfg->MouseRow()); });
    // The query button is the window's default button: Enter in any box presses it.
    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* s = new QShortcut(QKeySequence(key), this);
        // The shortcut works only while the focus is in this window or one of its children, so
        // Enter in another window does not start this query. Return and the keypad's Enter are
        // different keys in Qt, hence the two shortcuts.
        s->setContext(Qt::WidgetWithChildrenShortcut);
        connect(s, &QShortcut::activated, this, &FrmPro2::CmdQry_Click);
    }
}

FrmPro2::~FrmPro2()
{
    // Covers a window that is destroyed without a close event. After a normal close this is a
    // second call for the same window, following the one in closeEvent.
    ClosePlantConnection(this);
}

// Makes a fixed text of the label area. Without a width the height is passed as 0 as well, so the
// box height applies only to captions with a given width.
QLabel* FrmPro2::caption(const QString& text, int left, int top, int width)
{
    auto* l = new QLabel(text, this);
    l->setStyleSheet(QStringLiteral("background: transparent;"));
    Place(l, left, top, width, width ? kBoxHeight : 0);
    return l;
}

// Creates all boxes first, array by array, and then places them by section. The boxes are children
// of the window and not of the frame, so their positions are window coordinates. The frame and the
// dividing line must be created first, or they would lie over the boxes.
void FrmPro2::buildLabelArea()
{
    // The green frame of the label and the line between its halves, behind the boxes.
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("FmeLabel"));
    // The selector names the object, so the border stays with this one frame and does not spread
    // to other QFrame types such as labels.
    frame->setStyleSheet(QStringLiteral("QFrame#FmeLabel { border: 2px solid rgb(0,160,0); background: transparent; }"));
    Place(frame, kAreaLeft, kAreaTop, 2 * kHalf, lineTop(kLines) - kAreaTop + 60);
    auto* split = new QFrame(this);
    split->setObjectName(QStringLiteral("LineHalf"));
    split->setStyleSheet(QStringLiteral("QFrame#LineHalf { background-color: rgb(0,160,0); }"));
    Place(split, kAreaLeft + kHalf, kAreaTop, 30, lineTop(kLines) - kAreaTop + 60);

    // The object name joins array and index, for example TxtS1_4, so that each box can be found by
    // name.
    const auto makeBox = [this](const char* array, int index, const QString& style) {
        QLineEdit* b = MakeTextBox(this, QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(index).toLatin1().constData());
        b->setStyleSheet(style);
        return b;
    };
    const QString violet = boxStyle(Bgr(0xFEE4F7), Qt::black);
    for (int i = 0; i < kTxt01Count; ++i)
        Txt01[i] = makeBox("Txt01", i, violet);
    for (int i = 0; i < kTxtS1Count; ++i) {
        TxtS1[i] = makeBox("TxtS1", i, boxStyle(Bgr(0xC0FFFF), Qt::black));
        // Names and amounts alternate, two boxes to a row: index 4 is the third ingredient's name
        // and index 5, with 5 % 2 = 1, its amount, which is aligned to the right.
        TxtS1[i]->setAlignment(i % IngredientRow == IngredientAmount ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
    }
    for (int i = 0; i < kTxtS2Count; ++i) {
        TxtS2[i] = makeBox("TxtS2", i, boxStyle(Bgr(0xC0FFC0), Qt::black));
        // Three boxes make a drug row, so index 4 gives 4 % 3 = 1, the dose of the second drug.
        // The other two boxes of a row keep their default alignment.
        if (i % DrugRow == DrugDose)
            TxtS2[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int i = 0; i < kTxtS3Count; ++i)
        TxtS3[i] = makeBox("TxtS3", i, boxStyle(Bgr(0xE8EBFF), Bgr(0x0000C0)));
    Txt01[LineDrugMark]->setStyleSheet(boxStyle(Bgr(0xE8EBFF), QColor(255, 0, 0)));
    // The mark cannot be typed or reached with Tab; its text comes from Chk1_Click, from a loaded
    // label or from the clearing in CmdNew_Click.
    Txt01[LineDrugMark]->setReadOnly(true);
    Txt01[LineDrugMark]->setFocusPolicy(Qt::NoFocus);

    // Left half: sections 1 to 6.
    const int x0 = kAreaLeft + kInner;
    const int w = kHalf - 2 * kInner;
    const int capW = 1900;
    const char* const sections[] = {"1. 성분등록번호", "2. 사료의 명칭", "3. 사료의 용도"};
    // Here the enum value serves three purposes: the index of the box, of its caption and of its
    // line. That holds because LineRegNo, LineFeedName and LineUse are 0, 1 and 2; a new value put
    // between them would need a caption and a line of its own.
    for (int i = LineRegNo; i <= LineUse; ++i) {
        caption(QString::fromUtf8(sections[i]), x0, lineTop(i), capW);
        Place(Txt01[i], x0 + capW, lineTop(i), w - capW, kBoxHeight);
    }
    Place(Txt01[LineUseMore], x0 + capW + 300, lineTop(3), w - capW - 300, kBoxHeight);
    caption(QStringLiteral("4. 사료의 형태"), x0, lineTop(4), capW);
    Place(Txt01[LineForm], x0 + capW, lineTop(4), w - capW, kBoxHeight);
    caption(QStringLiteral("5. 등록 성분량"), x0, lineTop(5), capW);
    // With w = 7120 the name column starts 300 into the half and is 3500 wide, the amount starts
    // at 300 + 3500 + 60 = 3860, and the remaining 3260 are its width.
    const int nameLeft = x0 + 300, nameW = 3500, amountLeft = nameLeft + nameW + 60, amountW = w - (amountLeft - x0);
    QLabel* head = caption(QStringLiteral("성분명"), nameLeft, lineTop(6), nameW);
    head->setAlignment(Qt::AlignCenter);
    head = caption(QStringLiteral("성분량"), amountLeft, lineTop(6), amountW);
    head->setAlignment(Qt::AlignCenter);
    for (int k = 0; k < 9; ++k) {
        Place(TxtS1[IngredientRow * k + IngredientName], nameLeft, lineTop(7 + k), nameW, kBoxHeight);
        Place(TxtS1[IngredientRow * k + IngredientAmount], amountLeft, lineTop(7 + k), amountW, kBoxHeight);
    }
    caption(QStringLiteral("6. 사용한 원료의 명칭"), x0, lineTop(16), 3000);
    for (int k = 0; k < 7; ++k)
        Place(Txt01[LineMaterial + k], x0 + 300, lineTop(17 + k), w - 300, kBoxHeight);

    // Right half: sections 7 to 14.
    const int x1 = kAreaLeft + kHalf + kInner;
    caption(QStringLiteral("7. 동물용 의약품 첨가 내용"), x1, lineTop(0), 3200);
    Chk1 = new QCheckBox(this);
    Chk1->setObjectName(QStringLiteral("Chk1"));
    Place(Chk1, x1 + 3250, lineTop(0), 300, kBoxHeight);
    Place(Txt01[LineDrugMark], x1 + 3600, lineTop(0), w - 3600, kBoxHeight);
    // Measured from x1, the dose starts at 300 + 3700 + 60 = 4060 and the unit at 4060 + 1300 + 60
    // = 5420. The unit takes what is left of the half, 7120 - 5420 = 1700.
    const int drugW = 3700, doseLeft = x1 + 300 + drugW + 60, doseW = 1300, thirdLeft = doseLeft + doseW + 60;
    for (int k = 0; k < 7; ++k) {
        Place(TxtS2[DrugRow * k + DrugName], x1 + 300, lineTop(1 + k), drugW, kBoxHeight);
        Place(TxtS2[DrugRow * k + DrugDose], doseLeft, lineTop(1 + k), doseW, kBoxHeight);
        Place(TxtS2[DrugRow * k + DrugUnit], thirdLeft, lineTop(1 + k), x1 + w - thirdLeft, kBoxHeight);
    }
    caption(QStringLiteral("*휴약기간"), x1 + 300, lineTop(8), 1300);
    Place(Txt01[LineWithdrawal], x1 + 1600, lineTop(8), w - 1600, kBoxHeight);
    caption(QStringLiteral("8. 실중량 :"), x1, lineTop(9), 2000);
    caption(QStringLiteral("9. 제조년월일 : 별도 표기"), x1 + 2400, lineTop(9), 3500);
    for (int k = 0; k < 7; ++k)
        Place(Txt01[LineNote + k], x1, lineTop(10 + k), w, kBoxHeight);
    caption(QStringLiteral("14. 주의사항"), x1, lineTop(17), 2000);
    for (int k = 0; k < kTxtS3Count; ++k)
        Place(TxtS3[k], x1 + 300, lineTop(18 + k), w - 300, kBoxHeight);
}

// The constructor does not call this, so whoever opens the window must. Before it has run, the
// list has no header and the save button does not yet reflect the user's right.
void FrmPro2::Form_Load()
{
    // The plant connection, used while the window is open.
    OpenPlantConnection(this);

    // The boxes empty but the manufacturer's and seller's lines.
    for (int i = 0; i < LineMaker; ++i)
        Txt01[i]->clear();
    // The default lines run on from LineMaker into the seller's boxes when there are more than
    // three. The list must not be longer than the boxes from LineMaker to the end of Txt01, since
    // the loop does not check this.
    const QStringList maker = LabelDefaultMakerLines();
    for (int i = 0; i < maker.size(); ++i)
        Txt01[LineMaker + i]->setText(maker[i]);

    // The list's header.
    SetGridHeadings(*Msfg, {{"No", 500}, {"코드", 1000}, {"제품명", 2000}, {"유무", 500}}, 300);
    Msfg->setColAlignment(1, flexAlignCenterCenter);
    Msfg->setColAlignment(2, flexAlignLeftCenter);
    Msfg->setColAlignment(3, flexAlignCenterCenter);

    // The save right.
    CmdSave->setEnabled(gEtc2 == u"성분분석표" || gDeptName == u"전산");
}

// Maps an array and index to the widget, for loading, reading and checking alike. The index is not
// checked, so it must lie within the count of its array. TxtS3 is returned after the switch so
// that every path ends in a return.
QLineEdit* FrmPro2::Box(LabelArray array, int index) const
{
    switch (array) {
    case LabelArray::Txt01: return Txt01[index];
    case LabelArray::TxtS1: return TxtS1[index];
    case LabelArray::TxtS2: return TxtS2[index];
    case LabelArray::TxtS3: break;
    }
    return TxtS3[index];
}

// Names a box for the messages about its text, from its position alone. TxtS1 index 5, for
// example, is an amount because 5 % 2 = 1, and its row is 5 / 2 = 2, shown as the third line.
QString FrmPro2::BoxCaption(LabelArray array, int index)
{
    const auto nth = [](const char* section, int line) {
        return QString::fromUtf8(section) + QStringLiteral(" (%1번째 줄)").arg(line + 1);
    };
    switch (array) {
    case LabelArray::TxtS1:
        return nth(index % IngredientRow == IngredientName ? "5. 등록 성분량 성분명" : "5. 등록 성분량 성분량", index / IngredientRow);
    case LabelArray::TxtS2: return nth("7. 동물용 의약품 첨가 내용", index / DrugRow);
    case LabelArray::TxtS3: return nth("14. 주의사항", index);
    case LabelArray::Txt01: break;
    }
    // The ranges are tested from the highest start downwards. With the maker tested first, index
    // 18 would be named as the maker's fourth line instead of the seller's first.
    if (index >= LineSeller)
        return nth("12. 판매원", index - LineSeller);
    if (index >= LineMaker)
        return nth("11. 제조원", index - LineMaker);
    if (index >= LineMaterial && index < LineDrugMark)
        return nth("6. 사용한 원료의 명칭", index - LineMaterial);
    switch (index) {
    case LineRegNo: return QStringLiteral("1. 성분등록번호");
    case LineFeedName: return QStringLiteral("2. 사료의 명칭");
    case LineUse: return nth("3. 사료의 용도", 0);
    case LineUseMore: return nth("3. 사료의 용도", 1);
    case LineForm: return QStringLiteral("4. 사료의 형태");
    case LineDrugMark: return QStringLiteral("7. 동물용 의약품 첨가 내용");
    case LineWithdrawal: return QStringLiteral("*휴약기간");
    default: break;
    }
    // Of the Txt01 boxes only LineNote gets here; it has no section number of its own.
    return QStringLiteral("9. 제조년월일 아래 줄");
}

// Reads the boxes through the same table that Msfg_DblClick fills them by, so a box missing there
// is neither loaded nor saved. The product code is not part of the result and is handed to the
// statements separately.
LabelTexts FrmPro2::ScreenTexts() const
{
    LabelTexts t;
    for (const LabelBox& b : LabelBoxes())
        t.at(b.array, b.index) = Box(b.array, b.index)->text();
    return t;
}

void FrmPro2::CmdQry_Click()
{
    // Cutting the list to its header first means that a query that fails leaves no rows of the
    // previous search.
    Msfg->setRows(1);
    RecordSet rs;
    if (OpenPlantQuery(LabelListStatement(TxtCd->text(), TxtNm->text()), rs)) {
        GridFillOptions options;
        options.rowHeight = 300;
        // The last column shows a dot for products whose bitem is not null and stays empty for the
        // others.
        FillGrid(*Msfg, rs,
                 {{.col = LabelListColumn::Code, .field = "itemcode"},
                  {.col = LabelListColumn::Name, .field = "itemname"},
                  {.col = LabelListColumn::HasLabel, .text = [](const RecordSet& r) { return r.isNull(QStringLiteral("bitem")) ? QString() : QStringLiteral("●"); }}},
                 options);
    }
    rs.close();
}

void FrmPro2::Msfg_DblClick(int row)
{
    // Row 0 is the header, and the mouse may also be below the last row; neither has a code to
    // load.
    if (Msfg->Rows() <= 1 || row < 1 || row >= Msfg->Rows())
        return;
    RecordSet rs;
    if (OpenPlantQuery(LabelLoadStatement(Msfg->TextMatrix(row, LabelListColumn::Code)), rs)) {
        // The code box and m_loadedCode take the same value from the record, so a save without
        // changing the code skips the question about another name. If the query fails, the screen
        // and m_loadedCode stay as they were.
        m_loadedCode = rs.text(QStringLiteral("ITEMCODE"));
        txtItem->setText(m_loadedCode);
        for (const LabelBox& b : LabelBoxes())
            Box(b.array, b.index)->setText(rs.text(b.column));
    }
    rs.close();
}

// Empties the label but keeps the maker's and seller's lines, which are usually the same for the
// next product. With m_loadedCode empty, a save of any code typed afterwards first asks about the
// different name.
void FrmPro2::CmdNew_Click()
{
    txtItem->clear();
    m_loadedCode.clear();
    for (int i = 0; i < LineMaker; ++i)
        Txt01[i]->clear();
    for (QLineEdit* b : TxtS1)
        b->clear();
    for (QLineEdit* b : TxtS2)
        b->clear();
    for (QLineEdit* b : TxtS3)
        b->clear();
}

// Connected to clicked, which Qt sends for the user's action and not for setChecked from code.
// Taking the tick away empties the mark.
void FrmPro2::Chk1_Click()
{
    Txt01[LineDrugMark]->setText(Chk1->isChecked() ? DrugFeedMarker() : QString());
}

void FrmPro2::CmdPrint_Click()
{
    const QString code = txtItem->text();
    if (code.isEmpty()) {
        MsgBox(QStringLiteral("출력하시려면 왼쪽의 제품리스트에서 더블클릭하시고 출력버튼을 눌러주세요."));
        return;
    }
    // The stored label is printed, so there must be one; a failed count lets the report decide.
    RecordSet rs;
    if (RunQuery(Db::Plant, LabelCountStatement(code), rs) == QueryOutcome::Rows && rs.number(QStringLiteral("cnt")) == 0) {
        MsgBox(code + QStringLiteral(" 성분표가 존재하지 않습니다."));
        return;
    }
    rs.close();
    qint16 report = 1005;
    QString p1 = QStringLiteral("'") + code + QStringLiteral("'"), p2, p3, p4;
    // The preview is opened only after ShowReport has accepted the report; a false result is told
    // to the user as a missing report file.
    if (ShowReport(report, p1, p2, p3, p4))
        FrmPrint::showModal();
    else
        MsgBox(QStringLiteral("성분표 REPORT파일이 없습니다."));
}

// Runs its checks from cheap to final: right, code, text widths, the two questions, then the
// write. Each refusal returns before anything is written, so the boxes and the stored label stay
// as they are.
void FrmPro2::CmdSave_Click()
{
    // The button is off without the save right; the handler does not rely on that alone.
    if (!(gEtc2 == u"성분분석표" || gDeptName == u"전산")) {
        MsgBox(QStringLiteral("권한이 없습니다."));
        return;
    }
    const QString code = txtItem->text();
    if (!IsLabelCodeValid(code)) {
        MsgBox(QStringLiteral("저장할려는 제품의 이름이 이상합니다."));
        return;
    }
    // Every box's text to its column's width, named as the label shows the box, before any question.
    for (LabelTable t : {LabelTable::Title, LabelTable::One, LabelTable::Two, LabelTable::Three}) {
        // The texts are gathered per table because the check names the table. The first table with
        // a text that does not fit ends the save, and the later ones are not looked at.
        QList<TypedText> texts;
        for (const LabelBox& b : LabelBoxesOf(t))
            texts << TypedText{BoxCaption(b.array, b.index), b.column, Box(b.array, b.index)->text(), Box(b.array, b.index)};
        if (!TypedTextsFit(LabelTableName(t), texts))
            return;
    }
    // Upper case is for the questions only. The comparison and all statements use the code as
    // typed, so a loaded AB1 retyped as ab1 counts as a different name.
    const QString shown = code.toUpper();
    if (code != m_loadedCode
        && MsgBox(QStringLiteral("다른이름 (") + shown + QStringLiteral(") 으로 저장하시겠습니까?"), MsgButton::Ok | MsgButton::Cancel,
                  MsgIcon::Exclamation)
               != MsgButton::Ok) {
        MsgBox(QStringLiteral("취소하였습니다."));
        return;
    }
    const QString failed = QStringLiteral("성분분석표 입력중 오류가 발생하였습니다.");
    // Update or insert, by the title row stored under the code as typed; a count that cannot be
    // read writes nothing.
    RecordSet rs;
    const QueryOutcome counted = RunQuery(Db::Plant, LabelCountStatement(code), rs);
    if (counted == QueryOutcome::Failed)
        return;   // the query's box is shown
    const bool exists = counted == QueryOutcome::Rows && rs.number(QStringLiteral("cnt")) > 0;
    // The record set is closed before the question, so it is not held open while the box waits for
    // an answer.
    rs.close();
    const QString question = exists ? QStringLiteral("선택한제품 (") + shown + QStringLiteral(")의 내용을 수정하시겠습니까?")
                                    : QStringLiteral("신제품 (") + shown + QStringLiteral(")의 내용을 저장하시겠습니까?");
    if (MsgBox(question, MsgButton::Ok | MsgButton::Cancel, MsgIcon::Exclamation) != MsgButton::Ok)
        return;

    // Taken once, so the title row and the three detail rows are all written from the same state
    // of the boxes.
    const LabelTexts texts = ScreenTexts();
    // The title row: changed where it was counted (gone meanwhile is a failure), else new. Each
    // detail row is changed where it is stored and made where it is missing.
    if (!RunOwnWriteBody(
            QStringLiteral("CmdSave_Click"), failed,
            [&](OwnWrite& w) {
                if (!(exists ? w.executeChanging(LabelUpdateStatement(LabelTable::Title, code, texts))
                             : w.execute(LabelInsertStatement(LabelTable::Title, code, texts))))
                    return false;
                for (LabelTable t : {LabelTable::One, LabelTable::Two, LabelTable::Three}) {
                    int changed = 0;
                    if (!w.execute(LabelUpdateStatement(t, code, texts), &changed))
                        return false;
                    // For a label with rows in One and Two but none in Three, all three updates
                    // run, the last one changes 0 rows, and only then is a row inserted for Three.
                    if (changed == 0 && !w.execute(LabelInsertStatement(t, code, texts)))
                        return false;
                }
                return true;
            },
            {.db = Db::Plant, .commit = OwnWriteCommit::Always}))
        return;
    MsgBox(QStringLiteral("저장되었습니다."));
}

void FrmPro2::CmdExit_Click()
{
    CloseWindow(this);
}

// The connection is given up before the base class handles the event. Nothing here refuses the
// close, so the window does not go on without its connection.
void FrmPro2::closeEvent(QCloseEvent* event)
{
    ClosePlantConnection(this);
    QWidget::closeEvent(event);
}

#include "frmcomm11.h"

#include "commonworkrules.h"
#include "connections.h"
#include "controls.h"
#include "loginstate.h"
#include "messages.h"
#include "numberformat.h"
#include "pcclock.h"
#include "recordset.h"
#include "twips.h"
#include "pagefit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>

using namespace commonwork;

int gEntryMode = 0;
QString gOutingKey;

std::function<void(FrmComm11&)> FrmComm11::s_modalHook;

namespace {
constexpr int kRowHeight = 315;

QLabel* pageLabel(QWidget* page, const QString& text, int left, int top, const char* color = nullptr)
{
    auto* l = new QLabel(text, page);
    if (color)
        l->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(color)));
    PlaceOnPage(l, left, top + 45);
    return l;
}

QLineEdit* pageBox(QWidget* page, const char* name, int left, int top, int width, Qt::Alignment align = Qt::AlignLeft)
{
    QLineEdit* t = MakeTextBox(page, name);
    t->setAlignment(align);
    PlaceOnPage(t, left, top, width, kRowHeight);
    return t;
}
} // namespace

FrmComm11::FrmComm11(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmComm11"));
    setWindowTitle(QStringLiteral("등록"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(px(9915), px(9450));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    LblTitle = new QLabel(QStringLiteral("등록"), this);
    LblTitle->setObjectName(QStringLiteral("LblTitle"));
    QFont big = LblTitle->font();
    big.setPointSize(big.pointSize() + 8);
    big.setBold(true);
    LblTitle->setFont(big);
    Place(LblTitle, 600, 180);
    CmdNew = PictureButton(this, "CmdNew", QStyle::SP_FileIcon, QStringLiteral("신규"), QStringLiteral("신규"));
    Place(CmdNew, 6700, 90, 705, 705);
    CmdSave = PictureButton(this, "CmdSave", QStyle::SP_DialogSaveButton, QStringLiteral("저장"), QStringLiteral("저장한다"));
    Place(CmdSave, 7450, 90, 705, 705);
    CmdExit = PictureButton(this, "CmdExit", QStyle::SP_DialogCloseButton, QStringLiteral("EXIT"), QStringLiteral("종료"));
    Place(CmdExit, 8200, 90, 705, 705);

    SSTab1 = new QTabWidget(this);
    KeepGridsInside(SSTab1);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    Place(SSTab1, 120, 900, 9600, 8350);
    auto* visit = new QWidget;
    auto* consumables = new QWidget;
    auto* outing = new QWidget;
    SSTab1->addTab(visit, QStringLiteral("방문등록"));
    SSTab1->addTab(consumables, QStringLiteral("소모품등록"));
    SSTab1->addTab(outing, QStringLiteral("외근등록"));

    // The visit page.
    pageLabel(visit, QStringLiteral("일자"), 240, 520);
    DTP1 = MakeDatePicker(visit, "DTP1");
    PlaceOnPage(DTP1, 1200, 520, 1700, kRowHeight);
    pageLabel(visit, QStringLiteral("이름"), 240, 920);
    Txt01_0 = pageBox(visit, "Txt01_0", 1200, 920, 1800);
    pageLabel(visit, QStringLiteral("회사"), 3300, 920);
    Combo01 = new QComboBox(visit);
    Combo01->setObjectName(QStringLiteral("Combo01"));
    Combo01->setEditable(true);
    Combo01->setInsertPolicy(QComboBox::NoInsert);
    PlaceOnPage(Combo01, 3900, 920, 3400, kRowHeight);
    pageLabel(visit, QStringLiteral("제목"), 240, 1320);
    CboTitle1 = new QComboBox(visit);
    CboTitle1->setObjectName(QStringLiteral("CboTitle1"));
    CboTitle1->setEditable(true);
    CboTitle1->setInsertPolicy(QComboBox::NoInsert);
    CboTitle1->addItems({QStringLiteral("ERP 유지보수"), QStringLiteral("ORACLE 유지보수"), QStringLiteral("네트워크 유지보수"),
                         QStringLiteral("POP 유지보수"), QStringLiteral("인사급여시스템 유지보수"), QStringLiteral("내부회계유지보수"),
                         QStringLiteral("전산소모품 납품"), QStringLiteral("일반 방문")});
    CboTitle1->setCurrentIndex(-1);
    PlaceOnPage(CboTitle1, 1200, 1320, 6100, kRowHeight);
    pageLabel(visit, QStringLiteral("방문내용 (다음줄은 Ctrl + Enter)"), 240, 1700);
    Txt01_1 = new QPlainTextEdit(visit);
    Txt01_1->setObjectName(QStringLiteral("Txt01_1"));
    Txt01_1->setFont(FixedPitchFont());
    Txt01_1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    PlaceOnPage(Txt01_1, 240, 2040, 9100, 2500);
    pageLabel(visit, QStringLiteral("비고"), 240, 4620);
    Txt01_2 = new QPlainTextEdit(visit);
    Txt01_2->setObjectName(QStringLiteral("Txt01_2"));
    Txt01_2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    PlaceOnPage(Txt01_2, 240, 4960, 9100, 1300);
    ChkVisit = new QCheckBox(QStringLiteral("방문"), visit);
    ChkVisit->setObjectName(QStringLiteral("ChkVisit"));
    ChkVisit->setChecked(true);
    PlaceOnPage(ChkVisit, 240, 6420);
    ChkAS = new QCheckBox(QStringLiteral("유지보수"), visit);
    ChkAS->setObjectName(QStringLiteral("ChkAS"));
    PlaceOnPage(ChkAS, 1200, 6420);
    pageLabel(visit, QStringLiteral("지원시간"), 2800, 6400);
    Txt01_3 = pageBox(visit, "Txt01_3", 3750, 6400, 750, Qt::AlignCenter);
    Txt01_3->setMaxLength(4);
    pageLabel(visit, QStringLiteral("~"), 4580, 6400);
    Txt01_4 = pageBox(visit, "Txt01_4", 4800, 6400, 750, Qt::AlignCenter);
    Txt01_4->setMaxLength(4);
    pageLabel(visit, QStringLiteral("(예 0900 ~ 1730)"), 5700, 6400);
    pageLabel(visit, QStringLiteral("입력부서"), 240, 6900);
    LblinsertDept = pageLabel(visit, QString(), 1100, 6900, "#0000ff");
    pageLabel(visit, QStringLiteral("입력일"), 3000, 6900);
    LblinsertDt = pageLabel(visit, QString(), 3700, 6900, "#0000ff");
    pageLabel(visit, QStringLiteral("입력자"), 6300, 6900);
    LblinsertUser = pageLabel(visit, QString(), 7000, 6900, "#0000ff");
    for (QLabel* l : {LblinsertDept, LblinsertDt, LblinsertUser})
        l->resize(px(2000), l->height());

    // The outing page: one field a row, its mark beside it.
    struct Row {
        int index;          // Text03 index, -1 the date
        const char* caption;
        int width;
        const char* unit;
    };
    const Row rows[] = {{OutingEmpNo, "사       번", 1200, nullptr},       {-1, "일       자", 1700, nullptr},
                        {OutingDestination, "목  적  지", 1600, nullptr}, {OutingReason, "사       유", 3200, nullptr},
                        {OutingDeparture, "계  기  판", 1200, "Km"},      {OutingDistance, "거       리", 1200, "Km"},
                        {OutingToll, "통  행  료", 1200, "원"},           {OutingParking, "주  차  비", 1200, nullptr},
                        {OutingTransit, "대중 교통", 1200, nullptr},      {OutingOtherAmount, "기타 금액", 1200, "원"},
                        {OutingOtherNote, "기타금액 내역", 3200, nullptr}};
    auto mark = [this, outing](int number, int left, int top) {
        auto* m = new QLabel(outing);
        m->setObjectName(QStringLiteral("S수정_%1").arg(number));
        m->setStyleSheet(QStringLiteral("background-color: #ff0000;"));
        PlaceOnPage(m, left, top + 90, 120, 120);
        m->hide();
        S수정[number] = m;
    };
    int top = 520;
    for (const Row& r : rows) {
        pageLabel(outing, QString::fromUtf8(r.caption), 240, top);
        if (r.index < 0) {
            Dtp3 = MakeDatePicker(outing, "Dtp3");
            PlaceOnPage(Dtp3, 1600, top, r.width, kRowHeight);
            mark(MarkDate, 1600 + r.width + 90, top);
        } else {
            const bool number = r.index >= OutingDeparture && r.index <= OutingTransit;
            const bool centred = r.index <= OutingDestination;
            const QByteArray name = "Text03_" + QByteArray::number(r.index);
            Text03[r.index] = pageBox(outing, name.constData(), 1600, top, r.width,
                                      number ? Qt::AlignRight : centred ? Qt::AlignCenter : Qt::AlignLeft);
            int right = 1600 + r.width + 60;
            if (r.unit) {
                pageLabel(outing, QString::fromUtf8(r.unit), right, top);
                right += 330;
            }
            mark(r.index, right, top);
            if (r.index == OutingDeparture) {
                pageLabel(outing, QStringLiteral("~"), right + 240, top);
                Text03[OutingArrival] = pageBox(outing, "Text03_4", right + 480, top, 1200, Qt::AlignRight);
                pageLabel(outing, QStringLiteral("Km"), right + 1740, top);
                mark(OutingArrival, right + 2070, top);
            }
        }
        top += 420;
    }
    Text03[OutingDestination]->setMaxLength(7);
    Text03[OutingReason]->setMaxLength(15);
    Text03[OutingDistance]->setEnabled(false);
    pageLabel(outing, QStringLiteral("공백없이 간략하게 입력하세요.(최대 7자)"), 3650, 1360, "#ff0000");
    pageLabel(outing, QStringLiteral("최대한 간략하게 입력(공백포함 최대 15자)"), 5300, 1780, "#ff0000");
    auto* fuel = new QGroupBox(QStringLiteral("연료구분"), outing);
    fuel->setObjectName(QStringLiteral("Frame연료구분"));
    PlaceOnPage(fuel, 5000, 2560, 4000, 700);
    const char* kinds[] = {"휘발유", "경유", "GAS", "미사용"};
    int x = 120;
    for (int i = 0; i < OutingFuels; ++i) {
        Opt3[i] = new QRadioButton(QString::fromUtf8(kinds[i]), fuel);
        Opt3[i]->setObjectName(QStringLiteral("Opt3_%1").arg(i));
        Place(Opt3[i], x, 300);
        x += Opt3[i]->width() * kTwips + 150;
    }
    Opt3[FuelPetrol]->setChecked(true);
    mark(MarkFuel, 9100, 2800);
    mark(MarkSpare, 9100, 3200);
    Lbl입력일 = pageLabel(outing, QString(), 5000, 3400, "#0000ff");
    Lbl입력일->setObjectName(QStringLiteral("Lbl입력일"));
    Lbl입력일->resize(px(2000), Lbl입력일->height());
    LblPk = new QLabel(outing);
    LblPk->setObjectName(QStringLiteral("LblPk"));
    LblPk->hide();
    pageLabel(outing, QStringLiteral("※ 여러곳에 방문하셨을 경우 건건별로 입력하시기 바랍니다."), 240, top + 120, "#0000ff");

    connect(CmdNew, &QToolButton::clicked, this, &FrmComm11::CmdNew_Click);
    connect(CmdSave, &QToolButton::clicked, this, &FrmComm11::CmdSave_Click);
    connect(CmdExit, &QToolButton::clicked, this, &FrmComm11::CmdExit_Click);
    for (int i = 0; i < OutingBoxes; ++i) {
        connect(Text03[i], &QLineEdit::textChanged, this, [this, i] { Text03_Change(i); });
        Text03[i]->installEventFilter(this);
    }
    connect(Dtp3, &QDateEdit::dateChanged, this, &FrmComm11::Dtp3_Change);
    for (int i = 0; i < OutingFuels; ++i)
        connect(Opt3[i], &QRadioButton::clicked, this, [this, i] { Opt3_Click(i); });
    Txt01_0->installEventFilter(this);
    Txt01_1->installEventFilter(this);
    // The save button is the dialog's default button: Enter presses it (the visit text takes Enter
    // itself, above).
    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* s = new QShortcut(QKeySequence(key), this);
        connect(s, &QShortcut::activated, CmdSave, &QToolButton::click);
    }
}

FrmComm11::~FrmComm11() = default;

void FrmComm11::setModalHook(std::function<void(FrmComm11&)> hook)
{
    s_modalHook = std::move(hook);
}

void FrmComm11::ShowModal()
{
    if (s_modalHook)
        s_modalHook(*this);
    else
        exec();
}

QString FrmComm11::EntryState() const
{
    return LblPk->text();
}

bool FrmComm11::MarkShown(int index) const
{
    return !S수정[index]->isHidden();
}

int FrmComm11::FuelKind() const
{
    for (int i = 0; i < OutingFuels; ++i)
        if (Opt3[i]->isChecked())
            return i;
    return -1;
}

void FrmComm11::Form_Load()
{
    // The employee number, which IT, general affairs and the sales field staff may change.
    Text03[OutingEmpNo]->setEnabled(IsGeneralAffairsOrIt(gDeptName) || gEtc1 == SalesOutingTag());
    Text03[OutingEmpNo]->setText(EmpNoOf(gUserId));
    // Today in the outing date and the visit date.
    const QDate today = PcToday();
    Dtp3->setDate(today);
    DTP1->setDate(today);
    // The page, read once.
    const int mode = gEntryMode;
    gEntryMode = 0;
    if (mode != 4) {
        SSTab1->setCurrentIndex(PageVisit);
        SSTab1->setTabEnabled(PageVisit, true);
        SSTab1->setTabEnabled(PageConsumables, false);
        SSTab1->setTabEnabled(PageOuting, false);
        return;
    }
    if (gOutingKey.isEmpty())
        LblPk->setText(QStringLiteral("i"));
    else
        loadOuting(gOutingKey);
    SSTab1->setTabEnabled(PageOuting, true);
    SSTab1->setCurrentIndex(PageOuting);
    SSTab1->setTabEnabled(PageVisit, false);
    SSTab1->setTabEnabled(PageConsumables, false);
}

void FrmComm11::loadOuting(const QString& key)
{
    bool whole = false;
    const qlonglong pk = key.trimmed().toLongLong(&whole);
    RecordSet rs;
    if (!whole || RunQuery(Db::Erp, OutingByKeyStatement(pk), rs) != QueryOutcome::Rows) {
        LblPk->setText(QStringLiteral("i"));
        return;
    }
    // The state is set only afterwards, so the filling lights no mark.
    Text03[OutingEmpNo]->setText(rs.text(QStringLiteral("사번")));
    m_textTag[OutingEmpNo] = Text03[OutingEmpNo]->text();
    const QDate day = QDate::fromString(rs.text(QStringLiteral("일자")), QStringLiteral("yyyyMMdd"));
    if (day.isValid())
        Dtp3->setDate(day);
    m_dateTag = Dtp3->date();
    const char* fields[] = {nullptr, "목적지", "사유", "출발계기판", "도착계기판", "거리", "통행료", "기타비용", "주차비", "대중교통비", "기타내역"};
    for (int i = OutingDestination; i < OutingBoxes; ++i) {
        Text03[i]->setText(rs.text(QString::fromUtf8(fields[i])));
        m_textTag[i] = Text03[i]->text();
    }
    Lbl입력일->setText(rs.dateTime(QStringLiteral("입력일")).toString(QStringLiteral("yyyyMMdd")));
    // A one-digit code, which a double reads exactly.
    const QVariant oil = rs.value(QStringLiteral("오일"));
    bool ok = false;
    const double kind = oil.toDouble(&ok);
    if (!oil.isNull() && ok && (kind == 0 || kind == 1 || kind == 2 || kind == 3)) {
        m_fuelTag = int(kind);
        chooseFuel(m_fuelTag);
    } else {
        m_fuelTag = -1;
        clearFuelChoice();
    }
    LblPk->setText(QStringLiteral("u"));
}

void FrmComm11::chooseFuel(int kind)
{
    Opt3[kind]->setChecked(true);
}

void FrmComm11::clearFuelChoice()
{
    for (QRadioButton* o : Opt3) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}

void FrmComm11::Text03_Change(int index)
{
    if (EntryState() != QLatin1String("u"))
        return;
    S수정[index]->setVisible(Text03[index]->text() != m_textTag[index]);
    // At no distance only "미사용" may stay chosen.
    const QString distance = Text03[OutingDistance]->text();
    if (distance == QLatin1String("0") || distance.isEmpty())
        for (int i = 0; i < FuelNone; ++i)
            if (Opt3[i]->isChecked())
                clearFuelChoice();
}

void FrmComm11::Dtp3_Change()
{
    if (EntryState() != QLatin1String("u"))
        return;
    S수정[MarkDate]->setVisible(Dtp3->date() != m_dateTag);
}

void FrmComm11::Opt3_Click(int index)
{
    if (EntryState() != QLatin1String("u"))
        return;
    S수정[MarkFuel]->setVisible(m_fuelTag != index);
}

namespace {
// The distance between the two readings, exactly (123456.7 - 123400.5 is 56.2); false when either
// is no number.
bool odometerDistance(const QLineEdit* departureBox, const QLineEdit* arrivalBox, Decimal* d)
{
    Decimal departure;
    return Decimal::fromText(departureBox->text(), &departure) == Decimal::Read::Number
        && Decimal::fromText(arrivalBox->text(), d) == Decimal::Read::Number && d->subtract(departure);
}
} // namespace

bool FrmComm11::OdometerRunsBackwards() const
{
    Decimal d;
    return odometerDistance(Text03[OutingDeparture], Text03[OutingArrival], &d) && d.isNegative();
}

void FrmComm11::Text03_LostFocus(int index)
{
    if (index != 3 && index != 4)
        return;
    Decimal d;
    if (!odometerDistance(Text03[OutingDeparture], Text03[OutingArrival], &d))
        return;
    if (!d.isNegative())
        Text03[OutingDistance]->setText(d.text());
    else
        MsgBox(QStringLiteral("계기판 입력이 잘못되었습니다."), MsgButton::Ok);
}

void FrmComm11::Txt01_LostFocus(int index)
{
    if (index != 0)
        return;
    RecordSet rs;
    Combo01->setEditText(RunQuery(Db::Erp, CodeRemarkStatement(Txt01_0->text().trimmed()), rs) == QueryOutcome::Rows ? rs.text(0)
                                                                                                                   : QString());
}

void FrmComm11::CmdNew_Click()
{
    DTP1->setDate(PcToday());
    switch (SSTab1->currentIndex()) {
    case PageVisit:
        Txt01_0->clear();
        Txt01_1->clear();
        Txt01_2->clear();
        Txt01_3->clear();
        Txt01_4->clear();
        Combo01->setEditText(QString());
        CboTitle1->setCurrentIndex(-1);
        CboTitle1->setEditText(QString());
        LblinsertDept->clear();
        LblinsertUser->clear();
        LblinsertDt->clear();
        ChkVisit->setChecked(true);
        ChkAS->setChecked(false);
        break;
    case PageOuting:
        LblPk->setText(QStringLiteral("i"));
        for (int i = 0; i < OutingBoxes; ++i) {
            Text03[i]->clear();
            m_textTag[i].clear();
        }
        for (QLabel* m : S수정)
            m->hide();
        chooseFuel(0);
        Dtp3->setDate(PcToday());
        Lbl입력일->clear();
        Text03[OutingEmpNo]->setText(EmpNoOf(gUserId));
        break;
    default:
        break;
    }
}

void FrmComm11::CmdExit_Click()
{
    close();
}

bool FrmComm11::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        for (int i = 0; i < OutingBoxes; ++i)
            if (watched == Text03[i])
                Text03_LostFocus(i);
        if (watched == Txt01_0)
            Txt01_LostFocus(0);
    }
    // In the visit text Enter presses the save button; Ctrl+Enter types a new line.
    if (watched == Txt01_1 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (key->modifiers() & Qt::ControlModifier)
                Txt01_1->insertPlainText(QStringLiteral("\n"));
            else
                CmdSave->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

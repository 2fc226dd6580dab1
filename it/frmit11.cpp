#include "frmit11.h"

#include "amountinput.h"
#include "connections.h"
#include "datebox.h"
#include "frmit1.h"
#include "itcontrols.h"
#include "itrules.h"
#include "itsettings.h"
#include "itwidgets.h"
#include "loginstate.h"
#include "messages.h"
#include "numberformat.h"
#include "recordset.h"
#include "routines.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>

namespace {
const QString kSaveError = QStringLiteral("저장오류 발생!!!");

// The controls' place: the dialog is drawn in twips, the fields in two columns of the tab.
constexpr int kDialogWidth = 9600;
constexpr int kDialogHeight = 9900;
constexpr int kRowPitch = 375;
constexpr int kRowHeight = 315;
constexpr int kFirstRow = 540;
constexpr int kLeftLabel = 150, kLeftBox = 1150, kLeftWidth = 3100;
constexpr int kRightLabel = 4650, kRightBox = 5700, kRightWidth = 3300;

QString trimmedInto(QLineEdit* box)
{
    box->setText(box->text().trimmed());
    return box->text();
}

QString trimmedInto(QComboBox* box)
{
    box->setCurrentText(box->currentText().trimmed());
    return box->currentText();
}
} // namespace

bool OfficeNumberText(const QString& typed, QString* stored)
{
    const QString t = typed.trimmed();
    if (t.isEmpty()) {
        *stored = QString();
        return true;
    }
    if (!IsDigitsOnly(t) || t.size() > 3)
        return false;
    *stored = QStringLiteral("%1").arg(t.toInt(), 3, 10, QLatin1Char('0'));
    return true;
}

bool ScrapDateText(const QString& typed, QString* stored)
{
    const QString t = typed.trimmed();
    if (t.isEmpty()) {
        *stored = QString();
        return true;
    }
    static const QRegularExpression parts(QStringLiteral("^(\\d{4})[/.-](\\d{1,2})[/.-](\\d{1,2})$"));
    static const QRegularExpression packed(QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})$"));
    QRegularExpressionMatch m = parts.match(t);
    if (!m.hasMatch())
        m = packed.match(t);
    if (!m.hasMatch())
        return false;
    const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!d.isValid())
        return false;
    *stored = d.toString(QStringLiteral("yyyyMMdd"));
    return true;
}

QString CompanyCodeOfText(const QString& text)
{
    const QString upper = text.toUpper();
    for (const char* name : {"TESMAR", "VOLANTA", "BRISOL", "소펠", "기타"})
        if (upper == QString::fromUtf8(name))
            return CompanyCode(QString::fromUtf8(name));
    return QStringLiteral("0");
}

SqlBuilder ComputerInsertStatement(const ComputerEntry& e, const QString& userId, const QString& ip)
{
    SqlBuilder q;
    q.line(QStringLiteral("insert into tesmar.com (관리코드, 제품종류, 상태, 사용부서, 사용자, 현재위치, 네트워크명, 모델명,"))
        .line(QStringLiteral("       고유번호, 구입일, 구입처, 구입시가격, 구입요청자, 폐기일, 폐기사유, CPU, OS, OS_NO, OS번호,"))
        .line(QStringLiteral("       MEMORY, HDD, Odd, IP, 백신종류, 백신종료일, 제조회사, OFFICE, WORD, EXCEL, 한글, 기타SW1,"))
        .line(QStringLiteral("       기타SW2, 비고, 입력자, 입력일, 입력IP, 모니터, 회사구분, msoffice_no)"));
    const QStringList values{
        q.bind(e.key),       q.bind(e.kind),        q.bind(e.state),      q.bind(e.dept),     q.bind(e.user),
        q.bind(e.place),     q.bind(e.network),     q.bind(e.model),      q.bind(e.serial),   q.bind(e.bought),
        q.bind(e.supplier),  q.bind(e.price),       q.bind(e.requester),  q.bind(e.scrapped), q.bind(e.scrapReason),
        q.bind(e.cpu),       q.bind(e.os),          q.bind(e.osSerial),   q.bind(e.osNumber), q.bind(e.memory),
        q.bind(e.hdd),       q.bind(e.odd),         q.bind(e.ip),         q.bind(e.antivirus), q.bind(e.antivirusEnd),
        q.bind(e.maker),     q.bind(e.office),      q.bind(e.word),       q.bind(e.excel),    q.bind(e.hangul),
        q.bind(e.otherSw),   QStringLiteral("null"), q.bind(e.remark),    q.bind(userId),     QStringLiteral("sysdate"),
        q.bind(ip),          q.bind(e.monitor),     q.bind(e.company),    q.bind(e.officeNo)};
    q.line(QStringLiteral("values (") + values.join(QStringLiteral(", ")) + QStringLiteral(")"));
    return q;
}

SqlBuilder ComputerUpdateStatement(const ComputerEntry& e, const QString& userId, const QString& ip)
{
    SqlBuilder q;
    const std::initializer_list<std::pair<const char*, QVariant>> sets{
        {"제품종류", e.kind},       {"상태", e.state},          {"사용부서", e.dept},       {"사용자", e.user},
        {"현재위치", e.place},      {"네트워크명", e.network},  {"모델명", e.model},        {"고유번호", e.serial},
        {"구입일", e.bought},       {"구입처", e.supplier},     {"구입시가격", e.price},    {"구입요청자", e.requester},
        {"폐기일", e.scrapped},     {"폐기사유", e.scrapReason}, {"CPU", e.cpu},            {"OS", e.os},
        {"OS_NO", e.osSerial},      {"OS번호", e.osNumber},     {"MEMORY", e.memory},       {"HDD", e.hdd},
        {"Odd", e.odd},             {"IP", e.ip},               {"백신종류", e.antivirus},  {"백신종료일", e.antivirusEnd},
        {"제조회사", e.maker},      {"OFFICE", e.office},       {"msoffice_no", e.officeNo}, {"WORD", e.word},
        {"EXCEL", e.excel},         {"한글", e.hangul},         {"기타SW1", e.otherSw},     {"비고", e.remark},
        {"회사구분", e.company},    {"수정자", userId}};
    QStringList parts;
    for (const auto& [column, value] : sets)
        parts << QString::fromUtf8(column) + QStringLiteral(" = ") + q.bind(value);
    parts << QStringLiteral("수정일 = sysdate") << QStringLiteral("수정IP = ") + q.bind(ip)
          << QStringLiteral("모니터 = ") + q.bind(e.monitor);
    q.line(QStringLiteral("update tesmar.com"));
    q.line(QStringLiteral("set    ") + parts.join(QStringLiteral(",\r\n       ")));
    q.line(QStringLiteral("where  관리코드 = ") + q.bind(e.key));
    return q;
}

FrmIT11::FrmIT11(int comNo, QWidget* parent)
    : ItEntryDialog(QStringLiteral("FrmIT11"), QStringLiteral("컴퓨터"), kDialogWidth, kDialogHeight, parent)
    , m_comNo(comNo)
{
    QWidget* page = this->page();
    for (int i = 0; i < 21; ++i) {
        if (i == 13)
            continue;
        Txt01[i] = new QLineEdit(page);
        Txt01[i]->setObjectName(QStringLiteral("Txt01(%1)").arg(i));
        selectOnFocus(Txt01[i]);
    }
    Txt01_13 = new QPlainTextEdit(page);
    Txt01_13->setObjectName(QStringLiteral("Txt01(13)"));
    setKeyBox(Txt01[0]);
    Txt01[6]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const QStringList lists[12] = {
        {"서버", "데스크탑", "노트북", "기타"},
        {"사용", "미사용", "폐기"},
        {"17 LCD", "19 LCD", "20 LCD", "21.5 LCD", "22 LCD", "23 LCD", "24 LED"},
        {"AMD", "CORE2 DUO ", "CORE2 QUARD", "DUAL CORE", "G620", "G630", "i3", "i5", "i7", "P3 1G", "P4 1.5G",
         "P4 1.7G", "P4 2.4G", "P4 2.8G", "P4 2G", "P4 3.0G", "P4 3.2G", "P4 3.4G", "XEON MP 3.16G", "XEON P4 2.80G"},
        {"WIN XP HOME", "WIN XP PRO", "WIN 2003 SERVER", "WIN 7 H&B", "WIN 7 UL", "WIN 8 H&B", "WIN 8 PRO",
         "WIN 2008 SERVER", "UNIX", "LINUX", "WIN 10"},
        {"256M", "384G", "512M", "768M", "1024M", "1G", "1142M", "1536M", "2G", "3G", "4G", "6G", "8G"},
        {"40G", "80G", "100G", "120G", "160G", "300G", "500G", "700G"},
        {"CD-ROM", "CD-RW", "CD-RW/DVD READ", "CD-RW/DVD WRITE"},
        {"V3", "알약", "V3 서버", "알약 서버", "바이러스체이스", "카스퍼스키", "노턴", "맥아피", "하우리",
         "서버 바이러스체이스", "서버 카스퍼스키"},
        {"2000 DSP", "2000 STANDARD", "XP SBE", "XP STANDARD", "2003 STANDARD", "2007 STANDARD",
         "2007 PROFESSIONAL", "2010 H&B", "2013 H&B", "OFFICE STARTER"},
        {"97", "워디안", "2002", "2002 오피스", "2005", "2007", "2010", "2010 SE", "2010 SE+", "2014", "2014 VP",
         "2014 VP Office"},
        {"BRISOL", "TESMAR", "VOLANTA", "소펠"},
    };
    for (int i = 0; i < 12; ++i) {
        Combo01[i] = new QComboBox(page);
        Combo01[i]->setObjectName(QStringLiteral("Combo01(%1)").arg(i));
        Combo01[i]->setEditable(true);
        Combo01[i]->setInsertPolicy(QComboBox::NoInsert);
        QStringList items = lists[i];
        if (i == 3 || i == 11)
            items.sort(Qt::CaseInsensitive);
        Combo01[i]->addItems(items);
        Combo01[i]->setCurrentIndex(-1);
        Combo01[i]->setCurrentText(QString());
    }
    Dtp01 = new DateBox(page);
    Dtp01->setObjectName(QStringLiteral("Dtp01"));
    Dtp02 = new DateBox(page);
    Dtp02->setObjectName(QStringLiteral("Dtp02"));
    Cmd01 = Named<QPushButton>(page, "Cmd01", QStringLiteral("▼"));
    Cmd01->setAutoDefault(false);
    Mv01 = Named<QCalendarWidget>(page, "Mv01");
    Mv01->hide();
    Label2 = Named<QLabel>(page, "Label2", QStringLiteral("000.000.000.000"));
    Label2->setStyleSheet(QStringLiteral("color: gray"));

    int labels = 0;
    const auto label = [&](const QString& caption, int left, int top, int width) {
        auto* l = new QLabel(caption, page);
        l->setObjectName(QStringLiteral("Label1(%1)").arg(labels));
        Label1[labels++] = l;
        PlaceOnPage(l, left, top, width, kRowHeight);
    };
    const auto rowTop = [](int row) { return kFirstRow + row * kRowPitch; };

    // The left column: what it is, who uses it where, its purchase and its scrapping.
    struct Field {
        const char* caption;
        QWidget* box;
    };
    const QString ipCaption = QStringLiteral("I P  ") + ItNetworkPrefix();
    const Field left[] = {{"관리코드", Txt01[0]}, {"제품종류", Combo01[0]}, {"상    태", Combo01[1]},
                          {"사 용 자", Txt01[14]}, {"사용부서", Txt01[1]},  {"위    치", Txt01[17]},
                          {"네트웍명", Txt01[2]},  {"모 델 명", Txt01[3]},  {"고유번호", Txt01[4]},
                          {"구 입 일", Dtp01},     {"구 입 처", Txt01[5]},  {"구입가격", Txt01[6]},
                          {"제조회사", Txt01[7]},  {nullptr, Txt01[9]}};
    int row = 0;
    for (const Field& f : left) {
        label(f.caption ? QString::fromUtf8(f.caption) : ipCaption, kLeftLabel, rowTop(row),
              f.caption ? kLeftBox - kLeftLabel - 60 : 0);
        PlaceOnPage(f.box, kLeftBox, rowTop(row), kLeftWidth, kRowHeight);
        ++row;
    }
    // The key box is narrower, with "신규" beside it; the IP label is as wide as its prefix.
    PlaceOnPage(Txt01[0], kLeftBox, rowTop(0), 1400, kRowHeight);
    PlaceOnPage(Chk01, kLeftBox + 1500, rowTop(0), 900, kRowHeight);
    const int ipRow = row - 1;
    QLabel* ipLabel = Label1[labels - 1];
    ipLabel->adjustSize();
    const int ipLabelWidth = ipLabel->width() * kTwips + 60;
    PlaceOnPage(ipLabel, kLeftLabel, rowTop(ipRow), ipLabelWidth, kRowHeight);
    const int ipBox = std::max(kLeftBox, kLeftLabel + ipLabelWidth + 30);
    PlaceOnPage(Txt01[9], ipBox, rowTop(ipRow), kLeftBox + kLeftWidth - ipBox, kRowHeight);
    PlaceOnPage(Label2, ipBox + 60, rowTop(ipRow) + kRowHeight, 2000, 240);

    auto* line1 = new QFrame(page);
    line1->setFrameShape(QFrame::HLine);
    line1->setFrameShadow(QFrame::Sunken);
    const int sepTop = rowTop(row) + 240;
    PlaceOnPage(line1, kLeftLabel, sepTop, kLeftBox + kLeftWidth - kLeftLabel, 30);
    const int lowerTop = sepTop + 90;
    label(QStringLiteral("구입요청"), kLeftLabel, lowerTop, kLeftBox - kLeftLabel - 60);
    PlaceOnPage(Txt01[18], kLeftBox, lowerTop, kLeftWidth, kRowHeight);
    label(QStringLiteral("폐 기 일"), kLeftLabel, lowerTop + kRowPitch, kLeftBox - kLeftLabel - 60);
    PlaceOnPage(Txt01[16], kLeftBox, lowerTop + kRowPitch, kLeftWidth - 420, kRowHeight);
    PlaceOnPage(Cmd01, kLeftBox + kLeftWidth - 390, lowerTop + kRowPitch, 390, kRowHeight);
    label(QStringLiteral("폐기사유"), kLeftLabel, lowerTop + 2 * kRowPitch, kLeftBox - kLeftLabel - 60);
    PlaceOnPage(Txt01[15], kLeftBox, lowerTop + 2 * kRowPitch, kLeftWidth, kRowHeight);

    // The right column: the hardware and the licences.
    const Field right[] = {{"회사구분", Combo01[11]}, {"CPU", Combo01[3]},    {"OS", Combo01[4]},
                           {"OS SERIAL", Txt01[8]},   {"MEMORY", Combo01[5]}, {"HDD", Combo01[6]},
                           {"ODD", Combo01[7]},       {"모니터", Combo01[2]}, {"백신", Combo01[8]},
                           {"백신종료", Dtp02},       {"OFFICE", Combo01[9]}, {"WORD", Txt01[10]},
                           {"EXCEL", Txt01[11]},      {"한글", Combo01[10]},  {"기타S/W1", Txt01[12]}};
    row = 0;
    for (const Field& f : right) {
        label(QString::fromUtf8(f.caption), kRightLabel, rowTop(row), kRightBox - kRightLabel - 60);
        PlaceOnPage(f.box, kRightBox, rowTop(row), kRightWidth, kRowHeight);
        ++row;
    }
    // The small number boxes beside the OS and office lists.
    PlaceOnPage(Combo01[4], kRightBox, rowTop(2), kRightWidth - 660, kRowHeight);
    PlaceOnPage(Txt01[20], kRightBox + kRightWidth - 600, rowTop(2), 600, kRowHeight);
    PlaceOnPage(Combo01[9], kRightBox, rowTop(10), kRightWidth - 660, kRowHeight);
    PlaceOnPage(Txt01[19], kRightBox + kRightWidth - 600, rowTop(10), 600, kRowHeight);

    // The calendar of the scrap date opens over the right column, below the scrap-date row.
    PlaceOnPage(Mv01, kLeftBox, lowerTop + 2 * kRowPitch, 3900, 2700);
    Mv01->raise();

    auto* line2 = new QFrame(page);
    line2->setFrameShape(QFrame::HLine);
    line2->setFrameShadow(QFrame::Sunken);
    const int remarkTop = lowerTop + 3 * kRowPitch + 90;
    PlaceOnPage(line2, kLeftLabel, remarkTop - 60, kRightBox + kRightWidth - kLeftLabel, 30);
    label(QStringLiteral("비고"), kLeftLabel, remarkTop, kLeftBox - kLeftLabel - 60);
    PlaceOnPage(Txt01_13, kLeftBox, remarkTop, kRightBox + kRightWidth - kLeftBox,
                kDialogHeight - 900 - remarkTop - 120);
    Mv01->raise();

    Txt01[6]->setText(QStringLiteral("0"));

    connect(CmdSave, &QPushButton::clicked, this, &FrmIT11::CmdSave_Click);
    connect(Cmd01, &QPushButton::clicked, this, &FrmIT11::Cmd01_Click);
    connect(Mv01, &QCalendarWidget::clicked, this, &FrmIT11::Mv01_Click);
}

void FrmIT11::Form_Load()
{
    if (m_comNo > 0 && !Com_Qry(m_comNo))
        MsgBox(QStringLiteral("오류"));
}

bool FrmIT11::Com_Qry(int Com_cd)
{
    SqlBuilder q;
    q.line(QStringLiteral("select * from tesmar.com where 관리코드 = ") + q.bind(Com_cd));
    RecordSet rs;
    if (!OpenQuery(q, rs))
        return true;

    Txt01[0]->setText(rs.text(QStringLiteral("관리코드")));
    const std::pair<QLineEdit*, const char*> texts[] = {
        {Txt01[14], "사용자"}, {Txt01[1], "사용부서"}, {Txt01[17], "현재위치"}, {Txt01[2], "네트워크명"},
        {Txt01[3], "모델명"},  {Txt01[4], "고유번호"}, {Txt01[5], "구입처"},   {Txt01[7], "제조회사"},
        {Txt01[9], "IP"},      {Txt01[18], "구입요청자"}, {Txt01[15], "폐기사유"}, {Txt01[20], "OS번호"},
        {Txt01[8], "OS_NO"},   {Txt01[19], "msoffice_no"}, {Txt01[10], "WORD"}, {Txt01[11], "EXCEL"},
        {Txt01[12], "기타SW1"}};
    for (const auto& [box, column] : texts)
        box->setText(rs.text(QString::fromUtf8(column)));
    Txt01_13->setPlainText(rs.text(QStringLiteral("비고")));
    const std::pair<int, const char*> lists[] = {{0, "제품종류"}, {1, "상태"},   {2, "모니터"}, {3, "CPU"},
                                                 {4, "OS"},       {5, "MEMORY"}, {6, "HDD"},   {7, "Odd"},
                                                 {8, "백신종류"}, {9, "OFFICE"}, {10, "한글"}};
    for (const auto& [index, column] : lists)
        Combo01[index]->setCurrentText(rs.text(QString::fromUtf8(column)));

    // The dates: an entry without one shows an empty box; a stored text that is no date stops.
    bool ok = false;
    const QDate bought = DateOfYmd(rs.text(QStringLiteral("구입일")), &ok);
    if (!ok)
        return false;
    Dtp01->setDay(bought);
    const QDate antivirusEnd = DateOfYmd(rs.text(QStringLiteral("백신종료일")), &ok);
    if (!ok)
        return false;
    Dtp02->setDay(antivirusEnd);
    const QDate scrapped = DateOfYmd(rs.text(QStringLiteral("폐기일")), &ok);
    if (!ok)
        return false;
    Txt01[16]->setText(scrapped.isValid() ? scrapped.toString(QStringLiteral("yyyy-MM-dd")) : QString());

    const QVariant price = rs.value(QStringLiteral("구입시가격"));
    Txt01[6]->setText(price.isNull() ? QString() : FormatNumber(price.toDouble(), QStringLiteral("#,##0")));
    const QString company = CompanyName(rs.text(QStringLiteral("회사구분")).trimmed());
    Combo01[11]->setCurrentText(company.isEmpty() ? QStringLiteral("기타") : company);
    return true;
}

bool FrmIT11::readEntry(ComputerEntry* e)
{
    // The texts as saved, trimmed in their boxes (the key, the place, the requester, the kind and
    // the company as typed).
    for (int i = 1; i <= 16; ++i)
        if (Txt01[i])
            trimmedInto(Txt01[i]);
    Txt01_13->setPlainText(Txt01_13->toPlainText().trimmed());
    for (int i = 1; i <= 10; ++i)
        trimmedInto(Combo01[i]);
    trimmedInto(Txt01[19]);

    if (!OfficeNumberText(Txt01[19]->text(), &e->officeNo)) {
        MsgBox(QStringLiteral("숫자를 입력하세요."));
        return false;
    }
    if (!ScrapDateText(Txt01[16]->text(), &e->scrapped)) {
        MsgBox(QStringLiteral("폐기일자 입력오류  예) 2015/12/31"));
        return false;
    }
    e->price = QStringLiteral("0");
    if (const QString price = Txt01[6]->text(); !price.trimmed().isEmpty()) {
        const AmountRead read = ReadAmount(price, {QStringLiteral("tesmar.com"), QStringLiteral("구입시가격")},
                                           QStringLiteral("구입가격"), &e->price);
        if (read == AmountRead::NotNumber)
            MsgBox(kSaveError);
        if (read != AmountRead::Read)
            return false;
    }
    double osNumber = 0;
    const QString osText = Txt01[20]->text().trimmed();
    e->osNumber = ParseNumber(osText, &osNumber) ? QVariant(osNumber) : QVariant();

    e->kind = Combo01[0]->currentText();
    e->state = Combo01[1]->currentText();
    e->dept = Txt01[1]->text();
    e->user = Txt01[14]->text();
    e->place = Txt01[17]->text();
    e->network = Txt01[2]->text();
    e->model = Txt01[3]->text();
    e->serial = Txt01[4]->text();
    e->bought = Dtp01->ymd();
    e->supplier = Txt01[5]->text();
    e->requester = Txt01[18]->text();
    e->scrapReason = Txt01[15]->text();
    e->cpu = Combo01[3]->currentText();
    e->os = Combo01[4]->currentText();
    e->osSerial = Txt01[8]->text();
    e->memory = Combo01[5]->currentText();
    e->hdd = Combo01[6]->currentText();
    e->odd = Combo01[7]->currentText();
    e->ip = Txt01[9]->text();
    e->antivirus = Combo01[8]->currentText();
    e->antivirusEnd = Dtp02->ymd();
    e->maker = Txt01[7]->text();
    e->office = Combo01[9]->currentText();
    e->word = Txt01[10]->text();
    e->excel = Txt01[11]->text();
    e->hangul = Combo01[10]->currentText();
    e->otherSw = Txt01[12]->text();
    e->remark = Txt01_13->toPlainText();
    e->monitor = Combo01[2]->currentText();
    e->company = CompanyCodeOfText(Combo01[11]->currentText());
    return true;
}

void FrmIT11::CmdSave_Click()
{
    ComputerEntry e;
    saveEntry(QStringLiteral("tesmar.com"), QStringLiteral("관리코드"), [this, &e] { return readEntry(&e); },
              [&e](int key, bool isNew) {
                  e.key = key;
                  const QString ip = GetLocalIp();
                  return isNew ? ComputerInsertStatement(e, gUserId, ip) : ComputerUpdateStatement(e, gUserId, ip);
              });
}

void FrmIT11::Cmd01_Click()
{
    Mv01->setVisible(!Mv01->isVisible());
    if (Mv01->isVisible())
        Mv01->raise();
}

void FrmIT11::Mv01_Click(const QDate& day)
{
    Txt01[16]->setText(day.toString(QStringLiteral("yyyy-MM-dd")));
    Mv01->hide();
}

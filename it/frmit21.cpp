#include "frmit21.h"

#include "amountinput.h"
#include "connections.h"
#include "controls.h"
#include "datebox.h"
#include "itcontrols.h"
#include "loginstate.h"
#include "messages.h"
#include "recordset.h"
#include "routines.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {
constexpr int kDialogWidth = 6300;
constexpr int kDialogHeight = 8100;
constexpr int kRowPitch = 375;
constexpr int kRowHeight = 315;
constexpr int kFirstRow = 540;
constexpr int kLabelLeft = 150, kBoxLeft = 1350, kBoxWidth = 4500;

// The dates that stand for no date: no purchase date, no end of validity.
const QDate kNoPurchase(1900, 1, 1);
const QDate kNoEnd(2900, 1, 1);
// A new entry's dates.
const QDate kNewPurchase(2008, 1, 31);
const QDate kNewEnd(2100, 12, 31);

QString ymdOr(const QDateEdit* d, const QDate& none)
{
    return d->date() == none ? QString() : d->date().toString(QStringLiteral("yyyyMMdd"));
}
} // namespace

bool IsPlainNumber(const QString& text, double* value)
{
    static const QRegularExpression plain(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    if (!plain.match(text).hasMatch())
        return false;
    *value = text.toDouble();
    return true;
}

SqlBuilder SoftwareInsertStatement(const SoftwareEntry& e, const QString& userId, const QString& ip)
{
    SqlBuilder q;
    q.line(QStringLiteral("INSERT INTO tesmar.sw(제품코드,제품종류,제품명,product_key,보유수량,상태,구입일,구입처,구입가격,"
                          "제조회사,유효종료일,보유형태,비고,입력자,입력일,입력ip)"));
    const QStringList values{q.bind(e.key),      q.bind(e.kind),    q.bind(e.name),   q.bind(e.productKey),
                             q.bind(e.quantity), q.bind(e.state),   q.bind(e.bought), q.bind(e.supplier),
                             q.bind(e.price),    q.bind(e.maker),   q.bind(e.validTo), q.bind(e.form),
                             q.bind(e.remark),   q.bind(userId),    QStringLiteral("sysdate"), q.bind(ip)};
    q.line(QStringLiteral("values (") + values.join(QStringLiteral(", ")) + QStringLiteral(")"));
    return q;
}

SqlBuilder SoftwareUpdateStatement(const SoftwareEntry& e, const QString& userId, const QString& ip)
{
    SqlBuilder q;
    const std::initializer_list<std::pair<const char*, QVariant>> sets{
        {"제품종류", e.kind},     {"제품명", e.name},        {"product_key", e.productKey}, {"보유수량", e.quantity},
        {"상태", e.state},        {"구입일", e.bought},      {"구입처", e.supplier},        {"구입가격", e.price},
        {"제조회사", e.maker},    {"유효종료일", e.validTo}, {"보유형태", e.form},          {"비고", e.remark},
        {"수정자", userId}};
    QStringList parts;
    for (const auto& [column, value] : sets)
        parts << QString::fromUtf8(column) + QStringLiteral(" = ") + q.bind(value);
    parts << QStringLiteral("수정일 = sysdate") << QStringLiteral("수정IP = ") + q.bind(ip);
    q.line(QStringLiteral("UPDATE tesmar.sw"));
    q.line(QStringLiteral("SET    ") + parts.join(QStringLiteral(",\r\n       ")));
    q.line(QStringLiteral("WHERE  제품코드 = ") + q.bind(e.key));
    return q;
}

FrmIT21::FrmIT21(int swNo, QWidget* parent)
    : FrmIT21(swNo, QStringLiteral("FrmIT21"), QStringLiteral("소프트웨어"), parent)
{
}

FrmIT31::FrmIT31(int swNo, QWidget* parent)
    : FrmIT21(swNo, QStringLiteral("FrmIT31"), QStringLiteral("전산장비관리"), parent)
{
}

FrmIT21::FrmIT21(int swNo, const QString& name, const QString& tabCaption, QWidget* parent)
    : ItEntryDialog(name, tabCaption, kDialogWidth, kDialogHeight, parent)
    , m_swNo(swNo)
{
    QWidget* page = this->page();
    for (int i = 0; i < 4; ++i) {
        Txt01[i] = new QLineEdit(page);
        Txt01[i]->setObjectName(QStringLiteral("Txt01(%1)").arg(i));
        selectOnFocus(Txt01[i]);
    }
    Txt01_4 = new QPlainTextEdit(page);
    Txt01_4->setObjectName(QStringLiteral("Txt01(4)"));
    setKeyBox(Txt01[0]);
    Txt01[3]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const QStringList lists[6] = {
        {},
        {},
        {"사용중", "미사용", "종료(업글)", "폐기"},
        {"WIN 98", "WIN 2000", "WIN XP HOME", "WIN XP PRO", "WIN 2003 SERVER", "UNIX", "LINUX"},
        {"256M", "384G", "512M", "768M", "1024M", "1142M", "1536M", "2048M", "3096M"},
        {"BOX", "LICENSE", "CD", "번들", "DSP"},
    };
    for (int i = 0; i < 6; ++i) {
        Combo01[i] = new QComboBox(page);
        Combo01[i]->setObjectName(QStringLiteral("Combo01(%1)").arg(i));
        Combo01[i]->setEditable(true);
        Combo01[i]->setInsertPolicy(QComboBox::NoInsert);
        Combo01[i]->addItems(lists[i]);
        Combo01[i]->setCurrentIndex(-1);
        Combo01[i]->setCurrentText(QString());
    }
    Dtp01 = MakeDatePicker(page, "Dtp01");
    Dtp02 = MakeDatePicker(page, "Dtp02");
    for (QDateEdit* d : {Dtp01, Dtp02})
        d->setDateRange(kNoPurchase, QDate(2999, 12, 31));
    Dtp01->setDate(kNewPurchase);
    Dtp02->setDate(kNewEnd);

    struct Field {
        const char* caption;
        QWidget* box;
    };
    const Field fields[] = {{"관리코드", Txt01[0]},   {"제품종류", Combo01[0]}, {"제 품 명", Combo01[1]},
                            {"Product Key", Txt01[1]}, {"보유수량", Txt01[2]},   {"상    태", Combo01[2]},
                            {"구 입 일", Dtp01},      {"구 입 처", Combo01[3]}, {"구입가격", Txt01[3]},
                            {"제조회사", Combo01[4]}, {"만 료 일", Dtp02},      {"보유형태", Combo01[5]}};
    int row = 0;
    for (const Field& f : fields) {
        const int top = kFirstRow + row * kRowPitch;
        auto* l = new QLabel(QString::fromUtf8(f.caption), page);
        l->setObjectName(QStringLiteral("Label1(%1)").arg(row));
        Label1[row] = l;
        PlaceOnPage(l, kLabelLeft, top, kBoxLeft - kLabelLeft - 60, kRowHeight);
        PlaceOnPage(f.box, kBoxLeft, top, kBoxWidth, kRowHeight);
        ++row;
    }
    PlaceOnPage(Txt01[0], kBoxLeft, kFirstRow, 1400, kRowHeight);
    PlaceOnPage(Chk01, kBoxLeft + 1500, kFirstRow, 900, kRowHeight);
    // The numbers and dates take narrower boxes.
    for (const auto& [box, index] : {std::pair<QWidget*, int>{Txt01[2], 4}, {Dtp01, 6}, {Txt01[3], 8}, {Dtp02, 10}})
        PlaceOnPage(box, kBoxLeft, kFirstRow + index * kRowPitch, 1700, kRowHeight);
    const int lineTop = kFirstRow + row * kRowPitch + 60;
    auto* line = new QFrame(page);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    PlaceOnPage(line, kLabelLeft, lineTop, kBoxLeft + kBoxWidth - kLabelLeft, 30);
    auto* remark = new QLabel(QStringLiteral("비고"), page);
    remark->setObjectName(QStringLiteral("Label1(%1)").arg(row));
    Label1[row] = remark;
    PlaceOnPage(remark, kLabelLeft, lineTop + 90, kBoxLeft - kLabelLeft - 60, kRowHeight);
    PlaceOnPage(Txt01_4, kBoxLeft, lineTop + 90, kBoxWidth, kDialogHeight - 900 - lineTop - 90 - 600);

    connect(CmdSave, &QPushButton::clicked, this, &FrmIT21::CmdSave_Click);
}

void FrmIT21::loadCodeLists()
{
    RecordSet rs;
    if (!OpenQuery(SqlBuilder("select * from tesmar.code where 분류 = '08' order by 코드"), rs))
        return;
    const std::pair<int, const char*> lists[] = {{0, "01"}, {1, "02"}, {3, "30"}, {4, "50"}};
    for (const auto& [index, prefix] : lists) {
        const QString start = QString::fromLatin1(prefix);
        rs.setFilter([start](const RecordSet& r, int row) {
            return r.at(row, r.fieldIndex(QStringLiteral("코드"))).toString().startsWith(start);
        });
        QComboBox* c = Combo01[index];
        c->clear();
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            if (!rs.isNull(QStringLiteral("설명")))
                c->addItem(rs.text(QStringLiteral("설명")));
        c->setCurrentIndex(-1);
        c->setCurrentText(QString());
    }
    rs.clearFilter();
}

void FrmIT21::Form_Load()
{
    loadCodeLists();
    if (m_swNo > 0 && !Sw_Qry(m_swNo))
        MsgBox(QStringLiteral("오류"));
}

bool FrmIT21::Sw_Qry(int Sw_cd)
{
    SqlBuilder q;
    q.line(QStringLiteral("select * from tesmar.sw where 제품코드 = ") + q.bind(Sw_cd));
    RecordSet rs;
    if (!OpenQuery(q, rs))
        return true;
    Txt01[0]->setText(rs.text(QStringLiteral("제품코드")));
    Combo01[0]->setCurrentText(rs.text(QStringLiteral("제품종류")));
    Combo01[1]->setCurrentText(rs.text(QStringLiteral("제품명")));
    Txt01[1]->setText(rs.text(QStringLiteral("product_key")));
    Txt01[2]->setText(rs.text(QStringLiteral("보유수량")));
    Combo01[2]->setCurrentText(rs.text(QStringLiteral("상태")));
    bool ok = false;
    const QDate bought = DateOfYmd(rs.text(QStringLiteral("구입일")), &ok);
    if (!ok)
        return false;
    Dtp01->setDate(bought.isValid() ? bought : kNoPurchase);
    Combo01[3]->setCurrentText(rs.text(QStringLiteral("구입처")));
    Txt01[3]->setText(rs.text(QStringLiteral("구입가격")));
    Combo01[4]->setCurrentText(rs.text(QStringLiteral("제조회사")));
    const QDate validTo = DateOfYmd(rs.text(QStringLiteral("유효종료일")), &ok);
    if (!ok)
        return false;
    Dtp02->setDate(validTo.isValid() ? validTo : kNoEnd);
    Combo01[5]->setCurrentText(rs.text(QStringLiteral("보유형태")));
    Txt01_4->setPlainText(rs.text(QStringLiteral("비고")));
    return true;
}

bool FrmIT21::readEntry(SoftwareEntry* e)
{
    for (int i = 1; i <= 3; ++i)
        Txt01[i]->setText(Txt01[i]->text().trimmed());
    for (QComboBox* c : Combo01)
        c->setCurrentText(c->currentText().trimmed());
    // Quantity and price are plain numbers (the price may be empty), checked before any write.
    double price = 0;
    const QString priceText = Txt01[3]->text();
    if (!IsPlainNumber(Txt01[2]->text(), &e->quantity)
        || (!priceText.isEmpty() && !IsPlainNumber(priceText, &price))) {
        MsgBox(QStringLiteral("저장오류 발생!!!"));
        return false;
    }
    e->price = QVariant();
    if (!priceText.isEmpty()) {
        QString exact;
        if (ReadAmount(priceText, {QStringLiteral("tesmar.sw"), QStringLiteral("구입가격")}, QStringLiteral("구입가격"), &exact)
            != AmountRead::Read)
            return false;
        e->price = exact;
    }
    e->kind = Combo01[0]->currentText();
    e->name = Combo01[1]->currentText();
    e->productKey = Txt01[1]->text();
    e->state = Combo01[2]->currentText();
    e->bought = ymdOr(Dtp01, kNoPurchase);
    e->supplier = Combo01[3]->currentText();
    e->maker = Combo01[4]->currentText();
    e->validTo = ymdOr(Dtp02, kNoEnd);
    e->form = Combo01[5]->currentText();
    e->remark = Txt01_4->toPlainText();
    return true;
}

void FrmIT21::CmdSave_Click()
{
    SoftwareEntry e;
    saveEntry(QStringLiteral("tesmar.sw"), QStringLiteral("제품코드"), [this, &e] { return readEntry(&e); },
              [&e](int key, bool isNew) {
                  e.key = key;
                  const QString ip = GetLocalIp();
                  return isNew ? SoftwareInsertStatement(e, gUserId, ip) : SoftwareUpdateStatement(e, gUserId, ip);
              });
}

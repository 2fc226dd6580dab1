#include "frmitsales.h"

#include "appsettings.h"
#include "cardrun.h"
#include "connections.h"
#include "controls.h"
#include "customerrun.h"
#include "messages.h"
#include "pagefit.h"
#include "recordset.h"
#include "salesrun.h"
#include "twips.h"
#include "voucherrules.h"

#include <QLabel>
#include <QSet>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
constexpr int kLogTop = 2000;
constexpr int kMemoHeight = 1900;   // Text1
constexpr int kNotesHeight = 1900;  // Label5 and Label6
} // namespace

QString SalesMemoText()
{
    const QString user = GetSetting(QStringLiteral("Vouchers"), QStringLiteral("MemoErpUserId"), QStringLiteral("ZRXUD83519"));
    return QStringLiteral("select t.*,t.rowid from proddta.f03b11 t where rpdct = 'RX' and rppn = 4 and rpuser = 'PSFT      '\n")
        + QStringLiteral("update proddta.f03b11 set rpuser = '") + user
        + QStringLiteral("' where rpdct = 'RX' and rppn = 4 and rpuser = 'PSFT      '\n\n")
        + QStringLiteral("select t.*,t.rowid from proddta.f0911 t where gldgj >= 118091 and gldct = 'RX' and gluser = 'TESMAR01  '\n")
        + QStringLiteral("update proddta.f0911 set gluser = '") + user
        + QStringLiteral("' where gldgj >= 118091 and gldct = 'RX' and gluser = 'TESMAR01  '\n\n")
        + QStringLiteral("배치번호 확인후 f0011 icuser ZR로 수정");
}

FrmIT매출::FrmIT매출(QWidget* parent)
    : VoucherRunWindow(QStringLiteral("FrmIT매출"), QStringLiteral("매출전표 일괄 생성"), QStringLiteral("매출전표 일괄 생성"),
                       QStringLiteral("m_it매출전표"), parent)
{
    Label3->setText(QStringLiteral("매출발생일"));
    Place(Label3, 240, 1050, 1100, 300);
    Place(Txt승인일1, 1400, 1000, 1400, 330);
    Place(Label2, 2900, 1050, 200, 300);
    Place(Txt승인일2, 3200, 1000, 1400, 330);
    CmdCust = new QPushButton(QStringLiteral("매출거래처 생성"), this);
    CmdCust->setObjectName(QStringLiteral("CmdCust"));
    Place(CmdCust, 4900, 940, 1800, 450);
    Place(Cmd전송, 6850, 940, 1800, 450);
    Place(Cmd메시지삭제, 8800, 940, 1500, 450);
    Place(CmdFilesave, 10450, 940, 1500, 450);
    Label4->setText(QStringLiteral("실행후 ERP에서 ZR아이디로 R03B11Z1A 실행하여야 함."));
    Label4->adjustSize();
    Place(Label4, 240, 1560);

    Label5 = MakeLabel(this, "Label5",
                       QStringLiteral("select t.*,t.rowid from proddta.f03b11 t where rpdct = 'RX' and rppn = 3\n"
                                      "update proddta.f03b11 set rpuser = 'ZRXUD83519' where rpdct = 'RX' and rppn = 3\n"
                                      "\n"
                                      "select t.*,t.rowid from proddta.f0911 t where gldgj >= 118060 and gldct = 'RX'\n"
                                      "update proddta.f0911 set gluser = 'ZRXUD83519' where gldgj >= 118060 and gldct = 'RX'"));
    Label5->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Label5->adjustSize();
    Label6 = MakeLabel(this, "Label6", QStringLiteral("f0011 icuser zr로 수정"));
    Label6->adjustSize();
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    layoutLower();
    connect(Cmd전송, &QPushButton::clicked, this, &FrmIT매출::Cmd전송_Click);
    connect(CmdCust, &QPushButton::clicked, this, &FrmIT매출::CmdCust_Click);
}

void FrmIT매출::loadMore()
{
    Text1->setPlainText(SalesMemoText());
}

void FrmIT매출::layoutLower()
{
    // From the bottom up: the memo, the older notes above it, the log over the rest.
    const int w = qMax(px(3000), width() - px(480));
    const int memoTop = qMax(px(kLogTop) + px(1500) + px(kNotesHeight), height() - px(240) - px(kMemoHeight));
    GiveGeometry(Text1, QRect(px(240), memoTop, w, px(kMemoHeight)));
    const int notesTop = memoTop - px(kNotesHeight);
    Label5->move(px(240), notesTop + px(60));
    Label6->move(px(240), notesTop + px(60) + Label5->height() + px(30));
    GiveGeometry(Txt메시지, QRect(px(240), px(kLogTop), w, notesTop - px(kLogTop) - px(60)));
}

void FrmIT매출::Cmd전송_Click()
{
    const QString from = WithoutBlanks(Txt승인일1->text());
    const QString to = WithoutBlanks(Txt승인일2->text());
    if (!IsDayText(from) || !IsDayText(to)) {
        MsgBox(QStringLiteral("일자입력이 잘못되었습니다."));
        return;
    }
    if (!CheckWriteRight())
        return;
    // The run's key, drawn before anything is written.
    QString key;
    {
        RecordSet rs;
        const QueryOutcome drawn = RunQuery(Db::Erp, NewBatchKey(), rs);
        if (drawn == QueryOutcome::Failed)
            return;
        if (drawn == QueryOutcome::Rows)
            key = rs.text(0);
        if (key.isEmpty()) {
            MsgBox(QStringLiteral("EDBT KEY 오류 발생"));
            return;
        }
    }

    int counter = 0;
    RunVouchers(QStringLiteral("Cmd전송_Click"), SalesRunSelection(from, to),
                [&](Transaction& t, const RecordSet& rs, const ErpStamp& stamp, VoucherRunFailure* why) {
        SalesInvoice v = ReadSalesInvoice(rs);
        // A remark too wide for the ERP leaves the invoice for a later run (the customer's name
        // beside the amount is cut to its column).
        if (const auto wide = TooWideText(v))
            return LeaveOutTooWide(why, QStringLiteral("승인번호 ") + rs.text(QStringLiteral("승인번호")),
                                   ErpValueName(wide->value), *wide);
        v.batchKey = key;
        v.counter = QString::number(++counter);
        // An invoice whose customer the ERP does not know is refused here, and the run with it.
        if (!WriteSalesInvoice(t, v, stamp)
            || !t.executeChanging(MarkInvoiceSent(key, rs.value(QStringLiteral("승인번호")), rs.value(QStringLiteral("작성일")),
                                                  rs.value(QStringLiteral("사업자번호")))))
            return VoucherRunEnd::Failed;
        return VoucherRunEnd::Committed;
    });
}

void FrmIT매출::CmdCust_Click()
{
    if (!CheckWriteRight())
        return;
    if (MsgBox(QStringLiteral("거래처코드를 생성하시겠습니까?"), MsgButton::Yes | MsgButton::No, MsgIcon::Exclamation)
        != MsgButton::Yes)
        return;
    QSet<QString> marked;   // business numbers this run has marked
    RunVouchers(
        QStringLiteral("CmdCust_Click"), PendingPartners(),
        [&](Transaction& t, const RecordSet& rs, const ErpStamp& stamp, VoucherRunFailure* why) {
            NewCustomer c = ReadPartner(rs);
            // The first customer of the range is 90001 when there is none yet.
            QVariant party;
            bool isNew = false;
            if (!VoucherRunParty(t, PartyLookup(c.businessNo, c.searchType), LastCustomerNumber(), 90001, &party, &isNew, why))
                return VoucherRunEnd::Abandoned;
            c.addressNumber = party.toLongLong();
            if (isNew) {
                // A text too wide for the ERP leaves the partner pending, nothing of it written.
                if (const auto wide = TooWideText(c))
                    return LeaveOutTooWide(why, QStringLiteral("사업자번호 ") + c.businessNo, PartnerFieldName(wide->value),
                                           *wide);
                if (!WriteCustomer(t, c, stamp))
                    return VoucherRunEnd::Failed;
            }
            // The first mark of a business number must change a pending row: none changed means
            // another run took the partner first. A later row of the number was marked with it.
            const bool first = !marked.contains(c.businessNo);
            marked.insert(c.businessNo);
            const SqlBuilder mark = MarkPartnersDone(c.businessNo, first);
            if (!(first ? t.executeChanging(mark) : t.execute(mark)))
                return VoucherRunEnd::Failed;
            return VoucherRunEnd::Committed;
        },
        false);
}

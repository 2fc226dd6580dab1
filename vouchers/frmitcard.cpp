#include "frmitcard.h"

#include "cardrun.h"
#include "connections.h"
#include "controls.h"
#include "messages.h"
#include "pagefit.h"
#include "recordset.h"
#include "twips.h"
#include "voucherrules.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
// A text box of the design's back colour (&H00BBGGRR).
void backColour(QLineEdit* box, unsigned bgr)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, Bgr(bgr));
    box->setPalette(p);
}

constexpr int kLogTop = 3300;
} // namespace

FrmITCard::FrmITCard(QWidget* parent)
    : VoucherRunWindow(QStringLiteral("FrmITCard"), QStringLiteral("법인카드 자동 전표생성"),
                       QStringLiteral("법인카드 자동 전표생성"), QStringLiteral("m_it카드전표"), parent)
{
    Label3->setText(QStringLiteral("승인일"));
    Place(Label3, 240, 1050, 1000, 300);
    Place(Txt승인일1, 1300, 1000, 1400, 330);
    Place(Label2, 2800, 1050, 200, 300);
    Place(Txt승인일2, 3100, 1000, 1400, 330);
    Place(Cmd전송, 4800, 940, 1800, 450);
    Place(Cmd메시지삭제, 6750, 940, 1500, 450);
    Place(CmdFilesave, 8400, 940, 1500, 450);

    Label5 = MakeLabel(this, "Label5", QStringLiteral("생성대상"));
    Place(Label5, 240, 1530, 1000, 300);
    Txt생성대상 = MakeTextBox(this, "Txt생성대상");
    backColour(Txt생성대상, 0x00C0FFC0);
    Place(Txt생성대상, 1300, 1480, 3200, 330);
    Label6 = MakeLabel(this, "Label6", QStringLiteral("제외대상"));
    Place(Label6, 240, 1950, 1000, 300);
    Txt제외대상 = MakeTextBox(this, "Txt제외대상");
    backColour(Txt제외대상, 0x00C0C0FF);
    Place(Txt제외대상, 1300, 1900, 3200, 330);

    Label7 = ColouredLabel(this, "Label7", QStringLiteral("예) 12345,23456,34567  반드시 사번만 입력"), 0x000000FF);
    Place(Label7, 4800, 1530);
    Label8 = ColouredLabel(this, "Label8", QStringLiteral("※ 생성대상 무입력이면 전체대상 임"), 0x00FF0000);
    Place(Label8, 4800, 1950);
    Label9 = ColouredLabel(this, "Label9",
                           QStringLiteral("※ xov조회화면에서 부가세가 10% 아닌 데이타(빨간색 표기)가 있으면 오류가 발생함."),
                           0x00FF0000);
    Place(Label9, 240, 2400);
    Label4->setText(QStringLiteral("실행후 ERP에서 R04110ZA 실행하여야 함."));
    SetTextColour(Label4, 0x00FF0000);
    Label4->adjustSize();
    Place(Label4, 240, 2800);
    layoutLower();
    connect(Cmd전송, &QPushButton::clicked, this, &FrmITCard::Cmd전송_Click);
}

void FrmITCard::layoutLower()
{
    // The log fills the lower part of the window.
    const int w = qMax(px(3000), width() - px(480));
    const int h = qMax(px(1500), height() - px(kLogTop) - px(240));
    GiveGeometry(Txt메시지, QRect(px(240), px(kLogTop), w, h));
}

namespace {
// A box's refusal of an input: the text, then the box focused with its whole text selected.
void refuse(QLineEdit* box, const QString& text)
{
    MsgBox(text);
    box->setFocus();
    box->selectAll();
}

} // namespace

void FrmITCard::Cmd전송_Click()
{
    const QString from = WithoutBlanks(Txt승인일1->text());
    const QString to = WithoutBlanks(Txt승인일2->text());
    QStringList include, exclude;
    if (!ReadEmployeeNumbers(WithoutBlanks(Txt생성대상->text()), &include)) {
        refuse(Txt생성대상, QStringLiteral("전표생성 대상에는 사번(숫자5자리)만 입력하세요"));
        return;
    }
    if (!ReadEmployeeNumbers(WithoutBlanks(Txt제외대상->text()), &exclude)) {
        refuse(Txt제외대상, QStringLiteral("전표생성 제외에는 사번(숫자5자리)만 입력하세요"));
        return;
    }
    if (!IsDayText(from) || !IsDayText(to)) {
        MsgBox(QStringLiteral("일자입력이 잘못되었습니다."));
        return;
    }
    if (!CheckWriteRight())
        return;

    using End = VoucherRunEnd;
    RunVouchers(QStringLiteral("Cmd전송_Click"), CardRunSelection(from, to, include, exclude),
                [](Transaction& t, const RecordSet& rs, const ErpStamp& stamp, VoucherRunFailure* why) {
        CardVoucher v;
        QString reason;
        if (!ReadCardVoucher(rs, &v, &reason)) {
            *why = {reason, 13};
            return End::Failed;
        }
        // The merchant as a supplier, or a new one.
        const QString digits = WithoutBlanks(rs.text(QStringLiteral("mest_biz_no"))).remove(QLatin1Char('-'));
        NewSupplier merchant{0, digits, rs.text(QStringLiteral("mest_nm")), v.erpUser};
        // A text too wide for the ERP leaves the approval for a later run, before anything of it
        // is written (the merchant's name only where it names a new supplier: beside the amount
        // it is cut).
        auto leaveOut = [&](const ErpTextTooWide& wide) {
            return LeaveOutTooWide(why, QStringLiteral("승인번호 ") + rs.text(QStringLiteral("apv_no")), CardFieldName(wide.value),
                                   wide);
        };
        if (const auto wide = TooWideText(v))
            return leaveOut(*wide);
        // The first supplier of the range is 200000 when there is none yet.
        QVariant supplier;
        bool isNew = false;
        if (!VoucherRunParty(t, SupplierLookup(digits), LastSupplierNumber(), 200000, &supplier, &isNew, why))
            return End::Abandoned;
        merchant.addressNumber = supplier.toLongLong();
        if (isNew) {
            if (const auto wide = TooWideText(merchant))
                return leaveOut(*wide);
            if (!WriteSupplier(t, merchant, stamp))
                return End::Failed;
        }
        QVariant key;
        const QueryOutcome drawn = VoucherRunLookup(t, NewBatchKey(), &key);
        if (drawn != QueryOutcome::Rows || key.toString().isEmpty())
            return End::Abandoned;
        v.batchKey = key.toString();
        v.supplier = supplier;
        if (!WriteCardVoucher(t, v, stamp)
            || !t.executeChanging(MarkApprovalSent(v.batchKey, rs.value(QStringLiteral("카드번호")),
                                                   rs.value(QStringLiteral("apv_dt")), rs.value(QStringLiteral("apv_no")),
                                                   rs.value(QStringLiteral("apv_can_yn")))))
            return End::Failed;
        return End::Committed;
    });
}

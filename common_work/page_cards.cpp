#include "page_cards.h"

#include "commonworkgrids.h"
#include "commonworkpage.h"
#include "connections.h"
#include "controls.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "gridroutines.h"
#include "messages.h"
#include "numberformat.h"
#include "recordset.h"
#include "twips.h"
#include "pagefit.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <numeric>
#include <optional>

using namespace commonwork;

PageCards::PageCards(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PageCards"));
    Label27 = PageLabel(this, "Label27", QStringLiteral("이름 또는 사번"), 120, 445);
    Txt직원 = PageTextBox(this, "Txt직원", 1300, 400, 1100);
    Label39 = PageLabel(this, "Label39", QStringLiteral("거래처명"), 2550, 445);
    Txt거래처명 = PageTextBox(this, "Txt거래처명", 3300, 400, 1600);
    FmeBiz = PageFrame(this, "FmeBiz", QString(), 5050, 330, 3900, 420);
    const char* kinds[] = {"전체", "전표생성", "전표 미생성"};
    const char* kindNames[] = {"OptBiz_0", "OptBiz_1", "OptBiz_2"};
    int x = 90;
    for (int i = 0; i < VoucherChoices; ++i) {
        OptBiz[i] = FrameOption(FmeBiz, kindNames[i], QString::fromUtf8(kinds[i]), x, 75);
        x = RightOf(OptBiz[i], 150);
    }
    OptBiz[VouchersMade]->setChecked(true);
    OptBiz[VouchersMade]->setStyleSheet(QStringLiteral("color: #0000ff;"));
    OptBiz[VouchersNotMade]->setStyleSheet(QStringLiteral("color: #ff0000;"));
    Cmd사번생성 = PageButton(this, "Cmd사번생성", QStringLiteral("사번생성"), 9100, 385, 1100);
    Cmd사번생성->setToolTip(QStringLiteral("사번이 입력되지 않아 조회되지 않을때 사용"));
    CmdBiz카드집계 = PageButton(this, "CmdBiz카드집계", QStringLiteral("카드별 집계"), 10300, 385, 1300);
    Label35 = PageLabel(this, "Label35", QStringLiteral("비즈 데이타 ☞"), 11800, 445);
    Cmd대 = PageButton(this, "Cmd대", QStringLiteral("↑"), 13000, 385, 450);
    CmdEXBiz = PageButton(this, "CmdEXBiz", QStringLiteral("엑셀"), 13550, 385, 800);
    CmdEXBiz->setToolTip(QStringLiteral("BizData 엑셀저장"));
    LblSum = PageLabel(this, "LblSum", QString(), 14600, 445);

    MsfgBiz = PageGrid(this, "MsfgBiz", 60, kCardGridUpperTop, 22200, 5800);
    MsfgBiz->setFixedCols(1);
    MsfgBiz1 = PageGrid(this, "MsfgBiz1", 60, kCardGridLowerTop, 22200, m_lowerHeightTwips);
    MsfgBiz1->setFixedCols(1);

    FmeBiz집계 = PageFrame(this, "FmeBiz집계", QStringLiteral("카드별 금액집계"), 2000, 1000, 12300, 5400);
    KeepGridsInside(FmeBiz집계);
    Opt승인금액[TotalsBizplay] = FrameOption(FmeBiz집계, "Opt승인금액_0", QStringLiteral("비즈합계"), 120, 270);
    Opt승인금액[TotalsCardCompany] = FrameOption(FmeBiz집계, "Opt승인금액_1", QStringLiteral("카드사합계"), RightOf(Opt승인금액[TotalsBizplay], 150), 270);
    Opt승인금액[TotalsBizplay]->setToolTip(QStringLiteral("비즈플레이 금액"));
    Opt승인금액[TotalsCardCompany]->setToolTip(QStringLiteral("카드회사의 금액"));
    Opt승인금액[TotalsCardCompany]->setChecked(true);
    Cmd비즈집계조회 = FrameButton(FmeBiz집계, "Cmd비즈집계조회", QStringLiteral("조회"), 3200, 225, 800);
    LblDt1 = FrameLabel(FmeBiz집계, "LblDt1", QString(), 4200, 285);
    LblDt2 = FrameLabel(FmeBiz집계, "LblDt2", QString(), 5700, 285);
    Msfg비즈집계 = FrameGrid(FmeBiz집계, "Msfg비즈집계", 60, 660, 12150, 4000);
    Msfg비즈집계->setFixedCols(1);
    Label37 = FrameLabel(FmeBiz집계, "Label37", QStringLiteral("전표금액이 없음 : 전표생성 하지 않았음 (한달에 1번 생성함)"), 120, 4720);
    Label38 = FrameLabel(FmeBiz집계, "Label38", QStringLiteral("카드금액이 없음 : 재무팀에서 카드사의 합계액 미입력 (한달에 1번 입력)"), 120, 5020);
    FmeBiz집계->setAutoFillBackground(true);
    FmeBiz집계->hide();

    // The merchant's name stands on the frame's title line: the rows begin below it, the frame
    // taller by as much.
    Fme거래처저장 = PageFrame(this, "Fme거래처저장", QString(), 6000, 2000, 6200, 2700);
    const int below = std::max(0, QFontMetrics(Fme거래처저장->font()).height() * kTwips + 60 - 160);
    Fme거래처저장->resize(Fme거래처저장->width(), px(2700 + below));
    const char* fields[] = {"사업번호", "거래처명", "대표자", "전화", "주소", "업종"};
    for (int i = 0; i < MerchantBoxes; ++i) {
        const QByteArray name = "Txt거래처_" + QByteArray::number(i);
        FrameLabel(Fme거래처저장, "", QString::fromUtf8(fields[i]), 120, below + 200 + i * 360);
        Txt거래처[i] = FrameTextBox(Fme거래처저장, name.constData(), 1300, below + 160 + i * 360, i == MerchantBizNo ? 4200 : 4700);
    }
    Lbl고객유무 = FrameLabel(Fme거래처저장, "Lbl고객유무", QStringLiteral("●"), 5650, below + 200);
    Lbl고객유무->setStyleSheet(QStringLiteral("color: #000000;"));
    Lbl승인번호 = FrameLabel(Fme거래처저장, "Lbl승인번호", QString(), 120, below + 2350);
    Lbl승인일 = FrameLabel(Fme거래처저장, "Lbl승인일", QString(), 1900, below + 2350);
    Cmd사업자저장 = FrameButton(Fme거래처저장, "Cmd사업자저장", QStringLiteral("저장"), 3700, below + 2290, 1100);
    Cmd거래처취소 = FrameButton(Fme거래처저장, "Cmd거래처취소", QStringLiteral("취소"), 4900, below + 2290, 1100);
    Fme거래처저장->setAutoFillBackground(true);
    Fme거래처저장->hide();

    // A click on a header sorts; the dragged cells' sum of the approvals.
    for (FlexGrid* g : {MsfgBiz, MsfgBiz1})
        connect(g, &FlexGrid::Click, this, [g] { GridSortByHeaderNum(*g); });
    GridSelectionSumLabel(*MsfgBiz1, LblSum);
    connect(Cmd대, &QPushButton::clicked, this, &PageCards::Cmd대_Click);
    connect(CmdBiz카드집계, &QPushButton::clicked, this, &PageCards::CmdBiz카드집계_Click);
    connect(CmdEXBiz, &QPushButton::clicked, this, &PageCards::CmdEXBiz_Click);
    connect(MsfgBiz, &FlexGrid::DblClick, this, &PageCards::MsfgBiz_DblClick);
    connect(MsfgBiz1, &FlexGrid::DblClick, this, &PageCards::MsfgBiz1_DblClick);
    for (int i = 0; i < MerchantBoxes; ++i)
        connect(Txt거래처[i], &QLineEdit::textChanged, this, [this, i] { Txt거래처_Change(i); });
    connect(Cmd사업자저장, &QPushButton::clicked, this, &PageCards::Cmd사업자저장_Click);
    connect(Cmd거래처취소, &QPushButton::clicked, this, &PageCards::Cmd거래처취소_Click);
}

void PageCards::LayoutGrids()
{
    LayoutGrid(*MsfgBiz, CardVoucherHeadings(), AllButFirst(21));
    LayoutGrid(*MsfgBiz1, CardUsageHeadings(), AllButFirst(27));
    LayoutGrid(*Msfg비즈집계, CardTotalHeadings(), {3});
}

namespace {
const QColor kYellow(255, 255, 0);
const QColor kGreen(0, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kGrey(224, 225, 225);
const QString kMoney = QStringLiteral("#,##0");
const QString kVatFormat = QStringLiteral("#,###");

// The VAT difference of an approval, written only when the card company's VAT is neither empty
// nor 0; shown red from 10 either way, the VAT the ERP cannot post.
QString DifferenceText(std::optional<Decimal> amount, std::optional<Decimal> vat)
{
    if (!vat || vat->isZero())
        return QString();
    return CardVatDifference(amount.value_or(Decimal()), *vat).text();
}

std::optional<Decimal> numberOrNone(const RecordSet& r, int row, int col)
{
    return r.isNullAt(row, col) ? std::nullopt : std::optional<Decimal>(FigureAt(r, row, col));
}

// A field's text, trimmed.
GridTextRule trimmed(int field)
{
    return [field](const RecordSet& r) { return r.text(field).trimmed(); };
}
} // namespace

int PageCards::SentChoice() const
{
    for (int i = 0; i < VoucherChoices; ++i)
        if (OptBiz[i]->isChecked())
            return i;
    return VouchersAll;
}

void PageCards::Query(const CardUsageFilter& f)
{
    if (const std::optional<FigureTotal> vouchers = LoadCardVouchers(f))
        LoadCardServiceRows(f, *vouchers);
    else
        MsfgBiz1->setRows(1);
}

std::optional<FigureTotal> PageCards::LoadCardVouchers(const CardUsageFilter& f)
{
    RedrawOff redraw(*MsfgBiz);
    MsfgBiz->setRows(1);
    if (f.visibility.lost)
        return std::nullopt;
    RecordSet rs;
    DbError failure;
    if (RunQuery(Db::Erp, CardVoucherStatement(f), rs, &failure) != QueryOutcome::Rows)
        return failure.lost ? std::nullopt : std::optional(FigureTotal());
    const auto field = [&rs](const char* name) { return rs.fieldIndex(QString::fromUtf8(name)); };
    const int card = field("cardno"), day = field("일자");
    const QList<GridColumn> columns{
        {.col = CardVoucherColumn::DocType, .field = QStringLiteral("gldct"), .align = flexAlignCenterCenter},
        {.col = CardVoucherColumn::Document, .field = QStringLiteral("gldoc")},
        {.col = CardVoucherColumn::Day, .prefix = QStringLiteral(" "), .text = [day](const RecordSet& r) {
             // The day as the engine hands it ("yyyy-mm-dd ..."), without making a date of it first.
             const QByteArrayView b = r.bytesAt(r.position(), day);
             if (b.size() >= 10 && b[4] == '-' && b[7] == '-')
                 return QString::fromLatin1(b.first(10));
             return r.isNull(day) ? QString() : FormatValue(r.value(day), QString());
         }},
        {.col = CardVoucherColumn::Batch, .field = QStringLiteral("glicu"), .align = flexAlignCenterCenter},
        {.col = CardVoucherColumn::Posted, .field = QStringLiteral("glpost"), .align = flexAlignCenterCenter},
        {.col = CardVoucherColumn::AccountCode, .field = QStringLiteral("계정코드"), .align = flexAlignCenterCenter},
        {.col = CardVoucherColumn::AccountName, .field = QStringLiteral("계정")},
        {.col = CardVoucherColumn::Holder, .field = QStringLiteral("이름"), .align = flexAlignCenterCenter},
        {.col = CardVoucherColumn::Remark, .align = flexAlignCenterCenter, .text = trimmed(field("rpexr1")), .totalText = QStringLiteral("합계")},
        {.col = CardVoucherColumn::Gross, .field = QStringLiteral("rpag"), .format = kMoney, .total = GridTotal::Sum},
        {.col = CardVoucherColumn::Taxable, .field = QStringLiteral("rpatxa"), .format = kMoney, .total = GridTotal::Sum},
        {.col = CardVoucherColumn::Vat, .field = QStringLiteral("rpstam"), .format = kMoney, .total = GridTotal::Sum},
        {.col = CardVoucherColumn::AddressNo, .field = QStringLiteral("glan8")},
        {.col = CardVoucherColumn::CustomerName, .align = flexAlignLeftCenter, .text = trimmed(field("glexa"))},
        {.col = CardVoucherColumn::Explanation, .align = flexAlignLeftCenter, .text = trimmed(field("glexr"))},
        {.col = CardVoucherColumn::CardNo, .align = flexAlignCenterCenter, .text = [card](const RecordSet& r) {
             return r.isNull(card) ? QString() : QStringLiteral("'") + r.text(card);
         }},
        {.col = CardVoucherColumn::PurchaseNo, .field = QStringLiteral("glpo"), .align = flexAlignCenterCenter},
        {.col = CardVoucherColumn::OrderType, .field = QStringLiteral("glpdct"), .align = flexAlignCenterCenter},
        {.col = CardVoucherColumn::BusinessNo, .field = QStringLiteral("사업자"), .align = flexAlignCenterCenter},
        {.col = CardVoucherColumn::GlCode, .field = QStringLiteral("gl코드"), .align = flexAlignCenterCenter},
    };
    GridFillOptions options;
    options.rowHeight = 300;
    options.totalRow = true;
    options.totalBackColor = kYellow;
    const int n = FillGrid(*MsfgBiz, rs, columns, options);
    MsfgBiz->setCellAlignment(n + 1, CardVoucherColumn::Remark, flexAlignCenterCenter);
    // The gross amounts red on pale green.
    std::vector<int> rows(n);
    std::iota(rows.begin(), rows.end(), 1);
    MsfgBiz->setCellBackColors(rows, CardVoucherColumn::Gross, QColor(242, 255, 237));
    for (int r : rows)
        MsfgBiz->setCellForeColor(r, CardVoucherColumn::Gross, QColor(200, 10, 10));
    // The gross total as the sum of the values (nulls count 0).
    FigureTotal gross;
    const int rpag = field("rpag");
    for (int i = 0; i < n; ++i)
        gross.addField(rs, i, rpag);
    return gross;
}

void PageCards::LoadCardServiceRows(const CardUsageFilter& f, const FigureTotal& voucherTotal)
{
    RedrawOff redraw(*MsfgBiz1);
    MsfgBiz1->setRows(1);
    RecordSet rs;
    if (!OpenQuery(CardServiceStatement(f), rs) || rs.recordCount() == 0)
        return;
    const auto field = [&rs](const char* name) { return rs.fieldIndex(QString::fromUtf8(name)); };
    const int card = field("card_no"), om = field("om"), send = field("erp_send"), amount = field("승인금액"),
              vat = field("부가세");
    const QList<GridColumn> columns{
        {.col = CardServiceColumn::Card, .align = flexAlignCenterCenter, .text = [card](const RecordSet& r) {
             return r.isNull(card) ? QString() : QStringLiteral("'") + r.text(card);
         }},
        {.col = CardServiceColumn::No, .field = QStringLiteral("apv_no"), .align = flexAlignCenterCenter},
        {.col = CardServiceColumn::Day, .field = QStringLiteral("apv_dt"), .align = flexAlignCenterCenter},
        {.col = CardServiceColumn::Time, .field = QStringLiteral("apv_tm"), .align = flexAlignCenterCenter},
        {.col = CardServiceColumn::Amount, .field = QStringLiteral("buy_sum")},
        {.col = CardServiceColumn::Supply, .field = QStringLiteral("sply_amt")},
        {.col = CardServiceColumn::Vat, .field = QStringLiteral("vat_amt"), .totalText = QStringLiteral("합계")},
        {.col = CardServiceColumn::Merchant, .field = QStringLiteral("mest_nm"), .align = flexAlignLeftCenter, .foreColor = [om](const RecordSet& r) {
             const int row = r.position();
             return !r.isNullAt(row, om) && r.numberAt(row, om) != 0 ? kRed : QColor();
         }},
        {.col = CardServiceColumn::MerchantRegNo, .field = QStringLiteral("mest_biz_no")},
        {.col = CardServiceColumn::Representative, .field = QStringLiteral("mest_repr_nm"), .align = flexAlignLeftCenter},
        {.col = CardServiceColumn::Phone, .field = QStringLiteral("mest_tel_no"), .align = flexAlignLeftCenter},
        {.col = CardServiceColumn::Address, .field = QStringLiteral("mest_addr_1"), .align = flexAlignLeftCenter},
        {.col = CardServiceColumn::Industry, .field = QStringLiteral("card_tpbz_nm"), .align = flexAlignLeftCenter},
        {.col = CardServiceColumn::AccountKind, .field = QStringLiteral("tran_kind_nm"), .align = flexAlignLeftCenter, .prefix = QStringLiteral(" ")},
        {.col = CardServiceColumn::Summary, .field = QStringLiteral("summary"), .align = flexAlignLeftCenter},
        {.col = CardServiceColumn::UserId, .field = QStringLiteral("user_id")},
        {.col = CardServiceColumn::HolderNo, .field = QStringLiteral("user_emp_cd")},
        {.col = CardServiceColumn::Holder, .field = QStringLiteral("이름")},
        {.col = CardServiceColumn::DeptCode, .field = QStringLiteral("dept_cd")},
        {.col = CardServiceColumn::DeptErpCode, .field = QStringLiteral("dept_erp_cd")},
        {.col = CardServiceColumn::Account, .field = QStringLiteral("erp_code")},
        {.col = CardServiceColumn::Approval, .field = QStringLiteral("appr_sts")},
        {.col = CardServiceColumn::Sent, .field = QStringLiteral("erp_send"), .align = flexAlignLeftCenter},
        {.col = CardServiceColumn::CardAmount, .field = QStringLiteral("승인금액"), .format = kMoney},
        {.col = CardServiceColumn::CardVat, .field = QStringLiteral("부가세"), .format = kVatFormat},
        {.col = CardServiceColumn::VatDifference, .text = [amount, vat](const RecordSet& r) {
             return DifferenceText(numberOrNone(r, r.position(), amount), numberOrNone(r, r.position(), vat));
         }},
    };
    GridFillOptions options;
    options.rowHeight = 300;
    options.totalRow = true;
    const int n = FillGrid(*MsfgBiz1, rs, columns, options);
    // The colours of the last columns, each in one change; the card companies' total under "거래처".
    std::vector<int> all, unsent, greenAmount, greyAmount;
    FigureTotal cardTotal;
    for (int i = 0; i < n; ++i) {
        const int r = i + 1;
        all.push_back(r);
        const bool noVoucher = rs.isNullAt(i, send);
        const bool noAmount = rs.isNullAt(i, amount);
        if (noVoucher)
            unsent.push_back(r);
        (noVoucher && noAmount ? greenAmount : greyAmount).push_back(r);
        cardTotal.addField(rs, i, amount);
        if (CardVatDifferenceRefused(MsfgBiz1->textView(r, CardServiceColumn::VatDifference)))
            MsfgBiz1->setCellForeColor(r, CardServiceColumn::VatDifference, kRed);
    }
    MsfgBiz1->setCellBackColors(unsent, CardServiceColumn::Sent, kGreen);
    MsfgBiz1->setCellBackColors(greenAmount, CardServiceColumn::CardAmount, kGreen);
    MsfgBiz1->setCellBackColors(greyAmount, CardServiceColumn::CardAmount, kGrey);
    MsfgBiz1->setCellBackColors(all, CardServiceColumn::CardVat, kGrey);
    const int total = n + 1;
    for (int c = 0; c <= CardServiceColumn::CardVat; ++c)
        MsfgBiz1->setCellBackColor(total, c, kYellow);
    MsfgBiz1->setCellAlignment(total, CardServiceColumn::Vat, flexAlignCenterCenter);
    ShowCardCompanyTotal();
    // The two totals compared to the cent, exactly.
    FigureTotal difference = voucherTotal, atCents;
    difference.subtract(cardTotal);
    atCents = difference;
    atCents.roundTo(2);
    if (f.sent == 1 && (!atCents.held() || !atCents.value().isZero())) {
        MsgBox(QStringLiteral("전표합계액과 비즈플레이 합계액이 맞지 않음\n차이액 : ")
                   + difference.format(kMoney)
                   + QStringLiteral(" 원\n취소 또는 금액오기입으로 차이금액을 PV로 입력했을 가능성이 높습니다."),
               MsgButton::Ok);
    }
}

void PageCards::ShowCardCompanyAmounts(int row, const RecordSet& stored)
{
    // The stored amount and VAT, fields 0 and 1 of the first row.
    const std::optional<Decimal> amount = numberOrNone(stored, 0, 0), vat = numberOrNone(stored, 0, 1);
    FlexGrid& g = *MsfgBiz1;
    g.setTextMatrix(row, CardServiceColumn::CardAmount, amount ? FormatDecimal(*amount, kMoney) : QString());
    g.setCellBackColor(row, CardServiceColumn::CardAmount, !amount && g.TextMatrix(row, CardServiceColumn::Sent).isEmpty() ? kGreen : kGrey);
    g.setTextMatrix(row, CardServiceColumn::CardVat, vat ? FormatDecimal(*vat, kVatFormat) : QString());
    g.setTextMatrix(row, CardServiceColumn::VatDifference, DifferenceText(amount, vat));
    g.setCellForeColor(row, CardServiceColumn::VatDifference, CardVatDifferenceRefused(g.textView(row, CardServiceColumn::VatDifference)) ? kRed : QColor());
}

void PageCards::ShowCardCompanyTotal()
{
    FlexGrid& g = *MsfgBiz1;
    if (!g.HasTotalRow())
        return;
    const int total = g.Rows() - 1;
    FigureTotal sum;
    for (int r = 1; r < total; ++r)
        sum.addText(g.textView(r, CardServiceColumn::CardAmount));
    g.setTextMatrix(total, CardServiceColumn::CardAmountTotal, sum.format(kMoney));
}

void PageCards::QueryCardTotals(const CardUsageFilter& f)
{
    m_totalsFilter = f;
    RedrawOff redraw(*Msfg비즈집계);
    Msfg비즈집계->setRows(1);
    if (f.visibility.lost)
        return;
    RecordSet rs;
    if (!OpenQuery(CardTotalsStatement(f, Opt승인금액[TotalsCardCompany]->isChecked()), rs) || rs.recordCount() == 0)
        return;
    const auto field = [&rs](const char* name) { return rs.fieldIndex(QString::fromUtf8(name)); };
    const int voucher = field("B승인금액"), approved = field("C승인금액");

    const QList<GridColumn> columns{
        {.col = CardTotalsColumn::EmployeeNo, .field = QStringLiteral("사번"), .align = flexAlignCenterCenter},
        {.col = CardTotalsColumn::Name, .field = QStringLiteral("이름")},
        {.col = CardTotalsColumn::CardNo, .field = QStringLiteral("cardno")},
        {.col = CardTotalsColumn::VoucherAmount, .field = QStringLiteral("B승인금액"), .format = kMoney},
        {.col = CardTotalsColumn::VoucherSupply, .field = QStringLiteral("B공급가"), .format = kMoney},
        {.col = CardTotalsColumn::VoucherVat, .field = QStringLiteral("B부가세"), .format = kMoney},
        {.col = CardTotalsColumn::UnsentAmount, .field = QStringLiteral("C승인금액"), .format = kMoney},
        {.col = CardTotalsColumn::UnsentSupply, .field = QStringLiteral("C공급가"), .format = kMoney},
        {.col = CardTotalsColumn::UnsentVat, .field = QStringLiteral("C부가세"), .format = kMoney, .totalText = QStringLiteral("합계")},
        {.col = CardTotalsColumn::Total, .format = kMoney, .text = [=](const RecordSet& r) {
             Decimal sum = FigureOf(r, voucher);
             return sum.add(FigureOf(r, approved)) ? sum.text() : QString();
         }, .total = GridTotal::SumShown},
    };
    GridFillOptions options;
    options.rowHeight = 300;
    options.totalRow = true;
    options.totalBackColor = kYellow;
    const int n = FillGrid(*Msfg비즈집계, rs, columns, options);
    Msfg비즈집계->setCellAlignment(n + 1, CardTotalsColumn::UnsentVat, flexAlignCenterCenter);
    SetGrownText(LblDt1, f.from.toString(QStringLiteral("yyyyMMdd")));
    SetGrownText(LblDt2, QStringLiteral("~ ") + f.to.toString(QStringLiteral("yyyyMMdd")));
}

int PageCards::CardGridTopTwips() const
{
    return MsfgBiz1->y() * kTwips + kTabRowTwips;
}

void PageCards::PlaceCardGrid(int lowerHeightTwips)
{
    m_lowerHeightTwips = lowerHeightTwips;
    // Up, the grid keeps the bottom it has below.
    const int top = m_cardGridUp ? kCardGridUpperTop : kCardGridLowerTop;
    const int height = lowerHeightTwips + kCardGridLowerTop - top;
    PlaceOnPage(MsfgBiz1, MsfgBiz1->x() * kTwips, top, MsfgBiz1->width() * kTwips, height);
}

void PageCards::Cmd대_Click()
{
    m_cardGridUp = !m_cardGridUp;
    Cmd대->setText(m_cardGridUp ? QStringLiteral("↓") : QStringLiteral("↑"));
    PlaceCardGrid(m_lowerHeightTwips);
    MsfgBiz1->raise();
}

void PageCards::CmdBiz카드집계_Click()
{
    // Over the voucher grid below its header row, whose captions stay whole above the frame.
    const QHeaderView* header = MsfgBiz->horizontalHeader();
    const int headerHeight = header->isHidden() ? 0 : std::max(header->height(), header->sizeHint().height());
    FmeBiz집계->move(FmeBiz집계->x(), MsfgBiz->y() + MsfgBiz->frameWidth() + headerHeight);
    FmeBiz집계->setVisible(FmeBiz집계->isHidden());
    FmeBiz집계->raise();
}

void PageCards::CmdEXBiz_Click()
{
    int lastCol = 0;
    GridToExcel(*MsfgBiz1, lastCol);
}

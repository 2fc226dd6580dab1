#pragma once
// Page 5 "카드 사용내역" of the common-work window: the card vouchers, the card-service rows, the
// totals per card and the merchant frame.
#include "cardusage.h"
#include "numberformat.h"

#include <QWidget>

#include <optional>

class FlexGrid;
class RecordSet;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class PageCards : public QWidget {
    Q_OBJECT
public:
    explicit PageCards(QWidget* parent = nullptr);
    void LayoutGrids();

    // The query button on this page: the vouchers, then the approvals with the reconciliation.
    void Query(const commonwork::CardUsageFilter& f);
    // The vouchers of the filter into MsfgBiz with their totals row; returns their gross total,
    // none when the filter's visibility or the vouchers' read found the connection lost (its box
    // has told it: nothing more is read).
    std::optional<FigureTotal> LoadCardVouchers(const commonwork::CardUsageFilter& f);
    // The approvals into MsfgBiz1 with their totals row; with "전표생성" a card-company total
    // other than `voucherTotal` is reported.
    void LoadCardServiceRows(const commonwork::CardUsageFilter& f, const FigureTotal& voucherTotal);
    // The totals per employee and card into Msfg비즈집계.
    void QueryCardTotals(const commonwork::CardUsageFilter& f);
    // The approvals' grid over the vouchers' and back; `lowerHeightTwips` is its height in the
    // lower place (the window's resize gives it).
    void Cmd대_Click();
    void PlaceCardGrid(int lowerHeightTwips);
    bool CardGridUp() const { return m_cardGridUp; }
    int CardGridTopTwips() const;
    void CmdBiz카드집계_Click();
    void CmdEXBiz_Click();
    // The approvals' sent filter of the option buttons (0, 1, 2).
    int SentChoice() const;

    // The corrections: the purchase number of a card-company batch (purchasing only), and by
    // column of an approval that is no voucher yet: the merchant frame of a red merchant, the
    // description, the amount of two accounts, the VAT the ERP cannot post.
    void MsfgBiz_DblClick();
    void MsfgBiz1_DblClick();
    void OpenMerchantFrame(const QString& merchant, const QString& approvalNo, const QString& approvalDay);
    // A typed business number of ten digits looked up among the ERP's suppliers (box 0 only).
    void Txt거래처_Change(int index);
    // The merchant's data into the approval of the frame, then the frame closed and emptied.
    void Cmd사업자저장_Click();
    void Cmd거래처취소_Click();
    // Whether the frame's business number was found among the suppliers (● red).
    bool MerchantFound() const;
    // The card company's amount and VAT as stored (fields 0 and 1 of `stored`) into an approval's
    // row, with the VAT difference and its colour, as the query shows them.
    void ShowCardCompanyAmounts(int row, const RecordSet& stored);
    // The card companies' total under "거래처" in the total row: the sum of the amounts the rows
    // show, so that it holds after a correction as after the query.
    void ShowCardCompanyTotal();
    // The period's approvals without an employee number get the one of their user id.
    void Cmd사번생성_Click(const QDate& from, const QDate& to);

    static constexpr int kCardGridLowerTop = 6780;
    static constexpr int kCardGridUpperTop = 795;   // the voucher grid's top

    QLabel* Label27;
    QLineEdit* Txt직원;
    QLabel* Label39;
    QLineEdit* Txt거래처명;
    QLabel* Label35;
    QLabel* LblSum;
    QGroupBox* FmeBiz;
    // The voucher choice (OptBiz), by its captions.
    enum VoucherChoice { VouchersAll, VouchersMade, VouchersNotMade, VoucherChoices };   // 전체, 전표생성, 전표 미생성
    QRadioButton* OptBiz[VoucherChoices];
    FlexGrid* MsfgBiz;
    FlexGrid* MsfgBiz1;
    QPushButton* Cmd대;
    QPushButton* CmdEXBiz;
    QPushButton* CmdBiz카드집계;
    QPushButton* Cmd사번생성;
    // The totals per card (hidden at opening).
    QGroupBox* FmeBiz집계;
    FlexGrid* Msfg비즈집계;
    // Whose approved amounts the totals show (Opt승인금액).
    enum TotalsSource { TotalsBizplay, TotalsCardCompany, TotalsSources };   // 비즈합계, 카드사합계
    QRadioButton* Opt승인금액[TotalsSources];
    QPushButton* Cmd비즈집계조회;
    QLabel* LblDt1;
    QLabel* LblDt2;
    QLabel* Label37;
    QLabel* Label38;
    // The merchant frame (hidden at opening).
    QGroupBox* Fme거래처저장;
    // The merchant's boxes (Txt거래처), by their captions.
    enum MerchantBox { MerchantBizNo, MerchantName, MerchantRepresentative, MerchantPhone, MerchantAddress, MerchantTrade, MerchantBoxes };
    QLineEdit* Txt거래처[MerchantBoxes];   // 사업번호, 거래처명, 대표자, 전화, 주소, 업종
    QLabel* Lbl고객유무;
    QLabel* Lbl승인번호;
    QLabel* Lbl승인일;
    QPushButton* Cmd사업자저장;
    QPushButton* Cmd거래처취소;

private:
    // The row of a corrected approval shows what its card-company row now holds, the grid's and
    // the per-card totals follow.
    void showStoredAmounts(int row, const QString& approvalNo, const QString& approvalDay);

    bool m_cardGridUp = false;
    bool m_merchantFound = false;
    bool m_fillingMerchant = false;   // the program writes the merchant boxes: no lookup
    int m_lowerHeightTwips = 3745;
    // The period and people the per-card totals were last asked for: a correction asks again.
    std::optional<commonwork::CardUsageFilter> m_totalsFilter;
};

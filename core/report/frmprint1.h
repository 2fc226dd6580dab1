#pragma once
// The report-selection window "Print": the user picks one of the fixed reports, fills its
// filters and prints it through the report dispatcher, which shows it in the viewer.
#include <QMap>
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

class FrmPrint1 : public QWidget {
    Q_OBJECT
public:
    explicit FrmPrint1(QWidget* parent = nullptr);

    void Form_Load();
    void TxtCust_KeyPress(int keyAscii);
    void CmdPrint_Click();
    void CmdExit_Click();

    QLabel* LblTitle = nullptr;
    QDateEdit* Dt_1 = nullptr;
    QDateEdit* Dt_2 = nullptr;
    QDateEdit* Dt_3 = nullptr;
    QLineEdit* TxtCars = nullptr;
    QLineEdit* TxtCust = nullptr;
    QComboBox* CboCust = nullptr;
    QComboBox* CboDept = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* CmdExit = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QCheckBox* Chk1 = nullptr;
    // The report options of the tabs (Opt1), by their captions; an option's number is the report's
    // code where the print passes it on.
    enum ReportOption {
        ReportDailyShipments = 2,        // 일일출하내역
        ReportCarShipments = 3,          // 차량별 출하 LIST
        ReportCarFreightDetail = 4,      // 차량별 운임내역 현황(상세)
        ReportCarFreightTotal = 5,       // 차량별 운임내역 현황(합계)
        ReportHanwooDaily = 6,           // 한우조합 일일거래내역
        ReportStoreFreight = 7,          // 직매소별 운임합계
        ReportPersonalFreight = 8,       // 개인별 운임 내역
        ReportSealedLedger = 11,         // 거래원장 (*)
        ReportLedger = 12,               // 거래원장
        ReportThreeMonthSales = 13,      // 3개월영업현황
        ReportStoreThreeMonthSales = 14, // 직매소별 3개월영업현황
        ReportBalanceNotice = 15,        // 잔액확인통보서
        ReportBalanceRequest = 16,       // 잔액확인의뢰서(dt1)
        ReportThreeMonthLoans = 17,      // 3개월영업현황(대여금)
        ReportLoanBalanceNotice = 18,    // 잔액확인통보서(대여금)
        ReportLoanBalanceRequest = 19,   // 잔액확인의뢰서(dt1)대여금
        ReportItemInspection = 31,       // 품목검사보고서
        ReportProductSheet = 41,         // 제품명세서
        ReportFeedComposition = 42,      // 배합사료 성분표
        ReportBulkShipments = 43,        // 벌크 출하 일보
        ReportFlashing = 44,             // Flashing작업일보
        ReportPopUsage = 45,             // POP 원료 사용량
        ReportPopUsageTotal = 46,        // POP 기간별 원료 사용량 합계
    };
    // The option buttons of the tabs by their ReportOption (one group: one choice at a time).
    QMap<int, QRadioButton*> Opt1;

private:
    QButtonGroup* m_group = nullptr;
};

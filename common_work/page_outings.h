#pragma once
// Page 4 "외출부" of the common-work window: the outing (vehicle) log with its filters, the office
// boxes, the fuel calculation and the tally frame with the per-employee totals and the fuel prices.
#include "recordset.h"
#include "commonworkrules.h"

#include <QStringList>
#include <QWidget>

class FlexGrid;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class PageOutings : public QWidget {
    Q_OBJECT
public:
    explicit PageOutings(QWidget* parent = nullptr);
    void LayoutGrids();
    // Fills Msfg04 with the outings of the filter and the bold yellow totals row.
    void Query(const OutingFilter& f);
    // The fuel kind of the options (3 "전체" when none is chosen).
    int FuelKind() const;

    // The fuel-price frame's two places (left, twips in the tally frame).
    static constexpr int kFuelFrameRight = 16320;
    static constexpr int kFuelFrameLeft = 10000;
    static constexpr int kTotalsWidth = 16100;   // Msfg041's design width
    // The fuel-price frame stands at its left place.
    bool fuelFrameLeft = false;
    // The tally frame within the page's width, the fuel-price frame at its place inside it.
    void FitTallyFrame();

    QLabel* Label21;
    QLineEdit* Txt40;
    QLabel* Label23;
    FlexGrid* Msfg04;
    // "구분": the fuel kind (its index is the code of 오일) and the reason.
    enum OutingFuel { FuelPetrol, FuelDiesel, FuelGas, FuelAll, OutingFuels };   // 휘발유, 경유, GAS, 전체
    QGroupBox* Frame3;
    QRadioButton* Opt4[OutingFuels];
    QLabel* Label25;
    QLineEdit* Txt사유;
    // "사료사업부": box i stands for the office code i, box 0 for all offices.
    enum Office {
        OfficeAll,            // 전체
        OfficeManagement,     // 경영
        OfficeSales,          // 영업
        OfficeProduction,     // 생산
        OfficeItPurchasing,   // 전산/구매
        OfficeResearch,       // 연구개발
        OfficeExecutives,     // 임원
        OfficeSalesField,     // 영업외근
        OfficeFood,           // 식품사업부
        OfficeSeoul,          // 서울사무실
        Offices
    };
    QGroupBox* Fme사무실구분;
    QCheckBox* Chk41[Offices];
    // "금액계산".
    QGroupBox* Fme금액계산;
    QLabel* Label20;
    QLineEdit* Txt년월;
    QPushButton* Cmd연료계산;
    QCheckBox* Chk집계;
    // The tally frame.
    QGroupBox* Fme집계;
    QCheckBox* Chk감가;
    QPushButton* CmdNB;
    QLabel* Label26;
    QComboBox* Cbo년월;
    QRadioButton* Opt집계;
    QPushButton* Cmd집계조회;
    QPushButton* Cmd집계엑셀;
    FlexGrid* Msfg041;
    QLabel* Label22;
    QLabel* Lbl집계;
    // The fuel prices.
    QGroupBox* Fme연료;
    QLabel* Label24;
    QLabel* Label40;
    QLabel* Label41;
    QDateEdit* Dtp연료;
    // The fuel prices of a month: a row per region (사료, 식품), a box per fuel.
    enum FuelPrice { FeedPetrol, FeedDiesel, FeedGas, FoodPetrol, FoodDiesel, FoodGas, FuelPrices };
    QLineEdit* Txt연료[FuelPrices];
    QPushButton* Cmd연료저장;
    QPushButton* Cmd연료저장1;
    QPushButton* Cmd연료조회;
    FlexGrid* Msfg042;

private:
    // The log's rows as last read: the next query fills the same room again rather than growing
    // a new one row by row (forty thousand outings a year take megabytes).
    RecordSet m_outings;
};

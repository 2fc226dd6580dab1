#pragma once
// Page 8 "축종 및 사육단계별실적": sales by livestock kind, then by store and customer, then by day.
#include "sale2page.h"
#include "sqlbuilder.h"

class FlexGrid;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace livestocksales {

// The item class of the options: 0 every class, 1 own brand (QZ30), 2 OEM (QZ40).
// Kind query: per kind of the daily summary's items, 축종 (name), imsrp2, 중량 (kg) and
// 주문휫수 (summary rows). The customer, store and region lose every "=".
SqlBuilder KindQuery(const Sale2Filter& f, int itemClass);
// The kind code is compared trimmed (the column is CHAR).
// One kind per store and customer of tesmar.custgb: 축종, 부서, 거래처명, qzan8, 중량, imsrp2,
// qzmcu (trimmed).
SqlBuilder StoreQuery(const Sale2Filter& f, int itemClass, const QString& kind);
// One kind, store and customer per day and item (QZ30 and QZ40 items only): 축종, 일자, 부서,
// 거래처, 중량, qzlitm (the item's name).
SqlBuilder DayQuery(const Sale2Filter& f, int itemClass, const QString& kind, const QString& store, qint64 an8);

} // namespace livestocksales

class LivestockSalesPage : public Sale2Page {
    Q_OBJECT
public:
    explicit LivestockSalesPage(Sale2Context& context, QWidget* parent = nullptr);

    void LayoutGrids() override;
    FlexGrid* ExportGrid() override { return Msfg8; }
    void FitHeight(int windowHeightTwips) override;

    void Cmd8_Click();
    void Msfg8_DblClick();
    void Msfg81_DblClick();
    void Cmd80_Click();
    void Cmd81_Click();

    QGroupBox* Frame80;
    // Which sales the page counts: all, the company's own (자물량), OEM.
    enum SalesKindOption { Sales전체 = 0, Sales자물량 = 1, SalesOEM = 2 };
    QRadioButton* Opt80[3];
    QPushButton* Cmd80;
    QPushButton* Cmd81;
    QLabel* Label42;
    FlexGrid* Msfg8;
    FlexGrid* Msfg81;
    FlexGrid* Msfg82;

private:
    int itemClass() const;
};

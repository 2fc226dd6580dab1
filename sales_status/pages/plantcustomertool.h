#pragma once
// The plant's customer master beside page 5's bad-debt register: list the plant customers or one
// of them, create one from the ERP address book, delete one, copy every ERP customer's address
// into the plant table (전산 only) and mask or type a customer's business number by a double
// click. Every statement on the plant's `customer` runs on the plant connection, which each action
// takes for its own work; the ERP is read on the main connection.

#include <QObject>
#include <QString>

class FlexGrid;
class QLabel;
class QLineEdit;
class QPushButton;
class RecordSet;
class SalesStatusContext;
class SalesStatusPage;

namespace plantcustomers {

// The business number of a customer whose number is hidden.
inline constexpr const char16_t* kMaskedNumber = u"******-*******";

} // namespace plantcustomers

// The controls of the tool, placed on page 5 of the host: a column of the code box and buttons
// left of the list, both right of the page's own grid (which the tool narrows when the page is
// too narrow for both).
class PlantCustomerTool : public QObject {
    Q_OBJECT
public:
    // `page` holds the controls; `pageGrid` is the page's own grid left of the tool.
    PlantCustomerTool(SalesStatusPage& page, SalesStatusContext& context, FlexGrid* pageGrid);

    // The window's load: the list's header row.
    void LayoutGrids();

    void Cmd56_Click();
    void Cmd57_Click();
    void Cmd거래처삭제_Click();
    void Cmd주소동기화_Click();
    void Msfg51_Click();
    void Msfg51_DblClick();

    QLabel* Label30;
    QLabel* Label31;
    QLineEdit* Txt57;
    QPushButton* Cmd56;
    QPushButton* Cmd57;
    QPushButton* Cmd거래처삭제;
    QPushButton* Cmd주소동기화;
    FlexGrid* Msfg51;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the user's department keeps the plant customers (the page's right).
    bool mayWrite() const;
    // The controls' places for the page's width.
    void arrange();

    SalesStatusPage& m_page;
    SalesStatusContext& m_context;
    FlexGrid* m_pageGrid;
    int m_pageGridTwips;
};

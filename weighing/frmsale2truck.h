#pragma once
// The weighing-room window "[계량실]차량입고현황" of the plant database: a day range and four
// buttons across the top and five tab pages below them. The window keeps what the pages share:
// the filter bar, the buttons that act on the page in view, the rights and code lists of its
// load and the layout rules on resize.
#include "weighingpage.h"

#include <QStringList>
#include <QWidget>

class PageCodes;
class PageDispatch;
class PageReceipts;
class PageShipments;
class PageSilo;
class QDateEdit;
class QLabel;
class QTabWidget;
class QToolButton;

class FrmSale2Truck : public QWidget {
    Q_OBJECT
public:
    explicit FrmSale2Truck(QWidget* parent = nullptr);
    ~FrmSale2Truck() override;

    enum PageIndex { PageReceiptsIndex = 0, PageShipmentsIndex = 1, PageSiloIndex = 2, PageCodesIndex = 3,
                     PageDispatchIndex = 4, PageCount = 5 };

    void Form_Load();
    void Form_Resize();
    void CmdQry_Click();
    void CmdEx_Click();
    void CmdExit_Click();
    void CmdDel_Click();
    void DTPicker1_Change();

    // The day texts the query prologue hands to the pages: 'yyyy/mm/dd' of each picker.
    QString FromDayText() const;
    QString ToDayText() const;

    // The page at a tab index, and the rights worked out by the load.
    WeighingPage* Page(int index) const { return m_pages[index]; }
    const WeighingRights& Rights() const { return m_rights; }
    // The code lists read by the load: group 3 (ships and suppliers), group 4 (raw materials).
    const QStringList& ShipNames() const { return m_ships; }
    const QStringList& MaterialNames() const { return m_materials; }

    // The window's size in twips, as the layout rules read it.
    int HeightTwips() const;
    int WidthTwips() const;

    QLabel* Label1;
    QDateEdit* DTPicker1;
    QLabel* Label2;
    QDateEdit* DTPicker2;
    QToolButton* CmdQry;
    QToolButton* CmdEx;
    QToolButton* CmdExit;
    QToolButton* CmdDel;
    QTabWidget* SSTab1;
    PageReceipts* Page0;
    PageShipments* Page1;
    PageSilo* Page2;
    PageCodes* Page3;
    PageDispatch* Page4;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void loadCodeLists();

    WeighingPage* m_pages[PageCount] = {};
    WeighingRights m_rights;
    QStringList m_ships;
    QStringList m_materials;
};

#pragma once
// The filter bar of the sales overview: dates, customer (alone or as its group), store, region,
// salesman, order stage and kind, customer group, item and order number. It fills its lists at
// the window's load and gives the query values as one snapshot.
#include "sale2filter.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;

class Sale2FilterBar : public QWidget {
    Q_OBJECT
public:
    // `window` holds the region list, which stands apart from the bar, at the window's right.
    explicit Sale2FilterBar(QWidget* window);

    // The values of a query.
    Sale2Filter Snapshot() const;

    // Fills at load: stores, customers (also into `orderCustomers`, the order pad's list when
    // given) and salesmen. A list whose query returns no row is left empty.
    void FillStores();
    void FillCustomers(QComboBox* orderCustomers = nullptr);
    void FillSalesmen();
    // A user tied to customer groups: the group list holds his groups 1 to 5 only, the first chosen.
    void FillGroupsOfUser();

    // The customer-group code the queries use: "1" to "7", or "그룹" for every group.
    QString mCustGroupCode = QStringLiteral("그룹");

    // Handlers.
    void DTPicker1_Change();
    void Cbo축종_Click();
    void Chk담당_Click();

    QLabel* Label1;
    QDateEdit* DTPicker1;
    QLabel* Label2;
    QDateEdit* DTPicker2;
    QLabel* Label4;
    QComboBox* CboCust;
    QCheckBox* ChkGrp;
    QLabel* Label53;
    QComboBox* CboDept;
    QLabel* Label62;
    QComboBox* Cbo영맨;
    QCheckBox* Chk담당;
    QLabel* Label11;
    QComboBox* CboType;
    QLabel* Label3;
    QComboBox* CboGB;
    QLabel* Label6;
    QComboBox* Cbo축종;
    QLabel* Label5;
    QLineEdit* txtItem;
    QLabel* Label13;
    QLineEdit* TxtNo;
    QLabel* Label61;
    QComboBox* CboDept1;
};

#pragma once
// Page "ERP ID" of the IT window: the ERP's users with their roles.
#include "itpage.h"
#include "sqlbuilder.h"

class FlexGrid;
class QLabel;
class QLineEdit;

// The ERP's users with their roles (ROLL, ID, the employee number 사번 of the id and its name
// 이름), the role and the id containing the typed texts, by role and id.
SqlBuilder ErpIdQuery(const QString& role, const QString& id);

class PageErpId : public ItPage {
    Q_OBJECT
public:
    explicit PageErpId(QWidget* parent = nullptr);

    void LayoutGrids() override;
    void Query() override;
    FlexGrid* ExportGrid() override;

    QLabel* Label12;
    QLineEdit* Txt041;      // role
    QLabel* Label13;
    QLineEdit* Txt042;      // user id
    FlexGrid* Msfg04;
};

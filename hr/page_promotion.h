#pragma once
// Page 2 "정기승급" of the HR window: on the left the regular pay-step promotion of a month, right
// of the thin vertical frame the attendance inquiry by kind and the annual leave of the year.
#include "hrpage.h"
#include "hrrules.h"

#include <functional>

class QCheckBox;
class QDateEdit;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

class PagePromotion : public HrPage {
    Q_OBJECT
public:
    explicit PagePromotion(QWidget* parent = nullptr);
    void LayoutGrids() override;
    // The attendance and leave grids, laid out after the kinds list is filled.
    void LayoutInquiryGrids();
    // The query button on this page: the promotion targets of the month of Dtp2.
    void Query();
    // "정기승급": every target of the month raised one pay step, in one transaction.
    void Cmd21_Click();
    // The attendance inquiry of the days from .. to for the employees the filter names.
    void Cmd근태조회_Click(const QDate& from, const QDate& to, const EmployeeFilter& filter);
    // The annual leave of the server's year.
    void Cmd휴가사용조회_Click();
    // The window's query button, which the batch presses again after its commit.
    std::function<void()> runQueryButton;

    // The promotion.
    QLabel* Label3;
    QDateEdit* Dtp2;
    QPushButton* Cmd21;
    FlexGrid* Msfg2;
    QFrame* Frame8;
    // The attendance and annual-leave inquiry.
    QLabel* Label19;
    QListWidget* Lst근태구분;
    QCheckBox* Chk조퇴;
    QPushButton* Cmd근태조회;
    FlexGrid* Msfg근태;
    QLabel* Lbl연차;
    QPushButton* Cmd휴가사용조회;
    FlexGrid* Msfg연차사용;
};

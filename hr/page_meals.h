#pragma once
// Page 3 "식수시스템" of the HR window, shown at opening: the meals counted from the meal cards,
// and the register of the meal and ID cards in its frame.
#include "hrpage.h"

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class HrMealsPage : public HrPage {
    Q_OBJECT
public:
    explicit HrMealsPage(QWidget* parent = nullptr);
    void LayoutGrids() override;
    // The query button on this page: the meal totals and the meals of the days from .. to
    // ('yyyymmdd') per person and day or per employee.
    void Query(const QString& from, const QString& to);
    // The card list; a double-click loads a card into the fields; the save of the loaded card.
    void Cmd31_Click();
    void Msfg31_DblClick();
    void Cmd32_Click();
    // The window's employee box, whose text filters the names (the whole trimmed text).
    std::function<QString()> employeeBoxText;

    // The meal count.
    QGroupBox* Frame6;
    QRadioButton* Opt1[5];
    QCheckBox* ChkEmp;
    QLabel* LblCnt;
    QLabel* LblCnt1;
    FlexGrid* Msfg3;
    // The card register.
    QGroupBox* Frame1;
    QCheckBox* Chk31;
    QPushButton* Cmd31;
    FlexGrid* Msfg31;
    QLabel* Label11;
    QLabel* Lbl카드;
    QLabel* Label7;
    QLineEdit* Txt사번;
    QLabel* Label5;
    QLineEdit* Txt이름;
    QLabel* Label6;
    QLineEdit* Txt부서;
    QLabel* Label8;
    QLineEdit* Txt직위;
    QGroupBox* Frame5;
    QRadioButton* Opt월급일[3];
    QGroupBox* Frame4;
    QRadioButton* Opt사용[2];
    QPushButton* Cmd32;
    QLabel* Label10;
    QLabel* Label9;
    // Hidden at design; nothing shows them.
    QGroupBox* Frame2;
    QGroupBox* Frame3;
    QGroupBox* Frame7;

protected:
    // The card register reaches out to the page's right edge (its design width at the least), so
    // that a wide window shows every column of its grid.
    void resizeEvent(QResizeEvent* event) override;

private:
    QString nameFilter() const;
    // The pay-day class of the card loaded ("0" when it had none), written back when no class
    // option is chosen.
    QString m_loadedClass;
};

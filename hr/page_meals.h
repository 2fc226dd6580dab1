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
    // The pay-day classes the count is made for (Opt1), by their captions: 모두 (every class), then
    // the classes 1 to 4.
    enum CountClass { CountAll = 0, Count25th = 1, CountMonthEnd = 2, CountOther = 3, CountFarm = 4, CountClassCount };
    QRadioButton* Opt1[CountClassCount];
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
    // The card's pay day (Opt월급일), classes 1 to 3 by their captions.
    enum PayDay { Pay25th = 0, PayMonthEnd = 1, PayOther = 2, PayDayCount };
    QRadioButton* Opt월급일[PayDayCount];
    QGroupBox* Frame4;
    // The card's use (Opt사용), by its captions.
    enum Use { InUse = 0, NotInUse = 1, UseCount };
    QRadioButton* Opt사용[UseCount];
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
    QString m_loadedHolder;   // the 사번 of the card loaded, as it stood
};

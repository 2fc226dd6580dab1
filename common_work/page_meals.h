#pragma once
// Page 3 "식권(방문)등록" of the common-work window: the meals taken with visitors' cards.
#include "sqlbuilder.h"

#include <QWidget>

class FlexGrid;

// The meal inquiry's filters: the period 'yyyymmdd', the user's department and whether the user
// is on the purchasing list that sees every visitor card.
struct MealFilter {
    QString from;
    QString to;
    QString deptName;
    bool purchasingListed = false;
};
// The meals of the period taken with the visitor cards the user's department may see (the IT
// department: every card holder's meals).
SqlBuilder MealStatement(const MealFilter& f);

class PageMeals : public QWidget {
    Q_OBJECT
public:
    explicit PageMeals(QWidget* parent = nullptr);
    void LayoutGrids();
    // Fills Msfg03 with the meals of the filter and the totals row.
    void Query(const MealFilter& f);

    FlexGrid* Msfg03;
};

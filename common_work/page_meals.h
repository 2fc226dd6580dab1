#pragma once
// Page 3 "식권(방문)등록" of the common-work window: the meals taken with visitors' cards.
#include "commonworkrules.h"

#include <QWidget>

class FlexGrid;

class PageMeals : public QWidget {
    Q_OBJECT
public:
    explicit PageMeals(QWidget* parent = nullptr);
    void LayoutGrids();
    // Fills Msfg03 with the meals of the filter and the totals row.
    void Query(const MealFilter& f);

    FlexGrid* Msfg03;
};

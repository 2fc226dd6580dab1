#pragma once
// Page 0 "방문등록" of the common-work window: the visit log with its name and company filters.
#include "sqlbuilder.h"

#include <QWidget>

class FlexGrid;
class QLabel;
class QLineEdit;

// The visit inquiry's filters: the period 'yyyymmdd', the name and company boxes as typed, the
// user's department.
struct VisitFilter {
    QString from;
    QString to;
    QString name;
    QString company;
    QString deptName;
};
// The visits of the period, of the user's department unless it sees every department's.
SqlBuilder VisitStatement(const VisitFilter& f);

class PageVisits : public QWidget {
    Q_OBJECT
public:
    explicit PageVisits(QWidget* parent = nullptr);
    void LayoutGrids();
    // Fills Msfg00 with the visits of the filter.
    void Query(const VisitFilter& f);

    QLabel* Label3;
    QLineEdit* Txt01;
    QLabel* Label4;
    QLineEdit* Txt02;
    QLabel* LblWt;
    FlexGrid* Msfg00;
};

#pragma once
// The values a query of the sales overview takes from the filter bar, read when the query runs.
#include <QDate>
#include <QString>

struct Sale2Filter {
    QDate start;           // DTPicker1, date part
    QDate end;             // DTPicker2
    QString kindDigit;     // first character of CboGB's trimmed text ("1" to "4" select a kind)
    QString stageDigit;    // first character of CboType's trimmed text ("1" to "3" select a stage)
    QString store;         // first five characters of CboDept's trimmed text
    QString region;        // first two characters of CboDept1's trimmed text
    QString customer;      // first five characters of CboCust's trimmed text
    bool byGroup = false;  // ChkGrp: the customer stands for its customer group
    QString item;          // txtItem, trimmed, upper case
    QString salesman;      // first five characters of Cbo영맨's text
    QString orderNo;       // TxtNo as typed
    QString groupCode;     // the window's customer-group code: "1" to "7", or "그룹" for every group
};

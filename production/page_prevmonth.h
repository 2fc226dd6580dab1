#pragma once
// Page 7: order volumes of the previous month by weekday.
#include "propage.h"

class PagePrevMonth : public ProPage {
    Q_OBJECT
public:
    explicit PagePrevMonth(QWidget* parent = nullptr);
};

#pragma once
// Page 8: the plant's dosing work.
#include "propage.h"

class PageDosing : public ProPage {
    Q_OBJECT
public:
    explicit PageDosing(QWidget* parent = nullptr);
};

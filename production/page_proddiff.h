#pragma once
// Page 4: differences between ordered, produced and shipped quantities.
#include "propage.h"

class PageProductionDiff : public ProPage {
    Q_OBJECT
public:
    explicit PageProductionDiff(QWidget* parent = nullptr);
};

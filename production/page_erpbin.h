#pragma once
// Page 3: the ERP's bin balances per item and location.
#include "propage.h"

class PageErpBin : public ProPage {
    Q_OBJECT
public:
    explicit PageErpBin(QWidget* parent = nullptr);
};

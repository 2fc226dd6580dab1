#pragma once
// Page 9 "POP 거래처": the plant's customers and their flags.
#include "propage.h"

class QLabel;

class PagePopCustomers : public ProPage {
    Q_OBJECT
public:
    explicit PagePopCustomers(QWidget* parent = nullptr);

    void ApplyRights(const ProductionRights& rights) override;

    QLabel* Lbl100;   // the hint on changing the flags
};

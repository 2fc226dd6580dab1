#pragma once
// Page 10: the plant's product production.
#include "propage.h"

class PageProducts : public ProPage {
    Q_OBJECT
public:
    explicit PageProducts(QWidget* parent = nullptr);
};

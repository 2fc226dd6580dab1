#pragma once
// Page 6: the plant's bin stock, its daily close and the reserved close.
#include "propage.h"

class PagePopBin : public ProPage {
    Q_OBJECT
public:
    explicit PagePopBin(QWidget* parent = nullptr);
};

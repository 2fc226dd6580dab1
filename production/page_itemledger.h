#pragma once
// Page 1: the item ledger of the ERP with its document-type filters.
#include "propage.h"

class PageItemLedger : public ProPage {
    Q_OBJECT
public:
    explicit PageItemLedger(QWidget* parent = nullptr);
};

#pragma once
// Page 11: the plant's bulk schedule with its batches and the bulk-order cancellation.
#include "propage.h"

class PageBulkSchedule : public ProPage {
    Q_OBJECT
public:
    explicit PageBulkSchedule(QWidget* parent = nullptr);
};

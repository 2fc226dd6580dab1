#pragma once
// Page 2 "SILO" of the weighing-room window: the day book of the silo bins.
#include "weighingpage.h"

class PageSilo : public WeighingPage {
    Q_OBJECT
public:
    explicit PageSilo(QWidget* parent = nullptr);
};

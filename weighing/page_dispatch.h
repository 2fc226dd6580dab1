#pragma once
// Page 4 "소펠배차등록" of the weighing-room window: the carrier's dispatch plan.
#include "weighingpage.h"

class PageDispatch : public WeighingPage {
    Q_OBJECT
public:
    explicit PageDispatch(QWidget* parent = nullptr);
};

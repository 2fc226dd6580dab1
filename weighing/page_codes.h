#pragma once
// Page 3 "코드등록" of the weighing-room window: the ship/supplier and raw-material names.
#include "weighingpage.h"

class PageCodes : public WeighingPage {
    Q_OBJECT
public:
    explicit PageCodes(QWidget* parent = nullptr);
};

#pragma once
// Page 1 "퇴직금조회" of the HR window: the retirement pay settlements.
#include "hrpage.h"

class PageRetirement : public HrPage {
    Q_OBJECT
public:
    explicit PageRetirement(QWidget* parent = nullptr);
    void LayoutGrids() override;

    FlexGrid* Msfg1;
};

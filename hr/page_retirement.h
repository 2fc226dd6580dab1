#pragma once
// Page 1 "퇴직금조회" of the HR window: the retirement pay settlements.
#include "hrpage.h"
#include "hrrules.h"

class PageRetirement : public HrPage {
    Q_OBJECT
public:
    explicit PageRetirement(QWidget* parent = nullptr);
    void LayoutGrids() override;
    // The query button on this page: the settlements of the employees the filter names.
    void Query(const EmployeeFilter& filter);

    FlexGrid* Msfg1;
};

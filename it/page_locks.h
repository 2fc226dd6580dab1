#pragma once
// Page "DB lock 조회" of the IT window: the database sessions that take part in a lock wait,
// and the end of a blocking session.
#include "itpage.h"

class FlexGrid;
class QPushButton;

class PageLocks : public ItPage {
    Q_OBJECT
public:
    explicit PageLocks(QWidget* parent = nullptr);

    void LayoutGrids() override;

    QPushButton* Cmd06;     // "LOCK 조회"
    FlexGrid* Msfg06;
};

#pragma once
// Page "DB lock 조회" of the IT window: the database sessions that take part in a lock wait,
// and the end of a blocking session.
#include "itrules.h"
#include "itpage.h"

class FlexGrid;
class QPushButton;

class PageLocks : public ItPage {
    Q_OBJECT
public:
    explicit PageLocks(QWidget* parent = nullptr);

    void LayoutGrids() override;

    // "LOCK 조회": the lock list.
    void Cmd06_Click();
    // Ends the session of the current row after a question, then lists the locks again.
    void Msfg06_DblClick();

    QPushButton* Cmd06;     // "LOCK 조회"
    FlexGrid* Msfg06;
};

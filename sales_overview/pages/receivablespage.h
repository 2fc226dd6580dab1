#pragma once
// Page 6 "실시간 미수금조회": the receivables of the customers now, and the final bad-debt amounts
// in the frame Fme60.
#include "sale2page.h"

class FlexGrid;
class QCheckBox;
class QGroupBox;
class QPushButton;

class ReceivablesPage : public Sale2Page {
    Q_OBJECT
public:
    explicit ReceivablesPage(Sale2Context& context, QWidget* parent = nullptr);

    void LayoutGrids() override;
    FlexGrid* ExportGrid() override { return Msfg6; }
    void FitHeight(int windowHeightTwips) override;
    void FitWidth(int windowWidthTwips) override;

    void CmdMisu_Click();

    QCheckBox* ChkJ;
    QCheckBox* ChkN;
    QCheckBox* Chk0w;
    QCheckBox* ChkErr;
    QCheckBox* Chk당월;
    QCheckBox* Chk입금;
    QPushButton* Cmd60;
    FlexGrid* Msfg6;
    QGroupBox* Fme60;
    FlexGrid* Msfg61;
};

/*
 * Declares a page on the Sale2Page base with option boxes, a main grid with total labels and a
 * frame that has a second grid of its own. The two fit overrides take the window's measure in
 * twips, and the grid offered for export is Msfg6 even while the frame is in use.
 */
#pragma once
// Page 6 "실시간 미수금조회": the receivables of the customers now, and the final bad-debt amounts
// in the frame Fme60.
#include "sale2page.h"

#include <QColor>

class FlexGrid;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace receivables {
// As inline constants the colours are one object shared by the sources that include this header.
inline const QColor kStopped{255, 0, 0};
inline const QColor kBadDebt{0, 0, 255};
inline const QColor kWithoutBills{0, 255, 255};
inline const QColor kWithBills{255, 255, 0};
inline const QColor kCompanion{218, 254, 226};
} // namespace receivables

class ReceivablesPage : public Sale2Page {
    Q_OBJECT
public:
    explicit ReceivablesPage(Sale2Context& context, QWidget* parent = nullptr);

    void LayoutGrids() override;
    FlexGrid* ExportGrid() override { return Msfg6; }
    void FitHeight(int windowHeightTwips) override;
    void FitWidth(int windowWidthTwips) override;

    void CmdMisu_Click();
    void Msfg6_Click();
    void Cmd60_Click();
    void Cmd61_Click();
    void CmdExit1_Click();

    // These pointers have no initial value here, so the constructor must set them before a handler
    // or a fit override reads them.
    QCheckBox* ChkJ;
    QCheckBox* ChkN;
    QCheckBox* Chk0w;
    QCheckBox* ChkErr;
    QCheckBox* Chk당월;
    QCheckBox* Chk입금;
    QLabel* Label60;
    QLabel* Label64;
    QLabel* Label34;
    QLabel* LblJM;
    QLabel* LblDp;
    QLabel* LblDi;
    QLabel* LblHmisu;
    QLabel* LblME;
    QLabel* LblMpe;
    QPushButton* Cmd60;
    FlexGrid* Msfg6;
    QGroupBox* Fme60;
    QPushButton* Cmd61;
    QPushButton* CmdExit1;
    QLabel* Label38;
    QLabel* Lbl_dstot;
    FlexGrid* Msfg61;
};

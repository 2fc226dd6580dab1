#pragma once
// Page 2 "SILO" of the weighing-room window: the day book of the silo bins. Every silo bin with
// its material, capacity and stock and, for each day of the range that has a book row, the
// tonnes received into it (summed from the receipts) and the quantity issued from it; below the
// filters, the day's issues of five fixed bins are entered and saved.
#include "weighingrules.h"
#include "weighingpage.h"

#include <QString>
#include <QStringList>
#include <QVariant>

class FlexGrid;
class QCheckBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class PageSilo : public WeighingPage {
    Q_OBJECT
public:
    explicit PageSilo(QWidget* parent = nullptr);

    void LoadDates(const QDate& today) override;
    void LayoutGrids() override;
    void QueryPrologue() override;
    void Query(const QString& fromDay, const QString& toDay) override;
    FlexGrid* ExportGrid() override;
    void FitHeight(int windowHeightTwips) override;
    void FitWidth(int windowWidthTwips) override;

    // Handlers.
    void Cmd2Save_Click();
    void Msfg2_Click();

    QCheckBox* Chk21;
    QLineEdit* TxtBin21;
    QLabel* Label27;
    QLabel* Label26;
    QLabel* Label21;
    QLabel* Label22;
    QLabel* Label23;
    QLabel* Label24;
    QLabel* Label25;
    QDateEdit* DTPicker3;
    QLineEdit* TxtSilo[5];    // issues of the bins of SiloIssueBins(), in that order
    QPushButton* Cmd2Save;
    QFrame* Line1;
    QFrame* Line2;
    FlexGrid* Msfg2;
};

#pragma once
// Page 2 "SILO" of the weighing-room window: the day book of the silo bins. Every silo bin with
// its material, capacity and stock and, for each day of the range that has a book row, the
// tonnes received into it (summed from the receipts) and the quantity issued from it; below the
// filters, the day's issues of five fixed bins are entered and saved.
#include "sqlbuilder.h"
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

// The bins of the five issue boxes, in the order of the boxes.
inline const QStringList& SiloIssueBins()
{
    static const QStringList bins{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"),
                                  QStringLiteral("102"), QStringLiteral("103")};
    return bins;
}

// Reads the bin filter: a comma-separated list of whole numbers, blanks around each allowed.
// An empty (or blank) text gives an empty list. False for anything else ("1,", "a1", "1,,2").
bool ParseBinFilter(const QString& text, QStringList* bins);

// The filters of the page-2 query.
struct SiloFilter {
    QString fromDay;          // 'yyyy/mm/dd'
    QString toDay;            // 'yyyy/mm/dd'
    bool importedCornOnly = true;   // Chk21: the bins holding '11001B0' only
    QStringList bins;         // TxtBin21 read by ParseBinFilter; empty: every silo bin
};

// The page-2 statement: every silo bin once per book row of the range (with that day's receipts
// summed in tonnes and the issue), or once with empty day, receipts and issue when it has none.
SqlBuilder SiloQuery(const SiloFilter& filter);

// The look-up of a bin's book row of a day ('yyyymmdd'): one row, carrying the server's date
// as sysdt, only when the book row exists.
SqlBuilder SiloRowLookup(const QString& bin, const QString& day);
// A new book row holding the issue; its material is the bin's material code.
SqlBuilder SiloIssueInsert(const QString& bin, const QVariant& quantity, const QString& day, const QString& userId,
                           const QString& localIp);
// The issue of an existing book row replaced.
SqlBuilder SiloIssueUpdate(const QString& bin, const QVariant& quantity, const QString& day, const QString& userId);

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

#pragma once
// Page "전자세금계산서": one month of posted customer invoices as the sheet of electronic tax
// invoices, one row per invoice in 60 columns: the company as supplier (from the settings), the
// buyer from the ERP address book, supply amount and tax, the first item line and the receipt
// code. Feed invoices of business unit 18000 are summed per invoice and named by the customer's
// first ordered item; the others keep one row per ledger row with its remark. The window's Excel
// button writes the workbook that is handed on. The sales analysis window hosts it too.
#include "salesstatuspage.h"
#include "salesstatusrules.h"

#include <QDate>

class FlexGrid;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class RecordSet;

namespace etax {

SheetDates DatesOf(const QDate& picked, bool monthEnd);

// The text cut to `width` positions as the company database counts them: a Hangul or other wide
// character takes two (one that would not fit whole is left out). The sheet's cells hold the
// values cut so; the blanks that would fill them to their widths are not written (the workbook
// takes every cell trimmed, and on screen they would only push the texts out of their columns).
QString CutToWidth(const QString& text, int width);

// The supplier's values, from the settings (section Etax).
struct Supplier {
    QString regNo, name, repName, address, bizType, bizItem, email;
};
Supplier SupplierFromSettings();

// Writes the rows of the sheet; returns the rows filled.
int Fill(FlexGrid& grid, RecordSet& rs, const SheetDates& dates, const Supplier& supplier);

} // namespace etax

// The options of the page the sales analysis window sets.
struct EtaxSheetOptions {
    // "말일선택" offered (ticked at start); without it the red note asks for the month's last day,
    // and the order lines end on the picked day.
    bool monthEndChoice = true;
};

class EtaxSheetPage : public SalesStatusPage {
    Q_OBJECT
public:
    explicit EtaxSheetPage(SalesStatusContext& context, QWidget* parent = nullptr,
                           EtaxSheetOptions options = EtaxSheetOptions());

    bool HasQuery() const override { return true; }
    void Query(const SalesStatusFilter& filter) override;
    FlexGrid* ExportGrid() override { return Msfg6; }
    void LayoutGrids() override;
    void Selected() override;

    // The window's load: the last day of the previous month.
    void SetStartDate(const QDate& today);
    // The page switch: the year and the two-digit month ("07") of `today` into the kept boxes.
    void KeepYearMonth(const QDate& today);

    QLabel* Label19;
    QDateEdit* Dtp61;
    QCheckBox* Chk62 = nullptr;   // "말일선택"; none in the sales analysis window
    QLabel* Label20 = nullptr;    // the red note of the sales analysis window
    QCheckBox* Chk61;
    QComboBox* Cbo6_년도;
    QComboBox* Cbo6_월;
    FlexGrid* Msfg6;

private:
    EtaxSheetOptions m_options;
};

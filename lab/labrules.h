#pragma once
// The lab window's statements: the lists of its pages and the writes of its buttons, each with its
// values bound.
#include "bomlists.h"
#include "sqlbuilder.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// Page 0 "제품할인율 조회".
// The customer options of the discount page, by their index.
enum class LabCustomers { Sobaek = 0, Osung = 1, OtherThanSobaek = 2, All = 3 };

// The customer numbers of a setting of section Lab (a comma-separated list), with the default
// the setting has when it is missing: SobaekCustomers "32005", SobaekDetailCustomers
// "32001,32002,32003,32004", OsungCustomers "42120", OsungDetailCustomers "33037".
QStringList LabCustomerList(const QString& key);
// Adds the customer condition of an option on `sdan8` of alias a: the summary's set, or with
// `detail` the detail's set. "전체" adds nothing; an exclusion with an empty set adds nothing.
void AddCustomerFilter(SqlBuilder& q, LabCustomers option, bool detail);

// The summary: sales lines of the Julian day range (both ends included) joined with the standard
// price of their day and product, grouped per month, product and unit. `item` (trimmed, in
// capitals; empty: every product) is compared as the ERP holds codes: followed by 18 blanks.
SqlBuilder DiscountSummaryQuery(const QString& item, const QDate& from, const QDate& to, LabCustomers option);
// Columns of the grid that DiscountSummaryQuery fills.
namespace DiscountSummaryColumn {
enum : int { Month = 1, Product = 2, Quantity = 3, Unit = 4, Weight = 5, Sales = 6, Standard = 7, Rate = 8 };
}
// The detail of one product over the day range: per business unit, customer, unit, price and
// standard price.
SqlBuilder DiscountDetailQuery(const QString& product, const QDate& from, const QDate& to, LabCustomers option);
// Columns of the grid that DiscountDetailQuery fills.
namespace DiscountDetailColumn {
enum : int {
    Store = 1, Customer = 2, Product = 3, Quantity = 4, Unit = 5, Price = 6, Weight = 7, Supply = 8, PriceDay = 9,
    StandardPrice = 10
};
}

// The same sales per month and livestock kind (the kind of the product's item master row): the
// weight, the sales amount, the standard value and the sales as a percentage of it.
SqlBuilder SpeciesDiscountQuery(const QString& item, const QDate& from, const QDate& to, LabCustomers option);
// Columns of the grid that SpeciesDiscountQuery fills.
namespace SpeciesDiscountColumn {
enum : int { Month = 1, Species = 2, Weight = 3, Sales = 4, Standard = 5, Rate = 6 };
}

// Page 1 "원료/제품 사용량".
// Premix usage: the kilograms of each premix component (a code beginning with '9', never in
// pieces) that the products sold in the Julian day range contained, by the bill-of-material
// version that expires on `expiry`; each usage rounded to whole kilograms.
SqlBuilder PremixUsageQuery(const QDate& from, const QDate& to, const QDate& expiry);
// Columns of the grid that PremixUsageQuery fills.
namespace PremixUsageColumn {
enum : int { Premix = 1, PremixName = 2, Usage = 3 };
}
// The kilograms sold in the Julian day range per product class; a product under two classes
// counts in both.
SqlBuilder ClassUsageQuery(const QDate& from, const QDate& to);
// Columns of the grid that ClassUsageQuery fills.
namespace ClassUsageColumn {
enum : int { ProductClass = 1, Usage = 2 };
}

// Page 2 "배합비수정": the list, and the corrections of a version date (never one before the
// server's today).
// The page-2 list of the bill-of-material rows that take effect on `from`: one row per product
// and version with its quantity per tonne (`perProduct`), or one row per component ordered by
// product and sequence; only parents containing `item`, only the stored sequences of
// `sequences` when it holds any.
SqlBuilder BomEditQuery(const QString& item, const QDate& from, bool perProduct, const QList<qint64>& sequences);
// Columns of the grid that BomEditQuery fills.
namespace BomEditColumn {
enum : int { Product = 1, Ingredient = 2, Sequence = 3, Quantity = 4, Start = 5, End = 6 };
}
// The day's bill-of-material rows removed.
SqlBuilder BomDayDelete(const QDate& day);
// The day's corn-flake lines (11001BF of a flake product) moved to sequence 50.
SqlBuilder BomFlakeSequenceUpdate(const QDate& day);
// How many paper-bag flake products have rows that take effect on the day (its Julian number).
SqlBuilder MolassesProductCount(qint64 julian);
// The day's molasses lines at sequence 30 of the paper-bag flake products, with the server's
// today (sysdt), locked until the write ends.
SqlBuilder MolassesLinesLocked(qint64 julian);
// One molasses line (its own keys) lowered by 1500.
SqlBuilder MolassesLineLowering(const QDate& day, const QVariant& kit, const QVariant& plant, const QVariant& line);
// The number a new line of a product takes on the day: its highest of the day plus 100.
SqlBuilder BomNextLineNumber(qint64 julian, const QVariant& kit);
// A molasses line copied at sequence 50 with 1500, as line `lineNumber`, written by `user`.
SqlBuilder MolassesLineCopy(const QDate& day, const QVariant& kit, const QVariant& plant, const QVariant& line,
                            const QVariant& lineNumber, const QString& user);

// Page 3 "배합비전송(임시)".
// The page-3 list per product: each parent's summed quantity per tonne and expiry, of the lines
// in force from `from` that expire on `to`, of a kind and containing `item`.
SqlBuilder BomProductsQuery(const QString& item, const QDate& from, const QDate& to, FormulaKind kind);
// The ingredient lines of one product (its code, padded to the ERP's width in the statement) in
// force from the day `from` that expire on the day `to`.
SqlBuilder IngredientLinesQuery(const QString& product, const QDate& from, const QDate& to);
// Columns of the grid that IngredientLinesQuery fills.
namespace IngredientLineColumn {
enum : int { Ingredient = 1, IngredientName = 2, Usage = 3, Start = 4, End = 5 };
}
// The temporary formulas emptied once they are applied.
QList<SqlBuilder> AppliedTempFormulaClearing();

// Page 5 "적용배합비 복사".
// The plant's products as its list offers them, "code [name]" ("code []" without a name), by code.
SqlBuilder PlantProductList();
// The form codes of a product in the applied formulas.
SqlBuilder FormCodesQuery(const QString& product);
// The versions of a product's form code, in version order.
SqlBuilder VersionsQuery(const QString& product, const QString& formCode);
// The comparison: per ingredient and kind, its name and one summed weight per version
// (fields v1, v2, ...), by ingredient and kind.
SqlBuilder VersionComparisonQuery(const QString& product, const QString& formCode, const QStringList& versions);
// Columns of the grid that VersionComparisonQuery fills: the ingredient, its name and kind, then
// one column per version from FirstVersion on.
namespace VersionColumn {
enum : int { Ingredient = 1, Name = 2, Kind = 3, FirstVersion = 4 };
}
// The versions of a product's form code, locked until the write ends.
SqlBuilder VersionsLocked(const QString& product, const QString& formCode);
// A version copied as the version `next`.
SqlBuilder VersionCopy(const QString& product, const QString& formCode, const QString& version, const QString& next);
// A version removed.
SqlBuilder VersionDelete(const QString& product, const QString& formCode, const QString& version);
// Version 01 of a form code, locked until the write ends.
SqlBuilder FirstVersionLocked(const QString& product, const QString& formCode);
// Version 01 of a form code copied to the form code `target`.
SqlBuilder FormCodeCopy(const QString& product, const QString& formCode, const QString& target);

// The plant code window "연구소 POP관련".
// The kind of code the window works on.
enum class PlantCodeKind { Ingredient, Product };

// The master's codes and names, the parked codes of a kind.
SqlBuilder PlantMasterList(PlantCodeKind kind);
SqlBuilder ParkedCodeList(PlantCodeKind kind);
// Columns of the two code grids that PlantMasterList and ParkedCodeList fill.
namespace PlantCodeColumn {
enum : int { Code = 1, Name = 2 };
}
// A code taken out of the master.
SqlBuilder PlantMasterDelete(PlantCodeKind kind, const QString& code);
// How many parked rows a code has.
SqlBuilder ParkedCodeCount(PlantCodeKind kind, const QString& code);
// A code parked under the next number of its kind's group, with its name, the time and `user`.
SqlBuilder ParkedCodeInsert(PlantCodeKind kind, const QString& code, const QString& name, const QString& user);
// How many master rows a code has.
SqlBuilder PlantMasterCount(PlantCodeKind kind, const QString& code);
// A code put back into the master with the master's default values.
SqlBuilder PlantMasterInsert(PlantCodeKind kind, const QString& code, const QString& name);

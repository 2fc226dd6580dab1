#pragma once
// The statements of page 4 "제품단가조회": the standard prices of the items (the latest of each
// item, or every price row of a date range), the price steps around them, and the customers'
// discount rows beside the ERP's base prices.
#include "decimal.h"
#include "sale2filter.h"
#include "sqlbuilder.h"

#include <QStringList>

namespace pricelist {

// The step grid: columns 4 and 5 the steps +2 % and +1 %, column 6 the standard price, column
// 6 + k the step -k % for k = 1 to 55.
inline constexpr int kPriceCol = 6;
inline constexpr int kDeepestStep = 55;
inline constexpr int kLastCol = kPriceCol + kDeepestStep;
// Steps down to -25 % are filled for every row; the deeper ones only for the latest prices of
// items outside class QZ50.
inline constexpr int kShallowSteps = 25;
// The width of an unfolded step column (a five-digit price readable) and of a folded one.
inline constexpr int kStepWidth = 720;
inline constexpr int kFoldedWidth = 50;

// The step s (in percent, +2 to -55) of a price: P + P * s / 100, computed exactly and rounded
// to whole won, halves away from zero (1,050 at -7 % is 976.5, shown 977), every digit kept.
Decimal StepPrice(const Decimal& price, int step);

// The item names the latest prices leave out by their beginning: the setting
// SalesOverview/ExcludedItemPrefixes, comma-separated texts (empty ones and blanks around are
// dropped).
QStringList ExcludedPrefixes();

// The latest standard price ('PS') of every item of class above QZ20 not of stocking type 'O'
// whose name begins with none of `excluded`; every row of an item dated its latest day.
// Fields: mflitm (trimmed), mflitmn, imglpt, mfdrqj (the day as text), mffam.
SqlBuilder LatestPrices(const QString& item, const QStringList& excluded);
// Every standard price row dated from `start` to `end`. Fields: mflitm, mflitmn, mfdrqj, mffam.
SqlBuilder RangePrices(const QString& item, const QDate& start, const QDate& end);
// Columns of the step grid that LatestPrices and RangePrices fill: the item, its price's day, the
// steps +2 % and +1 %, the standard price and the deepest step.
namespace PriceStepColumn {
enum : int { Item = 1, ItemName = 2, Day = 3, PlusTwo = 4, PlusOne = 5, Standard = kPriceCol, Deepest = kLastCol };
}

// Every base price of proddta.f4106 valid on `today` or later, with the customer's discount row
// paired by the customer price rule where the customer is in the scope of the filter's group and
// salesman. The chosen store (or the user's managed stores) is a condition on the customer's
// store, so it keeps only base prices with a discount row. A customer of five characters is the
// customer's number; a shorter one a piece of the customers' names.
// Fields: abmcu, abmcunm, mfuorg (percent), mfdrqj, mffqt (won), mffam, danga, insp, aban8,
// mfitm, bpuprc (won), bpan8, bplitm (trimmed), litmnm. Ordered by store, rate and the discount
// row's day, the base prices without a discount row last.
SqlBuilder DiscountRates(const Sale2Filter& f, const QDate& today);

// Columns of the grid that DiscountRates fills (Check: "X" where PricesDisagree).
namespace DiscountRateColumn {
enum : int {
    Store = 1, Customer = 2, ItemCode = 3, ItemName = 4, Rate = 5, Discount = 6, StandardPrice = 7,
    ShippedPrice = 8, Discount1 = 9, OrderPrice = 10, Check = 11
};
}

// Whether the prices of a discount row disagree: danga given and any two of danga, insp and the
// base price differ (an empty value counts for nothing).
bool PricesDisagree(const QVariant& danga, const QVariant& insp, const QVariant& basePrice);

} // namespace pricelist

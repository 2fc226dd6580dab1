#pragma once
// Pieces of the statements on the ERP bills of material (proddta.f3002) that the formula pages
// share.
#include "sqlbuilder.h"

// The kind of a formula by the first character of its product code.
enum class FormulaKind {
    All,
    Dosing,   // a letter (character codes 65 to 122)
    Micro,    // a digit (character codes 48 to 57)
};

namespace lab {
// A Julian date column as the text 'yyyy-mm-dd', the same on every machine and engine.
QString BomDateText(const QString& julianColumn);
// Only the parents whose code contains `item` anywhere (nothing added for an empty text).
void AddProductLike(SqlBuilder& q, const QString& item);
// Only the parents of a kind (nothing added for all kinds).
void AddFormulaKind(SqlBuilder& q, FormulaKind kind);
// Lines of the bills of material in force from `from` on (effective on or after it) that expire
// on `to`, of a kind and containing `item`: the parent and component codes with their names,
// the quantity per tonne, the two dates and the sequence (ixopsq / 100), by parent and component.
SqlBuilder BomLinesQuery(const QString& item, const QDate& from, const QDate& to, FormulaKind kind);
// Columns of the grid that BomLinesQuery fills (BomProductsQuery fills the product, its name,
// the weight and the end); column 0 holds the running number the rows are removed by.
namespace BomLineColumn {
enum : int { No = 0, Product = 1, ProductName = 2, Ingredient = 3, IngredientName = 4, Weight = 5, Start = 6, End = 7, Sequence = 8 };
}
} // namespace lab

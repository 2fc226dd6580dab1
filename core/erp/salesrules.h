#pragma once
// The rules of the ERP sales tables that every sales page writes the same way: the
// value-added tax of a line or a group of lines, the kilograms of a quantity, and the customer
// price from the price table. Each gives SQL text of fixed program text only (no values).
#include <QString>

namespace salesrules {

// Tax of an amount under a tax code: 10 % rounded to whole won where the trimmed code is 'V',
// else nothing: "decode(trim(<code>),'V',round(<amount> * 0.1),0)". For one line pass the
// columns, for a group the group's code and sum ("sum(sdaexp)").
QString Vat(const QString& code = QStringLiteral("sdexr1"), const QString& amount = QStringLiteral("sdaexp"));

// Kilograms per sales unit: KG 1, EA 25, EB 20, EC 15, ED 10, null for any other unit:
// "decode(trim(<unit>),'KG',1,'EA',25,'EB',20,'EC',15,'ED',10)".
QString KilogramFactor(const QString& unit = QStringLiteral("sduom"));

// Kilograms of a stored quantity (hundredths) in a unit, by the factor above, the fraction kept:
// "(<q> * <factor>) / 100.0"; null for another unit.
QString Kilograms(const QString& unit = QStringLiteral("sduom"), const QString& quantity = QStringLiteral("sduorg"));

// A quantity stored times 100 and a unit price stored times 10000, with their fractions.
QString Quantity(const QString& col = QStringLiteral("sduorg"));
QString UnitPrice(const QString& col = QStringLiteral("sduprc"));

// The customer prices of the price table, as a table of a from-list (without its alias): one row
// per customer row ('PE', the latest of its customer and item) paired with the latest standard
// row ('PS', customer 0) of the same item and business unit that is not newer than it. Columns:
// mfan8, mfitm, mflitm, mfmcu, mfdrqj (the customer row's day), stddrqj (the standard row's day),
// mffam (the standard price), mffqt (the fixed discount in won), mfuorg (the rate in percent),
// danga (the price, rounded to whole won), insp (the standard price with the rate rounded to whole
// won, the fixed discount added unrounded: it differs from danga where the discount has a
// fraction of a won).
QString CustomerPrices();

} // namespace salesrules

#pragma once
// The filter conditions the receipt pages share, and their form for the lines of import orders.
#include "purchasingpage.h"
#include "sqlbuilder.h"

#include <optional>

// The supplier box's key read as a number, exactly, as the value to bind (ExactNumberValue): a
// decimal number, blanks around it allowed; a null QVariant for any other text.
QVariant SupplierNumber(const QString& key);
// The order-number box, blanks cut at both ends: nothing for an empty box, the whole number it
// holds, or std::nullopt with `valid` false for any other text.
std::optional<qint64> OrderNumber(const QString& text, bool* valid);

// How a receipt page takes the conditions.
struct ReceiptFilterForm {
    enum class Date { Receipt, Input };   // the period on prdgl, or on prtrdj
    Date date = Date::Receipt;
    QString indent;                       // put in front of every line (a derived table)
    bool importOrdersOnly = false;        // only 'OF' receipts, whatever the order-type option
};

// The receipt lines of the period joined to their suppliers: the FROM and JOIN lines over
// proddta.f43121 a and proddta.f0101 b, then the conditions, in this order: the period,
// item code, item name, supplier, lot, order number, carrier, order type, and the match type.
// A condition whose value is empty is left out. Every value is bound.
void AppendReceiptFilter(SqlBuilder& q, const PurchaseFilter& f, const ReceiptFilterForm& form = {});

// The conditions of the order lines of proddta.f4311 with their landing rows of
// proddta.f564709 (written after the statement's WHERE): the arrival date v1zxi141 within the
// period as ERP Julian numbers, then order number, item code, item name, supplier and lot.
void AppendOrderLineFilter(SqlBuilder& q, const PurchaseFilter& f);

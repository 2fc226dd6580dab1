#pragma once
// The sales voucher run: the uploaded tax invoices of a date range still waiting ('N') become
// ERP customer invoices with their revenue line under one batch key, and each invoice is marked
// with that key.
#include "erprows.h"
#include "sqlbuilder.h"

class RecordSet;

// The pending invoices whose day (yyyymmdd) lies in the range, with their Julian day and their
// ERP customer's number and name, and the day and business number as stored (the mark's key).
SqlBuilder SalesRunSelection(const QString& from, const QString& to);

// The values of an invoice of the selection as its voucher takes them (batch key and counter left
// for the run): a null tax 0, a null remark one blank; a customer the ERP does not know stays
// null, so that the interface refuses the invoice.
SalesInvoice ReadSalesInvoice(const RecordSet& rs);

// The mark of an invoice taken by a run, while it is still waiting.
SqlBuilder MarkInvoiceSent(const QString& key, const QVariant& number, const QVariant& day, const QVariant& businessNo);

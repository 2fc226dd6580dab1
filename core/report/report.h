#pragma once
// The report dispatcher: every printed or previewed report goes through ShowReport. A report
// code names the report file (a definition in the report folder, see reportdef.h), the message
// for a missing file, the database, the parameter fields with their values, and the output:
// the viewer FrmPrint (the caller then shows it modally) or the printer, without a dialog.
#include "connections.h"
#include "reportdef.h"

#include <QString>
#include <functional>

class QPrinter;

enum class ReportOutput { Viewer, Printer };

// What one call of ShowReport does, resolved from the code table.
struct ReportCall {
    qint16 code = 0;
    QString file;              // report file name in the report folder
    QString missingMessage;    // shown when the file is missing
    Db db = Db::Erp;           // ERP up to 1000 and above 9000, plant 1001 to 9000
    QString provider;          // the connection provider of code 501 ("OraOLEDB.Oracle.1")
    ReportValues params;       // parameter fields in the order of the table
    ReportOutput output = ReportOutput::Viewer;
    int copies = 1;            // printer output: copies asked (p4; one when p4 is no positive whole number)
    QString refusal;           // a text that cannot be bound: the box ShowReport shows instead of the report
};

// Resolves a code and its four texts as ShowReport does. False for codes 0 and 1 and for codes
// outside the table. Code 9's batch number is bound as the number typed, every digit of it; a text
// that is no number leaves the call's refusal ("배치번호에 숫자를 입력하십시오.").
bool ResolveReport(qint16 code, const QString& p1, const QString& p2, const QString& p3, const QString& p4,
                   ReportCall* call);

// Opens the code's report and prints it or hands it to the viewer FrmPrint (zoom 110 %).
// False for codes 0 and 1 (no box), for a parameter that cannot be bound (the call's refusal,
// before the file is looked for), for a missing file (the code's message), and for an unreadable
// definition, an unknown parameter, a failed query or a failed print (one box).
bool ShowReport(qint16& code, QString& p1, QString& p2, QString& p3, QString& p4);

// The call ShowReport resolved last (also when it then failed); code 0 before the first.
const ReportCall& LastReportCall();

// Test hook: called with the printer of a print code after the report set it up (copies
// included), before printing; a test points it at a PDF file. Empty: the system's default printer.
void SetReportPrinterHook(std::function<void(QPrinter&)> hook);

#include "report.h"

#include "appsettings.h"
#include "frmprint.h"
#include "messages.h"
#include "numberformat.h"
#include "routines.h"

#include <QPrinter>
#include <memory>

namespace {

// Where a parameter field takes its value: one of the four texts, with the placeholders that
// stand in for an empty text or for "sdemcu" (all business units).
struct FieldSpec {
    const char* name;
    int source;                  // which of the four texts, counted from 1
    const char* blank = nullptr; // value for an empty text
    const char* sdemcu = nullptr;// value for "sdemcu"
};

struct CodeRow {
    qint16 code;
    const char* file;
    const char* message;
    std::vector<FieldSpec> fields;
    ReportOutput output = ReportOutput::Viewer;
};

const char* const kMsgFreight = "차량별 운임 내역(합계)파일이 존재하지 않습니다.";
const char* const kMsgLedger = "거래원장파일이 존재하지 않습니다.";
const char* const kMsgThreeMonths = "3개월영업현황파일이 존재하지 않습니다.";
const char* const kMsgPopStatement = "POP거래명세서파일이 존재하지 않습니다.";
const char* const kMsgPopAnalysis = "POP성분분석표파일이 존재하지 않습니다.";
const char* const kMsgMaterial = "원료사용량리포트파일이 존재하지 않습니다.";

std::vector<FieldSpec> ledgerFields()
{
    return {{"qzan8", 1, "qzan8"}, {"kran8", 1, "kran8"}, {"date1", 2}, {"date2", 3},
            {"qzmcu", 4, nullptr, "qzmcu"}, {"krmcu", 4, nullptr, "krmcu"}};
}
std::vector<FieldSpec> threeMonthFields()
{
    return {{"an8", 1, "kran8"}, {"mcu", 2, nullptr, "krmcu"}, {"date1", 3}};
}
std::vector<FieldSpec> popStatementFields() { return {{"so_no", 1}, {"so_dc", 2}}; }
std::vector<FieldSpec> popAnalysisFields() { return {{"so_no", 1}, {"so_dc", 2}, {"itemcd", 3}}; }
std::vector<FieldSpec> dt12() { return {{"dt1", 1}, {"dt2", 2}}; }

const std::vector<CodeRow>& codeTable()
{
    static const std::vector<CodeRow> rows = {
        {2, "일일출하1.rpt", "일일출하 리포트파일이 존재하지 않습니다.", {{"usno", 1}}},
        {3, "차량별출하리스트.rpt", "차량별 출하 list 리포트파일이 존재하지 않습니다.", {{"cars", 1}, {"dt1", 2}, {"dt2", 3}}},
        {4, "배송운임1.rpt", "차량별 운임 list 리포트파일이 존재하지 않습니다.", {{"shcars", 1}, {"shtrdj1", 2}, {"shtrdj2", 3}}},
        {5, "운임내역1.rpt", kMsgFreight, {{"shtrdj1", 1}, {"shtrdj2", 2}}},
        {6, "한우조합일일거래1.rpt", kMsgFreight, {{"date1", 1}}},
        {7, "직매소별운임합계1.rpt", kMsgFreight, {{"date1", 1}, {"date2", 2}}},
        {8, "용차별운임_개인.rpt", kMsgFreight, {{"shtrdj1", 1}, {"shtrdj2", 2}}},
        {9, "채무발생분개장.rpt", "채무발생분개장파일이 존재하지 않습니다.", {{"glicu", 1}}},
        {11, "거래원장1.rpt", kMsgLedger, ledgerFields()},
        {12, "거래원장2.rpt", kMsgLedger, ledgerFields()},
        {13, "3개월영업현황.rpt", kMsgThreeMonths, threeMonthFields()},
        {14, "3개월영업현황(직매소별).rpt", kMsgThreeMonths, threeMonthFields()},
        {15, "외상잔액확인통보서.rpt", "외상잔액확인통보서 파일이 존재하지 않습니다.", {{"date1", 1}}},
        {16, "외상잔액확인의뢰서.rpt", "외상잔액확인의뢰서 파일이 존재하지 않습니다.", {{"date1", 1}, {"an8", 2, "aban8"}}},
        {17, "3개월영업현황(대여금).rpt", "3개월영업현황(대여금) 파일이 존재하지 않습니다.", threeMonthFields()},
        {18, "거래원장3.rpt", "거래원장3 파일이 존재하지 않습니다.", {{"an8", 1}, {"date1", 2}, {"date2", 3}}},
        {19, "거래원장1_1.rpt", kMsgLedger, ledgerFields()},
        {20, "외상잔액확인통보서대여금.rpt", "외상잔액확인통보서대여금 파일이 존재하지 않습니다.", {{"date1", 1}}},
        {21, "외상잔액확인의뢰서대여금.rpt", "외상잔액확인의뢰서대여금 파일이 존재하지 않습니다.", {{"date1", 1}, {"an8", 2, "aban8"}}},
        {30, "거래명세표ERP양식무.rpt", kMsgLedger, {{"doco", 1}, {"dt1", 2}, {"dt2", 3}}, ReportOutput::Printer},
        {31, "품목검사.rpt", "품목검사보고서파일이 존재하지 않습니다.", {{"trupmj1", 1}, {"trupmj2", 2}}},
        {501, "인사기록카드.rpt", "인사기록카드파일이 존재하지 않습니다.", {{"empno", 1}, {"nm", 2}}},
        {901, "외출부.rpt", "외출부파일이 존재하지 않습니다.", {{"dt1", 1}, {"gb", 2}}},
        {1001, "POP거래명세서.rpt", kMsgPopStatement, popStatementFields()},
        {1002, "POP성분분석표.rpt", kMsgPopAnalysis, popAnalysisFields()},
        {1003, "POP거래명세서.rpt", kMsgPopStatement, popStatementFields(), ReportOutput::Printer},
        {1004, "POP성분분석표.rpt", kMsgPopAnalysis, popAnalysisFields(), ReportOutput::Printer},
        {1005, "POP성분분석표_SO.rpt", kMsgPopAnalysis, {{"itemcd", 1}}},
        {1006, "POP거래명세서_zuzi.rpt", kMsgPopStatement, popStatementFields()},
        {1007, "벌크출하일보.rpt", "벌크출하일보파일이 존재하지 않습니다.", {{"dt1", 1}}},
        {1008, "Flashing작업일보.rpt", "Flashing작업일보파일이 존재하지 않습니다.", {{"dt1", 1}}},
        {1009, "원료사용량.rpt", kMsgMaterial, dt12()},
        {1010, "기간별생산원료사용량합계.rpt", kMsgMaterial, dt12()},
        {1011, "지대일일현황.rpt", "지대일일현황파일이 존재하지 않습니다.", dt12()},
        {2001, "volanta거래명세표.rpt", "VOLANTA거래명세표파일이 존재하지 않습니다.", {{"cust", 1}, {"dt", 2}}},
        {9001, "ERP_ROLE.rpt", "ERP ID 사용현황 파일이 존재하지 않습니다.", {}},
        {9002, "컴퓨터리스트.rpt", "컴퓨터리스트파일이 존재하지 않습니다.", {}},
        {9003, "ip리스트.rpt", "ip리스트파일이 존재하지 않습니다.", {}},
        {9004, "SW라이센스보유현황.rpt", "소프트웨어 라이센스 보유현황파일이 존재하지 않습니다.", {}},
    };
    return rows;
}

ReportCall& lastCall()
{
    static ReportCall call;
    return call;
}

std::function<void(QPrinter&)>& printerHook()
{
    static std::function<void(QPrinter&)> hook;
    return hook;
}

} // namespace

bool ResolveReport(qint16 code, const QString& p1, const QString& p2, const QString& p3, const QString& p4,
                   ReportCall* call)
{
    if (code == 0 || code == 1)
        return false;
    const CodeRow* row = nullptr;
    for (const CodeRow& r : codeTable())
        if (r.code == code)
            row = &r;
    if (!row)
        return false;

    ReportCall c;
    c.code = code;
    c.file = QString::fromUtf8(row->file);
    c.missingMessage = QString::fromUtf8(row->message);
    c.db = (code >= 1001 && code <= 9000) ? Db::Plant : Db::Erp;
    if (code == 501)
        c.provider = QStringLiteral("OraOLEDB.Oracle.1");
    c.output = row->output;

    QString texts[4] = {p1, p2, p3, p4};
    if (code >= 1009 && code <= 1011) {
        texts[0].remove(QLatin1Char('\''));
        texts[1].remove(QLatin1Char('\''));
    }
    for (const FieldSpec& f : row->fields) {
        const QString& text = texts[f.source - 1];
        QVariant value = text;
        if (f.blank && text.isEmpty())
            value = QString::fromUtf8(f.blank);
        else if (f.sdemcu && text == QLatin1String("sdemcu"))
            value = QString::fromUtf8(f.sdemcu);
        else if (code == 9) {
            // The batch number as typed, never a double; a text that is no number is refused.
            value = ExactNumberValue(text);
            if (value.isNull())
                c.refusal = QStringLiteral("배치번호에 숫자를 입력하십시오.");
        }
        c.params << qMakePair(QString::fromUtf8(f.name), value);
    }
    if (c.output == ReportOutput::Printer) {
        // A copy count that is no positive whole number (an empty text, "abc", 0) prints one copy.
        bool ok = false;
        const int n = p4.trimmed().toInt(&ok);
        c.copies = (ok && n > 0 && n <= 32767) ? n : 1;
    }
    *call = c;
    return true;
}

const ReportCall& LastReportCall() { return lastCall(); }

void SetReportPrinterHook(std::function<void(QPrinter&)> hook) { printerHook() = std::move(hook); }

bool ShowReport(qint16& code, QString& p1, QString& p2, QString& p3, QString& p4)
{
    FrmPrint* viewer = FrmPrint::instance();
    viewer->resetViewerSwitches();

    ReportCall call;
    if (!ResolveReport(code, p1, p2, p3, p4, &call))
        return false;
    lastCall() = call;

    if (!call.refusal.isEmpty()) {
        MsgBox(call.refusal, MsgButton::Ok);
        return false;
    }
    const QString folder = AppPaths::reportDir();
    if (!FileExistsIn(folder, call.file)) {
        MsgBox(call.missingMessage, MsgButton::Ok);
        return false;
    }

    ReportDefinition def;
    QString error;
    if (!LoadReportDefinitionFor(folder + QLatin1Char('/') + call.file, call.params, &def, &error)) {
        MsgBox(error, MsgButton::Ok, MsgIcon::Critical);
        return false;
    }

    if (call.db == Db::Plant)
        OpenPlantConnection();
    auto doc = std::make_shared<ReportDocument>();
    {
        BusyCursor busy;
        if (!doc->run(def, call.params, call.db, &error)) {
            if (!error.isEmpty())
                MsgBox(error, MsgButton::Ok, MsgIcon::Critical);
            return false;
        }
    }

    if (call.output == ReportOutput::Printer) {
        QPrinter printer(QPrinter::HighResolution);
        doc->setupPrinter(printer);
        printer.setCopyCount(call.copies);
        if (printerHook())
            printerHook()(printer);
        if (!doc->print(printer, call.copies)) {
            MsgBox(QStringLiteral("리포트를 인쇄하지 못했습니다."), MsgButton::Ok, MsgIcon::Critical);
            return false;
        }
        return true;
    }
    viewer->setReport(doc);
    return true;
}

#pragma once
// Page 4 "인사기록카드(임원용)" of the HR window: the personnel record card of one employee, or of
// every employee, shown inside the page for the users entitled to it.
//
// The card is a report of the report folder: "인사기록카드.rpt" (employees in service) or, with
// "퇴사자 포함" ticked, "인사기록카드1.rpt" (every employee). Both take the values `empno` and `nm`
// (RecordCardSelectionOf) and read the main database through the program's own connection.
#include "hrpage.h"
#include "reportdef.h"

#include <memory>

class QCheckBox;
class QPrinter;
class QPushButton;
class ReportPreview;

class PageRecordCard : public HrPage {
    Q_OBJECT
public:
    static constexpr const char* FileName = "인사기록카드.rpt";
    static constexpr const char* LeaversFileName = "인사기록카드1.rpt";

    explicit PageRecordCard(QWidget* parent = nullptr);
    ~PageRecordCard() override;

    // The query button on this page, with the employee box's text; failures after the right test
    // go to the query button's box titled with `source`. Without "인사기록카드.rpt" in the report
    // folder every user gets "인사기록카드파일이 없습니다."; a user without the right gets nothing.
    // The viewer keeps its card on every way that does not make a new one.
    void Query(const QString& boxText, const QString& source);
    // The refresh button: the card shown runs again from its file with the same values.
    void CmdRefresh_Click();

    // The card in the viewer; null before the first.
    const ReportDocument* report() const;
    // The file and values of the card shown.
    const QString& reportPath() const { return m_path; }
    const ReportValues& reportValues() const { return m_values; }

    QCheckBox* Chk4;
    QPushButton* CmdRefresh;
    QPushButton* CmdPrintCard;
    QPushButton* CmdSavePdf;
    // The report viewer: the card is shown inside it, fitted to its width.
    ReportPreview* CrystalActiveXReportViewer1;

private:
    // Reads `path`, runs it with `values` on the main connection and shows it; throws with the
    // reason when the file cannot be read or does not take the values (a failed query has shown
    // the database's box and leaves the viewer as it was).
    void runCard(const QString& path, const ReportValues& values);

    std::unique_ptr<QPrinter> m_printer;
    QString m_path;
    ReportValues m_values;
};

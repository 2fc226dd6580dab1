/*
 * Builds the record card page and fills its viewer: Query picks a report file and its values, and
 * runCard loads, runs and shows that report. Query and the refresh button both reach runCard
 * inside RunHrQuery, so an exception thrown there leaves through that routine. m_path and m_values
 * describe the card last shown; a refresh repeats them and reads neither the employee box nor the
 * check box again. The three buttons stay disabled until a first card is in the viewer.
 */
#include "page_recordcard.h"

#include "appsettings.h"
#include "frmprint.h"
#include "hrrules.h"
#include "loginstate.h"
#include "messages.h"
#include "routines.h"
#include "twips.h"

#include <QCheckBox>
#include <QFrame>
#include <QGraphicsView>
#include <QPrinter>
#include <QPushButton>

#include <stdexcept>

using namespace hr;

PageRecordCard::PageRecordCard(QWidget* parent)
    : HrPage(QStringLiteral("인사기록카드(임원용)"), parent)
    , m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("PageRecordCard"));
    Chk4 = new QCheckBox(QStringLiteral("퇴사자 포함"), this);
    Chk4->setObjectName(QStringLiteral("Chk4"));
    PlaceOnPage(Chk4, 120, kRowTop, 1500, kBoxHeight);
    CmdRefresh = NewPageButton(this, "CmdRefresh", QStringLiteral("새로고침"), 1800, 1100);
    CmdPrintCard = NewPageButton(this, "CmdPrintCard", QStringLiteral("인쇄"), 2960, 1100);
    CmdSavePdf = NewPageButton(this, "CmdSavePdf", QStringLiteral("PDF로 저장"), 4120, 1300);
    for (QPushButton* b : {CmdRefresh, CmdPrintCard, CmdSavePdf})
        b->setEnabled(false);

    // No border, no tabs, no drill-down: the pages of the card, one under the other.
    CrystalActiveXReportViewer1 = new ReportPreview(m_printer.get(), this);
    CrystalActiveXReportViewer1->setObjectName(QStringLiteral("CrystalActiveXReportViewer1"));
    if (auto* view = CrystalActiveXReportViewer1->findChild<QGraphicsView*>())
        view->setFrameShape(QFrame::NoFrame);
    PlaceOnPage(CrystalActiveXReportViewer1, 60, kGridTop, 14715, 8885);

    connect(CmdRefresh, &QPushButton::clicked, this, &PageRecordCard::CmdRefresh_Click);
    connect(CmdPrintCard, &QPushButton::clicked, CrystalActiveXReportViewer1, &ReportPreview::printReport);
    connect(CmdSavePdf, &QPushButton::clicked, CrystalActiveXReportViewer1, [this] { CrystalActiveXReportViewer1->saveReportAsPdf(); });
}

// Defined here because the header only forward-declares QPrinter, and unique_ptr needs the
// complete type to delete it.
PageRecordCard::~PageRecordCard() = default;

const ReportDocument* PageRecordCard::report() const { return CrystalActiveXReportViewer1->report(); }

void PageRecordCard::Query(const QString& boxText, const QString& source)
{
    const QString key = RecordCardKey(boxText);
    const QString folder = AppPaths::reportDir();
    // The definition first, whichever file the check box will choose, and for every user.
    if (!FileExistsIn(folder, QString::fromUtf8(FileName))) {
        MsgBox(QStringLiteral("인사기록카드파일이 없습니다."), MsgButton::Ok);
        return;
    }
    if (!HasRecordCardRight(gDeptName))
        return;
    const RecordCardSelection sel = RecordCardSelectionOf(key);
    const QString file = QString::fromUtf8(Chk4->isChecked() ? LeaversFileName : FileName);
    const ReportValues values{{QStringLiteral("empno"), sel.empno}, {QStringLiteral("nm"), sel.nm}};
    RunHrQuery(source, [&] { runCard(folder + QLatin1Char('/') + file, values); });
}

void PageRecordCard::CmdRefresh_Click()
{
    if (m_path.isEmpty())
        return;
    // Copies, so that the references runCard receives do not point at the members it assigns.
    const QString path = m_path;
    const ReportValues values = m_values;
    RunHrQuery(window()->objectName(), [&] { runCard(path, values); });
}

void PageRecordCard::runCard(const QString& path, const ReportValues& values)
{
    ReportDefinition def;
    QString error;
    // runtime_error holds narrow text, so the message travels in the local 8-bit encoding; code
    // that reads what() has to decode it the same way.
    if (!LoadReportDefinitionFor(path, values, &def, &error))
        throw std::runtime_error(error.toLocal8Bit().toStdString());
    // The main database through the program's own connection: no logon of its own.
    auto doc = std::make_shared<ReportDocument>();
    // A false result has two meanings: with an error text the report itself failed and the text is
    // thrown, without one the user has already seen a box and a throw would bring a second.
    if (!doc->run(def, values, Db::Erp, &error)) {
        if (!error.isEmpty())
            throw std::runtime_error(error.toLocal8Bit().toStdString());
        return;   // the query routine has shown the database's box
    }
    // Assigned only after both steps succeeded, so after a failed run the path and values still
    // belong to the card in the viewer.
    m_path = path;
    m_values = values;
    CrystalActiveXReportViewer1->setReport(doc, 1.0);
    CrystalActiveXReportViewer1->fitToWidth();
    CrystalActiveXReportViewer1->showTopOfFirstPage();
    for (QPushButton* b : {CmdRefresh, CmdPrintCard, CmdSavePdf})
        b->setEnabled(true);
}

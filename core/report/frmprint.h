#pragma once
// The report viewer "TESMAR_REPORT": one instance for the whole program, made by the first
// ShowReport after the start or after it was last closed, shown modally by the caller. It shows
// the pages of a report (zoom 110 % to start) and prints them or saves them as a PDF file.
#include <QDialog>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <functional>
#include <memory>

class QPrinter;
class QToolBar;
class ReportDocument;

// The preview of a report, one page at a time: the viewer of FrmPrint and of the windows that
// show a report of their own. It paints the report it was given whenever the preview asks.
class ReportPreview : public QPrintPreviewWidget {
    Q_OBJECT
public:
    // `printer` (owned by the caller, kept while the preview lives) takes the report's paper.
    ReportPreview(QPrinter* printer, QWidget* parent = nullptr);

    // Shows `doc` from the top of its first page at `zoomFactor` (1.0: 100 %); replaces the report before.
    void setReport(std::shared_ptr<ReportDocument> doc, double zoomFactor);
    // Page 1, scrolled to its top edge (its left edge when it is wider than the view).
    void showTopOfFirstPage();
    // Zooms to the view's width when the page at its zoom is wider than the view.
    void fitWidthWhenWider();
    const ReportDocument* report() const { return m_doc.get(); }
    // The print dialog, then the report on the printer chosen; a failure shows one box.
    void printReport();
    // The save dialog (the report's name in the Excel folder), then the report as a PDF file there;
    // false when there is no report, the dialog is cancelled or the file cannot be written (one box).
    bool saveReportAsPdf();

private:
    QPrinter* m_printer;
    std::shared_ptr<ReportDocument> m_doc;
};

class FrmPrint : public QDialog {
    Q_OBJECT
public:
    // The one instance, made (and loaded) when there is none.
    static FrmPrint* instance();
    // The instance when one exists.
    static FrmPrint* existing();
    // Shows the viewer as a modal dialog (a test hook, when set, is called instead).
    static void showModal();
    static void setModalHook(std::function<void(FrmPrint*)> hook);
    ~FrmPrint() override;

    void Form_Load();
    void Form_Resize();
    // The designed size (1026 x 849) where the screen's free area holds it, else that area less
    // the frame; placed inside that area.
    void fitToScreen();

    // The viewer's display switches off again (border, tabs, drill-down, refresh).
    void resetViewerSwitches();
    // The report shown; the viewer shows its first page at 110 %.
    void setReport(std::shared_ptr<ReportDocument> doc);
    const ReportDocument* report() const { return m_doc.get(); }

    // Toolbar actions.
    void CmdPrint_Click();
    bool CmdSavePdf_Click();
    double zoomPercent() const;

    ReportPreview* CrystalActiveXReportViewer1 = nullptr;
    QToolBar* ToolBar1 = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    explicit FrmPrint(QWidget* parent = nullptr);

    std::shared_ptr<ReportDocument> m_doc;
    std::unique_ptr<QPrinter> m_printer;
    static QPointer<FrmPrint> s_instance;
};

#pragma once
// The report viewer "TESMAR_REPORT": one instance for the whole program, made by the first
// ShowReport after the start or after it was last closed, shown modally by the caller. It shows
// the pages of a report (zoom 110 % to start) and prints them or saves them as a PDF file.
#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>

class QPrinter;
class QPrintPreviewWidget;
class QToolBar;
class ReportDocument;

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

    // The viewer's display switches off again (border, tabs, drill-down, refresh).
    void resetViewerSwitches();
    // The report shown; the viewer shows its first page at 110 %.
    void setReport(std::shared_ptr<ReportDocument> doc);
    const ReportDocument* report() const { return m_doc.get(); }

    // Toolbar actions.
    void CmdPrint_Click();
    bool CmdSavePdf_Click();
    double zoomPercent() const;

    QPrintPreviewWidget* CrystalActiveXReportViewer1 = nullptr;
    QToolBar* ToolBar1 = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    explicit FrmPrint(QWidget* parent = nullptr);
    void paintRequested(QPrinter* printer);

    std::shared_ptr<ReportDocument> m_doc;
    std::unique_ptr<QPrinter> m_printer;
    static QPointer<FrmPrint> s_instance;
};

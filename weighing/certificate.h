#pragma once
// The weighing certificate of a truck-scale pass, shown in a frame on the receipts page.
//
// The certificate is the report "계량증명서.rpt" of the report folder, read from the plant
// database with four parameters taken from the pass selected in the page's grid: "car" (column 3
// as shown), "dt1" (column 1, 'yyyy/mm/dd'), "dt2" (the same day as 'yyyymmdd') and "입고시분"
// (column 4). The frame stays hidden until the first certificate; its close button hides it again
// and the viewer keeps its report until the next certificate replaces it.
#include <QFrame>
#include <memory>

class FlexGrid;
class QPrinter;
class QPushButton;
class ReportDocument;
class ReportPreview;

class WeighingCertificate : public QFrame {
    Q_OBJECT
public:
    static constexpr const char* FileName = "계량증명서.rpt";

    explicit WeighingCertificate(QWidget* parent = nullptr);
    ~WeighingCertificate() override;

    // The certificate button: the certificate of the pass selected in `grid`.
    void Cmd계량증명서_Click(const FlexGrid& grid);
    // The close button: hides the frame; the report stays in the viewer.
    void Cmd계량증명서닫기_Click();

    // Places the frame inside the page that holds it: at its design place when the page is wide
    // and tall enough, else moved left and cut shorter so that all of it shows. Runs whenever the
    // page changes size and before the frame is shown.
    void FitIntoPage();

    // The certificate in the viewer; null before the first.
    const ReportDocument* report() const;

    ReportPreview* CrystalActiveXReportViewer1;
    QPushButton* Cmd계량증명서닫기;   // "X" at the top-right corner
    QPushButton* Cmd인쇄;              // prints the certificate on show
    QFrame* Line1;                      // the two thin lines across the top edge: white
    QFrame* Line2;                      // and silver

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The lines and buttons along the top edge, by the frame's width.
    void placeControls();

    std::unique_ptr<QPrinter> m_printer;
};

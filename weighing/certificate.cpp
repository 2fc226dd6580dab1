#include "certificate.h"

#include "appsettings.h"
#include "connections.h"
#include "flexgrid.h"
#include "frmprint.h"
#include "loginstate.h"
#include "messages.h"
#include "reportdef.h"
#include "routines.h"
#include "weighingpage.h"

#include <QDate>
#include <algorithm>
#include <QEvent>
#include <QPrinter>
#include <QPushButton>

using weighing::px;

namespace {

// The frame's place and size on the page at design, in twips.
constexpr int kLeft = 15120;
constexpr int kTop = 1140;
constexpr int kWidth = 4905;
constexpr int kHeight = 8925;
// The smallest gap kept between the frame and the page's edges, in twips.
constexpr int kMargin = 60;

// Grid columns of the receipts page that the certificate reads.
constexpr int kColDay = 1;
constexpr int kColCar = 3;
constexpr int kColIn = 4;
constexpr int kColOut = 5;

// The pass day as 'yyyymmdd'; a text that is no date gives its digits.
QString dayDigits(const QString& day)
{
    const QString t = day.trimmed();
    for (const char* form : {"yyyy/MM/dd", "yyyy-MM-dd", "yyyyMMdd", "yyyy.MM.dd"}) {
        const QDate d = QDate::fromString(t, QLatin1String(form));
        if (d.isValid())
            return d.toString(QStringLiteral("yyyyMMdd"));
    }
    QString digits;
    for (const QChar c : t)
        if (c.isDigit())
            digits += c;
    return digits;
}

// The certificate of a pass read from the plant database, or null with the reason in *error
// (empty when the query routine has shown its box).
std::shared_ptr<ReportDocument> renderCertificate(const QString& path, const ReportValues& values, QString* error)
{
    ReportDefinition def;
    if (!LoadReportDefinitionFor(path, values, &def, error))
        return nullptr;
    // The plant database through the plant connection's own logon.
    OpenPlantConnection();
    auto doc = std::make_shared<ReportDocument>();
    if (!doc->run(def, values, Db::Plant, error))
        return nullptr;
    return doc;
}

QFrame* topLine(QWidget* parent, const char* name, const QColor& colour)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::NoFrame);
    line->setAutoFillBackground(true);
    QPalette p = line->palette();
    p.setColor(QPalette::Window, colour);
    line->setPalette(p);
    return line;
}

} // namespace

WeighingCertificate::WeighingCertificate(QWidget* parent)
    : QFrame(parent)
    , m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("Fme계량증명서"));
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);

    Line1 = topLine(this, "Line1", Qt::white);
    Line2 = topLine(this, "Line2", QColor(192, 192, 192));

    CrystalActiveXReportViewer1 = new ReportPreview(m_printer.get(), this);
    CrystalActiveXReportViewer1->setObjectName(QStringLiteral("CrystalActiveXReportViewer1"));
    CrystalActiveXReportViewer1->setGeometry(px(30), px(120), px(4815), px(8775));

    Cmd인쇄 = new QPushButton(QStringLiteral("인쇄"), this);
    Cmd인쇄->setObjectName(QStringLiteral("Cmd인쇄"));
    Cmd인쇄->setToolTip(QStringLiteral("계량증명서를 인쇄합니다"));
    Cmd인쇄->setEnabled(false);

    Cmd계량증명서닫기 = new QPushButton(QStringLiteral("X"), this);
    Cmd계량증명서닫기->setObjectName(QStringLiteral("Cmd계량증명서닫기"));
    QFont f = Cmd계량증명서닫기->font();
    f.setPointSize(12);
    f.setBold(true);
    Cmd계량증명서닫기->setFont(f);
    for (QPushButton* b : {Cmd인쇄, Cmd계량증명서닫기}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setStyleSheet(QStringLiteral("QPushButton { padding: 0px; }"));
    }

    connect(Cmd계량증명서닫기, &QPushButton::clicked, this, &WeighingCertificate::Cmd계량증명서닫기_Click);
    connect(Cmd인쇄, &QPushButton::clicked, CrystalActiveXReportViewer1, &ReportPreview::printReport);

    resize(px(kWidth), px(kHeight));
    placeControls();   // a hidden frame hears of its size only when shown
    hide();
    if (parent)
        parent->installEventFilter(this);
}

WeighingCertificate::~WeighingCertificate() = default;

const ReportDocument* WeighingCertificate::report() const { return CrystalActiveXReportViewer1->report(); }

void WeighingCertificate::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    placeControls();
}

bool WeighingCertificate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        FitIntoPage();
    return QFrame::eventFilter(watched, event);
}

void WeighingCertificate::FitIntoPage()
{
    const QWidget* page = parentWidget();
    if (!page)
        return;
    const int margin = px(kMargin);
    const int top = px(kTop - weighing::kTabRowTwips);
    const int width = std::max(px(600), std::min(px(kWidth), page->width() - 2 * margin));
    const int height = std::max(px(1200), std::min(px(kHeight), page->height() - top - margin));
    const int left = std::max(0, std::min(px(kLeft), page->width() - width - margin));
    setGeometry(left, top, width, height);
}

void WeighingCertificate::placeControls()
{
    Line1->setGeometry(0, 0, width(), 1);
    Line2->setGeometry(0, 1, width(), 1);
    const int side = px(255);
    Cmd계량증명서닫기->setGeometry(width() - side, 0, side, side);
    const int printWidth = px(570);
    Cmd인쇄->setGeometry(width() - side - 2 - printWidth, 0, printWidth, side);
    // The viewer fills the frame below the top edge, as at design.
    CrystalActiveXReportViewer1->setGeometry(px(30), px(120), std::max(0, width() - px(90)),
                                             std::max(0, height() - px(150)));
}

void WeighingCertificate::Cmd계량증명서_Click(const FlexGrid& grid)
{
    const QString file = QString::fromUtf8(FileName);
    const QString folder = AppPaths::reportDir();
    if (!FileExistsIn(folder, file)) {
        MsgBox(QStringLiteral("계량증명서파일이 없습니다."), MsgButton::Ok);
        return;
    }
    if (gDeptName != QStringLiteral("전산") && gDeptName != QStringLiteral("구매"))
        return;

    // The row at which the selection ends: the clicked row, or where a drag stopped.
    const int row = grid.RowSel();
    if (row < 1 || row >= grid.Rows()) {
        MsgBox(QStringLiteral("계량증명서를 발행할 차량을 목록에서 선택하세요."), MsgButton::Ok);
        return;
    }
    const QString day = grid.TextMatrix(row, kColDay);
    const ReportValues values{
        {QStringLiteral("car"), grid.TextMatrix(row, kColCar)},
        {QStringLiteral("dt1"), day},
        {QStringLiteral("dt2"), dayDigits(day)},
        {QStringLiteral("입고시분"), grid.TextMatrix(row, kColIn)},
    };
    if (grid.TextMatrix(row, kColOut).trimmed().isEmpty()) {
        MsgBox(QStringLiteral("출고가 되지 않았습니다."), MsgButton::Ok);
        return;
    }

    std::shared_ptr<ReportDocument> doc;
    QString error;
    {
        BusyCursor busy;
        doc = renderCertificate(folder + QLatin1Char('/') + file, values, &error);
    }
    if (!doc) {
        if (!error.isEmpty())   // a failed query has shown the database's box already
            MsgBox(error, MsgButton::Ok, MsgIcon::Critical);
        return;
    }
    CrystalActiveXReportViewer1->setReport(doc, 1.0);
    Cmd인쇄->setEnabled(true);
    FitIntoPage();
    show();
    raise();
}

void WeighingCertificate::Cmd계량증명서닫기_Click()
{
    hide();
}

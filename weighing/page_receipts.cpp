#include "page_receipts.h"

#include "certificate.h"
#include "connections.h"
#include "controls.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "gridroutines.h"
#include "messages.h"
#include "numberformat.h"
#include "recordset.h"
#include "weighingwrites.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTime>

using namespace weighing;

namespace {
const QColor kYellow(255, 255, 0);
const QColor kViolet(240, 200, 250);
const QColor kRed(255, 0, 0);

QString trimmed(const QLineEdit* box)
{
    return box->text().trimmed();
}

void setTextColour(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}
} // namespace

// ---------------------------------------------------------------------------------------------
// The page

PageReceipts::PageReceipts(QWidget* parent)
    : WeighingPage(QStringLiteral("원료입고"), parent)
{
    setObjectName(QStringLiteral("PageReceipts"));

    Label31 = MakeLabel(this, "Label31", QString());
    setTextColour(Label31, Bgr(0x00E0E0E0));
    PlaceOnPage(Label31, 120, 470, 1500, 0);

    Image1 = MakeLabel(this, "Image1", QString());
    Image1->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(16, 16));
    Image1->setToolTip(QStringLiteral("창 폭 줄이기"));
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->installEventFilter(this);
    PlaceOnPage(Image1, 120, 620, 300, 300);

    Chk_ipgo = new QCheckBox(QStringLiteral("원료차량"), this);
    Chk_ipgo->setObjectName(QStringLiteral("Chk_ipgo"));
    PlaceOnPage(Chk_ipgo, 990, 640, 1250, 0);

    Label = MakeLabel(this, "Label", QStringLiteral("원료"));
    PlaceOnPage(Label, 2340, 660);
    TxtItem = MakeTextBox(this, "TxtItem");
    PlaceOnPage(TxtItem, 2760, 615, 975, 315);
    Label35 = MakeLabel(this, "Label35", QStringLiteral("선명"));
    PlaceOnPage(Label35, 3840, 660);
    TxtShip = MakeTextBox(this, "TxtShip");
    PlaceOnPage(TxtShip, 4230, 615, 1275, 315);
    Label43 = MakeLabel(this, "Label43", QStringLiteral("차량"));
    PlaceOnPage(Label43, 5640, 660);
    Txt입고차 = MakeTextBox(this, "Txt입고차");
    PlaceOnPage(Txt입고차, 6060, 615, 615, 315);

    Lbl = MakeLabel(this, "Lbl", QStringLiteral("실중량 합계"));
    PlaceOnPage(Lbl, 7110, 660);
    Lbl실중량합 = MakeLabel(this, "Lbl실중량합", QString());
    Lbl실중량합->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextColour(Lbl실중량합, kRed);
    PlaceOnPage(Lbl실중량합, 8130, 660, 1020, 0);
    Label36 = MakeLabel(this, "Label36", QStringLiteral("송장량 합계"));
    PlaceOnPage(Label36, 9240, 660);
    Lbl송장합 = MakeLabel(this, "Lbl송장합", QString());
    Lbl송장합->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextColour(Lbl송장합, kRed);
    PlaceOnPage(Lbl송장합, 10260, 660, 1020, 0);

    Cmd00 = new QPushButton(QStringLiteral("강제출고"), this);
    Cmd00->setObjectName(QStringLiteral("Cmd00"));
    PlaceOnPage(Cmd00, 11400, 380, 1275, 315);
    Cmd계량증명서 = new QPushButton(QStringLiteral("계량증명서"), this);
    Cmd계량증명서->setObjectName(QStringLiteral("Cmd계량증명서"));
    PlaceOnPage(Cmd계량증명서, 12810, 380, 1275, 315);
    Cmd계량증명서->hide();

    LblSumCaption = MakeLabel(this, "LblSumCaption", QStringLiteral("선택한 셀의 합"));
    PlaceOnPage(LblSumCaption, 11490, 720, 1300, 0);
    LblSum = MakeLabel(this, "LblSum", QString());
    LblSum->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextColour(LblSum, kRed);
    PlaceOnPage(LblSum, 11490, 900, 1300, 0);

    Label34 = MakeLabel(this, "Label34",
                        QStringLiteral("★ 총중량 : 구매차량입고시 계근대에서 계근한 차량의 총중량 ◈ 공차중량 : 출고시 계근대에서 "
                                       "계근한 중량  ◆ 실중량 : 총중량 - 공차중량"));
    Label34->setAutoFillBackground(true);
    {
        QPalette p = Label34->palette();
        p.setColor(QPalette::Window, QColor(96, 112, 136));
        p.setColor(QPalette::WindowText, Qt::white);
        Label34->setPalette(p);
    }
    PlaceOnPage(Label34, 90, 900, 0, 0);

    Msfg = new FlexGrid(this);
    Msfg->setObjectName(QStringLiteral("Msfg"));
    Msfg->setCols(17);
    PlaceOnPage(Msfg, 60, 1115, 14460, 8935);

    // The receipt entry: hidden until a pass is opened, dragged about over the list.
    Fme0 = new QGroupBox(QStringLiteral("구매입고차량 등록"), this);
    Fme0->setObjectName(QStringLiteral("Fme0"));
    Fme0->setAutoFillBackground(true);
    Fme0->setCursor(Qt::SizeAllCursor);
    Fme0->installEventFilter(this);
    PlaceOnPage(Fme0, 300, 1500, 6000, 5000);
    buildEntry();
    Fme0->hide();

    Fme계량증명서 = new WeighingCertificate(this);
    PlaceOnPage(Fme계량증명서, 15120, 1140, 4905, 8925);
    Fme계량증명서->hide();

    connect(Msfg, &FlexGrid::Click, this, &PageReceipts::Msfg_Click);
    // The selection sum, emptied whenever the list is filled again.
    GridSelectionSumLabel(*Msfg, LblSum);
    connect(Chk_ipgo, &QCheckBox::clicked, this, [this] { Chk_ipgo_Click(); });
    connect(Cmd00, &QPushButton::clicked, this, [this] { Cmd00_Click(); });
    connect(Cmd계량증명서, &QPushButton::clicked, this, [this] { Fme계량증명서->Cmd계량증명서_Click(*Msfg); });
}

void PageReceipts::LayoutGrids()
{
    static const struct {
        const char* head;
        int width;
    } cols[] = {
        {"No", 400},       {"일자", 1000},   {"구분", 500},   {"차량", 500},   {"입고시간", 800}, {"출고시간", 800},
        {"공차중량", 750}, {"실중량", 750},  {"송장량", 750}, {"차이", 500},   {"총중량", 750},   {"원료명", 1200},
        {"포장", 500},     {"갯수", 500},    {"모선/거래처", 1700}, {"빈번호", 400}, {"비고", 3000},
    };
    Msfg->setRows(1);
    Msfg->setCols(17);
    Msfg->setBackColor(palette().color(QPalette::Base));
    Msfg->setBackColorFixed(Bgr(0x00FFC0C0));
    for (int c = 0; c < 17; ++c) {
        Msfg->setTextMatrix(0, c, QString::fromUtf8(cols[c].head));
        Msfg->setColWidth(c, cols[c].width);
    }
    Msfg->setRowHeight(0, 300);
    WidenColumnsToFit(*Msfg);
}

void PageReceipts::ApplyRights(const WeighingRights& rights)
{
    Cmd계량증명서->setVisible(rights.purchasing);
    Cmd00->setVisible(rights.codes);
}

void PageReceipts::QueryPrologue()
{
    m_invoiceTotal = FigureTotal();
    m_netTotal = FigureTotal();
}

ReceiptFilter PageReceipts::Filter(const QString& fromDay, const QString& toDay) const
{
    ReceiptFilter f;
    f.fromDay = fromDay;
    f.toDay = toDay;
    f.receiptsOnly = Chk_ipgo->isChecked();
    f.vehicle = trimmed(Txt입고차);
    f.material = trimmed(TxtItem);
    f.ship = trimmed(TxtShip);
    return f;
}

void PageReceipts::Query(const QString& fromDay, const QString& toDay)
{
    BusyCursor busy;
    m_invoiceTotal = FigureTotal();
    m_netTotal = FigureTotal();
    Msfg->setRows(1);
    RecordSet rs;
    if (!OpenPlantQuery(ReceiptsQuery(Filter(fromDay, toDay)), rs)) {
        // An empty result shows zero totals rather than those of the previous list.
        showTotals();
        return;
    }

    const auto figures = [](const RecordSet& r) { return FiguresOf(r); };
    const QList<GridColumn> columns{
        {.col = ReceiptColumn::Day, .field = QStringLiteral("jobdate")},
        {.col = ReceiptColumn::Kind, .text = [](const RecordSet& r) {
             return r.isNull(QStringLiteral("차량번호")) ? QString() : QStringLiteral("입고");
         }},
        {.col = ReceiptColumn::Vehicle, .field = QStringLiteral("carcode"), .backColor = [](const RecordSet&) { return kYellow; }},
        {.col = ReceiptColumn::InTime, .field = QStringLiteral("intime")},
        {.col = ReceiptColumn::OutTime, .text = [](const RecordSet& r) {
             return r.isNull(QStringLiteral("outtime")) ? QStringLiteral(" ") : r.text(QStringLiteral("outtime"));
         }},
        {.col = ReceiptColumn::Empty, .field = QStringLiteral("empty_weight"), .format = QStringLiteral("#,##0")},
        {.col = ReceiptColumn::Net, .format = QStringLiteral("#,##0"), .text = [figures](const RecordSet& r) {
             const PassFigures f = figures(r);
             return f.hasNet ? f.net.text() : QString();
         }},
        {.col = ReceiptColumn::Invoice, .field = QStringLiteral("송장량"), .format = QStringLiteral("#,###"),
         .backColor = [](const RecordSet&) { return kViolet; }},
        {.col = ReceiptColumn::Difference,
         .text = [figures](const RecordSet& r) {
             const PassFigures f = figures(r);
             return f.hasDiff ? f.diff.text() : QString();
         },
         .foreColor = [figures](const RecordSet& r) {
             const PassFigures f = figures(r);
             return f.hasDiff && f.diff.isNegative() ? kRed : QColor();
         }},
        {.col = ReceiptColumn::Gross, .field = QStringLiteral("tot_weight"), .format = QStringLiteral("#,##0")},
        {.col = ReceiptColumn::Material, .field = QStringLiteral("원료명")},
        {.col = ReceiptColumn::Packing, .field = QStringLiteral("포장구분")},
        {.col = ReceiptColumn::PackCount, .text = [](const RecordSet& r) {
             Decimal count;
             if (r.isNull(QStringLiteral("포장구분"))
                 || Decimal::fromValue(r.value(QStringLiteral("포장수량")), &count) != Decimal::Read::Number)
                 return QString();
             return count.text();
         }},
        {.col = ReceiptColumn::Ship, .field = QStringLiteral("모선명")},
        {.col = ReceiptColumn::Bin, .field = QStringLiteral("빈번호")},
        {.col = ReceiptColumn::Remark, .field = QStringLiteral("비고")},
    };
    GridFillOptions options;
    options.rowHeight = 250;
    FillGrid(*Msfg, rs, columns, options);

    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const PassFigures f = FiguresOf(rs);
        m_invoiceTotal.add(f.invoice);
        if (f.hasNet)
            m_netTotal.add(f.net);
    }
    rs.close();
    showTotals();
}

void PageReceipts::showTotals()
{
    // A total wider than its label grows it into free room, then narrows its letters: never cut.
    SetGrownText(Lbl송장합, m_invoiceTotal.format(QStringLiteral("#,##0")));
    SetGrownText(Lbl실중량합, m_netTotal.format(QStringLiteral("#,##0")));
}

FlexGrid* PageReceipts::ExportGrid()
{
    return Msfg;
}

void PageReceipts::FitHeight(int windowHeightTwips)
{
    AskHeight(Msfg, windowHeightTwips - 2600);
}

void PageReceipts::FitWidth(int windowWidthTwips)
{
    AskWidth(Msfg, windowWidthTwips - 450);
}

void PageReceipts::Msfg_Click()
{
    GridSortByHeaderNum(*Msfg);
}

void PageReceipts::Msfg_DragDrop(QWidget* source, int x, int y)
{
    if (source != Fme0)
        return;
    const int left = (x < 300 || x > 501) ? 300 : x;
    Fme0->move(px(left), px(y));
}

void PageReceipts::Chk_ipgo_Click()
{
    Cmd0Ent->setEnabled(!Chk_ipgo->isChecked());
}

void PageReceipts::Cmd00_Click()
{
    const int row = Msfg->Row();
    if (row >= 1) {
        const QString day = Msfg->TextMatrix(row, ReceiptColumn::Day);
        const QString kind = Msfg->TextMatrix(row, ReceiptColumn::Kind);
        const QString vehicle = Msfg->TextMatrix(row, ReceiptColumn::Vehicle);
        const QString inTime = Msfg->TextMatrix(row, ReceiptColumn::InTime);
        if (kind == QStringLiteral("입고")) {
            MsgBox(QStringLiteral("입고차량은 강제출고되지 않습니다."));
            return;
        }
        const QString now = Now().time().toString(QStringLiteral("hh:mm"));
        // The pass must change: one already gone out (or removed) is no forced exit. Its box
        // carries the reason without its number.
        if (!RunOwnWriteBody(
                QStringLiteral("Cmd00_Click"), QStringLiteral("구매차량강제출고시 오류발생"),
                [&](OwnWrite& w) { return w.executeChanging(ForcedExitStatement(day, vehicle, inTime, now)); },
                {.db = Db::Plant,
                 .commit = OwnWriteCommit::Always,
                 .failureBox = [](const QString& text, const DbError& e) { MsgBox(text + QStringLiteral("\r\n") + e.description); }}))
            return;
    }
    emit requeryRequested();
}

void PageReceipts::Image1_Click()
{
    // The first click narrows the window to 12000 twips, the second gives it back its width;
    // a window the user has resized meanwhile narrows again.
    QWidget* w = window();
    if (m_widthBeforeNarrowing > 0 && w->width() == px(12000)) {
        w->resize(m_widthBeforeNarrowing, w->height());
        m_widthBeforeNarrowing = 0;
        Image1->setToolTip(QStringLiteral("창 폭 줄이기"));
        return;
    }
    m_widthBeforeNarrowing = w->width();
    w->resize(px(12000), w->height());
    Image1->setToolTip(QStringLiteral("창 폭 되돌리기"));
}

void PageReceipts::DeleteDuplicateOpenPasses()
{
    if (MsgBox(QStringLiteral("삭제하시겠습니까?"), MsgButton::Yes | MsgButton::No, MsgIcon::Exclamation)
        != MsgButton::Yes)
        return;
    int removed = 0;
    // Its box carries the reason without its number.
    if (!RunOwnWriteBody(
            QStringLiteral("DeleteDuplicateOpenPasses"), QStringLiteral("출차안한 차량 삭제시 오류발생"),
            [](OwnWrite& w) { return w.execute(DuplicateOpenPassDelete()); },
            PlantWrite(), nullptr, &removed))
        return;
    MsgBox(QString::number(removed) + QStringLiteral("대 삭제되었습니다."));
}

bool PageReceipts::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Image1 && event->type() == QEvent::MouseButtonRelease) {
        Image1_Click();
        return true;
    }
    if (event->type() == QEvent::FocusOut) {
        for (int i : {ReceiptInvoice, ReceiptBin, ReceiptPackCount, ReceiptPalletCount})
            if (watched == Txt0[i])
                Txt0_LostFocus(i);
    }
    if (watched == Fme0) {
        // Automatic drag: pressed on the frame, released over the list.
        if (event->type() == QEvent::MouseButtonPress) {
            auto* me = static_cast<QMouseEvent*>(event);
            if (me->button() == Qt::LeftButton && Fme0->childAt(me->position().toPoint()) == nullptr) {
                m_framePressed = true;
                return true;
            }
        } else if (event->type() == QEvent::MouseButtonRelease && m_framePressed) {
            m_framePressed = false;
            const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            QWidget* target = QApplication::widgetAt(global);
            if (target && target != Fme0 && !Fme0->isAncestorOf(target)
                && (target == Msfg || Msfg->isAncestorOf(target))) {
                const QPoint p = Msfg->mapFromGlobal(global);
                Msfg_DragDrop(Fme0, p.x() * kTwips, p.y() * kTwips);
            }
            return true;
        }
    }
    return WeighingPage::eventFilter(watched, event);
}

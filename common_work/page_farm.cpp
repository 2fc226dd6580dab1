#include "page_farm.h"

#include "commonworkpage.h"
#include "controls.h"
#include "twips.h"

#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolTip>

#include <algorithm>

using namespace commonwork;

namespace {
// The designed calendar (tab set's coordinates, twips): the frame's top, the headings, the first
// row of cells, the pitch of rows and columns and a cell's size.
constexpr int kFrameLeft = 90;
constexpr int kFrameTop = 1500;
constexpr int kHeadTop = 1650;
constexpr int kCellLeft = 150;
constexpr int kCellTop = 2120;
constexpr int kColPitch = 1920;
constexpr int kRowPitch = 1530;
constexpr int kCellWidth = 1905;
constexpr int kCellHeight = 1515;
constexpr int kLineLeft = 60;
constexpr int kLineWidth = 1770;
constexpr int kLineTops[4] = {630, 840, 1050, 1260};
constexpr int kLineHeight = 195;
// The closest the calendar is drawn where the page is small.
constexpr int kMinFrameTop = 900;
// The record frame and the totals frame right of the calendar.
constexpr int kSideWidth = 5460;
constexpr int kSideGap = 150;

const char* const kBoxCaptions[PageFarm::kBoxes] = {"일자", "주령", "일령", "수당급이량", "폐사", "총산란수", "왕란", "특란", "대란",
                                                    "중란", "소란", "경란", "등외란", "주의사항", "공지사항", "헨하우스", "헨데이"};
// Where each box stands in the record frame: column (0 left, 1 right, 2 the whole width) and row.
struct BoxPlace {
    int column;
    int row;
};
constexpr BoxPlace kBoxPlaces[PageFarm::kBoxes] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8},
                                                   {1, 3}, {1, 4}, {1, 5}, {1, 6}, {2, 9}, {2, 10}, {1, 0}, {1, 1}};
constexpr int kBoxRowTop = 330;
constexpr int kBoxRowPitch = 390;
constexpr int kCaptionWidth = 990;
constexpr int kColumnWidth = 2640;

void setBackground(QWidget* w, const QColor& c)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
}
} // namespace

PageFarm::PageFarm(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PageFarm"));
    DtpCar = MakeDatePicker(this, "DtpCar");
    PlaceOnPage(DtpCar, 120, 480, 1600, kBoxHeight);
    CmdToday = PageButton(this, "CmdToday", QStringLiteral("오늘"), 1900, 465, 900);

    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setFrameShadow(QFrame::Plain);

    // The week from Sunday (left, red) to Saturday (blue).
    const char* const names[WeekdayHeadings] = {"월", "화", "수", "목", "금", "토", "일"};
    for (int i = 0; i < WeekdayHeadings; ++i) {
        Label5[i] = MakeLabel(this, QStringLiteral("Label5_%1").arg(i).toUtf8().constData(), QString::fromUtf8(names[i]));
        Label5[i]->setAlignment(Qt::AlignCenter);
        QFont f = Label5[i]->font();
        f.setBold(true);
        Label5[i]->setFont(f);
    }
    Label5[HeadingSun]->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    Label5[HeadingSat]->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));

    QFont small = font();
    small.setPointSizeF(std::max(7.0, small.pointSizeF() - 1));
    for (int i = 0; i < kCalendarCells; ++i) {
        LblDt[i] = MakeLabel(this, QStringLiteral("LblDt_%1").arg(i).toUtf8().constData(), QString());
        LblDt[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        LblDt[i]->setFrameShape(QFrame::Box);
        LblDt[i]->setFrameShadow(QFrame::Plain);
        LblDt[i]->setIndent(3);
        LblDt[i]->installEventFilter(this);
        LblDt[i]->hide();
        QLabel** lines[4] = {Lbl1, Lbl2, Lbl3, Lbl4};
        for (int k = 0; k < 4; ++k) {
            QLabel* l = MakeLabel(this, QStringLiteral("Lbl%1_%2").arg(k + 1).arg(i).toUtf8().constData(), QString());
            l->setFont(small);
            // A click on a line is a click on its cell.
            l->setAttribute(Qt::WA_TransparentForMouseEvents);
            l->hide();
            lines[k][i] = l;
        }
    }

    fme산란 = PageFrame(this, "fme산란", QStringLiteral("일일산란내용 입력하세요"), 0, 480, kSideWidth, 5250);
    const QColor lightGreen(192, 255, 192);
    for (int i = 0; i < kBoxes; ++i) {
        const BoxPlace& p = kBoxPlaces[i];
        const int left = 120 + (p.column == 1 ? kColumnWidth : 0);
        const int top = kBoxRowTop + p.row * kBoxRowPitch;
        Lbl산란입력[i] = FrameLabel(fme산란, QStringLiteral("Lbl산란입력_%1").arg(i).toUtf8().constData(),
                                  QString::fromUtf8(kBoxCaptions[i]), left, top + 45);
        const int width = p.column == 2 ? kSideWidth - 240 - kCaptionWidth : kColumnWidth - kCaptionWidth - 120;
        Txt산란입력[i] = FrameTextBox(fme산란, QStringLiteral("Txt산란입력_%1").arg(i).toUtf8().constData(),
                                    left + kCaptionWidth, top, width);
        if (i >= RecordFeedPerBird && i != RecordCaution && i != RecordNotice)
            Txt산란입력[i]->setText(QStringLiteral("0"));
        if (i <= RecordDayAge || i == RecordTotalEggs || i == RecordHenHouse || i == RecordHenDay)
            setBackground(Txt산란입력[i], lightGreen);
        if (i >= RecordFeedPerBird && i <= RecordOffGrade)
            Txt산란입력[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    Cmd산란 = FrameButton(fme산란, "Cmd산란", QStringLiteral("저장"), kSideWidth - 1220, kBoxRowTop + 11 * kBoxRowPitch + 30, 1100);

    Frame1 = PageFrame(this, "Frame1", QStringLiteral("입식이후 집계"), 0, 5850, kSideWidth, 2000);
    for (int i = 0; i < kTotals; ++i) {
        LblTot[i] = FrameLabel(Frame1, QStringLiteral("LblTot_%1").arg(i).toUtf8().constData(), QString(),
                               120 + (i % 2) * kColumnWidth, 330 + (i / 2) * 230);
        LblTot[i]->resize(px(kColumnWidth - 120), px(225));
    }
    PlaceCalendar(kCalendarFiveRows);
}

void PageFarm::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    PlaceCalendar(m_frameTwips);
}

bool PageFarm::eventFilter(QObject* watched, QEvent* event)
{
    // The note line lets the mouse through to its cell: the cell shows the whole note for it.
    if (event->type() == QEvent::ToolTip) {
        for (int i = 0; i < kCalendarCells; ++i)
            if (watched == LblDt[i]) {
                auto* help = static_cast<QHelpEvent*>(event);
                const QRect line = Lbl4[i]->geometry().translated(-LblDt[i]->pos());
                const QString note = Lbl4[i]->toolTip();
                if (!note.isEmpty() && !Lbl4[i]->isHidden() && line.contains(help->pos()))
                    QToolTip::showText(help->globalPos(), note, LblDt[i], line);
                else
                    QToolTip::hideText();
                return true;
            }
    }
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int i = 0; i < kCalendarCells; ++i)
            if (watched == LblDt[i] && !LblDt[i]->isHidden()) {
                emit dayCellClicked(i);
                return true;
            }
    }
    return QWidget::eventFilter(watched, event);
}

void PageFarm::PlaceCalendar(int frameHeightTwips)
{
    m_frameTwips = frameHeightTwips;
    // The page in the tab set's coordinates (twips).
    const int pageHeight = height() * kTwips + kTabRowTwips;
    const int pageWidth = width() * kTwips;
    // Across: the side frames keep their width; the columns come closer where the page is narrow.
    const int colPitch = std::clamp((pageWidth - kSideWidth - kSideGap - 2 * kCellLeft) / 7, 1100, kColPitch);
    const int cellWidth = colPitch - (kColPitch - kCellWidth);
    // Down: the frame at its designed place and height where the page holds it, else moved up and
    // shrunk to the page's bottom.
    const int frameTop = std::clamp(pageHeight - 60 - frameHeightTwips, kMinFrameTop, kFrameTop);
    const double scale = std::min(1.0, double(pageHeight - 60 - frameTop) / frameHeightTwips);
    const auto y = [&](int designed) { return frameTop + int((designed - kFrameTop) * scale); };
    const int frameWidth = 7 * colPitch + 2 * (kCellLeft - kFrameLeft) - (kColPitch - kCellWidth);
    PlaceOnPage(Shape1, kFrameLeft, frameTop, frameWidth, int(frameHeightTwips * scale));
    for (int c = 0; c < 7; ++c) {
        // Sunday's heading stands first.
        const int heading = (c + HeadingSun) % WeekdayHeadings;
        PlaceOnPage(Label5[heading], kCellLeft + c * colPitch, y(kHeadTop), cellWidth, std::max(240, y(kCellTop) - y(kHeadTop) - 30));
    }
    const int lineHeight = std::max(px(kLineHeight), QFontMetrics(Lbl1[0]->font()).height()) * kTwips;
    for (int i = 0; i < kCalendarCells; ++i) {
        const int left = kCellLeft + (i % 7) * colPitch;
        const int top = y(kCellTop + (i / 7) * kRowPitch);
        const int cellHeight = y(kCellTop + kCellHeight) - y(kCellTop);
        PlaceOnPage(LblDt[i], left, top, cellWidth, cellHeight);
        QLabel* lines[4] = {Lbl1[i], Lbl2[i], Lbl3[i], Lbl4[i]};
        for (int k = 0; k < 4; ++k) {
            // The designed place, but never so close that a line covers the next or leaves the cell.
            const int designed = top + int(kLineTops[k] * scale);
            const int fromBottom = top + cellHeight - (4 - k) * lineHeight - 30;
            PlaceOnPage(lines[k], left + kLineLeft, std::min(designed, fromBottom), cellWidth - (kCellWidth - kLineWidth), lineHeight);
        }
        ShowNote(i, Lbl4[i]->toolTip());
    }
    const int sideLeft = kFrameLeft + frameWidth + kSideGap;
    fme산란->move(px(sideLeft), fme산란->y());
    Frame1->move(px(sideLeft), Frame1->y());
    Shape1->lower();
}

void PageFarm::ShowNote(int cell, const QString& note)
{
    QLabel* line = Lbl4[cell];
    line->setToolTip(note);
    const int room = line->contentsRect().width() - 2 * line->margin() - std::max(0, line->indent());
    line->setText(line->fontMetrics().elidedText(note, Qt::ElideRight, std::max(0, room)));
}

#include "page_basedata.h"

#include "controls.h"
#include "twips.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

using namespace financecost;

namespace {
constexpr int kButtonLeft = 300;
constexpr int kButtonWidth = 3000;
constexpr int kNoteLeft = kButtonLeft + kButtonWidth + 200;
} // namespace

PageBaseData::PageBaseData(QWidget* parent)
    : FinanceCostPage(QStringLiteral("기초자료2"), parent)
{
    // The monthly copy: from the month of Txt전월 to that of Txt당월.
    Command1 = Named<QPushButton>(this, "Command1", QStringLiteral("전월기초자료를 당월에 Copy"));
    PlaceOnPage(Command1, kButtonLeft, 600, kButtonWidth, 450);
    Label10 = Named<QLabel>(this, "Label10", QStringLiteral("전월"));
    PlaceOnPage(Label10, kNoteLeft, 680);
    Txt전월 = MakeTextBox(this, "Txt전월");
    Txt전월->setMaxLength(6);
    Txt전월->setAlignment(Qt::AlignCenter);
    PlaceOnPage(Txt전월, kNoteLeft + 500, 630, 1000, 315);
    Label21 = Named<QLabel>(this, "Label21", QStringLiteral("당월"));
    PlaceOnPage(Label21, kNoteLeft + 1700, 680);
    Txt당월 = MakeTextBox(this, "Txt당월");
    Txt당월->setMaxLength(6);
    Txt당월->setAlignment(Qt::AlignCenter);
    PlaceOnPage(Txt당월, kNoteLeft + 2200, 630, 1000, 315);

    // The interest basis, from the last day of the previous month to today or over the period.
    Command2 = Named<QPushButton>(this, "Command2", QStringLiteral("채권이자금액 자동생성"));
    PlaceOnPage(Command2, kButtonLeft, 1350, kButtonWidth, 450);
    Label20 = Named<QLabel>(this, "Label20",
                            QStringLiteral("일자 입력 안함 : 시작일자는 전월말일이 선택되며, 종료일자는 오늘일자가 됨"));
    PlaceOnPage(Label20, kNoteLeft, 1430);
    Command4 = Named<QPushButton>(this, "Command4", QStringLiteral("채권이자금액 수동생성"));
    PlaceOnPage(Command4, kButtonLeft, 2000, kButtonWidth, 450);
    Label19 = Named<QLabel>(this, "Label19", QStringLiteral("일자 필수 입력 : 시작일자를 전월말일을 선택해야함."));
    PlaceOnPage(Label19, kNoteLeft, 2080);

    // The stores' expenses over their customers, for the month of the period's start.
    Command3 = Named<QPushButton>(this, "Command3", QStringLiteral("직매소비용 거래처별 나눔"));
    PlaceOnPage(Command3, kButtonLeft, 2750, kButtonWidth, 450);
    Label17 = Named<QLabel>(this, "Label17", QStringLiteral("시작일자의 년월을 참조합니다."));
    PlaceOnPage(Label17, kNoteLeft, 2830);

    // The progress of a long run.
    ProgressBar1 = Named<QProgressBar>(this, "ProgressBar1");
    ProgressBar1->setTextVisible(true);
    PlaceOnPage(ProgressBar1, kButtonLeft, 3500, 8000, 300);
    ProgressBar1->hide();
}

void PageBaseData::beginRun(int total)
{
    for (QPushButton* b : {Command1, Command2, Command3, Command4})
        b->setEnabled(false);
    ProgressBar1->setRange(0, qMax(total, 1));
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    m_shown.start();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void PageBaseData::step(int done)
{
    // The bar paints itself at once when its value moves: it moves ten times a second, as the
    // window paints, and at the end.
    if (m_shown.elapsed() < 100 && done < ProgressBar1->maximum())
        return;
    m_shown.restart();
    ProgressBar1->setValue(done);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void PageBaseData::endRun()
{
    ProgressBar1->hide();
    for (QPushButton* b : {Command1, Command2, Command3, Command4})
        b->setEnabled(true);
}

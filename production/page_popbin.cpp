#include "page_popbin.h"

#include "appsettings.h"
#include "connections.h"
#include "ownwrite.h"
#include "flexgrid.h"
#include "frmpro1.h"
#include "gridfill.h"
#include "messages.h"
#include "numberformat.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <cmath>

namespace {
ShutdownStarter& shutdownStarter()
{
    static ShutdownStarter starter;
    return starter;
}

void setCaptionColour(QCheckBox* box, const QColor& colour)
{
    QPalette pal = box->palette();
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::ButtonText, colour);
    box->setPalette(pal);
}
} // namespace

QString CloseMinuteText(const QDateTime& now)
{
    return now.toString(QStringLiteral("HH시mm분"));
}

QString ReservedCloseTime(const QDateTime& now, const QString& minutes)
{
    double n = 0;
    if (!ParseNumber(minutes, &n) || std::abs(n) > 1e9)
        return QStringLiteral("23시50분");
    return CloseMinuteText(now.addSecs(qint64(std::nearbyint(n)) * 60));
}

void SetShutdownStarter(ShutdownStarter starter)
{
    shutdownStarter() = std::move(starter);
}

bool RequestShutdown()
{
    const QString command = GetSetting(QStringLiteral("Programs"), QStringLiteral("ShutdownCommand"),
                                       QStringLiteral("systemctl poweroff")).trimmed();
    QStringList parts = QProcess::splitCommand(command.isEmpty() ? QStringLiteral("systemctl poweroff") : command);
    const QString program = parts.takeFirst();
    if (shutdownStarter())
        return shutdownStarter()(program, parts);
    return QProcess::startDetached(program, parts);
}

PagePopBin::PagePopBin(QWidget* parent)
    : ProPage(QStringLiteral("빈(POP)"), parent)
{
    setObjectName(QStringLiteral("PagePopBin"));
    Chk61 = new QCheckBox(QStringLiteral("예약"), this);
    Chk61->setObjectName(QStringLiteral("Chk61"));
    PlaceOnPage(Chk61, 120, 450, 1000, 270);
    Txt60 = new QLineEdit(this);
    Txt60->setObjectName(QStringLiteral("Txt60"));
    Txt60->setAlignment(Qt::AlignRight);
    PlaceOnPage(Txt60, 1140, 420, 600, 315);
    Label21 = new QLabel(QStringLiteral("분후 실행하고 PC종료(               )"), this);
    Label21->setObjectName(QStringLiteral("Label21"));
    PlaceOnPage(Label21, 1800, 480, 0, 270);
    Label21->adjustSize();
    // The reserved time stands between the parentheses of the sentence.
    Label22 = new QLabel(this);
    Label22->setObjectName(QStringLiteral("Label22"));
    Label22->setAlignment(Qt::AlignCenter);
    {
        const QFontMetrics fm(Label21->font());
        const QString text = Label21->text();
        const int open = fm.horizontalAdvance(text.left(text.indexOf(QLatin1Char('(')) + 1));
        const int blanks = fm.horizontalAdvance(text.left(text.indexOf(QLatin1Char(')')))) - open;
        Label22->setGeometry(Label21->x() + open, Label21->y(), blanks, Label21->height());
    }
    const int right = (Label21->x() + Label21->width()) * kTwips;
    Cmd60 = new QPushButton(QStringLiteral("일일업무마감"), this);
    Cmd60->setObjectName(QStringLiteral("Cmd60"));
    PlaceOnPage(Cmd60, right + 300, 405, 1700, 345);
    Chk60 = new QCheckBox(QStringLiteral("금일 현재고"), this);
    Chk60->setObjectName(QStringLiteral("Chk60"));
    Chk60->setChecked(true);
    PlaceOnPage(Chk60, right + 2200, 450, 1600, 270);
    Msfg6 = new FlexGrid(this);
    Msfg6->setObjectName(QStringLiteral("Msfg6"));
    PlaceOnPage(Msfg6, 120, 810, 18000, 7000);

    connect(Cmd60, &QPushButton::clicked, this, [this] { Cmd60_Click(); });
    connect(Chk61, &QCheckBox::clicked, this, &PagePopBin::Chk61_Click);
}

void PagePopBin::LayoutGrids()
{
    SetGridHeadings(*Msfg6, {
        {"No", 500},   {"일자", 1100},     {"빈번호", 650},   {"코드", 1000},     {"원료/제품명", 2000},
        {"SEQ", 700},  {"SCALE", 800},     {"재고", 1000},    {"최대용량", 1000}, {"FALL", 900},
        {"OVER", 900}, {"UNDER", 900},     {"FASTFEED", 900}, {"SLOWFEED", 900},  {"JOGON", 900},
        {"JOGOFF", 900}, {"TMPBIN", 700},  {"구분", 1100},    {"입력일자", 1700}
    }, 300);
}

FlexGrid* PagePopBin::ExportGrid()
{
    return Msfg6;
}

void PagePopBin::Query(const ProQueryContext& context)
{
    RedrawOff off(*Msfg6);
    Msfg6->setRows(1);
    Frame()->LblItem->clear();
    const bool current = Chk60->isChecked();
    const SqlBuilder q = BinStockQuery(current, QString::number(context.fromDay), QString::number(context.toDay));
    if (current) {
        const QDate today = Frame()->Now().date();
        Frame()->DTPicker1->setDate(today);
        Frame()->DTPicker2->setDate(today);
    }
    RecordSet rs;
    if (!OpenPlantQuery(q, rs))
        return;
    const auto yellow = [](const RecordSet&) { return QColor(255, 255, 0); };
    const QString whole = QStringLiteral("#,##0");
    QList<GridColumn> columns{
        {.col = BinStockColumn::Day, .field = QStringLiteral("dt"), .format = QStringLiteral("@@@@-@@-@@"), .prefix = QStringLiteral(" ")},
        {.col = BinStockColumn::Bin, .field = QStringLiteral("bin"), .backColor = yellow},
        {.col = BinStockColumn::Code, .text = [](const RecordSet& r) {
             return r.isNull(QStringLiteral("mt_code")) ? QString() : QStringLiteral(" ") + r.text(QStringLiteral("mt_code"));
         }},
        {.col = BinStockColumn::Name, .field = QStringLiteral("nm")},
        {.col = BinStockColumn::Seq, .field = QStringLiteral("seq")},
        {.col = BinStockColumn::Scale, .field = QStringLiteral("scale")},
        {.col = BinStockColumn::Stock, .field = QStringLiteral("stock"), .format = whole, .backColor = yellow},
        {.col = BinStockColumn::Capacity, .field = QStringLiteral("capacity"), .format = whole},
        {.col = BinStockColumn::Fall, .field = QStringLiteral("fall"), .format = whole},
        {.col = BinStockColumn::Over, .field = QStringLiteral("over"), .format = whole},
        {.col = BinStockColumn::Under, .field = QStringLiteral("under"), .format = whole},
        {.col = BinStockColumn::FastFeed, .field = QStringLiteral("fastfeed"), .format = whole},
        {.col = BinStockColumn::SlowFeed, .field = QStringLiteral("slowfeed"), .format = whole},
        {.col = BinStockColumn::JogOn, .field = QStringLiteral("jogon"), .format = whole},
        {.col = BinStockColumn::JogOff, .field = QStringLiteral("jogoff"), .format = whole},
        {.col = BinStockColumn::TempBin, .field = QStringLiteral("tempbin")},
        {.col = BinStockColumn::Kind, .field = QStringLiteral("gubun")},
    };
    if (!current)
        columns << GridColumn{.col = BinStockColumn::Entered, .field = QStringLiteral("입력일"), .format = QStringLiteral("yyyy-mm-dd hh:nn:ss")};
    GridFillOptions options;
    options.rowHeight = 300;
    FillGrid(*Msfg6, rs, columns, options);
}

bool PagePopBin::Reserved() const
{
    return Chk61->isChecked();
}

bool PagePopBin::Cmd60_Click()
{
    if (!CurrentProductionRights().pageEnabled[6])
        return false;
    const bool reserved = Reserved();
    if (!reserved
        && MsgBox(QStringLiteral("일일마감을 하시겠습니까?"), MsgButton::Yes | MsgButton::No, MsgIcon::Exclamation,
                  QStringLiteral("빈재고등록"))
            != MsgButton::Yes)
        return false;
    // Its box tells the database's description without the error's number.
    const bool saved = RunOwnWriteBody(
        QStringLiteral("Cmd60_Click"), QStringLiteral("빈재고 마감중 오류가 발생하였습니다."),
        [&](OwnWrite& w) {
            return w.execute(DailyCloseDeleteStatement()) && w.execute(DailyCloseCopyStatement());
        },
        {.db = Db::Plant,
         .commit = OwnWriteCommit::Always,
         .failureBox = [](const QString& text, const DbError& e) {
             MsgBox(e.description.isEmpty() ? text : text + QStringLiteral("\r\n") + e.description, MsgButton::Ok);
         }});
    if (!saved)
        return false;
    if (!reserved)
        MsgBox(QStringLiteral("빈재고 저장하였습니다."), MsgButton::Ok);
    return saved;
}

void PagePopBin::Chk61_Click()
{
    if (Chk61->isChecked()) {
        Label22->setText(ReservedCloseTime(Frame()->Now(), Txt60->text()));
        Chk61->setText(QStringLiteral("예약중"));
        setCaptionColour(Chk61, QColor(255, 0, 0));
    } else {
        Txt60->clear();
        Label22->clear();
        Chk61->setText(QStringLiteral("예약"));
        setCaptionColour(Chk61, QColor(0, 0, 0));
    }
    emit reservationChanged(Chk61->isChecked());
}

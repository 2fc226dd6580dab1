#include "frmattendance.h"

#include "connections.h"
#include "controls.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "gridroutines.h"
#include "hrgrids.h"
#include "hrrules.h"
#include "loginstate.h"
#include "messages.h"
#include "numberformat.h"
#include "ownwrite.h"
#include "recordset.h"
#include "routines.h"
#include "twips.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>

namespace {
// 600 twips wider than drawn for the old screen font, so that the list's columns fit their texts
// in the program's wider Korean font beside the vertical scroll bar.
constexpr int kWidthForFont = 600;
constexpr int kClientWidth = 7110 + kWidthForFont;
constexpr int kClientHeight = 9045;
constexpr int kGridTop = 1650;

// A time of a DATE column as the list shows it: " hh:mm:ss", empty for none.
QString timeCell(const RecordSet& rs, const char* field)
{
    const QDateTime t = rs.dateTime(QString::fromUtf8(field));
    return t.isValid() ? QLatin1Char(' ') + t.toString(QStringLiteral("HH:mm:ss")) : QString();
}

// A time stored as the digits hhmmss (a number or a text): " hh:mm:ss", empty for none.
QString digitsTimeCell(const RecordSet& rs, const char* field)
{
    const QVariant v = rs.value(QString::fromUtf8(field));
    if (v.isNull() || v.toString().trimmed().isEmpty())
        return QString();
    return QLatin1Char(' ') + FormatValue(v, QStringLiteral("00:00:00"));
}

// The columns of the list after the running number.
QList<GridColumn> listColumns()
{
    QList<GridColumn> cols;
    GridColumn day;
    day.col = AttendanceColumn::Day;
    day.text = [](const RecordSet& rs) {
        const QString d = rs.text(QStringLiteral("일자"));
        return d.isEmpty() ? QStringLiteral(" ") : QLatin1Char(' ') + FormatText(d, QStringLiteral("@@@@/@@/@@"));
    };
    cols << day;
    GridColumn name;
    name.col = AttendanceColumn::Name;
    name.field = QStringLiteral("성명");
    name.align = flexAlignCenterCenter;
    cols << name;
    const struct { int col; const char* field; bool date; } times[] = {
        {AttendanceColumn::CheckIn, "cg", true}, {AttendanceColumn::CheckOut, "tg", true},
        {AttendanceColumn::Out, "wc", false}, {AttendanceColumn::Back, "gs", false}};
    for (const auto& t : times) {
        GridColumn c;
        c.col = t.col;
        const char* field = t.field;
        if (t.date)
            c.text = [field](const RecordSet& rs) { return timeCell(rs, field); };
        else
            c.text = [field](const RecordSet& rs) { return digitsTimeCell(rs, field); };
        cols << c;
    }
    GridColumn leave;
    leave.col = AttendanceColumn::Leave;
    leave.text = [](const RecordSet& rs) { return rs.isNull(QStringLiteral("휴가")) ? QString() : QStringLiteral("휴가"); };
    cols << leave;
    GridColumn empNo;
    empNo.col = AttendanceColumn::EmployeeNo;
    empNo.field = QStringLiteral("b사번");
    cols << empNo;
    return cols;
}
} // namespace

Frm근태::Frm근태(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Frm근태"));
    setWindowTitle(QStringLiteral("근태조회"));
    setFixedSize(px(kClientWidth), px(kClientHeight));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(px(1560) - 2 * px(30)));
    Image1->setAlignment(Qt::AlignCenter);
    Place(Image1, -30, -30, 1560, 1560);

    // The title, a silver copy drawn over it 30 twips to the right and below.
    QFont title(QStringLiteral("HY헤드라인M"));
    title.setPointSizeF(27.75);
    title.setBold(true);
    const int titleLeft[2] = {1800, 1830};
    const int titleTop[2] = {210, 240};
    const char* titleColour[2] = {"color: black;", "color: #C0C0C0;"};
    for (int i = 0; i < 2; ++i) {
        Label8[i] = new QLabel(QStringLiteral("출퇴근 내역조회"), this);
        Label8[i]->setObjectName(QStringLiteral("Label8(%1)").arg(i + 2));
        Label8[i]->setFont(title);
        Label8[i]->setStyleSheet(QString::fromLatin1(titleColour[i]));
        Label8[i]->setAttribute(Qt::WA_TranslucentBackground);
        Place(Label8[i], titleLeft[i], titleTop[i]);
        Label8[i]->adjustSize();
    }

    Label1 = MakeLabel(this, "Label1", QStringLiteral("기간"));
    Place(Label1, 1560, 1170);
    // A date box drawn wider than its design (never narrower than its date) moves what follows
    // it on the line to the right by as much, so the "~" and the name stay beside the boxes.
    int wider = 0;
    auto placeAfter = [&wider](QWidget* w, int left, int top, int width = 0, int height = 0) {
        Place(w, left, top, width, height);
        w->move(w->x() + wider, w->y());
        if (width > 0)
            wider += std::max(0, w->width() - px(width));
    };
    Dtp1 = MakeDatePicker(this, "Dtp1");
    placeAfter(Dtp1, 1950, 1110, 1305, 285);
    Label11 = MakeLabel(this, "Label11", QStringLiteral("~"));
    placeAfter(Label11, 3270, 1170);
    Label4 = MakeLabel(this, "Label4", QStringLiteral("↓입력일"));
    Label4->setStyleSheet(QStringLiteral("color: %1;").arg(Bgr(0x008080FF).name()));
    placeAfter(Label4, 3540, 900);
    Dtp2 = MakeDatePicker(this, "Dtp2");
    placeAfter(Dtp2, 3420, 1110, 1305, 285);
    Label2 = MakeLabel(this, "Label2", QStringLiteral("이름"));
    placeAfter(Label2, 4830, 1170);
    Txt사번 = MakeTextBox(this, "Txt사번");
    placeAfter(Txt사번, 5220, 1110, 795, 285);
    Command1 = PictureAbovePushButton(this, "Command1", QStyle::SP_BrowserReload, QStringLiteral("근태조회"));
    Command1->setDefault(true);
    placeAfter(Command1, 6060, 810, 915, 825);

    KeepGridsInside(this);
    Msfg1 = new FlexGrid(this);
    Msfg1->setObjectName(QStringLiteral("Msfg1"));
    Msfg1->setFixedCols(1);
    Place(Msfg1, 60, kGridTop, 6975 + kWidthForFont, 4395);

    connect(Command1, &QPushButton::clicked, this, &Frm근태::Command1_Click);
    connect(Msfg1, &FlexGrid::Click, this, &Frm근태::Msfg1_Click);
    connect(Msfg1, &FlexGrid::DblClick, this, &Frm근태::Msfg1_DblClick);
}

void Frm근태::Form_Load(const QDate& today)
{
    Dtp1->setDate(today);
    Dtp2->setDate(today);
    hr::LayoutGrid(*Msfg1, hr::AttendanceListHeadings());
    hr::CentreHeadings(*Msfg1, 1, 9);
    Msfg1->setColAlignmentFixed(0, flexAlignLeftCenter);
    Msfg1->setColAlignment(AttendanceColumn::Name, flexAlignCenterCenter);
    Form_Resize();
}

void Frm근태::Form_Resize()
{
    // The dialog's height with its title bar less 2100 twips: the grid reaches down to the bottom
    // of the dialog, and never beyond it (the dialog keeps it inside).
    const int h = WindowHeightTwips(this);
    if (h > 4000)
        AskHeight(Msfg1, h - 2100);
}

void Frm근태::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Form_Resize();
}

void Frm근태::Command1_Click()
{
    const SqlBuilder q = AttendanceListStatement(Dtp1->date(), Dtp2->date(), Txt사번->text());
    RedrawOff off(*Msfg1);
    RecordSet rs;
    const bool rows = OpenQuery(q, rs);
    Msfg1->setRows(1);
    if (rows) {
        GridFillOptions options;
        options.rowHeight = 300;
        FillGrid(*Msfg1, rs, listColumns(), options);
        // The columns as wide as their texts: the leave column, where a manual leave is entered,
        // stays in view beside the vertical scroll bar.
        FitColumnsToTexts(*Msfg1);
    }
    rs.close();
}

void Frm근태::Msfg1_Click()
{
    GridSortByHeaderNum(*Msfg1);
}

void Frm근태::Msfg1_DblClick()
{
    ManualEntry(Msfg1->MouseRow(), Msfg1->MouseCol(), GetLocalIp());
}

void Frm근태::ManualEntry(int row, int col, const QString& localIp)
{
    const QString userIp = Login().gUserIp;
    if (!IsRegisteredPc(localIp, userIp)) {
        MsgBox(localIp + userIp);
        return;
    }
    if (Msfg1->Rows() <= 1 || row < 1 || row >= Msfg1->Rows())
        return;
    const QString cell = Msfg1->TextMatrix(row, col).trimmed();
    const bool onLeave = !Msfg1->TextMatrix(row, AttendanceColumn::Leave).trimmed().isEmpty();
    const QString emp = Msfg1->TextMatrix(row, AttendanceColumn::EmployeeNo).trimmed();
    ManualAttendance kind;
    QString question;
    if (col == AttendanceColumn::CheckIn && !cell.isEmpty()) {
        kind = ManualAttendance::CheckIn;
        question = QStringLiteral(" 일자 출근 체크를 하시겠습니까?");
    } else if (col == AttendanceColumn::CheckOut && !cell.isEmpty()) {
        kind = ManualAttendance::CheckOut;
        question = QStringLiteral(" 일자 퇴근 체크를 하시겠습니까?");
    } else if (col == AttendanceColumn::Leave && cell.isEmpty()) {
        kind = ManualAttendance::Leave;
        question = QStringLiteral(" 일자 휴가 체크를 하시겠습니까?");
    } else {
        return;
    }
    if (kind != ManualAttendance::Leave && onLeave) {
        MsgBox(QStringLiteral("휴가상태입니다"));
        return;
    }
    const QDate day = Dtp2->date();
    if (MsgBox(day.toString(QStringLiteral("yyyy/MM/dd")) + question, MsgButton::Yes | MsgButton::No, MsgIcon::Exclamation)
        != MsgButton::Yes)
        return;
    // The entry is for Dtp2's day, the day the question names: a check-out or leave changes that
    // day's record when there is one, else it adds one, in one write, whatever day the clicked row
    // shows (the listed period may hold other days, or none). A refused statement shows the
    // standard box; the dialog stays as it is.
    const QString dayText = day.toString(QStringLiteral("yyyyMMdd"));
    RunOwnWriteBody(
        QStringLiteral("ManualEntry"), QString(),
        [&](OwnWrite& w) {
            if (kind != ManualAttendance::CheckIn) {
                int changed = 0;
                if (!w.execute(ManualAttendanceUpdate(kind, dayText, emp), &changed))
                    return false;
                if (changed > 0)
                    return true;
            }
            return w.execute(ManualAttendanceInsert(kind, dayText, emp));
        },
        QueryFailureBoxOptions(Db::Erp));
}

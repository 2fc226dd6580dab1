// The packaging frames of page 0: bag and ton-bag items ordered and loaded on a day, and the
// production the orders of the window's range need.
#include "page_orders.h"

#include "connections.h"
#include "controls.h"
#include "flexgrid.h"
#include "frmpro1.h"
#include "gridfill.h"
#include "gridroutines.h"
#include "messages.h"
#include "recordset.h"
#include "routines.h"
#include "pagefit.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {
const QColor kLoadedGreen(230, 255, 230);
const QColor kTotalYellow(255, 255, 0);

// The order lines that count: sales and returns from 502 to 912.
void countedLines(SqlBuilder& q, const char* indent)
{
    q.line(QString::fromLatin1(indent) + QStringLiteral("and    a.sddcto in ('SO','SU','CO','CU')"))
        .line(QString::fromLatin1(indent) + QStringLiteral("and    a.sdlttr >= 502 and a.sdlttr <= 912"));
}

QPushButton* frameButton(QWidget* parent, const char* name, const QString& caption, int left, int width)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    Place(b, left, 270, width, 360);
    return b;
}

QPushButton* pictureButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon, const QString& tip, int left)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(parent->style()->standardIcon(icon));
    b->setToolTip(tip);
    Place(b, left, 270, 450, 360);
    return b;
}
} // namespace

SqlBuilder PackShipmentQuery(const QDate& day, bool byLoadingDay)
{
    SqlBuilder q;
    if (byLoadingDay) {
        const QString d = day.toString(QStringLiteral("yyyyMMdd"));
        q.line("select f_get_jd(a.sdtrdj) sdtrdj,trim(a.sdlitm) sdlitm,sum(a.sduorg / 100.0) sduorg1,a.sduom,")
            .line(OrderKilograms() + QStringLiteral(" as wt1"))
            .line("from   proddta.f4211 a")
            .line("join   tesmar.pjtime b on a.sddoco = b.doco and a.sddcto = b.dcto")
            .line(QStringLiteral("where  b.pjdate >= to_date(") + q.bind(d + QStringLiteral("000000"))
                  + QStringLiteral(",'yyyymmddhh24miss')"))
            .line(QStringLiteral("and    b.pjdate <= to_date(") + q.bind(d + QStringLiteral("235959"))
                  + QStringLiteral(",'yyyymmddhh24miss')"));
        countedLines(q, "");
        q.line("group  by f_get_jd(a.sdtrdj),a.sdlitm,a.sduom")
            .line("order  by f_get_jd(a.sdtrdj),trim(a.sdlitm),a.sduom");
        return q;
    }
    const int j = int(ToJulian(day));
    q.line("select a.sdtrdj,a.sdlitm,a.sduorg,b.sduorg1,a.sduom,a.wt,b.wt1")
        .line("from   (select f_get_jd(a.sdtrdj) sdtrdj,trim(a.sdlitm) sdlitm,sum(a.sduorg / 100.0) sduorg,a.sduom,")
        .line(QStringLiteral("               ") + OrderKilograms() + QStringLiteral(" as wt"))
        .line("        from   proddta.f4211 a")
        .line(QStringLiteral("        where  a.sdtrdj = ") + q.bind(j));
    countedLines(q, "        ");
    q.line("        and    substr(a.sdlitm,7,1) <> 'B'")
        .line("        group  by f_get_jd(a.sdtrdj),a.sdlitm,a.sduom) a")
        .line("left   join (select f_get_jd(a.sdtrdj) sdtrdj,trim(a.sdlitm) sdlitm,sum(a.sduorg / 100.0) sduorg1,a.sduom,")
        .line(QStringLiteral("                    ") + OrderKilograms() + QStringLiteral(" as wt1"))
        .line("             from   proddta.f4211 a")
        .line("             join   tesmar.pjtime b on a.sddoco = b.doco and a.sddcto = b.dcto")
        .line(QStringLiteral("             where  a.sdtrdj = ") + q.bind(j));
    countedLines(q, "             ");
    q.line("             group  by f_get_jd(a.sdtrdj),a.sdlitm,a.sduom) b")
        .line("       on a.sdtrdj = b.sdtrdj and a.sdlitm = b.sdlitm and a.sduom = b.sduom")
        .line("order  by a.sdlitm,a.sduom");
    return q;
}

SqlBuilder PackProductionQuery(const ProQueryContext& c)
{
    SqlBuilder q;
    q.line("select a.sdlitm,f_get_item('18',a.sdlitm) litm,sum(a.sduorg / 100.0) sduorg,a.sduom,")
        .line(OrderKilograms() + QStringLiteral(" as wt"))
        .line("from   proddta.f4211 a")
        .line("left   join tesmar.pjtime b on a.sddoco = b.doco and a.sddcto = b.dcto and a.sdtrdj = f_get_dj(b.trdj)")
        .line(QStringLiteral("where  a.sdtrdj >= ") + q.bind(int(ToJulian(c.from))) + QStringLiteral(" and a.sdtrdj <= ")
              + q.bind(int(ToJulian(c.to))));
    countedLines(q, "");
    // Orders loaded on another day than their order date are not made for these days.
    q.line("and    not (a.sdtrdj <> f_get_dj(to_char(b.pjdate,'yyyymmdd')) and b.pjtime is not null)")
        .line("group  by a.sdlitm,a.sduom")
        .line("having substr(trim(a.sdlitm),7,1) <> 'B'")
        .line("order  by a.sdlitm,a.sduom");
    return q;
}

QString PackQueriedText(const QDateTime& now)
{
    return now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" 현재 조회");
}

void PageOrders::buildFrames()
{
    CmdPT = new QPushButton(QStringLiteral("포장출고조회"), this);
    CmdPT->setObjectName(QStringLiteral("CmdPT"));
    PlaceOnPage(CmdPT, 11750, 420, 1350, 330);
    CmdPT1 = new QPushButton(QStringLiteral("포장생산량조회"), this);
    CmdPT1->setObjectName(QStringLiteral("CmdPT1"));
    PlaceOnPage(CmdPT1, 13150, 420, 1500, 330);

    FmePT = new QGroupBox(QStringLiteral("[포장/톤백]의 출고조회"), this);
    KeepGridsInside(FmePT);
    FmePT->setObjectName(QStringLiteral("FmePT"));
    // The frames lie over the daily orders grid.
    FmePT->setAutoFillBackground(true);
    PlaceOnPage(FmePT, 120, 810, 8700, 7400);
    DTPicker3 = MakeDatePicker(FmePT, "DTPicker3");
    Place(DTPicker3, 150, 300, 1500, 315);
    ChkCh = new QCheckBox(QStringLiteral("출고일 기준"), FmePT);
    ChkCh->setObjectName(QStringLiteral("ChkCh"));
    Place(ChkCh, 1750, 320, 1500, 270);
    CmdPTQry = frameButton(FmePT, "CmdPTQry", QStringLiteral("출고조회"), 3300, 1100);
    Command1 = pictureButton(FmePT, "Command1", QStyle::SP_DialogSaveButton, QStringLiteral("엑셀로 저장"), 4450);
    CmdExit1 = pictureButton(FmePT, "CmdExit1", QStyle::SP_DialogCloseButton, QStringLiteral("닫기"), 8100);
    Label18 = new QLabel(FmePT);
    Label18->setObjectName(QStringLiteral("Label18"));
    Place(Label18, 4950, 330, 3100, 270);
    MsfgPT = new FlexGrid(FmePT);
    MsfgPT->setObjectName(QStringLiteral("MsfgPT"));
    Place(MsfgPT, 150, 720, 8400, 6500);
    FmePT->hide();

    FmePT1 = new QGroupBox(QStringLiteral("[포장/톤백]의 생산량 조회"), this);
    KeepGridsInside(FmePT1);
    FmePT1->setObjectName(QStringLiteral("FmePT1"));
    FmePT1->setAutoFillBackground(true);
    PlaceOnPage(FmePT1, 11300, 810, 7200, 7400);
    CmdPTQry1 = frameButton(FmePT1, "CmdPTQry1", QStringLiteral("생산조회"), 150, 1100);
    Command3 = pictureButton(FmePT1, "Command3", QStyle::SP_DialogSaveButton, QStringLiteral("엑셀로 저장"), 1300);
    CmdExit2 = pictureButton(FmePT1, "CmdExit2", QStyle::SP_DialogCloseButton, QStringLiteral("닫기"), 6600);
    Label23 = new QLabel(FmePT1);
    Label23->setObjectName(QStringLiteral("Label23"));
    Label23->setAlignment(Qt::AlignCenter);
    Place(Label23, 1800, 330, 4700, 270);
    MsfgPT1 = new FlexGrid(FmePT1);
    MsfgPT1->setObjectName(QStringLiteral("MsfgPT1"));
    Place(MsfgPT1, 150, 720, 6900, 6500);
    FmePT1->hide();

    connect(CmdPT, &QPushButton::clicked, this, &PageOrders::CmdPT_Click);
    connect(CmdExit1, &QPushButton::clicked, this, &PageOrders::CmdPT_Click);
    connect(CmdPT1, &QPushButton::clicked, this, &PageOrders::CmdPT1_Click);
    connect(CmdExit2, &QPushButton::clicked, this, &PageOrders::CmdPT1_Click);
    connect(CmdPTQry, &QPushButton::clicked, this, &PageOrders::CmdPTQry_Click);
    connect(CmdPTQry1, &QPushButton::clicked, this, &PageOrders::CmdPTQry1_Click);
    connect(Command1, &QPushButton::clicked, this, [this] {
        int lastCol = 0;
        GridToExcel(*MsfgPT, lastCol);
    });
    connect(Command3, &QPushButton::clicked, this, [this] {
        int lastCol = 0;
        GridToExcel(*MsfgPT1, lastCol);
    });
}

void PageOrders::LoadDates(const QDate& today)
{
    DTPicker3->setDate(today);
}

void PageOrders::CmdPT_Click()
{
    ToggleFrame(FmePT);
}

void PageOrders::CmdPT1_Click()
{
    ToggleFrame(FmePT1);
}

void PageOrders::CmdPTQry_Click()
{
    const bool byLoadingDay = ChkCh->isChecked();
    MsfgPT->setRows(1);
    Label18->clear();
    BusyCursor busy;
    RedrawOff off(*MsfgPT);
    RecordSet rs;
    // Without rows the grid keeps its header alone.
    if (OpenQuery(PackShipmentQuery(DTPicker3->date(), byLoadingDay), rs)) {
        const QString kg = QStringLiteral("###,##0");
        auto green = [](const RecordSet&) { return kLoadedGreen; };
        GridColumn ordered{.col = 3};
        GridColumn orderedKg{.col = 6, .total = GridTotal::Sum, .totalFormat = QStringLiteral("#,##0")};
        if (byLoadingDay) {
            // Nothing ordered is shown; its total reads 0.
            orderedKg.text = [](const RecordSet&) { return QString(); };
        } else {
            ordered.field = QStringLiteral("sduorg");
            orderedKg.field = QStringLiteral("wt");
            orderedKg.format = kg;
        }
        const int fLoaded = rs.fieldIndex(QStringLiteral("sduorg1"));
        GridFillOptions options;
        options.rowHeight = 300;
        options.totalRow = true;
        options.totalBackColor = kTotalYellow;
        FillGrid(*MsfgPT, rs,
                 {{.col = 1, .text = [](const RecordSet& r) { return r.text(QStringLiteral("sdtrdj")).left(10); }},
                  {.col = 2, .field = QStringLiteral("sdlitm"), .totalText = QStringLiteral(" 합계")},
                  ordered,
                  {.col = 4, .text = [fLoaded](const RecordSet& r) {
                       return r.isNull(fLoaded) ? QStringLiteral(" ") : r.text(fLoaded);
                   }, .backColor = green},
                  {.col = 5, .field = QStringLiteral("sduom")},
                  orderedKg,
                  {.col = 7, .field = QStringLiteral("wt1"), .format = kg, .backColor = green, .total = GridTotal::Sum,
                   .totalFormat = QStringLiteral("#,##0")}},
                 options);
    }
    rs.close();
    Label18->setText(PackQueriedText(Frame() ? Frame()->Now() : QDateTime::currentDateTime()));
}

void PageOrders::CmdPTQry1_Click()
{
    MsfgPT1->setRows(1);
    Label23->clear();
    if (!Frame())
        return;
    BusyCursor busy;
    RedrawOff off(*MsfgPT1);
    RecordSet rs;
    if (OpenQuery(PackProductionQuery(Frame()->QueryContext()), rs)) {
        GridFillOptions options;
        options.rowHeight = 300;
        options.totalRow = true;
        options.totalBackColor = kTotalYellow;
        FillGrid(*MsfgPT1, rs,
                 {{.col = 1, .text = [](const RecordSet& r) { return r.text(QStringLiteral("sdlitm")).trimmed(); }},
                  {.col = 2, .field = QStringLiteral("litm"), .prefix = QStringLiteral(" "),
                   .totalText = QStringLiteral(" 합계")},
                  {.col = 3, .field = QStringLiteral("sduorg"), .format = QStringLiteral("#,##0")},
                  {.col = 4, .field = QStringLiteral("sduom")},
                  {.col = 5, .field = QStringLiteral("wt"), .format = QStringLiteral("#,##0"), .total = GridTotal::Sum}},
                 options);
    }
    rs.close();
    Label23->setText(PackQueriedText(Frame()->Now()));
}

/*
 * Lists customers with addresses, telephones and price flags in one grid, and beside it the
 * plant's customers whose price flag can be switched. CmdAddr_Click builds the directory from a
 * copy of the shared filter and the typed address; a double click on a row then either hands the
 * customer back to the shared context or opens the telephone pop-up. The plant list runs over its
 * own connection, which the button and the double click handlers open before the work and close
 * after it. Showing or hiding that list reaches arrange() through an event filter, so the two
 * grids share the width without the handlers having to resize anything.
 */
#include "customerdirectorypage.h"

#include "connections.h"
#include "directoryquery.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "gridroutines.h"
#include "loginstate.h"
#include "messages.h"
#include "ownwrite.h"
#include "recordset.h"
#include "sale2_conditions.h"
#include "servercalendar.h"
#include "pagefit.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using sale2::Header;
using sale2::Make;
using namespace directory;

namespace {
const QColor kPrintedPrice{0, 0, 255};
const QColor kPhoneBack{255, 255, 0};
// This text is more than a label: Msfg71_DblClick compares the cell with it to decide which way
// the flag turns, and writes it back afterwards. It has to stay equal to what the plant query
// returns for a printed price.
const QString kPricePrinted = QStringLiteral("단가출력");

// The departments that see the plant's list and switch its flag.
bool mayEditPopList()
{
    return gDeptName == u"전산" || gDeptName == u"영업관리";
}

// A filter value as the directory reads it: without "=".
QString cleaned(QString v)
{
    // Removes each "=" wherever it stands, so "=101" becomes "101". The parameter is a copy, so
    // the caller's string stays as it was.
    return v.remove(QLatin1Char('='));
}
} // namespace

CustomerDirectoryPage::CustomerDirectoryPage(Sale2Context& context, QWidget* parent)
    : Sale2Page(QStringLiteral("거래처주소"), context, parent)
{
    setObjectName(QStringLiteral("CustomerDirectoryPage"));
    Chk72 = Make<QCheckBox>(this, "Chk72", QStringLiteral("최종거래일포함(시간많이걸림)"));
    PlaceOnPage(Chk72, 120, 430, 2800, 240);
    Lbladdr = Make<QLabel>(this, "Lbladdr", QStringLiteral("주소"));
    PlaceOnPage(Lbladdr, 3100, 430);
    TxtAddr = Make<QLineEdit>(this, "TxtAddr");
    PlaceOnPage(TxtAddr, 3600, 390, 2500, 330);
    ChkAddr = Make<QCheckBox>(this, "ChkAddr", QString());
    ChkAddr->hide();
    Cmd71 = Make<QPushButton>(this, "Cmd71", QStringLiteral("POP 단가 안나오는 거래처"));
    PlaceOnPage(Cmd71, 6300, 390, 2300, 315);

    Msfg7 = Make<FlexGrid>(this, "Msfg7");
    PlaceOnPage(Msfg7, 60, 750, 13200, 7815);
    Fme07 = Make<QGroupBox>(this, "Fme07", QString());
    KeepGridsInside(Fme07);
    // The selector carries the object name, so the green fill and the border apply to this frame
    // and not to a group box inside it.
    Fme07->setStyleSheet(QStringLiteral("QGroupBox#Fme07 { background: rgb(192,255,192); border: 1px solid gray; }"));
    Fme07->setAutoFillBackground(true);
    PlaceOnPage(Fme07, 3000, 1500, 3000, 1760);
    Fme07->hide();
    Msfg7tel = Make<FlexGrid>(Fme07, "Msfg7tel");
    Place(Msfg7tel, 60, 60, 2880, 1240);
    Cmd07 = Make<QPushButton>(Fme07, "Cmd07", QStringLiteral("닫기"));
    Place(Cmd07, 2040, 1360, 900, 330);

    Fme71 = Make<QGroupBox>(this, "Fme71", QString());
    KeepGridsInside(Fme71);
    Fme71->setStyleSheet(QStringLiteral("QGroupBox#Fme71 { background: palette(window); }"));
    Fme71->setAutoFillBackground(true);
    PlaceOnPage(Fme71, 13400, 750, 3300, 7815);
    Label50 = Make<QLabel>(Fme71, "Label50", QStringLiteral("벌크실 거래명세서에 단가 안나오는(IPN) \"POP\"거래처"));
    Label50->setWordWrap(true);
    Place(Label50, 60, 30, 2300, 450);
    Cmd72 = Make<QPushButton>(Fme71, "Cmd72", QStringLiteral("닫기"));
    Place(Cmd72, 2400, 60, 840, 330);
    Msfg71 = Make<FlexGrid>(Fme71, "Msfg71");
    Place(Msfg71, 60, 540, 3180, 7200);

    // Whoever shows or hides the plant's list (the load by the user's department, its buttons),
    // the directory makes room for it.
    Fme71->installEventFilter(this);

    connect(Msfg7, &FlexGrid::Click, this, &CustomerDirectoryPage::Msfg7_Click);
    connect(Msfg7, &FlexGrid::DblClick, this, &CustomerDirectoryPage::Msfg7_DblClick);
    connect(Cmd07, &QPushButton::clicked, this, &CustomerDirectoryPage::Cmd07_Click);
    connect(Cmd71, &QPushButton::clicked, this, &CustomerDirectoryPage::Cmd71_Click);
    connect(Cmd72, &QPushButton::clicked, this, &CustomerDirectoryPage::Cmd72_Click);
    connect(Msfg71, &FlexGrid::Click, this, &CustomerDirectoryPage::Msfg71_Click);
    connect(Msfg71, &FlexGrid::DblClick, this, &CustomerDirectoryPage::Msfg71_DblClick);
}

void CustomerDirectoryPage::LayoutGrids()
{
    // The position in this list is the column number, so the order must agree with
    // CustomerDirectoryColumn, by which CmdAddr_Click fills the cells. Widths are in twips.
    sale2::SetHeaders(*Msfg7, QList<Header>{{"No", 500}, {"직매소", 1100}, {"주민/법인코드", 1440}, {"주민번호", 1600},
                                            {"구분", 650}, {"거래처코드", 900}, {"거래처명", 1900}, {"우편번호", 900},
                                            {"주소", 3000}, {"주소1", 1000}, {"거리", 500}, {"전화번호", 1600},
                                            {"최종거래일", 1100}, {"무거래일", 900}, {"단가출력", 900}});
    // The headings are empty because the telephone rows are written from row 0 on, over the place
    // a heading would take.
    sale2::SetHeaders(*Msfg7tel, QList<Header>{{QString(), 500}, {QString(), 2350}});
    sale2::SetHeaders(*Msfg71, QList<Header>{{"No", 400}, {"코드", 700}, {"단가출력", 1000}});
}

void CustomerDirectoryPage::FitHeight(int h)
{
    // The order matters: the directory is asked first, the frame takes its height from that, and
    // the list inside takes its height from the frame. The 600 twips are the 540 above the list
    // and 60 left below it.
    AskHeight(Msfg7, h - 3150);
    // The plant list's frame stands as tall as the directory is asked, whatever of it is shown.
    AskPixelHeight(Fme71, SizeGiven(Msfg7).height());
    AskPixelHeight(Msfg71, SizeGiven(Fme71).height() - px(600));
}

void CustomerDirectoryPage::FitWidth(int w)
{
    // Kept because arrange() also runs when the plant's list appears or goes, when no new width is
    // handed in.
    m_widthTwips = w;
    arrange();
}

bool CustomerDirectoryPage::eventFilter(QObject* watched, QEvent* e)
{
    // The ToParent events come with an explicit show() or hide() even while the page itself is not
    // on screen, where plain show and hide events would not come. The event is still passed on to
    // the base class.
    if (watched == Fme71 && (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent))
        arrange();
    return Sale2Page::eventFilter(watched, e);
}

void CustomerDirectoryPage::arrange()
{
    // Until the first FitWidth there is no width to share out, and the positions from the
    // constructor stand.
    if (m_widthTwips <= 0)
        return;
    // The plant's list stands at the right end; the directory keeps the width left of it.
    const int right = Msfg7->x() + px(m_widthTwips - 500);
    // isHidden() tells whether the frame itself was hidden; isVisible() would also be false while
    // the page is in the background. For a width of 17200 twips the directory gets 16700 alone,
    // and 16700 - 3300 - 60 = 13340 beside the list.
    if (Fme71->isHidden()) {
        AskPixelWidth(Msfg7, right - Msfg7->x());
        return;
    }
    // The frame moves first, since its new left edge is what bounds the directory in the next
    // step.
    Fme71->move(right - Fme71->width(), Fme71->y());
    AskPixelWidth(Msfg7, Fme71->x() - px(60) - Msfg7->x());
}

void CustomerDirectoryPage::CmdAddr_Click()
{
    // Emptied before the checks, so a refused filter, a failed calendar read or a failed query
    // leaves no rows of an earlier search on screen.
    Msfg7->setRows(1);
    Sale2Filter f = Context().Filter();
    // The filter is a local copy: stripping the values here does not change what the other pages
    // read from the context. The check below already sees the stripped values.
    f.customer = cleaned(f.customer);
    f.store = cleaned(f.store);
    f.region = cleaned(f.region);
    if (!sale2::CheckStoreAndRegion(f))
        return;
    // Read once, because the query, the extra columns and the blanks after the fill must all agree
    // on it.
    const bool lastSale = Chk72->isChecked();
    ServerCalendar cal;
    if (lastSale) {
        // The days since the last sale count from the server's today.
        cal = ServerCalendar::Read();
        if (!cal.isValid())
            return;
    }
    RecordSet rs;
    if (!OpenQuery(Query(f, TxtAddr->text().trimmed(), lastSale), rs))
        return;
    BusyCursor busy;
    const int left = flexAlignLeftCenter;
    const int centre = flexAlignCenterCenter;
    const int right = flexAlignRightCenter;
    QList<GridColumn> columns{
        {.col = CustomerDirectoryColumn::Store, .field = QStringLiteral("abmcunm"), .align = left},
        {.col = CustomerDirectoryColumn::RegistrationCode, .field = QStringLiteral("abtax"), .align = left},
        {.col = CustomerDirectoryColumn::ResidentNumber, .field = QStringLiteral("abtx2"), .align = left},
        {.col = CustomerDirectoryColumn::Kind, .field = QStringLiteral("absic"), .align = centre},
        {.col = CustomerDirectoryColumn::Code, .field = QStringLiteral("aban8"), .align = centre},
        {.col = CustomerDirectoryColumn::Name, .field = QStringLiteral("abalph"), .align = left,
         .prefix = QStringLiteral(" ")},
        {.col = CustomerDirectoryColumn::PostalCode, .field = QStringLiteral("aladd4"), .align = centre},
        {.col = CustomerDirectoryColumn::Address, .field = QStringLiteral("aladd1"), .align = left},
        {.col = CustomerDirectoryColumn::AddressDetail, .field = QStringLiteral("aladd3"), .align = left},
        {.col = CustomerDirectoryColumn::Distance, .field = QStringLiteral("abtxct"), .align = right},
        {.col = CustomerDirectoryColumn::Phone, .align = left,
         .text = [](const RecordSet& r) {
             // A missing number is shown as one space. Msfg7_DblClick trims the cell before
             // testing it, so the space still counts as no telephone.
             const QString phone = r.text(QStringLiteral("phone"));
             return phone.isEmpty() ? QStringLiteral(" ") : phone;
         }},
        {.col = CustomerDirectoryColumn::PricePrint, .align = left,
         .text = [](const RecordSet& r) {
             // The flag is shown as it is stored; any other value, an empty one included, reads as
             // a printed price. The colour below repeats the same test so that blue goes with that
             // text alone.
             return r.text(QStringLiteral("abac08")).trimmed() == kNoPriceFlag ? kNoPriceFlag : kPricePrinted;
         },
         .foreColor = [](const RecordSet& r) {
             return r.text(QStringLiteral("abac08")).trimmed() == kNoPriceFlag ? QColor() : kPrintedPrice;
         }},
    };
    // These two columns are added just for the query that was asked for the last sale; otherwise
    // their cells are left unfilled.
    if (lastSale) {
        columns << GridColumn{.col = CustomerDirectoryColumn::LastSale, .field = QStringLiteral("trdj"), .align = left,
                              .prefix = QStringLiteral(" ")};
        columns << GridColumn{.col = CustomerDirectoryColumn::DaysSinceSale, .align = right,
                              .text = [today = cal.today()](const RecordSet& r) {
                                  // Whole days from the last sale to the server's day: a sale on 3
                                  // March seen on 10 March gives 7. A missing date is invalid and
                                  // gives kNoSaleDays instead.
                                  const QDate last = r.value(QStringLiteral("trdj")).toDateTime().date();
                                  return QString::number(last.isValid() ? last.daysTo(today) : kNoSaleDays);
                              }};
    }
    GridFillOptions options;
    options.rowHeight = 300;
    options.widenToFit = false;
    const int n = FillGrid(*Msfg7, rs, columns, options);
    // A customer without a last sale shows a blank day.
    if (lastSale)
        for (int row = 1; row <= n; ++row)
            if (Msfg7->TextMatrix(row, CustomerDirectoryColumn::LastSale).isEmpty())
                Msfg7->setTextMatrix(row, CustomerDirectoryColumn::LastSale, QStringLiteral(" "));
}

void CustomerDirectoryPage::Msfg7_Click()
{
    GridSortByHeaderNum(*Msfg7);
}

// The column decides what happens: a telephone cell opens the pop-up with that customer's numbers,
// any other cell closes the pop-up and puts "code [name]" into the shared customer field.
void CustomerDirectoryPage::Msfg7_DblClick()
{
    // Row 0 is the heading, where a click sorts. RowSel still names a data row then, so the mouse
    // row has to be asked.
    if (Msfg7->MouseRow() == 0)
        return;
    const int row = Msfg7->RowSel();
    if (row < 1 || row >= Msfg7->Rows())
        return;
    const QString code = Msfg7->TextMatrix(row, CustomerDirectoryColumn::Code);
    const QString name = Msfg7->TextMatrix(row, CustomerDirectoryColumn::Name);
    if (Msfg7->Col() != CustomerDirectoryColumn::Phone) {
        Fme07->hide();
        Context().SetCustomerText(code + QStringLiteral(" [") + name + QLatin1Char(']'));
        return;
    }
    // Nothing to list, so a pop-up still open for another customer is emptied and closed.
    if (Msfg7->TextMatrix(row, CustomerDirectoryColumn::Phone).trimmed().isEmpty()) {
        Cmd07_Click();
        return;
    }
    Fme07->setTitle(code + QStringLiteral(" [") + name + QLatin1Char(']'));
    {
        // The inner block ends the hold on redrawing before the frame is placed and shown.
        RedrawOff off(*Msfg7tel);
        Msfg7tel->setRows(1);
        RecordSet rs;
        bool number = false;
        // The query takes a number while the cell holds text. The flag keeps a code that is not a
        // number from being looked up as customer 0.
        const qint64 customer = code.trimmed().toLongLong(&number);
        if (number && OpenQuery(PhoneQuery(customer), rs)) {
            // One number a row from the first row on.
            Msfg7tel->setRows(rs.recordCount());
            for (int i = 0; i < rs.recordCount(); ++i) {
                // text() reads the current record, so the move has to come first.
                rs.move(i);
                Msfg7tel->setTextMatrix(i, CustomerPhoneColumn::Type, rs.text(QStringLiteral("wpp")));
                Msfg7tel->setTextMatrix(i, CustomerPhoneColumn::Number, rs.text(QStringLiteral("tel")));
                Msfg7tel->setCellBackColor(i, CustomerPhoneColumn::Number, kPhoneBack);
            }
        }
    }
    // Beside the cell: 500 twips right of its left edge, 20 below its top.
    const QRect cell = Msfg7->visualRect(Msfg7->gridModel()->index(row - 1, CustomerDirectoryColumn::Phone));
    // The cell's rectangle is in the coordinates of the grid's viewport, while the frame is a
    // child of the page, hence the mapping. The model does not count the heading, so grid row 5 is
    // model row 4.
    Fme07->move(Msfg7->viewport()->mapTo(this, cell.topLeft()) + QPoint(px(500), px(20)));
    Fme07->show();
    Fme07->raise();
}

void CustomerDirectoryPage::Cmd07_Click()
{
    Fme07->setTitle(QString());
    Msfg7tel->setRows(1);
    Fme07->hide();
}

void CustomerDirectoryPage::Cmd71_Click()
{
    // Held while the list is read; a window that holds the plant connection keeps it.
    OpenPlantConnection(this);
    // Showing the frame triggers arrange(), which narrows the directory. It comes before the read,
    // so the frame is open even when the query fails.
    Fme71->show();
    Fme71->raise();
    fillPopList();
    // fillPopList may return early, but it returns to here, so the opened connection is given up
    // in either case.
    ClosePlantConnection(this);
}

// Also used by Msfg71_DblClick to read the list again after an unexpected row count. A failed
// query leaves the heading alone.
void CustomerDirectoryPage::fillPopList()
{
    Msfg71->setRows(1);
    RecordSet rs;
    if (!OpenPlantQuery(PopListQuery(), rs))
        return;
    BusyCursor busy;
    GridFillOptions options;
    options.rowHeight = 270;
    options.widenToFit = false;
    FillGrid(*Msfg71, rs,
             {{.col = PlantCustomerColumn::Code, .field = QStringLiteral("custcode")},
              {.col = PlantCustomerColumn::PricePrint, .field = QStringLiteral("abac8"), .align = flexAlignLeftCenter}},
             options);
}

void CustomerDirectoryPage::Cmd72_Click()
{
    // The hide event lets arrange() give the directory its full width back.
    Fme71->hide();
}

void CustomerDirectoryPage::Msfg71_Click()
{
    GridSortByHeaderNum(*Msfg71);
}

// Switches the price flag of one plant customer, for the departments of mayEditPopList; for others
// the double click does nothing.
void CustomerDirectoryPage::Msfg71_DblClick()
{
    if (Msfg71->Row() == 0 || !mayEditPopList())
        return;
    const int row = Msfg71->RowSel();
    if (row < 1 || row >= Msfg71->Rows())
        return;
    const QString code = Msfg71->TextMatrix(row, PlantCustomerColumn::Code);
    // The new state is the opposite of the shown one: a cell reading "단가출력" gives true and turns
    // blank after the update, a blank cell gives false and gets the text.
    const bool noPrice = Msfg71->TextMatrix(row, PlantCustomerColumn::PricePrint).trimmed() == kPricePrinted;
    OpenPlantConnection(this);
    const OwnWriteOutcome ok = RunOwnWrite(QStringLiteral("Msfg71_DblClick"), FlagUpdate(code, noPrice), QueryFailureBoxOptions(Db::Plant));
    // The cell follows the table only when exactly this customer changed; a refused statement has
    // shown its box, and any other count reads the list again.
    if (ok && ok.rows == 1)
        Msfg71->setTextMatrix(row, PlantCustomerColumn::PricePrint, noPrice ? QStringLiteral(" ") : kPricePrinted);
    else if (ok)
        fillPopList();
    // A refused update, a single changed row and a reread all arrive here; there is no return
    // after the connection was opened.
    ClosePlantConnection(this);
}

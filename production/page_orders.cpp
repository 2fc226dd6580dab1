/*
 * Shows sales-order lines or item totals in one grid and registers loading times from it. Query
 * turns the page's and window's options into a statement, fills the grid through FillOrderLines or
 * FillOrderItemTotals and writes the returned kilograms to the weight label. A double-click or the
 * bulk button reads an order back out of the grid's cells, so the column layout links display and
 * writing. Both registration routes meet in registerLoadingTime, which asks, writes through
 * InsertLoadingTime and then requests a requery. LayoutGrids sets the headings whose order the
 * column numbers rely on.
 */
#include "page_orders.h"

#include "connections.h"
#include "controls.h"
#include "ownwrite.h"
#include "digits.h"
#include "flexgrid.h"
#include "frmpro1.h"
#include "gridfill.h"
#include "messages.h"
#include "numberformat.h"
#include "recordset.h"
#include "routines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>


namespace {
// Used for the check on the grid's cell, for both refusals inside the transaction and for the box
// after the write, so the user reads the same words whichever of them finds the earlier entry.
const QString kAlreadyLoaded = QStringLiteral("이미 상차 시간입력이 된 제품입니다.");

// Cuts by position, so the text must hold six digits with its leading zero: "083015" becomes
// "08:30:15".
QString sixDigitTime(const QString& t)
{
    return t.left(2) + QLatin1Char(':') + t.mid(2, 2) + QLatin1Char(':') + t.mid(4, 2);
}

// A ship date as the engine gives a DATE ("yyyy-MM-dd HH:mm:ss"): the day, with its time of
// day when it has one.
QString shipDateText(const QString& date)
{
    // A time of exactly midnight counts as no time and leaves the ten characters of the day; any
    // other time keeps the whole text.
    return date.endsWith(QLatin1String(" 00:00:00")) ? date.left(10) : date;
}
} // namespace

// The cell functions run once per row while FillGrid works, so they capture the field indexes by
// value. The record set keeps its row filter after the return.
FigureTotal FillOrderLines(FlexGrid& grid, RecordSet& rs)
{
    // Row positions start at 0, so the filter passes rows 0 to 9999. It has to be set before
    // FillGrid and before the sum below, so that both see the same rows.
    rs.setFilter([](const RecordSet&, int row) { return row < kOrderLinesCap; });
    const int fSent = rs.fieldIndex(QStringLiteral("sydoco"));
    const int fTime = rs.fieldIndex(QStringLiteral("syadtm"));
    const int fOrdered = rs.fieldIndex(QStringLiteral("sdtrdj"));
    const int fStatus = rs.fieldIndex(QStringLiteral("sdlttr"));
    const int fQty = rs.fieldIndex(QStringLiteral("qty"));
    const int fWt = rs.fieldIndex(QStringLiteral("wt"));
    const int fUnit = rs.fieldIndex(QStringLiteral("sduom"));
    const int fShipped = rs.fieldIndex(QStringLiteral("sdaddj"));
    const int fDsc2 = rs.fieldIndex(QStringLiteral("sddsc2"));
    const int fChanged = rs.fieldIndex(QStringLiteral("ipil"));
    const QString num = QStringLiteral("###,##0");

    GridFillOptions options;
    options.rowHeight = 300;
    FillGrid(grid, rs,
             {{.col = OrderLineColumn::Day, .prefix = QStringLiteral(" "), .text = [=](const RecordSet& r) { return r.text(fOrdered).left(10); }},
              {.col = OrderLineColumn::Order, .field = QStringLiteral("sddoco"),
               .backColor = [=](const RecordSet& r) {
                   // The tests run from weakest to strongest and a later one overwrites an earlier
                   // one: an order that was sent, has a loading time and has a status starting
                   // with 980 ends in the cancelled colour. With none of them true, the colour
                   // stays invalid, meaning none is set.
                   QColor c;
                   if (!r.isNull(fSent))
                       c = orderscolors::SentToPlant;
                   if (!r.isNull(fTime))
                       c = orderscolors::Loaded;
                   if (r.text(fStatus).left(3) == QLatin1String("980"))
                       c = orderscolors::Cancelled;
                   return c;
               }},
              {.col = OrderLineColumn::Letter, .field = QStringLiteral("sdlttr")},
              {.col = OrderLineColumn::BizUnit, .field = QStringLiteral("sdemcu")},
              {.col = OrderLineColumn::Customer, .field = QStringLiteral("sdan8")},
              {.col = OrderLineColumn::CustomerName, .field = QStringLiteral("usnm"), .prefix = QStringLiteral(" ")},
              {.col = OrderLineColumn::Vehicle, .field = QStringLiteral("sdcars")},
              {.col = OrderLineColumn::Type, .field = QStringLiteral("sddcto")},
              {.col = OrderLineColumn::Item, .field = QStringLiteral("sdlitm")},
              {.col = OrderLineColumn::Weight, .field = QStringLiteral("wt"), .format = num},
              {.col = OrderLineColumn::Quantity, .field = QStringLiteral("qty"), .format = num,
               .backColor = [=](const RecordSet& r) {
                   // A line without a weight (a unit outside the five) is not compared.
                   if (r.isNull(fWt))
                       return QColor();
                   // Compared exactly: a difference of 100 is one, whatever the digits.
                   const int i = r.position();
                   // The difference is quantity minus weight. A subtraction that fails leaves the
                   // cell uncoloured.
                   Decimal over = FigureAt(r, i, fQty);
                   if (!over.subtract(FigureAt(r, i, fWt)))
                       return QColor();
                   // An excess of 100 or more is marked in any unit, a shortfall of 100 or more
                   // only when the unit is KG. Against a weight of 1000, a quantity of 1100 is
                   // marked in any unit, 1099 in none, and 900 only for KG.
                   const Decimal hundred = Decimal::fromInteger(100);
                   const bool kg = r.text(fUnit).trimmed() == QLatin1String("KG");
                   return over.compare(hundred) >= 0 || (kg && over.negated().compare(hundred) >= 0) ? orderscolors::QuantityOff
                                                                                                       : QColor();
               }},
              {.col = OrderLineColumn::Unit, .field = QStringLiteral("sduom")},
              {.col = OrderLineColumn::Remark, .text = [=](const RecordSet& r) {
                   const QString t = r.text(fDsc2);
                   return t.isEmpty() ? QStringLiteral(" ") : t;
               }},
              {.col = OrderLineColumn::LoadingTime, .prefix = QStringLiteral(" "),
               .text = [=](const RecordSet& r) { return r.isNull(fTime) ? QString() : sixDigitTime(r.text(fTime)); }},
              {.col = OrderLineColumn::ShipDay, .prefix = QStringLiteral(" "),
               .text = [=](const RecordSet& r) { return shipDateText(r.text(fShipped)); },
               .backColor = [=](const RecordSet& r) {
                   // Both in the engine's date text, which sorts as the dates do.
                   const QString ordered = r.text(fOrdered), shipped = r.text(fShipped);
                   // The full texts are compared, time of day included, not just the days shown in
                   // the cells. Equal values are not marked, and a line missing either date is
                   // left out.
                   return !ordered.isEmpty() && !shipped.isEmpty() && ordered > shipped ? orderscolors::ShippedEarly
                                                                                          : QColor();
               }},
              {.col = OrderLineColumn::ItemName, .field = QStringLiteral("sddsc1")},
              {.col = OrderLineColumn::Ip, .field = QStringLiteral("ip")},
              {.col = OrderLineColumn::Changed, .prefix = QStringLiteral(" "), .text = [=](const RecordSet& r) { return r.text(fChanged); }},
              {.col = OrderLineColumn::Time, .field = QStringLiteral("hhmm")}},
             options);
    // Only the rows shown count; a line without a weight counts 0.
    FigureTotal kg;
    // Summed from the record set and not from the cells, whose text is already formatted for
    // display.
    for (int i = 0; i < rs.recordCount(); ++i)
        kg.addField(rs, i, fWt);
    return kg;
}

// Sets no row cap of its own, unlike the order lines; each record handed over becomes part of the
// total.
FigureTotal FillOrderItemTotals(FlexGrid& grid, RecordSet& rs)
{
    GridFillOptions options;
    options.rowHeight = 300;
    FillGrid(grid, rs,
             {{.col = OrderItemTotalsColumn::Quantity, .field = QStringLiteral("sduorg")},
              {.col = OrderItemTotalsColumn::Item, .field = QStringLiteral("sdlitm")},
              {.col = OrderItemTotalsColumn::Weight, .field = QStringLiteral("wt"), .format = QStringLiteral("###,##0")},
              {.col = OrderItemTotalsColumn::Unit, .field = QStringLiteral("sduom")},
              {.col = OrderItemTotalsColumn::ItemName, .field = QStringLiteral("sddsc1")}},
             options);
    // The total uses the kilogram field because the quantities carry a unit per row and cannot be
    // added across items.
    const int fWt = rs.fieldIndex(QStringLiteral("wt"));
    FigureTotal kg;
    for (int i = 0; i < rs.recordCount(); ++i)
        kg.addField(rs, i, fWt);
    return kg;
}

QString OrdersWeightText(const FigureTotal& kilograms)
{
    return QStringLiteral("실중량 합계 :  ") + kilograms.format(QStringLiteral("###,##0")) + QStringLiteral(" KG");
}

// Creates the controls first and connects them last, so setting the initial states here runs none
// of the page's handlers.
PageOrders::PageOrders(QWidget* parent)
    : ProPage(QStringLiteral("일일주문조회"), parent)
{
    setObjectName(QStringLiteral("PageOrders"));
    // The radio buttons share the page as parent, which makes Qt treat them as one exclusive
    // group. Another radio button placed directly on the page would join that group and could
    // uncheck the view option.
    auto option = [this](const char* name, const QString& caption, int left, int width) {
        auto* o = new QRadioButton(caption, this);
        o->setObjectName(QString::fromLatin1(name));
        PlaceOnPage(o, left, 450, width, 270);
        return o;
    };
    Opt1 = option("Opt1", QStringLiteral("전체조회"), 120, 1100);
    Opt2 = option("Opt2", QStringLiteral("품목별합계"), 1250, 1300);
    Opt3 = option("Opt3", QStringLiteral("포장상차 시간등록(취소분 조회안됨)"), 2600, 3500);
    Opt1->setChecked(true);
    ChkRow = new QCheckBox(QStringLiteral("행선택-->셀합계 안맞음"), this);
    ChkRow->setObjectName(QStringLiteral("ChkRow"));
    PlaceOnPage(ChkRow, 6150, 450, 2500, 270);
    // Kept where it stood; it has no caption and no action.
    ChkItem = new QCheckBox(this);
    ChkItem->setObjectName(QStringLiteral("ChkItem"));
    PlaceOnPage(ChkItem, 8650, 450, 300, 270);
    LblSumCaption = new QLabel(QStringLiteral("선택한 셀의 합계"), this);
    LblSumCaption->setObjectName(QStringLiteral("LblSumCaption"));
    PlaceOnPage(LblSumCaption, 8950, 480, 1400, 270);
    LblSum = new QLabel(this);
    LblSum->setObjectName(QStringLiteral("LblSum"));
    LblSum->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LblSum->setFrameShape(QFrame::Panel);
    LblSum->setFrameShadow(QFrame::Sunken);
    PlaceOnPage(LblSum, 10350, 450, 1300, 300);
    CmdBulk = new QPushButton(QStringLiteral("벌크강제출고"), this);
    CmdBulk->setObjectName(QStringLiteral("CmdBulk"));
    PlaceOnPage(CmdBulk, 14700, 420, 1400, 330);
    // Stays hidden until ApplyRights grants it, so a page whose rights were not applied yet does
    // not offer the forced loading.
    CmdBulk->hide();
    LblWt = new QLabel(OrdersWeightText(FigureTotal()), this);
    LblWt->setObjectName(QStringLiteral("LblWt"));
    {
        QFont bold = LblWt->font();
        bold.setBold(true);
        LblWt->setFont(bold);
    }
    PlaceOnPage(LblWt, 16200, 480, 2550, 270);
    Msfg = new FlexGrid(this);
    Msfg->setObjectName(QStringLiteral("Msfg"));
    PlaceOnPage(Msfg, 120, 810, 18580, 7400);

    buildFrames();

    connect(ChkRow, &QCheckBox::toggled, this, &PageOrders::ChkRow_Click);
    // Only the column comes from the mouse; the handlers take the row from the grid's selection.
    connect(Msfg, &FlexGrid::DblClick, this, [this] { Msfg_DblClick(Msfg->MouseCol()); });
    connect(CmdBulk, &QPushButton::clicked, this, &PageOrders::CmdBulk_Click);
}

void PageOrders::ApplyRights(const ProductionRights& rights)
{
    // Visibility is only the outer check. CmdBulk_Click asks for the current rights again before
    // it writes.
    CmdBulk->setVisible(rights.cmdBulk);
}

// MsfgPT and MsfgPT1 are used here without a null test, so they must exist before this is called.
void PageOrders::LayoutGrids()
{
    // The position of a heading is its column number, counted from 0: the item code is column 9
    // and the loading time column 14. Moving or inserting a heading means changing OrderLineColumn
    // with it, since ReadLoadingOrder and the double-click find their cells through those numbers.
    SetGridHeadings(*Msfg, {{"No", 500},      {"일자", 1100},   {"전표", 800},    {"상태", 900},   {"직매소", 1000},
                            {"거래처", 700},  {"거래처명", 1800}, {"차량", 500},   {"구분", 600},   {"품목코드", 800},
                            {"중량(Kg)", 900}, {"중량", 900},    {"단위", 450},    {"첨가", 2000},  {"출고시간", 900},
                            {"출하일", 1100}, {"품목명", 1770},  {"입력자", 610},  {"입력일", 630}, {"시간", 650}},
                    300);
    SetGridHeadings(*MsfgPT, {{"No", 500}, {"일자", 1200}, {"제품", 1000}, {"주문량", 1000}, {"출고량", 1000},
                              {"단위", 700}, {"주문량(Kg)", 1200}, {"출고량(Kg)", 1200}},
                    300);
    SetGridHeadings(*MsfgPT1, {{"No", 500}, {"제품코드", 900}, {"제품명", 2200}, {"생산량", 900}, {"단위", 500},
                               {"생산량(KG)", 1200}},
                    300);
    for (FlexGrid* g : {Msfg, MsfgPT, MsfgPT1})
        for (int c = 0; c < g->Cols(); ++c)
            g->setColAlignmentFixed(c, flexAlignCenterCenter);
    for (int c : {1, 2, 5})
        MsfgPT->setColAlignment(c, flexAlignCenterCenter);
}

FlexGrid* PageOrders::ExportGrid()
{
    // The main grid is returned whichever view is selected, not the grids of the packaging frames.
    return Msfg;
}

// Reads the controls at the moment of the call and stores nothing. Without a window, the fields
// taken from it keep the defaults of OrdersOptions.
OrdersOptions PageOrders::Options() const
{
    OrdersOptions o;
    // The lines view is the fallback when neither Opt2 nor Opt3 is checked.
    o.view = Opt2->isChecked() ? OrdersView::ItemTotals
             : Opt3->isChecked() ? OrdersView::LoadingTimes
                                 : OrdersView::AllLines;
    if (const FrmPro1* f = Frame()) {
        // The first checked button decides, and a null character stands for none of them.
        o.form = f->OptM->isChecked()   ? QLatin1Char('M')
                 : f->OptP->isChecked() ? QLatin1Char('P')
                 : f->OptF->isChecked() ? QLatin1Char('F')
                 : f->OptC->isChecked() ? QLatin1Char('C')
                                        : QChar();
        // Kept apart from the form: 'P' here comes from OptPj, while 'P' in the form comes from
        // OptP, so the two letters must not be mixed up.
        o.packing = f->OptB->isChecked()    ? QLatin1Char('B')
                    : f->OptT->isChecked()  ? QLatin1Char('T')
                    : f->OptPj->isChecked() ? QLatin1Char('P')
                                            : QChar();
        o.shipDates = f->ChkC->isChecked();
        o.customerText = f->CboCust->currentText();
        o.orderNo = f->TxtNo->text();
    }
    return o;
}

void PageOrders::Query(const ProQueryContext& context)
{
    const OrdersOptions o = Options();
    // Cut back to the heading row before the query opens, so a failed query leaves an empty grid
    // and a zero total instead of the previous result.
    Msfg->setRows(1);
    FigureTotal kg;
    RecordSet rs;
    if (o.view == OrdersView::ItemTotals) {
        if (OpenQuery(OrderItemTotalsQuery(context, o), rs))
            kg = FillOrderItemTotals(*Msfg, rs);
    } else {
        RedrawOff off(*Msfg);
        // The context is const, so the loading-time view forces its order stage in a copy. The
        // statement below is built from that copy and does not depend on the combo box, which is
        // moved as well.
        ProQueryContext c = context;
        if (o.view == OrdersView::LoadingTimes) {
            c.orderStage = QStringLiteral("1");
            if (Frame())
                Frame()->CboType->setCurrentIndex(1);
        }
        // The count is taken before FillOrderLines sets its row filter, so it can exceed the rows
        // shown: 12000 records read as 12000 while the grid and the kilograms stop at 10000. The
        // item totals leave this label untouched.
        if (OpenQuery(OrderLinesQuery(c, o), rs)) {
            if (Frame())
                Frame()->LblH->setText(QStringLiteral("총 ") + QString::number(rs.recordCount()) + QStringLiteral(" 건"));
            kg = FillOrderLines(*Msfg, rs);
        }
    }
    rs.close();
    // Runs after a failed query too; the total is then still empty, so the label does not keep the
    // old weight.
    SetFittedText(LblWt, OrdersWeightText(kg));
}

void PageOrders::ChkRow_Click()
{
    Msfg->setSelectionMode(ChkRow->isChecked() ? flexSelectionByRow : flexSelectionFree);
}

void PageOrders::Msfg_DblClick(int col)
{
    // The item total needs no packing-team right, so it is handled before that check.
    if (col == OrderLineColumn::Item) {
        showItemTotal(Msfg->RowSel());
        return;
    }
    if (col != OrderLineColumn::LoadingTime)
        return;
    const QString failure = QStringLiteral("상차시간 입력중 오류가 발생하였습니다.");
    RedrawOff off(*Msfg);
    if (!MayRegisterLoadingTimes()) {
        MsgBox(QStringLiteral("포장상차반이 아닙니다."), MsgButton::Ok, MsgIcon::Critical);
        return;
    }
    const int row = Msfg->RowSel();
    // Row 0 is the heading. A grid without orders has only that row, so no selection gets past
    // this test.
    if (row < 1 || row >= Msfg->Rows())
        return;
    Msfg->setRow(row);
    // An item code ending in a capital B is bulk. CmdBulk_Click tests the opposite, so a given
    // item is accepted by just one of the two routes; both tests have to change together.
    if (Msfg->TextMatrix(row, OrderLineColumn::Item).endsWith(QLatin1Char('B'))) {
        MsgBox(QStringLiteral("벌크제품은 시간입력을 할 수 없습니다."), MsgButton::Ok, MsgIcon::Critical);
        return;
    }
    registerLoadingTime(row, failure);
}

void PageOrders::CmdBulk_Click()
{
    // The button's right, asked again at the write.
    if (!CurrentProductionRights().cmdBulk)
        return;
    // Follows the rights check, so a refused click does not touch the grid.
    RedrawOff off(*Msfg);
    const int row = Msfg->RowSel();
    if (row < 1 || row >= Msfg->Rows())
        return;
    Msfg->setRow(row);
    if (!Msfg->TextMatrix(row, OrderLineColumn::Item).endsWith(QLatin1Char('B'))) {
        MsgBox(QStringLiteral("벌크제품이외엔 시간입력을 할 수 없습니다."), MsgButton::Ok, MsgIcon::Critical);
        return;
    }
    registerLoadingTime(row, QStringLiteral("벌크차량 강제상차시간 입력중 오류가 발생하였습니다."));
}

// Rebuilds the order's key from the displayed text, so a change to the cell formats in
// FillOrderLines has to be matched here. The caller must test valid before using the other fields.
LoadingOrder ReadLoadingOrder(const FlexGrid& grid, int row)
{
    LoadingOrder o;
    // Trimmed because FillOrderLines puts a space before the day.
    const QString day = grid.TextMatrix(row, OrderLineColumn::Day).trimmed();
    // Drops the separators by position: yyyy-MM-dd becomes yyyyMMdd.
    o.trdj = day.mid(0, 4) + day.mid(5, 2) + day.right(2);
    bool numbered = false;
    o.doco = grid.TextMatrix(row, OrderLineColumn::Order).trimmed().toInt(&numbered);
    o.dcto = grid.TextMatrix(row, OrderLineColumn::Type);
    o.item = grid.TextMatrix(row, OrderLineColumn::Item);
    // The length test alone would let eight arbitrary characters through, so the day must also be
    // a real calendar date. An order number that is blank or not an integer fails as well. The
    // item is not part of the test.
    o.valid = numbered && o.trdj.size() == 8 && QDate::fromString(o.trdj, QStringLiteral("yyyyMMdd")).isValid()
              && !o.dcto.trimmed().isEmpty();
    return o;
}

// The body's result selects the outcome: a refusal means the order already has its row, false
// means failure, true means one row was written.
LoadingOutcome InsertLoadingTime(const LoadingOrder& o, const QString& localIp, DbError* failure)
{
    // The caller shows the box of the outcome: a duplicate is told from a failure, and a lost
    // connection has shown its box.
    OwnWriteOptions options;
    options.showBox = false;
    const OwnWriteOutcome outcome = RunOwnWriteBody(
        QStringLiteral("InsertLoadingTime"), QString(),
        [&](OwnWrite& w) {
            // Looks for an existing row first, within the same write as the insert, so the usual
            // repeat is refused without attempting the insert.
            const SqlBuilder check = LoadingTimeCheckQuery(o);
            RecordSet rs;
            switch (w.query(check, rs)) {
            case QueryOutcome::Rows:
                return w.refuse(kAlreadyLoaded);
            case QueryOutcome::Failed:
                return false;
            case QueryOutcome::Empty:
                break;
            }
            const SqlBuilder insert = LoadingTimeInsertStatement(o, localIp);
            int inserted = 0;
            if (!w.execute(insert, &inserted))
                return false;
            // No row inserted without an error is treated as an entry made since the check, so it
            // is a refusal and not a failure.
            if (inserted == 0)
                return w.refuse(kAlreadyLoaded);
            // A count above one returns false, as a failed statement does, because an order may
            // have only one row.
            return inserted == 1;
        },
        options);
    switch (outcome.kind) {
    case OwnWriteOutcome::Done:
        return LoadingOutcome::Inserted;
    case OwnWriteOutcome::Refused:
        return LoadingOutcome::AlreadyLoaded;
    case OwnWriteOutcome::Failed:
        break;
    }
    // Tested before the other errors: the box for a lost connection has been shown, so the caller
    // must not add a second one.
    if (outcome.error.lost)
        return LoadingOutcome::Lost;
    // Two PCs can both pass the check before either inserts. The unique key then stops the later
    // one, and its user is told that the order is already loaded instead of seeing a database
    // error.
    if (IsDuplicateKey(outcome.error))
        return LoadingOutcome::AlreadyLoaded;
    // Filled for the Failed outcome only; for the others the caller's object stays as it was.
    if (failure)
        *failure = outcome.error;
    return LoadingOutcome::Failed;
}

bool IsDuplicateKey(const DbError& e)
{
    // ORA-00001 is Oracle's unique-constraint error. Either the number or the text is enough, so
    // an error whose number is not 1 is still recognised by its description.
    return e.number == 1 || e.description.contains(QLatin1String("ORA-00001"));
}

// Shared by the double-click and the bulk button, which have already checked the right, the row
// range and the kind of item. This method does not repeat those checks.
void PageOrders::registerLoadingTime(int row, const QString& failure)
{
    // A quick test on what the grid shows, which may be out of date. The check inside
    // InsertLoadingTime is the one that decides.
    if (!Msfg->TextMatrix(row, OrderLineColumn::LoadingTime).trimmed().isEmpty()) {
        MsgBox(kAlreadyLoaded, MsgButton::Ok, MsgIcon::Critical);
        return;
    }
    const LoadingOrder o = ReadLoadingOrder(*Msfg, row);
    // Stops before the question, so an incomplete key never reaches the database. There is no
    // database reason to add here, only the page's words.
    if (!o.valid) {
        MsgBox(failure, MsgButton::Ok);
        return;
    }
    // Any answer except Yes, closing the box included, leaves without writing.
    if (MsgBox(QString::number(o.doco) + QStringLiteral(" ") + o.dcto + QStringLiteral(" 의 < ") + o.item
                   + QStringLiteral(" > 이 맞습니까?"),
               MsgButton::Yes | MsgButton::No, MsgIcon::Exclamation)
        != MsgButton::Yes)
        return;
    // The transaction has ended (committed or rolled back) before any box. A failure shows the
    // page's words with the database's reason, as the core's write body shows them.
    DbError error;
    switch (InsertLoadingTime(o, GetLocalIp(), &error)) {
    case LoadingOutcome::AlreadyLoaded:
        MsgBox(kAlreadyLoaded, MsgButton::Ok, MsgIcon::Critical);
        return;
    case LoadingOutcome::Failed:
        ShowOwnFailure(failure, error);
        return;
    case LoadingOutcome::Lost:
        return;   // the lost-connection box was shown
    case LoadingOutcome::Inserted:
        break;
    }
    // Reached only after a successful insert, so that the new time is read back from the database
    // and not written into the cell by hand.
    emit requeryRequested();
    // The requery can return fewer rows than before, so the old row number is tested again before
    // the grid scrolls back to it.
    if (row < Msfg->Rows())
        Msfg->setTopRow(row);
}

void PageOrders::showItemTotal(int row)
{
    if (row < 1 || row >= Msfg->Rows() || !Frame())
        return;
    Msfg->setRow(row);
    const QString item = Msfg->TextMatrix(row, OrderLineColumn::Item);
    // The range comes from the window at the moment of the click, not from the context that filled
    // the grid, so the two can differ if the window's range has been changed since.
    const ProQueryContext c = Frame()->QueryContext();
    RecordSet rs;
    if (!OpenQuery(ItemOrderTotalQuery(item, c.fromDay, c.toDay), rs))
        return;
    // More than one record means that the item was ordered in several units, and the sentence
    // below has room for only one quantity and unit.
    if (rs.recordCount() > 1) {
        MsgBox(QStringLiteral("단위가 2종류 이상입니다."), MsgButton::Ok);
        return;
    }
    MsgBox(item + QStringLiteral(" 의 금일 총오더량은 ") + rs.text(QStringLiteral("wt")) + QStringLiteral("kg 이고 ")
               + rs.text(QStringLiteral("sduorg")) + rs.text(QStringLiteral("sduom")).trimmed() + QStringLiteral(" 입니다."),
           MsgButton::Ok);
}

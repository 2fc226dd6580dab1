/*
 * Reads ledger totals from the ERP and shows them at three levels: as read, folded by GL class and
 * document type, and folded by GL class alone. Query does this in one pass, adding each record to
 * both folds and to the grand totals, all as whole hundredths in 64-bit integers. Only then are
 * the grids filled and the kilogram sums of the folds compared with the grand total. The labels
 * get the new totals when these agree. The document type filter comes from the combo box and the
 * line edit, which is tidied when it loses the focus.
 */
#include "page_itemledger.h"

#include "connections.h"
#include "controls.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "messages.h"
#include "numberformat.h"
#include "recordset.h"
#include "pagefit.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString kAmounts = QStringLiteral("#,##0.00");

// Hundredths as the number they stand for, exactly.
Decimal units(qint64 hundredths)
{
    // 12345 becomes 123.45, and -5 becomes -0.05.
    Decimal d = Decimal::fromInteger(hundredths);
    d.movePoint(-2);
    return d;
}

// A stored count of hundredths, to the whole hundredth (halves away from zero); 0 for a null.
qint64 hundredthsOf(const QVariant& v)
{
    Decimal d;
    qint64 n = 0;
    // The three steps run in order and the first that fails ends the chain, so a value that is not
    // a number, or one that does not fit the integer, also counts as 0. A stored 1234.5 becomes
    // 1235 hundredths, which is 12.35.
    return Decimal::fromValue(v, &d) == Decimal::Read::Number && d.roundTo(0) && d.toInteger(&n) ? n : 0;
}

// Adds a record to the fold of its key (appended in the order keys first appear).
void fold(QList<LedgerFold>& folds, const QString& glClass, const QString& docType, qint64 kilos, qint64 amount)
{
    // Both parts of the key must match. A caller that folds by class alone passes an empty
    // document type for every record, so only the class separates the entries: A/RI with 100 and
    // A/IC with 50 stay two entries by type but become one of 150 by class.
    for (LedgerFold& f : folds)
        if (f.glClass == glClass && f.docType == docType) {
            f.kilos += kilos;
            f.amount += amount;
            return;
        }
    folds.append(LedgerFold{glClass, docType, kilos, amount});
}

// A fold into its grid: No, the key columns, kilograms and amount.
void fillFold(FlexGrid& grid, const QList<LedgerFold>& folds, bool withDocType)
{
    // The folds are put into a record set built in memory, so that FillGrid can show them like a
    // query result. Cells are appended one by one, so their order in the loop must match the field
    // list given to reset.
    RecordSet rs;
    rs.reset({QStringLiteral("glpt"), QStringLiteral("dct"), QStringLiteral("kg"), QStringLiteral("amount")});
    for (const LedgerFold& f : folds) {
        rs.appendCell(f.glClass);
        rs.appendCell(f.docType);
        rs.appendCell(units(f.kilos).text());
        rs.appendCell(units(f.amount).text());
    }
    rs.finishRows();
    GridFillOptions options;
    options.rowHeight = 300;
    const auto figures = [](int kilosCol, int amountCol) {
        return QList<GridColumn>{{.col = kilosCol, .field = QStringLiteral("kg"), .format = kAmounts},
                                 {.col = amountCol, .field = QStringLiteral("amount"), .format = kAmounts}};
    };
    // The two grids number their columns differently, which is why the shared figure columns take
    // their positions as arguments. Without the document type its cell is still in the record set,
    // but no column reads it.
    const QList<GridColumn> columns = withDocType
        ? QList<GridColumn>{{.col = TypeFoldColumn::GlClass, .field = QStringLiteral("glpt")},
                            {.col = TypeFoldColumn::DocumentType, .field = QStringLiteral("dct")}}
              + figures(TypeFoldColumn::Kilos, TypeFoldColumn::Amount)
        : QList<GridColumn>{{.col = ClassFoldColumn::GlClass, .field = QStringLiteral("glpt")}}
              + figures(ClassFoldColumn::Kilos, ClassFoldColumn::Amount);
    FillGrid(grid, rs, columns, options);
}
} // namespace

PageItemLedger::PageItemLedger(QWidget* parent)
    : ProPage(QStringLiteral("품목마스터조회"), parent)
{
    setObjectName(QStringLiteral("PageItemLedger"));
    auto label = [this](const char* name, const QString& text, int left, int width) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        PlaceOnPage(l, left, 480, width, 270);
        return l;
    };
    LblCboDct = label("LblCboDct", QStringLiteral("구분"), 120, 450);
    CboDct = new QComboBox(this);
    CboDct->setObjectName(QStringLiteral("CboDct"));
    CboDct->setEditable(true);
    CboDct->setInsertPolicy(QComboBox::NoInsert);
    CboDct->addItems({QStringLiteral("RI"), QStringLiteral("IC"), QStringLiteral("PI"), QStringLiteral("I7"),
                      QStringLiteral("IM")});
    // Adding items to an empty combo box makes the first one current. Without this reset and the
    // cleared text, "RI" would reach the first query as a filter nobody chose.
    CboDct->setCurrentIndex(-1);
    CboDct->setEditText(QString());
    PlaceOnPage(CboDct, 600, 420, 900, 315);
    LblTxtDct = label("LblTxtDct", QStringLiteral("복수선택"), 1650, 850);
    TxtDct = new QLineEdit(this);
    TxtDct->setObjectName(QStringLiteral("TxtDct"));
    PlaceOnPage(TxtDct, 2550, 420, 1800, 315);
    // The focus loss of the line edit arrives through this filter, in eventFilter below.
    TxtDct->installEventFilter(this);
    LblDctHint = label("LblDctHint", QStringLiteral("예) IC,RI,IM"), 4450, 1300);
    Cmd21 = new QPushButton(QStringLiteral("품목원장 조회"), this);
    Cmd21->setObjectName(QStringLiteral("Cmd21"));
    PlaceOnPage(Cmd21, 5900, 400, 1500, 360);
    LblTQCaption = label("LblTQCaption", QStringLiteral("물량합계"), 7700, 850);
    LblTQ = label("LblTQ", QStringLiteral("0"), 8600, 2200);
    LblTACaption = label("LblTACaption", QStringLiteral("금액합계"), 11000, 850);
    LblTA = label("LblTA", QStringLiteral("0"), 11900, 2400);
    for (QLabel* l : {LblTQ, LblTA}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
    }

    auto grid = [this](const char* name, int left, int width) {
        auto* g = new FlexGrid(this);
        g->setObjectName(QString::fromLatin1(name));
        PlaceOnPage(g, left, 900, width, 7000);
        return g;
    };
    Msfg2 = grid("Msfg2", 120, 5500);
    Msfg21 = grid("Msfg21", 5750, 5350);
    Msfg22 = grid("Msfg22", 11250, 4850);

    // Made after the three grids, so Qt stacks it above them when it is shown, and its filled
    // background keeps them from showing through. Its children are placed relative to the frame,
    // not to the page.
    Fme21 = new QGroupBox(QStringLiteral("품목원장조회"), this);
    KeepGridsInside(Fme21);
    Fme21->setObjectName(QStringLiteral("Fme21"));
    Fme21->setAutoFillBackground(true);
    PlaceOnPage(Fme21, 600, 1200, 14000, 5600);
    Cmd22 = new QPushButton(QStringLiteral("조회"), Fme21);
    Cmd22->setObjectName(QStringLiteral("Cmd22"));
    Place(Cmd22, 150, 300, 900, 360);
    Msfg23 = new FlexGrid(Fme21);
    Msfg23->setObjectName(QStringLiteral("Msfg23"));
    Place(Msfg23, 150, 750, 13600, 4650);
    Fme21->hide();

    connect(Cmd21, &QPushButton::clicked, this, &PageItemLedger::Cmd21_Click);
}

bool PageItemLedger::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TxtDct && event->type() == QEvent::FocusOut)
        TxtDct_LostFocus();
    // The event is passed on even after it was handled here, so the line edit still does its own
    // work on losing the focus.
    return ProPage::eventFilter(watched, event);
}

void PageItemLedger::TxtDct_LostFocus()
{
    // " ic,ri " becomes "IC,RI"; blanks between the entries stay.
    TxtDct->setText(TxtDct->text().trimmed().toUpper());
}

void PageItemLedger::Cmd21_Click()
{
    ToggleFrame(Fme21);
}

void PageItemLedger::LayoutGrids()
{
    SetGridHeadings(*Msfg2, {{"No", 500}, {"구분", 550}, {"구분1", 500}, {"단위", 500}, {"물량", 1500}, {"금액", 1500}},
                    300);
    SetGridHeadings(*Msfg21, {{"No", 500}, {"구분", 550}, {"구분1", 500}, {"물량", 1700}, {"금액", 1700}}, 300);
    SetGridHeadings(*Msfg22, {{"No", 500}, {"구분", 550}, {"물량", 1700}, {"금액", 1700}}, 300);
    for (FlexGrid* g : {Msfg2, Msfg21, Msfg22})
        for (int c = 0; c < g->Cols(); ++c)
            g->setColAlignmentFixed(c, flexAlignCenterCenter);
}

FlexGrid* PageItemLedger::ExportGrid()
{
    return Msfg2;
}

void PageItemLedger::Query(const ProQueryContext& context)
{
    for (FlexGrid* g : {Msfg2, Msfg21, Msfg22})
        g->setRows(1);
    QList<LedgerFold> byType, byClass;
    qint64 kilos = 0, amount = 0;
    {
        // These objects end with the inner block, before the message box further down can open.
        // The sums are declared outside it because the check after the block needs them.
        RedrawOff off2(*Msfg2), off21(*Msfg21), off22(*Msfg22);
        RecordSet rs;
        if (!OpenQuery(ItemLedgerQuery(context, TxtDct->text(), CboDct->currentText()), rs)) {
            // The grids are already empty here, so the totals go back to 0 as well and do not show
            // an earlier query's sums.
            SetFittedText(LblTQ, QStringLiteral("0"));
            SetFittedText(LblTA, QStringLiteral("0"));
            return;
        }
        // Every sum in hundredths: the folds and the grand totals agree to the last hundredth.
        const int fGl = rs.fieldIndex(QStringLiteral("ilglpt"));
        const int fDct = rs.fieldIndex(QStringLiteral("ildct"));
        const int fKilos = rs.fieldIndex(QStringLiteral("kraw"));
        const int fAmount = rs.fieldIndex(QStringLiteral("araw"));
        for (int i = 0; i < rs.recordCount(); ++i) {
            const QString gl = rs.at(i, fGl).toString();
            const QString dct = rs.at(i, fDct).toString();
            const qint64 k = hundredthsOf(rs.at(i, fKilos));
            const qint64 a = hundredthsOf(rs.at(i, fAmount));
            // Each record goes once into either list with the same rounded figures as the grand
            // totals. A null class or type reads as an empty string and so forms a key of its own
            // instead of being dropped.
            fold(byType, gl, dct, k, a);
            fold(byClass, gl, QString(), k, a);
            kilos += k;
            amount += a;
        }
        GridFillOptions options;
        options.rowHeight = 300;
        // The cells pass through the same rounding as the sums above, so the figures shown are the
        // ones that were added.
        FillGrid(*Msfg2, rs,
                 {{.col = ItemLedgerColumn::GlClass, .field = QStringLiteral("ilglpt")},
                  {.col = ItemLedgerColumn::DocumentType, .field = QStringLiteral("ildct")},
                  {.col = ItemLedgerColumn::Unit, .field = QStringLiteral("iltrum")},
                  {.col = ItemLedgerColumn::Kilos, .format = kAmounts, .text = [fKilos](const RecordSet& r) {
                       return units(hundredthsOf(r.value(fKilos))).text();
                   }},
                  {.col = ItemLedgerColumn::Amount, .format = kAmounts, .text = [fAmount](const RecordSet& r) {
                       return units(hundredthsOf(r.value(fAmount))).text();
                   }}},
                 options);
        fillFold(*Msfg21, byType, true);
        fillFold(*Msfg22, byClass, false);
        rs.close();
    }

    auto sum = [](const QList<LedgerFold>& folds) {
        qint64 s = 0;
        for (const LedgerFold& f : folds)
            s += f.kilos;
        return s;
    };
    // Since each record was added to one entry of either list, both kilogram sums must equal the
    // grand total. A difference can only come from the folding, not from the data, so it is
    // reported as a program error and the new totals are not shown.
    if (sum(byType) != kilos || sum(byClass) != kilos) {
        MsgBox(QStringLiteral("프로그램에 오류가 있습니다.") + QStringLiteral("\n") + QStringLiteral("전산팀 연락요망"),
               MsgButton::Ok);
        return;
    }
    // 1234567 hundredths are shown as 12,345.67.
    SetFittedText(LblTQ, FormatDecimal(units(kilos), kAmounts));
    SetFittedText(LblTA, FormatDecimal(units(amount), kAmounts));
}

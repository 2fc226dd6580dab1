#include "frmact2.h"

#include "connections.h"
#include "controls.h"
#include "digits.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "gridroutines.h"
#include "ledgerquery.h"
#include "pagefit.h"
#include "loginstate.h"
#include "messages.h"
#include "numberformat.h"
#include "picturebutton.h"
#include "ownwrite.h"
#include "recordset.h"
#include "routines.h"
#include "twips.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <functional>

using namespace treasury;

namespace {
QString countText(int count)
{
    return DisplayPattern(QStringLiteral("#,##0")).format(qint64(count)) + QStringLiteral("건");
}

QString noRowsText()
{
    return QStringLiteral("조회내용이 없습니다.");
}

// The columns of an inquiry's grid, read off its opened result.
using InquiryColumns = std::function<QList<GridColumn>(const RecordSet& rs)>;

// An inquiry of the dialog into `grid`: the count and the grid emptied, then the rows of `inquiry`
// with their count ("#,##0건"), or "조회내용이 없습니다.".
void listInquiry(const SqlBuilder& inquiry, QLabel* count, FlexGrid* grid, const InquiryColumns& columns)
{
    count->clear();
    grid->setRows(1);
    RecordSet rs;
    if (!OpenQuery(inquiry, rs)) {
        rs.close();
        MsgBox(noRowsText());
        return;
    }
    BusyCursor busy;
    count->setText(countText(rs.recordCount()));
    GridFillOptions options;
    options.rowHeight = 300;
    FillGrid(*grid, rs, columns(rs), options);
    rs.close();
}

// A batch inquiry: the batch box checked first ("배치번호에 숫자를 입력하십시오.", the focus back in
// `box` when one is given), then the rows of the batch's statement.
void listBatchInquiry(const QString& batchText, QWidget* box, SqlBuilder (*inquiry)(qint64), QLabel* count,
                      FlexGrid* grid, const InquiryColumns& columns)
{
    const auto batch = ReadBatchNumber(batchText);
    if (!batch) {
        MsgBox(QStringLiteral("배치번호에 숫자를 입력하십시오."));
        if (box)
            box->setFocus();
        return;
    }
    listInquiry(inquiry(*batch), count, grid, columns);
}
} // namespace

namespace treasury {

void SetUpLedgerDialog(QDialog& d, const char* name, const QString& title, int width, int height)
{
    d.setObjectName(QString::fromLatin1(name));
    d.setWindowTitle(title);
    d.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    d.setAutoFillBackground(true);
    QPalette pal = d.palette();
    pal.setColor(QPalette::Window, Qt::white);
    d.setPalette(pal);
    d.setFixedSize(px(width), px(height));
}

void ListOneWonDocuments(const QString& batchText, QLabel* count, FlexGrid* grid)
{
    listBatchInquiry(batchText, nullptr, OneWonInquiry, count, grid, [](const RecordSet&) -> QList<GridColumn> {
        return {{.col = OneWonColumn::Document, .fieldIndex = 0}, {.col = OneWonColumn::FirstLine, .fieldIndex = 1}, {.col = OneWonColumn::OthersSum, .fieldIndex = 2}};
    });
}

} // namespace treasury

namespace {
QLabel* dialogLabel(QWidget* parent, const char* name, const QString& text, int left, int top)
{
    QLabel* l = MakeLabel(parent, name, text);
    Place(l, left, top);
    return l;
}

QLineEdit* dialogBox(QWidget* parent, const char* name, int left, int top, int width, int maxLength = 0)
{
    QLineEdit* t = MakeTextBox(parent, name);
    t->setAlignment(Qt::AlignCenter);
    if (maxLength > 0)
        t->setMaxLength(maxLength);
    Place(t, left, top, width, 270);
    return t;
}

FlexGrid* dialogGrid(QWidget* parent, const char* name, const QList<GridHeading>& headings)
{
    auto* g = new FlexGrid(parent);
    g->setObjectName(QString::fromLatin1(name));
    Place(g, 90, 1080, 3615, 3735);
    SetGridHeadings(*g, headings);
    return g;
}

QLabel* redHeading(QWidget* parent, const char* name, const QString& text, int left, int top)
{
    QLabel* l = dialogLabel(parent, name, text, left, top);
    QFont f(QStringLiteral("굴림"), 12);
    f.setBold(true);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: rgb(255,0,0);"));
    l->adjustSize();
    return l;
}
} // namespace

FrmAct2::FrmAct2(QWidget* parent)
    : QDialog(parent)
{
    SetUpLedgerDialog(*this, "FrmAct2", QStringLiteral("1원차이 조정"), 4065, 5865);

    CmdExe = PictureButton(this, "CmdExe", QStyle::SP_DialogApplyButton, QStringLiteral("실행"), QString());
    Place(CmdExe, 60, 240, 585, 555);
    CmdQry = PictureButton(this, "CmdQry", QStyle::SP_BrowserReload, QStringLiteral("조회"), QStringLiteral("일일매출조회"));
    Place(CmdQry, 2220, 240, 585, 555);
    cmdSt = PictureButton(this, "cmdSt", QStyle::SP_BrowserReload, QStringLiteral("조회"), QStringLiteral("일일매출조회"));
    Place(cmdSt, 2220, 240, 585, 555);
    Command1 = PictureButton(this, "Command1", QStyle::SP_DialogSaveButton, QStringLiteral("엑셀"), QStringLiteral("일일매출조회"));
    Place(Command1, 2820, 240, 555, 555);
    Command2 = PictureButton(this, "Command2", QStyle::SP_DialogCloseButton, QStringLiteral("종료"), QStringLiteral("일일매출조회"));
    Place(Command2, 3390, 240, 555, 555);
    LblH = MakeLabel(this, "LblH", QString());
    LblH->setAlignment(Qt::AlignCenter);
    LblH->setAutoFillBackground(true);
    LblH->setStyleSheet(QStringLiteral("background-color: rgb(192,255,255);"));
    Place(LblH, 840, 420, 945, 195);
    Label2 = dialogLabel(this, "Label2", QStringLiteral("건"), 1830, 420);

    SSTab1 = new QTabWidget(this);
    KeepGridsInside(SSTab1);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    Place(SSTab1, 60, 900, 3945, 4905);
    QWidget* pages[5];
    const char* captions[] = {"1원차이조정", "94-->95", "0911_OF이동", "Tab 3", "Tab 4"};
    for (int i = 0; i < 5; ++i) {
        pages[i] = new QWidget;
        SSTab1->addTab(pages[i], QString::fromUtf8(captions[i]));
    }
    // The tab row's height is part of the design's places; controls stand below it.
    constexpr int kTabRow = 420;
    const auto at = [](int top) { return top - kTabRow; };

    Label1 = dialogLabel(pages[0], "Label1", QStringLiteral("배치번호"), 90, at(795));
    TxtBatch = dialogBox(pages[0], "TxtBatch", 840, at(765), 945);
    Label5 = redHeading(pages[0], "Label5", QStringLiteral("1원 차이조정"), 2000, at(750));
    Msfg1 = dialogGrid(pages[0], "Msfg1", {{"No", 400}, {"문서번호", 1000}, {" 1번금액", 1000}, {"합계금액", 1000}});
    Msfg1->move(Msfg1->x(), px(at(1080)));

    TxtYYYY = dialogBox(pages[1], "TxtYYYY", 90, at(765), 585, 4);
    Label3 = dialogLabel(pages[1], "Label3", QStringLiteral("년"), 700, at(795));
    TxtMM = dialogBox(pages[1], "TxtMM", 960, at(765), 405, 2);
    Label4 = dialogLabel(pages[1], "Label4", QStringLiteral("월"), 1390, at(795));
    Label6 = redHeading(pages[1], "Label6", QStringLiteral("상태코드변경"), 1650, at(780));
    Chk94 = new QCheckBox(QStringLiteral("94"), pages[1]);
    Chk94->setObjectName(QStringLiteral("Chk94"));
    Chk94->setChecked(true);
    Place(Chk94, 3240, at(810), 600, 240);
    TxtStat = dialogBox(pages[1], "TxtStat", 3240, at(500), 400, 2);
    TxtStat->setText(QStringLiteral("Te"));
    TxtStat->hide();
    Msfg2 = dialogGrid(pages[1], "Msfg2", {{"No", 500}, {"문서번호", 1000}, {"일자", 1000}, {"ST", 400}});
    Msfg2->move(Msfg2->x(), px(at(1080)));

    Label7 = dialogLabel(pages[2], "Label7", QStringLiteral("배치번호"), 150, at(810));
    Txticu = dialogBox(pages[2], "Txticu", 930, at(780), 945);
    Txticu->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Command3 = new QPushButton(QStringLiteral("조회"), pages[2]);
    Command3->setObjectName(QStringLiteral("Command3"));
    Place(Command3, 1920, at(720), 885, 345);
    Command3->setAutoDefault(false);
    Msfg3 = dialogGrid(pages[2], "Msfg3", {{"No", 500}, {"전표번호", 900}, {"PO번호", 600}, {"PSFX", 600}, {"PDCT", 600}});
    Msfg3->move(Msfg3->x(), px(at(1080)));

    // The five tabs stand in one row here: the dialog, its tab set and grids widen by what the
    // captions need beyond the design width, so that none is cut.
    const int extra = SSTab1->tabBar()->sizeHint().width() + px(120) - SSTab1->width();
    if (extra > 0) {
        setFixedSize(width() + extra, height());
        for (QWidget* w : std::initializer_list<QWidget*>{SSTab1, Msfg1, Msfg2, Msfg3})
            AskPixelWidth(w, SizeGiven(w).width() + extra);
    }

    connect(CmdExe, &QToolButton::clicked, this, &FrmAct2::CmdExe_Click);
    connect(CmdQry, &QToolButton::clicked, this, &FrmAct2::CmdQry_Click);
    connect(cmdSt, &QToolButton::clicked, this, &FrmAct2::cmdSt_Click);
    connect(Command1, &QToolButton::clicked, this, &FrmAct2::Command1_Click);
    connect(Command2, &QToolButton::clicked, this, &QDialog::reject);
    connect(Command3, &QPushButton::clicked, this, &FrmAct2::Command3_Click);
    connect(SSTab1, &QTabWidget::currentChanged, this, &FrmAct2::SSTab1_Click);
    for (FlexGrid* g : {Msfg1, Msfg2})
        connect(g, &FlexGrid::Click, this, [g] { GridSortByHeaderNum(*g); });
    for (QLineEdit* t : {TxtBatch, TxtYYYY, TxtMM, Txticu})
        t->installEventFilter(this);

    // The load: page 0, its inquiry button shown.
    SSTab1->setCurrentIndex(PageOneWon);
    SSTab1_Click(PageOneWon);
}

void FrmAct2::SSTab1_Click(int page)
{
    if (page == PageOneWon) {
        CmdQry->show();
        cmdSt->hide();
    } else if (page == PageStatus) {
        CmdQry->hide();
        cmdSt->show();
    }
}

bool FrmAct2::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == TxtYYYY) {
                if (TxtYYYY->text().size() == 4)
                    TxtMM->setFocus();
                return true;
            }
            if (watched == TxtMM) {
                if (TxtMM->text().size() == 2)
                    cmdSt->setFocus();
                return true;
            }
            if (watched == Txticu) {
                Command3_Click();
                return true;
            }
            if (watched == TxtBatch)
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FrmAct2::CmdQry_Click()
{
    ListOneWonDocuments(TxtBatch->text(), LblH, Msfg1);
}

void FrmAct2::cmdSt_Click()
{
    const auto month = ReadMonth(TxtYYYY->text(), TxtMM->text());
    if (!month) {
        MsgBox(QStringLiteral("년월을 정확하게 입력하세요."));
        return;
    }
    listInquiry(StatusInquiry(*month, Chk94->isChecked()), LblH, Msfg2, [](const RecordSet& rs) -> QList<GridColumn> {
        return {{.col = StatusColumn::Order, .field = QStringLiteral("wadoco")}, {.col = StatusColumn::Day, .text = StoredDay(rs, "wastrx")},
                {.col = StatusColumn::Status, .field = QStringLiteral("wasrst")}};
    });
}

void FrmAct2::Command3_Click()
{
    listBatchInquiry(Txticu->text(), Txticu, OfInquiry, LblH, Msfg3, [](const RecordSet&) -> QList<GridColumn> {
        return {{.col = OfColumn::Batch, .field = QStringLiteral("glicu")}, {.col = OfColumn::PurchaseOrder, .field = QStringLiteral("glpo")},
                {.col = OfColumn::Suffix, .field = QStringLiteral("glpsfx")}, {.col = OfColumn::OrderType, .field = QStringLiteral("glpdct")}};
    });
}

void FrmAct2::Command1_Click()
{
    int last = 0;
    GridToExcel(*Msfg1, last);
}

void FrmAct2::CmdExe_Click()
{
    // The right, before anything else.
    if (!MayCorrectLedger(gDeptName)) {
        MsgBox(QStringLiteral("자금팀만 사용가능합니다."));
        return;
    }
    // The wait pointer until the run ends, whichever way.
    BusyCursor busy;
    // The month box as two digits, whatever the page.
    bool isNumber = false;
    const int mm = TxtMM->text().trimmed().toInt(&isNumber);
    if (isNumber && mm >= 0 && mm < 100)
        TxtMM->setText(QStringLiteral("%1").arg(mm, 2, 10, QLatin1Char('0')));
    const QString title = QStringLiteral("확인");
    const auto ask = [&title](const QString& question) {
        return MsgBox(question, MsgButton::Ok | MsgButton::Cancel, MsgIcon::Exclamation, title) == MsgButton::Ok;
    };
    switch (SSTab1->currentIndex()) {
    case PageOneWon: {
        const auto batch = ReadBatchNumber(TxtBatch->text());
        if (!batch) {
            MsgBox(QStringLiteral("배치번호는 번호만 입력합니다."));
            return;
        }
        if (!ask(TxtBatch->text().trimmed() + QStringLiteral(" 배치번호를 update 하시겠습니까?")))
            return;
        runStatement(OneWonUpdate(*batch), false, QDate());
        return;
    }
    case PageStatus: {
        const auto month = ReadMonth(TxtYYYY->text(), TxtMM->text());
        if (!month) {
            MsgBox(QStringLiteral("년월을 정확하게 입력하세요."));
            return;
        }
        const QString check = TxtYYYY->text().trimmed() + QLatin1Char('-') + TxtMM->text().trimmed() + QStringLiteral("-01");
        if (!ask(check + QStringLiteral(" 일자를 '95'상태코드로 변경하시겠습니까?")))
            return;
        runStatement(StatusUpdate(*month), true, *month);
        return;
    }
    case PageOf: {
        const auto batch = ReadBatchNumber(Txticu->text());
        if (!batch) {
            MsgBox(QStringLiteral("배치번호는 번호만 입력합니다."));
            Txticu->setFocus();
            return;
        }
        if (!ask(Txticu->text().trimmed() + QStringLiteral(" 배치번호의 OF를 UPDATE 하시겠습니까?")))
            return;
        runStatement(OfUpdate(*batch), false, QDate());
        return;
    }
    default:
        // Pages 3 and 4 have no correction.
        return;
    }
}

bool FrmAct2::runStatement(const SqlBuilder& q, bool guarded, const QDate& month)
{
    // Its box is a text without the database's reason.
    return RunOwnWriteBody(
        QStringLiteral("FrmAct2"), QString(),
        [&](OwnWrite& w) {
            if (guarded) {
                // No other month may hold status 95; counted inside the write, right before it.
                RecordSet rs;
                if (w.query(StatusGuard(month), rs) == QueryOutcome::Failed)
                    return false;
                if (rs.value(0).toLongLong() > 0)
                    return w.refuse(QStringLiteral("외에 '95'상태코드를 가진 오더가 있습니다."));
            }
            return w.execute(q);
        },
        {.commit = OwnWriteCommit::Always, .failureBox = [](const QString&, const DbError&) {
             MsgBox(QStringLiteral("UPDATE중 오류가 발생하였습니다.\n전산실로 연락바랍니다."));
         }});
}

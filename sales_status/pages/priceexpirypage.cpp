#include "priceexpirypage.h"

#include "commandbutton.h"
#include "connections.h"
#include "controls.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "gridroutines.h"
#include "loginstate.h"
#include "messages.h"
#include "ownwrite.h"
#include "recordset.h"
#include "routines.h"
#include "salesstatusrights.h"
#include "salesstatusrules.h"
#include "twips.h"

#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace priceexpiry {

bool ReadNumberList(const QString& text, QStringList* numbers)
{
    static const QRegularExpression form(QStringLiteral("^\\s*[0-9]+\\s*(,\\s*[0-9]+\\s*)*$"));
    numbers->clear();
    if (text.trimmed().isEmpty())
        return true;
    if (!form.match(text).hasMatch())
        return false;
    for (const QString& n : text.split(QLatin1Char(',')))
        *numbers << n.trimmed();
    return true;
}

int Fill(FlexGrid& grid, RecordSet& rs)
{
    const int centre = flexAlignCenterCenter;
    const QList<GridColumn> columns{
        {.col = PriceExpiryColumn::Item, .field = QStringLiteral("litm"), .align = centre},
        {.col = PriceExpiryColumn::Store, .field = QStringLiteral("abmcu"), .align = centre},
        {.col = PriceExpiryColumn::StoreName, .field = QStringLiteral("abmcunm")},
        {.col = PriceExpiryColumn::Customer, .field = QStringLiteral("bpan8"), .align = centre},
        {.col = PriceExpiryColumn::CustomerName, .field = QStringLiteral("an8nm")},
        {.col = PriceExpiryColumn::Effective, .field = QStringLiteral("eftj"), .align = centre},
        {.col = PriceExpiryColumn::Expiry, .field = QStringLiteral("exdj"), .align = centre},
        {.col = PriceExpiryColumn::Price, .field = QStringLiteral("uprc"), .format = QStringLiteral("#,##0")},
    };
    GridFillOptions options;
    options.rowHeight = 300;
    return FillGrid(grid, rs, columns, options);
}

} // namespace priceexpiry

namespace {
QFrame* line(QWidget* parent, const char* name, const QColor& colour)
{
    auto* l = new QFrame(parent);
    l->setObjectName(QString::fromUtf8(name));
    l->setFrameShape(QFrame::HLine);
    l->setStyleSheet(QStringLiteral("color: %1").arg(colour.name()));
    return l;
}
} // namespace

PriceExpiryPage::PriceExpiryPage(SalesStatusContext& context, QWidget* parent)
    : SalesStatusPage(QStringLiteral("단가일자수정"), context, parent)
{
    Label20 = MakeLabel(this, "Label20",
                        QStringLiteral("1. 단가변동에 따른 시작/종료 일자 수정   (위 거래일자의 첫번째일자를 단가수정되는 일자 "
                                       "입력할것)   제외 직매소 ☞"));
    PlaceOnPage(Label20, 270, 650);
    Lbl1Cnt = MakeLabel(this, "Lbl1Cnt", QStringLiteral("인상일자"));
    PlaceOnPage(Lbl1Cnt, 480, 980);
    Dtp81 = MakeDatePicker(this, "Dtp81");
    PlaceOnPage(Dtp81, 1260, 920, 1275, 285);
    Label24 = MakeLabel(this, "Label24", QStringLiteral("만료일자"));
    PlaceOnPage(Label24, 2700, 1010);
    Dtp82 = MakeDatePicker(this, "Dtp82");
    Dtp82->setDate(QDate(2050, 12, 31));
    PlaceOnPage(Dtp82, 3480, 950, 1275, 285);
    Cmd80 = MakeButton(this, "Cmd80", QStringLiteral("대상 조회"));
    PlaceOnPage(Cmd80, 4980, 920, 1155, 315);
    Lbl81 = MakeLabel(this, "Lbl81", QString());
    Lbl81->setAutoFillBackground(true);
    Lbl81->setStyleSheet(QStringLiteral("background: rgb(255,255,192)"));
    Lbl81->setAlignment(Qt::AlignCenter);
    PlaceOnPage(Lbl81, 6180, 980, 585, 165);
    Cmd81 = MakeButton(this, "Cmd81", QStringLiteral("일자수정"));
    PlaceOnPage(Cmd81, 7140, 950, 1155, 315);
    Label23 = MakeLabel(this, "Label23", QStringLiteral("무입력시 전체 해당됨"));
    QFont gulim(QStringLiteral("굴림"));
    gulim.setPointSize(9);
    gulim.setBold(true);
    Label23->setFont(gulim);
    Label23->setStyleSheet(QStringLiteral("color: rgb(128,0,128)"));
    PlaceOnPage(Label23, 7950, 380);
    Label22 = MakeLabel(this, "Label22", QStringLiteral("수정할 직매소☞"));
    PlaceOnPage(Label22, 8520, 1010);
    Txt81 = MakeTextBox(this, "Txt81");
    PlaceOnPage(Txt81, 9870, 590, 1725, 270);
    Txt82 = MakeTextBox(this, "Txt82");
    PlaceOnPage(Txt82, 9870, 950, 1725, 270);
    Label26 = MakeLabel(this, "Label26", QStringLiteral("예)  13010,13110"));
    PlaceOnPage(Label26, 10140, 380);
    Label25 = MakeLabel(this, "Label25", QStringLiteral("품목"));
    PlaceOnPage(Label25, 11850, 650);
    TxtLitm = MakeTextBox(this, "TxtLitm");
    PlaceOnPage(TxtLitm, 12270, 560, 1275, 300);
    Label28 = MakeLabel(this, "Label28", QStringLiteral("거래처"));
    PlaceOnPage(Label28, 11670, 1010);
    TxtCust = MakeTextBox(this, "TxtCust");
    PlaceOnPage(TxtCust, 12270, 950, 2625, 285);
    PlaceOnPage(line(this, "Line3", QColor(128, 128, 128)), 300, 1340, 14700, 30);
    PlaceOnPage(line(this, "Line4", QColor(255, 255, 255)), 300, 1360, 14700, 30);
    // The caption ends just left of the box of the stores left out.
    Label20->resize(qMin(Label20->sizeHint().width(), Txt81->x() - Label20->x() - px(30)), Label20->height());

    Msfg8 = new FlexGrid(this);
    Msfg8->setObjectName(QStringLiteral("Msfg8"));
    Msfg8->setBackColor(QColor(192, 255, 255));
    Msfg8->setBackColorFixed(QColor(254, 255, 232));
    PlaceOnPage(Msfg8, 60, 1430, 14865, 7965);

    connect(Cmd80, &QPushButton::clicked, this, &PriceExpiryPage::Cmd80_Click);
    connect(Cmd81, &QPushButton::clicked, this, &PriceExpiryPage::Cmd81_Click);
    connect(Msfg8, &FlexGrid::Click, this, &PriceExpiryPage::Msfg8_Click);
}

void PriceExpiryPage::LayoutGrids()
{
    SetGridHeadings(*Msfg8, {{"No", 500},
                             {"제품", 1000},
                             {"직매소", 1000},
                             {"직매소명", 1500},
                             {"거래처", 1000},
                             {"거래처명", 1500},
                             {"시작일", 1100},
                             {"만료일", 1100},
                             {"단가", 1200}});
}

bool PriceExpiryPage::readFilter(priceexpiry::Filter* f) const
{
    f->expiry = Dtp82->date();
    f->itemPrefix = TxtLitm->text().trimmed().toUpper();
    if (!priceexpiry::ReadNumberList(Txt81->text(), &f->storesLeftOut)
        || !priceexpiry::ReadNumberList(Txt82->text(), &f->storesKept)
        || !priceexpiry::ReadNumberList(TxtCust->text(), &f->customers)) {
        MsgBox(QStringLiteral("숫자만 입력하세요"));
        return false;
    }
    return true;
}

void PriceExpiryPage::Cmd80_Click()
{
    priceexpiry::Filter f;
    if (!readFilter(&f))
        return;
    Msfg8->setRows(1);
    int n = 0;
    RecordSet rs;
    if (OpenQuery(priceexpiry::ListQuery(f), rs))
        n = priceexpiry::Fill(*Msfg8, rs);
    Lbl81->setText(QString::number(n));
}

void PriceExpiryPage::Cmd81_Click()
{
    static const QString failedText = QStringLiteral("단가 인상일자 UPDATE중 오류가 발생하였습니다.");
    // The page's right: nobody else moves a price.
    if (!IsPlanningDept(Context().UserLogin().gDeptName))
        return;
    priceexpiry::Filter f;
    if (!readFilter(&f))
        return;
    const QDate raise = Dtp81->date();
    if (MsgBox(raise.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 인상일자가 맞습니까?"),
               MsgButton::Ok | MsgButton::Cancel, MsgIcon::Exclamation, QStringLiteral("확인"))
        != MsgButton::Ok)
        return;
    int changed = 0;
    const bool saved = RunOwnWrite(
        QStringLiteral("Cmd81_Click"), failedText,
        [&](Transaction&, SqlBuilder& q, QString&) {
            q = priceexpiry::MoveExpiry(f, raise);
            return true;
        },
        &changed, nullptr, {.commit = OwnWriteCommit::Always});
    if (!saved)
        return;
    MsgBox(QStringLiteral("단가 인상일자 수정이 완료되었습니다. (%1개 수정됨)").arg(changed), MsgButton::Ok);
}

void PriceExpiryPage::Msfg8_Click()
{
    GridSortByHeaderNum(*Msfg8);
}

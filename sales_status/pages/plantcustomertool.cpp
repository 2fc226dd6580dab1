#include "plantcustomertool.h"

#include "addressrules.h"
#include "commandbutton.h"
#include "connections.h"
#include "controls.h"
#include "digits.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "gridroutines.h"
#include "loginstate.h"
#include "messages.h"
#include "ownwrite.h"
#include "recordset.h"
#include "salesstatuspage.h"
#include "salesstatusrights.h"
#include "salesstatusrules.h"
#include "twips.h"
#include "writeprogress.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace plantcustomers {

} // namespace plantcustomers

namespace {
// The tool's places on the page, in twips: the column of the code box and buttons, then the list.
constexpr int kTop = 1235;
constexpr int kColumnTwips = 1700;
constexpr int kGridTwips = 4695;
constexpr int kGridHeightTwips = 8235;
constexpr int kGapTwips = 90;
constexpr int kRightMarginTwips = 120;
constexpr int kButtonTwips = 345;

// The plant connection taken for one action and released after it (the window keeps its own use).
class PlantConnectionUse {
public:
    explicit PlantConnectionUse(const QObject* user)
        : m_user(user)
    {
        OpenPlantConnection(m_user);
    }
    ~PlantConnectionUse() { ClosePlantConnection(m_user); }
    PlantConnectionUse(const PlantConnectionUse&) = delete;
    PlantConnectionUse& operator=(const PlantConnectionUse&) = delete;

private:
    const QObject* m_user;
};

// The ERP's rows of a statement; none: "update중 오류가 발생했습니다." (a failed query has shown
// its own box).
bool readErpRows(const SqlBuilder& q, RecordSet& rs)
{
    const QueryOutcome found = RunQuery(Db::Erp, q, rs);
    if (found == QueryOutcome::Empty)
        MsgBox(QStringLiteral("update중 오류가 발생했습니다."));
    return found == QueryOutcome::Rows;
}

// The code box's code after the two checks every write makes; empty when a check refused it.
QString checkedCode(const QLineEdit* box)
{
    const QString code = plantcustomers::CodeOf(box->text());
    if (code.isEmpty()) {
        MsgBox(QStringLiteral("거래처코드를 입력하세요"));
        return QString();
    }
    if (!plantcustomers::IsNumericCode(code)) {
        MsgBox(QStringLiteral("거래처코드가 이상합니다."));
        return QString();
    }
    return code;
}
} // namespace

namespace PlantCustomerColumn = plantcustomers::PlantCustomerColumn;

PlantCustomerTool::PlantCustomerTool(SalesStatusPage& page, SalesStatusContext& context, FlexGrid* pageGrid)
    : QObject(&page)
    , m_page(page)
    , m_context(context)
    , m_pageGrid(pageGrid)
    , m_pageGridTwips(pageGrid ? pageGrid->width() * kTwips : 0)
{
    Label30 = MakeLabel(&page, "Label30", QStringLiteral("거래처코드"));
    Label31 = MakeLabel(&page, "Label31", QStringLiteral("거래처코드입력후 pop거래처 생성버튼 누름 ↓"));
    Label31->setWordWrap(true);
    Label31->setStyleSheet(QStringLiteral("color: rgb(255,0,128)"));
    Txt57 = MakeTextBox(&page, "Txt57");
    Txt57->setAlignment(Qt::AlignCenter);
    Cmd56 = MakeButton(&page, "Cmd56", QStringLiteral("POP 거래처 조회"));
    Cmd57 = MakeButton(&page, "Cmd57", QStringLiteral("POP 거래처생성"));
    Cmd거래처삭제 = MakeButton(&page, "Cmd거래처삭제", QStringLiteral("POP 거래처 삭제"));
    Cmd주소동기화 = MakeButton(&page, "Cmd주소동기화", QStringLiteral("모든거래처주소 수정"));
    Msfg51 = new FlexGrid(&page);
    Msfg51->setObjectName(QStringLiteral("Msfg51"));
    PlaceOnPage(Msfg51, 0, kTop, kGridTwips, kGridHeightTwips);
    arrange();
    page.installEventFilter(this);

    connect(Cmd56, &QPushButton::clicked, this, &PlantCustomerTool::Cmd56_Click);
    connect(Cmd57, &QPushButton::clicked, this, &PlantCustomerTool::Cmd57_Click);
    connect(Cmd거래처삭제, &QPushButton::clicked, this, &PlantCustomerTool::Cmd거래처삭제_Click);
    connect(Cmd주소동기화, &QPushButton::clicked, this, &PlantCustomerTool::Cmd주소동기화_Click);
    connect(Msfg51, &FlexGrid::Click, this, &PlantCustomerTool::Msfg51_Click);
    connect(Msfg51, &FlexGrid::DblClick, this, &PlantCustomerTool::Msfg51_DblClick);
}

void PlantCustomerTool::arrange()
{
    // The list at the page's right edge, the column left of it; the page's own grid keeps its
    // design width where there is room and gives way where there is not.
    const int pageTwips = m_page.width() * kTwips;
    const int gridLeft = pageTwips - kRightMarginTwips - kGridTwips;
    const int left = gridLeft - kGapTwips - kColumnTwips;
    if (m_pageGrid)
        AskWidth(m_pageGrid, qBound(3000, left - kGapTwips - 60, m_pageGridTwips));
    PlaceOnPage(Label30, left, kTop + 30, kColumnTwips, 240);
    PlaceOnPage(Label31, left, kTop + 300, kColumnTwips, 720);
    PlaceOnPage(Txt57, left, kTop + 1050, kColumnTwips, 285);
    int y = kTop + 1440;
    for (QPushButton* b : {Cmd56, Cmd57, Cmd거래처삭제}) {
        PlaceOnPage(b, left, y, kColumnTwips, kButtonTwips);
        y += kButtonTwips + 60;
    }
    PlaceOnPage(Cmd주소동기화, left, y + 300, kColumnTwips, kButtonTwips);
    Msfg51->move(px(gridLeft), Msfg51->y());
}

bool PlantCustomerTool::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_page && event->type() == QEvent::Resize)
        arrange();
    return QObject::eventFilter(watched, event);
}

void PlantCustomerTool::LayoutGrids()
{
    SetGridHeadings(*Msfg51, {{"No", 500}, {"고객코드", 800}, {"고객명", 1500}, {"법인번호", 1500}});
    for (int c = 0; c < Msfg51->Cols(); ++c)
        Msfg51->setCellAlignment(0, c, flexAlignCenterCenter);
}

bool PlantCustomerTool::mayWrite() const
{
    return IsSalesOfficeDept(m_context.UserLogin().gDeptName);
}

void PlantCustomerTool::Cmd56_Click()
{
    const PlantConnectionUse plant(this);
    Msfg51->setRows(1);
    RecordSet rs;
    if (!OpenPlantQuery(plantcustomers::List(plantcustomers::CodeOf(Txt57->text())), rs))
        return;
    const int centre = flexAlignCenterCenter;
    const QList<GridColumn> columns{
        {.col = kRunningNumberCol, .align = centre},
        {.col = PlantCustomerColumn::Code, .field = QStringLiteral("custcode"), .align = centre},
        {.col = PlantCustomerColumn::Name, .field = QStringLiteral("custname"), .align = centre},
        {.col = PlantCustomerColumn::RegistrationNumber, .field = QStringLiteral("conum"), .align = centre},
    };
    GridFillOptions options;
    options.rowHeight = 300;
    options.widenToFit = false;
    FillGrid(*Msfg51, rs, columns, options);
}

void PlantCustomerTool::Cmd57_Click()
{
    if (!mayWrite())
        return;
    const QString code = checkedCode(Txt57);
    if (code.isEmpty())
        return;
    // The address number as the create writes it, for the check as well. A number too long for an
    // address number is not one of the range (-1 finds nothing).
    bool isNumber = false;
    const qint64 an8 = code.toLongLong(&isNumber);
    const PlantConnectionUse plant(this);
    RecordSet count;
    if (!OpenPlantQuery(plantcustomers::Count(plantcustomers::StoredCode(code)), count))
        return;
    if (count.value(0).toLongLong() != 0) {
        MsgBox(QStringLiteral("이미 등록되어 있는 거래처입니다."));
        return;
    }
    RecordSet erpRow;
    if (!readErpRows(plantcustomers::ErpCustomer(isNumber ? an8 : -1), erpRow))
        return;
    RunOwnWrite(
        QStringLiteral("Cmd57_Click"), QStringLiteral("POP UPDATE중 오류가 발생하였습니다."),
        [&](Transaction&, SqlBuilder& q, QString&) {
            q = plantcustomers::Insert(erpRow);
            return true;
        },
        nullptr, nullptr, {.db = Db::Plant, .commit = OwnWriteCommit::Always});
}

void PlantCustomerTool::Cmd거래처삭제_Click()
{
    if (!mayWrite())
        return;
    const QString code = checkedCode(Txt57);
    if (code.isEmpty())
        return;
    if (code.size() != 5) {
        MsgBox(QStringLiteral("거래처코드 입력 다시하세요"));
        return;
    }
    if (MsgBox(QStringLiteral("입력하신 거래처(") + code + QStringLiteral(")의 내용을 삭제 하시겠습니까?"),
               MsgButton::Yes | MsgButton::No, MsgIcon::Exclamation, QStringLiteral("삭제"))
        != MsgButton::Yes)
        return;
    const PlantConnectionUse plant(this);
    const OwnWriteOutcome deleted = RunOwnWrite(
        QStringLiteral("Cmd거래처삭제_Click"), QStringLiteral("POP 거래처 삭제중 오류가 발생하였습니다."),
        [&](Transaction&, SqlBuilder& q, QString&) {
            q = plantcustomers::Delete(code);
            return true;
        },
        nullptr, nullptr, {.db = Db::Plant});
    if (!deleted)
        return;
    MsgBox(QString::number(deleted.rows) + QStringLiteral(" 건 삭제처리 되었습니다."));
}

void PlantCustomerTool::Cmd주소동기화_Click()
{
    if (!MaySyncPlantAddresses(m_context.UserLogin().gDeptName))
        return;
    const PlantConnectionUse plant(this);
    RecordSet rows;
    if (!readErpRows(plantcustomers::ErpAddresses(), rows))
        return;
    RunOwnWriteBody(
        QStringLiteral("Cmd주소동기화_Click"), QStringLiteral("POP UPDATE중 오류가 발생하였습니다."),
        [&](OwnWrite& w) {
            const int total = rows.recordCount();
            WriteProgressDialog progress(m_page.window(), QStringLiteral("모든거래처주소 수정"),
                                         QStringLiteral("거래처 주소를 수정하고 있습니다."), total);
            // One statement, bound again for each customer.
            SqlBuilder update = plantcustomers::UpdateAddress(QString(), QString());
            int n = 0;
            for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
                update.rebind(u"new_value", rows.value(1));
                update.rebind(u"customer_code", QString::number(rows.value(0).toLongLong()));
                if (!w.execute(update))
                    return false;
                progress.step(++n);
            }
            return true;
        },
        {.db = Db::Plant, .commit = OwnWriteCommit::Always});
}

void PlantCustomerTool::Msfg51_Click()
{
    GridSortByHeaderNum(*Msfg51);
}

void PlantCustomerTool::Msfg51_DblClick()
{
    const int r = Msfg51->MouseRow();
    if (r < 1 || r >= Msfg51->Rows() || Msfg51->MouseCol() != PlantCustomerColumn::RegistrationNumber)
        return;
    if (!mayWrite())
        return;
    const QString code = Msfg51->TextMatrix(r, PlantCustomerColumn::Code).trimmed();
    const QString number = Msfg51->TextMatrix(r, PlantCustomerColumn::RegistrationNumber).trimmed();
    const QString masked = QString::fromUtf16(plantcustomers::kMaskedNumber);
    QString stored = masked;
    if (number == masked) {
        bool cancelled = false;
        stored = InputBox(QStringLiteral("해당 거래처의 사업자등록번호(주민번호)를 입력하세요.!"), QStringLiteral("사업자번호 입력"),
                          QString(), &cancelled);
        // A cancelled box leaves the stored number as it is.
        if (cancelled)
            return;
    }
    const PlantConnectionUse plant(this);
    RunOwnWrite(QStringLiteral("Msfg51_DblClick"), plantcustomers::UpdateNumber(code, stored), QueryFailureBoxOptions(Db::Plant));
}

#include "page_cardholders.h"

#include "connections.h"
#include "flexgrid.h"
#include "frmactbiz.h"
#include "gridfill.h"
#include "gridroutines.h"
#include "loginstate.h"
#include "messages.h"
#include "ownwrite.h"
#include "picturebutton.h"
#include "recordset.h"
#include "twips.h"
#include "voucherrules.h"

#include <QDateEdit>
#include <QLabel>
#include <QRegularExpression>
#include <QStyle>
#include <QToolButton>

PageCardHolders::PageCardHolders(FrmActBiz* window)
    : m_window(window)
{
    setObjectName(QStringLiteral("PageCardHolders"));
    CmdChk = PictureButton(this, "CmdChk", QStyle::SP_DialogApplyButton, QStringLiteral("체크"),
                           QStringLiteral("부서코드 오기입력 체크"));
    PlaceOnPage(CmdChk, 150, 420, 900, 660);
    Label1 = new QLabel(QStringLiteral("부서는 매월 변동될 수 있음"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setStyleSheet(QStringLiteral("color: %1").arg(Bgr(0x00FF0000).name()));
    PlaceOnPage(Label1, 1250, 470);
    Label2 = new QLabel(QStringLiteral("조회버튼 옆 해당월 선택하고 부서코드 오기입력 체크"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    PlaceOnPage(Label2, 1250, 780);
    for (QLabel* l : {Label1, Label2})
        l->adjustSize();
    Msfg01 = new FlexGrid(this);
    Msfg01->setObjectName(QStringLiteral("Msfg01"));
    // Its card numbers are typed for the sheet ("'4518..." keeps the 16 digits a text).
    Msfg01->setSheetTextMarks(true);
    PlaceOnPage(Msfg01, 60, 1100, 18500, 7000);

    connect(CmdChk, &QToolButton::clicked, this, &PageCardHolders::CmdChk_Click);
    connect(Msfg01, &FlexGrid::Click, this, [this] { GridSortByHeaderNum(*Msfg01); });
    connect(Msfg01, &FlexGrid::DblClick, this, &PageCardHolders::Msfg01_DblClick);
}

void PageCardHolders::LayoutGrid()
{
    SetGridHeadings(*Msfg01, {{"No", 500}, {"이름", 1000}, {"사번", 800}, {"부서", 800}, {"카드번호", 2000},
                              {"GL코드", 800}, {"회사코드", 800}, {"사용유무", 500}});
    for (int c = 0; c < Msfg01->Cols(); ++c)
        Msfg01->setColAlignmentFixed(c, flexAlignCenterCenter);
}

void PageCardHolders::Inquiry()
{
    RecordSet rs;
    BusyCursor busy;
    if (!OpenQuery(CardHolderList(), rs)) {
        Msfg01->setRows(1);
        return;
    }
    // A nameless holder shows an empty name; the card number behind an apostrophe, so that the
    // export keeps it a text.
    const QList<GridColumn> columns{
        {.col = CardHolderColumn::Name, .field = QStringLiteral("이름")},
        {.col = CardHolderColumn::EmployeeNo, .field = QStringLiteral("사번")},
        {.col = CardHolderColumn::Department, .field = QStringLiteral("부서")},
        {.col = CardHolderColumn::Card,
         .text = [](const RecordSet& r) { return QLatin1Char('\'') + r.text(QStringLiteral("카드번호")); }},
        {.col = CardHolderColumn::GlCode, .field = QStringLiteral("gl코드")},
        {.col = CardHolderColumn::Company, .field = QStringLiteral("회사코드")},
        {.col = CardHolderColumn::InUse, .field = QStringLiteral("사용유무"), .align = flexAlignCenterCenter},
    };
    GridFillOptions options;
    options.rowHeight = 300;
    FillGrid(*Msfg01, rs, columns, options);
}

void PageCardHolders::Export()
{
    int lastCol = 0;
    GridToExcel(*Msfg01, lastCol);
}

void PageCardHolders::Msfg01_DblClick()
{
    const int row = Msfg01->MouseRow();
    if (Msfg01->Rows() < 2 || row < 1 || row >= Msfg01->Rows()
        || Msfg01->MouseCol() != CardHolderColumn::Department)
        return;
    if (!FrmActBiz::CheckWriteRight())
        return;
    QString card = Msfg01->TextMatrix(row, CardHolderColumn::Card);
    if (card.startsWith(QLatin1Char('\'')))
        card.remove(0, 1);
    card = card.trimmed();
    const QString current = Msfg01->TextMatrix(row, CardHolderColumn::Department).trimmed();
    bool cancelled = false;
    // A code typed with blanks around it is taken without them: the card run books to the code.
    const QString code = InputBox(QStringLiteral("수정할 부서코드를 입력하세요"), QStringLiteral("부서코드입력"), current, &cancelled)
                             .trimmed();
    if (cancelled || code.isEmpty())
        return;
    // The card run books the code as the voucher's business unit (it reads the first five
    // characters): only a business unit of the ERP of five digits is taken, no work centre.
    static const QRegularExpression fiveDigits(QStringLiteral("^[0-9]{5}$"));
    bool taken = fiveDigits.match(code).hasMatch();
    if (taken) {
        RecordSet known;
        if (RunQuery(Db::Erp, CardDeptUnitKnown(code), known) == QueryOutcome::Failed)
            return;
        taken = known.value(0).toLongLong() > 0;
    }
    if (!taken) {
        MsgBox(QStringLiteral("부서코드 \"%1\"은(는) 카드 전표의 사업장으로 쓸 수 없습니다.\n"
                              "ERP에 등록된 사업장 코드(숫자 5자리, 작업장 제외)만 입력할 수 있습니다.")
                   .arg(code),
               MsgButton::Ok, MsgIcon::Exclamation);
        return;
    }
    const OwnWriteOutcome saved = RunOwnWrite(QStringLiteral("Msfg01_DblClick"), CardDeptUpdate(code, gUserId, card),
                                              QueryFailureBoxOptions(Db::Erp));
    if (saved && saved.rows > 0)
        Msfg01->setTextMatrix(row, CardHolderColumn::Department, code);
}

void PageCardHolders::CmdChk_Click()
{
    RecordSet rs;
    if (RunQuery(Db::Erp, CardDeptCheck(m_window->Dtp1->date()), rs) == QueryOutcome::Failed)
        return;
    QString names;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        names += QLatin1Char('/') + rs.text(QStringLiteral("이름"));
    MsgBox(names.isEmpty() ? QStringLiteral("부서가 다른 임직원이 없습니다.")
                           : QStringLiteral("부서가 다른 임직원이 발견되었습니다.\n") + names);
}

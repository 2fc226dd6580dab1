/*
 * Builds the filter bar and the grid of the computer register, reads the bar into a ComputerFilter
 * and fills the grid from ComputerListQuery when Query is called. Deleting marks the current row's
 * entry as scrapped and then emits requeryRequested, so that the list is read again after the
 * write. A double click on the blank label LblHid switches the hidden rows on or off; its text is
 * the only record of that state, and Filter reads it at the next query.
 */
#include "page_computers.h"

#include "connections.h"
#include "flexgrid.h"
#include "frmit1.h"
#include "itcontrols.h"
#include "itgrids.h"
#include "itrules.h"
#include "messages.h"
#include "ownwrite.h"
#include "recordset.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString kHiddenRowsCaption = QStringLiteral("전산팀");
const QString kAll = QStringLiteral("전체");

// A list's choice as a filter value: "전체" (or nothing chosen) filters nothing.
QString choice(const QComboBox* c)
{
    return c->currentIndex() < 0 || c->currentText() == kAll ? QString() : c->currentText();
}

// Filling an empty combo box makes its first item current, so the lists that begin with "전체" start
// without filtering.
QComboBox* listBox(QWidget* parent, const char* name, const QStringList& items)
{
    auto* c = Named<QComboBox>(parent, name);
    c->addItems(items);
    return c;
}
} // namespace

PageComputers::PageComputers(QWidget* parent)
    : ItPage(QStringLiteral("컴퓨터관리"), parent)
{
    setObjectName(QStringLiteral("PageComputers"));
    Cmd01 = Named<QPushButton>(this, "Cmd01", QStringLiteral("등록"));
    Cmd02 = Named<QPushButton>(this, "Cmd02", QStringLiteral("삭제"));
    Label32 = Named<QLabel>(this, "Label32", QStringLiteral("구분"));
    Combo02 = listBox(this, "Combo02", {"전체", "서버", "데스크탑", "노트북", "터치PC", "프린터", "복합기", "기타"});
    // No caption, no border, the page showing through: nobody sees it until it reads "전산팀".
    LblHid = Named<QLabel>(this, "LblHid");
    LblHid->setAttribute(Qt::WA_TranslucentBackground);
    LblHid->setAlignment(Qt::AlignCenter);
    // QLabel has no double-click signal, so the page watches the label's events in eventFilter.
    LblHid->installEventFilter(this);
    Label37 = Named<QLabel>(this, "Label37", QStringLiteral("상태"));
    Combo03 = listBox(this, "Combo03", {"전체", "사용", "미사용", "폐기"});
    Label3 = Named<QLabel>(this, "Label3", QStringLiteral("위치"));
    Combo01 = listBox(this, "Combo01", {"전체", "본사", "직매소"});
    Label6 = Named<QLabel>(this, "Label6", QStringLiteral("네트웍명"));
    Txt01 = Named<QLineEdit>(this, "Txt01");
    Label29 = Named<QLabel>(this, "Label29", QStringLiteral("사용자명"));
    Txt02 = Named<QLineEdit>(this, "Txt02");
    Label30 = Named<QLabel>(this, "Label30", QStringLiteral("IP"));
    Txt03 = Named<QLineEdit>(this, "Txt03");
    Label31 = Named<QLabel>(this, "Label31", QStringLiteral("부서"));
    Txt04 = Named<QLineEdit>(this, "Txt04");
    Label33 = Named<QLabel>(this, "Label33", QStringLiteral("OS"));
    Txt05 = Named<QLineEdit>(this, "Txt05");
    Label34 = Named<QLabel>(this, "Label34", QStringLiteral("회사"));
    Cbo회사 = listBox(this, "Cbo회사", {"TESMAR", "VOLANTA", "BRISOL", "소펠", "기타"});
    // This list has no "전체"; without the reset its first item, "TESMAR", would be current and
    // filter the list from the start.
    Cbo회사->setCurrentIndex(-1);

    PlaceRowOnPage(60, 420, 315, 45,
                   {{Cmd01, 600}, {Cmd02, 600}, {Label32}, {Combo02, 1150}, {LblHid, 640}, {Label37}, {Combo03, 950},
                    {Label3}, {Combo01, 950}, {Label6}, {Txt01, 850}, {Label29}, {Txt02, 800}, {Label30},
                    {Txt03, 1100}, {Label31}, {Txt04, 750}, {Label33}, {Txt05, 650}, {Label34}, {Cbo회사, 1200}});

    Msfg00 = MakeItGrid(this, QStringLiteral("Msfg00"));
    PlaceOnPage(Msfg00, 60, 780, 14575, 7865);

    connect(Cmd02, &QPushButton::clicked, this, &PageComputers::Cmd02_Click);
}

ComputerFilter PageComputers::Filter() const
{
    ComputerFilter f;
    f.hiddenToo = HiddenRowsShown();
    // With nothing chosen the name is empty, CompanyCode finds no code and the list covers every
    // company; "VOLANTA" becomes "1".
    f.company = CompanyCode(Cbo회사->currentIndex() < 0 ? QString() : Cbo회사->currentText());
    f.kind = choice(Combo02);
    f.state = choice(Combo03);
    f.place = choice(Combo01);
    f.network = Txt01->text().trimmed();
    f.user = Txt02->text().trimmed();
    f.ip = Txt03->text().trimmed();
    f.dept = Txt04->text().trimmed();
    f.os = Txt05->text().trimmed();
    return f;
}

void PageComputers::Query()
{
    QueryIntoGrid(*Msfg00, ComputerListQuery(Filter()));
}

FlexGrid* PageComputers::ExportGrid()
{
    return Msfg00;
}

void PageComputers::Cmd02_Click()
{
    // Row 0 is the header, so a grid with fewer than two rows has no entry to delete.
    if (Msfg00->Rows() < 2)
        return;
    if (!FrmIT1::HasItMenuRight()) {
        MsgBox(QStringLiteral("권한이 없습니다."));
        return;
    }
    // The key comes from the hidden column of the current row, which after a fill is the last row
    // until another is selected.
    const QString keyText = Msfg00->TextMatrix(Msfg00->Row(), ComputerListColumn::Key);
    // The key is checked before the question.
    bool isKey = false;
    // An empty cell or a text that is no whole number leaves isKey false, and the handler stops
    // before any statement is built.
    const int key = keyText.trimmed().toInt(&isKey);
    if (!isKey) {
        MsgBox(QStringLiteral("삭제오류"));
        return;
    }
    if (MsgBox(keyText + QStringLiteral(" 번을 삭제할까요?"), MsgButton::Yes | MsgButton::No, MsgIcon::Exclamation)
        != MsgButton::Yes)
        return;
    // The lambda only hands over the statement for the checked key. A false result ends the
    // handler here, so the list is read again only after a write that went through.
    if (!RunOwnWrite(
            QStringLiteral("Cmd02_Click"), QStringLiteral("삭제오류"),
            [&](Transaction&, SqlBuilder& q, QString&) {
                q = ComputerScrapStatement(key);
                return true;
            },
            nullptr, nullptr, {.commit = OwnWriteCommit::Always}))
        return;
    emit requeryRequested();
}

void PageComputers::LayoutGrids()
{
    LayoutItGrid(*Msfg00);
}

void PageComputers::LblHid_DblClick()
{
    // Changes the text and runs no query, so the rows on screen stay as they are until the next
    // one.
    LblHid->setText(LblHid->text().isEmpty() ? kHiddenRowsCaption : QString());
}

bool PageComputers::HiddenRowsShown() const
{
    return LblHid->text() == kHiddenRowsCaption;
}

bool PageComputers::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true keeps the handled double click from the label itself; other events go on to
    // the base class.
    if (watched == LblHid && event->type() == QEvent::MouseButtonDblClick) {
        LblHid_DblClick();
        return true;
    }
    return ItPage::eventFilter(watched, event);
}

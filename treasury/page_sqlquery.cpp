#include "page_sqlquery.h"

#include "controls.h"
#include "twips.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

using namespace treasury;

PageSqlQuery::PageSqlQuery(QWidget* parent)
    : TreasuryPage(QStringLiteral("SQL QUERY"), parent)
{
    setObjectName(QStringLiteral("PageSqlQuery"));
    CboSql = new QComboBox(this);
    CboSql->setObjectName(QStringLiteral("CboSql"));
    CboSql->setMaxVisibleItems(20);
    PlaceOnPage(CboSql, 90, 590, 4455, kBoxHeight);
    TxtSql = PageTextBox(this, "TxtSql", 4560, 590, 1155);
    CmdSql = PictureButton(this, "CmdSql", QStyle::SP_FileDialogContentsView, QString(), QStringLiteral("제목 검색"));
    PlaceOnPage(CmdSql, 5760, 575, 400, 345);
    CboSql1 = new QComboBox(this);
    CboSql1->setObjectName(QStringLiteral("CboSql1"));
    CboSql1->setMaxVisibleItems(20);
    PlaceOnPage(CboSql1, 6840, 590, 2595, kBoxHeight);
    CmdBinEx = PageButton(this, "CmdBinEx", QStringLiteral("Query 및 TEXT file 전환"), 9930, 575, 2800);
    Command3 = PageButton(this, "Command3", QStringLiteral("MIS 연결"), 75, 900, 1200);
    Command4 = PageButton(this, "Command4", QStringLiteral("ERP 연결"), 13890, 575, 1200);

    Label24 = PageLabel(this, "Label24",
                        QStringLiteral("★ 부하를 많이 주는 SQL query는 가능한한 전산팀에 문의해 주시고, 업무시간을 "
                                       "피해서 작업해 주시길 바랍니다."),
                        1400, 900);
    Label24->setStyleSheet(QStringLiteral("color: rgb(255,0,0);"));
    LblTT = PageLabel(this, "LblTT", QString(), 120, 1280);
    PlaceOnPage(LblTT, 120, 1280, 6900, 220);
    LblSqlCnt = PageLabel(this, "LblSqlCnt", QString(), 7020, 1280);
    PlaceOnPage(LblSqlCnt, 7600, 1280, 2000, 220);
    CmdMv1 = PictureButton(this, "CmdMv1", QStyle::SP_FileDialogInfoView, QString(), QStringLiteral("줄리안데이 계산"));
    PlaceOnPage(CmdMv1, 7110, 1140, 400, 330);

    TxtBigEx = new QPlainTextEdit(this);
    TxtBigEx->setObjectName(QStringLiteral("TxtBigEx"));
    TxtBigEx->setFont(FixedPitchFont());
    TxtBigEx->setLineWrapMode(QPlainTextEdit::NoWrap);
    TxtBigEx->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TxtBigEx->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    PlaceOnPage(TxtBigEx, 90, 1515, 14895, 5235);

    // The month view over the text box, shown by its button.
    Mv1 = new QCalendarWidget(this);
    Mv1->setObjectName(QStringLiteral("Mv1"));
    Mv1->setGridVisible(true);
    PlaceOnPage(Mv1, 7110, 1500, 3600, 2700);
    Mv1->hide();

    // The text-replacement tools, hidden for good.
    TxtTgt = PageTextBox(this, "TxtTgt", 10000, 1170, 1800);
    TxtTgt->setText(QStringLiteral("f_get_dj(20090101)"));
    TxtTgt1 = PageTextBox(this, "TxtTgt1", 11850, 1170, 1200);
    CmdCvt = PageButton(this, "CmdCvt", QStringLiteral("문장변경"), 13100, 1170, 900);
    CmdCvt1 = PageButton(this, "CmdCvt1", QStringLiteral("일자변경"), 14050, 1170, 900);
    Command1 = PageButton(this, "Command1", QStringLiteral("Excel OLE TEST"), 12800, 575, 1000);
    for (QWidget* w : std::initializer_list<QWidget*>{TxtTgt, TxtTgt1, CmdCvt, CmdCvt1, Command1})
        w->hide();
}

// The treasury window's frame: who gets which pages and buttons, the dates, the lists, the grids,
// the resize rules, the exit button and the way in from the main window.
#include "appsettings.h"
#include "controls.h"
#include "filelist.h"
#include "frm1main.h"
#include "page_generalledger.h"
#include "page_monthclose.h"
#include "page_sqlquery.h"
#include "page_storepl.h"
#include "page_tab7.h"
#include "page_unitcost.h"
#include "page_vat.h"
#include "testmain.h"
#include "treasurygrids.h"
#include "treasuryrules.h"
#include "treasurytest.h"
#include "treasurywindows.h"
#include "twips.h"
#include "windowfit.h"
#include "windowregistry.h"

#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace treasury;

namespace {
QList<int> enabledTabs(const QTabWidget* t)
{
    QList<int> out;
    for (int i = 0; i < t->count(); ++i)
        if (t->isTabEnabled(i))
            out << i;
    return out;
}

QList<int> designWidths(const QList<GridHeading>& headings)
{
    QList<int> out;
    for (const GridHeading& h : headings)
        out << h.widthTwips;
    return out;
}

QStringList headingTexts(const QList<GridHeading>& headings)
{
    QStringList out;
    for (const GridHeading& h : headings)
        out << QString::fromUtf8(h.text);
    return out;
}

// A unit code as the ERP stores it: 12 characters, right-aligned.
QString mcu(const char* code)
{
    return QString::fromLatin1(code).rightJustified(12, QLatin1Char(' '));
}
} // namespace

class TestFrmAct1 : public QObject {
    Q_OBJECT

private slots:
    // The program's font, which the layout is made for.
    void initTestCase() { QApplication::setFont(QFont(QStringLiteral("NanumGothic"), 9)); }

    // The pages follow the exact department; the three buttons follow the connection-switch list.
    void rights_data()
    {
        QTest::addColumn<QString>("dept");
        QTest::addColumn<QString>("userId");
        QTest::addColumn<QList<int>>("tabs");
        QTest::addColumn<bool>("switcher");
        const QList<int> dept{0, 1, 2, 3, 5, 6};
        const QList<int> others{0, 5, 6};
        QTest::newRow("자금") << "자금" << "TST00001" << dept << false;
        QTest::newRow("임원") << "임원" << "TST00001" << dept << false;
        QTest::newRow("전산") << "전산" << "TST00001" << dept << false;
        QTest::newRow("사장") << "사장" << "TST00001" << dept << false;
        QTest::newRow("자금팀") << "자금팀" << "TST00001" << others << false;
        QTest::newRow("영업") << "영업" << "TST00001" << others << false;
        QTest::newRow("blank before 자금") << " 자금" << "TST00001" << others << false;
        QTest::newRow("자금, on the list") << "자금" << "VIZ48316" << dept << true;
        QTest::newRow("영업, on the list") << "영업" << "VIZ48316" << others << true;
        QTest::newRow("lower-case id") << "자금" << "viz48316" << dept << false;
    }
    void rights()
    {
        QFETCH(QString, dept);
        QFETCH(QString, userId);
        QFETCH(QList<int>, tabs);
        QFETCH(bool, switcher);
        TestDatabase db;
        TreasuryUser u;
        u.dept = dept;
        u.userId = userId;
        auto w = OpenTreasury(u);
        QCOMPARE(enabledTabs(w->SSTab1), tabs);
        QCOMPARE(w->SSTab1->currentIndex(), 0);
        QCOMPARE(w->Page4->SSTab2->currentIndex(), 0);
        QCOMPARE(!w->Cmd0911->isHidden(), switcher);
        QCOMPARE(!w->Page3->Command3->isHidden(), switcher);
        QCOMPARE(!w->Page3->Command4->isHidden(), switcher);
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // A list in the settings takes the place of the program's members.
    void switchListFromSettings()
    {
        TestDatabase db;
        SaveSetting(QStringLiteral("Rights"), QString::fromLatin1(kConnectionSwitchUsers), QStringLiteral("TST00001, ABC12345"));
        auto w = OpenTreasury();
        QVERIFY(!w->Cmd0911->isHidden());
        TreasuryUser other;
        other.userId = QStringLiteral("VIZ48316");
        auto w2 = OpenTreasury(other);
        QVERIFY(w2->Cmd0911->isHidden());
        QVERIFY(w2->Page3->Command3->isHidden());
    }

    void dates_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("monthEnd");
        QTest::newRow("15 March of a leap year") << QDate(2024, 3, 15) << QDate(2024, 2, 29);
        QTest::newRow("1 January") << QDate(2025, 1, 1) << QDate(2024, 12, 31);
        QTest::newRow("31 March") << QDate(2023, 3, 31) << QDate(2023, 2, 28);
        QTest::newRow("1 May") << QDate(2024, 5, 1) << QDate(2024, 4, 30);
    }
    void dates()
    {
        QFETCH(QDate, today);
        QFETCH(QDate, monthEnd);
        QCOMPARE(PreviousMonthEnd(today), monthEnd);
        TestDatabase db;
        auto w = OpenTreasury({}, today);
        QCOMPARE(w->Page5->Dtp50->date(), monthEnd);
        QCOMPARE(w->Page6->Dtp60->date(), monthEnd);
        for (QDateEdit* d : {w->DTPicker1, w->DTPicker2, w->Page4->DTP3, w->Page4->DTP4})
            QCOMPARE(d->date(), today);
        QCOMPARE(w->Page3->Mv1->selectedDate(), today);
        // A screen reader names the period's boxes by their caption, start and end.
        QCOMPARE(QAccessible::queryAccessibleInterface(w->DTPicker1)->text(QAccessible::Name), QStringLiteral("일자 부터"));
        QCOMPARE(QAccessible::queryAccessibleInterface(w->DTPicker2)->text(QAccessible::Name), QStringLiteral("일자 까지"));
    }

    // The business units: every unit but style 'WC' and unit 100, or the units of the fund list.
    void unitList_data()
    {
        QTest::addColumn<QString>("fundDept");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("no fund list") << QString()
                                      << QStringList{"", "11000 [본사영업팀]", "18000 [영천공장]", "21100 [서울직매소]",
                                                     "9000 [관리부]"};
        QTest::newRow("two units") << "'18000','21100'" << QStringList{"", "18000 [영천공장]", "21100 [서울직매소]"};
        QTest::newRow("a unit of style WC") << "'30000'" << QStringList{""};
    }
    void unitList()
    {
        QFETCH(QString, fundDept);
        QFETCH(QStringList, items);
        TestDatabase db;
        const QList<QVariantList> units{{mcu("100"), "본사", "IS"},          {mcu("11000"), "본사영업팀 ", "OS"},
                                        {mcu("18000"), "영천공장", "IS"},     {mcu("21100"), "서울직매소", "OS"},
                                        {mcu("30000"), "작업장", "WC"},       {mcu("9000"), "관리부", "BS"},
                                        {mcu("31000"), "스타일 없음", QVariant()}};
        for (const QVariantList& u : units)
            db.exec(Db::Erp, "insert into proddta.f0006 (MCMCU,MCDC,MCSTYL) values (?,?,?)", u);
        TreasuryUser u;
        u.fundDept = fundDept;
        auto w = OpenTreasury(u);
        QCOMPARE(ComboItems(w->CboDept), items);
        QCOMPARE(w->CboDept->currentIndex(), 0);
        QCOMPARE(w->CboDept->currentText(), QString());
        QVERIFY(!w->CboDept->isEditable());
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // The customers: search type 'C' only, by name, of the managed units when the user has some;
    // nothing chosen.
    void customerList_data()
    {
        QTest::addColumn<QString>("mngDept");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("no managed units") << QString()
                                          << QStringList{"30011 [가나축산]", "30013 [나눔목장]", "30012 [행복농장]"};
        QTest::newRow("one managed unit") << "'11000'" << QStringList{"30011 [가나축산]", "30012 [행복농장]"};
    }
    void customerList()
    {
        QFETCH(QString, mngDept);
        QFETCH(QStringList, items);
        TestDatabase db;
        db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU) select 30012,'행복농장','C',? from dual union all "
                         "select 30011,' 가나축산','C',? from dual union all select 200001,'대한곡물','V',? from dual union all select 30013,'나눔목장','C  ',? from dual union all "
                         "select 10001,'김직원','E',? from dual",
                {mcu("11000"), mcu("11000"), mcu("11000"), mcu("18000"), mcu("11000")});
        TreasuryUser u;
        u.mngDept = mngDept;
        auto w = OpenTreasury(u);
        QCOMPARE(ComboItems(w->CboCust), items);
        QCOMPARE(w->CboCust->currentIndex(), -1);
        QCOMPARE(w->CboCust->currentText(), QString());
        QVERIFY(w->CboCust->isEditable());
    }

    // The stored queries: all in CboSql, those marked '1' in CboSql1, the number padded to three.
    void storedQueries()
    {
        TestDatabase db;
        db.exec(Db::Erp, "insert into tesmar.SQL (순서,제목,기타,sql) select 7,'월별 매출','1','select 1 from dual' from dual union all "
                         "select 12,'거래처 잔액',null,'select 2 from dual' from dual union all select 3,'미전기 배치','1',null from dual union all select 120,'부가세','0',null from dual");
        auto w = OpenTreasury();
        QCOMPARE(ComboItems(w->Page3->CboSql),
                 (QStringList{"  3 [미전기 배치]", "  7 [월별 매출]", " 12 [거래처 잔액]", "120 [부가세]"}));
        QCOMPARE(ComboItems(w->Page3->CboSql1), (QStringList{"  3 [미전기 배치]", "  7 [월별 매출]"}));
        QCOMPARE(w->Page3->CboSql->currentIndex(), -1);
        QCOMPARE(w->Page3->CboSql1->currentIndex(), -1);
        QVERIFY(w->Page3->TxtBigEx->toPlainText().isEmpty());
    }

    // A list whose query fails stays empty after the query's own box; the load goes on.
    void failingListQuery()
    {
        TestDatabase db;
        db.exec(Db::Erp, "insert into proddta.f0006 (MCMCU,MCDC,MCSTYL) values (?,'영천공장','IS')", {mcu("18000")});
        db.exec(Db::Erp, "drop table tesmar.SQL");
        auto w = OpenTreasury();
        QCOMPARE(db.msgs.boxes.size(), 1);
        QCOMPARE(w->Page3->CboSql->count(), 0);
        QCOMPARE(w->Page3->CboSql1->count(), 0);
        QCOMPARE(ComboItems(w->CboDept), (QStringList{"", "18000 [영천공장]"}));
        QCOMPARE(Headers(*w->Page6->Msfg60), headingTexts(StockCopyHeadings()));
    }

    // Every grid: its header texts and widths, the header row alone, 300 twips high, its colours.
    void gridLayouts_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<QColor>("cells");
        QTest::addColumn<QColor>("header");
        QTest::addColumn<QColor>("beyond");
        const auto row = [](const char* name, const QList<GridHeading>& h, unsigned cells, unsigned header, unsigned beyond) {
            QTest::newRow(name) << QString::fromLatin1(name) << headingTexts(h) << designWidths(h) << QColor(QRgb(cells))
                                << QColor(QRgb(header)) << QColor(QRgb(beyond));
        };
        row("Msfg", LedgerHeadings(), 0xE3FCFF, 0xFEFFE8, 0xFEE8FF);
        row("MsfgDt", BatchHeadings(), 0xF2EEFF, 0xC0C0FF, 0xE3FCFF);
        row("Msfg1", VatHeadings(), 0xFFFFC0, 0xFEE8FF, 0xC0FFFF);
        row("MsfgV", VatHeadings(), 0xFEE8FF, 0xFFE0C0, 0xFFFFC0);
        row("Msfg2", LedgerHeadings(), 0xFEE8FF, 0xFFE0C0, 0xFEFFE8);
        row("Msfg40", UnitCostHeadings(), 0xFFFFC0, 0xC0FFFF, 0xFFFFFF);
        row("Msfg40s", BomDetailHeadings(), 0xC0FFC0, 0xFFC0FF, 0xFFFFFF);
        row("Msfg41", UnitCostSumHeadings(), 0xE6FFE8, 0xFFE0C0, 0xFFFFFF);
        row("Msfg42", BomHeadings(), 0xFFFFC0, 0xC0FFFF, 0xFFFFFF);
        row("Msfg50", LedgerCopyHeadings(), 0xFFFFC0, 0xFEE8FF, 0xC0FFFF);
        row("Msfg60", StockCopyHeadings(), 0xE9FFE3, 0xFEE8FF, 0xFFFFFF);
    }
    void gridLayouts()
    {
        QFETCH(QString, grid);
        QFETCH(QStringList, headers);
        QFETCH(QList<int>, widths);
        QFETCH(QColor, cells);
        QFETCH(QColor, header);
        QFETCH(QColor, beyond);
        TestDatabase db;
        auto w = OpenTreasury();
        auto* g = w->findChild<FlexGrid*>(grid);
        QVERIFY(g);
        QCOMPARE(Headers(*g), headers);
        QCOMPARE(xovtest::ColumnsOffTheirDesign(*g, widths), QStringList());
        QCOMPARE(g->Rows(), 1);
        QCOMPARE(g->FixedCols(), 0);
        QCOMPARE(g->RowHeight(0), 300);
        QCOMPARE(g->BackColor(), cells);
        QCOMPARE(g->BackColorFixed(), header);
        QCOMPARE(g->BackColorBkg(), beyond);
        QCOMPARE(g->GridColor(), QColor(0x80, 0x80, 0xFF));
        QCOMPARE(g->font().family(), FixedPitchFont().family());
    }

    // The captions and the tables the next pages rely on.
    void frame()
    {
        TestDatabase db;
        auto w = OpenTreasury();
        QCOMPARE(w->windowTitle(), QStringLiteral("자금팀"));
        QStringList tabs;
        for (int i = 0; i < w->SSTab1->count(); ++i)
            tabs << w->SSTab1->tabText(i);
        QCOMPARE(tabs, (QStringList{"총계정원장", "부가세조회", "직매장손익", "SQL QUERY", "제품원가", "회계마감조회",
                                    "생산마감조회", "Tab 7"}));
        QStringList inner;
        for (int i = 0; i < w->Page4->SSTab2->count(); ++i)
            inner << w->Page4->SSTab2->tabText(i);
        QCOMPARE(inner, (QStringList{"원료~제품 원가", "집계내역", "BOM", "제품", "상품"}));

        // The design defaults of the header.
        QVERIFY(w->ChkAlt4->isChecked());
        QVERIFY(!w->ChkRev->isChecked());
        QVERIFY(w->OptCom1->isChecked());
        QCOMPARE((QStringList{w->OptCom1->text(), w->OptCom2->text(), w->OptCom3->text(), w->OptCom4->text()}),
                 (QStringList{"feed", "farm", "fresh", "finance"}));
        QVERIFY(w->OptE->isChecked() && w->OptA->isChecked() && w->OptAll->isChecked());
        QCOMPARE(w->TxtGlicut->maxLength(), 2);
        QCOMPARE(w->TxtBat->maxLength(), 7);
        QCOMPARE(w->TxtDoc->maxLength(), 8);
        QCOMPARE(w->TxtGldct->maxLength(), 2);
        for (QLineEdit* t : {w->TxtPdct, w->TxtPo, w->TxtSbl})
            QCOMPARE(t->maxLength(), 8);
        QCOMPARE(w->Page1->TxtDcto->maxLength(), 2);
        QCOMPARE(w->Page1->TxtExr1->maxLength(), 2);
        QCOMPARE(w->Page6->Txt61->maxLength(), 2);
        QCOMPARE(w->TxtAmt->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE((QStringList{w->CmdQry->toolTip(), w->CmdEx->toolTip(), w->CmdPrint->toolTip(), w->Cmd1won->toolTip(),
                              w->CmdExit->toolTip()}),
                 (QStringList{"일일매출조회", "엑셀로 저장", "프린트(출력)", "1원차이조정", "종료"}));
        QVERIFY(!w->CmeEx->isEnabled());
        // The evening export's caption stands in two lines.
        QCOMPARE(w->Cmd0911->text().remove(QLatin1Char('\n')), QStringLiteral("F0911을 바로엑셀(시간많이 걸림)"));
        QCOMPARE(w->CmeEx->geometry(), w->CmdPrint->geometry());
        QVERIFY(w->CboItem->isHidden());
        QVERIFY(w->FmeEx->isHidden());
        QVERIFY(w->Page0->MsfgDt->isHidden());
        QVERIFY(w->Page4->Msfg40s->isHidden());
        QVERIFY(w->Page3->Mv1->isHidden());
        for (QWidget* t : std::initializer_list<QWidget*>{w->Page3->TxtTgt, w->Page3->TxtTgt1, w->Page3->CmdCvt,
                                                          w->Page3->CmdCvt1, w->Page3->Command1})
            QVERIFY(t->isHidden());
        QCOMPARE(w->Page3->TxtTgt->text(), QStringLiteral("f_get_dj(20090101)"));
        QCOMPARE(w->Page3->TxtBigEx->font().family(), FixedPitchFont().family());
        QVERIFY(w->Page3->Label24->text().startsWith(QStringLiteral("★ 부하를 많이 주는 SQL query는")));
        QCOMPARE(w->Page7->TxtSheet->text(), QStringLiteral("1"));
        QVERIFY(w->Page4->OptCum[PageUnitCost::Cumulative]->isChecked());
        // The voucher grid keeps its design: two rows, two columns, one fixed column.
        QCOMPARE(w->Page7->Msfg전표->Rows(), 2);
        QCOMPARE(w->Page7->Msfg전표->Cols(), 2);
        QCOMPARE(w->Page7->Msfg전표->FixedCols(), 1);
        for (QLabel* l : {w->LblTd, w->LblTc, w->Lblm, w->LblTd1, w->LblTc1, w->Lblm1, w->LblH})
            QVERIFY(l->text().isEmpty());
    }

    // The header's controls stand side by side: none covers another (the exchange-rate button
    // lies beneath the print button on purpose).
    void headerWithoutOverlaps()
    {
        TestDatabase db;
        TreasuryUser u;
        u.userId = QStringLiteral("VIZ48316");
        auto w = OpenTreasury(u);
        QList<QWidget*> header;
        for (QWidget* c : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!c->isHidden() && c != w->SSTab1 && c != w->CmeEx)
                header << c;
        QStringList overlaps;
        for (int i = 0; i < header.size(); ++i)
            for (int j = i + 1; j < header.size(); ++j)
                if (header[i]->geometry().intersects(header[j]->geometry()))
                    overlaps << QStringLiteral("%1 %2,%3 %4x%5 / %6 %7,%8 %9x%10")
                                    .arg(header[i]->objectName()).arg(header[i]->x()).arg(header[i]->y())
                                    .arg(header[i]->width()).arg(header[i]->height())
                                    .arg(header[j]->objectName()).arg(header[j]->x()).arg(header[j]->y())
                                    .arg(header[j]->width()).arg(header[j]->height());
        QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(QLatin1Char('\n'))));
        QVERIFY(w->SSTab1->y() >= w->Frame2->geometry().bottom());
    }

    // Enter presses the query button, except in the query text, where it starts a new line.
    void enterKey()
    {
        TestDatabase db;
        auto w = OpenTreasury();
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QSignalSpy pressed(w->CmdQry, &QToolButton::clicked);
        w->TxtBat->setFocus();
        QTest::keyClick(w->TxtBat, Qt::Key_Return);
        QCOMPARE(pressed.size(), 1);
        w->SSTab1->setCurrentIndex(FrmAct1::PageSqlQueryIndex);
        w->Page3->TxtBigEx->setFocus();
        QTest::keyClicks(w->Page3->TxtBigEx, QStringLiteral("select 1"));
        QTest::keyClick(w->Page3->TxtBigEx, Qt::Key_Return);
        QTest::keyClicks(w->Page3->TxtBigEx, QStringLiteral("from dual"));
        QCOMPARE(pressed.size(), 1);
        QCOMPARE(w->Page3->TxtBigEx->toPlainText(), QStringLiteral("select 1\nfrom dual"));
    }

    // The export folder is made when missing and listed.
    void exportFolder()
    {
        TestDatabase db;
        const QString excel = AppPaths::excelDir();
        QDir(excel).removeRecursively();
        QVERIFY(!QDir(excel).exists());
        auto w = OpenTreasury();
        QVERIFY(QDir(excel).exists());
        QCOMPARE(w->File1->path(), excel);
        QCOMPARE(w->File1->count(), 0);
        QFile f(excel + QStringLiteral("/20240315101010.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        auto w2 = OpenTreasury();
        QCOMPARE(w2->File1->names(), QStringList{"20240315101010.txt"});
    }

    // The sizes at a window height and width (twips); -1: the size keeps its design.
    void resizeRules_data()
    {
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("w");
        QTest::addColumn<QList<int>>("heights");   // ledger grids, MsfgV, SSTab1, MsfgDt top, TxtBigEx, SSTab2, Msfg40, Msfg40s
        QTest::addColumn<QList<int>>("widths");    // SSTab1, the wide controls
        const QList<int> none{-1, -1, -1, -1, -1, -1, -1, -1};
        QTest::newRow("6000 x 5000: nothing changes") << 6000 << 5000 << none << QList<int>{-1, -1};
        QTest::newRow("6001 x 5001") << 6001 << 5001 << QList<int>{2851, 1150, 3651, -269, 2051, 3001, 2301, 0}
                                     << QList<int>{4711, 4531};
        QTest::newRow("9409: MsfgV keeps 1150") << 9409 << 19200 << QList<int>{6259, 1150, 7059, 3139, 5459, 6409, 5709, 0}
                                                << QList<int>{18910, 18730};
        QTest::newRow("9410: MsfgV none") << 9410 << 19200 << QList<int>{6260, 0, 7060, 3140, 5460, 6410, 5710, 0}
                                          << QList<int>{18910, 18730};
        QTest::newRow("9450: MsfgV none") << 9450 << 19200 << QList<int>{6300, 0, 7100, 3180, 5500, 6450, 5750, 0}
                                          << QList<int>{18910, 18730};
        QTest::newRow("9560") << 9560 << 19200 << QList<int>{6410, 0, 7210, 3290, 5610, 6560, 5860, 0}
                              << QList<int>{18910, 18730};
        QTest::newRow("10000") << 10000 << 15180 << QList<int>{6850, 440, 7650, 3730, 6050, 7000, 6300, 100}
                               << QList<int>{14890, 14710};
    }
    void resizeRules()
    {
        QFETCH(int, h);
        QFETCH(int, w);
        QFETCH(QList<int>, heights);
        QFETCH(QList<int>, widths);
        const TreasurySizes s = TreasuryResize(h, w);
        const auto v = [](const std::optional<int>& x) { return x.value_or(-1); };
        QCOMPARE((QList<int>{v(s.ledgerGridsHeight), v(s.msfgVHeight), v(s.ssTab1Height), v(s.msfgDtTop),
                             v(s.txtBigExHeight), v(s.ssTab2Height), v(s.unitCostGridsHeight), v(s.msfg40sHeight)}),
                 heights);
        QCOMPARE((QList<int>{v(s.ssTab1Width), v(s.wideControlsWidth)}), widths);
    }

    // The window applies the rules as it is resized; Msfg1 and Msfg42 keep their design.
    void resizeWindow()
    {
        TestDatabase db;
        auto w = OpenTreasury();
        const int msfg1 = w->Page1->Msfg1->height();
        const int msfg42 = w->Page4->Msfg42->height();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->resize(px(19200), px(10005));
        QTRY_VERIFY(w->HeightTwips() >= 10005);
        // The rules read the window's outer size, its border included.
        const int h = w->HeightTwips();
        const int wide = w->WidthTwips();
        QCOMPARE(w->Page0->Msfg->height(), px(h - 3150));
        QCOMPARE(w->Page0->Msfg->width(), px(wide - 470));
        QCOMPARE(w->Page1->MsfgV->height(), px(h - 9560));
        QCOMPARE(w->Page4->Msfg40s->height(), px(h - 9900));
        QCOMPARE(w->Page4->Msfg40->height(), px(h - 3700));
        QCOMPARE(w->SSTab1->height(), px(h - 2350));
        QCOMPARE(w->SSTab1->width(), px(wide - 290));
        QCOMPARE(w->Page0->MsfgDt->y(), px(h - 2350 - 3920 - kTabRowTwips));
        QCOMPARE(w->Page3->TxtBigEx->height(), px(h - 3950));
        QCOMPARE(w->Page1->Msfg1->height(), msfg1);
        QCOMPARE(w->Page4->Msfg42->height(), msfg42);
        // A small window keeps the sizes it had.
        w->resize(px(4500), px(5000));
        QTRY_VERIFY(w->HeightTwips() < 6000);
        QCOMPARE(w->Page0->Msfg->height(), px(h - 3150));
        QCOMPARE(w->Page0->Msfg->width(), px(wide - 470));
    }

    // The main window's entry opens the window once registered; at 1280 x 768 everything fits.
    void fromTheMenu()
    {
        TestDatabase db;
        RegisterTreasuryWindows();
        TreasuryUser u;
        u.dept = QStringLiteral("전산");
        u.userId = QStringLiteral("VIZ48316");
        LogIn(u);
        {
            Frm1Main m;
            m.Form_Load();
            QVERIFY(m.action(QStringLiteral("m_acc01"))->isEnabled());
            m.action(QStringLiteral("m_acc01"))->trigger();
            QMdiSubWindow* sub = m.mdiArea()->activeSubWindow();
            QVERIFY(sub);
            QCOMPARE(sub->widget()->windowTitle(), QStringLiteral("자금팀"));
            QVERIFY(UnloadWindow(QStringLiteral("FrmAct1")));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // The user of the connection-switch list sees every button, and all lie inside the window.
        const QStringList outside = xovtest::RegisteredWindowOutside(QStringLiteral("FrmAct1"));
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1Char('\n'))));
    }
};

XOV_TEST_CLASS(TestFrmAct1)

// Page 7's folder refresh and progress bar, and the exchange-rate frame that nobody reaches.
class TestTreasuryTab7 : public QObject {
    Q_OBJECT

private slots:
    void folderRefresh()
    {
        TestDatabase db;
        QTemporaryDir shared;
        QFile(shared.filePath(QStringLiteral("1월전표.xls"))).open(QIODevice::WriteOnly);
        QFile(shared.filePath(QStringLiteral("2월전표.xls"))).open(QIODevice::WriteOnly);
        SaveSetting(QStringLiteral("Treasury"), QStringLiteral("VoucherShareFolder"), QStringLiteral("  ") + shared.path() + QStringLiteral(" "));
        auto w = OpenTreasury();
        QVERIFY(!w->SSTab1->isTabEnabled(FrmAct1::PageTab7Index));
        QVERIFY(!w->SSTab1->isTabEnabled(FrmAct1::PageUnitCostIndex));
        QVERIFY(!w->CmeEx->isEnabled());
        QVERIFY(w->FmeEx->isHidden());
        PageTab7& p = *w->Page7;
        QCOMPARE(p.Txt경로1->text().trimmed(), shared.path());
        p.Cmd새로고침_Click();
        QCOMPARE(p.File2->names(), (QStringList{"1월전표.xls", "2월전표.xls"}));
        QVERIFY(db.msgs.boxes.isEmpty());
        for (const QString& wrong : {shared.filePath(QStringLiteral("없는폴더")), QString()}) {
            p.Txt경로1->setText(wrong);
            p.Cmd새로고침_Click();
            QCOMPARE(db.msgs.texts().last(), QStringLiteral("경로오류입니다."));
            QCOMPARE(p.File2->names(), (QStringList{"1월전표.xls", "2월전표.xls"}));
        }
        QCOMPARE(db.msgs.boxes.size(), 2);
    }

    void progressBar()
    {
        TestDatabase db;
        auto w = OpenTreasury();
        PageTab7& p = *w->Page7;
        p.P_Bar(50);
        QVERIFY(!p.ProgressBar1->isHidden());
        QCOMPARE(p.ProgressBar1->value(), 50);
        QCOMPARE(p.Lbl_Stat->text(), QStringLiteral("50.00% Complete"));
        // At the maximum: back to the minimum and hidden, the label as it was.
        p.P_Bar(100);
        QCOMPARE(p.Lbl_Stat->text(), QStringLiteral("100.00% Complete"));
        p.P_Bar(30);
        QCOMPARE(p.ProgressBar1->value(), p.ProgressBar1->minimum());
        QVERIFY(p.ProgressBar1->isHidden());
        QCOMPARE(p.Lbl_Stat->text(), QStringLiteral("100.00% Complete"));
    }
};

XOV_TEST_CLASS(TestTreasuryTab7)
#include "tst_frmact1.moc"

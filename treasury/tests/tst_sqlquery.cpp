// The treasury window's query page and header tools: stored queries with their date placeholders,
// the title search, the query tool's refusals, its run into a text file on a read-only
// connection, the file list, the connection switch, the evening ledger export and the grid export.
#include "appsettings.h"
#include "filelist.h"
#include "flexgrid.h"
#include "page_generalledger.h"
#include "page_monthclose.h"
#include "page_sqlquery.h"
#include "page_unitcost.h"
#include "testmain.h"
#include "treasuryrules.h"
#include "treasurytest.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace treasury;

namespace {
QStringList exportFiles()
{
    return QDir(AppPaths::excelDir()).entryList(QDir::Files, QDir::Name);
}

QByteArray readFile(const QString& name)
{
    QFile f(QDir(AppPaths::excelDir()).filePath(name));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void addStoredQuery(TestDatabase& db, int no, const QString& title, const QVariant& sql, const QVariant& sql1 = {},
                    const char* mark = "1")
{
    db.exec(Db::Erp, "insert into tesmar.SQL (순서,제목,기타,sql,sql1) values (?,?,?,?,?)",
            {no, title, QString::fromLatin1(mark), sql, sql1});
}

void keyUp(QWidget* w, int key)
{
    QKeyEvent e(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void writeExportFile(const QString& name)
{
    QFile f(QDir(AppPaths::excelDir()).filePath(name));
    f.open(QIODevice::WriteOnly);
    f.write("x");
}
} // namespace

class TestSqlQueryPage : public QObject {
    Q_OBJECT

private slots:
    void placeholders()
    {
        QCOMPARE(StoredQueryText(QStringLiteral("a dt1 b dt2 xdt1y"), true, QDate(2009, 1, 1)),
                 QStringLiteral("a 109001 b 108366 x109001y"));
        QCOMPARE(StoredQueryText(QStringLiteral("dt1"), false, QDate(2009, 1, 1)), QStringLiteral("dt1"));
        QCOMPARE(StoredQueryNumber(QStringLiteral("  7 [월별 매출]")), 7);
        QCOMPARE(StoredQueryNumber(QStringLiteral("123 [x]")), 123);
    }

    // The two lists load their entry's text; a null second text leaves the box empty.
    void listsLoadTheirText()
    {
        TestDatabase db;
        addStoredQuery(db, 7, QStringLiteral("월별 매출"), QStringLiteral("select dt1,\ndt2 from dual"), {});
        addStoredQuery(db, 12, QStringLiteral("A's 목록"), QStringLiteral("select 1 from dual"), QStringLiteral("select dt1 from dual"));
        auto w = OpenTreasury();
        PageSqlQuery& p = *w->Page3;
        QCOMPARE(ComboItems(p.CboSql), (QStringList{"  7 [월별 매출]", " 12 [A's 목록]"}));
        p.CboSql->setCurrentIndex(0);
        p.CboSql_Click(QDate(2009, 1, 1));
        QCOMPARE(p.TxtBigEx->toPlainText(), QStringLiteral("select 109001,\n108366 from dual"));
        // The second list: no replacement; a null text empties the box without a message.
        p.CboSql1->setCurrentIndex(p.CboSql1->findText(QStringLiteral(" 12 [A's 목록]")));
        p.CboSql1_Click();
        QCOMPARE(p.TxtBigEx->toPlainText(), QStringLiteral("select dt1 from dual"));
        p.CboSql1->setCurrentIndex(p.CboSql1->findText(QStringLiteral("  7 [월별 매출]")));
        p.CboSql1_Click();
        QCOMPARE(p.TxtBigEx->toPlainText(), QString());
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    void titleSearch()
    {
        TestDatabase db;
        addStoredQuery(db, 7, QStringLiteral("월별 매출"), QStringLiteral("select 7 from dual"));
        addStoredQuery(db, 12, QStringLiteral("A's 목록"), QStringLiteral("select 12 from dual"));
        auto w = OpenTreasury();
        PageSqlQuery& p = *w->Page3;
        p.TxtSql->setText(QStringLiteral("A's"));
        p.CmdSql->click();
        QCOMPARE(ComboItems(p.CboSql), QStringList{" 12 [A's 목록]"});
        QCOMPARE(p.TxtBigEx->toPlainText(), QStringLiteral("select 12 from dual"));
        // No match: the list empty, nothing chosen, the box as it was.
        p.TxtSql->setText(QStringLiteral("없는"));
        QTest::keyClick(p.TxtSql, Qt::Key_Return);
        QCOMPARE(p.CboSql->count(), 0);
        QCOMPARE(p.TxtBigEx->toPlainText(), QStringLiteral("select 12 from dual"));
        // Blank: every query, the first loaded.
        p.TxtSql->setText(QStringLiteral("  "));
        p.CmdSql->click();
        QCOMPARE(p.CboSql->count(), 2);
        QCOMPARE(p.CboSql->currentIndex(), 0);
        QCOMPARE(p.TxtBigEx->toPlainText(), QStringLiteral("select %1 from dual").arg(StoredQueryNumber(p.CboSql->currentText())));
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("refused");
        QTest::newRow("delete") << "delete from x" << true;
        QTest::newRow("a column named updated_by") << "select updated_by from t" << true;
        QTest::newRow("capitals") << "DELETE FROM x" << true;
        QTest::newRow("drop") << "drop table x" << true;
        QTest::newRow("two statements") << "select 1 from dual; select 2 from dual" << true;
        QTest::newRow("a word in a comment") << "select 1 from dual -- insert" << true;
        QTest::newRow("an unclosed comment") << "/* select 1 from dual" << true;
        QTest::newRow("select") << "select 1 from dual" << false;
        QTest::newRow("capitals after comments") << "-- total\n/* of the month */  SELECT 1 from dual" << false;
        QTest::newRow("with") << "with a as (select 1 x from dual) select x from a" << false;
        QTest::newRow("one closing semicolon") << "select 1 from dual;  \n" << false;
        QTest::newRow("a semicolon in a text") << "select ';' from dual" << false;
        QTest::newRow("merge") << "merge into t using dual on (1 = 1)" << true;
        QTest::newRow("a semicolon in a quoted name") << "select 1 \"a;b\" from dual" << false;
        QTest::newRow("a comment after the closing semicolon") << "select 1 from dual; -- the end" << false;
        QTest::newRow("an unclosed text") << "select 'a from dual" << true;
        QTest::newRow("a query in parentheses") << "(select 1 from dual)" << true;
    }
    void refusals()
    {
        QFETCH(QString, text);
        QFETCH(bool, refused);
        QString statement;
        QCOMPARE(QueryToolRefusal(text, &statement), refused ? QueryToolRefusalText() : QString());
        // What runs is the text up to its closing semicolon.
        if (!refused) {
            QVERIFY(text.startsWith(statement));
            QVERIFY2(!statement.trimmed().endsWith(QLatin1Char(';')) && !text.mid(statement.size()).contains(QLatin1String("select")),
                     qPrintable(statement));
        }
    }

    // A refused text changes nothing on the page.
    void refusedRunChangesNothing()
    {
        TestDatabase db;
        auto w = OpenTreasury();
        PageSqlQuery& p = *w->Page3;
        p.LblSqlCnt->setText(QStringLiteral("5 건"));
        p.TxtBigEx->setPlainText(QStringLiteral("select 1 from dual; delete from tesmar.users"));
        p.CmdBinEx->click();
        QCOMPARE(db.msgs.texts(), QStringList{QueryToolRefusalText()});
        QCOMPARE(p.LblSqlCnt->text(), QStringLiteral("5 건"));
        QVERIFY(exportFiles().isEmpty());
    }

    // A run writes every row, no header, one TAB between values, CR LF, nulls empty, Korean in
    // the Korean code page, numbers in their text form; the count and the times; no rows, no
    // file; two runs, two files.
    void runWritesTheFile()
    {
        TestDatabase db;
        for (int i = 1; i <= 1234; ++i)
            db.exec(Db::Erp, "insert into proddta.f0006 (MCMCU,MCDC,MCSTYL) values (?,?,'IS')",
                    {QStringLiteral("%1").arg(i, 12, 10, QLatin1Char(' ')),
                     i == 2 ? QVariant() : QVariant(i == 3 ? QStringLiteral("사료€") : QStringLiteral("U%1").arg(i))});
        auto w = OpenTreasury();
        PageSqlQuery& p = *w->Page3;
        p.TxtBigEx->setPlainText(QStringLiteral("select trim(mcmcu) u, trim(mcdc) d, 10 * 2 n, to_number(trim(mcmcu)) / 8 q "
                                                "from proddta.f0006 order by 1;"));
        p.CmdBinEx->click();
        QVERIFY2(db.msgs.boxes.isEmpty(), qPrintable(db.msgs.texts().join(QLatin1Char('\n'))));
        QCOMPARE(p.LblSqlCnt->text(), QStringLiteral("1,234 건"));
        QVERIFY(p.LblTT->text().contains(QStringLiteral(" ~ ")));
        QVERIFY(p.LblTT->text().endsWith(QStringLiteral(" 초")));
        QVERIFY(p.LblTT->text().contains(QStringLiteral("     ▣소요시간 : ")));
        QCOMPARE(exportFiles().size(), 1);
        const QByteArray content = readFile(exportFiles().first());
        const QList<QByteArray> lines = content.split('\n');
        QCOMPARE(lines.size(), 1235);   // the last CR LF ends the file
        QVERIFY(lines.last().isEmpty());
        QCOMPARE(lines[0], QByteArray("1\tU1\t20\t.125\r"));
        QCOMPARE(lines[1], QByteArray("10\tU10\t20\t1.25\r"));
        QVERIFY(content.contains("\n2\t\t20\t.25\r\n"));
        QVERIFY(content.contains("\n3\t\xBB\xE7\xB7\xE1\xA2\xE6\t20\t.375\r\n"));
        // The file list shows the file.
        QCOMPARE(w->File1->names(), exportFiles());

        // Again at once: a second file.
        p.CmdBinEx->click();
        QCOMPARE(exportFiles().size(), 2);
        // No rows: no file, "0".
        p.TxtBigEx->setPlainText(QStringLiteral("select mcmcu from proddta.f0006 where 1 = 0"));
        p.CmdBinEx->click();
        QCOMPARE(p.LblSqlCnt->text(), QStringLiteral("0"));
        QCOMPARE(exportFiles().size(), 2);
        // A failing query shows the database's box; "0", no file, the times all the same.
        p.LblTT->clear();
        p.TxtBigEx->setPlainText(QStringLiteral("select nothing from nowhere"));
        p.CmdBinEx->click();
        QCOMPARE(db.msgs.boxes.size(), 1);
        QVERIFY(db.msgs.texts().first().contains(QStringLiteral(" : ")));
        QCOMPARE(p.LblSqlCnt->text(), QStringLiteral("0"));
        QVERIFY(!p.LblTT->text().isEmpty());
        QCOMPARE(exportFiles().size(), 2);
        // A misspelled column: the server's number and words in the box.
        db.msgs.boxes.clear();
        p.TxtBigEx->setPlainText(QStringLiteral("select mcmcux from proddta.f0006"));
        p.CmdBinEx->click();
        QCOMPARE(db.msgs.texts(), QStringList{QStringLiteral("ORA-00904: \"MCMCUX\": invalid identifier : 904")});
    }

    // Numbers go into the file as the server writes them: no exponent, every digit the engine
    // holds (an hour in days to 38 significant digits).
    void runWritesNumbersAsTheServer()
    {
        TestDatabase db;
        auto w = OpenTreasury();
        PageSqlQuery& p = *w->Page3;
        p.TxtBigEx->setPlainText(QStringLiteral(
            "select 1e-6 a, 1e20 b, sysdate + 1/24 - sysdate c, sum(v) d, -0.5 e "
            "from (select 123456789012345.6 v from dual union all select 0.01 from dual)"));
        p.CmdBinEx->click();
        QVERIFY2(db.msgs.boxes.isEmpty(), qPrintable(db.msgs.texts().join(QLatin1Char('\n'))));
        QCOMPARE(exportFiles().size(), 1);
        QCOMPARE(readFile(exportFiles().first()),
                 QByteArray(".000001\t100000000000000000000\t.041666666666666666666666666666666666667\t"
                            "123456789012345.61\t-.5\r\n"));
    }

    // A result file's lines stand in the export folder only when the run ends whole: one
    // discarded, or cut short before its end, leaves no file of part of its lines.
    void resultFileWholeOrNone()
    {
        TestDatabase db;
        RecordSet rs;
        rs.reset({QStringLiteral("a"), QStringLiteral("b")});
        rs.appendInt(1);
        rs.appendText("x", 1);
        rs.finishRows();
        rs.moveFirst();
        {
            ResultFile file;
            QVERIFY(file.writeRow(rs));
            QVERIFY(file.writeRow(rs));
            file.discard();
            QVERIFY(file.close());
        }
        QCOMPARE(exportFiles(), QStringList());
        {
            ResultFile cutShort;
            QVERIFY(cutShort.writeRow(rs));
        }
        QCOMPARE(exportFiles(), QStringList());
        ResultFile whole;
        QVERIFY(whole.writeRow(rs));
        QVERIFY(whole.writeRow(rs));
        QVERIFY(whole.close());
        QCOMPARE(exportFiles().size(), 1);
        QCOMPARE(readFile(exportFiles().first()), QByteArray("1\tx\r\n1\tx\r\n"));
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // The month view's day click gives the day's Julian number; its button shows and hides it.
    void julianTools()
    {
        TestDatabase db;
        auto w = OpenTreasury();
        PageSqlQuery& p = *w->Page3;
        QVERIFY(p.Mv1->isHidden());
        p.CmdMv1->click();
        QVERIFY(!p.Mv1->isHidden());
        p.CmdMv1->click();
        QVERIFY(p.Mv1->isHidden());
        p.Mv1_DateClick(QDate(2009, 1, 1));
        QCOMPARE(db.msgs.texts(), QStringList{"109001"});
    }
};

class TestTreasuryTools : public QObject {
    Q_OBJECT

private slots:
    void fileList()
    {
        TestDatabase db;
        auto w = OpenTreasury();
        FileList& list = *w->File1;
        writeExportFile(QStringLiteral("a.TXT"));
        writeExportFile(QStringLiteral("b.txt"));
        list.Refresh();
        // A capital ending only refreshes.
        SaveSetting(QStringLiteral("Initialize"), QStringLiteral("SpreadsheetCommand"), QStringLiteral("/nonexistent/calc --x"));
        writeExportFile(QStringLiteral("c.txt"));
        list.setCurrentRow(0);
        QCOMPARE(list.currentItem()->text(), QStringLiteral("a.TXT"));
        w->File1_DblClick();
        QVERIFY(db.msgs.boxes.isEmpty());
        QCOMPARE(list.names(), (QStringList{"a.TXT", "b.txt", "c.txt"}));
        // A program that cannot start: the message, the list not refreshed.
        writeExportFile(QStringLiteral("d.txt"));
        list.setCurrentRow(1);
        w->File1_DblClick();
        QCOMPARE(db.msgs.texts(), QStringList{FileOpenFailedText()});
        QCOMPARE(list.count(), 3);
        db.msgs.boxes.clear();
        // Shift alone does nothing; Delete without a selection refreshes.
        list.clearSelection();
        keyUp(&list, Qt::Key_Shift);
        QCOMPARE(list.count(), 3);
        keyUp(&list, Qt::Key_Delete);
        QCOMPARE(list.count(), 4);
        // Delete removes the selected files.
        list.item(0)->setSelected(true);
        list.item(2)->setSelected(true);
        keyUp(&list, Qt::Key_Delete);
        QCOMPARE(list.names(), (QStringList{"b.txt", "d.txt"}));
        QCOMPARE(exportFiles(), (QStringList{"b.txt", "d.txt"}));
        // A program that starts: the list refreshed.
        SaveSetting(QStringLiteral("Initialize"), QStringLiteral("SpreadsheetCommand"), QStringLiteral("true"));
        writeExportFile(QStringLiteral("e.txt"));
        list.setCurrentRow(0);
        w->File1_DblClick();
        QVERIFY(db.msgs.boxes.isEmpty());
        QCOMPARE(list.count(), 3);
        // The print button hides the list, and shows it again refreshed.
        w->show();
        w->CmdPrint->click();
        QVERIFY(list.isHidden());
        writeExportFile(QStringLiteral("f.txt"));
        w->CmdPrint->click();
        QVERIFY(!list.isHidden());
        QCOMPARE(list.count(), 4);
    }

    // The connection switch for the list's users: page 0 reads the MIS file's lines, then the ERP's again.
    void connectionSwitch()
    {
        TestDatabase db;
        SaveSetting(QStringLiteral("Rights"), QString::fromLatin1(kConnectionSwitchUsers), QStringLiteral("TST00001"));
        const QString line = QStringLiteral(
            "insert into proddta.f0911 (GLCO,GLDCT,GLDOC,GLDGJ,GLJELN,GLICU,GLICUT,GLDICJ,GLPOST,GLANI,GLLT,GLAA,GLALT4,GLAN8) "
            "values ('00001','JE',?,124070,1,88001,'G',124070,'P','       10000.11110.01        ','AA',100,'P',51001)");
        db.exec(Db::Erp, line, {1});
        db.execMis(line, {2});
        db.execMis(line, {3});
        auto w = OpenTreasury();
        w->DTPicker1->setDate(QDate(2024, 3, 1));
        w->DTPicker2->setDate(QDate(2024, 3, 31));
        w->Page3->Command3->click();
        QVERIFY(IsMisConnection());
        w->CmdQry->click();
        QCOMPARE(w->Page0->Msfg->Rows(), 3);
        w->Page3->Command4->click();
        QVERIFY(!IsMisConnection());
        w->CmdQry->click();
        QCOMPARE(w->Page0->Msfg->Rows(), 2);
        // Somebody else: nothing switches.
        TreasuryUser other;
        other.userId = QStringLiteral("TST00002");
        LogIn(other);
        w->Page3->Command3->click();
        QVERIFY(!IsMisConnection());
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // The evening export: refused before 18:00; the lines of the range, one file, 22 fields.
    void eveningExport()
    {
        TestDatabase db;
        SaveSetting(QStringLiteral("Rights"), QString::fromLatin1(kConnectionSwitchUsers), QStringLiteral("TST00001"));
        db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU) values (51001,'Farm','C','       18000')");
        const QString line = QStringLiteral(
            "insert into proddta.f0911 (GLCO,GLDCT,GLDOC,GLDGJ,GLJELN,GLICU,GLICUT,GLDICJ,GLPOST,GLANI,GLLT,GLAA,GLALT4,GLAN8,GLEXA) "
            "values ('00001','JE',?,?,1,88001,'G',?,'P','       10000.11110.01        ','AA',?,?,?,?)");
        db.exec(Db::Erp, line, {1, 123365, 123365, 500, "P", 51001, "A"});      // 31 December 2023
        db.exec(Db::Erp, line, {2, 124001, 124001, -300, "P", 62090, " "});     // 1 January 2024, no address row
        db.exec(Db::Erp, line, {3, 124001, 124001, 0, " ", 51001, "x"});       // not posted through the alternate path
        db.exec(Db::Erp, line, {4, 124003, 124003, 0, "P", 51001, "x"});       // 3 January, amount 0
        db.exec(Db::Erp, line, {5, 124002, 124002, 700, "P", 51001, "x"});     // 2 January, of the budget ledger
        db.exec(Db::Erp, "update proddta.f0911 set gllt = 'BA' where gldoc = 5");
        auto w = OpenTreasury();
        w->DTPicker1->setDate(QDate(2023, 12, 31));
        w->DTPicker2->setDate(QDate(2024, 1, 3));
        w->setClock([] { return QDateTime(QDate(2024, 1, 4), QTime(17, 59, 59)); });
        w->Cmd0911->click();
        QCOMPARE(db.msgs.texts(), QStringList{EveningExportRefusalText()});
        QVERIFY(exportFiles().isEmpty());
        db.msgs.boxes.clear();
        w->setClock([] { return QDateTime(QDate(2024, 1, 4), QTime(18, 0, 0)); });
        w->Cmd0911->click();
        QVERIFY2(db.msgs.boxes.isEmpty(), qPrintable(db.msgs.texts().join(QLatin1Char('\n'))));
        QCOMPARE(exportFiles().size(), 1);
        QCOMPARE(w->File1->names(), exportFiles());
        const QList<QByteArray> lines = readFile(exportFiles().first()).split('\n');
        QVERIFY2(lines.size() == 4, readFile(exportFiles().first()).constData());
        QList<QList<QByteArray>> fields;
        for (int i = 0; i < 3; ++i) {
            QVERIFY(lines[i].endsWith('\r'));
            fields << lines[i].chopped(1).split('\t');
            QCOMPARE(fields.last().size(), 22);
        }
        QCOMPARE(fields[0][0], QByteArray("2023-12-31 00:00:00"));
        QCOMPARE(fields[0][4], QByteArray("1"));
        QCOMPARE(fields[0][9], QByteArray("500"));
        QCOMPARE(fields[0][10], QByteArray());
        QCOMPARE(fields[0][15], QByteArray("18000"));
        QCOMPARE(fields[1][4], QByteArray("2"));
        QCOMPARE(fields[1][10], QByteArray("-300"));
        QCOMPARE(fields[1][11], QByteArray("-"));
        QCOMPARE(fields[1][14], QByteArray());
        QCOMPARE(fields[1][15], QByteArray());
        QCOMPARE(fields[2][4], QByteArray("4"));
        QCOMPARE(fields[2][9], QByteArray());
        QCOMPARE(fields[2][10], QByteArray());
        // 23:59 runs; a range without lines writes nothing more.
        w->setClock([] { return QDateTime(QDate(2024, 1, 4), QTime(23, 59, 0)); });
        w->DTPicker1->setDate(QDate(2022, 1, 1));
        w->DTPicker2->setDate(QDate(2022, 1, 2));
        w->Cmd0911->click();
        QCOMPARE(exportFiles().size(), 1);
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // The grid export by page; the account list; the date link.
    void gridExportAndLists()
    {
        TestDatabase db;
        db.exec(Db::Erp, "insert into proddta.f0901 (GMAID,GMMCU,GMOBJ,GMSUB,GMDL01) values ('00000001','       10000','11110 ',null,'현금')");
        auto w = OpenTreasury();
        w->SSTab1->setCurrentIndex(FrmAct1::PageLedgerCloseIndex);
        w->Page5->Msfg50->setRows(3);
        w->CmdEx->click();
        QVERIFY(exportFiles().isEmpty());
        w->SSTab1->setCurrentIndex(FrmAct1::PageGeneralLedgerIndex);
        w->Page0->Msfg->setRows(1);
        w->CmdEx->click();
        QVERIFY(exportFiles().isEmpty());
        w->Page0->Msfg->setRows(2);
        w->Page0->Msfg->setTextMatrix(1, 5, QStringLiteral("77"));
        w->CmdEx->click();
        QCOMPARE(exportFiles().size(), 1);
        const QList<QByteArray> lines = readFile(exportFiles().first()).split('\n');
        QVERIFY(lines[0].startsWith("No\t"));
        QCOMPARE(lines[1].split('\t').value(5), QByteArray("77"));
        QCOMPARE(w->File1->names(), exportFiles());

        // The account list: the codes joined, a null subsidiary as empty text.
        w->CmdAct->click();
        QCOMPARE(ComboItems(w->CboAct), QStringList{"1000011110 [현금]"});
        QCOMPARE(w->CboAct->currentText(), QString());

        // The first day moves the last; not the reverse.
        w->DTPicker1->setDate(QDate(2024, 5, 6));
        QCOMPARE(w->DTPicker2->date(), QDate(2024, 5, 6));
        w->DTPicker2->setDate(QDate(2024, 5, 9));
        QCOMPARE(w->DTPicker1->date(), QDate(2024, 5, 6));
        w->Page4->DTP3->setDate(QDate(2024, 2, 1));
        QCOMPARE(w->Page4->DTP4->date(), QDate(2024, 2, 1));
        QVERIFY(db.msgs.boxes.isEmpty());
    }
};

XOV_TEST_CLASS(TestSqlQueryPage)
XOV_TEST_CLASS(TestTreasuryTools)
#include "tst_sqlquery.moc"

// The filter bar's conditions on the order lines: each filter alone and the ways they combine,
// run on a small database.
#include "routines.h"
#include "sale2_conditions.h"
#include "sale2test.h"
#include "testmain.h"

#include <QTest>

using namespace sale2;

// Runs the reference conditions, the store and region checks and the salesman list against a fresh
// TestDatabase for each data row. QtTest calls a slot's _data partner first, then the slot once
// per row, so the values streamed into a row must follow the order and types of the addColumn
// calls. The filter tests go through fixture, which loads the rows, LoginAs, which sets the user
// the conditions depend on, and run, which returns the order numbers found. Those two helpers
// stand above the private slots because QtTest would run them as tests there.
class TestSale2Conditions : public QObject {
    Q_OBJECT

    QDate day{2024, 3, 15};

    // The expected lists in referenceMember_data rest on these rows, so a changed customer, store
    // or status here shifts many results at once. Stores 18000 and 13010 get no sales_dept row,
    // yet 1003 must still be listed when no region is chosen.
    void fixture(TestDatabase& db)
    {
        AddCustomer(db, 30012, "O'Ne 농장", "11000");
        AddCustomer(db, 30013, "두레목장", "14220");
        AddCustomer(db, 30014, "샘골양계", "18000");
        AddCustomer(db, 30015, "큰들한우", "14230");
        AddCustomer(db, 30016, "무그룹농장", "11000");
        AddCustomer(db, 30017, "빈그룹축산", "13010");
        AddGroup(db, 30012, "1", "20002");
        // Customer 30013 points to 30012 here, which is why a search for 30012 by group also finds
        // order 1002.
        AddGroup(db, 30013, "2", "21001", 30012);
        AddGroup(db, 30014, "1", "20002");
        AddGroup(db, 30015, "3", "21001");
        // A group row whose group is null; order 1006 hangs on this customer and must stay out of
        // the results, just like 1005, whose customer has no group row at all.
        AddGroup(db, 30017, QVariant(), "21002");
        for (const char* store : {"14220", "14230"})
            db.exec(Db::Erp, "insert into tesmar.sales_dept (직매소,사용유무,사업장코드) values (?,'Y','01')", {store});
        db.exec(Db::Erp, "insert into tesmar.sales_dept (직매소,사용유무,사업장코드) values ('11000','Y','06')");
        db.exec(Db::Erp, "insert into tesmar.sales_dept (직매소,사용유무,사업장코드) values ('14240','N','01')");
        // The field last goes to SDLTTR, which the stage filter is tested on, and days is the
        // offset from day that puts a line inside or outside the date range.
        struct Line { int doco; const char* dcto; const char* store; int an8; const char* last; const char* item; int days; };
        const QList<Line> lines{
            {1001, "SO", "11000", 30012, "540", "2101M1B", 0}, {1002, "CO", "14220", 30013, "620", "2102P1P", 0},
            {1003, "SJ", "18000", 30014, "502", "1101M1B", 0}, {1004, "SO", "14230", 30015, "980", "3101F1B", 0},
            {1005, "SU", "11000", 30016, "540", "2101M1B", 0}, {1006, "SO", "13010", 30017, "540", "2101M1B", 0},
            {1007, "SO", "11000", 30012, "540", "2101M1B", -1}, {1008, "SO", "11000", 30012, "540", "2101M1B", 1},
        };
        // The line number and SDNXTR are the same for all lines, so they stand as literals. Items
        // are padded with blanks to 25 characters, so the item filter has to match inside a padded
        // value.
        for (const Line& l : lines)
            db.exec(Db::Erp,
                    "insert into proddta.f4211 (SDDOCO,SDDCTO,SDLNID,SDAN8,SDEMCU,SDTRDJ,SDLTTR,SDNXTR,SDLITM) "
                    "values (?,?,1,?,?,?,?,'999',?)",
                    {l.doco, l.dcto, l.an8, Unit12(l.store), qint64(ToJulian(day.addDays(l.days))), l.last,
                     QString::fromLatin1(l.item).leftJustified(25)});
    }

    // Builds a query around the conditions under test and returns the order numbers in ascending
    // order. The SQL text is copied before the query runs, so a caller has it even when the query
    // fails.
    QStringList run(const Sale2Filter& f, QString* text = nullptr)
    {
        SqlBuilder q;
        // The two tables are listed without a join; the conditions added next must tie them
        // together, or each order would come back once per group row.
        q.line("select a.sddoco from proddta.f4211 a, tesmar.custgb");
        AddReferenceConditions(q, f);
        q.line("order  by a.sddoco");
        if (text)
            *text = q.text();
        RecordSet rs;
        // A failed query gives a list with one word instead of an empty one, so a row that expects
        // no orders, such as kind 3 stage 2, can't pass on an error.
        if (RunQuery(Db::Erp, q, rs) == QueryOutcome::Failed)
            return {QStringLiteral("failed")};
        QStringList out;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            out << rs.text(0);
        return out;
    }

private slots:
    void referenceMember_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<bool>("byGroup");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("salesman");
        QTest::addColumn<QString>("orderNo");
        QTest::addColumn<QString>("mngDept");
        QTest::addColumn<QString>("custGroups");
        QTest::addColumn<QString>("etc1");
        QTest::addColumn<QString>("found");
        // Customers without a group row or with an empty group are never listed; 1007 lies
        // before the range, 1008 after it.
        QTest::newRow("no filter") << "" << "" << "" << "" << "" << false << "" << "그룹" << "" << "" << "" << "" << ""
                                   << "1001,1002,1003,1004";
        // Kind 1 takes SO alone, kind 2 SO and CO, kind 3 SJ and kind 4 CO. An unknown kind such
        // as x leaves the list unfiltered.
        QTest::newRow("kind 1") << "1" << "" << "" << "" << "" << false << "" << "그룹" << "" << "" << "" << "" << "" << "1001,1004";
        QTest::newRow("kind 2") << "2" << "" << "" << "" << "" << false << "" << "그룹" << "" << "" << "" << "" << ""
                                << "1001,1002,1004";
        QTest::newRow("kind 3") << "3" << "" << "" << "" << "" << false << "" << "그룹" << "" << "" << "" << "" << "" << "1003";
        QTest::newRow("kind 4") << "4" << "" << "" << "" << "" << false << "" << "그룹" << "" << "" << "" << "" << "" << "1002";
        QTest::newRow("typed kind") << "x" << "" << "" << "" << "" << false << "" << "그룹" << "" << "" << "" << "" << ""
                                    << "1001,1002,1003,1004";
        // The stages narrow step by step: 502 passes stage 1 only, 540 passes 1 and 2, 620 passes
        // all three and 980 none. So 1004 drops out here, 1003 at stage 2 and 1001 at stage 3.
        QTest::newRow("stage 1") << "" << "1" << "" << "" << "" << false << "" << "그룹" << "" << "" << "" << "" << ""
                                 << "1001,1002,1003";
        QTest::newRow("stage 2") << "" << "2" << "" << "" << "" << false << "" << "그룹" << "" << "" << "" << "" << "" << "1001,1002";
        QTest::newRow("stage 3") << "" << "3" << "" << "" << "" << false << "" << "그룹" << "" << "" << "" << "" << "" << "1002";
        // Both filters must hold: the only SJ order has status 502, which stage 2 rejects, so
        // nothing is left.
        QTest::newRow("kind 3 stage 2") << "3" << "2" << "" << "" << "" << false << "" << "그룹" << "" << "" << "" << "" << "" << "";
        // A chosen store wins over the region: 14220 is entered under 01, not 03, and its order is
        // found all the same.
        QTest::newRow("store with region") << "" << "" << "14220" << "03" << "" << false << "" << "그룹" << "" << "" << "" << ""
                                           << "" << "1002";
        QTest::newRow("region 01") << "" << "" << "" << "01" << "" << false << "" << "그룹" << "" << "" << "" << "" << ""
                                   << "1002,1004";
        QTest::newRow("region 09 is none") << "" << "" << "" << "09" << "" << false << "" << "그룹" << "" << "" << "" << ""
                                           << "" << "1001,1002,1003,1004";
        QTest::newRow("managed stores") << "" << "" << "" << "" << "" << false << "" << "그룹" << "" << "" << "'11000','18000'"
                                        << "" << "" << "1001,1003";
        // The region narrows the user's own stores: of 11000 and 18000 only 11000 is entered under
        // 06, so 1003 goes.
        QTest::newRow("managed stores and region") << "" << "" << "" << "06" << "" << false << "" << "그룹" << "" << ""
                                                   << "'11000','18000'" << "" << "" << "1001";
        QTest::newRow("customer number") << "" << "" << "" << "" << "30012" << false << "" << "그룹" << "" << "" << "" << ""
                                         << "" << "1001";
        QTest::newRow("customer as group") << "" << "" << "" << "" << "30012" << true << "" << "그룹" << "" << "" << "" << ""
                                           << "" << "1001,1002";
        QTest::newRow("name with apostrophe") << "" << "" << "" << "" << "O'Ne" << false << "" << "그룹" << "" << "" << ""
                                              << "" << "" << "1001";
        QTest::newRow("name as group") << "" << "" << "" << "" << "O'Ne" << true << "" << "그룹" << "" << "" << "" << ""
                                       << "" << "1001,1002";
        QTest::newRow("name piece") << "" << "" << "" << "" << "목장" << false << "" << "그룹" << "" << "" << "" << "" << ""
                                    << "1002";
        // The text may match anywhere in the item: 101M is inside 2101M1B and 1101M1B, but not
        // inside 3101F1B.
        QTest::newRow("item") << "" << "" << "" << "" << "" << false << "101M" << "그룹" << "" << "" << "" << "" << ""
                              << "1001,1003";
        QTest::newRow("group 1") << "" << "" << "" << "" << "" << false << "" << "1" << "" << "" << "" << "" << ""
                                 << "1001,1003";
        QTest::newRow("salesman") << "" << "" << "" << "" << "" << false << "" << "그룹" << "21001" << "" << "" << "" << ""
                                  << "1002,1004";
        // For a user with customer groups the chosen salesman 21001 is ignored, and the orders of
        // 20002, the number in the login id DEM20002, come back. Order 1002 is missing although
        // its group 2 is in the list, so the groups alone don't decide.
        QTest::newRow("group user sees his own") << "" << "" << "" << "" << "" << false << "" << "그룹" << "21001" << ""
                                                 << "" << "'1','2'" << "" << "1001,1003";
        // With etc1 set to 1 the chosen salesman counts again, and 1004 shows up even though its
        // group 3 isn't among the user's.
        QTest::newRow("group user with tag 1") << "" << "" << "" << "" << "" << false << "" << "그룹" << "21001" << ""
                                               << "" << "'1','2'" << "1" << "1002,1004";
        QTest::newRow("order number") << "" << "" << "" << "" << "" << false << "" << "그룹" << "" << "1003" << "" << ""
                                       << "" << "1003";
        // Text that would convert to a number but isn't plain digits must not filter; read as 1000
        // it would find no order at all.
        QTest::newRow("order number 1e3") << "" << "" << "" << "" << "" << false << "" << "그룹" << "" << "1e3" << "" << ""
                                          << "" << "1001,1002,1003,1004";
    }
    void referenceMember()
    {
        QFETCH(QString, kind);
        QFETCH(QString, stage);
        QFETCH(QString, store);
        QFETCH(QString, region);
        QFETCH(QString, customer);
        QFETCH(bool, byGroup);
        QFETCH(QString, item);
        QFETCH(QString, group);
        QFETCH(QString, salesman);
        QFETCH(QString, orderNo);
        QFETCH(QString, mngDept);
        QFETCH(QString, custGroups);
        QFETCH(QString, etc1);
        QFETCH(QString, found);
        TestDatabase db;
        fixture(db);
        Sale2User u;
        u.id = QStringLiteral("DEM20002");
        u.mngDept = mngDept;
        u.custGroups = custGroups;
        u.etc1 = etc1;
        LoginAs(u);
        Sale2Filter f;
        // Start and end are the same day, so the range must include both ends; the lines one day
        // before and after prove its limits.
        f.start = day;
        f.end = day;
        f.kindDigit = kind;
        f.stageDigit = stage;
        f.store = store;
        f.region = region;
        f.customer = customer;
        f.byGroup = byGroup;
        f.item = item;
        f.groupCode = group;
        f.salesman = salesman;
        f.orderNo = orderNo;
        QString text;
        // The found orders are compared as one comma-joined string, so their sequence counts too,
        // and an empty expected value stands for no orders.
        const QStringList rows = run(f, &text);
        QCOMPARE(rows.join(QLatin1Char(',')), found);
        // Values are bound, never pasted.
        for (const QString& v : {customer, item, salesman, store})
            if (!v.isEmpty())
                QVERIFY2(!text.contains(v), qPrintable(text));
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    void fixedRegionLists()
    {
        QCOMPARE(FixedRegionStores("03"), (QStringList{"13210", "13230", "14110", "14130", "14150"}));
        QCOMPARE(FixedRegionStores("05"), QStringList{"13110"});
        // For these codes the builder must keep its text exactly as it was, without even an empty
        // condition or a line break.
        for (const char* none : {"06", "07", ""}) {
            SqlBuilder q("select 1 from dual");
            AddFixedRegionStores(q, "a.qzmcu", none);
            QCOMPARE(q.text(), QStringLiteral("select 1 from dual"));
        }
    }

    void checks_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("region");
        QTest::addColumn<bool>("checkRegion");
        QTest::addColumn<QString>("message");
        QTest::newRow("own store") << "11000" << "" << true << "";
        QTest::newRow("other store") << "14220" << "" << true << "직매소 선택이 잘못되었습니다.";
        // With both choices wrong only the store message is expected, so the check stops at the
        // first failure and the user sees one box.
        QTest::newRow("other store, other region") << "14220" << "01" << true << "직매소 선택이 잘못되었습니다.";
        QTest::newRow("own region") << "" << "06" << true << "";
        QTest::newRow("other region") << "" << "01" << true << "지역본부 선택이 잘못되었습니다.";
        QTest::newRow("region not checked") << "" << "01" << false << "";
    }
    // An empty message in the data row means two things at once: the check returns true and no box
    // appears. Otherwise it must return false and show exactly that one text.
    void checks()
    {
        QFETCH(QString, store);
        QFETCH(QString, region);
        QFETCH(bool, checkRegion);
        QFETCH(QString, message);
        TestDatabase db;
        Sale2User u;
        u.mngDept = "'11000','18000'";
        u.mngBiz = "'06'";
        LoginAs(u);
        Sale2Filter f;
        f.store = store;
        f.region = region;
        QCOMPARE(CheckStoreAndRegion(f, checkRegion), message.isEmpty());
        QCOMPARE(db.msgs.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    }

    // The salesman list: each salesman once by code, of the user's customer groups when he has
    // any; a row without a salesman gives no entry.
    void salesmen_data()
    {
        QTest::addColumn<QString>("groups");
        QTest::addColumn<QStringList>("rows");
        // An empty group list sets no limit, so 21002 appears although his only row has a null
        // group; the order lines of such a customer are left out.
        QTest::newRow("every group") << "" << QStringList{"20002|김영업", "21001|이영업", "21002|박영업"};
        QTest::newRow("one group") << "1" << QStringList{"20002|김영업"};
        // Salesman 21001 has a row in group 2 and another in group 3 but must come back once. The
        // codes are passed here without quotes, unlike custGroups in the filter test.
        QTest::newRow("two groups") << "2,3" << QStringList{"21001|이영업"};
        QTest::newRow("a group without salesmen") << "5" << QStringList{};
    }
    void salesmen()
    {
        QFETCH(QString, groups);
        QFETCH(QStringList, rows);
        TestDatabase db;
        AddGroup(db, 30012, "1", "20002", 0, "김영업");
        AddGroup(db, 30014, "1", "20002", 0, "김영업");
        AddGroup(db, 30013, "2", "21001", 30012, "이영업");
        AddGroup(db, 30015, "3", "21001", 0, "이영업");
        AddGroup(db, 30017, QVariant(), "21002", 0, "박영업");
        // Group 5 holds only this row with a null salesman, so asking for that group must give an
        // empty list, and its name must not turn up under every group either.
        db.exec(Db::Erp, "insert into tesmar.custgb (그룹,거래처,담당자,이름) values ('5',30018,null,'담당없음')");
        QCOMPARE(db.statementRows(Db::Erp, SalesmanListQuery(groups)), rows);
        QVERIFY(db.msgs.boxes.isEmpty());
    }
};

// Because the Q_OBJECT class is defined in a .cpp file, the moc output has to be included after
// it; the include's name must follow this file's name if that changes.
XOV_TEST_CLASS(TestSale2Conditions)
#include "tst_sale2conditions.moc"

// The shared conditions on the ERP's order lines and the statements of the store and customer
// lists, each on a small database: what a condition finds, and that typed values are bound.
#include "loginstate.h"
#include "orderconditions.h"
#include "recordset.h"
#include "routines.h"
#include "testdatabase.h"
#include "testmain.h"

#include <QTest>

using namespace erp;

namespace {
const QDate kDay(2024, 3, 15);

// A business unit as the ERP stores it: right-aligned in 12 places.
QString Unit12(const QString& code)
{
    // "14220" becomes seven spaces and then the code. A code longer than 12 would come back uncut.
    return code.rightJustified(12, QLatin1Char(' '));
}

// Adds one address book row. The type decides whether it counts as a customer: "C" by default,
// while the tests pass "V" or "E" for rows that the customer lists must leave out.
void customer(TestDatabase& db, int an8, const QString& name, const QString& store, const char* type = "C")
{
    db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU) values (?,?,?,?)",
            {an8, name, QString::fromLatin1(type), Unit12(store)});
}

// Replaces the whole login state, so a field not set here goes back to its default. mngDept is a
// quoted list such as "'11000','18000'"; the array and the count are derived from it so that the
// three agree. Call it before building a query that depends on the managed stores, because those
// builders take no store list as an argument.
void loginWithStores(const QString& mngDept)
{
    LoginState s;
    s.gUserId = QStringLiteral("TST00001");
    s.gMngDept = mngDept;
    s.gMngDeptArr = CutCodes(mngDept, 5);
    s.gMngDeptCnt = qint16(s.gMngDeptArr.size());
    SetLoginState(s);
}

// The order lines of the fixture: number, type, store, customer, last status, item, days from kDay.
void orderLines(TestDatabase& db)
{
    customer(db, 30012, "O'Ne 농장", "11000");
    customer(db, 30013, "두레목장", "14220");
    customer(db, 30014, "샘골양계", "18000");
    customer(db, 30015, "목장자재", "14220", "V");   // a supplier: never a customer by name
    struct Line { int doco; const char* dcto; const char* store; int an8; const char* last; const char* item; int days; };
    // The statuses sit on both sides of the stage limits: 501 and 502, 539 and 540, 912 and 913.
    // Moving a limit by one therefore changes the numbers expected in conditions_data. A new line
    // inside the period also has to be added to each row there that it satisfies.
    const QList<Line> lines{
        {1001, "SO", "11000", 30012, "540", "2101M1B", 0}, {1002, "CO", "14220", 30013, "620", "2102P1P", 0},
        {1003, "SJ", "18000", 30014, "502", "1101M1B", 1}, {1004, "CU", "14220", 30013, "980", "3101F1B", 0},
        {1005, "SO", "11000", 30012, "540", "2101M1B", -1},
        // Each kind's other types, the edges of the stages, the day after the period, a supplier.
        {1006, "SU", "11000", 30012, "501", "2201M1B", 0}, {1007, "CJ", "18000", 30014, "539", "1201M1B", 1},
        {1008, "SO", "11000", 30012, "913", "2201M1B", 0}, {1009, "CO", "14220", 30013, "912", "2202P1P", 1},
        {1010, "SO", "11000", 30012, "540", "2101M1B", 2}, {1011, "SO", "14220", 30015, "540", "2301M1B", 0},
    };
    // The store and the item are written with their padding, the item filled with spaces to 25
    // places, so the conditions are tried against padded columns and not against bare codes.
    for (const Line& l : lines)
        db.exec(Db::Erp,
                "insert into proddta.f4211 (SDDOCO,SDDCTO,SDLNID,SDAN8,SDEMCU,SDTRDJ,SDLTTR,SDNXTR,SDLITM) "
                "values (?,?,1,?,?,?,?,'999',?)",
                {l.doco, l.dcto, l.an8, Unit12(l.store), qint64(ToJulian(kDay.addDays(l.days))), l.last,
                 QString::fromLatin1(l.item).leftJustified(25)});
}

// Runs the query and turns each record into one string, its cells joined by "|", as in
// "30013|두레목장". Rows keep the order of the query, so comparing the lists checks the sorting too.
QStringList column(const SqlBuilder& q)
{
    RecordSet rs;
    // A failed statement yields the row "failed"; an empty list would look the same as a query
    // that found nothing.
    if (RunQuery(Db::Erp, q, rs) == QueryOutcome::Failed)
        return {QStringLiteral("failed")};
    QStringList out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        QStringList cells;
        for (int c = 0; c < rs.fieldCount(); ++c)
            cells << rs.text(c);
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}
} // namespace

// Qt Test runs each private slot, and a slot with a _data partner once for each row of it. The
// slots make their own TestDatabase on each run, so the same customer and order numbers can be
// inserted again.
class TestOrderConditions : public QObject {
    Q_OBJECT

private slots:
    // Each condition alone over the two days kDay and kDay + 1.
    void conditions_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("mngDept");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("found");
        QTest::newRow("range only") << "" << "" << "" << "" << "" << "" << "1001,1002,1003,1004,1006,1007,1008,1009,1011";
        // Kinds select by order type: 1 finds SO and SU, 2 adds CO and CU to these, 3 finds SJ and
        // CJ, 4 only CO and CU. A kind outside these, such as 9 below, narrows nothing.
        QTest::newRow("kind 1") << "1" << "" << "" << "" << "" << "" << "1001,1006,1008,1011";
        QTest::newRow("kind 2") << "2" << "" << "" << "" << "" << "" << "1001,1002,1004,1006,1008,1009,1011";
        QTest::newRow("kind 3") << "3" << "" << "" << "" << "" << "" << "1003,1007";
        QTest::newRow("kind 4") << "4" << "" << "" << "" << "" << "" << "1002,1004,1009";
        QTest::newRow("kind typed") << "9" << "" << "" << "" << "" << "" << "1001,1002,1003,1004,1006,1007,1008,1009,1011";
        // Stage 1 takes 502 and 912 but neither 501 nor 913. Stage 2 starts at 540, so 1003 (502)
        // and 1007 (539) drop out. Stage 3 keeps 620 but neither 540 nor 912.
        QTest::newRow("stage 1") << "" << "1" << "" << "" << "" << "" << "1001,1002,1003,1007,1009,1011";
        QTest::newRow("stage 2") << "" << "2" << "" << "" << "" << "" << "1001,1002,1009,1011";
        QTest::newRow("stage 3") << "" << "3" << "" << "" << "" << "" << "1002";
        QTest::newRow("returns at 620") << "4" << "3" << "" << "" << "" << "" << "1002";
        QTest::newRow("store") << "" << "" << "14220" << "" << "" << "" << "1002,1004,1009,1011";
        QTest::newRow("store over managed stores") << "" << "" << "14220" << "'11000'" << "" << "" << "1002,1004,1009,1011";
        QTest::newRow("managed stores") << "" << "" << "" << "'11000','18000'" << "" << "" << "1001,1003,1006,1007,1008";
        QTest::newRow("customer number") << "" << "" << "" << "" << "30013" << "" << "1002,1004,1009";
        // 3001 begins each customer number of the fixture, yet it is searched for in the names,
        // where it doesn't occur. The five digits of the row above are taken as a number.
        QTest::newRow("four digits are a name piece") << "" << "" << "" << "" << "3001" << "" << "";
        QTest::newRow("name with apostrophe") << "" << "" << "" << "" << "O'Ne" << "" << "1001,1006,1008";
        // The supplier 30015 has this piece in its name as well, but its order 1011 must not be
        // found.
        QTest::newRow("name piece") << "" << "" << "" << "" << "목장" << "" << "1002,1004,1009";
        // The piece may stand inside the item: 2101M1B and 1101M1B contain it, 1201M1B does not.
        // Orders 1005 and 1010 have a matching item but fall outside the period.
        QTest::newRow("item piece") << "" << "" << "" << "" << "" << "101M" << "1001,1003";
    }
    void conditions()
    {
        QFETCH(QString, kind);
        QFETCH(QString, stage);
        QFETCH(QString, store);
        QFETCH(QString, mngDept);
        QFETCH(QString, customer);
        QFETCH(QString, item);
        QFETCH(QString, found);
        TestDatabase db;
        orderLines(db);
        loginWithStores(mngDept);
        SqlBuilder q("select a.sddoco from proddta.f4211 a");
        AddDateRange(q, "sdtrdj", kDay, kDay.addDays(1));
        AddOrderKind(q, kind);
        AddOrderStage(q, stage);
        // The typed store takes the place of the managed ones; the two conditions are never
        // combined here. That is why 14220 finds its orders even for a user who manages only
        // 11000.
        if (!store.isEmpty())
            AddStore(q, "sdemcu", store);
        else
            AddManagedStores(q, "sdemcu");
        AddCustomer(q, customer, false);
        AddItem(q, item);
        // Must follow the last condition, since the builder's text grows in the order of the
        // calls. The sorting makes the joined numbers comparable.
        q.line("order  by a.sddoco");
        QCOMPARE(column(q).join(QLatin1Char(',')), found);
        // The right rows alone would not show that a value was bound, so the statement's text is
        // searched for each typed value. Kind and stage are left out, being choices and not search
        // text.
        for (const QString& v : {store, customer, item})
            if (!v.isEmpty())
                QVERIFY2(!q.text().contains(v), qPrintable(q.text()));
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // A store matched against the end of the right-aligned business unit, and trimmed.
    void storeForms()
    {
        TestDatabase db;
        customer(db, 30012, "샘골양계", "14220");
        customer(db, 30013, "두레목장", "114220");
        customer(db, 30014, "큰들한우", "14230");
        for (StoreMatch m : {StoreMatch::Suffix, StoreMatch::Trimmed}) {
            // True for each customer inserted here, so it filters nothing out; it gives the
            // statement a where clause for AddStore to continue.
            SqlBuilder q("select aban8 from proddta.f0101 where aban8 > 0");
            AddStore(q, "abmcu", "14220", m);
            q.line("order  by aban8");
            // 114220 ends in 14220, so the suffix match finds customer 30013 too; the trimmed
            // match compares the whole code and finds only 30012.
            QCOMPARE(column(q), m == StoreMatch::Suffix ? (QStringList{"30012", "30013"}) : QStringList{"30012"});
        }
    }

    // The filter lists: stores of type OS or IS and customers, all of them or the user's own.
    void filterLists_data()
    {
        QTest::addColumn<QString>("mngDept");
        QTest::addColumn<QStringList>("stores");
        QTest::addColumn<QStringList>("customers");
        // Stores come by code and customers by name, which is why 30013 stands before 30012. Store
        // 18000 is missing for its style PL, though its customer 30014 is listed.
        QTest::newRow("every store") << "" << QStringList{"11000|본사", "14130|포도", "14220|영천"}
                                     << QStringList{"30013|두레목장", "30012|샘골양계", "30014|큰들한우"};
        QTest::newRow("managed stores") << "'14220','14130'" << QStringList{"14130|포도", "14220|영천"}
                                        << QStringList{"30013|두레목장"};
    }
    void filterLists()
    {
        QFETCH(QString, mngDept);
        QFETCH(QStringList, stores);
        QFETCH(QStringList, customers);
        TestDatabase db;
        // Inserted out of code order, so that a list without its own sorting would not pass by
        // chance.
        for (const auto& [code, name, style] : {std::tuple{"14220", "영천", "OS"}, std::tuple{"11000", "본사", "IS"},
                                                std::tuple{"14130", "포도", "OS"}, std::tuple{"18000", "공장", "PL"}})
            db.exec(Db::Erp, "insert into proddta.f0006 (MCMCU,MCDC,MCSTYL) values (?,?,?)",
                    {Unit12(code), QString::fromUtf8(name), QString::fromLatin1(style)});
        customer(db, 30012, "샘골양계", "11000");
        customer(db, 30013, "두레목장", "14220");
        customer(db, 30014, "큰들한우", "18000");
        customer(db, 30015, "공급처", "14220", "V");
        loginWithStores(mngDept);
        QCOMPARE(column(StoreListQuery()), stores);
        QCOMPARE(column(CustomerListQuery()), customers);
    }

    // The list of every customer: whatever stores the user manages, by name and, for one name, by
    // number; a supplier and an employee are left out.
    void allCustomers()
    {
        TestDatabase db;
        // Goes in before 30012, which has the same name, so only sorting by number within a name
        // gives the expected order.
        customer(db, 30014, "큰들한우", "18000");
        customer(db, 30013, "두레목장", "14220");
        customer(db, 30012, "큰들한우", "11000");
        customer(db, 30015, "공급처", "14220", "V");
        customer(db, 30016, "직원", "11000", "E");
        loginWithStores("'14220'");
        QCOMPARE(column(AllCustomersQuery()), (QStringList{"30013|두레목장", "30012|큰들한우", "30014|큰들한우"}));
    }

    // The customers a typed piece of a name finds: by number, the user's managed stores' only, a
    // supplier never; the piece is bound, an apostrophe and a wildcard are its own letters.
    void customerSearch_data()
    {
        QTest::addColumn<QString>("mngDept");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("every store") << "" << "오'키" << QStringList{"33050|오'키 목장", "33080|대박 오'키"};
        QTest::newRow("managed store") << "'11000'" << "오" << QStringList{"33050|오'키 목장"};
        // Taken as a wildcard, the sign would find all four customers; as a letter it finds only
        // the name that contains it.
        QTest::newRow("a wildcard typed") << "" << "%" << QStringList{"33090|100% 한우"};
        QTest::newRow("nobody") << "" << "없는" << QStringList{};
    }
    void customerSearch()
    {
        QFETCH(QString, mngDept);
        QFETCH(QString, typed);
        QFETCH(QStringList, found);
        TestDatabase db;
        customer(db, 33080, "대박 오'키", "18000");
        customer(db, 33050, "오'키 목장", "11000");
        customer(db, 33060, "오키축산", "18000");
        customer(db, 33070, "오'키 상사", "11000", "V");
        customer(db, 33090, "100% 한우", "18000");
        loginWithStores(mngDept);
        QCOMPARE(column(CustomerSearchQuery(typed)), found);
    }

    // Whether a customer is of one of the user's customer groups.
    void customerOfGroups_data()
    {
        QTest::addColumn<QString>("groups");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("count");
        QTest::newRow("of a group") << "'1','3'" << "33050" << "1";
        QTest::newRow("of another group") << "'1'" << "33060" << "0";
        // 33070 has no row in the group table, so naming every group used there still counts 0.
        QTest::newRow("of none") << "'1','2','3'" << "33070" << "0";
    }
    void customerOfGroups()
    {
        QFETCH(QString, groups);
        QFETCH(QString, customer);
        QFETCH(QString, count);
        TestDatabase db;
        // Group 1 does have a member, 33080. The 0 expected for 33060 with group '1' thus depends
        // on matching customer and group together.
        db.exec(Db::Erp, "insert into tesmar.custgb (거래처,그룹) select 33050,'3' from dual union all select 33060,'2' from dual union all select 33080,'1' from dual");
        // Built by hand because loginWithStores sets no customer groups. The query receives only
        // the customer and takes the groups from this state, so it has to be set first.
        LoginState s;
        s.gUserId = QStringLiteral("TST00001");
        s.gCustGroups = groups;
        SetLoginState(s);
        QCOMPARE(column(CustomerOfGroupsQuery(customer)), QStringList{count});
    }
};

// Q_OBJECT stands in a .cpp here, so the moc output is included at the end, after the class it
// needs to see; without it the class would lack its meta-object code and not link.
XOV_TEST_CLASS(TestOrderConditions)
#include "tst_orderconditions.moc"

// The filter conditions the receipt pages share, read from the window's filter bar and run
// against a small table of receipt lines; their form for the order lines of import orders.
#include "purchasingtest.h"
#include "receiptfilter.h"
#include "recordset.h"
#include "testmain.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {
// The master rows are chosen to tell near matches apart: 61001 and 61004 both begin with "Glob",
// 61003 has an apostrophe, and C01 and C02 have different Korean names. The expected order numbers
// in the case tables depend on these exact texts.
void suppliersAndItems(TestDatabase& db)
{
    AddSupplier(db, 61001, "Global Grain Trading");
    AddSupplier(db, 61002, "대한곡물상사");
    AddSupplier(db, 61003, "O'Brien Feed");
    AddSupplier(db, 61004, "Globe Mills");
    AddItem(db, 665, "CORN-US", "CORN US NO.2");
    AddItem(db, 675, "SBM-AR", "대두박 아르헨");
    AddItem(db, 680, "WHEAT-AU", "소맥 호주");
    AddCarrier(db, "C01", "한길운수");
    AddCarrier(db, "C02", "대한물류");
    AddCarrier(db, "C03", "Sea Line");
    // Codes of other lists under the carriers' keys: no carrier's name.
    AddCarrier(db, "C03", "한길해운", QStringLiteral("41"), QStringLiteral("P6"));
    // C02 here carries a name starting with 한길 under another list. If the carrier lookup ignored
    // the list, the filter "한길" would also select order 1006, which has C02, besides 1001 and
    // 1003.
    AddCarrier(db, "C02", "한길택배", QStringLiteral("42"));
}

// With March as the period and no other filter, 1001, 1002, 1003 and 1006 are selected. The other
// three each miss for one reason: 1004 by its match type, 1005 by one day before the period and
// 1007 by one day after it.
void receipts(TestDatabase& db)
{
    suppliersAndItems(db);
    // Lines without an input date pass an invalid QDate. The input-date case in forms() still
    // expects 1001 to 1003, so these count as March lines there as well.
    const auto line = [&db](qint64 doco, const char* dcto, qint64 an8, const char* litm, const QDate& dgl,
                            const QString& lot, const char* carrier, const QDate& trdj = QDate(), const char* matc = "1") {
        ReceiptLine r;
        r.doco = doco;
        r.dcto = QString::fromLatin1(dcto);
        r.an8 = an8;
        r.litm = QString::fromLatin1(litm);
        r.dgl = dgl;
        r.trdj = trdj;
        r.lotn = lot;
        r.prp5 = QString::fromLatin1(carrier);
        r.matc = QString::fromLatin1(matc);
        AddReceiptLine(db, r);
    };
    line(1001, "OF", 61001, "CORN-US", QDate(2024, 3, 5), "PAN OCEAN-01", "C01");
    line(1002, "OP", 61002, "SBM-AR", QDate(2024, 3, 6), QString(), "C03");
    line(1003, "OF", 61003, "CORN-US", QDate(2024, 3, 7), "O'NEIL-07", "C01");
    line(1004, "OF", 61004, "WHEAT-AU", QDate(2024, 3, 8), "GLOBE-02", "C02", QDate(), "2");   // another match type
    line(1005, "OP", 61001, "WHEAT-AU", QDate(2024, 2, 29), QString(), "C02");               // before the period
    // This line and the next tell the two dates apart. 1006 is received on the last day of March
    // but entered in April, so it belongs to the period by receipt date only; 1007 is received on
    // 1 April but entered on 10 March, so it belongs by input date only.
    line(1006, "OF", 61002, "CORN-US", QDate(2024, 3, 31), "PAN OCEAN-01", "C02", QDate(2024, 4, 2));
    line(1007, "OP", 61004, "SBM-AR", QDate(2024, 4, 1), QString(), "C02", QDate(2024, 3, 10));
}

// The order lines are selected by the landing date of their ship, so order dates and landings are
// set against each other: 5001 is ordered in November and lands in March, while 5002 is ordered in
// March and lands in April.
void orders(TestDatabase& db)
{
    OrderLine o;
    o.lotn = QStringLiteral("PAN OCEAN-01");
    o.trdj = QDate(2023, 11, 20);   // ordered long before the ship arrives
    AddOrderLine(db, o);
    o.litm = QStringLiteral("SBM-AR");
    // The second line of the same order gets no lot and another supplier, so the lot and supplier
    // cases can select one line of the order without the other.
    o.lotn.clear();
    o.an8 = 61002;
    AddOrderLine(db, o);
    AddLanding(db, 5001, QDate(2024, 3, 10));
    OrderLine wheat;
    wheat.doco = 5002;
    wheat.litm = QStringLiteral("WHEAT-AU");
    wheat.an8 = 61004;
    wheat.trdj = QDate(2024, 3, 15);    // ordered in the period, arriving after it
    AddOrderLine(db, wheat);
    AddLanding(db, 5002, QDate(2024, 4, 5));
    OrderLine local;
    local.doco = 5003;
    local.dcto = QStringLiteral("OP");
    AddOrderLine(db, local);
    // This ship lands inside March, yet no case expects 5003: the order is of type OP and the
    // statement in orderLines() takes 'OF' lines only.
    AddLanding(db, 5003, QDate(2024, 3, 12), QDate(), 61090, QStringLiteral("OP"));
    // Ships landing the day before the period and the day after its end.
    AddLandedOrder(db, 5004, QDate(2024, 2, 29), QStringLiteral("OF"), QStringLiteral("WHEAT-AU"));
    AddLandedOrder(db, 5005, QDate(2024, 4, 1), QStringLiteral("OF"), QStringLiteral("WHEAT-AU"));
}

std::unique_ptr<FrmPus1> openOnMarch()
{
    auto w = OpenPurchasing();
    w->DTPicker1->setDate(QDate(2024, 3, 1));
    w->DTPicker2->setDate(QDate(2024, 3, 31));
    return w;
}

// The order numbers the receipt conditions select, in order.
QStringList selected(const PurchaseFilter& f, const ReceiptFilterForm& form = {})
{
    // The statement has only its select list here; AppendReceiptFilter has to supply the from and
    // where parts before the order by. The sort makes the result comparable with a fixed list.
    SqlBuilder q;
    q.line(QStringLiteral("select prdoco"));
    AppendReceiptFilter(q, f, form);
    q.line(QStringLiteral("order  by prdoco"));
    RecordSet rs;
    QStringList out;
    // A query that fails to open also gives an empty list, which would look like a filter that
    // matches nothing. The callers therefore check afterwards that no message box was recorded.
    if (OpenQuery(q, rs))
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            out << rs.text(0);
    return out;
}
} // namespace

// One small database for every case: the cases only read it.
class TestReceiptFilter : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> m_db;

private slots:
    // Qt Test runs this once before the first case. Filling the database once is enough as long as
    // no case writes to it; a case that did would change the results of those after it.
    void initTestCase()
    {
        m_db = std::make_unique<TestDatabase>();
        receipts(*m_db);
        orders(*m_db);
    }
    void cleanupTestCase() { m_db.reset(); }
    // Runs before each data row, so a box recorded in one row cannot fail the next.
    void init() { m_db->msgs.clear(); }

    void conditions_data()
    {
        QTest::addColumn<QString>("cust");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("itemName");
        QTest::addColumn<QString>("lot");
        QTest::addColumn<QString>("no");
        QTest::addColumn<QString>("car");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("orders");
        const QStringList all{"1001", "1002", "1003", "1006"};
        QTest::newRow("no filter") << "" << "" << "" << "" << "" << "" << "전체" << all;
        QTest::newRow("list entry") << "61001 [Global Grain Trading]" << "" << "" << "" << "" << "" << "전체"
                                    << QStringList{"1001"};
        QTest::newRow("number with blanks") << " 61002 " << "" << "" << "" << "" << "" << "전체" << QStringList{"1002", "1006"};
        // Only the leading part of a typed name can be decisive here: "Globalx" occurs in no
        // supplier name, but still finds 61001 "Global Grain Trading" and not 61004 "Globe Mills".
        QTest::newRow("seven-character name") << "Globalx" << "" << "" << "" << "" << "" << "전체" << QStringList{"1001"};
        // Supplier and carrier names are matched in the case typed, whereas item codes, item names
        // and lots are also found when typed in lower case.
        QTest::newRow("name keeps its case") << "global" << "" << "" << "" << "" << "" << "전체" << QStringList{};
        QTest::newRow("name with apostrophe") << "O'Bri" << "" << "" << "" << "" << "" << "전체" << QStringList{"1003"};
        // Fields holding only blanks must set no condition, so the result equals that of the empty
        // filter.
        QTest::newRow("blanks only") << "" << "   " << "" << "  " << "  " << "   " << "전체" << all;
        QTest::newRow("item in lower case") << "" << "corn" << "" << "" << "" << "" << "전체"
                                            << QStringList{"1001", "1003", "1006"};
        QTest::newRow("item name") << "" << "" << "대두박" << "" << "" << "" << "전체" << QStringList{"1002"};
        QTest::newRow("item name in lower case") << "" << "" << " corn us " << "" << "" << "" << "전체"
                                                 << QStringList{"1001", "1003", "1006"};
        QTest::newRow("lot with apostrophe") << "" << "" << "" << "o'neil" << "" << "" << "전체" << QStringList{"1003"};
        QTest::newRow("lot part") << "" << "" << "" << " pan " << "" << "" << "전체" << QStringList{"1001", "1006"};
        QTest::newRow("order number") << "" << "" << "" << "" << " 1003 " << "" << "전체" << QStringList{"1003"};
        QTest::newRow("carrier") << "" << "" << "" << "" << "" << "한길" << "전체" << QStringList{"1001", "1003"};
        QTest::newRow("carrier keeps its case") << "" << "" << "" << "" << "" << "sea" << "전체" << QStringList{};
        QTest::newRow("carrier as named") << "" << "" << "" << "" << "" << "Sea" << "전체" << QStringList{"1002"};
        QTest::newRow("OF") << "" << "" << "" << "" << "" << "" << "OF" << QStringList{"1001", "1003", "1006"};
        QTest::newRow("OP") << "" << "" << "" << "" << "" << "" << "OP" << QStringList{"1002"};
        // Each condition alone but the carrier's lets more through: the supplier gives 1002 and
        // 1006, the item 1001, 1003 and 1006, the lot 1001 and 1006. Only 1006 meets them all,
        // which shows they are joined with "and".
        QTest::newRow("together") << "61002 [대한곡물상사]" << "CORN" << "" << "PAN" << "" << "대한" << "OF"
                                  << QStringList{"1006"};
    }
    void conditions()
    {
        QFETCH(QString, cust);
        QFETCH(QString, item);
        QFETCH(QString, itemName);
        QFETCH(QString, lot);
        QFETCH(QString, no);
        QFETCH(QString, car);
        QFETCH(QString, type);
        QFETCH(QStringList, orders);
        TestDatabase& db = *m_db;
        auto w = openOnMarch();
        w->CboCust->setEditText(cust);
        w->TxtItem->setText(item);
        w->TxtItemNm->setText(itemName);
        w->TxtLot->setText(lot);
        w->TxtNo->setText(no);
        w->TxtCar->setText(car);
        (type == "OF" ? w->OptOF : type == "OP" ? w->OptoP : w->OptOFOP)->setChecked(true);
        // Starts as false so that the check passes only if ReadFilter sets it.
        bool valid = false;
        const PurchaseFilter f = w->ReadFilter(&valid);
        QVERIFY(valid);
        QCOMPARE(selected(f), orders);
        QVERIFY(db.msgs.boxes.isEmpty());

        // Nothing typed reaches the statement's text: every value is bound.
        SqlBuilder q;
        AppendReceiptFilter(q, f);
        // The comparison ignores case, so a value converted to upper case would be noticed too.
        // Empty values are skipped because every text contains the empty string.
        for (const QString& typed : {cust.trimmed(), item.trimmed(), lot.trimmed(), car.trimmed()})
            if (!typed.isEmpty())
                QVERIFY2(!q.text().contains(typed, Qt::CaseInsensitive), qPrintable(q.text()));
    }

    // The input date instead of the receipt date, and the form of the lot page: 'OF' lines only,
    // inside a derived table.
    void forms()
    {
        TestDatabase& db = *m_db;
        auto w = openOnMarch();
        bool valid = false;
        PurchaseFilter f = w->ReadFilter(&valid);
        ReceiptFilterForm input;
        input.date = ReceiptFilterForm::Date::Input;
        // Compared with the receipt date, 1006 drops out (entered 2 April) and 1007 comes in
        // (entered 10 March).
        QCOMPARE(selected(f, input), (QStringList{"1001", "1002", "1003", "1007"}));

        ReceiptFilterForm lots;
        lots.indent = QStringLiteral("        ");
        lots.importOrdersOnly = true;
        // Wraps the filter in a subquery, as the form is meant to be used, and returns the
        // selected orders. A badly indented line is returned as a marked entry instead, so the
        // comparison fails and prints that line.
        const auto inDerivedTable = [&lots](const PurchaseFilter& filter) {
            SqlBuilder q;
            q.line(QStringLiteral("select x.prdoco from")).line(QStringLiteral("       (select prdoco"));
            AppendReceiptFilter(q, filter, lots);
            q.line(QStringLiteral("       ) x")).line(QStringLiteral("order  by x.prdoco"));
            RecordSet rs;
            QStringList out;
            if (OpenQuery(q, rs))
                for (rs.moveFirst(); !rs.eof(); rs.moveNext())
                    out << rs.text(0);
            // The first two lines are the test's own select, so the check skips them and looks at
            // the six after them.
            for (const QString& l : q.text().split(QStringLiteral("\r\n")).mid(2, 6))
                if (!l.startsWith(lots.indent))
                    return QStringList{QStringLiteral("not indented: ") + l};
            return out;
        };
        QCOMPARE(inDerivedTable(f), (QStringList{"1001", "1003", "1006"}));
        // The form's restriction to 'OF' stays in force next to the chosen type, so asking for OP
        // leaves nothing. The filter is changed last because the checks above need it unchanged.
        f.orderType = PurchaseFilter::OrderType::OP;
        QCOMPARE(inDerivedTable(f), QStringList{});
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // The same text is read by two different rules: "1.5" counts as a number for a supplier but is
    // no valid order number, and an empty text is a valid order entry without a value.
    void supplierAndOrderNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        QTest::addColumn<bool>("orderValid");
        QTest::newRow("digits") << "61001" << true << true;
        QTest::newRow("blanks around") << " 123 " << true << true;
        QTest::newRow("letters") << "12a" << false << false;
        QTest::newRow("decimal") << "1.5" << true << false;
        QTest::newRow("name") << "대한곡물" << false << false;
        QTest::newRow("empty") << "" << false << true;
    }
    void supplierAndOrderNumbers()
    {
        QFETCH(QString, text);
        QFETCH(bool, number);
        QFETCH(bool, orderValid);
        QCOMPARE(!SupplierNumber(text).isNull(), number);
        bool valid = false;
        // Validity and value are separate results: an empty field is valid but yields no number,
        // while "12a" is invalid.
        const auto n = OrderNumber(text, &valid);
        QCOMPARE(valid, orderValid);
        QCOMPARE(n.has_value(), orderValid && !text.trimmed().isEmpty());
    }

    // Import orders by the arrival of their ships, with the conditions of the order lines.
    void orderLines_data()
    {
        QTest::addColumn<QString>("cust");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("itemName");
        QTest::addColumn<QString>("lot");
        QTest::addColumn<QString>("no");
        // Only the end of the period varies; the start stays 1 March from openOnMarch().
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("lines");
        const QDate march(2024, 3, 31);
        QTest::newRow("arrival in the period") << "" << "" << "" << "" << "" << march
                                               << QStringList{"5001 CORN-US", "5001 SBM-AR"};
        QTest::newRow("arrival in April too") << "" << "" << "" << "" << "" << QDate(2024, 4, 30)
                                              << QStringList{"5001 CORN-US", "5001 SBM-AR", "5002 WHEAT-AU", "5005 WHEAT-AU"};
        // The end day itself counts: 5005 lands on 1 April and is included, while 5002, landing on
        // 5 April, is not.
        QTest::newRow("arrival up to 1 April") << "" << "" << "" << "" << "" << QDate(2024, 4, 1)
                                               << QStringList{"5001 CORN-US", "5001 SBM-AR", "5005 WHEAT-AU"};
        QTest::newRow("item") << "" << "sbm" << "" << "" << "" << march << QStringList{"5001 SBM-AR"};
        QTest::newRow("item name") << "" << "" << "corn" << "" << "" << march << QStringList{"5001 CORN-US"};
        QTest::newRow("supplier") << "61004 [Globe Mills]" << "" << "" << "" << "" << QDate(2024, 4, 30)
                                  << QStringList{"5002 WHEAT-AU"};
        QTest::newRow("supplier name") << "대한곡물상사" << "" << "" << "" << "" << march << QStringList{"5001 SBM-AR"};
        QTest::newRow("lot") << "" << "" << "" << "ocean" << "" << march << QStringList{"5001 CORN-US"};
        // An order number does not override the period: 5002 exists but lands in April, so March
        // gives nothing.
        QTest::newRow("order number") << "" << "" << "" << "" << "5002" << march << QStringList{};
    }
    void orderLines()
    {
        QFETCH(QString, cust);
        QFETCH(QString, item);
        QFETCH(QString, itemName);
        QFETCH(QString, lot);
        QFETCH(QString, no);
        QFETCH(QDate, to);
        QFETCH(QStringList, lines);
        TestDatabase& db = *m_db;
        auto w = openOnMarch();
        w->DTPicker2->setDate(to);
        w->CboCust->setEditText(cust);
        w->TxtItem->setText(item);
        w->TxtItemNm->setText(itemName);
        w->TxtLot->setText(lot);
        w->TxtNo->setText(no);
        // No carrier has this name, so if the carrier condition were applied, every row would come
        // back empty. The OP option below works the same way against the 'OF' in the statement.
        w->TxtCar->setText(QStringLiteral("없는운수"));   // no carrier on order lines
        w->OptoP->setChecked(true);                        // nor an order type
        bool valid = false;
        const PurchaseFilter f = w->ReadFilter(&valid);
        SqlBuilder q;
        // Unlike the receipt filter, AppendOrderLineFilter continues a where clause that is
        // already open, so the caller writes the from, the join to the landings and the first
        // condition itself.
        q.line(QStringLiteral("select pddoco,trim(pdlitm) litm"))
            .line(QStringLiteral("from   proddta.f4311"))
            .line(QStringLiteral("join   proddta.f564709 on v1zxi002 = pddoco and v1zxi003 = pddcto"))
            .line(QStringLiteral("where  pddcto = 'OF'"));
        AppendOrderLineFilter(q, f);
        q.line(QStringLiteral("order  by pddoco,litm"));
        RecordSet rs;
        QStringList out;
        if (OpenQuery(q, rs))
            for (rs.moveFirst(); !rs.eof(); rs.moveNext())
                out << rs.text(0) + QLatin1Char(' ') + rs.text(1);
        QCOMPARE(out, lines);
        QVERIFY(db.msgs.boxes.isEmpty());
    }
};

XOV_TEST_CLASS(TestReceiptFilter)
#include "tst_receiptfilter.moc"

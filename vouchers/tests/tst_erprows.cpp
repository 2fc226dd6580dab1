// The rows the voucher runs write into the ERP: every column of each row kind, the values of a
// card voucher and a sales invoice, the new suppliers and customers, and the stamp of a run.
#include "appsettings.h"
#include "connections.h"
#include "erprows.h"
#include "schema.h"
#include "engine.h"
#include "textwidth.h"
#include "testdatabase.h"
#include "testmain.h"

#include <QTest>

namespace {
// The Julian number is the years since 1900 followed by the day of the year: 2024 gives 124, and 5
// March is day 31 + 29 + 5 = 65, so 124065. The time is hhmmss read as a number, so 09:05:07 loses
// its leading zero and becomes 90507. The expected rows below repeat both values, so a change of
// this clock has to be carried into them.
const QDateTime kClock(QDate(2024, 3, 5), QTime(9, 5, 7));   // Julian 124065, 90507

// Sets the engine's clock before reading the stamp, because the stamp takes its day and time from
// there. In the other order the rows would carry whatever clock was set before. The tests create
// their TestDatabase before calling this.
ErpStamp stamp()
{
    OracleSqlite::setClock(kClock);
    return ReadErpStamp();
}

// A card voucher whose values fit their columns; tests change single fields of the copy they get.
// The amounts belong together: gross 11000 = net 10000 + tax 1000.
CardVoucher card()
{
    CardVoucher v;
    v.batchKey = QStringLiteral("240650001");
    v.company = QStringLiteral("00001");
    v.supplier = 200123;
    // Day 60 of 2024, 29 February. It differs from the run's day 124065, so a row that mixed up
    // the approval's date with the stamp's date would show.
    v.approvalDate = 124060;
    v.gross = 11000;
    v.net = 10000;
    v.tax = 1000;
    v.payablesOffset = QStringLiteral("CARD");
    v.account = QStringLiteral("18000.61540.99");
    v.shortId = QStringLiteral("00000612");
    v.cardUnit = QStringLiteral("18000");
    v.remark = QStringLiteral("회의 다과/4");
    v.erpUser = QStringLiteral("ZRKIM");
    // Five digits here; the expense line stores them filled with zeros to eight, as 00047001.
    v.employee = QStringLiteral("47001");
    // The apostrophe shows that a quote inside a text reaches the row unharmed instead of ending
    // an SQL literal.
    v.merchant = QStringLiteral("김's 분식");
    return v;
}

// A sales invoice whose values fit their columns, with total 1100000 = supply 1000000 + tax
// 100000. Its batch key differs from the one in card(), so both can be written in one test and
// told apart.
SalesInvoice invoice()
{
    SalesInvoice v;
    v.batchKey = QStringLiteral("240650002");
    v.counter = QStringLiteral("1");
    v.customer = 51001;
    v.customerName = QStringLiteral("은빛농장");
    v.invoiceDate = 124061;
    v.total = 1100000;
    v.supply = 1000000;
    v.tax = 100000;
    v.remark = QStringLiteral("3월 사료대");
    return v;
}

// Every row kind by name.
const QHash<QString, const ErpRowKind*>& rowKinds()
{
    static const QHash<QString, const ErpRowKind*> kinds{
        {"CardVoucherHeader", &CardVoucherHeader()}, {"SalesInvoiceHeader", &SalesInvoiceHeader()},
        {"CardVoucherLine", &CardVoucherLine()}, {"SalesInvoiceLine", &SalesInvoiceLine()},
        {"SupplierAddressBook", &SupplierAddressBook()}, {"CustomerAddressBook", &CustomerAddressBook()},
        {"SupplierMaster", &SupplierMaster()}, {"SupplierAddress", &SupplierAddress()},
        {"CustomerAddress", &CustomerAddress()}, {"SupplierWhosWho", &SupplierWhosWho()},
        {"CustomerWhosWho0", &CustomerWhosWho(0)}, {"CustomerWhosWho1", &CustomerWhosWho(1)},
        {"CustomerMaster", &CustomerMaster()}};
    return kinds;
}

// The values of the callers that are numbers; every other value is a text.
bool isNumberValue(ErpValue v)
{
    switch (v) {
    case ErpValue::AddressNumber:
    case ErpValue::Date:
    case ErpValue::Gross:
    case ErpValue::Net:
    case ErpValue::MinusNet:
    case ErpValue::Tax:
        return true;
    // A value added to the enum counts as a text until it is listed above, and
    // everyColumnHasItsWidth then demands a column with a width for it.
    default:
        return false;
    }
}

// Writes in one transaction; true when it committed.
template <typename Write>
bool inTransaction(Write write)
{
    // With OwnErrorBox a failed statement leaves no message box behind in these tests;
    // nullCustomerFails checks that the list of messages stays empty.
    Transaction t(Db::Erp, QStringLiteral("test"), Transaction::OwnErrorBox);
    // Returning before the commit abandons what `write` has already inserted when the transaction
    // goes out of scope. That is how a voucher whose header or line fails leaves neither row.
    if (!t.ok() || !write(t))
        return false;
    return t.commit();
}

// The columns of a table as the engine's catalog lists them, upper case and sorted.
QStringList tableColumns(TestDatabase& db, const QString& table)
{
    // The owner and the table name are compared in upper case, so the caller may pass "f0101"
    // without its schema.
    QStringList out = db.rows(Db::Erp, "select column_name from all_tab_columns where owner = 'PRODDTA' and table_name = ?",
                              {table.toUpper()});
    for (QString& c : out)
        c = c.toUpper();
    // Sorted after the change to upper case, so that the order matches the list of a row kind,
    // which everyColumn treats the same way.
    out.sort();
    return out;
}

// The columns of a row kind that hold one blank or 0, checked in the row `where` selects.
void checkRest(TestDatabase& db, const ErpRowKind& kind, const QString& where)
{
    // Only a name containing '#' is put in double quotes, because not every SQL dialect takes that
    // character in a bare name; the other names go into the statement as they are.
    auto quoted = [](const char* c) {
        const QString n = QString::fromLatin1(c);
        return n.contains(QLatin1Char('#')) ? QLatin1Char('"') + n + QLatin1Char('"') : n;
    };
    // `where` must select exactly one row: none or two would fail the size check for the first
    // column. A failed QVERIFY2 in a helper returns from the helper only, so the calling test is
    // marked failed but carries on with its next line.
    for (const char* c : kind.blanks) {
        // One blank, padded to the column's width as a CHAR column stores it.
        const QStringList v = db.rows(Db::Erp, QStringLiteral("select ") + quoted(c) + QStringLiteral(" from ")
                                                   + QString::fromLatin1(kind.table) + QStringLiteral(" where ") + where);
        // The text must be non-empty and yet empty once trimmed. This tells a stored blank from a
        // null, which db.rows gives as "<null>".
        QVERIFY2(v.size() == 1 && !v.first().isEmpty() && v.first().trimmed().isEmpty(), c);
    }
    // Comparing with a list of one "0" checks the value and the single row at once; a null would
    // come back as "<null>" and fail.
    for (const char* c : kind.zeros) {
        const QStringList v = db.rows(Db::Erp, QStringLiteral("select ") + quoted(c) + QStringLiteral(" from ")
                                                   + QString::fromLatin1(kind.table) + QStringLiteral(" where ") + where);
        QVERIFY2(v == QStringList{"0"}, c);
    }
}
} // namespace

// Checks the row writers in two ways: the row kinds against the schema, without writing anything,
// and then the rows that the writers really insert, read back by SQL. A slot ending in _data
// supplies the cases of the slot with the same name. The tests that write create a TestDatabase of
// their own, so a select without a condition sees only the rows of that test.
class TestErpRows : public QObject {
    Q_OBJECT

private slots:
    // Each row kind names every column of its table, each once.
    void everyColumn_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("table");
        // The number of columns of the table, so kinds that share a table share the number: 186
        // for both f0911z1 lines, 53 for the three f0111 kinds. A column added to the schema needs
        // a place in each kind of its table and a new number here.
        QTest::addColumn<int>("count");
        QTest::newRow("card header") << "CardVoucherHeader" << "f0411z1" << 178;
        QTest::newRow("sales header") << "SalesInvoiceHeader" << "f03b11z1" << 201;
        QTest::newRow("card line") << "CardVoucherLine" << "f0911z1" << 186;
        QTest::newRow("sales line") << "SalesInvoiceLine" << "f0911z1" << 186;
        QTest::newRow("supplier address book") << "SupplierAddressBook" << "f0101" << 93;
        QTest::newRow("customer address book") << "CustomerAddressBook" << "f0101" << 93;
        QTest::newRow("supplier master") << "SupplierMaster" << "f0401" << 79;
        QTest::newRow("supplier address") << "SupplierAddress" << "f0116" << 21;
        QTest::newRow("customer address") << "CustomerAddress" << "f0116" << 21;
        QTest::newRow("supplier who's who") << "SupplierWhosWho" << "f0111" << 53;
        QTest::newRow("company line") << "CustomerWhosWho0" << "f0111" << 53;
        QTest::newRow("representative line") << "CustomerWhosWho1" << "f0111" << 53;
        QTest::newRow("customer master") << "CustomerMaster" << "f03012" << 209;
    }
    void everyColumn()
    {
        QFETCH(QString, kind);
        QFETCH(QString, table);
        QFETCH(int, count);
        const ErpRowKind& k = *rowKinds().value(kind);
        QCOMPARE(QString::fromLatin1(k.table), QStringLiteral("proddta.") + table);
        QStringList columns = k.columns();
        for (QString& c : columns)
            c = c.toUpper();
        columns.sort();
        // The size is taken before duplicates are removed: a column named twice in place of a
        // forgotten one would keep the count right, and the next line catches it by requiring that
        // removeDuplicates removes nothing.
        QCOMPARE(columns.size(), count);
        QCOMPARE(columns.removeDuplicates(), 0);
        TestDatabase db;
        // Both lists are sorted and in upper case, so equality means the same set of columns; a
        // missing or misspelt name fails even when the count agrees.
        QCOMPARE(tableColumns(db, table), columns);
        // The places the ERP gives the columns with a value of their own are distinct.
        QSet<int> places;
        for (const ErpColumn& c : k.own)
            places.insert(c.place);
        // Two columns sharing a place would collapse into one entry of the set and make it smaller
        // than the list.
        QCOMPARE(places.size(), int(k.own.size()));
    }

    // The widths the runs check a row by are the schema's, and they cover every column a row
    // writes: each column is one the schema declares, each text of a caller goes to a column of a
    // width, each fixed text fits its column, a blank goes to a text column and 0 to a number.
    void everyColumnHasItsWidth_data()
    {
        // The cases come from the keys of a hash, so their order may change between runs; each
        // case stands by itself.
        QTest::addColumn<QString>("kind");
        for (const QString& k : rowKinds().keys())
            QTest::newRow(qPrintable(k)) << k;
    }
    void everyColumnHasItsWidth()
    {
        QFETCH(QString, kind);
        const ErpRowKind& k = *rowKinds().value(kind);
        const QString table = QString::fromLatin1(k.table);
        for (const ErpColumn& c : k.own) {
            // Unknown is the answer for a column the schema does not declare, so a misspelt name
            // stops here, before its width is compared.
            const OracleSqlite::ColumnInfo info = SchemaColumn(table, QString::fromLatin1(c.name));
            QVERIFY2(info.kind != OracleSqlite::ColumnKind::Unknown, c.name);
            QCOMPARE(ErpColumnWidth(k, c.name), info.width);
            // A text from a caller can be of any length and needs a width to be checked against.
            // Numbers are left out, since no text width limits them.
            if (c.fill == ErpFill::Value && !isNumberValue(c.value))
                QVERIFY2(info.width > 0, c.name);
            // Measured with ServerTextWidth and not by the number of characters, because a Korean
            // syllable takes two bytes on the server.
            if (c.fill == ErpFill::Text)
                QVERIFY2(ServerTextWidth(QString::fromUtf8(c.text)) <= info.width, c.name);
            // The workstation id comes from the settings, so this checks the value in force during
            // the test and not a constant.
            if (c.fill == ErpFill::Workstation)
                QVERIFY2(info.width >= ServerTextWidth(ErpWorkstationId()), c.name);
        }
        // A width of at least 1 is what marks a text column here; a number column listed among the
        // blanks would fail.
        for (const char* c : k.blanks)
            QVERIFY2(ErpColumnWidth(k, c) >= 1, c);
        for (const char* c : k.zeros)
            QVERIFY2(SchemaColumn(table, QString::fromLatin1(c)).kind == OracleSqlite::ColumnKind::Number, c);
    }

    // A text of a new customer too wide for a column it is written to, counted as it is written
    // (the business unit after its seven blanks): the value, the width left for it and the text.
    void customerTooWide_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("wide");   // the value's name|width|text, or empty: the row fits
        QTest::newRow("unit of five digits") << "unit" << "30000" << "";
        // The column takes 12 bytes and seven go to the leading blanks, which leaves 5. Three
        // syllables need 6 bytes and are too wide, while the five digits of the case before just
        // fit.
        QTest::newRow("unit of three syllables") << "unit" << "가나다" << "부서코드|5|가나다";
        QTest::newRow("unit of six digits") << "unit" << "300001" << "부서코드|5|300001";
        QTest::newRow("search type C") << "type" << "C" << "";
        // Two syllables are 4 bytes against a width of 3.
        QTest::newRow("search type of two syllables") << "type" << "가나" << "구분|3|가나";
        // Twenty syllables are exactly 40 bytes, the limit; the 21st in the next case makes 42.
        QTest::newRow("name of 20 syllables") << "name" << "가나다라마바사아자차카타파하가나다라마바" << "";
        QTest::newRow("name of 21 syllables") << "name" << "가나다라마바사아자차카타파하가나다라마바사"
                                              << "거래처명|40|가나다라마바사아자차카타파하가나다라마바사";
        QTest::newRow("representative of 21 syllables") << "representative" << "가나다라마바사아자차카타파하가나다라마바사"
                                                        << "대표자명|40|가나다라마바사아자차카타파하가나다라마바사";
        QTest::newRow("address of 41 letters") << "address" << QString(41, QLatin1Char('a')) << "주소|40|" + QString(41, QLatin1Char('a'));
        // The number is measured and reported in its dashed form, as it is written: 20 digits
        // would fit the 20 bytes, but the dashes push the text over.
        QTest::newRow("business number of 20 digits") << "business" << "12345678901234567890"
                                                      << "사업자번호|20|" + DashedBusinessNo("12345678901234567890");
    }
    void customerTooWide()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, wide);
        // Every field of this customer fits, and the test then replaces just one of them, so a
        // reported value can only come from the replaced field.
        NewCustomer c{90001, QStringLiteral("5108230012"), QStringLiteral("은빛농장"), QStringLiteral("대표자"),
                      QStringLiteral("충남 천안시 1"), QStringLiteral("30000"), QStringLiteral("C")};
        // Any field name not compared here falls through to the business number, so a new kind of
        // case needs its own branch.
        QString* target = field == "unit" ? &c.department : field == "type" ? &c.searchType : field == "name" ? &c.name
                        : field == "representative" ? &c.representative : field == "address" ? &c.address : &c.businessNo;
        *target = text;
        const auto got = TooWideText(c);
        // When nothing is too wide the left side is an empty text, which equals the empty `wide`
        // of the cases that fit.
        QCOMPARE(got ? QStringLiteral("%1|%2|%3").arg(ErpValueName(got->value)).arg(got->width).arg(got->text) : QString(), wide);
    }

    // A text that only explains a line (the customer's or the merchant's name beside the amount)
    // is cut to the column's 30 bytes on a whole character; the header keeps the whole name.
    void explanationCut_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("line");
        // Fifteen syllables fill the 30 bytes exactly and stay whole; in the next case 18
        // syllables are 36 bytes and lose the last three.
        QTest::newRow("15 syllables") << "가나다라마바사아자차카타파하가" << "가나다라마바사아자차카타파하가";
        QTest::newRow("18 syllables") << "가나다라마바사아자차카타파하가나다라" << "가나다라마바사아자차카타파하가";
        // The letter shifts the syllables by one byte: 1 + 14 * 2 = 29, and a 15th syllable would
        // end at byte 31. The cut therefore leaves 29 bytes instead of half a syllable.
        QTest::newRow("a letter and 16 syllables") << "A가나다라마바사아자차카타파하가나" << "A가나다라마바사아자차카타파하";
        QTest::newRow("letters") << QString(31, QLatin1Char('b')) << QString(30, QLatin1Char('b'));
    }
    void explanationCut()
    {
        QFETCH(QString, name);
        QFETCH(QString, line);
        TestDatabase db;
        const ErpStamp s = stamp();
        SalesInvoice v = invoice();
        v.customerName = name;
        CardVoucher c = card();
        c.merchant = name;
        // A name longer than the explanation column is not reported as too wide, because the line
        // shortens it; only the columns that keep the text whole are checked.
        QVERIFY(!TooWideText(v));
        QVERIFY(!TooWideText(c));
        QVERIFY(inTransaction([&](Transaction& t) { return WriteSalesInvoice(t, v, s) && WriteCardVoucher(t, c, s); }));
        QCOMPARE(db.rows(Db::Erp, "select trim(vjalph) from proddta.f03b11z1"), QStringList{name});
        // Both vouchers write their line into the same table, hence two rows, and both carry the
        // same shortened name.
        QCOMPARE(db.rows(Db::Erp, "select trim(vnexa) from proddta.f0911z1 order by vnedbt"), (QStringList{line, line}));
    }

    // The card voucher's amounts and tax explanation, on its header and its expense line.
    void cardVoucher_data()
    {
        QTest::addColumn<double>("gross");
        QTest::addColumn<double>("net");
        QTest::addColumn<double>("tax");
        QTest::addColumn<QString>("explanation");
        // The explanation depends on whether there is tax, not on its sign: 1000 and -1000 give V,
        // 0 gives E.
        QTest::newRow("taxed") << 11000.0 << 10000.0 << 1000.0 << "V";
        QTest::newRow("untaxed") << 8800.0 << 8800.0 << 0.0 << "E";
        QTest::newRow("negative tax") << -11000.0 << -10000.0 << -1000.0 << "V";
    }
    void cardVoucher()
    {
        QFETCH(double, gross);
        QFETCH(double, net);
        QFETCH(double, tax);
        QFETCH(QString, explanation);
        TestDatabase db;
        const ErpStamp s = stamp();
        CardVoucher v = card();
        v.gross = gross;
        v.net = net;
        v.tax = tax;
        QVERIFY(inTransaction([&](Transaction& t) { return WriteCardVoucher(t, v, s); }));
        // The gross stands twice, for vlag and for vlaap. QString::number writes a double with six
        // significant digits, so an amount of 1000000 would turn into 1e+06 here; keep the amounts
        // of the cases shorter than that.
        const QStringList expected{QString::number(gross), QString::number(gross), QString::number(net),
                                   QString::number(tax), explanation};
        QCOMPARE(db.rows(Db::Erp, "select vlag, vlaap, vlatxa, vlstam, trim(vlexr1) from proddta.f0411z1"),
                 QStringList{expected.join(QLatin1Char('|'))});
        // The expense line carries the net amount, so 10000 of the 11000 in the taxed case.
        QCOMPARE(db.rows(Db::Erp, "select vnaa from proddta.f0911z1"), QStringList{QString::number(net)});
    }

    // The rest of a card voucher's columns: the fixed codes, the values, the stamp, blanks and 0.
    void cardVoucherColumns()
    {
        TestDatabase db;
        const ErpStamp s = stamp();
        QVERIFY(inTransaction([&](Transaction& t) { return WriteCardVoucher(t, card(), s); }));
        // db.rows gives one text per row with the columns joined by '|'. Columns selected without
        // trim show their padding: vlmcu holds seven blanks and 18000, twelve characters in all.
        QCOMPARE(db.rows(Db::Erp, "select trim(vledus), trim(vledtn), vledln, trim(vledbt), vlkco, vlan8, vlpye, vldivj, "
                                  "vldgj, vlctry, vlco, trim(vlicut), trim(vltxa1), vlcrcd, vlglc, vlglba, vlam, vlmcu, "
                                  "trim(vlrmk), trim(vltorg), trim(vluser), trim(vlpid), vlupmj, vlupmt, trim(vljobn) "
                                  "from proddta.f0411z1"),
                 QStringList{"QZEDI|1|1000|240650001|00001|200123|200123|124060|124060|20|00001|V|V004|KRW|CARD|"
                             "00000612|2|       18000|회의 다과/4|ZRKIM|ZRKIM|BIZPLAY|124065|90507|ZAREV2"});
        // vnani is trimmed on the right only, to keep the seven blanks before the account visible.
        // The blank vndct becomes null under trim, as Oracle treats an empty text as null, and so
        // reads "<null>".
        QCOMPARE(db.rows(Db::Erp, "select vnedtr, trim(vnedbt), trim(vndct), vnco, rtrim(vnani), vnaid, vnsbl, vnsblt, vnlt, "
                                  "trim(vnexa), trim(vnexr), vnan8, vnivd, vndsvj, trim(vnuser), trim(vnpid), trim(vnjobn), "
                                  "vnupmj, vnupmt, vncrrm, vntktx from proddta.f0911z1"),
                 QStringList{"V|240650001|<null>|00001|       18000.61540.99|00000612|00047001|A|AA|김's 분식|회의 다과/4|"
                             "200123|124060|124060|ZRKIM|BIZPLAY|ZAREV2|124065|90507|D|0"});
        // The selects above cover the columns with values of their own; this goes through the ones
        // the row kind lists as blank or 0.
        checkRest(db, CardVoucherHeader(), "vledbt = '240650001'");
        checkRest(db, CardVoucherLine(), "vnedbt = '240650001'");
    }

    // The sales invoice's header and revenue line.
    void salesInvoice()
    {
        TestDatabase db;
        const ErpStamp s = stamp();
        SalesInvoice v = invoice();
        // Two invoices go into one transaction under one batch key, told apart by their counter.
        // The lambda changes `v` by reference between the writes, so the second keeps the customer
        // and the remark and differs in counter and amounts.
        QVERIFY(inTransaction([&](Transaction& t) {
            if (!WriteSalesInvoice(t, v, s))
                return false;
            v.counter = QStringLiteral("2");
            // Without tax the total equals the supply, and the header's explanation changes from V
            // to E.
            v.tax = 0;
            v.total = 500000;
            v.supply = 500000;
            return WriteSalesInvoice(t, v, s);
        }));
        QCOMPARE(db.rows(Db::Erp, "select trim(vjedtn), vjedtr, vjan8, vjpa8, trim(vjalph), vjag, vjatxa, vjstam, trim(vjexr1), "
                                  "trim(vjedus), vjdct, vjkco, vjglc, vjaid, vjmcu, trim(vjtorg), trim(vjpid), vjupmt "
                                  "from proddta.f03b11z1 order by vjedtn"),
                 (QStringList{"1|V|51001|51001|은빛농장|1100000|1000000|100000|V|TESMAR01|RX|"
                              "00030|A10 |00000055|       30000|ZRPSFT|EXCELUP|90507",
                              "2|V|51001|51001|은빛농장|500000|500000|0|E|TESMAR01|RX|"
                              "00030|A10 |00000055|       30000|ZRPSFT|EXCELUP|90507"}));
        // The revenue line holds the supply amount with its sign turned, -1000000 for the first
        // invoice; the tax stands on the header only.
        QCOMPARE(db.rows(Db::Erp, "select trim(vnedtn), vnedtr, vnaa, trim(vnani), vnaid, trim(vnsbl), trim(vnsblt), "
                                  "trim(vnexa), trim(vnexr), trim(vnuser) from proddta.f0911z1 order by vnedtn"),
                 (QStringList{"1|I|-1000000|30000.51120.10|00000433|<null>|<null>|은빛농장|3월 사료대|ZRPSFT",
                              "2|I|-500000|30000.51120.10|00000433|<null>|<null>|은빛농장|3월 사료대|ZRPSFT"}));
        // The select above trimmed the account, so its leading blanks are checked here: 7 blanks
        // and the 14 characters of 30000.51120.10 make the 21 compared.
        QCOMPARE(db.scalar(Db::Erp, "select vnani from proddta.f0911z1 where trim(vnedtn) = '1'").toString()
                     .left(21),
                 QStringLiteral("       30000.51120.10"));
        // The table holds two invoices by now, and checkRest needs a condition that selects one.
        checkRest(db, SalesInvoiceHeader(), "trim(vjedtn) = '1'");
        checkRest(db, SalesInvoiceLine(), "trim(vnedtn) = '1'");
    }

    // A value the caller leaves null fails the insert: nothing of the voucher stays.
    void nullCustomerFails()
    {
        TestDatabase db;
        const ErpStamp s = stamp();
        SalesInvoice v = invoice();
        // A null variant, not 0: the number 0 would be a value, while a null is refused by the
        // insert.
        v.customer = QVariant();
        QVERIFY(!inTransaction([&](Transaction& t) { return WriteSalesInvoice(t, v, s); }));
        QCOMPARE(db.scalar(Db::Erp, "select count(*) from proddta.f03b11z1").toInt(), 0);
        QCOMPARE(db.scalar(Db::Erp, "select count(*) from proddta.f0911z1").toInt(), 0);
        QVERIFY(db.msgs.texts().isEmpty());
    }

    // The five-column headers that other parts write stay valid on the whole row.
    void shortHeaderStillInserts()
    {
        TestDatabase db;
        QVERIFY(db.exec(Db::Erp, "insert into proddta.f0411z1 (VLEDBT,VLICU,VLDGJ,VLGLC,VLPID) values ('240010001',86001,124001,'CARD','BIZPLAY')"));
        // Columns the insert does not name take the table's defaults: the amount vlag reads 0, and
        // vledus reads null once trimmed.
        QCOMPARE(db.rows(Db::Erp, "select trim(vledus), vlag, trim(vlpid) from proddta.f0411z1"), QStringList{"<null>|0|BIZPLAY"});
    }

    // A supplier of a card merchant: four rows.
    void supplier()
    {
        TestDatabase db;
        const ErpStamp s = stamp();
        NewSupplier n{200124, QStringLiteral("1234567890"), QStringLiteral(" 김's 상회 "), QStringLiteral("ZRKIM")};
        QVERIFY(inTransaction([&](Transaction& t) { return WriteSupplier(t, n, s); }));
        // The ten digits are stored as 123-45-67890, and the supplier's own number is repeated in
        // aban85.
        QCOMPARE(db.rows(Db::Erp, "select trim(abtax), abmcu, trim(abat1), trim(abalph), trim(abdc), aban85, trim(abuser), "
                                  "trim(abjobn), abupmj, abupmt from proddta.f0101"),
                 QStringList{"123-45-67890|       12020|V|김's 상회|김's 상회|200124|ZRKIM|ZAREV2|124065|90507"});
        QCOMPARE(db.rows(Db::Erp, "select a6an8, trim(a6txa2), trim(a6avch), trim(a6user) from proddta.f0401"),
                 QStringList{"200124|V001|N|ZRKIM"});
        // aladd1 is read untrimmed: a supplier gets an address row whose first line is 40 blanks,
        // the full width of the column, and not a null.
        QCOMPARE(db.rows(Db::Erp, "select alan8, aladd1, aleftb from proddta.f0116"),
                 QStringList{"200124|" + QString(40, QLatin1Char(' ')) + "|0"});
        QCOMPARE(db.rows(Db::Erp, "select wwidln, trim(wwmlnm), trim(wwalph), trim(wwdc), wwmln1, trim(wwpcf) "
                                  "from proddta.f0111"),
                 QStringList{"0|김's 상회|김's 상회|김's 상회|" + QString(40, QLatin1Char(' ')) + "|0"});
        checkRest(db, SupplierAddressBook(), "aban8 = 200124");
        checkRest(db, SupplierMaster(), "a6an8 = 200124");
        checkRest(db, SupplierWhosWho(), "wwan8 = 200124");
        // The lookup of a later approval finds it by the digits.
        QCOMPARE(db.scalar(Db::Erp, "select aban8 from proddta.f0101 where replace(replace(abtax,'-',''),' ','') = ? "
                                    "and abat1 = 'V  ' and to_number(trim(abmcu)) < 30000",
                           {QStringLiteral("1234567890")})
                     .toInt(),
                 200124);
    }

    // A customer: six rows for the search type "C", four for another.
    void customer_data()
    {
        QTest::addColumn<QString>("type");
        // The number of customer master rows expected, one for each of two companies. Together
        // with one address book row, one address and two who's who lines they make six; without
        // them four.
        QTest::addColumn<int>("masters");
        QTest::newRow("C") << "C" << 2;
        // The blanks around the type must not matter: " C " counts as "C" and still gets its two
        // masters.
        QTest::newRow("C with blanks") << " C " << 2;
        QTest::newRow("V") << "V" << 0;
    }
    void customer()
    {
        QFETCH(QString, type);
        QFETCH(int, masters);
        TestDatabase db;
        const ErpStamp s = stamp();
        // The representative's name has blanks between its syllables, which the who's who rows
        // below must no longer show; trimming the ends alone would not be enough.
        NewCustomer c{90001, QStringLiteral("5108230012"), QStringLiteral(" 은빛농장 "), QStringLiteral("대 표 자"),
                      QStringLiteral(" 충남 천안시 1 "), QStringLiteral(" 30000 "), type};
        QVERIFY(inTransaction([&](Transaction& t) { return WriteCustomer(t, c, s); }));
        QCOMPARE(db.rows(Db::Erp, "select trim(abtax), abmcu, trim(abat1), trim(abalph), trim(abtaxc), trim(abatr), "
                                  "trim(abuser), trim(abpid) from proddta.f0101"),
                 QStringList{"510-82-30012|       30000|" + type.trimmed() + "|은빛농장|2|Y|PSFT|EXCELUP"});
        QCOMPARE(db.rows(Db::Erp, "select trim(aladd1), trim(aluser) from proddta.f0116"),
                 QStringList{"충남 천안시 1|PSFT"});
        QCOMPARE(db.rows(Db::Erp, "select wwidln, trim(wwmlnm), trim(wwalph), trim(wwmln1) from proddta.f0111 order by wwidln"),
                 (QStringList{"0|은빛농장|은빛농장|<null>", "1|대표자|<null>|대표자"}));
        // One row for each company code, 00000 and 00001, with the clock's time stored as a full
        // date as well as a Julian day. For a type other than C the list must be empty.
        QCOMPARE(db.rows(Db::Erp, "select aico, aiarpy, aian8r, aiply, trim(aipopn), aidaoj, "
                                  "to_char(aidtee,'yyyymmddhh24miss') from proddta.f03012 order by aico"),
                 masters ? (QStringList{"00000|90001|1|5|PSFT|124065|20240305090507",
                                        "00001|90001|1|5|PSFT|124065|20240305090507"})
                         : QStringList{});
        // Without a master row the check would fail on its demand for exactly one row, so it runs
        // for type C only.
        if (masters)
            checkRest(db, CustomerMaster(), "aico = '00001'");
        checkRest(db, CustomerAddressBook(), "aban8 = 90001");
        checkRest(db, CustomerWhosWho(1), "wwidln = 1");
        // A customer never gets a supplier master row.
        QCOMPARE(db.scalar(Db::Erp, "select count(*) from proddta.f0401").toInt(), 0);
    }

    // The stamp of a run: the database's day and time, the workstation of the settings.
    void stampOfTheRun()
    {
        TestDatabase db;
        ErpStamp s = stamp();
        QCOMPARE(s.today, 124065.0);
        QCOMPARE(s.time, 90507);
        QCOMPARE(s.workstation, QStringLiteral("ZAREV2"));
        // The setting and the clock are changed after the first stamp, and the second call must
        // return the new values, so ReadErpStamp may not keep an earlier result.
        SaveSetting(QStringLiteral("Vouchers"), QStringLiteral("ErpWorkstationId"), QStringLiteral("ZAREV9"));
        OracleSqlite::setClock(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58)));
        s = ReadErpStamp();
        // 2024 is a leap year, so 31 December is day 366.
        QCOMPARE(s.today, 124366.0);
        QCOMPARE(s.time, 235958);
        QCOMPARE(s.workstation, QStringLiteral("ZAREV9"));
        // An invalid date and time gives a stamp that reports itself invalid instead of one with a
        // made-up day.
        QVERIFY(!MakeErpStamp(QDateTime()).isValid());
    }
};

XOV_TEST_CLASS(TestErpRows)
#include "tst_erprows.moc"

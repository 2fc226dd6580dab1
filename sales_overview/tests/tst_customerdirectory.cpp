// Page 7 "거래처주소": the customer directory (scope, stores, addresses, postal codes, telephones,
// the last sale), its double clicks (the telephone frame, the customer into the filter bar), and
// the plant's price-print list with its flag switch.
#include "connections.h"
#include "customerdirectorypage.h"
#include "directoryquery.h"
#include "flexgrid.h"
#include "recordset.h"
#include "sale2filterbar.h"
#include "salesrows.h"
#include "testmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QTest>

namespace CustomerDirectoryColumn = directory::CustomerDirectoryColumn;
namespace CustomerPhoneColumn = directory::CustomerPhoneColumn;
namespace PlantCustomerColumn = directory::PlantCustomerColumn;

namespace {
const QDate kToday{2024, 5, 20};

void address(TestDatabase& db, int an8, const QString& line1, const QString& line3, const QVariant& postal, int effective = 0)
{
    db.exec(Db::Erp, "insert into proddta.f0116 (ALAN8,ALADD1,ALADD3,ALADD4,ALEFTB) values (?,?,?,?,?)",
            {an8, line1, line3, postal, effective});
}

void phone(TestDatabase& db, int an8, int line, const QString& type, const QString& area, const QString& number)
{
    db.exec(Db::Erp, "insert into proddta.f0115 (WPAN8,WPRCK7,WPAR1,WPPH1,WPPHTP) values (?,?,?,?,?)",
            {an8, line, area, number, type});
}

// Customers of stores below 16010 (30012 with two address rows, 30013 with three telephones and
// the flag 'IPN'), from 16010 (30014), of 12020 (30015), hidden (30016), without a group (30017),
// outside tesmar.custgb (30018), of a unit with a letter (30020), an address that is no customer's
// (30021); a sale of 30013 six days ago.
void fixture(TestDatabase& db)
{
    AddStoresAndCustomers(db);
    AddStore(db, "12020", "직판2");
    AddStore(db, "16010", "공장");
    AddCustomer(db, 30015, "숨은목장", "12020");
    AddCustomer(db, 30016, "가린농장", "11000");
    AddCustomer(db, 30017, "무리없는농장", "11000");
    AddCustomer(db, 30018, "남의농장", "11000");
    AddCustomer(db, 30019, "공장농장", "16010");
    AddCustomer(db, 30020, "글자농장", "1100A");
    AddCustomer(db, 30021, "사료공급처", "11000");
    db.exec(Db::Erp, "update proddta.f0101 set abat1 = 'V' where aban8 = 30021");
    AddGroup(db, 30012, "1", "20002");
    AddGroup(db, 30013, "2", "21001");
    AddGroup(db, 30014, "1", "20002");
    AddGroup(db, 30015, "1", "20002");
    AddGroup(db, 30016, "1", "20002");
    AddGroup(db, 30017, QVariant(), "20002");
    AddGroup(db, 30019, "1", "20002");
    AddGroup(db, 30020, "1", "20002");
    AddGroup(db, 30021, "1", "20002");
    db.exec(Db::Erp, "update tesmar.custgb set 숨김 = 'Y' where 거래처 = 30016");
    db.exec(Db::Erp, "update proddta.f0101 set abtax = ' 510-82-30012 ', absic = 'J         ', abtxct = '15' where aban8 = 30012");
    db.exec(Db::Erp, "update proddta.f0101 set abac08 = 'IPN', absic = 'X         ' where aban8 = 30013");
    address(db, 30012, "전북 전주시 덕진구", "1번지", "123456");
    address(db, 30012, "충남 천안시 동남구", "2번지", "12345", 124001);
    address(db, 30013, "전남 순천시", "3번지", "1234567");
    for (int an8 : {30014, 30015, 30016, 30017, 30018, 30019, 30020, 30021})
        address(db, an8, "경북 영주시", "4번지", "561000");
    phone(db, 30013, 1, "TEL", "063", "2221234");
    phone(db, 30013, 2, "FAX", "063", "2221235");
    phone(db, 30013, 3, "HP", "010", "12345678");
    phone(db, 30012, 2, "FAX", "02", "5551234");   // no line-1 number
    AddOrderLine(db, OrderLine{.doco = 1, .day = kToday.addDays(-6), .an8 = 30013, .store = "14220"});
    AddOrderLine(db, OrderLine{.doco = 2, .day = kToday.addDays(-9), .an8 = 30013, .store = "14220"});
    AddOrderLine(db, OrderLine{.doco = 3, .day = kToday.addDays(-2), .an8 = 30013, .store = "14220", .last = "980"});
    AddOrderLine(db, OrderLine{.doco = 4, .day = kToday.addDays(-3), .an8 = 30014, .store = "18000", .dcto = "SJ"});
    AddOrderLine(db, OrderLine{.doco = 5, .day = kToday.addDays(-1), .an8 = 30013, .store = "14220", .last = "501"});
}

void plantCustomers(TestDatabase& db)
{
    db.exec(Db::Plant, "delete from customer");
    db.exec(Db::Plant, "insert into customer (custcode,custname,abac8) values ('30012','은빛농장',null)");
    db.exec(Db::Plant, "insert into customer (custcode,custname,abac8) values ('30013','솔밭축산','IPN')");
    db.exec(Db::Plant, "insert into customer (custcode,custname,abac8) values ('30014','큰들목장','ABC')");
}

struct Window {
    std::unique_ptr<FrmSale2> w;
    CustomerDirectoryPage* page;
    explicit Window(const Sale2User& u = Sale2User())
        : w(OpenSalesOverview(u))
        , page(w->Page7)
    {
    }
    FlexGrid& grid() const { return *page->Msfg7; }
    QStringList codes() const { return GridColumnTexts(*page->Msfg7, 5); }
    // The row of a customer (the first one).
    int row(int an8) const
    {
        for (int r = 1; r < grid().Rows(); ++r)
            if (grid().TextMatrix(r, CustomerDirectoryColumn::Code) == QString::number(an8))
                return r;
        return -1;
    }
    QStringList cells(int row, const QList<int>& cols) const
    {
        QStringList out;
        for (int c : cols)
            out << grid().TextMatrix(row, c);
        return out;
    }
    // Shows the window on page 7, for the mouse.
    void show()
    {
        w->resize(1280, 700);
        w->show();
        w->SSTab1->setCurrentIndex(FrmSale2::PageDirectory);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
};

QPoint cellCentre(FlexGrid& g, int row, int col)
{
    return g.visualRect(g.gridModel()->index(row - 1, col)).center();
}

void doubleClick(FlexGrid& g, int row, int col)
{
    // As a hand does it: a click, then the second press that makes the double click.
    QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(g, row, col));
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(g, row, col));
}

void doubleClickHeader(FlexGrid& g, int col)
{
    QHeaderView* h = g.horizontalHeader();
    const QPoint p(h->sectionViewportPosition(col) + h->sectionSize(col) / 2, h->height() / 2);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseDClick(h->viewport(), Qt::LeftButton, Qt::NoModifier, p);
}

QStringList plantFlags(TestDatabase& db)
{
    return db.rows(Db::Plant, "select custcode, nvl(abac8,'<none>') from customer order by custcode");
}
} // namespace

class TestCustomerDirectory : public QObject {
    Q_OBJECT

private slots:
    void init() { OracleSqlite::setClock(QDateTime(kToday, QTime(9, 0))); }

    // The scope without filters (stores below 16010 by their digits: a unit with a letter is not
    // below and fails nothing), with the last sale, with an address piece, and the cells.
    void directory_data()
    {
        QTest::addColumn<bool>("lastSale");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("no filter") << false << "" << QStringList{"30012", "30012", "30013"};
        QTest::newRow("with the last sale") << true << "" << QStringList{"30012", "30012", "30013", "30014", "30019", "30020"};
        QTest::newRow("an address piece") << false << "천안" << QStringList{"30012"};
    }
    void directory()
    {
        QFETCH(bool, lastSale);
        QFETCH(QString, address);
        QFETCH(QStringList, codes);
        TestDatabase db;
        fixture(db);
        Window x;
        x.page->Chk72->setChecked(lastSale);
        x.page->TxtAddr->setText(" " + address + " ");
        x.w->CmdAddr->click();
        QCOMPARE(db.msgs.texts(), QStringList{});
        QStringList got = x.codes();
        got.sort();
        QCOMPARE(got, codes);
        FlexGrid& g = x.grid();
        for (int r = 1; r < g.Rows(); ++r) {
            const QString code = g.TextMatrix(r, CustomerDirectoryColumn::Code);
            if (code == u"30012" && g.TextMatrix(r, CustomerDirectoryColumn::Address).startsWith(u"전북"))
                QCOMPARE(x.cells(r, {1, 2, 4, 6, 7, 8, 9, 10, 11, 14}),
                         (QStringList{"본사영업", "510-82-30012", "중단자", " 은빛농장", "123-456", "전북 전주시 덕진구", "1번지",
                                      "15", " ", "단가출력"}));
            if (code == u"30012" && g.TextMatrix(r, CustomerDirectoryColumn::Address).startsWith(u"충남"))
                QCOMPARE(g.TextMatrix(r, CustomerDirectoryColumn::PostalCode), QString());
            if (code == u"30013") {
                QCOMPARE(x.cells(r, {3, 4, 7, 11, 14}), (QStringList{"", "X         ", "", "063   2221234", "IPN"}));
                QVERIFY(g.CellForeColor(r, CustomerDirectoryColumn::PricePrint) != QColor(0, 0, 255));
            } else {
                QCOMPARE(g.CellForeColor(r, CustomerDirectoryColumn::PricePrint), QColor(0, 0, 255));
            }
            if (lastSale) {
                const QStringList last = x.cells(r, {12, 13});
                if (code == u"30013")
                    QCOMPARE(last, (QStringList{" " + kToday.addDays(-6).toString("yyyy-MM-dd"), "6"}));
                else
                    QCOMPARE(last, (QStringList{" ", "9999"}));
            } else {
                QCOMPARE(x.cells(r, {12, 13}), (QStringList{"", ""}));
            }
        }
    }

    // The filter bar's customer, group, salesman and store; the checks.
    void filters_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<bool>("byGroup");
        QTest::addColumn<QString>("salesman");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("a customer number") << "" << "30013 [솔밭축산]" << false << "" << "" << QStringList{"30013"} << QStringList{};
        QTest::newRow("a name piece") << "" << "솔밭" << false << "" << "" << QStringList{"30013"} << QStringList{};
        QTest::newRow("a group's head") << "" << "30012" << true << "" << "" << QStringList{"30013"} << QStringList{};
        QTest::newRow("a salesman") << "" << "" << false << "21001 김판매" << "" << QStringList{"30013"} << QStringList{};
        QTest::newRow("a group user sees his own")
            << "groups" << "" << false << "21001 김판매" << "" << QStringList{"30012", "30012"} << QStringList{};
        QTest::newRow("a store") << "" << "" << false << "" << "14220 [전주영업소]" << QStringList{"30013"} << QStringList{};
        QTest::newRow("a store outside the user's")
            << "stores" << "" << false << "" << "14220 [전주영업소]" << QStringList{} << QStringList{"직매소 선택이 잘못되었습니다."};
        QTest::newRow("the user's stores") << "stores" << "" << false << "" << "" << QStringList{"30012", "30012"} << QStringList{};
    }
    void filters()
    {
        QFETCH(QString, user);
        QFETCH(QString, customer);
        QFETCH(bool, byGroup);
        QFETCH(QString, salesman);
        QFETCH(QString, store);
        QFETCH(QStringList, codes);
        QFETCH(QStringList, messages);
        TestDatabase db;
        fixture(db);
        db.exec(Db::Erp, "update tesmar.custgb set 대표거래처 = 30012 where 거래처 = 30013");
        db.exec(Db::Erp, "update tesmar.custgb set 대표거래처 = 30013 where 거래처 = 30012");
        Sale2User u;
        if (user == u"groups") {
            u.id = "TST20002";
            u.custGroups = "'1','2'";
        } else if (user == u"stores") {
            u.mngDept = "'11000'";
        }
        Window x(u);
        if (!customer.isEmpty())
            ChooseText(x.w->Filters->CboCust, customer);
        x.w->Filters->ChkGrp->setChecked(byGroup);
        if (!salesman.isEmpty())
            ChooseText(x.w->Filters->Cbo영맨, salesman);
        if (!store.isEmpty())
            ChooseText(x.w->Filters->CboDept, store);
        x.page->CmdAddr_Click();
        QCOMPARE(db.msgs.texts(), messages);
        QStringList got = x.codes();
        got.sort();
        QCOMPARE(got, codes);
    }

    // A double click: the telephones beside the cell, the frame closed on a blank telephone, the
    // customer into the filter bar, nothing on the header row.
    void doubleClicks()
    {
        TestDatabase db;
        fixture(db);
        Window x;
        x.show();
        x.page->CmdAddr_Click();
        FlexGrid& g = x.grid();
        const int r13 = x.row(30013);
        doubleClick(g, r13, 11);
        QVERIFY(x.page->Fme07->isVisible());
        QCOMPARE(x.page->Fme07->title(), QStringLiteral("30013 [ 솔밭축산]"));
        FlexGrid& tel = *x.page->Msfg7tel;
        QCOMPARE(tel.Rows(), 3);
        QStringList phones;
        for (int r = 0; r < 3; ++r)
            phones << tel.TextMatrix(r, CustomerPhoneColumn::Type) + "|" + tel.TextMatrix(r, CustomerPhoneColumn::Number);
        phones.sort();
        QCOMPARE(phones, (QStringList{"FAX|063 2221235", "HP|010 12345678", "TEL|063 2221234"}));
        QCOMPARE(tel.CellBackColor(0, CustomerPhoneColumn::Number), QColor(255, 255, 0));
        const QRect cell = g.visualRect(g.gridModel()->index(r13 - 1, 11));
        QCOMPARE(x.page->Fme07->pos(), g.viewport()->mapTo(x.page, cell.topLeft()) + QPoint(px(500), px(20)));
        // A blank telephone closes the frame and empties it.
        doubleClick(g, x.row(30012), 11);
        QVERIFY(x.page->Fme07->isHidden());
        QCOMPARE(x.page->Fme07->title(), QString());
        QCOMPARE(tel.Rows(), 1);
        // The name column: the customer into the filter bar.
        doubleClick(g, r13, 11);
        doubleClick(g, x.row(30012), 6);
        QVERIFY(x.page->Fme07->isHidden());
        QCOMPARE(x.w->Filters->CboCust->currentText(), QStringLiteral("30012 [ 은빛농장]"));
        QCOMPARE(x.w->Filter().customer, QStringLiteral("30012"));
        // The header row: nothing.
        doubleClickHeader(g, 6);
        doubleClickHeader(g, 11);
        QVERIFY(x.page->Fme07->isHidden());
        QCOMPARE(x.w->Filters->CboCust->currentText(), QStringLiteral("30012 [ 은빛농장]"));
        QCOMPARE(db.msgs.texts(), QStringList{});
    }

    // The plant's list and its flag: two switches bring it back; only 전산 and 영업관리 switch.
    void popList_data()
    {
        QTest::addColumn<QString>("dept");
        QTest::addColumn<bool>("switches");
        QTest::newRow("전산") << "전산" << true;
        QTest::newRow("영업관리") << "영업관리" << true;
        QTest::newRow("영업") << "영업" << false;
    }
    void popList()
    {
        QFETCH(QString, dept);
        QFETCH(bool, switches);
        TestDatabase db;
        plantCustomers(db);
        Sale2User u;
        u.dept = dept;
        Window x(u);
        x.show();
        x.page->Cmd71_Click();
        QVERIFY(!x.page->Fme71->isHidden());
        FlexGrid& g = *x.page->Msfg71;
        QCOMPARE(GridColumnTexts(g, 1), (QStringList{"30012", "30013", "30014"}));
        QCOMPARE(GridColumnTexts(g, 2), (QStringList{"단가출력", " ", "단가출력"}));
        QCOMPARE(g.RowHeight(1), 270);
        QVERIFY(!gConPlant);
        const QStringList before = plantFlags(db);
        doubleClick(g, 1, 2);
        if (switches) {
            QCOMPARE(g.TextMatrix(1, PlantCustomerColumn::PricePrint), QStringLiteral(" "));
            QCOMPARE(plantFlags(db), (QStringList{"30012|IPN", "30013|IPN", "30014|ABC"}));
            doubleClick(g, 1, 2);
            doubleClick(g, 2, 1);
            QCOMPARE(GridColumnTexts(g, 2), (QStringList{"단가출력", "단가출력", "단가출력"}));
            QCOMPARE(plantFlags(db), (QStringList{"30012|<none>", "30013|<none>", "30014|ABC"}));
        } else {
            QCOMPARE(g.TextMatrix(1, PlantCustomerColumn::PricePrint), QStringLiteral("단가출력"));
            QCOMPARE(plantFlags(db), before);
        }
        QVERIFY(!gConPlant);
        // The close button hides the list with its rows.
        x.page->Cmd72_Click();
        QVERIFY(x.page->Fme71->isHidden());
        QCOMPARE(g.Rows(), 4);
        QCOMPARE(db.msgs.texts(), QStringList{});
    }

    // A customer gone since the list was read: nothing changed, the list read again. A refused
    // statement: its box, the cell as it was.
    void switchNotDone_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QStringList>("flags");
        QTest::addColumn<int>("boxes");
        QTest::newRow("customer gone") << "delete from customer where custcode = '30012'" << QStringList{"30013", "30014"}
                                       << QStringList{" ", "단가출력"} << 0;
        QTest::newRow("statement refused") << "drop table customer" << QStringList{"30012", "30013", "30014"}
                                           << QStringList{"단가출력", " ", "단가출력"} << 1;
    }
    void switchNotDone()
    {
        QFETCH(QString, fault);
        QFETCH(QStringList, codes);
        QFETCH(QStringList, flags);
        QFETCH(int, boxes);
        TestDatabase db;
        plantCustomers(db);
        Sale2User u;
        u.dept = "전산";
        Window x(u);
        x.show();
        x.page->Cmd71_Click();
        db.exec(Db::Plant, fault);
        doubleClick(*x.page->Msfg71, 1, 2);
        QCOMPARE(GridColumnTexts(*x.page->Msfg71, 1), codes);
        QCOMPARE(GridColumnTexts(*x.page->Msfg71, 2), flags);
        QCOMPARE(int(db.msgs.boxes.size()), boxes);
        if (boxes)
            QVERIFY(db.msgs.boxes[0].text.contains("customer"));
        QVERIFY(!gConPlant);
    }

    // Another holder of the plant connection keeps it through the list and a switch.
    void otherHolderKeepsThePlant()
    {
        TestDatabase db;
        plantCustomers(db);
        QObject otherWindow;
        OpenPlantConnection(&otherWindow);
        Sale2User u;
        u.dept = "전산";
        Window x(u);
        x.show();
        x.page->Cmd71_Click();
        doubleClick(*x.page->Msfg71, 1, 2);
        QVERIFY(gConPlant);
        RecordSet rs;
        QVERIFY(OpenPlantQuery(SqlBuilder("select abac8 from customer where custcode = '30012'"), rs));
        QCOMPARE(rs.text(0), QStringLiteral("IPN"));
        ClosePlantConnection(&otherWindow);
        QVERIFY(!gConPlant);
        QCOMPARE(db.msgs.texts(), QStringList{});
    }
};

XOV_TEST_CLASS(TestCustomerDirectory)
#include "tst_customerdirectory.moc"


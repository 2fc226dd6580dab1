// Page 5's plant customers: the list (one code or all), the create from the ERP address book with
// its masked number and checks, the delete with its checks and question, the address copy of 전산
// with the address in force, the business number's double click, the page's rights and the plant
// connection after page 9's work.
#include "baddebtpage.h"
#include "connections.h"
#include "gridmouse.h"
#include "plantcustomertool.h"
#include "popresendpage.h"
#include "salesstatusrules.h"
#include "salesstatustest.h"
#include "testmain.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace PlantCustomerColumn = plantcustomers::PlantCustomerColumn;

namespace {
// An ERP customer with its compressed name, tax number and category code 08.
void erpCustomer(TestDatabase& db, int an8, const QString& name, const QString& tax, const QString& abac08 = QStringLiteral("B1"))
{
    db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU,ABTAX,ABAC08,ABDC) values (?,?,'C',?,?,?,?)",
            {an8, name, Unit12(QStringLiteral("14130")), tax, abac08, name + QStringLiteral("검색")});
}

void address(TestDatabase& db, int an8, const QString& line, int effective = 0)
{
    db.exec(Db::Erp, "insert into proddta.f0116 (ALAN8,ALADD1,ALEFTB) values (?,?,?)", {an8, line, effective});
}

void plantCustomer(TestDatabase& db, const QString& code, const QString& name, const QVariant& number,
                   const QVariant& addr = QVariant())
{
    db.exec(Db::Plant, "insert into customer (custcode,custname,conum,address,bulk_flag) values (?,?,?,?,'Y')",
            {code, name, number, addr});
}

void fixture(TestDatabase& db)
{
    erpCustomer(db, 30021, QStringLiteral("개인농장"), QStringLiteral("800101-1234567"));
    address(db, 30021, QStringLiteral("충남 천안시 1"));
    erpCustomer(db, 30022, QStringLiteral("법인목장"), QStringLiteral("123-45-67890"));
    address(db, 30022, QStringLiteral("옛 주소"), 120001);
    address(db, 30022, QStringLiteral("새 주소"), 124001);
    erpCustomer(db, 30023, QStringLiteral("주소없는농장"), QStringLiteral("222-33-44444"));
    erpCustomer(db, 29999, QStringLiteral("범위밖 아래"), QStringLiteral("111-11-11111"));
    address(db, 29999, QStringLiteral("아래 주소"));
    erpCustomer(db, 70000, QStringLiteral("범위밖 위"), QStringLiteral("999-99-99999"));
    address(db, 70000, QStringLiteral("위 주소"));
    erpCustomer(db, 30024, QStringLiteral("O'Neil 농장"), QStringLiteral("333-44-55555"));
    address(db, 30024, QStringLiteral("St. John's 길 7"));
    plantCustomer(db, QStringLiteral("30012"), QStringLiteral("은빛농장"), QStringLiteral("111-22-33333"), QStringLiteral("plant 1"));
    plantCustomer(db, QStringLiteral("30013"), QStringLiteral("솔밭축산"), QStringLiteral("******-*******"));
    plantCustomer(db, QStringLiteral("30014"), QStringLiteral("큰들목장"), QVariant(), QStringLiteral("plant 3"));
}

std::unique_ptr<FrmSale3> openPage(const SalesStatusUser& u = SalesStatusUser())
{
    auto w = OpenSalesStatus(u);
    w->SSTab1->setCurrentIndex(FrmSale3::PageAdmin);
    return w;
}

// The page shown with every plant customer listed.
std::unique_ptr<FrmSale3> listed()
{
    auto w = openPage();
    w->show();
    w->PlantCustomers->Cmd56->click();
    QApplication::processEvents();
    return w;
}

QStringList plantRows(TestDatabase& db)
{
    return db.rows(Db::Plant,
                   "select custcode,custname,nvl(searchname,'-'),nvl(zipcode,'-'),nvl(address,'-'),nvl(conum,'-'),"
                   "nvl(telnum,'-'),nvl(faxnum,'-'),nvl(bigo,'-'),nvl(mt_code,'-'),nvl(tax,'-'),nvl(abac8,'-'),"
                   "nvl(bulk_flag,'-'),nvl(ingred_flag,'-'),nvl(approve_flag,'-') from customer order by custcode");
}

QStringList addresses(TestDatabase& db)
{
    return db.rows(Db::Plant, "select custcode,nvl(address,'-') from customer order by custcode");
}

const QStringList kPlantBefore{
    "30012|은빛농장|-|-|plant 1|111-22-33333|-|-|-|-|-|-|Y|-|-",
    "30013|솔밭축산|-|-|-|******-*******|-|-|-|-|-|-|Y|-|-",
    "30014|큰들목장|-|-|plant 3|-|-|-|-|-|-|-|Y|-|-",
};
} // namespace

class TestPlantCustomers : public QObject {
    Q_OBJECT

private slots:
    // The list: one customer for a code of digits, every one for anything else.
    void listing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QList<QStringList>>("rows");
        const QList<QStringList> all{{"30012", "은빛농장", "111-22-33333"}, {"30013", "솔밭축산", "******-*******"},
                                     {"30014", "큰들목장", ""}};
        QTest::newRow("empty") << "" << all;
        QTest::newRow("letters") << "abc" << all;
        QTest::newRow("exponent") << "1e3" << all;
        QTest::newRow("sign") << "+5" << all;
        QTest::newRow("one") << " 30013 " << QList<QStringList>{all[1]};
        // The code as the create writes it: leading zeros are no part of the number.
        QTest::newRow("leading zero") << "030013" << QList<QStringList>{all[1]};
        QTest::newRow("zeros only before") << "0000030014" << QList<QStringList>{all[2]};
        QTest::newRow("unknown") << "55555" << QList<QStringList>{};
        QTest::newRow("apostrophe") << "30012' or '1'='1" << all;
    }
    void listing()
    {
        QFETCH(QString, code);
        QFETCH(QList<QStringList>, rows);
        TestDatabase db;
        fixture(db);
        auto w = openPage();
        PlantCustomerTool& t = *w->PlantCustomers;
        QCOMPARE(RowTexts(*t.Msfg51, 0), (QStringList{"No", "고객코드", "고객명", "법인번호"}));
        t.Txt57->setText(code);
        t.Cmd56->click();
        QCOMPARE(RowsOf(*t.Msfg51), rows);
        for (int r = 1; r < t.Msfg51->Rows(); ++r) {
            QCOMPARE(t.Msfg51->TextMatrix(r, 0), QString::number(r));
            QCOMPARE(t.Msfg51->RowHeight(r), 300);
            QCOMPARE(int(t.Msfg51->CellAlignment(r, PlantCustomerColumn::Name)), int(flexAlignCenterCenter));
        }
        QCOMPARE(db.msgs.texts(), QStringList());
        // A second list replaces the rows.
        t.Cmd56->click();
        QCOMPARE(RowsOf(*t.Msfg51), rows);
    }

    // The create: the checks in their order, the ERP row of the range with its address in force,
    // the number masked when it has a resident number's 14 characters, the flags and nulls.
    void create_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("added");   // the new plant row; empty: none
        QTest::newRow("resident number") << "30021" << QStringList()
                                         << "30021|개인농장|개인농장검색|-|충남 천안시 1|800101-1******|-|-|-|-|800101-1******|B1|Y|N|Y";
        QTest::newRow("business number, latest address")
            << " 30022 " << QStringList() << "30022|법인목장|법인목장검색|-|새 주소|123-45-67890|-|-|-|-|123-45-67890|B1|Y|N|Y";
        QTest::newRow("apostrophes") << "30024" << QStringList()
                                     << "30024|O'Neil 농장|O'Neil 농장검색|-|St. John's 길 7|333-44-55555|-|-|-|-|333-44-55555|B1|Y|N|Y";
        QTest::newRow("no address row") << "30023" << QStringList{"update중 오류가 발생했습니다."} << "";
        QTest::newRow("29999") << "29999" << QStringList{"update중 오류가 발생했습니다."} << "";
        QTest::newRow("70000") << "70000" << QStringList{"update중 오류가 발생했습니다."} << "";
        QTest::newRow("not in the ERP") << "45555" << QStringList{"update중 오류가 발생했습니다."} << "";
        QTest::newRow("too long for a number") << "123456789012345678901234" << QStringList{"update중 오류가 발생했습니다."} << "";
        QTest::newRow("existing") << "30012" << QStringList{"이미 등록되어 있는 거래처입니다."} << "";
        QTest::newRow("existing, leading zero") << "030012" << QStringList{"이미 등록되어 있는 거래처입니다."} << "";
        QTest::newRow("leading zero") << "0030021" << QStringList()
                                      << "30021|개인농장|개인농장검색|-|충남 천안시 1|800101-1******|-|-|-|-|800101-1******|B1|Y|N|Y";
        QTest::newRow("empty") << "  " << QStringList{"거래처코드를 입력하세요"} << "";
        QTest::newRow("letters") << "3002a" << QStringList{"거래처코드가 이상합니다."} << "";
        QTest::newRow("exponent") << "1e3" << QStringList{"거래처코드가 이상합니다."} << "";
        QTest::newRow("sign") << "+30021" << QStringList{"거래처코드가 이상합니다."} << "";
    }
    void create()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, boxes);
        QFETCH(QString, added);
        TestDatabase db;
        fixture(db);
        auto w = openPage();
        PlantCustomerTool& t = *w->PlantCustomers;
        t.Txt57->setText(code);
        t.Cmd57->click();
        QCOMPARE(db.msgs.texts(), boxes);
        QStringList expected = kPlantBefore;
        if (!added.isEmpty()) {
            expected << added;
            expected.sort();
        }
        QCOMPARE(plantRows(db), expected);
        // The list is not read again.
        QCOMPARE(t.Msfg51->Rows(), 1);
    }

    // A failing insert shows the page's text with the database's description; nothing is written.
    void createFails()
    {
        TestDatabase db;
        fixture(db);
        db.exec(Db::Plant, "create unique index customer_name on customer (custname)");
        plantCustomer(db, QStringLiteral("39999"), QStringLiteral("개인농장"), QVariant());
        auto w = openPage();
        PlantCustomerTool& t = *w->PlantCustomers;
        t.Txt57->setText(QStringLiteral("30021"));
        t.Cmd57->click();
        QCOMPARE(db.msgs.boxes.size(), 1);
        QVERIFY2(db.msgs.boxes[0].text.startsWith(QStringLiteral("POP UPDATE중 오류가 발생하였습니다.\n")),
                 qPrintable(db.msgs.boxes[0].text));
        QCOMPARE(db.scalar(Db::Plant, "select count(*) from customer where custcode = '30021'").toInt(), 0);
    }

    // The delete: the code checks, the question, the count of rows deleted.
    void remove_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("left");
        const QString ask = QStringLiteral("입력하신 거래처(%1)의 내용을 삭제 하시겠습니까?");
        const QStringList all{"30012", "30013", "30014"};
        QTest::newRow("existing") << " 30013" << true << QStringList{ask.arg("30013"), "1 건 삭제처리 되었습니다."}
                                  << QStringList{"30012", "30014"};
        QTest::newRow("unknown") << "55555" << true << QStringList{ask.arg("55555"), "0 건 삭제처리 되었습니다."} << all;
        QTest::newRow("answered no") << "30013" << false << QStringList{ask.arg("30013")} << all;
        QTest::newRow("four digits") << "1234" << true << QStringList{"거래처코드 입력 다시하세요"} << all;
        QTest::newRow("six digits") << "123456" << true << QStringList{"거래처코드 입력 다시하세요"} << all;
        QTest::newRow("empty") << "" << true << QStringList{"거래처코드를 입력하세요"} << all;
        QTest::newRow("letters") << "abcde" << true << QStringList{"거래처코드가 이상합니다."} << all;
        QTest::newRow("exponent") << "1e300" << true << QStringList{"거래처코드가 이상합니다."} << all;
    }
    void remove()
    {
        QFETCH(QString, code);
        QFETCH(bool, yes);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, left);
        TestDatabase db;
        fixture(db);
        auto w = openPage();
        PlantCustomerTool& t = *w->PlantCustomers;
        t.Txt57->setText(code);
        db.msgs.answers.enqueue(yes ? MsgButton::Yes : MsgButton::No);
        t.Cmd거래처삭제->click();
        QCOMPARE(db.msgs.texts(), boxes);
        if (boxes.size() > 1 || !yes) {
            QCOMPARE(db.msgs.boxes[0].title, QStringLiteral("삭제"));
            QCOMPARE(db.msgs.boxes[0].icon, MsgIcon::Exclamation);
            QCOMPARE(db.msgs.boxes[0].buttons, MsgButton::Yes | MsgButton::No);
        }
        QCOMPARE(db.rows(Db::Plant, "select custcode from customer order by custcode"), left);
    }

    // Users outside the page's departments write nothing, whatever handler they reach; the copy
    // of the addresses is 전산's alone, and so is its button.
    void rights_data()
    {
        QTest::addColumn<QString>("dept");
        QTest::addColumn<bool>("writes");
        QTest::addColumn<bool>("syncs");
        QTest::newRow("영업관리") << "영업관리" << true << false;
        QTest::newRow("자금") << "자금" << true << false;
        QTest::newRow("전산") << "전산" << true << true;
        QTest::newRow("영업기획") << "영업기획" << false << false;
        QTest::newRow("영업") << "영업" << false << false;
    }
    void rights()
    {
        QFETCH(QString, dept);
        QFETCH(bool, writes);
        QFETCH(bool, syncs);
        TestDatabase db;
        fixture(db);
        plantCustomer(db, QStringLiteral("30022"), QStringLiteral("법인목장"), QVariant(), QStringLiteral("old"));
        SalesStatusUser u;
        u.dept = dept;
        auto w = openPage(u);
        w->show();
        PlantCustomerTool& t = *w->PlantCustomers;
        QCOMPARE(t.Cmd주소동기화->isVisibleTo(w->Page5), syncs);
        QVERIFY(t.Cmd56->isVisibleTo(w->Page5) && t.Cmd57->isVisibleTo(w->Page5));
        t.Cmd주소동기화_Click();
        QCOMPARE(db.scalar(Db::Plant, "select address from customer where custcode = '30022'").toString(),
                 syncs ? QStringLiteral("새 주소") : QStringLiteral("old"));
        t.Txt57->setText(QStringLiteral("30021"));
        t.Cmd57_Click();
        db.msgs.answers.enqueue(MsgButton::Yes);
        t.Txt57->setText(QStringLiteral("30012"));
        t.Cmd거래처삭제_Click();
        QCOMPARE(db.rows(Db::Plant, "select custcode from customer order by custcode"),
                 writes ? QStringList({"30013", "30014", "30021", "30022"}) : QStringList({"30012", "30013", "30014", "30022"}));
        QCOMPARE(db.msgs.texts().size(), writes ? 2 : 0);
    }

    // The copy of the addresses: each plant customer of the range takes its ERP address in force,
    // apostrophes intact; others keep theirs.
    void addressSync()
    {
        TestDatabase db;
        fixture(db);
        plantCustomer(db, QStringLiteral("30022"), QStringLiteral("법인목장"), QVariant(), QStringLiteral("old"));
        plantCustomer(db, QStringLiteral("30024"), QStringLiteral("O'Neil 농장"), QVariant());
        plantCustomer(db, QStringLiteral("29999"), QStringLiteral("범위밖"), QVariant(), QStringLiteral("keep"));
        plantCustomer(db, QStringLiteral("30023"), QStringLiteral("주소없는농장"), QVariant(), QStringLiteral("keep too"));
        SalesStatusUser u;
        u.dept = QStringLiteral("전산");
        auto w = openPage(u);
        w->PlantCustomers->Cmd주소동기화->click();
        QCOMPARE(db.msgs.texts(), QStringList());
        QCOMPARE(addresses(db), (QStringList{"29999|keep", "30012|plant 1", "30013|-", "30014|plant 3", "30022|새 주소",
                                             "30023|keep too", "30024|St. John's 길 7"}));
    }

    // Nothing in the ERP's range: the box, and nothing changed. A failing update rolls back all.
    void addressSyncFails()
    {
        TestDatabase db;
        fixture(db);
        SalesStatusUser u;
        u.dept = QStringLiteral("전산");
        auto w = openPage(u);
        db.exec(Db::Plant, "insert into customer (custcode,custname,address) values ('30022','법인목장','old')");
        db.exec(Db::Plant, "insert into customer (custcode,custname,address) values ('30024','O''Neil','old 2')");
        // Both would take the same address, which an index now refuses.
        db.exec(Db::Erp, "update proddta.f0116 set aladd1 = '같은 주소' where alan8 in (30022,30024)");
        db.exec(Db::Plant, "create unique index customer_address on customer (address)");
        const QStringList before = addresses(db);
        w->PlantCustomers->Cmd주소동기화->click();
        QCOMPARE(db.msgs.boxes.size(), 1);
        QVERIFY2(db.msgs.boxes[0].text.startsWith(QStringLiteral("POP UPDATE중 오류가 발생하였습니다.\n")),
                 qPrintable(db.msgs.boxes[0].text));
        QCOMPARE(addresses(db), before);

        db.msgs.clear();
        db.exec(Db::Erp, "delete from proddta.f0116 where alan8 > 29999 and alan8 < 70000");
        w->PlantCustomers->Cmd주소동기화->click();
        QCOMPARE(db.msgs.texts(), QStringList{"update중 오류가 발생했습니다."});
        QCOMPARE(addresses(db), before);
    }

    // The business number: a double click on column 3 masks it, or asks for it when masked; a
    // cancelled box, column 2 and the header change nothing.
    void businessNumber()
    {
        TestDatabase db;
        fixture(db);
        auto w = listed();
        FlexGrid& g = *w->PlantCustomers->Msfg51;
        auto number = [&db](const char* code) {
            return db.scalar(Db::Plant, "select nvl(conum,'-') from customer where custcode = ?", {QString::fromLatin1(code)})
                .toString();
        };
        // Column 2 and the header: nothing.
        xovtest::DoubleClickCell(g, RowOf(g, PlantCustomerColumn::Code, "30012"), PlantCustomerColumn::Name);
        xovtest::DoubleClickHeader(g, 3);
        QCOMPARE(number("30012"), QStringLiteral("111-22-33333"));
        QVERIFY(db.msgs.inputPrompts.isEmpty());
        // An unmasked number and an empty one are masked without a question.
        xovtest::DoubleClickCell(g, RowOf(g, PlantCustomerColumn::Code, "30012"), PlantCustomerColumn::RegistrationNumber);
        // Only the customer clicked: the one without a number keeps none.
        QCOMPARE(number("30014"), QStringLiteral("-"));
        xovtest::DoubleClickCell(g, RowOf(g, PlantCustomerColumn::Code, "30014"), PlantCustomerColumn::RegistrationNumber);
        QCOMPARE(number("30012"), QStringLiteral("******-*******"));
        QCOMPARE(number("30014"), QStringLiteral("******-*******"));
        QVERIFY(db.msgs.inputPrompts.isEmpty());
        // The grid shows the list as read.
        QCOMPARE(g.TextMatrix(RowOf(g, PlantCustomerColumn::Code, "30012"), PlantCustomerColumn::RegistrationNumber), QStringLiteral("111-22-33333"));
        // A masked number: the box; Cancel keeps it.
        xovtest::DoubleClickCell(g, RowOf(g, PlantCustomerColumn::Code, "30013"), PlantCustomerColumn::RegistrationNumber);
        QCOMPARE(db.msgs.inputPrompts, QStringList{"해당 거래처의 사업자등록번호(주민번호)를 입력하세요.!"});
        QCOMPARE(number("30013"), QStringLiteral("******-*******"));
        db.msgs.inputs.enqueue(QStringLiteral("O'Neil-123"));
        xovtest::DoubleClickCell(g, RowOf(g, PlantCustomerColumn::Code, "30013"), PlantCustomerColumn::RegistrationNumber);
        QCOMPARE(number("30013"), QStringLiteral("O'Neil-123"));
        // The number typed is the clicked customer's alone.
        QCOMPARE(number("30012"), QStringLiteral("******-*******"));
        QCOMPARE(number("30014"), QStringLiteral("******-*******"));
        QCOMPARE(db.msgs.texts(), QStringList());
    }

    // A failing number edit shows the database's description and number.
    void businessNumberFails()
    {
        TestDatabase db;
        fixture(db);
        auto w = listed();
        FlexGrid& g = *w->PlantCustomers->Msfg51;
        db.exec(Db::Plant, "create unique index customer_conum on customer (conum)");
        xovtest::DoubleClickCell(g, RowOf(g, PlantCustomerColumn::Code, "30012"), PlantCustomerColumn::RegistrationNumber);
        QCOMPARE(db.msgs.boxes.size(), 1);
        QVERIFY2(db.msgs.boxes[0].text.contains(QStringLiteral(" : ")), qPrintable(db.msgs.boxes[0].text));
        QVERIFY(!db.msgs.boxes[0].text.contains(QStringLiteral("111-22-33333")));
        QCOMPARE(db.scalar(Db::Plant, "select conum from customer where custcode = '30012'").toString(),
                 QStringLiteral("111-22-33333"));
    }

    // Page 9's listing takes the plant connection for its own work only: the list still reads.
    void afterPage9()
    {
        TestDatabase db;
        fixture(db);
        SalesStatusUser u;
        u.dept = QStringLiteral("전산");
        auto w = openPage(u);
        w->SSTab1->setCurrentIndex(FrmSale3::PageResend);
        w->Page9->TxtDoco->setText(QStringLiteral("612000"));
        w->CmdQry_Click();
        ClosePlantConnection();   // even a connection closed for everyone is taken again
        w->SSTab1->setCurrentIndex(FrmSale3::PageAdmin);
        w->PlantCustomers->Cmd56->click();
        QCOMPARE(w->PlantCustomers->Msfg51->Rows(), 4);
        w->PlantCustomers->Txt57->setText(QStringLiteral("30021"));
        w->PlantCustomers->Cmd57->click();
        QCOMPARE(db.msgs.texts(), QStringList());
        QCOMPARE(db.scalar(Db::Plant, "select count(*) from customer").toInt(), 4);
    }

    // The tool stands right of the register's grid, inside the page, on a narrow window too.
    void layout()
    {
        TestDatabase db;
        auto w = openPage();
        w->resize(1260, 620);
        w->show();
        QApplication::processEvents();
        PlantCustomerTool& t = *w->PlantCustomers;
        QWidget* page = w->Page5;
        for (QWidget* c : std::initializer_list<QWidget*>{t.Label30, t.Label31, t.Txt57, t.Cmd56, t.Cmd57, t.Cmd거래처삭제,
                                                          t.Cmd주소동기화, t.Msfg51}) {
            QVERIFY2(page->rect().contains(c->geometry().topLeft()) && c->geometry().right() <= page->width(),
                     qPrintable(c->objectName()));
            QVERIFY2(c->geometry().left() > w->Page5->Msfg5->geometry().right(), qPrintable(c->objectName()));
        }
        QVERIFY(t.Msfg51->geometry().left() > t.Cmd56->geometry().right());
    }
};

XOV_TEST_CLASS(TestPlantCustomers)
#include "tst_plantcustomers.moc"

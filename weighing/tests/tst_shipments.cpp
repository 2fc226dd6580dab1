// Page 1 of the weighing room: the outgoing passes of a day range with customers and products.
#include "flexgrid.h"
#include "page_shipments.h"
#include "testmain.h"
#include "weighingtest.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTest>

namespace {
const QString kDay = QStringLiteral("2024/03/05");

std::unique_ptr<FrmSale2Truck> openOn(const QDate& from, const QDate& to)
{
    auto w = OpenWeighingRoom(QStringLiteral("생산"));
    w->DTPicker1->setDate(from);
    w->DTPicker2->setDate(to);
    return w;
}

QStringList rowOf(FlexGrid* g, const QString& car)
{
    for (int r = 1; r < g->Rows(); ++r) {
        if (g->TextMatrix(r, ShipmentColumn::Vehicle) != car)
            continue;
        QStringList out;
        for (int c = 0; c < g->Cols(); ++c)
            out << g->TextMatrix(r, c);
        return out;
    }
    return {};
}

QStringList column(FlexGrid* g, int col)
{
    QStringList out;
    for (int r = 1; r < g->Rows(); ++r)
        out << g->TextMatrix(r, col);
    return out;
}

void fixtures(TestDatabase& db)
{
    db.exec(Db::Plant, "insert into customer (custcode,custname) values ('C1001','행복농장')");
    db.exec(Db::Plant, "insert into item (itemcode,itemname) values ('F10203','양돈 육성돈')");
    AddPass(db, kDay, "출고", "1234", "08:00", "08:40", 25000, 12000, 1234.4, "C1001", "F10203");
    AddPass(db, kDay, "출고", "12345", "09:00", "09:40", 20000, 11000, 9000, "C1999", "F99999");   // not in the masters
    AddPass(db, kDay, "출고", "2201", "10:00", QVariant(), QVariant(), 11000, QVariant());       // still loading
    AddPass(db, "2024/03/06", "출고", "3345", "07:30", "08:10", 21000, 10000, 11000, "C1001", "F10203");
    AddPass(db, kDay, "입고", "4521", "09:12", "14:25", 30000, 12000, 18000);
    AddPass(db, "2024/03/07", "출고", "1234", "08:00", "08:40", 25000, 12000, 13000, "C1001", "F10203");
}
} // namespace

class TestPageShipments : public QObject {
    Q_OBJECT

private slots:
    void productionStartsHere()
    {
        TestDatabase db;
        fixtures(db);
        auto w = openOn(QDate(2024, 3, 5), QDate(2024, 3, 6));
        QCOMPARE(w->SSTab1->currentIndex(), int(FrmSale2Truck::PageShipmentsIndex));
        w->CmdQry_Click();
        FlexGrid* g = w->Page1->Msfg1;
        QCOMPARE(g->Rows(), 5);
        QStringList cars = column(g, 3);
        cars.sort();
        QCOMPARE(cars, (QStringList{"1234", "12345", "2201", "3345"}));
        QCOMPARE(rowOf(g, "1234").mid(1), (QStringList{"2024/03/05", "출고", "1234", "08:00", "08:40", "12,000", "1,234",
                                                      "25,000", "C1001", " 행복농장", "F10203", "양돈 육성돈"}));
        // Customer and product missing from the masters: the codes with empty names.
        QCOMPARE(rowOf(g, "12345").mid(9), (QStringList{"C1999", "", "F99999", ""}));
        // A truck still loading: blank exit time, no gross or net weight, no customer.
        QCOMPARE(rowOf(g, "2201").mid(4), (QStringList{"10:00", " ", "11,000", "", "", "", "", "", ""}));
        for (int r = 1; r < g->Rows(); ++r) {
            QCOMPARE(g->TextMatrix(r, 0), QString::number(r));
            QCOMPARE(g->CellBackColor(r, ShipmentColumn::Vehicle), QColor(255, 255, 0));
            QCOMPARE(g->RowHeight(r), 250);
        }
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    void carFilter_data()
    {
        QTest::addColumn<QString>("car");
        QTest::addColumn<QStringList>("cars");
        QTest::newRow("exact") << "1234" << QStringList{"1234"};
        QTest::newRow("trimmed") << " 1234 " << QStringList{"1234"};
        QTest::newRow("blanks") << "   " << QStringList{"1234", "12345", "2201"};
        QTest::newRow("apostrophe") << "12'4" << QStringList{};
    }
    void carFilter()
    {
        QFETCH(QString, car);
        QFETCH(QStringList, cars);
        TestDatabase db;
        fixtures(db);
        auto w = openOn(QDate(2024, 3, 5), QDate(2024, 3, 5));
        w->Page1->TxtCar->setMaxLength(10);
        w->Page1->TxtCar->setText(car);
        w->CmdQry_Click();
        QStringList shown = column(w->Page1->Msfg1, 3);
        shown.sort();
        QCOMPARE(shown, cars);
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    void emptyRangeClearsTheGrid_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::newRow("no passes") << QDate(2024, 3, 8) << QDate(2024, 3, 9);
        QTest::newRow("start after end") << QDate(2024, 3, 7) << QDate(2024, 3, 5);
    }
    void emptyRangeClearsTheGrid()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        TestDatabase db;
        fixtures(db);
        auto w = openOn(QDate(2024, 3, 5), QDate(2024, 3, 7));
        w->CmdQry_Click();
        QCOMPARE(w->Page1->Msfg1->Rows(), 6);
        w->DTPicker1->setDate(from);
        w->DTPicker2->setDate(to);
        w->CmdQry_Click();
        QCOMPARE(w->Page1->Msfg1->Rows(), 1);
        QCOMPARE(w->Page1->Msfg1->TextMatrix(0, ShipmentColumn::Vehicle), QStringLiteral("차량"));
    }

    void statementBindsTheFilters()
    {
        const SqlBuilder q = ShipmentsQuery(kDay, "2024/03/06", " 12'4 ");
        QVERIFY(q.text().contains(QStringLiteral("left   join customer c")));
        QVERIFY(q.text().contains(QStringLiteral("left   join item b")));
        QVERIFY(!q.text().contains(QStringLiteral("12'4")));
        QVERIFY(!q.text().contains(kDay));
        QStringList bound;
        for (const auto& b : q.binds())
            bound << b.second.toString();
        QCOMPARE(bound, (QStringList{kDay, "2024/03/06", "12'4"}));
        QCOMPARE(ShipmentsQuery(kDay, kDay, "  ").binds().size(), 2);
    }

    void sortByWeight()
    {
        TestDatabase db;
        fixtures(db);
        auto w = openOn(QDate(2024, 3, 5), QDate(2024, 3, 7));
        w->CmdQry_Click();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        FlexGrid* g = w->Page1->Msfg1;
        QHeaderView* h = g->horizontalHeader();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(7) + 10, h->height() / 2));
        QCOMPARE(column(g, 7), (QStringList{"1,234", "9,000", "11,000", "13,000", ""}));
        for (int r = 1; r < g->Rows(); ++r)
            QCOMPARE(g->CellBackColor(r, ShipmentColumn::Vehicle), QColor(255, 255, 0));
    }
};

XOV_TEST_CLASS(TestPageShipments)
#include "tst_shipments.moc"

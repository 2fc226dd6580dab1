// The purchasing window's part of the demo database: its suppliers and raw materials, and the
// pages over the demo rows for the demo login.
#include "appsettings.h"
#include "addressgrids.h"
#include "demodatabase.h"
#include "flexgrid.h"
#include "monthlysums.h"
#include "page_ledger.h"
#include "page_receiptlines.h"
#include "page_suppliers.h"
#include "purchasingrules.h"
#include "purchasingtest.h"
#include "recordset.h"
#include "testmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {
QVariant value(const QString& sql)
{
    RecordSet rs;
    return OpenQuery(SqlBuilder(sql), rs) ? rs.value(0) : QVariant();
}

} // namespace

class TestDemoPurchasing : public QObject {
    Q_OBJECT

private slots:
    void suppliersAndMaterials()
    {
        DemoDatabase demo(QDate(2024, 3, 5));
        QVERIFY(demo.ok());
        ScriptedMessageService msgs;
        auto w = OpenPurchasing(QStringLiteral("전산"));
        QStringList entries;
        for (int i = 0; i < w->CboCust->count(); ++i)
            entries << w->CboCust->itemText(i);
        QVERIFY2(entries.size() >= 10, qPrintable(entries.join(u'\n')));
        // Every entry starts with a five-digit number, which the filters take as the supplier.
        for (const QString& e : entries)
            QVERIFY2(QRegularExpression(QStringLiteral("^\\d{5} \\[.+\\]$")).match(e).hasMatch(), qPrintable(e));
        QVERIFY(entries.contains(QStringLiteral("65006 [O'Neill Trading]")));
        QCOMPARE(value("select count(*) from proddta.f0101 where trim(abmcu) = '16010' and abtax is null").toInt(), 0);
        QCOMPARE(value("select trim(imdsc1) from proddta.f4101 where imitm = 665").toString(), QStringLiteral("도입옥수수"));
        QCOMPARE(value("select trim(imdsc1) from proddta.f4101 where imitm = 675").toString(), QStringLiteral("도입대두박"));
        QVERIFY(msgs.boxes.isEmpty());

        // The receipt lines: the demo's day alone shows lines on the receipt-line page, with
        // carriers' names and a total row; the 13 months hold about 600 lines.
        QCOMPARE(value("select count(*) from proddta.f43121 where PRDOCO between 700000 and 799999").toInt(), 600);
        w->SSTab1->setCurrentIndex(FrmPus1::PageReceiptLinesIndex);
        w->DTPicker1->setDate(QDate(2024, 3, 5));
        w->DTPicker2->setDate(QDate(2024, 3, 5));
        w->CmdQry_Click();
        QVERIFY(msgs.boxes.isEmpty());
        const FlexGrid& g = *w->Page2->Msfg2;
        QVERIFY2(g.Rows() >= 6, qPrintable(QString::number(g.Rows())));
        QCOMPARE(g.TextMatrix(g.Rows() - 1, ReceiptLineColumn::SupplierName), QStringLiteral("    합    계"));
        for (int r = 1; r < g.Rows() - 1; ++r)
            QVERIFY(!g.TextMatrix(r, 4).trimmed().isEmpty());

        // Every freight remark reads as a number: the carrier page lists the year; one carrier
        // code has no name.
        w->SSTab1->setCurrentIndex(FrmPus1::PageCarriersIndex);
        w->DTPicker1->setDate(QDate(2023, 3, 6));
        w->DTPicker2->setDate(QDate(2024, 3, 5));
        w->CmdQry_Click();
        QVERIFY(msgs.boxes.isEmpty());
        FlexGrid* carriers = w->Page(FrmPus1::PageCarriersIndex)->ExportGrid();
        QVERIFY(carriers->Rows() > 40);
        bool unnamed = false;
        for (int r = 1; r < carriers->Rows() - 1; ++r)
            unnamed = unnamed || carriers->TextMatrix(r, MonthlyCarrierColumn::Carrier).isEmpty();
        QVERIFY(unnamed);

        // The lots of the import orders over the year, and this month's arrival on the order page.
        w->SSTab1->setCurrentIndex(FrmPus1::PageLotsIndex);
        w->CmdQry_Click();
        QVERIFY(msgs.boxes.isEmpty());
        QVERIFY(w->Page(FrmPus1::PageLotsIndex)->ExportGrid()->Rows() > 20);
        w->SSTab1->setCurrentIndex(FrmPus1::PageImportOrdersIndex);
        w->DTPicker1->setDate(QDate(2024, 3, 1));
        w->DTPicker2->setDate(QDate(2024, 3, 5));
        w->CmdQry_Click();
        QVERIFY(msgs.boxes.isEmpty());
        QVERIFY(w->Page(FrmPus1::PageImportOrdersIndex)->ExportGrid()->Rows() >= 2);
    }

    // The supplier page with addresses, statuses and telephones; the ledger of the imported
    // materials in this month and the two before it, each lot's balance running on from day to
    // day, the idle lot gone this month.
    void directoryAndLedger()
    {
        DemoDatabase demo(QDate(2024, 3, 5));
        QVERIFY(demo.ok());
        ScriptedMessageService msgs;
        auto w = OpenPurchasing(QStringLiteral("전산"));
        w->CmdQry_Click();
        const FlexGrid& d = *w->Page1->Msfg1;
        QCOMPARE(d.Rows(), 12);
        QStringList statuses, postcodes, phones;
        for (int r = 1; r < d.Rows(); ++r) {
            statuses << d.TextMatrix(r, AddressDirectoryColumn::Status).trimmed();
            postcodes << d.TextMatrix(r, AddressDirectoryColumn::PostalCode);
            phones << d.TextMatrix(r, AddressDirectoryColumn::Phone);
        }
        QVERIFY(statuses.contains(QStringLiteral("중단자")) && statuses.contains(QStringLiteral("대손자")));
        QVERIFY(postcodes.contains(QStringLiteral("100-744")) && postcodes.contains(QString()));
        QCOMPARE(phones.count(QString()), 2);   // one supplier without a telephone, one without either
        w->Page1->Msfg1_DblClick(1, 8);
        QCOMPARE(w->Page1->Msfg1tel->Rows(), 4);

        w->SSTab1->setCurrentIndex(FrmPus1::PageLedgerIndex);
        PageLedger& p = *w->Page9;
        for (int month : {1, 2, 3}) {
            p.Dtp원재료수불->setDate(QDate(2024, month, 9));
            w->CmdQry_Click();
            const FlexGrid& g = *p.Msfg9;
            QVERIFY2(g.Rows() > (month < 3 ? 60 : 8), qPrintable(QString::number(g.Rows())));   // March up to the 5th
            QHash<QString, QString> last;
            QSet<QString> lots;
            for (int r = 1; r < g.Rows(); ++r) {
                const QString lot = g.TextMatrix(r, 3);
                lots << lot;
                QVERIFY(!lot.trimmed().isEmpty());
                if (last.contains(lot))
                    QCOMPARE(g.TextMatrix(r, 4), last[lot]);
                last[lot] = g.TextMatrix(r, 12);
            }
            QCOMPARE(lots.contains(QStringLiteral("SEA PRIDE-S2")), month < 3);
        }
        p.Chk항목합->click();
        w->CmdQry_Click();
        QVERIFY(p.Msfg91->Rows() > 5);
        QVERIFY(msgs.boxes.isEmpty());
    }
};

XOV_TEST_CLASS(TestDemoPurchasing)
#include "tst_demo_purchasing.moc"

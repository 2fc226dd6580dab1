// The lab's part of the demo database: bills of material in two versions that each add up to a
// tonne, the flake and molasses lines the corrections work on, components named everywhere, and
// the formula pages listing them.
#include "appsettings.h"
#include "demodatabase.h"
#include "labtest.h"
#include "page_discount.h"
#include "page_transfer.h"
#include "standardprices.h"
#include "recordset.h"
#include "routines.h"
#include "screenshot.h"
#include "testmain.h"
#include "textfit.h"

#include <QApplication>
#include <QDateEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QDate kToday(2024, 3, 5);

QVariant erp(const QString& sql)
{
    RecordSet rs;
    return OpenQuery(SqlBuilder(sql), rs) && !rs.eof() ? rs.value(0) : QVariant();
}

QVariant plant(const QString& sql)
{
    RecordSet rs;
    return OpenPlantQuery(SqlBuilder(sql), rs) && !rs.eof() ? rs.value(0) : QVariant();
}

// The captions of `page` that crowd what stands beside them: a push button whose caption leaves
// less than 5 pixels on either side, an option whose caption comes nearer than 6 pixels to the
// control right of it in its row.
QStringList CrowdedCaptions(QWidget* page)
{
    QStringList out;
    const QList<QAbstractButton*> buttons = page->findChildren<QAbstractButton*>();
    for (QAbstractButton* b : buttons) {
        if (!xovtest::ShownIn(b, page) || b->text().isEmpty())
            continue;
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        const int text = xovtest::TextWidth(b->fontMetrics(), b->text(), true);
        if (qobject_cast<QPushButton*>(b)) {
            const QRect contents = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
            if (contents.width() - text < 10)
                out << QStringLiteral("%1 \"%2\": %3 px of room for %4").arg(b->objectName(), b->text()).arg(contents.width()).arg(text);
        } else if (qobject_cast<QRadioButton*>(b)) {
            const QRect contents = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b);
            const int end = b->x() + contents.left() + text;
            for (QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (w == b || !xovtest::ShownIn(w, page) || w->x() <= b->x() || w->x() >= end + 6)
                    continue;
                if (w->y() < b->y() + b->height() && b->y() < w->y() + w->height())
                    out << QStringLiteral("%1 \"%2\" ends %3 px before %4").arg(b->objectName(), b->text()).arg(w->x() - end).arg(w->objectName());
            }
        }
    }
    return out;
}

// The demo database of kToday made in `dir` and opened on both connections.
bool openDemo(const QTemporaryDir& dir, QString* error)
{
    ResetConnectionsForTests();
    AppPaths::useSettingsFile(dir.filePath(QStringLiteral("DEZ.ini")));
    AppPaths::init(dir.path());
    if (!CopyDemoDatabase(dir.path(), kToday, QTime(), error))
        return false;
    OpenErpConnection();
    OpenPlantConnection();
    return true;
}
} // namespace

class TestDemoLab : public QObject {
    Q_OBJECT

private slots:
    void formulasInTwoVersions()
    {
        TestDatabase db(false);
        QTemporaryDir dir;
        QString error;
        QVERIFY2(openDemo(dir, &error), qPrintable(error));

        // The newer version starts in the week after the day the database is made and stays open;
        // the older one ends the day before it.
        const int newFrom = erp("select max(ixefff) from proddta.f3002").toInt();
        const QDate newDay = QDate::fromString(erp("select to_char(f_get_jd(max(ixefff)),'yyyymmdd') from proddta.f3002").toString(),
                                               QStringLiteral("yyyyMMdd"));
        QVERIFY(newDay > kToday && newDay <= kToday.addDays(7));
        QCOMPARE(erp("select count(distinct ixefft) from proddta.f3002 where ixefff = " + QString::number(newFrom)).toInt(), 1);
        QCOMPARE(erp("select max(ixefft) from proddta.f3002").toInt(), int(ToJulian(QDate(2040, 12, 31))));
        QCOMPARE(erp("select count(*) from proddta.f3002 where ixefff < " + QString::number(newFrom)
                     + " and ixefft <> f_get_dj(" + newDay.addDays(-1).toString("yyyyMMdd") + ")").toInt(), 0);
        // Each product and version adds up to a tonne; every digit-led ERP feed item and every
        // plant product has both versions.
        QCOMPARE(erp("select count(*) from (select ixkitl, ixefff from proddta.f3002 group by ixkitl, ixefff "
                     "having sum(ixqnty) <> 100000)").toInt(), 0);
        QCOMPARE(erp("select count(distinct ixkitl) from proddta.f3002 where ixefff = " + QString::number(newFrom)).toInt(), 29);
        QCOMPARE(erp("select count(*) from (select ixkitl from proddta.f3002 group by ixkitl having count(distinct ixefff) <> 2)").toInt(), 0);
        // Flake products hold the corn flake; those in paper bags the molasses at 30 with 15 kg or more.
        QCOMPARE(erp("select count(distinct ixkitl) from proddta.f3002 where substr(ixkitl,5,1) = 'F' "
                     "and trim(ixlitm) = '11001BF'").toInt(), 3);
        QCOMPARE(erp("select count(*) from proddta.f3002 where ixkitl like '____F_P%' and trim(ixlitm) = '61101AZ' "
                     "and ixopsq = 3000 and ixqnty >= 1500").toInt(), 4);
        // Letter-led formulas of the plant's products, and a premix in pieces.
        QCOMPARE(erp("select count(distinct ixkitl) from proddta.f3002 where ixkitl like 'F%'").toInt(),
                 plant("select count(*) from item where itemcode like 'F%'").toInt());
        QVERIFY(erp("select count(*) from proddta.f3002 where trim(ixum) = 'PC' and ixlitm like '9%'").toInt() > 0);
        // Every product and component is named in the ERP and every component in the plant.
        QCOMPARE(erp("select count(*) from proddta.f3002 where f_get_item('18', ixkitl) is null "
                     "or f_get_item('18', ixlitm) is null").toInt(), 0);
        const QVariant components = erp("select count(distinct trim(ixlitm)) from proddta.f3002");
        QCOMPARE(plant("select count(*) from ingred where ingredcode in ('11001BF','61101AZ','11003AC','12002AC',"
                       "'13002AC','15002AC','9100001','9200001','9300001','9400001')"), components);

        // The plant's side: a factor for every micro product with a formula, applied formulas of
        // every plant product in version '01' and of some in later versions, temporary rows.
        QCOMPARE(plant("select count(*) from micro_item").toInt(),
                 erp("select count(distinct ixkitl) from proddta.f3002 where substr(ixkitl,1,1) between '0' and '9'").toInt());
        QCOMPARE(plant("select count(*) from item where itemcode like 'F_____' "
                       "and itemcode not in (select itemcode from formula where ver = '01')").toInt(), 0);
        QCOMPARE(plant("select count(distinct itemcode) from formula where ver > '01'").toInt(), 5);
        QCOMPARE(plant("select count(*) from (select formcode from formula where itemcode = 'F10101' group by formcode "
                       "having count(distinct ver) = 3)").toInt(), 1);
        QCOMPARE(plant("select count(*) from (select ver from formula where itemcode = 'F10101' group by ver "
                       "having count(*) < (select count(*) from formula where itemcode = 'F10101' and ver = '01'))").toInt(), 1);
        QVERIFY(plant("select count(*) from micro_formula").toInt() > 0);
        QVERIFY(plant("select count(*) from tempformula").toInt() > 0);
        QVERIFY(plant("select count(*) from micro_tempformula where weight > 0").toInt() > 0);
        QCOMPARE(plant("select count(*) from formula a left join ingred b on a.ingredcode = b.ingredcode "
                       "where b.ingredname is null").toInt(), 0);

        // Page 3 lists the newer version with its components and names.
        auto w = OpenLab();
        w->SSTab1->setCurrentIndex(FrmLab1::PageTransferIndex);
        w->DTPicker1->setDate(newDay);
        w->DTPicker2->setDate(QDate(2040, 12, 31));
        w->CmdQry_Click();
        const FlexGrid& g = *w->Page3->Msfg21;
        QVERIFY(g.Rows() > 150);
        for (int r = 1; r < g.Rows(); ++r)
            QVERIFY2(!g.TextMatrix(r, lab::BomLineColumn::ProductName).isEmpty() && !g.TextMatrix(r, lab::BomLineColumn::IngredientName).isEmpty(), qPrintable(RowTexts(g, r).join('|')));
        QCOMPARE(g.TextMatrix(1, lab::BomLineColumn::Start), " " + newDay.toString("yyyy-MM-dd"));
        // At the size of a 1280 x 768 screen's main window in the program's font, the page's
        // options and buttons show their captions whole with room around them.
        w->setFont(QFont(QStringLiteral("NanumGothic"), 9));
        w->setGeometry(0, 0, 1280, 740);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QApplication::processEvents();
        const QStringList cut = xovtest::TextsCutOff(w->Page3) + CrowdedCaptions(w->Page3);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        xovtest::Shoot(QStringLiteral("133-lab-page3.png"));
        w.reset();
        ResetConnectionsForTests();
    }

    void standardPricesOfTheDemoSales()
    {
        TestDatabase db(false);
        QTemporaryDir dir;
        QString error;
        QVERIFY2(openDemo(dir, &error), qPrintable(error));

        // A row per day up to today for every item with a standard price by then; none after.
        QCOMPARE(erp("select count(*) from tesmar.lab_amt where 일자 > " + QString::number(ToJulian(kToday))).toInt(), 0);
        QCOMPARE(erp("select count(*) from (select 일자, 품명 from tesmar.lab_amt group by 일자, 품명 having count(*) > 1 "
                     "and count(distinct 단가) = 1)").toInt(), 0);
        QVERIFY(erp("select count(distinct 품명) from tesmar.lab_amt where 일자 = " + QString::number(ToJulian(kToday))).toInt() >= 10);

        // Rebuilding last month leaves its rows as they were.
        auto month = [] {
            RecordSet rs;
            SqlBuilder q;
            const StandardPriceMonth m = StandardPriceMonthBefore(kToday);
            q.line("select 일자, 품명, 단가, to_char(적용일,'yyyymmdd') from tesmar.lab_amt where 일자 >= " + q.bind(qint64(ToJulian(m.first))))
                .line("and 일자 <= " + q.bind(qint64(ToJulian(m.last))) + " order by 1, 2, 3, 4");
            QStringList out;
            if (OpenQuery(q, rs))
                for (rs.moveFirst(); !rs.eof(); rs.moveNext())
                    out << QStringList{rs.text(0), rs.text(1), rs.text(2), rs.text(3)}.join('|');
            return out;
        };
        const QStringList before = month();
        QVERIFY(before.size() > 290);
        {
            const StandardPriceMonth m = StandardPriceMonthBefore(kToday);
            Transaction t(Db::Erp, "openDemo");
            QVERIFY(t.execute(StandardPriceDeleteQuery(m.first, m.last)));
            QVERIFY(t.execute(StandardPriceInsertQuery(m.first, m.last)));
            QVERIFY(t.commit());
        }
        QCOMPARE(month(), before);

        // Page 0 lists the last quarter's sales of every kind of customer with their standard value.
        auto w = OpenLab();
        w->DTPicker1->setDate(kToday.addMonths(-3));
        w->DTPicker2->setDate(kToday);
        w->CmdQry_Click();
        const FlexGrid& g = *w->Page0->Msfg;
        QVERIFY(g.Rows() > 20);
        for (int r = 1; r < g.Rows(); ++r)
            QVERIFY2(!g.TextMatrix(r, DiscountSummaryColumn::Standard).isEmpty() && !g.TextMatrix(r, DiscountSummaryColumn::Rate).isEmpty(), qPrintable(RowTexts(g, r).join('|')));
        QVERIFY(w->Page0->LblWt->text().endsWith(" Kg"));
        QVERIFY(w->Page0->LblAmt->text().endsWith(" 원"));
        QVERIFY(db.msgs.texts().isEmpty());
        w.reset();
        ResetConnectionsForTests();
    }
};

XOV_TEST_CLASS(TestDemoLab)
#include "tst_demo_lab.moc"

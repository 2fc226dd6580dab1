// The sales part of the demo database: every code it carries resolves, every customer is found
// by its business number, and each demo login sees its own customers in the window.
#include "appsettings.h"
#include "demodatabase.h"
#include "collectionspage.h"
#include "customerdirectorypage.h"
#include "dailysalespage.h"
#include "directoryquery.h"
#include "loginstate.h"
#include "pricelistquery.h"
#include "report.h"
#include "frmprint.h"
#include "numberformat.h"
#include "pricelistpage.h"
#include "salescollectionpage.h"
#include "recordset.h"
#include "salesrules.h"
#include "sale2filterbar.h"
#include "sale2test.h"
#include "salesrows.h"
#include "engine.h"
#include "testmain.h"
#include "screenshot.h"
#include "textfit.h"

#include "flexgrid.h"

#include <QScopeGuard>

#include <QFile>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace CustomerDirectoryColumn = directory::CustomerDirectoryColumn;
namespace DiscountRateColumn = pricelist::DiscountRateColumn;

namespace {
int count(const QString& sql)
{
    RecordSet rs;
    if (RunQuery(Db::Erp, SqlBuilder(sql), rs) != QueryOutcome::Rows)
        return -1;
    return rs.value(0).toInt();
}

// All rows of a query, each row's cells as variants.
QList<QVariantList> table(const QString& sql)
{
    RecordSet rs;
    QList<QVariantList> out;
    if (RunQuery(Db::Erp, SqlBuilder(sql), rs) != QueryOutcome::Rows)
        return out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        QVariantList row;
        for (int c = 0; c < rs.fieldCount(); ++c)
            row << rs.value(c);
        out << row;
    }
    return out;
}

QDate dayOf(const QVariant& julian)
{
    return OracleSqlite::fromJulian(julian.toLongLong());
}

QString monthOf(const QDate& d)
{
    return d.toString(QStringLiteral("yyyy/MM"));
}

QStringList items(const QComboBox* c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}
// Where a label's text is drawn, in its parent's coordinates.
QRect TextRect(const QLabel& l)
{
    const QRect r = l.style()->itemTextRect(l.fontMetrics(), l.contentsRect(), int(l.alignment()), true, l.text());
    return r.translated(l.pos());
}
// Every test looks at the demo made on one day (a Thursday with the month's sales behind it), so
// that the program makes one demo only.
const QDate kDemoDay(2024, 3, 28);
} // namespace

class TestDemoSales : public QObject {
    Q_OBJECT

private slots:
    void customersResolve()
    {
        DemoDatabase demo(kDemoDay);
        QVERIFY(demo.ok());
        const QString part = QStringLiteral("(aban8 between 30010 and 30099 or aban8 = 42120)");
        const int customers = count("select count(*) from proddta.f0101 where " + part);
        QVERIFY(customers >= 60);
        // Each: a customer with a home store that has a name, found by its business number,
        // with an address and a credit limit.
        QCOMPARE(count("select count(*) from proddta.f0101 where " + part + " and trim(abat1) = 'C' "
                       "and f_get_item('1', abmcu) is not null and f_bizplay('7', abtax) = aban8 "
                       "and f_get_item('2', aban8) is not null"), customers);
        QCOMPARE(count("select count(distinct a.aban8) from proddta.f0101 a join proddta.f0116 b on b.alan8 = a.aban8 "
                       "join proddta.f03012 c on c.aian8 = a.aban8 where " + part + " and c.aiacl > 0"), customers);
        // Stopped and bad-debt customers beside the ordinary ones, whose status is ten blanks.
        QVERIFY(count("select count(*) from proddta.f0101 where " + part + " and trim(absic) = 'J'") >= 2);
        QVERIFY(count("select count(*) from proddta.f0101 where " + part + " and trim(absic) = 'D'") >= 2);
        QCOMPARE(count("select count(*) from proddta.f0101 where absic is null"), 0);
        // Groups: all but three customers, groups 1 to 5, four salesmen, two heads of groups.
        QCOMPARE(count("select count(*) from tesmar.custgb where 거래처 between 30010 and 30099 or 거래처 = 42120"),
                 customers - 3);
        QCOMPARE(count("select count(distinct 그룹) from tesmar.custgb where 담당자 is not null"), 5);
        QCOMPARE(count("select count(distinct 담당자) from tesmar.custgb"), 4);
        QCOMPARE(count("select count(distinct 대표거래처) from tesmar.custgb where 대표거래처 <> 거래처"), 2);
        QCOMPARE(count("select count(*) from tesmar.custgb where 대표거래처 not in (select aban8 from proddta.f0101)"), 0);
        // Every store of the regions has a name; every region has stores.
        QCOMPARE(count("select count(*) from tesmar.sales_dept where f_get_item('1', 직매소) is null"), 0);
        QCOMPARE(count("select count(distinct 사업장코드) from tesmar.sales_dept"), 7);
        QVERIFY(demo.msgs.boxes.isEmpty());
    }

    void loginsSeeTheirCustomers()
    {
        DemoDatabase demo(kDemoDay);
        QVERIFY(demo.ok());
        QVERIFY(demo.login("DEM20002"));
        auto own = std::make_unique<FrmSale2>();
        own->Form_Load();
        const QStringList mine = items(own->Filters->CboCust);
        QVERIFY(mine.size() >= 16);
        QVERIFY(mine.contains(QStringLiteral("30010 [은빛농장]")));
        QCOMPARE(items(own->Filters->CboDept), (QStringList{"11000 [본사영업팀]", "18000 [영천공장]"}));
        QCOMPARE(items(own->Filters->Cbo축종), (QStringList{"양계", "양돈"}));
        QVERIFY(items(own->Filters->Cbo영맨).contains(QStringLiteral("20002 [이영업]")));

        QVERIFY(demo.login("DEM10001"));
        auto all = std::make_unique<FrmSale2>();
        all->Form_Load();
        QVERIFY(items(all->Filters->CboCust).size() > mine.size());
        QVERIFY(items(all->Filters->CboDept).contains(QStringLiteral("14220 [전주영업소]")));
        QCOMPARE(items(all->Filters->Cbo영맨).size(), 5);
        QVERIFY(demo.msgs.boxes.isEmpty());
    }

    // Page 4 and page 7 on the demo: the latest prices of the products, the discount rows of
    // DEM20002's customers, his directory of two stores, and the plant's list for DEM10001.
    void pricesAndDirectory()
    {
        const QDate today = kDemoDay;
        DemoDatabase demo(today);
        QVERIFY(demo.ok());
        QVERIFY(demo.login("DEM10001"));
        SetServerDate(today.toString("yyyyMMdd"));
        {
            auto w = std::make_unique<FrmSale2>();
            w->Form_Load();
            w->Page4->CmdUnit_Click();
            QSet<QString> listed;
            for (int r = 1; r < w->Page4->Msfg4->Rows(); ++r)
                listed.insert(w->Page4->Msfg4->TextMatrix(r, 1));
            QSet<QString> products;
            for (const QVariantList& r : table("select trim(imlitm) from proddta.f4101 a where imglpt in ('QZ30','QZ40','QZ50') "
                                               "and imstkt <> 'O' and exists (select 1 from proddta.f3460 "
                                               "where mftypf = 'PS' and mflitm = a.imlitm)"))
                products.insert(r[0].toString());
            QVERIFY(products.size() >= 10);
            QCOMPARE(listed, products);
            w->Page7->Cmd71_Click();
            QVERIFY(w->Page7->Msfg71->Rows() > 60);
            QVERIFY(GridColumnTexts(*w->Page7->Msfg71, 2).contains(QStringLiteral(" ")));
        }
        QVERIFY(demo.login("DEM20002"));
        SetServerDate(today.toString("yyyyMMdd"));
        auto own = std::make_unique<FrmSale2>();
        own->Form_Load();
        PriceListPage* prices = own->Page4;
        prices->CmdDc1_Click();
        prices->CmdDc_Click();
        FlexGrid& dc = *prices->MsfgDc;
        QVERIFY(dc.Rows() > 10);
        QVERIFY(GridColumnTexts(dc, DiscountRateColumn::Check).contains(QStringLiteral("X")));
        for (int r = 1; r < dc.Rows(); ++r)
            QVERIFY(!dc.TextMatrix(r, DiscountRateColumn::ShippedPrice).isEmpty());
        QCOMPARE(xovtest::GridCellsCut(dc, QStringLiteral("MsfgDc")), QStringList());
        own->Page7->CmdAddr_Click();
        FlexGrid& dir = *own->Page7->Msfg7;
        QSet<QString> stores;
        for (int r = 1; r < dir.Rows(); ++r)
            stores.insert(dir.TextMatrix(r, CustomerDirectoryColumn::Store));
        QCOMPARE(stores, QSet<QString>{QStringLiteral("본사영업팀")});
        QVERIFY(dir.Rows() > 8);
        QVERIFY(GridColumnTexts(dir, 5).contains(QStringLiteral("30095")));
        QVERIFY(demo.msgs.boxes.isEmpty());
    }

    // Page 0's tools on the demo: last month's movements with two dates, the vehicle errors of
    // the delivery customer, a priced item on the order pad.
    void dailyTools()
    {
        const QDate today = kDemoDay;
        DemoDatabase demo(today);
        QVERIFY(demo.ok());
        QVERIFY(demo.login("DEM10001"));
        auto w = std::make_unique<FrmSale2>();
        w->Form_Load();
        DailySalesPage* p = w->Page0;
        QVERIFY(!p->CmdDtChk2->isHidden());
        w->Filters->DTPicker1->setDate(today.addMonths(-1));
        w->Filters->DTPicker2->setDate(today);
        p->CmdDtChk1_Click();
        QVERIFY(p->MsfgDtChk->Rows() > 3);
        QVERIFY(GridColumnTexts(*p->MsfgDtChk, 5).contains(QString()));
        p->Cmd배송차량오류조회_Click();
        QVERIFY(p->Msfg배송차량오류->Rows() >= 3);
        const QStringList customers = GridColumnTexts(*p->Msfg배송차량오류, 2);
        QCOMPARE(QSet<QString>(customers.begin(), customers.end()), QSet<QString>{QStringLiteral("42120")});
        // Both frames' orders, customers, items and days readable.
        QCOMPARE(xovtest::GridCellsCut(*p->MsfgDtChk, QStringLiteral("MsfgDtChk"))
                     + xovtest::GridCellsCut(*p->Msfg배송차량오류, QStringLiteral("Msfg배송차량오류")),
                 QStringList());
        p->CmdOrder_Click();
        p->CboCustOrder->setEditText(QStringLiteral("30012 [은빛농장]"));
        QVERIFY(p->CboItem->count() >= 1);
        p->CboItem->setCurrentIndex(0);
        double price = 0;
        QVERIFY(ParseNumber(p->LblDanga->text(), &price) && price > 0);
        QVERIFY(demo.msgs.boxes.isEmpty());
    }

    void salesTablesResolve()
    {
        DemoDatabase demo(kDemoDay);
        QVERIFY(demo.ok());
        // Each code of the sales tables has a name.
        struct Check { const char* rows; const char* resolved; };
        const Check checks[] = {
            {"proddta.f4211", "f_get_item('1', sdemcu) is not null and f_get_item('2', sdan8) is not null "
                              "and f_get_item('18', sdlitm) is not null and f_get_item('12', sditm) = trim(sdlitm)"},
            {"proddta.f58k4250", "f_get_item('1', qzmcu) is not null and f_get_item('2', qzan8) is not null "
                                 "and f_get_item('18', qzlitm) is not null"},
            {"tesmar.f58k4250", "f_get_item('18', qzlitm) is not null"},
            {"proddta.f58k4252", "f_get_item('1', krmcu) is not null and f_get_item('2', kran8) is not null"},
            {"proddta.f03b13", "f_get_item('2', ryan8) is not null and trim(ryalph) = f_get_item('2', ryan8)"},
            {"proddta.f3460", "f_get_item('12', mfitm) = trim(mflitm) and f_get_item('1', mfmcu) is not null"},
            {"proddta.f3460 where mftypf = 'PE'", "f_get_item('2', mfan8) is not null"},
            {"proddta.f0115", "f_get_item('2', wpan8) is not null"},
            {"proddta.f4201", "f_get_item('2', shan8) is not null"},
            {"proddta.f4106 where bpitm is not null", "f_get_item('12', bpitm) = trim(bplitm) and f_get_danga(bpan8, bplitm) > 0"},
        };
        for (const Check& c : checks) {
            const QString rows = QString::fromUtf8(c.rows);
            const int total = count("select count(*) from " + rows);
            const int resolved = count("select count(*) from " + rows
                                       + (rows.contains(QLatin1String(" where ")) ? " and " : " where ")
                                       + QString::fromUtf8(c.resolved));
            QVERIFY2(total > 0, c.rows);
            QVERIFY2(resolved == total, qPrintable(QStringLiteral("%1: %2 of %3").arg(rows).arg(resolved).arg(total)));
        }
        // The livestock kinds of the sold items have names; the item no longer stocked is left
        // out of the price lists.
        QCOMPARE(count("select count(*) from proddta.f4211 a join proddta.f4101 b on b.imitm = a.sditm "
                       "where f_get_item(16, b.imsrp2) is null"), 0);
        QCOMPARE(count("select count(*) from proddta.f4101 where imstkt = 'O'"), 1);
        QCOMPARE(count("select count(*) from proddta.f4101 where imstkt is null"), 0);
        // The kinds, statuses, units, taxes and vehicles the pages tell apart.
        QCOMPARE(count("select count(distinct sddcto) from proddta.f4211"), 6);
        QVERIFY(count("select count(*) from proddta.f4211 where sdlttr > 912") > 0);
        QVERIFY(count("select count(*) from proddta.f4211 where sdlttr >= 502 and sdlttr < 620") > 0);
        QVERIFY(count("select count(*) from proddta.f4211 where sdnxtr = '999'") > 0);
        // (The production part's order lines, 550001 on, add a tonne unit of their own.)
        QCOMPARE(count("select count(distinct sduom) from proddta.f4211 where sddoco < 550001 or sddoco > 559999"), 5);
        QVERIFY(count("select count(*) from proddta.f4211 where trim(sdexr1) = 'V'") > 0);
        QVERIFY(count("select count(*) from proddta.f4211 where trim(sdexr1) is null") > 0);
        QVERIFY(count("select count(*) from proddta.f4211 where sdcars = 0") > 0);
        QCOMPARE(count("select count(*) from proddta.f4211 where sdcars <> 0 and (sdcars < 1000 or sdcars > 9999)"), 0);
        QCOMPARE(count("select count(*) from proddta.f4211 where sduprc = 0"), 2);
        QVERIFY(count("select count(*) from proddta.f03b13 where rynfvd = 'N' and ryvdgj >= rydmtj") == 3);
        QCOMPARE(count("select count(*) from proddta.f03b13 where rytyin = 'G'"), 1);
        QCOMPARE(count("select count(distinct ryddst) from proddta.f03b13"), 3);
        QVERIFY(count("select count(*) from proddta.f4211 a where not exists (select 1 from proddta.f4201 "
                      "where shdoco = a.sddoco and shdcto = a.sddcto)") == 0);
        QCOMPARE(count("select count(*) from proddta.f42199 where sllttr = '520' and slnxtr = '524'"),
                 count("select count(*) from proddta.f4211"));
        // Customer prices: one fraction of a won, three base prices that differ from the rule's.
        QCOMPARE(count("select count(*) from proddta.f3460 where mftypf = 'PE' and mod(mffqt, 100) <> 0"), 1);
        QCOMPARE(count("select count(distinct mfan8) from proddta.f3460 where mftypf = 'PE'"), 15);
        QCOMPARE(count("select count(*) from proddta.f4106 b join " + salesrules::CustomerPrices()
                       + " p on p.mfan8 = b.bpan8 and p.mfitm = b.bpitm where b.bpuprc / 10000.0 <> p.danga"), 3);
        QVERIFY(demo.msgs.boxes.isEmpty());
    }

    // Per month: the summary against the confirmed lines, the month-end balances against the
    // lines and receipts; shown in a grid.
    void summaryAndBalancesAgree()
    {
        const QDate today = kDemoDay;
        DemoDatabase demo(today);
        QVERIFY(demo.ok());
        struct Month {
            double summaryKg = 0, linesKg = 0;
            qint64 summaryTotal = 0, linesTotal = 0;
            qint64 balance = 0, recomputed = 0;
            bool ownLines = false, otherLines = false, ownBalance = false, otherBalance = false;
            bool ownReceipt = false, otherReceipt = false;
        };
        QMap<QString, Month> months;
        QSet<int> own;
        for (const QVariantList& r : table("select 거래처 from tesmar.custgb where 담당자 = '20002' and 그룹 in ('1','2')"))
            own.insert(r[0].toInt());
        QVERIFY(own.size() >= 16);
        for (const QVariantList& r : table("select qzdgj, sum(qzitwt), sum(qzag), sum(qzatxa + qzstam) from proddta.f58k4250 group by qzdgj")) {
            Month& m = months[monthOf(dayOf(r[0]))];
            m.summaryKg += r[1].toDouble() / 10000.0;
            m.summaryTotal += r[2].toLongLong();
            QCOMPARE(r[2].toLongLong(), r[3].toLongLong());
        }
        // The lines the generator counts as sold: confirmed (620), by their GL day.
        QMap<int, QMap<QDate, qint64>> flows;   // customer -> day -> change of the balance
        for (const QVariantList& r : table("select sddgl, sdan8, sditwt, sdaexp + " + salesrules::Vat()
                                           + ", sdlttr from proddta.f4211")) {
            Month& m = months[monthOf(dayOf(r[0]))];
            (own.contains(r[1].toInt()) ? m.ownLines : m.otherLines) = true;
            if (r[4].toString() != u"620")
                continue;
            m.linesKg += r[2].toDouble() / 10000.0;
            m.linesTotal += r[3].toLongLong();
            flows[r[1].toInt()][dayOf(r[0])] += r[3].toLongLong();
        }
        for (const QVariantList& r : table("select rydmtj, ryan8, ryckam, rynfvd, ryvdgj from proddta.f03b13")) {
            const QDate day = dayOf(r[0]);
            (own.contains(r[1].toInt()) ? months[monthOf(day)].ownReceipt : months[monthOf(day)].otherReceipt) = true;
            flows[r[1].toInt()][day] -= r[2].toLongLong();
            if (r[3].toString() == u"N")
                flows[r[1].toInt()][dayOf(r[4])] += r[2].toLongLong();
        }
        // Month-end balances: each equals the one before plus the month's changes.
        QMap<int, QList<QPair<QDate, qint64>>> ends;
        for (const QVariantList& r : table("select krdgj, kran8, krenbl from proddta.f58k4252 order by kran8, krdgj")) {
            const QDate day = dayOf(r[0]);
            if (day.day() == day.daysInMonth())
                ends[r[1].toInt()] << qMakePair(day, r[2].toLongLong());
        }
        int checked = 0;
        for (auto c = ends.begin(); c != ends.end(); ++c) {
            const auto& list = c.value();
            for (int i = 0; i < list.size(); ++i) {
                Month& m = months[monthOf(list[i].first)];
                m.balance += list[i].second;
                (own.contains(c.key()) ? m.ownBalance : m.otherBalance) = true;
                if (i == 0) {
                    m.recomputed += list[i].second;
                    continue;
                }
                qint64 change = 0;
                const auto& f = flows.value(c.key());
                for (auto d = f.upperBound(list[i - 1].first); d != f.end() && d.key() <= list[i].first; ++d)
                    change += d.value();
                QCOMPARE(list[i].second, list[i - 1].second + change);
                m.recomputed += list[i - 1].second + change;
                ++checked;
            }
        }
        QVERIFY(checked > 500);

        FlexGrid grid;
        grid.setFont(QFont(QStringLiteral("NanumGothic"), 9));
        const QStringList heads{"월", "요약 중량(KG)", "라인 중량(KG)", "요약 합계액", "라인 합계액", "월말 미수금", "재계산 미수금"};
        grid.setCols(int(heads.size()));
        grid.setRows(int(months.size()) + 1);
        for (int c = 0; c < heads.size(); ++c) {
            grid.setTextMatrix(0, c, heads[c]);
            grid.setColWidth(c, c == 0 ? 1000 : 1900);
        }
        QLocale loc(QLocale::English);
        int r = 1;
        for (auto m = months.begin(); m != months.end(); ++m, ++r) {
            const Month& x = m.value();
            QVERIFY2(x.ownLines && x.otherLines, qPrintable(m.key()));
            QVERIFY2(x.ownReceipt && x.otherReceipt, qPrintable(m.key()));
            QCOMPARE(x.summaryTotal, x.linesTotal);
            QCOMPARE(qRound64(x.summaryKg), qRound64(x.linesKg));
            // A month that has not ended by the demo's day has no month-end balance yet.
            const QDate monthEnd = QDate::fromString(m.key() + QStringLiteral("/01"), QStringLiteral("yyyy/MM/dd")).addMonths(1).addDays(-1);
            if (monthEnd <= today) {
                QVERIFY2(x.ownBalance && x.otherBalance, qPrintable(m.key()));
                QCOMPARE(x.balance, x.recomputed);
            }
            const QStringList cells{m.key(), loc.toString(qRound64(x.summaryKg)), loc.toString(qRound64(x.linesKg)),
                                    loc.toString(x.summaryTotal), loc.toString(x.linesTotal), loc.toString(x.balance),
                                    loc.toString(x.recomputed)};
            for (int c = 0; c < cells.size(); ++c) {
                grid.setTextMatrix(r, c, cells[c]);
                grid.setColAlignment(c, c == 0 ? flexAlignCenterCenter : flexAlignRightCenter);
            }
        }
        QCOMPARE(months.size(), 13);
        grid.resize(920, 22 * (int(months.size()) + 2));
        const QString shot = QDir::temp().filePath(QStringLiteral("tst_demo_sales_months.png"));
        QVERIFY(grid.grab().save(shot));
        qInfo("demo sales by month: %s", qPrintable(shot));
        QVERIFY(demo.msgs.boxes.isEmpty());
    }

    // The collection pages for the salesman DEM20002 and the management's DEM10001: last week's
    // totals with receipts, the last aggregation day, last month's receipts and a ledger found by
    // a piece of a name that other salesmen's customers share.
    void collectionPages()
    {
        const QDate today = kDemoDay;
        DemoDatabase demo(today);
        QVERIFY(demo.ok());
        QSet<QString> own;
        for (const QVariantList& r : table("select f_get_item('2', 거래처) from tesmar.custgb where 담당자 = '20002'"))
            own.insert(r[0].toString());
        auto names = [](FlexGrid* g, int col) {
            QSet<QString> out;
            for (int r = 1; r < g->Rows(); ++r)
                out.insert(g->TextMatrix(r, col).trimmed());
            return out;
        };
        int everyStore = 0;
        for (const char* id : {"DEM20002", "DEM10001"}) {
            QVERIFY(demo.login(QString::fromLatin1(id)));
            FrmSale2 w;
            w.Form_Load();
            w.Filters->DTPicker1->setDate(today.addDays(-7));
            w.Filters->DTPicker2->setDate(today);
            SalesCollectionPage* p3 = w.Page3;
            p3->CmdTot_Click();
            QVERIFY(p3->Msfg3->Rows() > 10);
            QStringList kinds;
            for (int r = 1; r < p3->Msfg3->Rows(); ++r)
                kinds << p3->Msfg3->TextMatrix(r, 4);
            QVERIFY(kinds.contains(QStringLiteral("입금")));
            QCOMPARE(p3->Lbl_ip->text(), today.addDays(-6).toString(QStringLiteral("yyyy-MM-dd")));
            w.Filters->DTPicker1->setDate(today.addMonths(-1));
            w.Filters->DTPicker2->setDate(today);
            w.Page5->CmdSu_Click();
            const QSet<QString> receipts = names(w.Page5->Msfg5, 6);
            QVERIFY(receipts.size() > 3);
            if (QByteArray(id) == "DEM20002") {
                QVERIFY(own.contains(names(p3->Msfg3, 3)));
                QVERIFY(own.contains(receipts));
                p3->Cbo실판수거래처->setEditText(QStringLiteral("솔밭"));
                p3->Dtp3일자1->setDate(today.addMonths(-2));
                p3->Dtp3일자2->setDate(today);
                p3->Cmd3조회_Click();
                QCOMPARE(p3->Lbl3거래처명->text(), QStringLiteral("솔밭축산"));
                QVERIFY(p3->Msfg031->Rows() > 3);
            } else {
                everyStore = int(receipts.size());
            }
        }
        QVERIFY(everyStore > int(own.size()));
    }

    // The sales and collection totals of the demo's whole year: every total of
    // the label bar shows its whole figure in a font that reads (the year's supply amount runs to
    // billions), and the bar and the correction button after it stay inside the page.
    void yearTotalsWhole()
    {
        const QDate today = kDemoDay;
        DemoDatabase demo(today);
        QVERIFY(demo.ok());
        QVERIFY(demo.login("DEM10001"));
        // The program's font, as the users' windows are built in it.
        const QFont appFont = QApplication::font();
        QApplication::setFont(QFont(QStringLiteral("NanumGothic"), 9));
        const auto restore = qScopeGuard([&] { QApplication::setFont(appFont); });
        FrmSale2 w;
        w.Form_Load();
        w.setGeometry(0, 0, 1280, 740);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.SSTab1->setCurrentIndex(FrmSale2::PageSalesCollection);
        w.Filters->DTPicker1->setDate(QDate(today.year(), today.month(), 1).addMonths(-12));
        w.Filters->DTPicker2->setDate(today);
        SalesCollectionPage* p = w.Page3;
        p->CmdTot_Click();
        QVERIFY(p->Msfg3->Rows() > 100);
        QVERIFY2(p->LblAmt->text().size() >= 11, qPrintable(p->LblAmt->text()));
        QCOMPARE(xovtest::TextsCutOff(p->Frame7), QStringList());
        for (const QWidget* c : {static_cast<QWidget*>(p->Frame7), static_cast<QWidget*>(p->Cmd미수강제)})
            QVERIFY2(p->rect().contains(c->geometry()),
                     qPrintable(QStringLiteral("%1 ends at %2 in a page of %3").arg(c->objectName()).arg(c->geometry().right()).arg(p->width())));
        xovtest::Shoot(QStringLiteral("fit-salescollection-year.png"));
    }

    // The window as the demo user sees it, at the size of a 1280 x 768 screen's main window. The
    // row count of a day's sales above the grid ("총 n 건") stands clear of the blue VAT note under
    // it and of the selection sum beside it.
    void screenshot()
    {
        DemoDatabase demo(kDemoDay);
        QVERIFY(demo.ok());
        QVERIFY(demo.login("DEM10001"));
        FrmSale2 w;
        w.setFont(QFont(QStringLiteral("NanumGothic"), 9));
        w.Form_Load();
        w.resize(1270, 700);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.Filters->DTPicker1->setDate(kDemoDay.addMonths(-1));
        w.CmdQry->click();
        QVERIFY2(w.LblH->text().startsWith(QStringLiteral("총 ")), qPrintable(w.LblH->text()));
        w.lblsum->setText(QStringLiteral("12,345,678"));
        xovtest::Shoot(QStringLiteral("133-frmsale2.png"));
        const QRect count = TextRect(*w.LblH);
        for (const QLabel* note : {w.Label58, w.lblsum, w.Label63})
            QVERIFY2(!count.intersects(TextRect(*note)),
                     qPrintable(QStringLiteral("%1 over %2").arg(w.LblH->text(), note->objectName())));
        w.Filters->CboDept->setCurrentIndex(w.Filters->CboDept->findText(QStringLiteral("14220 [전주영업소]")));
        QVERIFY(w.Filters->CboDept->currentIndex() >= 0);
        const QString shot = QDir::temp().filePath(QStringLiteral("tst_frmsale2.png"));
        QVERIFY(w.grab().save(shot));
        qInfo("sales overview: %s", qPrintable(shot));
        QVERIFY2(demo.msgs.boxes.isEmpty(), qPrintable(demo.msgs.texts().join('\n')));
    }
    // The sales reports of the report-selection window on the demo's ERP tables: today's shipments
    // of every store or of one, a vehicle's lines of last month, a customer's ledger of last month
    // whose totals are its summary sales with VAT and its valid receipts, and the loans. The
    // ledger's page is saved as a picture.
    void salesReportsOnTheDemo()
    {
        const QDate today = kDemoDay;
        DemoDatabase demo(today);
        QVERIFY(demo.ok());
        QTemporaryDir install;
        QVERIFY(QFile::link(QStringLiteral(XOV_REPORT_SOURCE), install.filePath("report")));
        SaveSetting("Initialize", "InstallDir", install.path());
        FrmPrint::setModalHook([](FrmPrint*) {});
        auto run = [&](int code, QStringList t) {
            qint16 c = qint16(code);
            if (!ShowReport(c, t[0], t[1], t[2], t[3]))
                return QStringList{demo.msgs.texts().join(" / ")};
            return FrmPrint::existing()->report()->pageTexts().join('\n').split('\n');
        };
        auto starting = [](const QStringList& lines, const QString& head) {
            QStringList out;
            for (const QString& l : lines)
                if (l.startsWith(head))
                    out << l;
            return out;
        };
        const QLocale loc(QLocale::English);
        const qint64 day = OracleSqlite::toJulian(today);
        const qint64 febFirst = OracleSqlite::toJulian(QDate(2024, 2, 1)), febLast = OracleSqlite::toJulian(QDate(2024, 2, 29));
        const QString shipped = QStringLiteral(" from proddta.f4211 where sddcto in ('SO','SU') and sdlttr >= 540 and sdlttr <= 912 ");

        // Code 2: a group per store that shipped today; for 11000 only that store.
        const QList<QVariantList> stores = table("select distinct trim(sdemcu)" + shipped + "and sdaddj = " + QString::number(day)
                                                 + " order by 1");
        QVERIFY(stores.size() >= 2);
        QStringList groups;
        for (const QVariantList& r : stores)
            groups << "직매소 " + r[0].toString();
        QCOMPARE(starting(run(2, {"sdemcu", "", "", ""}), "직매소 "), groups);
        QCOMPARE(starting(run(2, {"11000", "", "", ""}), "직매소 "), QStringList{"직매소 11000"});

        // Code 3: vehicle 1234 over February, its quantity and weight.
        const QList<QVariantList> car = table("select sum(sduorg) / 100, sum(f_get_weight(sduom, sduorg))" + shipped
                                              + "and sdcars = 1234 and sdaddj between " + QString::number(febFirst) + " and "
                                              + QString::number(febLast));
        QVERIFY(car.value(0).value(0).toDouble() > 0);
        const QStringList vehicle = run(3, {"'1234'", "'20240201'", "'20240229'", ""});
        QVERIFY2(vehicle.contains(QStringLiteral("차량 1234 소계\t\t\t%1\t%2")
                                      .arg(loc.toString(qRound64(car[0][0].toDouble())), loc.toString(qRound64(car[0][1].toDouble())))),
                 qPrintable(vehicle.join('\n')));
        QCOMPARE(starting(vehicle, "차량 ").size(), 2);
        // Code 8: the drivers' names of the vehicles.
        QCOMPARE(starting(run(8, {"'20240201'", "'20240229'", "", ""}), "김기사\t").size(), 1);

        // Code 11: a customer of DEM20002 with sales and receipts in February.
        int an8 = 0;
        qint64 debit = 0, credit = 0;
        for (const DemoSalesCustomer& c : DemoSalesCustomers()) {
            if (c.salesman != u"20002")
                continue;
            const QString an = QString::number(c.an8);
            debit = table("select nvl(sum(qzag),0) from proddta.f58k4250 where qzan8 = " + an + " and qzdgj between "
                          + QString::number(febFirst) + " and " + QString::number(febLast))[0][0].toLongLong();
            credit = table("select nvl(sum(ryckam),0) from proddta.f03b13 where ryan8 = " + an
                           + " and ryco = '00001' and rynfvd = ' ' and rydmtj between " + QString::number(febFirst) + " and "
                           + QString::number(febLast))[0][0].toLongLong();
            if (debit > 0 && credit > 0) {
                an8 = c.an8;
                break;
            }
        }
        QVERIFY(an8);
        const QStringList ledger = run(11, {QString::number(an8), "'20240201'", "'20240229'", "sdemcu"});
        const QStringList total = starting(ledger, "거래처 계\t");
        QCOMPARE(total.size(), 1);
        QVERIFY2(total[0].endsWith("\t" + loc.toString(debit) + "\t" + loc.toString(credit)), qPrintable(total[0]));
        QCOMPARE(starting(ledger, "거래처: ").size(), 1);
        FrmPrint* viewer = FrmPrint::existing();
        viewer->resize(1000, 1300);
        viewer->show();
        QVERIFY(QTest::qWaitForWindowExposed(viewer));
        const QString shot = QDir::temp().filePath(QStringLiteral("tst_demo_sales_ledger.png"));
        QVERIFY(viewer->grab().save(shot));
        qInfo("ledger of %d: %s", an8, qPrintable(shot));
        viewer->close();

        // Code 17: the three customers' loans of the last three months.
        const QStringList loans = run(17, {"", "sdemcu", "'20240328'", ""});
        const QList<QVariantList> borrowers = table("select distinct 거래처 from tesmar.rpt_ledger where 구분 = '대여'");
        QCOMPARE(borrowers.size(), 3);
        for (const QVariantList& b : borrowers)
            QCOMPARE(starting(loans, b[0].toString() + " ").size(), 1);
        FrmPrint::setModalHook({});
        delete FrmPrint::existing();
        QVERIFY(demo.msgs.boxes.isEmpty());
    }
};

XOV_TEST_CLASS(TestDemoSales)
#include "tst_demo_sales.moc"

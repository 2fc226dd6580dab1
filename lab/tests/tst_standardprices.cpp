// The monthly rebuild of the standard prices per day ("자료생성" on page 0): the month before
// the start date's, from the company calendar and the ERP's 'PS' price rows, in one transaction.
#include "labtest.h"
#include "page_discount.h"
#include "routines.h"
#include "standardprices.h"
#include "testmain.h"

#include <QDateEdit>
#include <QTest>

namespace {
const QString kFebQuestion = QStringLiteral("2024년 02월의 할인율 내용을 생성하시겠습니까?");

void priceRow(TestDatabase& db, const QString& type, int itm, const QString& code, const QString& plant, const QDate& from,
              double price)
{
    db.exec(Db::Erp,
            "insert into proddta.f3460 (MFTYPF,MFAN8,MFITM,MFLITM,MFMCU,MFDRQJ,MFFAM,MFFQT,MFUORG) values (?,0,?,?,?,?,?,0,0)",
            {type, itm, code.leftJustified(25, QLatin1Char(' ')), plant.rightJustified(12, QLatin1Char(' ')),
             qint64(ToJulian(from)), price});
}

void storedRow(TestDatabase& db, const QDate& day, const QString& product, double price)
{
    db.exec(Db::Erp, "insert into tesmar.lab_amt (일자,품명,단가,적용일) values (?,?,?,?)",
            {qint64(ToJulian(day)), product, price, day});
}

// The calendar from December 2023 to March 2024 without 14 February; prices of three products,
// one of them in two plants; rows of January, February and March already built.
void prices(TestDatabase& db)
{
    for (QDate d(2023, 12, 1); d <= QDate(2024, 3, 31); d = d.addDays(1))
        if (d != QDate(2024, 2, 14))
            db.exec(Db::Erp, "insert into tesmar.pps_calendar (ymd) values (?)", {d.toString(QStringLiteral("yyyyMMdd"))});
    priceRow(db, "PS", 1, "3102F1P", "18000", QDate(2023, 11, 1), 9000);
    priceRow(db, "PS", 1, "3102F1P", "18000", QDate(2024, 2, 10), 9500);
    priceRow(db, "PE", 1, "3102F1P", "18000", QDate(2024, 2, 5), 1);   // no standard price
    priceRow(db, "PE", 1, "3102F1P", "18000", QDate(2024, 2, 10), 2);  // none either, on a 'PS' row's day
    priceRow(db, "PS", 1, "3102F1P", "19000", QDate(2024, 1, 1), 9800);
    priceRow(db, "PS", 2, "2101M1B", "18000", QDate(2024, 2, 15), 500);
    // A later price of 0 under another item number, and one of another code under the same item
    // number: neither ends 2101M1B's price.
    priceRow(db, "PS", 9, "2101M1B", "18000", QDate(2024, 2, 20), 0);
    priceRow(db, "PS", 2, "2101M1X", "18000", QDate(2024, 2, 20), 0);
    priceRow(db, "PS", 3, "1101M1B", "18000", QDate(2024, 1, 1), 700);
    priceRow(db, "PS", 3, "1101M1B", "18000", QDate(2024, 2, 20), 0);
    storedRow(db, QDate(2024, 1, 31), "OLD", 1);
    storedRow(db, QDate(2024, 2, 5), "OLD", 1);
    storedRow(db, QDate(2024, 3, 1), "OLD", 1);
}

QStringList stored(TestDatabase& db)
{
    return db.rows(Db::Erp, "select to_char(f_get_jd(일자),'yyyymmdd'), 품명, 단가, to_char(적용일,'yyyy-mm-dd') "
                            "from tesmar.lab_amt order by 1, 2, 3, 4");
}

// The rows of one product: how many, and the first and last with their price and date.
QStringList ofProduct(TestDatabase& db, const QString& product, int price)
{
    return db.rows(Db::Erp,
                   "select count(*), min(to_char(f_get_jd(일자),'yyyymmdd')), max(to_char(f_get_jd(일자),'yyyymmdd')), "
                   "min(to_char(적용일,'yyyy-mm-dd')) from tesmar.lab_amt where 품명 = ? and 단가 = ?",
                   {product, price});
}

std::unique_ptr<FrmLab1> pickedOn(const QDate& day, const QString& dept = QStringLiteral("연구"))
{
    auto w = OpenLab(dept);
    w->DTPicker1->setDate(day);
    return w;
}
} // namespace

class TestStandardPrices : public QObject {
    Q_OBJECT

private slots:
    void monthBefore_data()
    {
        QTest::addColumn<QDate>("picked");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::newRow("leap February") << QDate(2024, 3, 31) << QDate(2024, 2, 1) << QDate(2024, 2, 29);
        QTest::newRow("January") << QDate(2024, 1, 15) << QDate(2023, 12, 1) << QDate(2023, 12, 31);
        QTest::newRow("first day") << QDate(2023, 3, 1) << QDate(2023, 2, 1) << QDate(2023, 2, 28);
    }

    void monthBefore()
    {
        QFETCH(QDate, picked);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        const StandardPriceMonth m = StandardPriceMonthBefore(picked);
        QCOMPARE(m.first, first);
        QCOMPARE(m.last, last);
    }

    void rebuildsTheMonthBefore()
    {
        TestDatabase db;
        prices(db);
        auto w = pickedOn(QDate(2024, 3, 31));
        db.msgs.answers.enqueue(MsgButton::Ok);
        w->Page0->CmdCrete_Click();
        QCOMPARE(db.msgs.texts(), (QStringList{kFebQuestion, "생성완료하였습니다."}));
        QCOMPARE(db.msgs.boxes[0].title, QStringLiteral("확인"));
        QCOMPARE(db.msgs.boxes[0].icon, MsgIcon::Exclamation);

        // 28 calendar days: the latest 'PS' row of each item and plant on or before the day.
        QCOMPARE(ofProduct(db, "3102F1P", 9000), (QStringList{"9|20240201|20240209|2023-11-01"}));
        QCOMPARE(ofProduct(db, "3102F1P", 9500), (QStringList{"19|20240210|20240229|2024-02-10"}));
        QCOMPARE(ofProduct(db, "3102F1P", 9800), (QStringList{"28|20240201|20240229|2024-01-01"}));
        // A first price in the middle of the month: rows from its day on.
        QCOMPARE(ofProduct(db, "2101M1B", 500), (QStringList{"15|20240215|20240229|2024-02-15"}));
        // A latest price of 0: no row from its day on, although an earlier price was above 0.
        QCOMPARE(ofProduct(db, "1101M1B", 700), (QStringList{"18|20240201|20240219|2024-01-01"}));
        QCOMPARE(db.scalar(Db::Erp, "select count(*) from tesmar.lab_amt where 품명 = '1101M1B' and 단가 = 0").toInt(), 0);
        // The calendar's missing day has no rows; the month's old rows are gone, the others stay.
        QCOMPARE(db.scalar(Db::Erp, "select count(*) from tesmar.lab_amt where 일자 = f_get_dj(20240214)").toInt(), 0);
        QCOMPARE(db.rows(Db::Erp, "select to_char(f_get_jd(일자),'yyyymmdd') from tesmar.lab_amt where 품명 = 'OLD' order by 1"),
                 (QStringList{"20240131", "20240301"}));
        QCOMPARE(db.scalar(Db::Erp, "select count(*) from tesmar.lab_amt").toInt(), 9 + 19 + 28 + 15 + 18 + 2);

        // Built again: the same rows.
        const QStringList once = stored(db);
        db.msgs.answers.enqueue(MsgButton::Ok);
        w->Page0->CmdCrete_Click();
        QCOMPARE(stored(db), once);
    }

    void januaryBuildsDecember()
    {
        TestDatabase db;
        prices(db);
        auto w = pickedOn(QDate(2024, 1, 15));
        db.msgs.answers.enqueue(MsgButton::Ok);
        w->Page0->CmdCrete_Click();
        QCOMPARE(db.msgs.texts().first(), QStringLiteral("2023년 12월의 할인율 내용을 생성하시겠습니까?"));
        QCOMPARE(db.scalar(Db::Erp, "select count(*) from tesmar.lab_amt where 일자 >= f_get_dj(20231201) "
                                    "and 일자 <= f_get_dj(20231231)").toInt(), 31);
    }

    void nothingChanges_data()
    {
        QTest::addColumn<QString>("dept");
        QTest::addColumn<bool>("failing");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("cancel") << "연구" << false << QStringList{kFebQuestion};
        QTest::newRow("no right") << "영업" << false << QStringList{"권한이 없습니다."};
        QTest::newRow("failure") << "연구" << true << QStringList{kFebQuestion, "Error occured at [ert_cmdOK_Click]"};
    }

    void nothingChanges()
    {
        QFETCH(QString, dept);
        QFETCH(bool, failing);
        QFETCH(QStringList, texts);
        TestDatabase db;
        prices(db);
        const QStringList before = stored(db);
        if (failing) {
            // The delete has gone through when the insert fails: the rollback brings the rows back.
            QVERIFY(db.exec(Db::Erp, "drop table tesmar.pps_calendar"));
            db.msgs.answers.enqueue(MsgButton::Ok);
        } else {
            db.msgs.answers.enqueue(MsgButton::Cancel);
        }
        auto w = pickedOn(QDate(2024, 3, 31), dept);
        w->Page0->CmdCrete_Click();
        QStringList shown = db.msgs.texts();
        if (failing)
            shown.last() = shown.last().section(QLatin1Char('\n'), 0, 0);
        QCOMPARE(shown, texts);
        QCOMPARE(stored(db), before);
    }
};

XOV_TEST_CLASS(TestStandardPrices)
#include "tst_standardprices.moc"

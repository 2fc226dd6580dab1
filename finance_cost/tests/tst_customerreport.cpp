// Page 0 "거래처별 손익 자료 조회": the run's refusal and question, the groups, stores and customers
// with their figures, profit ladder and total row, and the notice editor.
#include "financecostfixture.h"
#include "costmodel.h"
#include "financecosttest.h"
#include "page_customerreport.h"
#include "engine.h"
#include "testmain.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {
QStringList rowTexts(const FlexGrid& g, int row, int from, int to)
{
    QStringList out;
    for (int c = from; c <= to; ++c)
        out << g.TextMatrix(row, c);
    return out;
}

std::unique_ptr<Frm재무원가> openOnMay(const CostUser& u = {})
{
    auto w = OpenFinanceCost(u, QDate(2024, 5, 10));
    w->SSTab1->setCurrentIndex(Frm재무원가::PageCustomerReportIndex);
    w->DTPicker1->setDate(QDate(2024, 5, 1));
    w->DTPicker2->setDate(QDate(2024, 5, 31));
    return w;
}
} // namespace

class TestCustomerReport : public QObject {
    Q_OBJECT

private slots:
    // One customer of group 1 with its three products of May in one row, closed by the total row.
    void oneCustomer()
    {
        TestDatabase db;
        CostFixture::oneMonth(db);
        auto w = openOnMay();
        w->Page0->Cmd조회->click();
        const FlexGrid& g = *w->Page0->Msfg결과보고;
        QVERIFY(db.msgs.boxes.isEmpty());
        QCOMPARE(w->Page0->LblMsg0->text(), QStringLiteral("OEM단가 기준"));
        QCOMPARE(g.Rows(), 3);
        QCOMPARE(rowTexts(g, 1, 0, 22),
                 (QStringList{"1", "양계", "서울직매소", " 한우농장", "1,935", "1,200,000", "15,869", "648,827", "38,691",
                              "4,335", "492,278", "17,846", "9,173", "21,315", "443,944", "12,142", "431,802", "3,704",
                              "428,098", "5,944", "90,000", "332,154", "486,334"}));
        QCOMPARE(rowTexts(g, 2, 0, 5), (QStringList{"", "", "", "합계", "1,935", "1,200,000"}));
        QCOMPARE(g.TextMatrix(2, ReportFigureColumn::IomcLessInterest), QStringLiteral("486,334"));
        QCOMPARE(g.CellBackColor(1, ReportFigureColumn::Iomc), QColor(178, 235, 244));
        QCOMPARE(g.CellBackColor(1, ReportFigureColumn::Pl4), QColor(255, 216, 216));
        QCOMPARE(g.CellBackColor(1, ReportFigureColumn::IomcLessInterest), QColor(92, 209, 229));
        for (int c = 3; c <= 22; ++c)
            QCOMPARE(g.CellBackColor(2, c), QColor(255, 255, 0));
        QVERIFY(g.CellBackColor(2, 2) != QColor(255, 255, 0));
        QCOMPARE(g.RowHeight(1), 300);
    }

    // "총평균단가" refuses a period ending in this month; a customer left out asks first.
    void refusalAndQuestion()
    {
        TestDatabase db;
        CostFixture::oneMonth(db);
        auto w = openOnMay();
        w->Page0->LblMsg0->setText(QStringLiteral("이전"));
        w->OptStd[Frm재무원가::StdTotalAverage]->setChecked(true);
        w->Page0->Cmd조회->click();
        QCOMPARE(db.msgs.texts(), QStringList{"총평균단가는 당월내역이 조회되지 않습니다."});
        QCOMPARE(w->Page0->LblMsg0->text(), QStringLiteral("이전"));
        QCOMPARE(w->Page0->Msfg결과보고->Rows(), 1);
        // April runs (no sales then): the header alone.
        w->DTPicker1->setDate(QDate(2024, 4, 1));
        w->DTPicker2->setDate(QDate(2024, 4, 30));
        db.msgs.clear();
        w->Page0->Cmd조회->click();
        QVERIFY(db.msgs.boxes.isEmpty());
        QCOMPARE(w->Page0->LblMsg0->text(), QStringLiteral("총평균단가 기준 (당월이후는 조회 되지 않습니다.당월 원재료값이 없음!!!)"));
        QCOMPARE(w->Page0->Msfg결과보고->Rows(), 1);

        // Leaving out the only customer: No stops, Yes runs to an empty grid.
        w->OptStd[Frm재무원가::StdOem]->setChecked(true);
        w->DTPicker1->setDate(QDate(2024, 5, 1));
        w->DTPicker2->setDate(QDate(2024, 5, 31));
        w->CboCust1->addItem(QStringLiteral("30012 [한우농장]"));
        db.msgs.answers << MsgButton::No;
        w->Page0->LblMsg0->setText(QStringLiteral("이전"));
        w->Page0->Cmd조회->click();
        QCOMPARE(db.msgs.boxes.size(), 1);
        QCOMPARE(db.msgs.boxes[0].text, QStringLiteral("제외할 거래처가 있을 경우엔 1달 단위로 기간을 정하셔야 합니다. 계속하시겠습니까?"));
        QCOMPARE(db.msgs.boxes[0].icon, MsgIcon::Exclamation);
        QCOMPARE(w->Page0->LblMsg0->text(), QStringLiteral("이전"));
        db.msgs.answers << MsgButton::Yes;
        w->Page0->Cmd조회->click();
        QCOMPARE(db.msgs.boxes.size(), 2);
        QCOMPARE(w->Page0->LblMsg0->text(), QStringLiteral("OEM단가 기준"));
        QCOMPARE(w->Page0->Msfg결과보고->Rows(), 1);
    }

    // The run works only while page 0 is in front.
    void onlyOnPage0()
    {
        TestDatabase db;
        CostFixture::oneMonth(db);
        auto w = openOnMay();
        w->SSTab1->setCurrentIndex(Frm재무원가::PageResultIndex);
        w->Cmd조회_Click();
        QCOMPARE(w->Page0->Msfg결과보고->Rows(), 1);
        QCOMPARE(w->Page0->LblMsg0->text(), QString());
    }

    // Groups 3 and 9 are 기타 blocks in code order, a customer without a group the last block; two
    // customers of one name stay two rows.
    void groupBlocks()
    {
        TestDatabase db;
        CostFixture::oneMonth(db);
        const struct {
            int an8;
            const char* name;
            const char* group;
        } customers[] = {{30020, "나농장", "9"}, {30021, "다농장", "3"}, {30022, "가농장", nullptr}, {30023, "라농장", "6"},
                         {30024, "라농장", "6"}};
        for (const auto& c : customers) {
            db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1) values (?,?,'C')", {c.an8, QString::fromUtf8(c.name)});
            if (c.group)
                db.exec(Db::Erp, "insert into tesmar.custgb (그룹,거래처) values (?,?)", {QString::fromLatin1(c.group), c.an8});
            CostFixture::sale(db, c.an8, "2101M1B", 100, 60000);
        }
        auto w = openOnMay();
        w->Page0->Cmd조회->click();
        const FlexGrid& g = *w->Page0->Msfg결과보고;
        QCOMPARE(g.Rows(), 8);
        QStringList blocks;
        for (int r = 1; r < g.Rows() - 1; ++r)
            blocks << g.TextMatrix(r, 1) + QLatin1Char('/') + g.TextMatrix(r, 3).trimmed();
        QCOMPARE(blocks, (QStringList{"양계/한우농장", "기타/다농장", "양돈2/라농장", "양돈2/라농장", "기타/나농장", "기타/가농장"}));
        QCOMPARE(g.TextMatrix(7, ReportFigureColumn::Weight), QStringLiteral("2,435"));
    }

    // The notice editor stamps last month of the server's date.
    void noticeEditor()
    {
        TestDatabase db;
        db.exec(Db::Erp, "insert into tesmar.code (분류,코드,설명,비고) values ('11','01','예전','Y')");
        // Beside the notice: another code of its class, the same code of another class.
        db.exec(Db::Erp, "insert into tesmar.code (분류,코드,설명,비고) select '11','02','그대로','Y' from dual union all select '12','01','그대로','Y' from dual");
        OracleSqlite::setClock(QDateTime(QDate(2024, 5, 10), QTime(9, 0)));
        auto w = openOnMay({QStringLiteral("자금"), QString(), QStringLiteral("VIZ48316")});
        QVERIFY(!w->Cmd설명->isHidden());
        w->Cmd설명->click();
        QCOMPARE(db.msgs.texts(), QStringList{"수정완료"});
        QCOMPARE(db.scalar(Db::Erp, "select 설명 from tesmar.code where 분류 = '11' and 코드 = '01'").toString(),
                 QStringLiteral("2024/04월까지 원가자료 입력완료되었습니다."));
        QCOMPARE(db.scalar(Db::Erp, "select 비고 from tesmar.code where 분류 = '11' and 코드 = '01'").toString(), QStringLiteral("Y"));
        QCOMPARE(db.rows(Db::Erp, "select 분류||코드||설명 from tesmar.code where 분류 <> '11' or 코드 <> '01' order by 1"),
                 (QStringList{"1102그대로", "1201그대로"}));
        // Anybody else writes nothing.
        auto other = openOnMay();
        db.exec(Db::Erp, "update tesmar.code set 설명 = '예전'");
        db.msgs.clear();
        other->Cmd설명_Click();
        QVERIFY(db.msgs.boxes.isEmpty());
        QCOMPARE(db.scalar(Db::Erp, "select 설명 from tesmar.code where 분류 = '11' and 코드 = '01'").toString(), QStringLiteral("예전"));
        // Without the row nothing changes and nothing is said.
        db.exec(Db::Erp, "delete from tesmar.code");
        w->Cmd설명->click();
        QVERIFY(db.msgs.boxes.isEmpty());
        OracleSqlite::setClock(QDateTime());
    }
};

XOV_TEST_CLASS(TestCustomerReport)
#include "tst_customerreport.moc"

// The common-work part of the demo database on the card page: the IT login sees every holder's
// vouchers and approvals of last month, the sales login the two holders of its list, and the
// per-card totals and the employee-number fill find the demo's rows. With XOV_SHOT naming a file
// the page is saved there as on a 1280 x 768 screen.
#include "appsettings.h"
#include "commonworktest.h"
#include "connections.h"
#include "demo.h"
#include "demodatabase.h"
#include "page_cards.h"
#include "recordset.h"
#include "engine.h"
#include "testmain.h"

#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <algorithm>

using namespace commonwork;

namespace {
const QDate kToday(2024, 3, 5);

// The card page of a demo login on last month, every approval listed.
std::unique_ptr<FrmComm1> openCards(const QString& userId, const QString& dept)
{
    LoginState s;
    s.gUserId = userId;
    s.gUserName = QStringLiteral("데모");
    s.gDeptName = dept;
    SetLoginState(s);
    auto w = std::make_unique<FrmComm1>();
    w->Form_Load(QDateTime(kToday, QTime(10, 0)));
    w->SSTab1->setCurrentIndex(FrmComm1::PageCardsIndex);
    w->DTPicker1->setDate(QDate(2024, 2, 1));
    w->DTPicker2->setDate(QDate(2024, 2, 29));
    w->Page5->OptBiz[PageCards::VouchersAll]->setChecked(true);
    return w;
}

// The rows of the card grid whose holder is not the name the HR master gives the holder's
// employee number, or is the name of a supplier: "number name".
QStringList strangeHolders(const FlexGrid& g)
{
    QStringList out;
    for (int r = 1; r < g.Rows() - 1; ++r) {
        const QString no = g.TextMatrix(r, CardServiceColumn::HolderNo), name = g.TextMatrix(r, CardServiceColumn::Holder);
        if (no.isEmpty())
            continue;
        SqlBuilder q;
        q.line(QStringLiteral("select nvl(max(emp_nm),'-') from vodi.hha_emp_master where emp_id = ") + q.bind(no));
        q.line(QStringLiteral("union all select nvl(max('supplier'),'-') from proddta.f0101 where abat1 = 'V' and trim(abalph) = ")
               + q.bind(name));
        RecordSet rs;
        QStringList found;
        if (OpenQuery(q, rs))
            for (rs.moveFirst(); !rs.eof(); rs.moveNext())
                found << rs.text(0);
        if (found != QStringList{name, QStringLiteral("-")})
            out << no + QLatin1Char(' ') + name;
    }
    out.removeDuplicates();
    return out;
}

QSet<QString> column(const FlexGrid& g, int col)
{
    QSet<QString> out;
    for (int r = 1; r < g.Rows() - 1; ++r)
        out << g.TextMatrix(r, col);
    return out;
}
} // namespace

class TestDemoCommonWork : public QObject {
    Q_OBJECT

private slots:
    void cardPage()
    {
        DemoDatabase db(kToday, false, QTime(10, 0));
        QVERIFY(db.ok());
        auto w = openCards(QStringLiteral("DEM10001"), QStringLiteral("전산"));
        PageCards* p = w->Page5;
        QVERIFY(!p->Cmd사번생성->isHidden());
        w->CmdQry->click();
        QCOMPARE(db.msgs.texts(), QStringList());
        QVERIFY(p->MsfgBiz->Rows() > 20);
        QVERIFY(p->MsfgBiz1->Rows() > 20);
        // Eight holders' vouchers with their names and cards; red merchants and unsent rows.
        QCOMPARE(column(*p->MsfgBiz, CardVoucherColumn::CardNo).size(), 8);
        QVERIFY(!column(*p->MsfgBiz, CardVoucherColumn::CardNo).contains(QString()));
        QVERIFY(!column(*p->MsfgBiz, CardVoucherColumn::Holder).contains(QString()));
        int red = 0, green = 0, redVat = 0;
        const FlexGrid& g = *p->MsfgBiz1;
        for (int r = 1; r < g.Rows() - 1; ++r) {
            red += g.CellForeColor(r, CardServiceColumn::Merchant) == QColor(255, 0, 0);
            green += g.CellBackColor(r, CardServiceColumn::Sent) == QColor(0, 255, 0);
            redVat += g.CellForeColor(r, CardServiceColumn::VatDifference) == QColor(255, 0, 0);
        }
        QVERIFY(red > 0 && red < g.Rows() - 2);
        QVERIFY(green > 0);
        QVERIFY(redVat > 0);
        // Every holder by the employee's name, those of the card part's cards too.
        const QSet<QString> cards = column(g, CardServiceColumn::Card);
        QVERIFY(std::any_of(cards.cbegin(), cards.cend(),
                            [](const QString& card) { return card.startsWith(QStringLiteral("'4518-4411")); }));
        QCOMPARE(strangeHolders(g), QStringList());
        // With "전표생성" the vouchers of a month add up to the card companies' amounts of the
        // approvals sent in it (those of the card part too), but in January, two months back, where
        // the card company corrected one amount by 1,000 won.
        p->OptBiz[PageCards::VouchersMade]->setChecked(true);
        for (const QDate& first : {QDate(2023, 12, 1), QDate(2024, 2, 1), QDate(2024, 3, 1)}) {
            w->DTPicker1->setDate(first);
            w->DTPicker2->setDate(first.addMonths(1).addDays(-1));
            w->CmdQry->click();
            QCOMPARE(db.msgs.texts(), QStringList());
        }
        w->DTPicker1->setDate(QDate(2024, 1, 1));
        w->DTPicker2->setDate(QDate(2024, 1, 31));
        db.msgs.answers.enqueue(MsgButton::Ok);
        w->CmdQry->click();
        QCOMPARE(db.msgs.texts().size(), 1);
        QVERIFY2(db.msgs.texts().first().startsWith(QStringLiteral("전표합계액과 비즈플레이 합계액이 맞지 않음\n차이액 : 1,000 원\n")),
                 qPrintable(db.msgs.texts().first()));
        db.msgs.clear();
        // The totals per card.
        p->CmdBiz카드집계->click();
        p->Cmd비즈집계조회->click();
        QVERIFY(p->Msfg비즈집계->Rows() > 8);
        QCOMPARE(p->LblDt2->text(), QStringLiteral("~ 20240131"));
        p->CmdBiz카드집계->click();
        // This month's approvals without a holder's number get one, but the guest's.
        w->DTPicker1->setDate(QDate(2024, 3, 1));
        w->DTPicker2->setDate(QDate(2024, 3, 5));
        p->Cmd사번생성->click();
        QCOMPARE(db.msgs.texts().size(), 1);
        QVERIFY(db.msgs.texts().first().endsWith(QStringLiteral("건의 사번이 입력되었습니다.")));

        const QString shot = qEnvironmentVariable("XOV_SHOT");
        if (!shot.isEmpty()) {
            QApplication::setFont(QFont(QStringLiteral("NanumGothic"), 9));
            QApplication::setFont(QFont(QStringLiteral("NanumBarunGothic"), 9), "FlexGrid");
            w->resize(1270, 700);
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w.get()));
            p->OptBiz[PageCards::VouchersAll]->setChecked(true);
            w->DTPicker1->setDate(QDate(2024, 2, 1));
            w->DTPicker2->setDate(QDate(2024, 2, 29));
            w->CmdQry->click();
            // The merchant frame over a red merchant, as a user opens it.
            for (int r = 1; r < g.Rows() - 1; ++r)
                if (g.CellForeColor(r, CardServiceColumn::Merchant) == QColor(255, 0, 0) && g.TextMatrix(r, CardServiceColumn::Sent).isEmpty()) {
                    p->OpenMerchantFrame(g.TextMatrix(r, CardServiceColumn::Merchant), g.TextMatrix(r, CardServiceColumn::No), g.TextMatrix(r, CardServiceColumn::Day));
                    break;
                }
            QVERIFY(w->grab().save(shot));
        }
        w.reset();
        CloseErpConnection();
    }

    // The sales login sees the two holders of its list only.
    void salesLogin()
    {
        DemoDatabase db(kToday, false, QTime(10, 0));
        QVERIFY(db.ok());
        RecordSet rs;
        QVERIFY(OpenQuery(SqlBuilder("select 설명 from tesmar.code where 분류 = '16' and 코드 = 'DEM20002'"), rs));
        const QString list = rs.text(0);
        auto w = openCards(QStringLiteral("DEM20002"), QStringLiteral("영업"));
        QVERIFY(w->Page5->Cmd사번생성->isHidden());
        w->CmdQry->click();
        const QSet<QString> holders = column(*w->Page5->MsfgBiz1, CardServiceColumn::HolderNo);
        QVERIFY(!holders.isEmpty());
        for (const QString& h : holders)
            QVERIFY2(list.contains(QStringLiteral("'000") + h + QLatin1Char('\'')), qPrintable(h));
        QCOMPARE(column(*w->Page5->MsfgBiz, CardVoucherColumn::CardNo).size(), 2);
        w.reset();
        CloseErpConnection();
    }
};

XOV_TEST_CLASS(TestDemoCommonWork)
#include "tst_demo_common_work.moc"

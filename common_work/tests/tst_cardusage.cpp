// The card page of the common-work window: the period's card vouchers and the card service's
// approvals beside the card companies' amounts, whose rows a user sees, the filters, the VAT
// check, the reconciliation, the per-card totals, the sorts, the dragged sum and the grid move.
#include "cardusage.h"
#include "commonworktest.h"
#include "gridmouse.h"
#include "ownwrite.h"
#include "page_cards.h"
#include "routines.h"
#include "screenshot.h"
#include "engine.h"
#include "testmain.h"
#include "textfit.h"
#include "twips.h"

#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace commonwork;

namespace {
// One fixed moment serves both sides: openCards hands it to the window and init sets it as the
// database clock, so no result depends on the day the tests run.
const QDateTime kNow(QDate(2024, 6, 10), QTime(10, 0));

// The ERP tables keep their dates as the numbers of ToJulian; the widening to qint64 gives the
// bound value one definite type.
qint64 julian(const QDate& d)
{
    return qint64(ToJulian(d));
}

// An employee in the ERP address book (for the names of the statements).
void addPerson(TestDatabase& db, int an8, const QString& name)
{
    // The type 'E' marks an employee and 'V', in addSupplier, a supplier. Both live in the same
    // table, so a lookup has to tell them apart by abat1.
    db.exec(Db::Erp, "insert into proddta.f0101 (aban8,abalph,abat1) values (?,?,'E')", {an8, name});
}

// A supplier of the ERP with its business number.
void addSupplier(TestDatabase& db, int an8, const QString& name, const QString& tax)
{
    db.exec(Db::Erp, "insert into proddta.f0101 (aban8,abalph,abat1,abtax) values (?,?,'V',?)", {an8, name, tax});
}

// The tests fill this by position, so the order of the fields is part of its use: a value inserted
// in the middle would shift the ones after it. The fields with defaults stand last so that most
// calls can stop at the tax. The amounts are QVariant because voucherCells stores NULL in them.
struct Voucher {
    int doc;
    QDate day;
    int batch;
    int employee;
    QVariant gross;
    QVariant taxable;
    QVariant tax;
    QString remark = QStringLiteral("식대");
    QString merchant = QStringLiteral("한우마을");
    // The number addCardRows registers as a supplier, which is where the business number in the
    // voucher grid comes from.
    int supplier = 75468;
    QString kind = QStringLiteral("PQ");
};

// A voucher ('PQ' unless told): its payables line and one ledger line of the employee's sub-ledger.
void addVoucher(TestDatabase& db, const Voucher& v)
{
    // The pay item is fixed at 0; addCardRows inserts the item 1 of voucher 1001 by its own
    // statement.
    db.exec(Db::Erp,
            "insert into proddta.f0411 (rpdgj,rpdct,rpdoc,rpicu,rpsfxe,rpexr1,rpag,rpatxa,rpstam) values (?,?,?,?,0,'A',?,?,?)",
            {julian(v.day), v.kind, v.doc, v.batch, v.gross, v.taxable, v.tax});
    // Kind, document, date and batch repeat those of the payables line, so the two rows belong
    // together. The employee goes into the sub-ledger with three zeros in front: 47001 becomes
    // 00047001, the same eight digits a visibility list holds. A number of another length than
    // five would not match that form.
    db.exec(Db::Erp,
            "insert into proddta.f0911 (glco,gldct,gldoc,gldgj,gljeln,glicu,glpost,glani,glsbl,glexa,glexr,glan8,glupmj,glaid) "
            "values ('00001',?,?,?,1,?,'P','1110.61540.99',?,?,?,?,?,'00001234')",
            {v.kind, v.doc, julian(v.day), v.batch, QStringLiteral("000") + QString::number(v.employee), v.merchant, v.remark,
             v.supplier, julian(v.day)});
}

// Filled by position like Voucher. A NULL in sent stands for an approval that has no voucher yet;
// otherwise it holds the number kept in erp_send.
struct Approval {
    QString no;
    QString day;
    QVariant employee;
    QVariant sent;
    QVariant buy;
    QString merchant = QStringLiteral("한우마을");
    QString bizNo = QStringLiteral("1234567890");
    QString card = QStringLiteral("9410123412341234");
};

void addApproval(TestDatabase& db, const Approval& a)
{
    // The one amount is stored as both the total and the supply amount, with a VAT of 0. Figures
    // that differ from it in the grids therefore come from the card company's row, not from here.
    // The user id is VIZ and the employee number, as in VIZ47001.
    db.exec(Db::Erp,
            "insert into tesmar.bizplay_0411m (card_no,erp_send,apv_dt,apv_no,apv_tm,buy_sum,sply_amt,vat_amt,mest_nm,mest_biz_no,"
            "tran_kind_nm,summary,user_id,user_emp_cd,dept_erp_cd,erp_code,appr_sts) "
            "values (?,?,?,?,'120000',?,?,?,?,?,'식대','점심',?,?,'21100','61540.99','A')",
            {a.card, a.sent, a.day, a.no, a.buy, a.buy, 0, a.merchant, a.bizNo,
             QStringLiteral("VIZ") + a.employee.toString(), a.employee});
}

void addCardCompany(TestDatabase& db, const QString& no, const QString& day, const QVariant& amount, const QVariant& vat)
{
    // The day is bound before the number, the reverse of this function's own parameters. The VAT
    // and the amount may be NULL, which vatDifference uses.
    db.exec(Db::Erp, "insert into tesmar.biz카드사내역 (승인일,승인번호,승인금액,부가세) values (?,?,?,?)", {day, no, amount, vat});
}

void addVisibility(TestDatabase& db, const QString& userId, const QString& list)
{
    // Class 16 of the code table holds the lists: the user id is the code, and the description is
    // a comma-separated row of quoted eight-digit numbers such as '00047001','00047003'.
    db.exec(Db::Erp, "insert into tesmar.code (분류,코드,설명) values ('16',?,?)", {userId, list});
}

// Three employees with vouchers and approvals of June; one voucher and one approval of May and of
// July each, a June voucher of another kind, a second pay item of a June voucher and a list of
// employees kept under another class of the code table, none of them shown.
void addCardRows(TestDatabase& db)
{
    addPerson(db, 47001, QStringLiteral("김민수"));
    addPerson(db, 47002, QStringLiteral("이지훈"));
    addPerson(db, 47003, QStringLiteral("박서연"));
    addSupplier(db, 75468, QStringLiteral("카드사"), QStringLiteral("214-81-30001"));
    addVoucher(db, {1001, QDate(2024, 6, 3), 86001, 47001, 30000, 27273, 2727});
    // The eighth value is the remark, not the merchant, which stays at its default. The merchant
    // filter O'Neil finds this voucher all the same, so that filter looks at the remark too. The
    // taxable amount of 0 is the case voucherCells expects to be shown as the gross amount.
    addVoucher(db, {1002, QDate(2024, 6, 4), 86002, 47002, 50000, 0, 0, QStringLiteral("O'Neil's 주유")});
    addVoucher(db, {1003, QDate(2024, 6, 5), 86003, 47003, 20000, 18182, 1818});
    // The last day of May and the first of July lie directly outside the period openCards sets, so
    // an error of one day at either end would bring in one of these rows.
    addVoucher(db, {1004, QDate(2024, 5, 31), 86004, 47001, 99000, 90000, 9000});
    addVoucher(db, {1005, QDate(2024, 7, 1), 86005, 47002, 88000, 80000, 8000});
    // Dated inside June, so its kind PV alone keeps it out.
    addVoucher(db, {1006, QDate(2024, 6, 10), 86006, 47003, 77000, 70000, 7000, QStringLiteral("식대"), QStringLiteral("한우마을"),
                    75468, QStringLiteral("PV")});
    // Were this item read as well, voucher 1001 would show a second row or more than 30,000.
    db.exec(Db::Erp,
            "insert into proddta.f0411 (rpdgj,rpdct,rpdoc,rpicu,rpsfxe,rpexr1,rpag,rpatxa,rpstam) values (?,'PQ',1001,86001,1,'A',66000,60000,6000)",
            {julian(QDate(2024, 6, 3))});
    // It carries the same user id as the tests' user. A lookup that ignored the class would give
    // that user employee 47001 and break the case of a user without a list.
    db.exec(Db::Erp, "insert into tesmar.code (분류,코드,설명) values ('17','TST10001',?)", {QStringLiteral("'00047001'")});
    addApproval(db, {"A1", "20240603", "47001", "240991001", 30000});
    // Its business number belongs to no supplier, which makes the merchant red in cardCells, and
    // it has no voucher number.
    addApproval(db, {"A2", "20240604", "47002", QVariant(), 11000, QStringLiteral("O'Neil 주유소"), QStringLiteral("9999999999")});
    addApproval(db, {"A3", "20240605", "47003", "240991003", 20000});
    addApproval(db, {"A4", "20240531", "47001", QVariant(), 5000});
    addApproval(db, {"A5", "20240701", "47003", QVariant(), 4000});
    // A3 gets no card company row on purpose: cardCells needs a sent approval without one, and
    // gridActions adds it later with an amount of its own.
    addCardCompany(db, "A1", "20240603", 30000, 2727);
    addCardCompany(db, "A2", "20240604", 11000, 900);
}

// The default user id is the one the tests pass to addVisibility. The window comes back with the
// card page in front and June 2024 as the period, but nothing is read until a test clicks a
// button.
std::unique_ptr<FrmComm1> openCards(TestDatabase& db, const QString& dept, const QString& userId = QStringLiteral("TST10001"))
{
    CommonWorkUser u;
    u.dept = dept;
    u.userId = userId;
    auto w = OpenCommonWork(db, u, kNow);
    w->SSTab1->setCurrentIndex(FrmComm1::PageCardsIndex);
    w->DTPicker1->setDate(QDate(2024, 6, 1));
    w->DTPicker2->setDate(QDate(2024, 6, 30));
    return w;
}

// The documents of the voucher grid (its totals row left out).
QStringList documents(const FlexGrid& g)
{
    QStringList out;
    // Row 0 is the header and the last row the totals, so both are skipped. For a grid with the
    // header alone Rows() is 1, the loop does not run and the list is empty.
    for (int r = 1; r < g.Rows() - 1; ++r)
        out << g.TextMatrix(r, CardVoucherColumn::Document);
    return out;
}

// The approval numbers of the card grid (its totals row left out).
QStringList approvals(const FlexGrid& g)
{
    QStringList out;
    for (int r = 1; r < g.Rows() - 1; ++r)
        out << g.TextMatrix(r, CardServiceColumn::No);
    return out;
}
} // namespace

// Each test that needs data builds its own TestDatabase, and Qt Test calls a slot once for each
// row of its _data partner, so no case sees rows another has written. Most cases go the same way:
// insert rows, open the page, set the filters, click, then compare the cells and the message boxes
// that came up.
class TestCardUsage : public QObject {
    Q_OBJECT

private slots:
    // The font is set before any window exists because cardTotals and gridActions measure whether
    // texts fit their labels; another font would give other widths.
    void initTestCase() { QApplication::setFont(QFont(QStringLiteral("NanumGothic"), 9)); }
    // Runs before each test and each data row; cleanup takes the clock back after each, also when
    // a check has failed.
    void init() { OracleSqlite::setClock(kNow); }
    void cleanup() { OracleSqlite::clearClock(); }

    // The corrections' statements change the rows of their key alone: one batch's ledger lines, one
    // approval of a day (its number again on another day, another number the same day), and read
    // one approval's amounts and the supplier of a registration number.
    void correctionStatements_data()
    {
        // The number picks the branch of the switch in correctionStatements: 0 to 5 write and are
        // checked by reading the table back, 6 and 7 only read. The expected rows are whole
        // tables, so a change to a neighbouring row shows up too.
        QTest::addColumn<int>("statement");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("changed");
        // Both ledger lines of batch 86001 take the number 777 and the order type OF; batch 86002
        // keeps 555 and PO, hence 2 changed rows.
        QTest::newRow("purchase number") << 0 << QStringList{"86001|777|OF", "86001|777|OF", "86002|555|PO"} << 2;
        QTest::newRow("description") << 1 << QStringList{"A1|20240603|회식|한우마을|한식", "A1|20240604|점심|한우마을|한식", "A2|20240603|점심|한우마을|한식"}
                                     << 1;
        // With no trade given the stored trade 한식 has to stay; the next case gives one and expects
        // 분식 in its place.
        QTest::newRow("merchant of a supplier")
            << 2 << QStringList{"A1|20240603|점심|새가게|한식", "A1|20240604|점심|한우마을|한식", "A2|20240603|점심|한우마을|한식"} << 1;
        QTest::newRow("merchant and its trade")
            << 3 << QStringList{"A1|20240603|점심|새가게|분식", "A1|20240604|점심|한우마을|한식", "A2|20240603|점심|한우마을|한식"} << 1;
        // Setting the amount also puts the VAT at 0 and records the user, while the two other rows
        // keep their VAT and an empty modifier. Clearing the VAT, in the next case, leaves the
        // amount at 11000.
        QTest::newRow("card company amount")
            << 4 << QStringList{"A1|20240603|12345.5|0|TST00001", "A1|20240604|22000|2000|<null>", "A2|20240603|33000|3000|<null>"} << 1;
        QTest::newRow("card company vat")
            << 5 << QStringList{"A1|20240603|11000|0|TST00001", "A1|20240604|22000|2000|<null>", "A2|20240603|33000|3000|<null>"} << 1;
        // The -1 is never compared, because the two reading branches return before the count is
        // checked.
        QTest::newRow("amounts read") << 6 << QStringList{"22000|2000"} << -1;
        // The stored number 603-12-47001 is found by its digits alone, and the name stored with
        // blanks around it comes back trimmed.
        QTest::newRow("supplier read") << 7 << QStringList{"6031247001|한우마을"} << -1;
    }
    void correctionStatements()
    {
        QFETCH(int, statement);
        QFETCH(QStringList, after);
        QFETCH(int, changed);
        TestDatabase db;
        for (const auto& [doc, batch, po, type] :
             {std::tuple{1001, 86001, "", ""}, std::tuple{1002, 86001, "", ""}, std::tuple{1003, 86002, "555", "PO"}})
            db.exec(Db::Erp, "insert into proddta.f0911 (gldct,gldoc,gljeln,glicu,glpo,glpdct) values ('PQ',?,1,?,?,?)",
                    {doc, batch, QString::fromLatin1(po), QString::fromLatin1(type)});
        // Each half of the key occurs twice: A1 on two days, and 20240603 for two numbers. A
        // statement that tested only the number or only the day would change two rows instead of
        // one.
        for (const auto& [no, day, amount, vat] : {std::tuple{"A1", "20240603", 11000, 1000}, std::tuple{"A1", "20240604", 22000, 2000},
                                                  std::tuple{"A2", "20240603", 33000, 3000}}) {
            db.exec(Db::Erp, "insert into tesmar.bizplay_0411m (apv_no,apv_dt,summary,mest_nm,card_tpbz_nm) values (?,?,'점심','한우마을','한식')",
                    {QString::fromLatin1(no), QString::fromLatin1(day)});
            db.exec(Db::Erp, "insert into tesmar.biz카드사내역 (승인번호,승인일,승인금액,부가세) values (?,?,?,?)",
                    {QString::fromLatin1(no), QString::fromLatin1(day), amount, vat});
        }
        // The employee shares the registration number of the supplier below, so the single
        // expected row shows that the address type is tested as well.
        db.exec(Db::Erp, "insert into proddta.f0101 (aban8,abalph,abat1,abtax) values (47001,'김민수','E','603-12-47001')");
        db.exec(Db::Erp, "insert into proddta.f0101 (aban8,abalph,abat1,abtax) values (75468,' 한우마을 ','V','603-12-47001')");
        // The trade is left unset here; only branch 3 fills it.
        CardMerchant merchant{.name = QStringLiteral("새가게"), .regNo = QStringLiteral("1234567890")};
        const QString no = QStringLiteral("A1"), day = QStringLiteral("20240603"), user = QStringLiteral("TST00001");
        SqlBuilder q;
        // The default check reads the approvals and serves branches 1 to 3. The branches that
        // write to another table replace it, and each order by keeps the rows in the order of the
        // expected list.
        QString check = QStringLiteral("select apv_no,apv_dt,summary,mest_nm,card_tpbz_nm from tesmar.bizplay_0411m order by apv_no,apv_dt");
        const QString amounts = QStringLiteral("select 승인번호,승인일,승인금액,부가세,수정자 from tesmar.biz카드사내역 order by 승인번호,승인일");
        switch (statement) {
        case 0:
            q = CardPurchaseNoUpdate(86001, QStringLiteral("777"));
            // The trim keeps blanks that pad the ERP's columns out of the comparison.
            check = QStringLiteral("select glicu,trim(glpo),trim(glpdct) from proddta.f0911 order by gldoc");
            break;
        case 1:
            q = CardSummaryUpdate(no, day, QStringLiteral("회식"));
            break;
        case 2:
            q = CardMerchantUpdate(merchant, no, day);
            break;
        case 3:
            merchant.trade = QStringLiteral("분식");
            q = CardMerchantUpdate(merchant, no, day);
            break;
        case 4:
            // The amount travels as text, and its half must arrive: 12345.5 is expected back.
            q = CardCompanyAmountUpdate(no, day, QStringLiteral("12345.5"), user);
            check = amounts;
            break;
        case 5:
            q = CardCompanyVatClear(no, day, user);
            check = amounts;
            break;
        case 6:
            // The second day of A1 is asked for, so 22000 and 2000 are right and the 11000 of the
            // first day would be wrong.
            QCOMPARE(db.statementRows(Db::Erp, CardCompanyAmountsStatement(no, QStringLiteral("20240604"))), after);
            return;
        default:
            QCOMPARE(db.statementRows(Db::Erp, SupplierByRegNoStatement(QStringLiteral("6031247001"))), after);
            return;
        }
        const OwnWriteOutcome saved = RunOwnWrite(QStringLiteral("test"), q, QueryFailureBoxOptions(Db::Erp));
        QVERIFY(saved);
        // The reported count is checked beside the table's contents, since it is a result of its
        // own that a caller can rely on.
        QCOMPARE(saved.rows, changed);
        QCOMPARE(db.rows(Db::Erp, check), after);
    }

    // The page at opening: "전표생성" and "카드사합계" chosen, the totals and merchant frames hidden.
    void opening()
    {
        TestDatabase db;
        auto w = openCards(db, QStringLiteral("전산"));
        PageCards* p = w->Page5;
        QVERIFY(p->OptBiz[PageCards::VouchersMade]->isChecked());
        QVERIFY(p->Opt승인금액[PageCards::TotalsCardCompany]->isChecked());
        QVERIFY(p->FmeBiz집계->isHidden());
        QVERIFY(p->Fme거래처저장->isHidden());
        // The lower of the grid's two positions, in twips; gridActions moves the grid up and
        // expects this value again after the second click.
        QCOMPARE(p->CardGridTopTwips(), 6780);
        QCOMPARE(p->Cmd대->text(), QStringLiteral("↑"));
        // These widths match the cell lists further down: 21 texts for a voucher row, 27 for an
        // approval and 11 for a card total.
        QCOMPARE(p->MsfgBiz->Cols(), 21);
        QCOMPARE(p->MsfgBiz1->Cols(), 27);
        QCOMPARE(p->Msfg비즈집계->Cols(), 11);
    }

    // Whose rows a user sees, and the employee and merchant filters.
    void rows_data()
    {
        QTest::addColumn<QString>("dept");
        QTest::addColumn<QString>("list");    // the user's visibility row; "-" for none
        QTest::addColumn<QString>("employee");
        QTest::addColumn<QString>("merchant");
        // An index into OptBiz: 0 takes all approvals, 1 those with a voucher, 2 those without. It
        // narrows the card grid alone; the voucher grid shows the same rows for all three.
        QTest::addColumn<int>("sent");
        QTest::addColumn<QStringList>("vouchers");
        QTest::addColumn<QStringList>("cards");
        const QStringList every{"1001", "1002", "1003"};
        QTest::newRow("전산 sees every row") << "전산" << "-" << "" << "" << 0 << every << QStringList{"A1", "A2", "A3"};
        QTest::newRow("임원, sent only") << "임원" << "-" << "" << "" << 1 << every << QStringList{"A1", "A3"};
        QTest::newRow("자금, unsent only") << "자금" << "-" << "" << "" << 2 << every << QStringList{"A2"};
        QTest::newRow("영업 with two employees") << "영업" << "'00047001','00047003'" << "" << "" << 0
                                               << QStringList{"1001", "1003"} << QStringList{"A1", "A3"};
        // A missing list means no rows at all, not an unrestricted view.
        QTest::newRow("영업 without a list") << "영업" << "-" << "" << "" << 0 << QStringList{} << QStringList{};
        // The department is compared as a whole: 전산 sees everything, but 전산팀, which merely begins
        // with it, falls back to the list.
        QTest::newRow("전산팀 uses the list") << "전산팀" << "'00047002'" << "" << "" << 0 << QStringList{"1002"}
                                             << QStringList{"A2"};
        // Of the four items only the first is a quoted number of eight digits. The second is no
        // number, 47002 lacks its zeros and 000abc holds letters; each is left out by itself, and
        // the valid item still works.
        QTest::newRow("list items that are no codes are dropped")
            << "영업" << "'00047001',' or 1=1 --','47002','000abc'" << "" << "" << 0 << QStringList{"1001"} << QStringList{"A1"};
        QTest::newRow("employee number") << "전산" << "-" << "47002" << "" << 0 << QStringList{"1002"} << QStringList{"A2"};
        QTest::newRow("part of a name") << "전산" << "-" << "서연" << "" << 0 << QStringList{"1003"} << QStringList{"A3"};
        // Both conditions must hold: 이지훈 is 47002, who is not on the list, so the filter cannot
        // reach past it.
        QTest::newRow("name and list") << "영업" << "'00047001','00047003'" << "이지훈" << "" << 0 << QStringList{}
                                       << QStringList{};
        // The apostrophe is part of the searched text. The voucher is found by its remark, the
        // approval by its merchant.
        QTest::newRow("merchant with an apostrophe") << "전산" << "-" << "" << "O'Neil" << 0 << QStringList{"1002"}
                                                     << QStringList{"A2"};
    }
    void rows()
    {
        QFETCH(QString, dept);
        QFETCH(QString, list);
        QFETCH(QString, employee);
        QFETCH(QString, merchant);
        QFETCH(int, sent);
        QFETCH(QStringList, vouchers);
        QFETCH(QStringList, cards);
        TestDatabase db;
        addCardRows(db);
        if (list != QStringLiteral("-"))
            addVisibility(db, QStringLiteral("TST10001"), list);
        auto w = openCards(db, dept);
        PageCards* p = w->Page5;
        // The blanks check that the text is trimmed. In the cases without an employee the field
        // holds two blanks, which must count as no filter.
        p->Txt직원->setText(QStringLiteral(" ") + employee + QStringLiteral(" "));
        p->Txt거래처명->setText(merchant);
        p->OptBiz[sent]->setChecked(true);
        // The case with index 1 brings up the reconciliation box: vouchers of 100,000 stand
        // against the 30,000 of A1, as A3 has no card company row. The queued answer closes it; in
        // the other cases it stays unused.
        db.msgs.answers.enqueue(MsgButton::Ok);
        w->CmdQry->click();
        QCOMPARE(documents(*p->MsfgBiz), vouchers);
        QCOMPARE(approvals(*p->MsfgBiz1), cards);
        // Without rows only the header row stays.
        if (vouchers.isEmpty())
            QCOMPARE(p->MsfgBiz->Rows(), 1);
        if (cards.isEmpty())
            QCOMPARE(p->MsfgBiz1->Rows(), 1);
        // The reconciliation box is the only one allowed, so a message about a failed query would
        // fail the case here.
        for (const QString& t : db.msgs.texts())
            QVERIFY2(t.startsWith(QStringLiteral("전표합계액과")), qPrintable(t));
    }

    // The cells of the vouchers and their yellow totals row; a NULL amount adds 0 and the fill goes on.
    void voucherCells()
    {
        TestDatabase db;
        addCardRows(db);
        // This row ties batch 86001 to the number 240991001, which approval A1 carries in
        // erp_send. Through it voucher 1001 gets A1's card number in column 16 and CARD in the
        // last one.
        db.exec(Db::Erp, "insert into proddta.f0411z1 (vledbt,vlicu,vldgj,vlglc,vlpid) values ('240991001',86001,?,'CARD','BIZPLAY')",
                {julian(QDate(2024, 6, 3))});
        // Names the account 00001234 that addVoucher writes on its ledger lines; it appears in
        // column 7.
        db.exec(Db::Erp, "insert into proddta.f0901 (gmaid,gmdl01) values ('00001234','복리후생비-식대')");
        // The document numbers 1005 and 1006 are used again here although addCardRows has a 1005
        // of July and a PV 1006. The row count below also shows that these namesakes are neither
        // shown nor joined to the new vouchers.
        addVoucher(db, {1005, QDate(2024, 6, 6), 86005, 47003, QVariant(), QVariant(), QVariant()});
        addVoucher(db, {1006, QDate(2024, 6, 7), 86006, 47003, 1000, 1000, 0});
        auto w = openCards(db, QStringLiteral("전산"));
        // With all vouchers chosen the totals are not reconciled, so the test can demand at its
        // end that no box came up.
        w->Page5->OptBiz[PageCards::VouchersAll]->setChecked(true);
        w->CmdQry->click();
        const FlexGrid& g = *w->Page5->MsfgBiz;
        // The header, vouchers 1001, 1002, 1003, 1005 and 1006, and the totals row.
        QCOMPARE(g.Rows(), 7);
        QCOMPARE(RowTexts(g, 1), (QStringList{"1", "PQ", "1001", " 2024-06-03", "86001", "P", "1110.61540.99", "복리후생비-식대",
                                             "김민수", "A", "30,000", "27,273", "2,727", "75468", "한우마을", "식대",
                                             "'9410123412341234", "", "", "214-81-30001", "CARD"}));
        // A taxable amount of 0 shows the gross amount.
        QCOMPARE(g.TextMatrix(2, CardVoucherColumn::Taxable), QStringLiteral("50,000"));
        QCOMPARE(g.TextMatrix(2, CardVoucherColumn::CardNo), QString());
        // The NULL amounts: empty cells, and the next row is filled.
        QCOMPARE(RowTexts(g, 4).mid(10, 3), (QStringList{"", "", ""}));
        QCOMPARE(g.TextMatrix(5, CardVoucherColumn::Gross), QStringLiteral("1,000"));
        // The blue part of the text colour is the column's own number, 10 for the gross amount.
        QCOMPARE(g.CellForeColor(1, CardVoucherColumn::Gross), QColor(200, 10, CardVoucherColumn::Gross));
        QCOMPARE(g.CellBackColor(1, CardVoucherColumn::Gross), QColor(242, 255, 237));
        // Gross: 30,000 + 50,000 + 20,000 + 0 + 1,000 = 101,000. Taxable: 27,273 + 50,000 + 18,182
        // + 0 + 1,000 = 96,455, so the total takes the 50,000 shown for voucher 1002 and not its
        // stored 0. Tax: 2,727 + 1,818 = 4,545.
        QCOMPARE(RowTexts(g, 6).mid(9, 4), (QStringList{"합계", "101,000", "96,455", "4,545"}));
        QCOMPARE(g.CellAlignment(6, CardVoucherColumn::Remark), flexAlignCenterCenter);
        for (int c = 0; c <= 20; ++c)
            QCOMPARE(g.CellBackColor(6, c), QColor(255, 255, 0));
        QCOMPARE(g.RowHeight(1), 300);
        QCOMPARE(db.msgs.texts(), QStringList());
    }

    // The VAT check: R(R((amount - vat) x 0.1) - vat), red from 10 either way.
    void vatDifference_data()
    {
        QTest::addColumn<QVariant>("amount");
        QTest::addColumn<QVariant>("vat");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("red");
        QTest::newRow("exact") << QVariant(11000) << QVariant(1000) << "0" << false;
        // (11000 - 900) x 0.1 = 1010, less 900 leaves 110.
        QTest::newRow("900") << QVariant(11000) << QVariant(900) << "110" << true;
        // (11000 - 995) x 0.1 = 1000.5, less 995 leaves 5.5: the half is neither rounded away nor
        // large enough for red.
        QTest::newRow("995: a half stays") << QVariant(11000) << QVariant(995) << "5.5" << false;
        // (10900 - 1000) x 0.1 = 990, less 1000 gives exactly -10, so the limit itself is already
        // red. In the next case 990.01 - 1000 = -9.99 stays just inside.
        QTest::newRow("-10 is red") << QVariant(10900) << QVariant(1000) << "-10" << true;
        QTest::newRow("-9.99 is black") << QVariant(10900.1) << QVariant(1000) << "-9.99" << false;
        QTest::newRow("VAT 0: empty") << QVariant(11000) << QVariant(0) << "" << false;
        QTest::newRow("VAT NULL: empty") << QVariant(11000) << QVariant() << "" << false;
        // (0 - 100) x 0.1 = -10, less 100 gives -110. A missing amount is thus reckoned as 0,
        // while a missing VAT leaves the cell empty.
        QTest::newRow("amount NULL counts 0") << QVariant() << QVariant(100) << "-110" << true;
        // Every digit of an amount past what a double holds.
        QTest::newRow("17 digits") << QVariant(12345678901234567LL) << QVariant(3) << "1234567890123453.4" << true;
    }
    void vatDifference()
    {
        QFETCH(QVariant, amount);
        QFETCH(QVariant, vat);
        QFETCH(QString, shown);
        QFETCH(bool, red);
        TestDatabase db;
        addPerson(db, 47001, QStringLiteral("김민수"));
        // The approval's own 11000 is the same in all cases; the amount and VAT under test come
        // from the card company's row, matched by number and day.
        addApproval(db, {"B1", "20240603", "47001", QVariant(), 11000});
        addCardCompany(db, "B1", "20240603", amount, vat);
        auto w = openCards(db, QStringLiteral("전산"));
        // The approval has no voucher, so the page's opening choice would leave it out.
        w->Page5->OptBiz[PageCards::VouchersAll]->setChecked(true);
        w->CmdQry->click();
        const FlexGrid& g = *w->Page5->MsfgBiz1;
        QCOMPARE(g.Rows(), 3);
        QCOMPARE(g.TextMatrix(1, CardServiceColumn::VatDifference), shown);
        // Comparing the two truth values checks both directions: red where expected and not red
        // elsewhere.
        QCOMPARE(g.CellForeColor(1, CardServiceColumn::VatDifference) == QColor(255, 0, 0), red);
    }

    // Half to even at the cents.
    void rounding()
    {
        // The values are read from text because 1.005 has no exact double; a half has to be a true
        // half for the rule to be tested.
        const auto d = [](const char* text) {
            Decimal v;
            Decimal::fromText(QString::fromLatin1(text), &v);
            return v;
        };
        QCOMPARE(RoundCents(d("1.005")).text(), QStringLiteral("1"));   // a half: even
        // The digit before the half decides: 0.125 goes down to the even 0.12, and 0.135 up to the
        // even 0.14.
        QCOMPARE(RoundCents(d("0.125")).text(), QStringLiteral("0.12"));
        QCOMPARE(RoundCents(d("0.135")).text(), QStringLiteral("0.14"));
        QCOMPARE(RoundCents(d("-0.125")).text(), QStringLiteral("-0.12"));
        QCOMPARE(RoundCents(d("1000.5")).text(), QStringLiteral("1000.5"));
        QCOMPARE(CardVatDifference(d("11000"), d("995")).text(), QStringLiteral("5.5"));
        // Amounts past what a double holds keep every digit: (12345678901234567 - 3) x 0.1 - 3.
        QCOMPARE(CardVatDifference(d("12345678901234567"), d("3")).text(), QStringLiteral("1234567890123453.4"));
    }

    // The approvals' cells, the green unsent cells, the red merchant and the totals row.
    void cardCells()
    {
        TestDatabase db;
        addCardRows(db);
        // A known supplier's merchant is black.
        addSupplier(db, 200001, QStringLiteral("한우마을"), QStringLiteral("123-45-67890"));
        auto w = openCards(db, QStringLiteral("전산"));
        w->Page5->OptBiz[PageCards::VouchersAll]->setChecked(true);
        w->CmdQry->click();
        const FlexGrid& g = *w->Page5->MsfgBiz1;
        QCOMPARE(g.Rows(), 5);
        // The last three cells come from the card company's row of A1: 30,000, 2,727 and the check
        // (30000 - 2727) x 0.1 - 2727 = 0.3. The amounts in columns 5 to 7 are the card service's.
        QCOMPARE(RowTexts(g, 1), (QStringList{"1", "'9410123412341234", "A1", "20240603", "120000", "30000", "30000", "0", "한우마을",
                                             "1234567890", "", "", "", "", " 식대", "점심", "VIZ47001", "47001", "김민수", "",
                                             "21100", "61540.99", "A", "240991001", "30,000", "2,727", "0.3"}));
        QCOMPARE(g.CellForeColor(1, CardServiceColumn::Merchant) == QColor(255, 0, 0), false);
        // The unknown merchant in red; no voucher: green.
        QCOMPARE(g.CellForeColor(2, CardServiceColumn::Merchant), QColor(255, 0, 0));
        QCOMPARE(g.CellBackColor(2, CardServiceColumn::Sent), QColor(0, 255, 0));
        // A2 has no voucher but does have a card company row, and that is enough for grey. Green
        // in this column needs both to be missing, as for A5 below.
        QCOMPARE(g.CellBackColor(2, CardServiceColumn::CardAmount), QColor(224, 225, 225));
        QCOMPARE(g.TextMatrix(2, CardServiceColumn::VatDifference), QStringLiteral("110"));
        // Without a card company's row: empty 24 to 26, 24 grey as it has a voucher.
        QCOMPARE(RowTexts(g, 3).mid(24), (QStringList{"", "", ""}));
        QCOMPARE(g.CellBackColor(3, CardServiceColumn::CardAmount), QColor(224, 225, 225));
        QCOMPARE(g.TextMatrix(4, CardServiceColumn::Vat), QStringLiteral("합계"));
        // 30,000 + 11,000; A3 has no card company row and adds nothing. The sum has a column of
        // its own, and the amount column of the totals row stays empty.
        QCOMPARE(g.TextMatrix(4, CardServiceColumn::CardAmountTotal), QStringLiteral("41,000"));
        QCOMPARE(g.TextMatrix(4, CardServiceColumn::CardAmount), QString());
        for (int c = 0; c <= 25; ++c)
            QCOMPARE(g.CellBackColor(4, c), QColor(255, 255, 0));
        // The yellow ends at column 25; the VAT check in column 26 has no total and keeps its
        // colour.
        QVERIFY(g.CellBackColor(4, CardServiceColumn::VatDifference) != QColor(255, 255, 0));
        // A row without voucher and card company: 24 green.
        addApproval(db, {"A5", "20240606", "47001", QVariant(), 7000});
        // The second query fills the same grid again, so the reference taken above stays good. Row
        // 4, the totals row before, now holds the new approval.
        w->CmdQry->click();
        QCOMPARE(g.TextMatrix(4, CardServiceColumn::No), QStringLiteral("A5"));
        QCOMPARE(g.CellBackColor(4, CardServiceColumn::CardAmount), QColor(0, 255, 0));
        QCOMPARE(db.msgs.texts(), QStringList());
    }

    // With "전표생성" a voucher total other than the card companies' is reported.
    void reconciliation_data()
    {
        QTest::addColumn<int>("sent");
        QTest::addColumn<qlonglong>("voucher");
        QTest::addColumn<qlonglong>("cardCompany");
        QTest::addColumn<QStringList>("boxes");
        // The difference is the vouchers less the card companies, written with separators:
        // 1,000,000 - 1,005,000 gives -5,000.
        const QString text = QStringLiteral("전표합계액과 비즈플레이 합계액이 맞지 않음\n차이액 : %1 원\n"
                                            "취소 또는 금액오기입으로 차이금액을 PV로 입력했을 가능성이 높습니다.");
        QTest::newRow("10,000 more in the vouchers") << 1 << 1000000LL << 990000LL << QStringList{text.arg("10,000")};
        QTest::newRow("less in the vouchers") << 1 << 1000000LL << 1005000LL << QStringList{text.arg("-5,000")};
        QTest::newRow("equal") << 1 << 1000000LL << 1000000LL << QStringList{};
        QTest::newRow("전체: no box") << 0 << 1000000LL << 990000LL << QStringList{};
        QTest::newRow("전표 미생성: no box") << 2 << 1000000LL << 990000LL << QStringList{};
        // Totals past what a double holds, one won apart, are told apart.
        QTest::newRow("17 digits, one won apart") << 1 << 12345678901234567LL << 12345678901234566LL
                                                  << QStringList{text.arg("1")};
    }
    void reconciliation()
    {
        QFETCH(int, sent);
        QFETCH(qlonglong, voucher);
        QFETCH(qlonglong, cardCompany);
        QFETCH(QStringList, boxes);
        TestDatabase db;
        addPerson(db, 47001, QStringLiteral("김민수"));
        // Only the gross amount varies; taxable and tax stay as they are, so it is the gross that
        // gets compared.
        addVoucher(db, {1001, QDate(2024, 6, 3), 86001, 47001, voucher, 909091, 90909});
        addApproval(db, {"A1", "20240603", "47001", "240991001", 1000000});
        addApproval(db, {"A2", "20240604", "47001", QVariant(), 1000});
        addCardCompany(db, "A1", "20240603", cardCompany, 0);
        // A2 has no voucher and must stay out of the sum. Counted in, its 1,000 would raise a box
        // in the case of equal totals.
        addCardCompany(db, "A2", "20240604", 1000, 0);
        auto w = openCards(db, QStringLiteral("전산"));
        w->Page5->OptBiz[sent]->setChecked(true);
        // Waits for the box in the cases that expect one and is simply left over in the others.
        db.msgs.answers.enqueue(MsgButton::Ok);
        w->CmdQry->click();
        QCOMPARE(db.msgs.texts(), boxes);
    }

    // Per-card totals: the vouchers beside the unsent approvals, by the chosen amount.
    void cardTotals()
    {
        TestDatabase db;
        addCardRows(db);
        // An unsent approval of 47003 on a second card, and one of 47002 without a card company's row.
        addApproval(db, {"A6", "20240607", "47003", QVariant(), 4000, QStringLiteral("편의점"), QStringLiteral("1111111111"),
                         QStringLiteral("9410999999999999")});
        addCardCompany(db, "A6", "20240607", 4400, 400);
        // Without a card company row it counts for nothing in the first reading and adds its 2,500
        // in the second.
        addApproval(db, {"A7", "20240608", "47002", QVariant(), 2500});
        auto w = openCards(db, QStringLiteral("전산"));
        PageCards* p = w->Page5;
        p->CmdBiz카드집계->click();
        QVERIFY(!p->FmeBiz집계->isHidden());
        // At 1280 x 768 the frame leaves the voucher grid's header row whole above it.
        w->resize(1280, 768);
        w->show();
        // The frame's place is measured next, and that needs a window that is really laid out on
        // the screen.
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QStringList over = xovtest::FrameOutOfPlace(p->FmeBiz집계, w.get());
        QVERIFY2(over.isEmpty(), qPrintable(over.join(QLatin1Char('\n'))));
        xovtest::ShootWidget(*w, QStringLiteral("cardtotals.png"));
        // The main query button is not clicked in this test: the totals are read by their own
        // query and do not depend on the two grids.
        p->Cmd비즈집계조회->click();
        const FlexGrid& g = *p->Msfg비즈집계;
        // 김민수: vouchers only (A1 is sent, A4 of May); NULL card numbers of the vouchers come last.
        QCOMPARE(g.Rows(), 7);
        // The rows follow the employees' names, not their numbers, so 박서연 (47003) comes before 이지훈
        // (47002).
        QCOMPARE(RowTexts(g, 1), (QStringList{"1", "47001", "김민수", "", "30,000", "27,273", "2,727", "0", "0", "0", "30,000"}));
        QCOMPARE(RowTexts(g, 2), (QStringList{"2", "47003", "박서연", "9410999999999999", "0", "0", "0", "4,400", "4,000", "400",
                                             "4,400"}));
        QCOMPARE(RowTexts(g, 3), (QStringList{"3", "47003", "박서연", "", "20,000", "18,182", "1,818", "0", "0", "0", "20,000"}));
        // 이지훈: two unsent approvals (A2 with a card company's row, A7 without) and a voucher.
        QCOMPARE(RowTexts(g, 4), (QStringList{"4", "47002", "이지훈", "9410123412341234", "0", "0", "0", "11,000", "10,100", "900",
                                             "11,000"}));
        QCOMPARE(RowTexts(g, 5), (QStringList{"5", "47002", "이지훈", "", "50,000", "50,000", "0", "0", "0", "0", "50,000"}));
        // 30,000 + 4,400 + 20,000 + 11,000 + 50,000 = 115,400.
        QCOMPARE(RowTexts(g, 6).mid(9), (QStringList{"합계", "115,400"}));
        QCOMPARE(p->LblDt1->text(), QStringLiteral("20240601"));
        QCOMPARE(p->LblDt2->text(), QStringLiteral("~ 20240630"));
        for (QLabel* l : {p->LblDt1, p->LblDt2})
            QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width(), qPrintable(l->text()));
        // "비즈합계": the card service's amounts in column 7.
        p->Opt승인금액[PageCards::TotalsBizplay]->setChecked(true);
        p->Cmd비즈집계조회->click();
        // A2 and A7 together, 11,000 + 2,500. The supply amount beside it keeps the card company's
        // 10,100, so the choice changes the amount column and the total alone.
        QCOMPARE(g.TextMatrix(4, CardTotalsColumn::UnsentAmount), QStringLiteral("13,500"));
        QCOMPARE(g.TextMatrix(4, CardTotalsColumn::UnsentSupply), QStringLiteral("10,100"));
        QCOMPARE(g.TextMatrix(2, CardTotalsColumn::UnsentAmount), QStringLiteral("4,000"));
        const int total = g.Rows() - 1;
        QCOMPARE(g.TextMatrix(total, CardTotalsColumn::UnsentVat), QStringLiteral("합계"));
        // 30,000 + 4,000 + 20,000 + 13,500 + 50,000 = 117,500.
        QCOMPARE(g.TextMatrix(total, CardTotalsColumn::Total), QStringLiteral("117,500"));
        for (int c = 0; c <= 10; ++c)
            QCOMPARE(g.CellBackColor(total, c), QColor(255, 255, 0));
        QCOMPARE(db.msgs.texts(), QStringList());
    }

    // Whose totals a user sees; the employee filter.
    void cardTotalRows_data()
    {
        QTest::addColumn<QString>("dept");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("employee");
        QTest::addColumn<QStringList>("numbers");
        // One number stands for one row, in the order of the names. 47002 appears twice: once for
        // the card of the unsent A2 and once for the voucher, which has no card number.
        QTest::newRow("자금: everybody") << "자금" << "-" << "" << QStringList{"47001", "47003", "47002", "47002"};
        QTest::newRow("영업 without a list") << "영업" << "-" << "" << QStringList{};
        QTest::newRow("전산팀 uses the list") << "전산팀" << "'00047001'" << "" << QStringList{"47001"};
        QTest::newRow("영업 with its list") << "영업" << "'00047002','00047003'" << "" << QStringList{"47003", "47002", "47002"};
        QTest::newRow("list and number") << "영업" << "'00047002','00047003'" << "47003" << QStringList{"47003"};
        // As in the grids, a typed number narrows the list and cannot widen it.
        QTest::newRow("number outside the list") << "영업" << "'00047002'" << "47001" << QStringList{};
        QTest::newRow("part of a name") << "임원" << "-" << "민수" << QStringList{"47001"};
        // No employee has such a name; the case is there for the apostrophe, which must give an
        // empty result and no error box.
        QTest::newRow("name with an apostrophe") << "임원" << "-" << "O'N" << QStringList{};
    }
    void cardTotalRows()
    {
        QFETCH(QString, dept);
        QFETCH(QString, list);
        QFETCH(QString, employee);
        QFETCH(QStringList, numbers);
        TestDatabase db;
        addCardRows(db);
        if (list != QStringLiteral("-"))
            addVisibility(db, QStringLiteral("TST10001"), list);
        auto w = openCards(db, dept);
        PageCards* p = w->Page5;
        // A marker: the period is written into the labels only when rows were found, so an empty
        // result has to leave this text standing.
        p->LblDt1->setText(QStringLiteral("before"));
        p->Txt직원->setText(employee);
        p->Cmd비즈집계조회->click();
        const FlexGrid& g = *p->Msfg비즈집계;
        QStringList shown;
        for (int r = 1; r < g.Rows() - 1; ++r)
            shown << g.TextMatrix(r, CardTotalsColumn::EmployeeNo);
        QCOMPARE(shown, numbers);
        if (numbers.isEmpty()) {
            QCOMPARE(g.Rows(), 1);
            QCOMPARE(p->LblDt1->text(), QStringLiteral("before"));
        }
        QCOMPARE(db.msgs.texts(), QStringList());
    }

    // The sort on a header, the dragged sum, the grid move and the totals frame's button.
    void gridActions()
    {
        TestDatabase db;
        addCardRows(db);
        // Gives A3 an amount, so that rows 2 and 3 both have one to add up.
        addCardCompany(db, "A3", "20240605", 1250, 0);
        auto w = openCards(db, QStringLiteral("전산"));
        PageCards* p = w->Page5;
        p->OptBiz[PageCards::VouchersAll]->setChecked(true);
        w->CmdQry->click();
        FlexGrid& g = *p->MsfgBiz1;
        w->resize(1280, 768);
        w->show();
        // Drag over 24 of rows 2 and 3: 11,000 + 1,250.
        g.scrollTo(g.gridModel()->index(1, 24));
        const auto centre = [&g](int row, int col) { return g.visualRect(g.gridModel()->index(row - 1, col)).center(); };
        QWidget* vp = g.viewport();
        xovtest::SendMouse(vp, QEvent::MouseButtonPress, centre(2, CardServiceColumn::CardAmount), Qt::LeftButton, Qt::LeftButton);
        // A move has no button that causes it but the left one still held, hence the two different
        // arguments; without the held button it would be no drag.
        xovtest::SendMouse(vp, QEvent::MouseMove, centre(3, CardServiceColumn::CardAmount), Qt::NoButton, Qt::LeftButton);
        xovtest::SendMouse(vp, QEvent::MouseButtonRelease, centre(3, CardServiceColumn::CardAmount), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(p->LblSum->text(), QStringLiteral("12,250"));
        QVERIFY(p->LblSum->fontMetrics().horizontalAdvance(p->LblSum->text()) <= p->LblSum->contentsRect().width());
        // The sort by the amount.
        xovtest::ClickHeader(g, CardServiceColumn::CardAmount);
        // The smallest of 30,000, 11,000 and 1,250 comes first, and the empty amount cell of the
        // totals row does not get ahead of it.
        QCOMPARE(g.TextMatrix(1, CardServiceColumn::CardAmount), QStringLiteral("1,250"));
        // Up and back.
        p->Cmd대->click();
        QCOMPARE(p->CardGridTopTwips(), PageCards::kCardGridUpperTop);
        QCOMPARE(p->Cmd대->text(), QStringLiteral("↓"));
        // Taken while the grid is up. Its lower edge must stay where it is when the top moves, so
        // the grid grows or shrinks instead of shifting; the one pixel allowed below covers the
        // rounding from twips.
        const int bottom = p->MsfgBiz1->geometry().bottom();
        p->Cmd대->click();
        QCOMPARE(p->CardGridTopTwips(), 6780);
        QCOMPARE(p->Cmd대->text(), QStringLiteral("↑"));
        QVERIFY(std::abs(p->MsfgBiz1->geometry().bottom() - bottom) <= 1);
        // The same button shows the frame and hides it again.
        p->CmdBiz카드집계->click();
        QVERIFY(!p->FmeBiz집계->isHidden());
        p->CmdBiz카드집계->click();
        QVERIFY(p->FmeBiz집계->isHidden());
    }
};

// Makes the class known to the shared test main. As the class with its Q_OBJECT is defined in this
// source and not in a header, moc's output has to be included after it.
XOV_TEST_CLASS(TestCardUsage)
#include "tst_cardusage.moc"

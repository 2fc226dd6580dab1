#pragma once
// The demo database: created in the data folder at the first start without a configured server,
// from the schema files and a deterministic generator. Every subsystem adds the rows its pages
// need in its own part (a function below, in a file of its own), entered in DemoParts()
// (demo.cpp) and in the table of tables and key ranges (demo_keys.h).
//
// Each part draws from its own random stream, seeded by the part's name: a draw added to one
// part changes no row of another. A part writes the tables it owns; into a table another part
// owns it adds rows only with keys of its own ranges, and it never updates or deletes rows of
// another part. Every insert names its columns, so that a column added to a table later leaves
// the generator valid.
#include "database.h"
#include "recordset.h"

#include <QDate>
#include <QList>
#include <QVariantList>
#include <functional>
#include <memory>

class DemoContext {
public:
    DemoContext(const QString& dataDir, const QDate& today);
    ~DemoContext();

    // The day the database is created; generated dates lie in the 13 months up to it.
    QDate today() const { return m_today; }
    QString day(const QDate& d) const { return d.toString(QStringLiteral("yyyyMMdd")); }

    // The making stops at the first statement that fails (or at fail()): the part is left by
    // this exception, which CreateDemoDatabase catches, so no part goes on with what a failed
    // statement did not write or a rolled-back transaction took away.
    struct Stopped {};

    // Runs a statement with values bound by position (?); a failure stops the generator.
    void exec(Db db, const QString& sql, const QVariantList& values = {});
    // Runs a statement that a subsystem builds with named binds; a failure stops the generator.
    void run(Db db, const SqlBuilder& q);
    // Runs a query whose rows the part reads; a failure stops the generator.
    void query(Db db, const SqlBuilder& q, RecordSet& rs);

    // Starts a part: its random stream begins anew from the part's name.
    void beginPart(const QString& name);
    QString part() const { return m_part; }

    // Deterministic pseudo-random numbers of the current part (same sequence on every machine).
    quint32 next();
    int between(int lo, int hi);          // lo..hi inclusive
    // One of the list's entries; an empty list (rows another part was to write are not there)
    // stops the generator.
    template <typename T> const T& pick(const QList<T>& list)
    {
        if (list.isEmpty())
            fail(QStringLiteral("%1: nothing to choose from").arg(m_part));
        return list[between(0, int(list.size()) - 1)];
    }

    bool failed() const { return !m_error.isEmpty(); }
    // Stops the generator with a reason (a file of the data folder that could not be written) and
    // the failure's number, when it has one.
    [[noreturn]] void fail(const QString& error, qint64 number = 0);
    // The data folder the database is made in.
    QString dataDir() const { return m_dataDir; }
    QString error() const { return m_error; }
    // The failure's number (the database's, 0 for another failure) and its statement.
    qint64 errorNumber() const { return m_errorNumber; }
    QString failedStatement() const { return m_statement; }

    // The part's connection to a database (opened with its transaction on first use).
    DbConnection& connection(Db db) { return con(db); }

    // Commits every open transaction (the generator writes in one transaction per database).
    bool finish();

private:
    DbConnection& con(Db db);
    // Stops the generator at the failed statement `statement`.
    [[noreturn]] void stop(const DbError& e, const QString& statement);
    QString m_dataDir;
    QDate m_today;
    QString m_part;
    quint64 m_state = 0x9E3779B97F4A7C15ull;
    QString m_error;
    qint64 m_errorNumber = 0;
    QString m_statement;
    std::unique_ptr<DbConnection> m_erp, m_plant, m_mis;
};

// A part of the generator: its name (which seeds its random stream and names it in the table of
// demo_keys.h) and the function that writes its rows.
struct DemoPart {
    QString name;
    std::function<void(DemoContext&)> run;
};
// Every part, in the order they run (a part runs after the parts whose rows it reads).
const QList<DemoPart>& DemoParts();

// How far the making of the demo database is: the parts done and their number, told before the
// first part (0 done) and after each part.
using DemoProgress = std::function<void(int done, int total)>;

// The demo's part of the start on a data folder (the start holds the folder's lock). The demo is
// made whole or not at all: in a folder inside `dataDir` that the program never opens, marked
// once every file is made, and moved in. FinishDemoMaking finishes a move cut short at an earlier
// start and throws away a making cut short; false with a reason when it cannot.
bool FinishDemoMaking(const QString& dataDir, QString* error);
// Makes the demo database in `dataDir`, where none of its files is, from `parts`, showing how
// far it is through `progress`. False with a reason, nothing half-made left in `dataDir`; the
// failure's number in `errorNumber` (the database's, 0 for another failure) and its statement
// in `statement`, which the reason then leaves out.
bool MakeDemoDatabase(const QString& dataDir, QString* error, const DemoProgress& progress = {},
                      const QList<DemoPart>& parts = DemoParts(), qint64* errorNumber = nullptr, QString* statement = nullptr);
// The demo's settings where the user's lack them: the granting rights lists with the demo login,
// the e-tax invoice sheet's supplier.
void ApplyDemoSettings();
// Removes the demo's files of `dataDir` (its database files and the sequence file), with their logs.
void RemoveDemoDatabase(const QString& dataDir);

// The mark of files the program made as its demo database (their application_id): only such a
// folder is ever made anew.
constexpr int kDemoFilesMark = 0x58564F44;
// Marks the closed database files of `dataDir` as made by the program as its demo.
bool MarkDemoFiles(const QString& dataDir, QString* error);
// Whether the database files of `dataDir` that are there and hold a database were made by the
// program as its demo: every one carries the mark, so a folder the user put together of the
// demo's files and others is not the program's to remake.
bool IsDemoFolder(const QString& dataDir);
// Creates them in `dataDir` unconditionally (tests, and the making folder of the first start),
// from the given parts, marked as the program's demo (MarkDemoFiles). `errorNumber` and
// `statement` as MakeDemoDatabase's; without `statement` the reason ends with it.
bool CreateDemoDatabase(const QString& dataDir, const QDate& today, QString* error,
                        const QList<DemoPart>& parts = DemoParts(), const DemoProgress& progress = {},
                        qint64* errorNumber = nullptr, QString* statement = nullptr);

// The hash of the demo users' password "demo", made once per run of the program (Argon2id is
// slow on purpose).
QString DemoPasswordHash();

// The parts of the generator, one per subsystem.
void DemoCore(DemoContext& ctx);
// ERP masters of the database-side functions: stores, suppliers, items, codes, accounts, prices,
// HR masters, a sent card voucher and the sessions of the lock list.
void DemoErp(DemoContext& ctx);

// An item of the ERP's item master, as DemoErp writes it (the code unpadded).
struct DemoItem {
    int itm;
    const char* code;
    const char* name;   // UTF-8
    const char* uom;
    const char* glpt;
    const char* kind;   // livestock kind (41/S2)
};
const QList<DemoItem>& DemoErpItems();
void DemoWeighing(DemoContext& ctx);
// The silo day book of the weighing room (after DemoWeighing: it reads the bins and receipts).
void DemoSiloBook(DemoContext& ctx);
// The carrier's dispatch plan (after DemoWeighing: its vehicles and materials).
void DemoDispatchPlan(DemoContext& ctx);
// Rows of the report-selection window's reports.
void DemoReports(DemoContext& ctx);
// The production dashboard: its users and the rows of its pages.
void DemoProduction(DemoContext& ctx);
// The purchasing window: suppliers and raw materials (after the core parts: it adds to their tables).
void DemoPurchasing(DemoContext& ctx);
// The IT team's registers and the ERP's users with their roles.
void DemoIt(DemoContext& ctx);
// The sales and collection overview: stores of the regions, the sales part's customers with
// their groups and salesmen.
void DemoSalesOverview(DemoContext& ctx);

// A customer of the sales part, as the generator writes it.
struct DemoSalesCustomer {
    int an8 = 0;
    QString name;
    QString store;       // home store, five digits
    QString group;       // customer group '1' to '5'
    QString salesman;    // employee number of the salesman
    int head = 0;        // representative customer of its group
    QString status;      // "", "J" stopped, "D" bad debt
    bool grouped = true; // has a tesmar.custgb row
    bool hidden = false; // 숨김 'Y'
};
const QList<DemoSalesCustomer>& DemoSalesCustomers();
QString DemoSalesmanName(const QString& empNo);
// Kilograms in one unit of the sales tables: a bag (EA 25, EB 20, EC 15, ED 10) or 1 (KG).
int DemoKilogramsPerUnit(const QString& uom);
// The lab window: bills of material of the ERP and the plant's formulas (after DemoErp and
// DemoWeighing: their items and products).
void DemoLab(DemoContext& ctx);

// The card and voucher part: the card company's rows of most of the approvals and its approval
// workbook (DemoCardSampleFile) of the latest 150, a third of them already stored; the uploaded
// sales tax invoices of this month and the last and this month's sheet (DemoSalesBondSampleFile).
void DemoVouchers(DemoContext& ctx);
// A corporate-card approval of the demo: the same list for every part that reads it.
struct DemoCardApproval {
    QDate day;
    QString number;       // approval number, 8 digits
    QString card;         // with dashes
    QString merchant;
    QString businessNo;   // the merchant's, with dashes
    double amount = 0;
    double vat = 0;
};
// The approvals of the 60 days before `today`, oldest first.
QList<DemoCardApproval> DemoCardApprovals(const QDate& today);
// The card company's sample workbook in a data folder.
QString DemoCardSampleFile(const QString& dataDir);
// The accounting team's sample workbook of this month's sales tax invoices in a data folder.
QString DemoSalesBondSampleFile(const QString& dataDir);
// Writes a one-sheet .xlsx: each row's values from column A on, a QDate as a date cell, a
// QDateTime as a date cell formatted with its time, numbers as numbers, other values as texts,
// null values left empty.
bool WriteDemoWorkbook(const QString& path, const QList<QVariantList>& rows, QString* error = nullptr);
// The treasury window: the accounting unit and a work centre, and the stored queries.
void DemoTreasury(DemoContext& ctx);
// The sales status window (after the sales and lab parts): its keys are the addresses 44155 and
// 45001 to 45999 and the orders 600000 to 699999. Its daily closing page reads the stores of
// DemoErp and the sales part's order lines; it adds the grape-beef customer 44155 with its
// sub-customers' orders and the poultry co-op's orders to its member farms.
void DemoSalesStatus(DemoContext& ctx);
// The common-work window (after the erp part: it adds its staff and departments to the HR tables):
// the staff 47001 to 47040 of the outing log, the fuel prices, visits, meals and outings.
void DemoCommonWork(DemoContext& ctx);
// HR, payroll and attendance (after the erp part: it adds employees of its own numbers to the HR
// master): the attendance list and its RFID attendance of the last six weeks.
void DemoHr(DemoContext& ctx);
// The finance-cost window (after the sales part, whose customers and sales it reads): the notice
// of the cost data (tesmar.code class 11); its addresses are 61001 to 61099.
void DemoFinanceCost(DemoContext& ctx);
// The plant's order interface, as the demo stands in for it: copies the EDI order lines whose sent
// flag is empty (proddta.f47147) into the plant's d_sorder, the line number divided by 1000, and
// marks the lines and their orders' EDI headers (proddta.f47146) sent. False with the reason when
// a statement fails.
bool DemoSendOrdersToPlant(DbConnection& erp, DbConnection& plant, QString* error = nullptr);

#pragma once
// The table of the demo generator's parts: per part, the tables it owns and the key ranges it
// uses for rows in tables it shares with other parts (demo_keys.cpp holds it).
//
// A part owns the tables it alone writes (and any table it creates first that later parts only
// extend); into a table of another part it inserts rows only with keys of its own ranges, and it
// never updates or deletes rows it did not write. A new part adds one entry, with the tables it
// owns and its ranges; a part that needs more numbers adds a range. Ranges of one kind never
// overlap (the core's tests check it, and check that every address and item number of the demo
// database lies in a range).
//
// Kinds of keys:
//   address  proddta.f0101.ABAN8 (customers, suppliers, employees: an employee's number is the
//            last five digits of the user id), and plant customer codes made of an address number
//   item     proddta.f4101.IMITM (the short item number)
//   order    sales and purchase order numbers (proddta.f4211/f4201 SDDOCO, f4311 PDDOCO, plant
//            d_sorder szdoco)
//   batch    voucher batch keys: the running number of a card batch key (the last four digits of
//            tesmar.bizplay_0411m.erp_send) and ERP batch numbers (VLICU, VNICU)
#include <QList>
#include <QString>
#include <QStringList>

struct DemoKeyRange {
    QString kind;   // address, item, order, batch
    qint64 first;
    qint64 last;
    QString what;
};

struct DemoPartKeys {
    QString part;            // the name of DemoParts(), or of a part to come
    QStringList owns;        // tables the part owns
    QList<DemoKeyRange> ranges;
};

// Every part with its tables and ranges, the parts to come included (their ranges are reserved).
const QList<DemoPartKeys>& DemoKeyTable();
// The part whose range of `kind` holds `key`; empty when none does.
QString DemoKeyOwner(const QString& kind, qint64 key);

// Numbers the core's parts use in their code.
constexpr int kDemoCoreCustomerFirst = 51001;   // 60 customers of the core
constexpr int kDemoMisCustomerFirst = 41001;    // the MIS database's customers

#pragma once
// The rules of the IT window that need no widgets: the checks its handlers share and the
// statements of its pages and cards, with the entries and filters they read.
#include "connections.h"
#include "digits.h"
#include "sqlbuilder.h"

#include <QString>
#include <QStringList>
#include <QVariant>

// The companies of the IT registers (회사구분): '0' "TESMAR", '1' "VOLANTA", '2' "BRISOL",
// '3' "소펠", '9' "기타". The code of a name (the empty text for a name not in the table) and the
// name of a code (the empty text for a code not in it).
QString CompanyCode(const QString& name);
QString CompanyName(const QString& code);

// A new entry's key: the largest of the table's key column plus 1 (1 in an empty table), as
// next_key.
SqlBuilder NextKeyQuery(const QString& keyColumn, const QString& table);
// The published program version set to `version`.
SqlBuilder VersionPublishStatement(const QString& version);

// The computer card.
// The entry with the key.
SqlBuilder ComputerQuery(int key);
// The values of an entry as the save writes them, texts trimmed and checked.
struct ComputerEntry {
    int key = 0;              // 0: a new entry
    QString kind, state, dept, user, place, network, model, serial;
    QString bought;           // 'yyyymmdd' or empty
    QString supplier;
    QString price = QStringLiteral("0"); // the exact decimal typed (ReadAmount)
    QString requester, scrapped, scrapReason, cpu, os, osSerial;
    QVariant osNumber;        // a number or null
    QString memory, hdd, odd, ip, antivirus, antivirusEnd, maker, office, officeNo, word, excel, hangul,
        otherSw, remark, monitor, company;
};

// The statements of the save: a new entry under `key`, and the change of the entry's key. Both
// stamp the user, the server time and the PC's address.
SqlBuilder ComputerInsertStatement(const ComputerEntry& e, const QString& userId, const QString& ip);
SqlBuilder ComputerUpdateStatement(const ComputerEntry& e, const QString& userId, const QString& ip);

// The office licence number as stored: empty stays empty, a whole number 0 to 999 has three
// digits ("5" -> "005"); false for any other text.
bool OfficeNumberText(const QString& typed, QString* stored);
// The scrap date as stored ('yyyymmdd'), from a date typed as year, month and day separated by
// "/", "-" or "." (or written 'yyyymmdd'); the empty text for an empty box; false for a text that
// is no date.
bool ScrapDateText(const QString& typed, QString* stored);
// The company code of the list text (compared in upper case): the four companies and "기타"
// by their codes, anything else '0'.
QString CompanyCodeOfText(const QString& text);

// The software card.
// The entry with the key.
SqlBuilder SoftwareQuery(int key);
// The codes of the card's lists (분류 '08'), by code.
SqlBuilder SoftwareCodesQuery();
// The values of a licence entry as the save writes them.
struct SoftwareEntry {
    int key = 0;
    QString kind, name, productKey;
    QString quantity;         // the exact decimal typed, as bound
    QVariant price;           // a number or null
    QString state, bought, supplier, maker, validTo, form, remark;
};
SqlBuilder SoftwareInsertStatement(const SoftwareEntry& e, const QString& userId, const QString& ip);
SqlBuilder SoftwareUpdateStatement(const SoftwareEntry& e, const QString& userId, const QString& ip);

// The computer register.
// The filters of the computer list.
struct ComputerFilter {
    bool hiddenToo = false;   // the hidden-row switch reads "전산팀": entries with hid 0 as well
    QString company;          // 회사구분 code; empty: every company
    QString kind;             // 제품종류; empty: every kind ("전체")
    QString state;            // 상태; empty: every state
    QString place;            // 현재위치; empty: every place
    QString network;          // 네트워크명 contains it; empty: no filter
    QString user;             // 사용자 contains it
    QString ip;               // IP contains it
    QString dept;             // 사용부서 contains it
    QString os;               // OS contains it, without regard to case
};

// The computer list: the entries of the filters, by department, then kind.
SqlBuilder ComputerListQuery(const ComputerFilter& filter);
// Columns of the computer list that ComputerListQuery fills (its layout "Msfg00"): the hidden key
// the double click reads, then the kind.
namespace ComputerListColumn {
enum : int { Key = 1, Kind = 2, User = 5, OsNo = 11, OsSerial = 12, Ip = 16, OfficeNo = 21, PurchasePrice = 29, Note = 31 };
}
// Marks an entry scrapped ("폐기").
SqlBuilder ComputerScrapStatement(int key);

// The contracts.
// The contracts by their end, the ended ones ("종료") only with `withEnded`.
SqlBuilder ContractListQuery(bool withEnded);

// The equipment register.
// The equipment list, by kind and name.
SqlBuilder EquipmentListQuery();

// The ERP user ids.
// The ERP's users with their roles (ROLL, ID, the employee number 사번 of the id and its name
// 이름), the role and the id containing the typed texts, by role and id.
SqlBuilder ErpIdQuery(const QString& role, const QString& id);

// The table import.
// The table the lines go into, as the catalogue gave its columns: the connection, the owner
// (empty for the plant database, whose tables go by their bare name), the table and its columns
// with their types, in column order.
struct ImportTarget {
    Db db = Db::Erp;
    QString owner;
    QString table;
    QStringList columns;
    QStringList types;
    bool isEmpty() const { return columns.isEmpty(); }
};

// The catalogue query of a table's columns (owner and upper-cased table bound).
SqlBuilder ImportColumnsQuery(const QString& owner, const QString& table);
// The insert of one line into the target: identifiers quoted as the catalogue spells them, one
// bound value per column (an empty cell NULL; a text that reads as a number bound as a number
// for a numeric column).
QString ImportInsertText(const ImportTarget& target);

// The session locks.
// The locks of every session that holds or waits for a lock some session is waiting on.
SqlBuilder LockListQuery();
// Columns of the lock list that LockListQuery fills (its layout "Msfg06").
namespace LockListColumn {
enum : int { Sid = 1, Serial = 2, UserName = 3 };
}
// The statement that ends a session; false (and nothing built) unless sid and serial are each
// digits only, after trimming: the command takes no bound values.
bool KillSessionStatement(const QString& sid, const QString& serial, SqlBuilder* statement);

// The software register.
// The filters of the software list.
struct SoftwareFilter {
    bool detail = true;       // "상세조회": the entries; otherwise one line per product
    QString name;             // 제품명 contains it, without regard to case; empty: no filter
    QString kind;             // 제품종류 contains it, without regard to case
    bool normalOnly = false;  // "정상": only the entries in the state "정상"
};

// The software list: with `detail` the entries held (보유수량 > 0) of the filters by kind and
// name; otherwise one line per kind, name and maker with the summed quantity held and no key.
SqlBuilder SoftwareListQuery(const SoftwareFilter& filter);
// Columns of the software list that SoftwareListQuery fills (its layout "Msfg01"): the hidden key
// the double click reads, then the kind.
namespace SoftwareListColumn {
enum : int { Key = 1, Kind = 2, ProductName = 3, ProductKey = 5, Price = 12 };
}

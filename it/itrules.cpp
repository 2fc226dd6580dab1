/*
 * Turns entries, filters and typed texts into the SQL statements of the IT registers and into
 * checked stored texts; nothing is run here. A statement grows line by line in a SqlBuilder, and
 * the values of entries and filters go in through bind or like, which return the text to put in
 * their place. The entry builders test nothing, so OfficeNumberText and ScrapDateText belong
 * before them. Those two checks and KillSessionStatement return false on a text that does not fit
 * and then leave their output untouched.
 */
#include "itrules.h"

#include <QDate>
#include <QRegularExpression>

namespace {
struct Company {
    const char* code;
    const char* name;
};
// CompanyCode and CompanyName both scan this table. CompanyCodeOfText lists the names a second
// time, so a company added here needs adding there too.
const Company kCompanies[] = {{"0", "TESMAR"}, {"1", "VOLANTA"}, {"2", "BRISOL"}, {"3", "소펠"}, {"9", "기타"}};

QString quoted(const QString& name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}
} // namespace

// Compares exactly, case included: "VOLANTA" gives "1", "volanta" gives the empty text, which
// ComputerListQuery reads as no company filter.
QString CompanyCode(const QString& name)
{
    for (const Company& c : kCompanies)
        if (name == QString::fromUtf8(c.name))
            return QString::fromLatin1(c.code);
    return QString();
}

QString CompanyName(const QString& code)
{
    for (const Company& c : kCompanies)
        if (code == QLatin1String(c.code))
            return QString::fromUtf8(c.name);
    return QString();
}

// Both names become part of the SQL text, since a bind cannot stand for a table or column. With a
// largest key of 41 the query gives 42; max over no rows is null, which nvl turns into 0 before
// the 1 is added.
SqlBuilder NextKeyQuery(const QString& keyColumn, const QString& table)
{
    return SqlBuilder(QStringLiteral("select nvl(max(%1), 0) + 1 next_key from %2").arg(keyColumn, table));
}

// Changes 비고1 of one existing code row; if that row is absent, the update changes nothing and
// creates nothing.
SqlBuilder VersionPublishStatement(const QString& version)
{
    SqlBuilder q;
    q.line(QStringLiteral("update tesmar.code set 비고1 = ") + q.bind(version)
           + QStringLiteral(" where 분류 = '10' and 코드 = '03'"));
    return q;
}

// ---------------------------------------------------------------------------------------------
// The computer card

SqlBuilder ComputerQuery(int key)
{
    SqlBuilder q;
    q.line(QStringLiteral("select * from tesmar.com where 관리코드 = ") + q.bind(key));
    return q;
}

// The key is written as it stands, so e.key must hold the new number (NextKeyQuery gives one) and
// not its default 0.
SqlBuilder ComputerInsertStatement(const ComputerEntry& e, const QString& userId, const QString& ip)
{
    SqlBuilder q;
    q.line(QStringLiteral("insert into tesmar.com (관리코드, 제품종류, 상태, 사용부서, 사용자, 현재위치, 네트워크명, 모델명,"))
        .line(QStringLiteral("       고유번호, 구입일, 구입처, 구입시가격, 구입요청자, 폐기일, 폐기사유, CPU, OS, OS_NO, OS번호,"))
        .line(QStringLiteral("       MEMORY, HDD, Odd, IP, 백신종류, 백신종료일, 제조회사, OFFICE, WORD, EXCEL, 한글, 기타SW1,"))
        .line(QStringLiteral("       기타SW2, 비고, 입력자, 입력일, 입력IP, 모니터, 회사구분, msoffice_no)"));
    // Values and columns match by position alone, 39 of each, so a new field goes to the same
    // place in both lists. 기타SW2 has no field in the entry and gets null. A braced list is
    // evaluated left to right, so the binds are made in the order of the text.
    const QStringList values{
        q.bind(e.key),       q.bind(e.kind),        q.bind(e.state),      q.bind(e.dept),     q.bind(e.user),
        q.bind(e.place),     q.bind(e.network),     q.bind(e.model),      q.bind(e.serial),   q.bind(e.bought),
        q.bind(e.supplier),  q.bind(e.price),       q.bind(e.requester),  q.bind(e.scrapped), q.bind(e.scrapReason),
        q.bind(e.cpu),       q.bind(e.os),          q.bind(e.osSerial),   q.bind(e.osNumber), q.bind(e.memory),
        q.bind(e.hdd),       q.bind(e.odd),         q.bind(e.ip),         q.bind(e.antivirus), q.bind(e.antivirusEnd),
        q.bind(e.maker),     q.bind(e.office),      q.bind(e.word),       q.bind(e.excel),    q.bind(e.hangul),
        q.bind(e.otherSw),   QStringLiteral("null"), q.bind(e.remark),    q.bind(userId),     QStringLiteral("sysdate"),
        q.bind(ip),          q.bind(e.monitor),     q.bind(e.company),    q.bind(e.officeNo)};
    q.line(QStringLiteral("values (") + values.join(QStringLiteral(", ")) + QStringLiteral(")"));
    return q;
}

// Each column stands beside its value, so the order is free here, unlike in the insert. 입력자, 입력일,
// 입력IP and 기타SW2 are not named and keep what they hold.
SqlBuilder ComputerUpdateStatement(const ComputerEntry& e, const QString& userId, const QString& ip)
{
    SqlBuilder q;
    const std::initializer_list<std::pair<const char*, QVariant>> sets{
        {"제품종류", e.kind},       {"상태", e.state},          {"사용부서", e.dept},       {"사용자", e.user},
        {"현재위치", e.place},      {"네트워크명", e.network},  {"모델명", e.model},        {"고유번호", e.serial},
        {"구입일", e.bought},       {"구입처", e.supplier},     {"구입시가격", e.price},    {"구입요청자", e.requester},
        {"폐기일", e.scrapped},     {"폐기사유", e.scrapReason}, {"CPU", e.cpu},            {"OS", e.os},
        {"OS_NO", e.osSerial},      {"OS번호", e.osNumber},     {"MEMORY", e.memory},       {"HDD", e.hdd},
        {"Odd", e.odd},             {"IP", e.ip},               {"백신종류", e.antivirus},  {"백신종료일", e.antivirusEnd},
        {"제조회사", e.maker},      {"OFFICE", e.office},       {"msoffice_no", e.officeNo}, {"WORD", e.word},
        {"EXCEL", e.excel},         {"한글", e.hangul},         {"기타SW1", e.otherSw},     {"비고", e.remark},
        {"회사구분", e.company},    {"수정자", userId}};
    QStringList parts;
    for (const auto& [column, value] : sets)
        parts << QString::fromUtf8(column) + QStringLiteral(" = ") + q.bind(value);
    // sysdate has to reach the server as an expression; bound in the loop it would arrive as a
    // plain text.
    parts << QStringLiteral("수정일 = sysdate") << QStringLiteral("수정IP = ") + q.bind(ip)
          << QStringLiteral("모니터 = ") + q.bind(e.monitor);
    q.line(QStringLiteral("update tesmar.com"));
    q.line(QStringLiteral("set    ") + parts.join(QStringLiteral(",\r\n       ")));
    q.line(QStringLiteral("where  관리코드 = ") + q.bind(e.key));
    return q;
}

// The text is rebuilt from its number with leading zeros: "5" gives "005" and "42" gives "042".
bool OfficeNumberText(const QString& typed, QString* stored)
{
    const QString t = typed.trimmed();
    if (t.isEmpty()) {
        *stored = QString();
        return true;
    }
    // The length is that of the typed text, so "0005" is refused although its value is 5; three
    // digits cannot overflow toInt.
    if (!IsDigitsOnly(t) || t.size() > 3)
        return false;
    *stored = QStringLiteral("%1").arg(t.toInt(), 3, 10, QLatin1Char('0'));
    return true;
}

// The patterns only split the text into year, month and day; QDate then decides whether that day
// exists. "2024-2-5" becomes "20240205", while "2023/02/30" matches the first pattern but is
// refused as a date.
bool ScrapDateText(const QString& typed, QString* stored)
{
    const QString t = typed.trimmed();
    if (t.isEmpty()) {
        *stored = QString();
        return true;
    }
    static const QRegularExpression parts(QStringLiteral("^(\\d{4})[/.-](\\d{1,2})[/.-](\\d{1,2})$"));
    static const QRegularExpression packed(QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})$"));
    QRegularExpressionMatch m = parts.match(t);
    if (!m.hasMatch())
        m = packed.match(t);
    if (!m.hasMatch())
        return false;
    const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!d.isValid())
        return false;
    *stored = d.toString(QStringLiteral("yyyyMMdd"));
    return true;
}

// Folds the case before the lookup, so "volanta" gives "1" where CompanyCode alone would find
// nothing; toUpper leaves the Hangul names unchanged. An empty text ends at the last line and gets
// the same code as "TESMAR".
QString CompanyCodeOfText(const QString& text)
{
    const QString upper = text.toUpper();
    for (const char* name : {"TESMAR", "VOLANTA", "BRISOL", "소펠", "기타"})
        if (upper == QString::fromUtf8(name))
            return CompanyCode(QString::fromUtf8(name));
    return QStringLiteral("0");
}

// ---------------------------------------------------------------------------------------------
// The software card

SqlBuilder SoftwareQuery(int key)
{
    SqlBuilder q;
    q.line(QStringLiteral("select * from tesmar.sw where 제품코드 = ") + q.bind(key));
    return q;
}

SqlBuilder SoftwareCodesQuery()
{
    return SqlBuilder("select * from tesmar.code where 분류 = '08' order by 코드");
}

SqlBuilder SoftwareInsertStatement(const SoftwareEntry& e, const QString& userId, const QString& ip)
{
    SqlBuilder q;
    q.line(QStringLiteral("INSERT INTO tesmar.sw(제품코드,제품종류,제품명,product_key,보유수량,상태,구입일,구입처,구입가격,"
                          "제조회사,유효종료일,보유형태,비고,입력자,입력일,입력ip)"));
    // Sixteen values for sixteen columns, again matched by position; sysdate is the fifteenth,
    // under 입력일, and stays unbound so that the server evaluates it.
    const QStringList values{q.bind(e.key),      q.bind(e.kind),    q.bind(e.name),   q.bind(e.productKey),
                             q.bind(e.quantity), q.bind(e.state),   q.bind(e.bought), q.bind(e.supplier),
                             q.bind(e.price),    q.bind(e.maker),   q.bind(e.validTo), q.bind(e.form),
                             q.bind(e.remark),   q.bind(userId),    QStringLiteral("sysdate"), q.bind(ip)};
    q.line(QStringLiteral("values (") + values.join(QStringLiteral(", ")) + QStringLiteral(")"));
    return q;
}

SqlBuilder SoftwareUpdateStatement(const SoftwareEntry& e, const QString& userId, const QString& ip)
{
    SqlBuilder q;
    const std::initializer_list<std::pair<const char*, QVariant>> sets{
        {"제품종류", e.kind},     {"제품명", e.name},        {"product_key", e.productKey}, {"보유수량", e.quantity},
        {"상태", e.state},        {"구입일", e.bought},      {"구입처", e.supplier},        {"구입가격", e.price},
        {"제조회사", e.maker},    {"유효종료일", e.validTo}, {"보유형태", e.form},          {"비고", e.remark},
        {"수정자", userId}};
    QStringList parts;
    for (const auto& [column, value] : sets)
        parts << QString::fromUtf8(column) + QStringLiteral(" = ") + q.bind(value);
    parts << QStringLiteral("수정일 = sysdate") << QStringLiteral("수정IP = ") + q.bind(ip);
    q.line(QStringLiteral("UPDATE tesmar.sw"));
    q.line(QStringLiteral("SET    ") + parts.join(QStringLiteral(",\r\n       ")));
    q.line(QStringLiteral("WHERE  제품코드 = ") + q.bind(e.key));
    return q;
}

// ---------------------------------------------------------------------------------------------
// The computer register

SqlBuilder ComputerListQuery(const ComputerFilter& f)
{
    SqlBuilder q;
    q.line(QStringLiteral("select * from tesmar.com"));
    // One of the two conditions opens the where clause in either case, so the filters after it can
    // each begin with "and".
    q.line(f.hiddenToo ? QStringLiteral("where  hid in (0,1)") : QStringLiteral("where  hid = 1"));
    // Holds q by reference to extend the query being built; an empty value adds no line and binds
    // nothing.
    const auto equals = [&q](const char* column, const QString& value) {
        if (!value.isEmpty())
            q.line(QStringLiteral("and    ") + QString::fromUtf8(column) + QStringLiteral(" = ") + q.bind(value));
    };
    const auto contains = [&q](const char* column, const QString& value) {
        if (!value.isEmpty())
            q.line(QStringLiteral("and    ") + QString::fromUtf8(column) + QStringLiteral(" like ") + q.like(value));
    };
    equals("회사구분", f.company);
    equals("제품종류", f.kind);
    equals("상태", f.state);
    contains("네트워크명", f.network);
    contains("사용자", f.user);
    contains("IP", f.ip);
    contains("사용부서", f.dept);
    if (!f.os.isEmpty())
        q.line(QStringLiteral("and    upper(OS) like ") + q.like(f.os.toUpper()));
    equals("현재위치", f.place);
    q.line(QStringLiteral("order by 사용부서 nulls last, 제품종류 nulls last, 관리코드"));
    return q;
}

// The row stays in the table and its hid is not touched, so the entry remains in the list, now
// under "폐기".
SqlBuilder ComputerScrapStatement(int key)
{
    SqlBuilder q;
    q.line(QStringLiteral("Update tesmar.com set 상태 = '폐기' where 관리코드 = ") + q.bind(key));
    return q;
}

// ---------------------------------------------------------------------------------------------
// The contracts

SqlBuilder ContractListQuery(bool withEnded)
{
    SqlBuilder q;
    q.line(QStringLiteral("select a.*,to_char(sysdate,'yyyy/mm/dd') today from tesmar.docu a"));
    // The null test is needed: comparing a null 상태 with <> gives unknown, and such a contract
    // would drop out of the list.
    if (!withEnded)
        q.line(QStringLiteral("where  (a.상태 is null or a.상태 <> '종료')"));
    q.line(QStringLiteral("order by a.종료일 nulls last, a.코드"));
    return q;
}

// ---------------------------------------------------------------------------------------------
// The equipment register

SqlBuilder EquipmentListQuery()
{
    return SqlBuilder(QStringLiteral("select * from tesmar.equip order by 장비종류 nulls last, 장비명 nulls last"));
}

// ---------------------------------------------------------------------------------------------
// The ERP user ids

SqlBuilder ErpIdQuery(const QString& role, const QString& id)
{
    SqlBuilder q;
    // Ids and roles are trimmed in the select, the join and the filters alike, so padding blanks
    // cannot spoil a comparison. The employee number is the last five characters: "AB12345" gives
    // "12345".
    q.line(QStringLiteral("select trim(a.RLTOROLE) ROLL, trim(a.RLFRROLE) ID, substr(trim(a.RLFRROLE), -5) 사번,"))
        .line(QStringLiteral("       f_get_item('7', substr(trim(a.RLFRROLE), -5)) 이름"))
        .line(QStringLiteral("from   sy811.f95921 a"))
        .line(QStringLiteral("join   sy811.f98owsec b on trim(a.RLFRROLE) = trim(b.SCUSER)"))
        .line(QStringLiteral("where  1 = 1"));
    if (!role.isEmpty())
        q.line(QStringLiteral("and    trim(a.RLTOROLE) like ") + q.like(role));
    if (!id.isEmpty())
        q.line(QStringLiteral("and    trim(a.RLFRROLE) like ") + q.like(id));
    q.line(QStringLiteral("order by trim(a.RLTOROLE), trim(a.RLFRROLE)"));
    return q;
}

// ---------------------------------------------------------------------------------------------
// The table import

SqlBuilder ImportColumnsQuery(const QString& owner, const QString& table)
{
    SqlBuilder q;
    q.line(QStringLiteral("select column_name, data_type from all_tab_columns "));
    q.line(QStringLiteral("where  owner = ") + q.bind(owner) + QStringLiteral(" and table_name = ")
           + q.bind(table.toUpper()));
    q.line(QStringLiteral("order  by column_id"));
    return q;
}

// The caller binds :p1, :p2 and so on in column order. Owner "A" and table "T" with columns X and
// Y give INSERT INTO "A"."T" ("X","Y") VALUES (:p1,:p2). The target needs at least one column,
// which isEmpty tells.
QString ImportInsertText(const ImportTarget& t)
{
    QStringList columns;
    QStringList values;
    for (int i = 0; i < t.columns.size(); ++i) {
        columns << quoted(t.columns[i]);
        values << QStringLiteral(":p%1").arg(i + 1);
    }
    const QString table = t.owner.isEmpty() ? quoted(t.table) : quoted(t.owner) + QLatin1Char('.') + quoted(t.table);
    // One arg call fills the three places together, so a name that itself contains "%2" is not
    // filled again.
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table, columns.join(QLatin1Char(',')), values.join(QLatin1Char(',')));
}

// ---------------------------------------------------------------------------------------------
// The session locks

SqlBuilder LockListQuery()
{
    // The mode numbers by the database's names for them.
    const auto mode = [](const QString& column) {
        // The single arg replaces both %1, as it fills every place with the lowest number. A mode
        // outside 0 to 6 falls through to to_char and shows as its number.
        return QStringLiteral("decode(%1, 0, 'None', 1, 'Null', 2, 'Row-S (SS)', 3, 'Row-X (SX)', 4, 'Share', "
                              "5, 'S/Row-X (SSX)', 6, 'Exclusive', to_char(%1))")
            .arg(column);
    };
    // Rows of v$lock with the same id1 and id2 concern the same resource. The subquery picks the
    // pairs some session requests, so holders and waiters both come out. Ordering by request puts
    // a holder, whose request is 0, before its waiters.
    SqlBuilder q;
    q.line(QStringLiteral("select a.sid, b.\"SERIAL#\" \"SERIAL#\", b.username user_name,"))
        .line(QStringLiteral("       decode(a.type, 'TM', 'DML enqueue', 'TX', 'Transaction enqueue', "
                             "'UL', 'User supplied', a.type) lock_type,"))
        .line(QStringLiteral("       ") + mode(QStringLiteral("a.lmode")) + QStringLiteral(" mode_held,"))
        .line(QStringLiteral("       ") + mode(QStringLiteral("a.request")) + QStringLiteral(" mode_requested,"))
        .line(QStringLiteral("       to_char(a.id1) lock_id1, to_char(a.id2) lock_id2"))
        .line(QStringLiteral("from   v$lock a"))
        .line(QStringLiteral("join   v$session b on a.sid = b.sid"))
        .line(QStringLiteral("where  (a.id1, a.id2) in (select id1, id2 from v$lock where request > 0)"))
        .line(QStringLiteral("order by a.id1, a.id2, a.request, a.sid"));
    return q;
}

// Sid " 12 " and serial "345" give ALTER SYSTEM KILL SESSION '12,345'. The texts go straight into
// the command, so the digit test must come before it is built. Oracle reuses sids, and the serial
// tells a session from its successor.
bool KillSessionStatement(const QString& sid, const QString& serial, SqlBuilder* statement)
{
    const QString s = sid.trimmed();
    const QString n = serial.trimmed();
    if (!IsDigitsOnly(s) || !IsDigitsOnly(n))
        return false;
    *statement = SqlBuilder(QStringLiteral("ALTER SYSTEM KILL SESSION '") + s + QStringLiteral(",") + n
                            + QStringLiteral("'"));
    return true;
}

// ---------------------------------------------------------------------------------------------
// The software register

SqlBuilder SoftwareListQuery(const SoftwareFilter& f)
{
    SqlBuilder q;
    // The summary returns before name, kind and normalOnly are read, so they act on the detail
    // list alone. Two entries of one product with 3 and 5 held become one line with 8, which is
    // why 제품코드 is null.
    if (!f.detail) {
        q.line(QStringLiteral("select null 제품코드, 제품종류, 제품명, 제조회사, sum(보유수량) 보유수량"))
            .line(QStringLiteral("from   tesmar.sw"))
            .line(QStringLiteral("where  보유수량 > 0"))
            .line(QStringLiteral("group by 제품종류, 제품명, 제조회사"))
            .line(QStringLiteral("order by 제품종류 nulls last, 제품명 nulls last, 제조회사 nulls last"));
        return q;
    }
    q.line(QStringLiteral("select * from tesmar.sw "));
    q.line(QStringLiteral("where  보유수량 > 0"));
    if (!f.name.isEmpty())
        q.line(QStringLiteral("and    upper(제품명) like ") + q.like(f.name.toUpper()));
    if (!f.kind.isEmpty())
        q.line(QStringLiteral("and    upper(제품종류) like ") + q.like(f.kind.toUpper()));
    if (f.normalOnly)
        q.line(QStringLiteral("and    상태 = '정상'"));
    q.line(QStringLiteral("order by 제품종류 nulls last, 제품명 nulls last, 제품코드"));
    return q;
}

#include "engine.h"


#include "values.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace DbFunctions {

namespace {

// ---------------------------------------------------------------------------------------------
// Keys

std::string_view trimBlanks(std::string_view s)
{
    size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ')
        ++b;
    while (e > b && s[e - 1] == ' ')
        --e;
    return s.substr(b, e - b);
}

std::string_view rawText(sqlite3_value* v)
{
    const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return t ? std::string_view(t, size_t(sqlite3_value_bytes(v))) : std::string_view();
}

// A code key: text trimmed of blanks on both sides, a number as its digits. Null, empty and
// all-blank keys give nothing.
std::optional<std::string> codeKey(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        return std::nullopt;
    case SQLITE_INTEGER:
        return std::to_string(static_cast<long long>(sqlite3_value_int64(v)));
    case SQLITE_FLOAT: {
        const double d = sqlite3_value_double(v);
        char buf[40];
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9e18)
            std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(d));
        else
            std::snprintf(buf, sizeof buf, "%.15g", d);
        return std::string(buf);
    }
    default: {
        const std::string_view t = trimBlanks(rawText(v));
        if (t.empty())
            return std::nullopt;
        return std::string(t);
    }
    }
}

// A key of a number column (address numbers, short item numbers, batch numbers, Julian dates):
// a number or a text that reads as a whole number ('00048316', ' 48316 ', '48316.00');
// anything else gives nothing.
std::optional<long long> wholeKey(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return static_cast<long long>(sqlite3_value_int64(v));
    case SQLITE_FLOAT: {
        const double d = sqlite3_value_double(v);
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9e18)
            return static_cast<long long>(d);
        return std::nullopt;
    }
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
        const std::string_view t = trimBlanks(rawText(v));
        size_t i = 0;
        bool negative = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            negative = t[i++] == '-';
        const size_t digitsStart = i;
        unsigned long long value = 0;
        for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
            if (value > 900000000000000000ULL)
                return std::nullopt;
            value = value * 10 + unsigned(t[i] - '0');
        }
        if (i == digitsStart)
            return std::nullopt;
        if (i < t.size() && t[i] == '.') {
            for (++i; i < t.size(); ++i)
                if (t[i] != '0')
                    return std::nullopt;
        }
        if (i != t.size())
            return std::nullopt;
        return negative ? -static_cast<long long>(value) : static_cast<long long>(value);
    }
    default:
        return std::nullopt;
    }
}

// A code as a CHAR(width) column of the ERP stores it: right-aligned (business units, numeric
// user-defined codes) or left-aligned (items, accounts, other codes), blank-padded to its width.
// The engine compares CHAR columns exactly, as the server compares them with a bound value.
std::string rightAligned(const std::string& code, size_t width)
{
    return code.size() >= width ? code : std::string(width - code.size(), ' ') + code;
}

std::string leftAligned(const std::string& code, size_t width)
{
    return code.size() >= width ? code : code + std::string(width - code.size(), ' ');
}

// An account written business unit "." object "." subsidiary (the subsidiary may be missing),
// each part trimmed: "       18000.51310.XRL       " -> 18000, 51310, XRL.
struct Account {
    std::string unit, object, subsidiary;
};

std::optional<Account> parseAccount(std::string_view text)
{
    std::string_view parts[3];
    int n = 0;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '.') {
            if (n == 3)
                return std::nullopt;
            parts[n++] = trimBlanks(text.substr(start, i - start));
            start = i + 1;
        }
    }
    if (n < 2 || parts[0].empty() || parts[1].empty())
        return std::nullopt;
    return Account{std::string(parts[0]), std::string(parts[1]), std::string(n == 3 ? parts[2] : std::string_view())};
}

// A business registration number compares by its digits; stored as 3-2-5 with dashes.
struct BusinessNumber {
    std::string dashed, digits;
};

BusinessNumber businessNumber(const std::string& key)
{
    BusinessNumber b;
    for (char c : key)
        if (c >= '0' && c <= '9')
            b.digits += c;
    b.dashed = b.digits.size() == 10 ? b.digits.substr(0, 3) + '-' + b.digits.substr(3, 2) + '-' + b.digits.substr(5)
                                     : b.digits;
    return b;
}

// The kind argument: a number or a text; 16 and '16' are the same kind.
std::optional<std::string> kindOf(sqlite3_value* v) { return codeKey(v); }

void unknownKind(sqlite3_context* ctx, const char* function, const std::optional<std::string>& kind)
{
    const std::string msg = std::string(function) + ": unknown kind " + (kind ? "'" + *kind + "'" : std::string("NULL"));
    sqlite3_result_error(ctx, msg.c_str(), int(msg.size()));
}

// The kind a lookup is called with (its first argument) as its number, where it is one of
// `known`; else 0, the call answered with the error that names the kind.
int knownKind(sqlite3_context* ctx, sqlite3_value* v, std::initializer_list<const char*> known, const char* function)
{
    const std::optional<std::string> kind = kindOf(v);
    if (kind)
        for (const char* c : known)
            if (*kind == c)
                return std::atoi(c);
    unknownKind(ctx, function, kind);
    return 0;
}

// A text found: trimmed of blanks, all blanks give NULL (Oracle's '').
void resultTrimmed(sqlite3_context* ctx, sqlite3_stmt* st, int col)
{
    const int t = sqlite3_column_type(st, col);
    if (t == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    if (t == SQLITE_INTEGER) {
        sqlite3_result_int64(ctx, sqlite3_column_int64(st, col));
        return;
    }
    if (t == SQLITE_FLOAT) {
        sqlite3_result_double(ctx, sqlite3_column_double(st, col));
        return;
    }
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
    const std::string_view s = trimBlanks(std::string_view(p ? p : "", size_t(sqlite3_column_bytes(st, col))));
    if (s.empty())
        sqlite3_result_null(ctx);
    else
        sqlite3_result_text(ctx, s.data(), int(s.size()), SQLITE_TRANSIENT);
}

std::string columnTrimmed(sqlite3_stmt* st, int col)
{
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
    return std::string(trimBlanks(std::string_view(p ? p : "", size_t(sqlite3_column_bytes(st, col)))));
}

// A value found, kept for the later rows of the same statement.
struct Found {
    int type = SQLITE_NULL;
    long long i = 0;
    double d = 0;
    std::string s;
};

Found foundAt(sqlite3_stmt* st, int col)
{
    Found f;
    switch (sqlite3_column_type(st, col)) {
    case SQLITE_INTEGER:
        f.type = SQLITE_INTEGER;
        f.i = sqlite3_column_int64(st, col);
        break;
    case SQLITE_FLOAT:
        f.type = SQLITE_FLOAT;
        f.d = sqlite3_column_double(st, col);
        break;
    case SQLITE_NULL:
        break;
    default:
        f.s = columnTrimmed(st, col);
        if (!f.s.empty())
            f.type = SQLITE_TEXT;
    }
    return f;
}

void resultFound(sqlite3_context* ctx, const Found& f)
{
    switch (f.type) {
    case SQLITE_INTEGER:
        sqlite3_result_int64(ctx, f.i);
        break;
    case SQLITE_FLOAT:
        sqlite3_result_double(ctx, f.d);
        break;
    case SQLITE_TEXT:
        sqlite3_result_text(ctx, f.s.data(), int(f.s.size()), SQLITE_TRANSIENT);
        break;
    default:
        sqlite3_result_null(ctx);
    }
}

// ---------------------------------------------------------------------------------------------
// Lookups on the calling connection

// The prepared lookups of one function call site in one statement: kept with the statement
// (SQLite's auxiliary data of the first argument) and finalized when the statement ends.
struct LookupCache {
    std::string kind;
    sqlite3_stmt* st[2] = {nullptr, nullptr};
    // The results of the statement's earlier rows by key, so that the codes that repeat on many
    // rows are read once per statement (bounded; nothing outlives the statement).
    std::unordered_map<std::string, Found> memo;
    static constexpr size_t kMemoLimit = 20000;
    ~LookupCache()
    {
        for (sqlite3_stmt* s : st)
            sqlite3_finalize(s);
    }
};

void deleteLookupCache(void* p) { delete static_cast<LookupCache*>(p); }

// One call of a lookup function: hands out the prepared statements, binds, steps, and on
// leaving puts a cache it made into the statement's keeping.
class Lookup {
public:
    Lookup(sqlite3_context* ctx, const std::string& kind)
        : m_ctx(ctx)
    {
        m_cache = static_cast<LookupCache*>(sqlite3_get_auxdata(ctx, 0));
        if (!m_cache || m_cache->kind != kind) {
            m_fresh = std::make_unique<LookupCache>();
            m_fresh->kind = kind;
            m_cache = m_fresh.get();
        }
    }
    ~Lookup()
    {
        if (m_fresh)
            sqlite3_set_auxdata(m_ctx, 0, m_fresh.release(), deleteLookupCache);
    }
    Lookup(const Lookup&) = delete;
    Lookup& operator=(const Lookup&) = delete;

    // Runs the statement of `slot` (prepared from `sql` once) with the bound values, positioned
    // on its first row. Returns SQLITE_ROW, SQLITE_DONE, or an error already set as the result.
    template <typename... Values>
    int run(int slot, const char* sql, const Values&... values)
    {
        sqlite3_stmt*& st = m_cache->st[slot];
        sqlite3* db = sqlite3_context_db_handle(m_ctx);
        if (!st && sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK) {
            sqlite3_result_error(m_ctx, sqlite3_errmsg(db), -1);
            sqlite3_finalize(st);
            st = nullptr;
            return SQLITE_ERROR;
        }
        sqlite3_reset(st);
        int index = 0;
        (bind(st, ++index, values), ...);
        const int rc = sqlite3_step(st);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
            sqlite3_result_error(m_ctx, sqlite3_errmsg(db), -1);
            sqlite3_reset(st);
            return SQLITE_ERROR;
        }
        m_open = st;
        return rc;
    }
    sqlite3_stmt* row() const { return m_open; }
    const Found* remembered(const std::string& key) const
    {
        const auto it = m_cache->memo.find(key);
        return it == m_cache->memo.end() ? nullptr : &it->second;
    }
    void remember(const std::string& key, const Found& f)
    {
        if (m_cache->memo.size() < LookupCache::kMemoLimit)
            m_cache->memo.emplace(key, f);
    }
    // Ends reading the current statement (no read cursor stays open between calls).
    void done()
    {
        if (m_open)
            sqlite3_reset(m_open);
        m_open = nullptr;
    }

private:
    static void bind(sqlite3_stmt* st, int i, const std::string& v)
    {
        sqlite3_bind_text(st, i, v.data(), int(v.size()), SQLITE_STATIC);
    }
    static void bind(sqlite3_stmt* st, int i, long long v) { sqlite3_bind_int64(st, i, v); }
    static void bind(sqlite3_stmt* st, int i, int v) { sqlite3_bind_int64(st, i, v); }

    sqlite3_context* m_ctx;
    LookupCache* m_cache = nullptr;
    std::unique_ptr<LookupCache> m_fresh;
    sqlite3_stmt* m_open = nullptr;
};

// Reads column `col` of the first row found (trimmed), or NULL when there is none.
template <typename... Values>
void lookupText(sqlite3_context* ctx, Lookup& l, int slot, int col, const char* sql, const Values&... values)
{
    const int rc = l.run(slot, sql, values...);
    if (rc == SQLITE_ROW)
        resultTrimmed(ctx, l.row(), col);
    else if (rc == SQLITE_DONE)
        sqlite3_result_null(ctx);
    l.done();
}

const char* const kBusinessUnit = "select MCDC from proddta.f0006 where MCMCU = ?1";
const char* const kAddress = "select ABALPH, ABMCU, ABTAX from proddta.f0101 where ABAN8 = ?1";
const char* const kItem = "select IMDSC1, IMUOM1, IMGLPT from proddta.f4101 where IMLITM = ?1";
const char* const kShortItem = "select IMLITM, IMDSC1 from proddta.f4101 where IMITM = ?1";
const char* const kAccount =
    "select GMDL01, GMAID from proddta.f0901 where GMMCU = ?1 and GMOBJ = ?2 "
    "and (GMSUB = ?3 or (?4 = 1 and GMSUB is null))";
const char* const kAccountId = "select GMDL01 from proddta.f0901 where GMAID = ?1";
const char* const kUserCode = "select DRDL01 from prodctl.f0005 where DRSY = '41  ' and DRRT = ?3 and DRKY in (?1, ?2)";
const char* const kEmployee = "select emp_nm from vodi.hha_emp_master where emp_id = ?1";
const char* const kAttendance = "select name from vodi.ICB_ETC_D where class = 'H648' and code = ?1";

// Column `col` of the first row found (trimmed; NULL when there is none) into `out`; false
// with the error set as the result when the lookup failed.
template <typename... Values>
bool fetch(Lookup& l, int slot, int col, Found* out, const char* sql, const Values&... values)
{
    const int rc = l.run(slot, sql, values...);
    if (rc == SQLITE_ERROR)
        return false;
    *out = rc == SQLITE_ROW ? foundAt(l.row(), col) : Found();
    l.done();
    return true;
}

bool fetchBusinessUnit(Lookup& l, int slot, const std::string& code, Found* out)
{
    return fetch(l, slot, 0, out, kBusinessUnit, rightAligned(code, 12));
}

// The name (or code) of one kind for a key; `key` is the key as the kind reads it (digits of a
// whole number for number codes, trimmed text otherwise).
bool resolveItem(int k, Lookup& l, const std::string& key, long long number, Found* out)
{
    switch (k) {
    case 1:
        return fetchBusinessUnit(l, 0, key, out);
    case 2:
    case 7:
    case 10:
        return fetch(l, 0, 0, out, kAddress, number);
    case 3:
    case 18:
    case 23:
    case 29:
        return fetch(l, 0, k == 23 ? 1 : k == 29 ? 2 : 0, out, kItem, leftAligned(key, 25));
    case 6:
        if (const auto a = parseAccount(key))
            return fetch(l, 0, 0, out, kAccount, rightAligned(a->unit, 12), leftAligned(a->object, 6),
                         leftAligned(a->subsidiary, 8), a->subsidiary.empty() ? 1 : 0);
        *out = Found();
        return true;
    case 12:
    case 13:
        return fetch(l, 0, k == 12 ? 0 : 1, out, kShortItem, number);
    case 16:
    case 17:
        return fetch(l, 0, 0, out, kUserCode, leftAligned(key, 10), rightAligned(key, 10),
                     std::string(k == 16 ? "S2" : "P5"));
    case 20:
    case 21: {
        Found office;
        if (!fetch(l, 0, 1, &office, kAddress, number))
            return false;
        if (office.type != SQLITE_TEXT || k == 21) {
            *out = office;
            return true;
        }
        return fetchBusinessUnit(l, 1, office.s, out);
    }
    case 22:
        return fetch(l, 0, 0, out, kAccountId, leftAligned(key, 8));
    case 32:
        return fetch(l, 0, 0, out, kEmployee, key);
    case 35:
        return fetch(l, 0, 0, out, kAttendance, key);
    default:
        *out = Found();
        return true;
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The lookups (registered with the engine's other functions, engine.cpp)

// f_get_item(kind, key)
void fnGetItem(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const int k = knownKind(ctx, argv[0], {"1", "2", "3", "6", "7", "10", "12", "13", "16", "17", "18", "20", "21", "22",
                                           "23", "29", "32", "35"}, "f_get_item");
    if (!k)
        return;
    const std::string kind = std::to_string(k);
    // Address numbers and short item numbers are number codes; the others text codes.
    const bool numberCode = k == 2 || k == 7 || k == 10 || k == 12 || k == 13 || k == 20 || k == 21;
    std::string key;
    long long number = 0;
    if (numberCode) {
        const std::optional<long long> n = wholeKey(argv[1]);
        if (!n) {
            sqlite3_result_null(ctx);
            return;
        }
        number = *n;
        key = std::to_string(number);
    } else {
        std::optional<std::string> text = codeKey(argv[1]);
        if (!text) {
            sqlite3_result_null(ctx);
            return;
        }
        key = std::move(*text);
    }
    Lookup l(ctx, kind);
    if (const Found* f = l.remembered(key)) {
        resultFound(ctx, *f);
        return;
    }
    Found f;
    if (!resolveItem(k, l, key, number, &f))
        return;
    l.remember(key, f);
    resultFound(ctx, f);
}

// f_get_weight(unit, quantity): kilograms of a quantity kept in hundredths.
void fnGetWeight(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const std::optional<std::string> unit = codeKey(argv[0]);
    static const std::pair<const char*, int> factors[] = {{"KG", 1},  {"EA", 25},   {"EB", 20}, {"EC", 15},
                                                           {"ED", 10}, {"TN", 1000}, {"PC", 1}};
    int k = 0;
    if (unit)
        for (const auto& [u, f] : factors)
            if (*unit == u)
                k = f;
    const int qtype = sqlite3_value_type(argv[1]);
    if (!k || qtype == SQLITE_NULL || (qtype == SQLITE_TEXT && trimBlanks(rawText(argv[1])).empty())) {
        sqlite3_result_null(ctx);
        return;
    }
    // A whole quantity of up to fifteen digits weighed in 64 bits, any other (a fraction, a text,
    // an exact number) read exactly; the hundredths divided exactly.
    Decimal weight;
    if (const auto whole = wholeKey(argv[1]); whole && std::llabs(*whole) < 1000000000000000LL) {
        const long long n = *whole * k;
        if (n % 100 == 0) {
            sqlite3_result_int64(ctx, n / 100);
            return;
        }
        weight = Decimal::fromInteger(n);
    } else {
        OracleSqlite::detail::Num n;
        if (!OracleSqlite::detail::numOf(argv[1], n) || !OracleSqlite::detail::decimalOf(n, weight)) {
            sqlite3_result_error(ctx, "ORA-01722: invalid number", -1);
            return;
        }
        if (!weight.multiply(Decimal::fromInteger(k))) {
            sqlite3_result_error(ctx, "ORA-01426: numeric overflow", -1);
            return;
        }
    }
    if (!weight.divide(Decimal::fromInteger(100))) {
        sqlite3_result_error(ctx, "ORA-01426: numeric overflow", -1);
        return;
    }
    OracleSqlite::detail::resultDecimal(ctx, weight, true);
}

// f_get_danga(an8, litm): the customer's unit price of the item valid today.
void fnGetDanga(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const auto an8 = wholeKey(argv[0]);
    const auto litm = codeKey(argv[1]);
    if (!an8 || !litm) {
        sqlite3_result_null(ctx);
        return;
    }
    const long long today = OracleSqlite::toJulian(OracleSqlite::now().date());
    Lookup l(ctx, std::string());
    const int rc = l.run(0,
                         "select BPUPRC from proddta.f4106 where BPAN8 = ?1 and BPLITM = ?2 "
                         "and BPEFTJ <= ?3 and BPEXDJ >= ?3 order by BPEFTJ desc limit 1",
                         *an8, leftAligned(*litm, 25), today);
    if (rc == SQLITE_ERROR)
        return;
    // The price is kept in ten-thousandths: divided exactly.
    sqlite3_value* kept = rc == SQLITE_ROW ? sqlite3_column_value(l.row(), 0) : nullptr;
    OracleSqlite::detail::Num n;
    Decimal price;
    const bool found = kept && sqlite3_value_type(kept) != SQLITE_NULL;
    const bool read = found && OracleSqlite::detail::numOf(kept, n) && OracleSqlite::detail::decimalOf(n, price);
    l.done();
    if (!found)
        sqlite3_result_null(ctx);
    else if (!read)
        sqlite3_result_error(ctx, "ORA-01722: invalid number", -1);
    else if (!price.divide(Decimal::fromInteger(10000)))
        sqlite3_result_error(ctx, "ORA-01426: numeric overflow", -1);
    else
        OracleSqlite::detail::resultDecimal(ctx, price, true);
}

// f_bizplay(kind, key): the card-expense and invoice runs' lookups.
void fnBizplay(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const int k = knownKind(ctx, argv[0], {"3", "4", "5", "6", "7", "8", "9"}, "f_bizplay");
    if (!k)
        return;
    const std::string kind = std::to_string(k);
    Lookup l(ctx, kind);
    switch (k) {
    case 3:
        if (const auto text = codeKey(argv[1]))
            if (const auto a = parseAccount(*text))
                return lookupText(ctx, l, 0, 1, kAccount, rightAligned(a->unit, 12), leftAligned(a->object, 6),
                                  leftAligned(a->subsidiary, 8), a->subsidiary.empty() ? 1 : 0);
        break;
    case 4:
        if (const auto an8 = wholeKey(argv[1]))
            return lookupText(ctx, l, 0, 2, kAddress, *an8);
        break;
    case 5:
        if (const auto code = codeKey(argv[1]))
            return lookupText(ctx, l, 0, 0, "select 비고 from tesmar.code where 분류 = '18' and trim(코드) = ?1", *code);
        break;
    case 6:
        if (const auto key = codeKey(argv[1])) {
            const BusinessNumber b = businessNumber(*key);
            const int rc = l.run(0, "select 1 from proddta.f0101 where ABTAX in (?1, ?2) and ABAT1 = 'V  ' limit 1",
                                 leftAligned(b.dashed, 20), leftAligned(b.digits, 20));
            if (rc == SQLITE_ERROR)
                return;
            l.done();
            sqlite3_result_int(ctx, rc == SQLITE_ROW && !b.digits.empty() ? 0 : 1);
            return;
        }
        break;
    case 7:
    case 8:
        if (const auto key = codeKey(argv[1])) {
            const BusinessNumber b = businessNumber(*key);
            if (b.digits.empty())
                break;
            return lookupText(ctx, l, 0, k == 7 ? 0 : 1,
                              "select ABAN8, ABALPH from proddta.f0101 where ABTAX in (?1, ?2) and ABAT1 = 'C  ' "
                              "order by ABAN8 limit 1",
                              leftAligned(b.dashed, 20), leftAligned(b.digits, 20));
        }
        break;
    case 9:
        if (const auto id = codeKey(argv[1])) {
            if (id->size() >= 8) {
                const std::string emp = id->substr(3, 5);
                if (std::all_of(emp.begin(), emp.end(), [](char c) { return c >= '0' && c <= '9'; })) {
                    sqlite3_result_text(ctx, emp.data(), int(emp.size()), SQLITE_TRANSIENT);
                    return;
                }
            }
        }
        break;
    default:
        break;
    }
    sqlite3_result_null(ctx);
}

// f_biz_card(kind, icu, dgj): the card voucher of an ERP batch.
void fnBizCard(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const int k = knownKind(ctx, argv[0], {"1", "2"}, "f_biz_card");
    if (!k)
        return;
    const std::string kind = std::to_string(k);
    const auto icu = wholeKey(argv[1]);
    const auto dgj = wholeKey(argv[2]);
    if (!icu || !dgj) {
        sqlite3_result_null(ctx);
        return;
    }
    Lookup l(ctx, kind);
    const int rc = l.run(0,
                         "select VLEDBT, VLGLC from proddta.f0411z1 where VLICU = ?1 and VLDGJ = ?2 "
                         "and VLPID = 'BIZPLAY   ' order by VLEDBT limit 1",
                         *icu, *dgj);
    if (rc == SQLITE_ERROR)
        return;
    if (rc == SQLITE_DONE) {
        l.done();
        sqlite3_result_null(ctx);
        return;
    }
    if (k == 2) {
        resultTrimmed(ctx, l.row(), 1);
        l.done();
        return;
    }
    const std::string batch = columnTrimmed(l.row(), 0);
    l.done();
    if (batch.empty()) {
        sqlite3_result_null(ctx);
        return;
    }
    lookupText(ctx, l, 1, 0, "select card_no from tesmar.bizplay_0411m where erp_send = ?1 order by card_no limit 1",
               batch);
}

// f_insa_dept(dept_cd): the HR department's name.
void fnInsaDept(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const auto dept = codeKey(argv[0]);
    if (!dept) {
        sqlite3_result_null(ctx);
        return;
    }
    Lookup l(ctx, std::string());
    lookupText(ctx, l, 0, 0, "select dept_nm from vodi.HHA_DEPT_MASTER where dept_cd = ?1", *dept);
}

namespace {

// ---------------------------------------------------------------------------------------------
// Sequences

const char* const kSequenceSetup =
    "pragma journal_mode = wal;"
    "pragma synchronous = full;"
    "create table if not exists sequences ("
    "  name       text not null primary key,"
    "  last_value integer,"
    "  min_value  integer not null,"
    "  max_value  integer,"
    "  cycle      integer not null default 0"
    ");"
    "insert or ignore into sequences (name, last_value, min_value, max_value, cycle) values"
    "  ('tesmar.bizplay_seq', null, 1, 9999, 1),"
    "  ('tesmar.qz0911_seq', null, 1, null, 0),"
    "  ('tesmar.outseq', null, 1, null, 0);";

// Why a sequence gave no value: the words, and SQLite's code of the cause (the engine's words
// for a file that cannot be read or written; SQLITE_ERROR with the server's words).
struct SequenceError {
    std::string text;
    int code = SQLITE_ERROR;
};

std::string upperText(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return s;
}

// The sequence file of one folder, opened once per process while connections use it.
//
// The draws of one calling statement form a batch. The first draw of a batch takes the file's
// write lock (begin immediate), so no other program can draw until the batch ends. No value is
// handed out before the file holds it or a higher one: the first draw of a batch stores its value
// and commits; a statement that goes on drawing (an insert-select numbering its rows) stores the
// top of a block of values at a time (1,024 values, then sixteen times as many as the last), and
// hands the block out from memory. When the statement ends, what it did not use of its block is
// given back (the file holds the last value drawn again), unless another program drew meanwhile. A program that stops in
// the middle of a block leaves a gap in the numbers, never a number twice. Batches still running
// when one ends go on in a new transaction and read the stored values again.
class SequenceStore {
public:
    struct State {
        std::string name;
        bool hasLast = false;
        long long last = 0;
        long long min = 1;
        bool hasMax = false;
        long long max = 0;
        bool cycle = false;
        // What the file holds as this program last read or wrote it, and how many values after
        // `last` it holds for this program.
        bool storedNull = true;
        long long stored = 0;
        long long left = 0;
        long long grant = 1;        // the size of the next block
    };

    ~SequenceStore()
    {
        if (m_inTransaction)
            finish();
        sqlite3_finalize(m_read);
        sqlite3_finalize(m_write);
        sqlite3_finalize(m_giveBack);
        sqlite3_close(m_db);
    }

    static std::shared_ptr<SequenceStore> open(const std::string& path, SequenceError* error);

    std::mutex mutex;
    // Changes whenever the states read inside a transaction are dropped.
    quint64 generation = 0;

    // With the mutex held.
    bool beginBatch(SequenceError* error)
    {
        if (!m_inTransaction) {
            if (sqlite3_exec(m_db, "begin immediate", nullptr, nullptr, nullptr) != SQLITE_OK) {
                *error = fileError();
                return false;
            }
            m_inTransaction = true;
        }
        ++m_batches;
        return true;
    }

    void endBatch()
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (m_batches > 0)
            --m_batches;
        if (!m_inTransaction)
            return;
        finish();
        if (m_batches > 0) {
            if (sqlite3_exec(m_db, "begin immediate", nullptr, nullptr, nullptr) == SQLITE_OK)
                m_inTransaction = true;
            else
                qWarning("sequence file: %s", sqlite3_errmsg(m_db));
        }
    }

    // The state of a sequence inside the open transaction, read from the file on first use.
    // With the mutex held, inside a batch.
    State* state(const std::string& name, SequenceError* error)
    {
        if (const auto it = m_states.find(name); it != m_states.end())
            return &it->second;
        State s;
        s.name = name;
        if (!readStored(s, error))
            return nullptr;
        return &m_states.emplace(name, std::move(s)).first->second;
    }

    // The next value of a sequence, held by the file before it is handed out: from the block
    // already stored, or stored now with the block that follows it. A value that cannot be
    // stored is no value: the draw fails and the sequence stays as it was stored. With the mutex
    // held, inside a batch.
    bool draw(State& s, long long* value, SequenceError* error)
    {
        if (s.left > 0) {
            --s.left;
            *value = ++s.last;
            return true;
        }
        // A new block. The file is this program's (the batch holds its write lock): go on from
        // what it holds if another program drew since it was last read or written here.
        State file = s;
        if (!readStored(file, error))
            return false;
        if (file.storedNull != s.storedNull || file.stored != s.stored) {
            s.hasLast = file.hasLast;
            s.last = file.last;
            s.storedNull = file.storedNull;
            s.stored = file.stored;
        }
        long long v;
        if (!s.hasLast || s.last < s.min) {
            v = s.min;
        } else if (s.hasMax && s.last >= s.max) {
            if (!s.cycle) {
                *error = {"ORA-08004: sequence " + upperText(s.name) + ".NEXTVAL exceeds MAXVALUE and cannot be instantiated"};
                return false;
            }
            v = s.min;
        } else {
            v = s.last + 1;
        }
        long long top = v > std::numeric_limits<long long>::max() - (s.grant - 1) ? std::numeric_limits<long long>::max()
                                                                                  : v + (s.grant - 1);
        if (s.hasMax && top > s.max)
            top = s.max;
        if (!store(s.name, top, error))
            return false;
        s.hasLast = true;
        s.last = v;
        s.storedNull = false;
        s.stored = top;
        s.left = top - v;
        s.grant = s.grant == 1 ? 1024 : std::min<long long>(s.grant * 16, 1 << 20);
        *value = v;
        return true;
    }

private:
    // The file's failure in the engine's words, naming the file, with its code.
    SequenceError fileError(const char* what = "") const
    {
        return {"sequence file " + m_path + ": " + what + sqlite3_errmsg(m_db), sqlite3_extended_errcode(m_db)};
    }

    // The stored state of s.name into s.
    bool readStored(State& s, SequenceError* error)
    {
        sqlite3_reset(m_read);
        sqlite3_bind_text(m_read, 1, s.name.data(), int(s.name.size()), SQLITE_STATIC);
        const int rc = sqlite3_step(m_read);
        if (rc != SQLITE_ROW) {
            *error = rc == SQLITE_DONE ? SequenceError{"ORA-02289: sequence does not exist: " + upperText(s.name)} : fileError();
            sqlite3_reset(m_read);
            return false;
        }
        s.storedNull = sqlite3_column_type(m_read, 0) == SQLITE_NULL;
        s.hasLast = !s.storedNull;
        s.last = sqlite3_column_int64(m_read, 0);
        s.stored = s.last;
        s.min = sqlite3_column_int64(m_read, 1);
        s.hasMax = sqlite3_column_type(m_read, 2) != SQLITE_NULL;
        s.max = sqlite3_column_int64(m_read, 2);
        s.cycle = sqlite3_column_int(m_read, 3) != 0;
        sqlite3_reset(m_read);
        return true;
    }

    // Writes a sequence's new stored value and commits, the batch going on in a new transaction.
    bool store(const std::string& name, long long value, SequenceError* error)
    {
        sqlite3_reset(m_write);
        sqlite3_bind_int64(m_write, 1, value);
        sqlite3_bind_text(m_write, 2, name.data(), int(name.size()), SQLITE_STATIC);
        const bool written = sqlite3_step(m_write) == SQLITE_DONE;
        sqlite3_reset(m_write);
        if (!written || sqlite3_exec(m_db, "commit", nullptr, nullptr, nullptr) != SQLITE_OK) {
            *error = fileError("the value drawn could not be stored: ");
            sqlite3_exec(m_db, "rollback", nullptr, nullptr, nullptr);
            m_inTransaction = false;
            m_states.clear();
            ++generation;
            if (m_batches > 0 && sqlite3_exec(m_db, "begin immediate", nullptr, nullptr, nullptr) == SQLITE_OK)
                m_inTransaction = true;
            return false;
        }
        m_inTransaction = false;
        if (m_batches > 0) {
            if (sqlite3_exec(m_db, "begin immediate", nullptr, nullptr, nullptr) != SQLITE_OK) {
                *error = fileError();
                m_states.clear();
                ++generation;
                return false;
            }
            m_inTransaction = true;
        }
        return true;
    }

    // Gives back what the blocks of the batch left unused (the file holds the last value drawn
    // again), where the file still holds this program's block; and commits. The states are read
    // again in the next transaction.
    void finish()
    {
        bool ok = true;
        for (auto& [name, s] : m_states) {
            if (s.left <= 0)
                continue;
            sqlite3_reset(m_giveBack);
            sqlite3_bind_int64(m_giveBack, 1, s.last);
            sqlite3_bind_text(m_giveBack, 2, name.data(), int(name.size()), SQLITE_STATIC);
            sqlite3_bind_int64(m_giveBack, 3, s.stored);
            ok = sqlite3_step(m_giveBack) == SQLITE_DONE && ok;
            sqlite3_reset(m_giveBack);
        }
        // A give-back that fails leaves a gap, nothing worse: the file keeps the block's top.
        if (!ok || sqlite3_exec(m_db, "commit", nullptr, nullptr, nullptr) != SQLITE_OK) {
            qWarning("sequence file: the unused values could not be given back: %s", sqlite3_errmsg(m_db));
            sqlite3_exec(m_db, "rollback", nullptr, nullptr, nullptr);
        }
        m_inTransaction = false;
        m_states.clear();
        ++generation;
    }

    std::string m_path;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_read = nullptr;
    sqlite3_stmt* m_write = nullptr;
    sqlite3_stmt* m_giveBack = nullptr;
    bool m_inTransaction = false;
    int m_batches = 0;
    std::map<std::string, State> m_states;
};

std::mutex g_storesMutex;
std::map<std::string, std::weak_ptr<SequenceStore>> g_stores;

std::shared_ptr<SequenceStore> SequenceStore::open(const std::string& path, SequenceError* error)
{
    std::lock_guard<std::mutex> lock(g_storesMutex);
    if (auto existing = g_stores[path].lock())
        return existing;
    auto store = std::make_shared<SequenceStore>();
    store->m_path = path;
    // The file is one of the folder's, made with it: a missing one is not made anew here (its
    // sequences would start again at their first values), nor another database given a table.
    const int rc = sqlite3_open_v2(path.c_str(), &store->m_db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK)
        sqlite3_busy_timeout(store->m_db, 10000);
    sqlite3_stmt* table = nullptr;
    const int found = rc != SQLITE_OK ? rc
        : sqlite3_prepare_v2(store->m_db, "select 1 from sqlite_master where type = 'table' and name = 'sequences'", -1, &table,
                             nullptr)
            != SQLITE_OK
        ? sqlite3_errcode(store->m_db)
        : sqlite3_step(table);
    sqlite3_finalize(table);
    if (found == SQLITE_DONE) {
        *error = {"sequence file " + path + ": not the folder's sequence file (it holds no sequences table)", SQLITE_CANTOPEN};
        return nullptr;
    }
    if (rc != SQLITE_OK || sqlite3_exec(store->m_db, kSequenceSetup, nullptr, nullptr, nullptr) != SQLITE_OK
        || sqlite3_prepare_v3(store->m_db,
                              "select last_value, min_value, max_value, cycle from sequences where name = ?1", -1,
                              SQLITE_PREPARE_PERSISTENT, &store->m_read, nullptr)
               != SQLITE_OK
        || sqlite3_prepare_v3(store->m_db, "update sequences set last_value = ?1 where name = ?2", -1,
                              SQLITE_PREPARE_PERSISTENT, &store->m_write, nullptr)
               != SQLITE_OK
        || sqlite3_prepare_v3(store->m_db, "update sequences set last_value = ?1 where name = ?2 and last_value = ?3",
                              -1, SQLITE_PREPARE_PERSISTENT, &store->m_giveBack, nullptr)
               != SQLITE_OK) {
        *error = store->m_db ? store->fileError() : SequenceError{"sequence file " + path + ": out of memory", SQLITE_NOMEM};
        return nullptr;
    }
    // The file carries the form's stamp as the database files do: a later program's is refused.
    bool newer = false;
    std::string why;
    if (!bringUpSequenceFile(store->m_db, &newer, &why)) {
        *error = {"sequence file " + path + ": " + why, newer ? SQLITE_ERROR : sqlite3_extended_errcode(store->m_db)};
        return nullptr;
    }
    g_stores[path] = store;
    return store;
}

// The sequence file of a connection, found from the folder of its main database file.
struct ConnectionSequences {
    std::mutex mutex;
    std::shared_ptr<SequenceStore> store;
    // A sequence named more than once in a statement: the number of the row and which of its
    // uses have taken it (every use of one row gives the same number).
    struct RowDraw {
        long long statement = 0;
        unsigned long long uses = 0;
        long long value = 0;
    };
    std::unordered_map<std::string, RowDraw> rows;

    std::shared_ptr<SequenceStore> get(sqlite3* db, SequenceError* error)
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (store)
            return store;
        const char* file = sqlite3_db_filename(db, "main");
        if (!file || !*file) {
            *error = {"the database has no folder for its sequence file", SQLITE_CANTOPEN};
            return nullptr;
        }
        const QString path = sequenceFile(QFileInfo(QString::fromUtf8(file)).absolutePath());
        store = SequenceStore::open(path.toStdString(), error);
        return store;
    }
};

void deleteConnectionSequences(void* p) { delete static_cast<ConnectionSequences*>(p); }

// Kept with the calling statement (auxiliary data of the constant name argument) while it
// runs: its draws form one batch, which ends with it.
struct BatchToken {
    std::shared_ptr<SequenceStore> store;
    std::string name;
    quint64 generation = 0;
    SequenceStore::State* state = nullptr;
};

void endBatch(void* p)
{
    auto* token = static_cast<BatchToken*>(p);
    token->store->endBatch();
    delete token;
}

void nextvalError(sqlite3_context* ctx, const SequenceError& error)
{
    sqlite3_result_error(ctx, error.text.c_str(), int(error.text.size()));
    sqlite3_result_error_code(ctx, error.code);
}

void drawNextval(sqlite3_context* ctx, sqlite3_value** argv, long long* drawn);

// _ora_nextval(name): what <name>.nextval becomes before a statement is prepared.
// _ora_nextval(name, statement, use): the same where the statement names the sequence more than
// once; a use that has not yet taken the row's number takes it, the first use again draws.
void fnNextval(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (argc < 3) {
        drawNextval(ctx, argv, nullptr);
        return;
    }
    auto* seqs = static_cast<ConnectionSequences*>(sqlite3_user_data(ctx));
    std::string key = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]) ? sqlite3_value_text(argv[0]) : reinterpret_cast<const unsigned char*>(""));
    for (char& c : key)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    const long long statement = sqlite3_value_int64(argv[1]);
    const unsigned long long use = 1ull << std::min<long long>(std::max<long long>(sqlite3_value_int64(argv[2]), 1) - 1, 63);
    {
        std::lock_guard<std::mutex> lock(seqs->mutex);
        auto it = seqs->rows.find(key);
        if (it != seqs->rows.end() && it->second.statement == statement && it->second.uses && !(it->second.uses & use)) {
            it->second.uses |= use;
            sqlite3_result_int64(ctx, it->second.value);
            return;
        }
    }
    long long value = 0;
    drawNextval(ctx, argv, &value);
    std::lock_guard<std::mutex> lock(seqs->mutex);
    seqs->rows[key] = ConnectionSequences::RowDraw{statement, value ? use : 0, value};
}

void drawNextval(sqlite3_context* ctx, sqlite3_value** argv, long long* drawn)
{
    SequenceError error;
    long long value = 0;
    if (auto* token = static_cast<BatchToken*>(sqlite3_get_auxdata(ctx, 0))) {
        // A later row of the same statement.
        SequenceStore& store = *token->store;
        std::lock_guard<std::mutex> lock(store.mutex);
        if (!token->state || token->generation != store.generation) {
            token->state = store.state(token->name, &error);
            token->generation = store.generation;
        }
        if (token->state && store.draw(*token->state, &value, &error)) {
            sqlite3_result_int64(ctx, value);
            if (drawn)
                *drawn = value;
        } else {
            nextvalError(ctx, error);
        }
        return;
    }
    std::optional<std::string> name = codeKey(argv[0]);
    if (!name) {
        nextvalError(ctx, {"ORA-02289: sequence does not exist"});
        return;
    }
    for (char& c : *name)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    auto* seqs = static_cast<ConnectionSequences*>(sqlite3_user_data(ctx));
    std::shared_ptr<SequenceStore> store = seqs->get(sqlite3_context_db_handle(ctx), &error);
    if (!store) {
        nextvalError(ctx, error);
        return;
    }
    auto token = std::make_unique<BatchToken>();
    token->store = store;
    token->name = *name;
    bool ok;
    {
        std::lock_guard<std::mutex> lock(store->mutex);
        if (!store->beginBatch(&error)) {
            nextvalError(ctx, error);
            return;
        }
        token->state = store->state(*name, &error);
        token->generation = store->generation;
        ok = token->state && store->draw(*token->state, &value, &error);
    }
    // From here the batch belongs to the statement (SQLite may also end it at once).
    sqlite3_set_auxdata(ctx, 0, token.release(), endBatch);
    if (ok) {
        sqlite3_result_int64(ctx, value);
        if (drawn)
            *drawn = value;
    } else {
        nextvalError(ctx, error);
    }
}

// ---------------------------------------------------------------------------------------------
// Dictionary view

// _ora_data_type(declared): the server's name of a column's type, as the catalog reads the
// declared one (NUMBER for integer, numeric, number(15,2), ...; CHAR; VARCHAR2 for varchar2 and
// text; DATE); a type the catalog does not know in capitals, NULL for none.
void fnDataType(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    if (!text || !*text) {
        sqlite3_result_null(ctx);
        return;
    }
    const QString declared = QString::fromUtf8(text);
    const char* name = nullptr;
    switch (OracleSqlite::declaredColumn(declared).kind) {
    case OracleSqlite::ColumnKind::Number: name = "NUMBER"; break;
    case OracleSqlite::ColumnKind::Char: name = "CHAR"; break;
    case OracleSqlite::ColumnKind::Text: name = "VARCHAR2"; break;
    case OracleSqlite::ColumnKind::Date: name = "DATE"; break;
    case OracleSqlite::ColumnKind::Unknown: break;
    }
    if (name) {
        sqlite3_result_text(ctx, name, -1, SQLITE_STATIC);
        return;
    }
    const QByteArray upper = declared.trimmed().toUpper().toUtf8();
    sqlite3_result_text(ctx, upper.constData(), int(upper.size()), SQLITE_TRANSIENT);
}

// The tables of the attached schemas under the schema's name. A database without schemas (the
// plant database) keeps its tables in its main file; they are listed under the owner SYS, the
// owner the plant's tables have on the server. The main file of a database with schemas holds
// only the engine's own session tables, which are not listed, nor is the mark of a file's place
// (kPlaceTable).
const char* const kAllTabColumns =
    "create temp view if not exists all_tab_columns as "
    "select case when t.schema = 'main' then 'SYS' else upper(t.schema) end as owner, "
    "       upper(t.name) as table_name, upper(c.name) as column_name, "
    "       c.cid + 1 as column_id, _ora_data_type(c.type) as data_type "
    "from pragma_table_list t join pragma_table_xinfo(t.name, t.schema) c "
    "where t.schema <> 'temp' and t.type in ('table', 'view') "
    "and substr(t.name, 1, 7) <> 'sqlite_' and t.name <> 'xov_place' "
    "and (t.schema <> 'main' "
    "     or not exists (select 1 from pragma_database_list d where d.name not in ('main', 'temp')))";
static_assert(std::string_view(kPlaceTable) == "xov_place");

} // namespace

// ---------------------------------------------------------------------------------------------
// Public interface

bool registerFunctions(sqlite3* db, QString* error)
{
    auto fail = [&] {
        if (error)
            *error = QString::fromUtf8(sqlite3_errmsg(db));
        return false;
    };
    auto* sequences = new ConnectionSequences;
    if (sqlite3_create_function_v2(db, "_ora_nextval", 1, SQLITE_UTF8, sequences, fnNextval, nullptr, nullptr,
                                   deleteConnectionSequences)
            != SQLITE_OK
        || sqlite3_create_function_v2(db, "_ora_nextval", 3, SQLITE_UTF8, sequences, fnNextval, nullptr, nullptr,
                                      nullptr)
            != SQLITE_OK)
        return fail();
    if (sqlite3_create_function_v2(db, "_ora_data_type", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, fnDataType,
                                   nullptr, nullptr, nullptr)
            != SQLITE_OK
        || sqlite3_exec(db, kAllTabColumns, nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail();
    return true;
}

QString sequenceFile(const QString& dataDir)
{
    return QDir(dataDir).filePath(QStringLiteral("sequences.db"));
}

bool createSequenceFile(const QString& dataDir, QString* error)
{
    const QString path = sequenceFile(dataDir);
    if (QFile::exists(path))
        return true;
    sqlite3* h = nullptr;
    const std::string stamp = "pragma user_version = " + std::to_string(kDatabaseFilesVersion);
    // Marked for its place in the folder (the mark's table and its one row, program texts).
    const std::string mark = std::string("create table ") + kPlaceTable + " (place text not null); insert into " + kPlaceTable
        + " (place) values ('" + kSequencesPlace + "')";
    const bool ok = sqlite3_open_v2(path.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK
        && sqlite3_exec(h, kSequenceSetup, nullptr, nullptr, nullptr) == SQLITE_OK
        && sqlite3_exec(h, mark.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK
        && sqlite3_exec(h, stamp.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok && error)
        *error = QStringLiteral("sequence file %1: %2").arg(path, h ? QString::fromUtf8(sqlite3_errmsg(h)) : QStringLiteral("out of memory"));
    sqlite3_close(h);
    return ok;
}

bool bringUpSequenceFile(sqlite3* db, bool* newer, std::string* error)
{
    *newer = false;
    sqlite3_stmt* st = nullptr;
    int version = -1;
    if (sqlite3_prepare_v2(db, "pragma user_version", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        version = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    if (version < 0) {
        *error = sqlite3_errmsg(db);
        return false;
    }
    if (version > kDatabaseFilesVersion) {
        *newer = true;
        *error = "made by a later program";
        return false;
    }
    if (version < kDatabaseFilesVersion) {
        const std::string stamp = "pragma user_version = " + std::to_string(kDatabaseFilesVersion);
        if (sqlite3_exec(db, stamp.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            *error = sqlite3_errmsg(db);
            return false;
        }
    }
    return true;
}

int openSequenceFiles()
{
    std::lock_guard<std::mutex> lock(g_storesMutex);
    int n = 0;
    for (auto it = g_stores.begin(); it != g_stores.end();) {
        if (it->second.expired()) {
            it = g_stores.erase(it);
        } else {
            ++n;
            ++it;
        }
    }
    return n;
}

std::optional<bool> runKillSession(sqlite3* db, const QString& sql, qint64* errorNumber, QString* errorText)
{
    // Cheap test first: every statement passes here.
    if (!sql.contains(QLatin1String("kill"), Qt::CaseInsensitive))
        return std::nullopt;
    static const QStringList kill{QStringLiteral("alter"), QStringLiteral("system"), QStringLiteral("kill"),
                                  QStringLiteral("session")};
    if (OracleSqlite::leadingWords(sql, 4) != kill)
        return std::nullopt;
    auto fail = [&](qint64 number, const QString& text) {
        if (errorNumber)
            *errorNumber = number;
        if (errorText)
            *errorText = text;
        return false;
    };
    // The session as the server reads it: a text literal '<sid>,<serial#>', then immediate or
    // nothing (blanks and comments anywhere).
    const QStringList words = OracleSqlite::leadingWords(sql, 8);
    qsizetype k = 5;
    if (k < words.size() && words[k] == QLatin1String("immediate"))
        ++k;
    if (k < words.size() && words[k] == QLatin1String(";"))
        ++k;
    const QString literal = words.value(4);
    const QStringList ids = literal.size() >= 2 && literal.startsWith(QLatin1Char('\'')) && literal.endsWith(QLatin1Char('\''))
        ? literal.mid(1, literal.size() - 2).split(QLatin1Char(','))
        : QStringList();
    const auto digits = [](const QString& id) {
        return !id.isEmpty() && std::all_of(id.begin(), id.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    if (k != words.size() || ids.size() != 2 || !digits(ids[0]) || !digits(ids[1]))
        return fail(26, QStringLiteral("ORA-00026: missing or invalid session ID"));
    bool okSid = false, okSerial = false;
    const qint64 sid = ids[0].toLongLong(&okSid);
    const qint64 serial = ids[1].toLongLong(&okSerial);
    const QString notFound = QStringLiteral("ORA-00030: User session ID does not exist.");
    if (!okSid || !okSerial)
        return fail(30, notFound);

    auto sqliteFail = [&] {
        const qint64 code = sqlite3_extended_errcode(db);
        return fail(code ? code : SQLITE_ERROR, QString::fromUtf8(sqlite3_errmsg(db)));
    };
    auto exec = [&](const char* text, int* changes) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, text, -1, &st, nullptr) != SQLITE_OK) {
            sqlite3_finalize(st);
            return false;
        }
        sqlite3_bind_int64(st, 1, sid);
        sqlite3_bind_int64(st, 2, serial);
        const int rc = sqlite3_step(st);
        sqlite3_finalize(st);
        if (changes)
            *changes = sqlite3_changes(db);
        return rc == SQLITE_DONE;
    };
    if (sqlite3_exec(db, "savepoint kill_session", nullptr, nullptr, nullptr) != SQLITE_OK)
        return sqliteFail();
    int removed = 0;
    const bool ok = exec("delete from main.\"v$session\" where sid = ?1 and \"SERIAL#\" = ?2", &removed)
                 && (removed == 0 || exec("delete from main.\"v$lock\" where sid = ?1", nullptr));
    if (!ok || removed == 0) {
        const qint64 code = ok ? 0 : sqlite3_extended_errcode(db);
        const QString words = ok ? QString() : QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_exec(db, "rollback to kill_session; release kill_session", nullptr, nullptr, nullptr);
        return ok ? fail(30, notFound) : fail(code ? code : SQLITE_ERROR, words);
    }
    if (sqlite3_exec(db, "release kill_session", nullptr, nullptr, nullptr) != SQLITE_OK)
        return sqliteFail();
    return true;
}

} // namespace DbFunctions

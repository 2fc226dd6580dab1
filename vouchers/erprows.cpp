/*
 * Turns vouchers, invoices, suppliers and customers into rows of the ERP's tables. Each record is
 * first spread by valuesOf into an array indexed by ErpValue; a row kind then says which column
 * takes which of those values, a constant, or a part of the stamp, and WriteErpRow makes one
 * insert of it. TooWideText runs the same values against the column widths without writing, so it
 * can be asked before a transaction starts. The writers insert their rows one after another in the
 * caller's transaction and stop at the first failure; none of them commits or rolls back.
 */
#include "erprows.h"

#include "appsettings.h"
#include "connections.h"
#include "numberformat.h"
#include "routines.h"
#include "schema.h"
#include "sqlbuilder.h"
#include "textwidth.h"
#include "voucherrules.h"

// The column tables of the rows, as the ERP's batch programs read them: the columns with a value
// of their own (place in the row, then the value), then the columns that hold one blank and the
// columns that hold 0.
namespace {
// A constant text, the same in every row of the kind. It is kept as a plain char pointer so that
// the tables can be constexpr, and is decoded as UTF-8 only when a row is written.
constexpr ErpColumn T(const char* name, int place, const char* text)
{
    return {name, place, ErpFill::Text, text};
}
// A constant number. The null before it fills the text member, because the initializer goes by
// member order.
constexpr ErpColumn N(const char* name, int place, double number)
{
    return {name, place, ErpFill::Number, nullptr, number};
}
// A value of the caller.
constexpr ErpColumn V(const char* name, int place, ErpValue value)
{
    // The value is looked up by its ErpValue when the row is written. One that valuesOf did not
    // set is bound as null, so a kind may only ask for values its record supplies, unless the
    // column accepts null.
    return {name, place, ErpFill::Value, nullptr, 0, value};
}
// A value of the caller that only explains the line: cut to the column's width.
constexpr ErpColumn Explains(const char* name, int place, ErpValue value)
{
    // The last member, true, is what sets this apart from V: WriteErpRow cuts the text to fit, and
    // tooWide leaves the column out of its limits. Use it only where losing the end of a text does
    // no harm.
    return {name, place, ErpFill::Value, nullptr, 0, value, true};
}
constexpr ErpColumn B(const char* name, int place)
{
    // A blank among a kind's own columns is for a column that another kind of the same table
    // fills. It cannot stand in the shared blank list, because the other kind would then name the
    // column twice in its insert.
    return {name, place, ErpFill::Blank};
}
constexpr ErpColumn Today(const char* name, int place)
{
    return {name, place, ErpFill::Today};
}
constexpr ErpColumn Time(const char* name, int place)
{
    return {name, place, ErpFill::Time};
}
constexpr ErpColumn Workstation(const char* name, int place)
{
    return {name, place, ErpFill::Workstation};
}
// Marks a column that gets the database's own clock by keyword; it has no bound value, unlike
// Today and Time, which come from the stamp.
constexpr ErpColumn Sysdate(const char* name, int place)
{
    return {name, place, ErpFill::Sysdate};
}

// A column belongs in just one of a kind's three lists: own, blank or zero. Named in two, it would
// appear twice in the insert, which the database refuses; named in none, it is left to the table's
// default.
constexpr const char* kF0411z1Blank[] = {
    "VLEDTY", "VLEDCT", "VLEDTS", "VLEDFT", "VLEDGL", "VLDCT",
    "VLSFX", "VLDCTA", "VLPOST", "VLAID2", "VLOBJ", "VLSUB",
    "VLSBLT", "VLSBL", "VLBAID", "VLPTC", "VLVOD", "VLOKCO",
    "VLODCT", "VLOSFX", "VLCRC", "VLVINV", "VLPKCO", "VLPO",
    "VLPDCT", "VLSFXO", "VLVR01", "VLUNIT", "VLMCU2", "VLRF",
    "VLCTL", "VLFNLP", "VLUM", "VLPYIN", "VLTXA3", "VLEXR3",
    "VLRP1", "VLRP2", "VLRP3", "VLAC07", "VLTNN", "VLDMCD",
    "VLURC1", "VLURRF", "VLTNST", "VLYC01", "VLYC02", "VLYC03",
    "VLYC04", "VLYC05", "VLYC06", "VLYC07", "VLYC08", "VLYC09",
    "VLYC10", "VLDTXS", "VLBCRC", "VLTAXP", "VLPRGF", "VLGFL5",
    "VLGFL6", "VLGEN4", "VLGEN5", "VLSMMF", "VLPYWP", "VLNETST",
};

constexpr const char* kF0411z1Zero[] = {
    "VLEDSQ", "VLEDDT", "VLEDDL", "VLEDAN", "VLDOC", "VLSFXE",
    "VLSNTO", "VLFY", "VLPN", "VLICU", "VLDICJ", "VLADSC",
    "VLADSA", "VLATXN", "VLCRR", "VLACR", "VLFAP", "VLCDS",
    "VLCDSA", "VLCTXA", "VLCTXN", "VLCTAM", "VLODOC", "VLLNID",
    "VLOPSQ", "VLDRF", "VLU", "VLITM", "VLHCRR", "VLHDGJ",
    "VLURDT", "VLURAT", "VLURAB", "VLDIM", "VLDID", "VLDIY",
    "VLDI#", "VLDSVM", "VLDSVD", "VLDSVY", "VLDSV#", "VLDDM",
    "VLDDD", "VLDDY", "VLDD#", "VLDDNM", "VLDDND", "VLDDNY",
    "VLDDN#", "VLDGM", "VLDGD", "VLDGY", "VLDG#", "VLDICM",
    "VLDICD", "VLDICY", "VLDIC#", "VLHDGM", "VLHDGD", "VLHDGY",
    "VLHDG#", "VLDOCM", "VLATAD", "VLCTAD", "VLNRTA", "VLFNRT",
    "VLGAM1", "VLGAM2", "VLWTAD", "VLWTAF", "VLPWPG",
};

// The header of a card voucher. An approval of 11000 with a net of 10000 and a tax of 1000 puts
// 11000 in VLAG and VLAAP, 10000 in VLATXA and 1000 in VLSTAM. The batch key, "1" and 1000 in
// VLEDBT, VLEDTN and VLEDLN recur in the matching columns of kF0911z1Card, so the two tables have
// to be changed together.
constexpr ErpColumn kF0411z1Card[] = {
    T("VLEDUS", 1, "QZEDI"), T("VLEDTN", 4, "1"), N("VLEDLN", 6, 1000),
    T("VLEDER", 10, "B"), T("VLEDSP", 12, "0"), T("VLEDTC", 13, "A"),
    T("VLEDTR", 14, "V"), V("VLEDBT", 15, ErpValue::Key), T("VLEDDH", 17, "1"),
    V("VLKCO", 19, ErpValue::Company), V("VLAN8", 25, ErpValue::AddressNumber), V("VLPYE", 26, ErpValue::AddressNumber),
    V("VLDIVJ", 28, ErpValue::Date), V("VLDSVJ", 29, ErpValue::Date), V("VLDDJ", 30, ErpValue::Date),
    V("VLDDNJ", 31, ErpValue::Date), V("VLDGJ", 32, ErpValue::Date), N("VLCTRY", 34, 20),
    T("VLCO", 36, "00001"), T("VLICUT", 38, "V"), T("VLBALJ", 40, "Y"),
    T("VLPST", 41, "A"), V("VLAG", 42, ErpValue::Gross), V("VLAAP", 43, ErpValue::Gross),
    V("VLATXA", 46, ErpValue::Net), V("VLSTAM", 48, ErpValue::Tax), T("VLTXA1", 49, "V004"),
    V("VLEXR1", 50, ErpValue::TaxExplanation), T("VLCRRM", 51, "D"), T("VLCRCD", 52, "KRW"),
    V("VLGLC", 61, ErpValue::PayablesOffset), V("VLGLBA", 62, ErpValue::ShortId), T("VLAM", 64, "2"),
    V("VLMCU", 66, ErpValue::Unit), V("VLRMK", 89, ErpValue::Remark), V("VLTORG", 113, ErpValue::ErpUser),
    V("VLUSER", 114, ErpValue::ErpUser), T("VLPID", 115, "BIZPLAY"), Today("VLUPMJ", 116),
    Time("VLUPMT", 117), Workstation("VLJOBN", 118),
};

constexpr const char* kF03b11z1Blank[] = {
    "VJEDTY", "VJEDCT", "VJEDTS", "VJEDFT", "VJEDER", "VJEDGL",
    "VJSFX", "VJPOST", "VJISTR", "VJDMCD", "VJGLBA", "VJAID2",
    "VJAM2", "VJOBJ", "VJSUB", "VJSBLT", "VJSBL", "VJPTC",
    "VJNBRR", "VJRDRL", "VJCOLL", "VJCORC", "VJAFC", "VJRSCO",
    "VJCKNU", "VJODCT", "VJOSFX", "VJVINV", "VJPO", "VJPDCT",
    "VJPKCO", "VJDCTO", "VJSDCT", "VJSKCO", "VJSFXO", "VJVR01",
    "VJUNIT", "VJMCU2", "VJRF", "VJCTL", "VJFNLP", "VJUM",
    "VJALT6", "VJRYIN", "VJVRE", "VJRP1", "VJRP2", "VJRP3",
    "VJAR01", "VJAR02", "VJAR03", "VJAR04", "VJAR05", "VJAR06",
    "VJAR07", "VJAR08", "VJAR09", "VJAR10", "VJURC1", "VJURRF",
    "VJDTXS", "VJOMOD", "VJCLMG", "VJCMGR", "VJPRGF", "VJGFL1",
    "VJGFL2", "VJKCOO", "VJSOTF", "VJNETST",
};

constexpr const char* kF03b11z1Zero[] = {
    "VJEDSQ", "VJEDDT", "VJEDDL", "VJEDSP", "VJEDAN", "VJDOC",
    "VJICU", "VJDICJ", "VJFY", "VJPN", "VJADSC", "VJADSA",
    "VJATXN", "VJCRR", "VJACR", "VJFAP", "VJCDS", "VJCDSA",
    "VJCTXA", "VJCTXN", "VJCTAM", "VJRDDJ", "VJRDSJ", "VJSMTJ",
    "VJRMDS", "VJODOC", "VJLNID", "VJSDOC", "VJVLDT", "VJCMC1",
    "VJDRF", "VJITM", "VJU", "VJVDGJ", "VJURDT", "VJURAT",
    "VJURAB", "VJHCRR", "VJHDGJ", "VJDIM", "VJDID", "VJDIY",
    "VJDI#", "VJDGM", "VJDGD", "VJDGY", "VJDG#", "VJDICM",
    "VJDICD", "VJDICY", "VJDIC#", "VJDSVM", "VJDSVD", "VJDSVY",
    "VJDSV#", "VJDDM", "VJDDD", "VJDDY", "VJDD#", "VJDDNM",
    "VJDDND", "VJDDNY", "VJDDN#", "VJSMTM", "VJSMTD", "VJSMTY",
    "VJSMT#", "VJRDDM", "VJRDDD", "VJRDDY", "VJRDD#", "VJRDSM",
    "VJRDSD", "VJRDSY", "VJRDS#", "VJHDGM", "VJHDGD", "VJHDGY",
    "VJHDG#", "VJSHPN", "VJATAD", "VJCTAD", "VJNRTA", "VJFNRT",
    "VJDOCO", "VJDTPB", "VJERDJ",
};

// The header of a sales invoice. Unlike the card header it takes VJEDTN from the counter, so
// invoices under one batch key can be told apart; kF0911z1Sales repeats key, counter and 1000. The
// company is fixed at "00030", and the unit in VJMCU is written with its seven leading blanks.
// VJALPH takes the customer's name uncut, so it is this column that limits the name's length.
constexpr ErpColumn kF03b11z1Sales[] = {
    T("VJEDUS", 1, "TESMAR01"), V("VJEDTN", 4, ErpValue::Counter), N("VJEDLN", 6, 1000),
    T("VJEDTC", 13, "A"), T("VJEDTR", 14, "V"), V("VJEDBT", 15, ErpValue::Key),
    T("VJEDDH", 17, "1"), T("VJDCT", 20, "RX"), T("VJKCO", 21, "00030"),
    V("VJAN8", 23, ErpValue::AddressNumber), V("VJDGJ", 24, ErpValue::Date), V("VJDIVJ", 25, ErpValue::Date),
    T("VJICUT", 26, "IB"), N("VJCTRY", 30, 20), T("VJCO", 32, "00030"),
    T("VJGLC", 33, "A10"), T("VJAID", 34, "00000055"), V("VJPA8", 35, ErpValue::AddressNumber),
    V("VJAN8J", 36, ErpValue::AddressNumber), V("VJPYR", 37, ErpValue::AddressNumber), T("VJBALJ", 40, "Y"),
    T("VJPST", 41, "A"), V("VJAG", 42, ErpValue::Gross), V("VJAAP", 43, ErpValue::Gross),
    V("VJATXA", 46, ErpValue::Net), V("VJSTAM", 48, ErpValue::Tax), T("VJCRRM", 49, "D"),
    T("VJCRCD", 50, "KRW"), T("VJTXA1", 60, "FR10"), V("VJEXR1", 61, ErpValue::TaxExplanation),
    V("VJDSVJ", 62, ErpValue::Date), T("VJAM", 64, "2"), T("VJMCU", 67, "       30000"),
    V("VJDDJ", 73, ErpValue::Date), V("VJDDNJ", 74, ErpValue::Date), T("VJOKCO", 88, "00030"),
    V("VJRMK", 105, ErpValue::Remark), V("VJALPH", 106, ErpValue::Name), T("VJTORG", 136, "ZRPSFT"),
    T("VJUSER", 137, "ZRPSFT"), T("VJPID", 138, "EXCELUP"), Today("VJUPMJ", 139),
    Time("VJUPMT", 140), Workstation("VJJOBN", 141),
};

// Shared by the card line and the sales line, so a column may stay here only while both leave it
// blank. VNDCT, VNSBL and VNSBLT are missing for that reason: one of the two kinds gives them a
// value.
constexpr const char* kF0911z1Blank[] = {
    "VNEDTY", "VNEDCT", "VNEDTS", "VNEDFT", "VNEDGL", "VNKCO",
    "VNEXTL", "VNPOST", "VNMCU", "VNOBJ", "VNSUB", "VNFQ",
    "VNUM", "VNGLC", "VNRE", "VNR1", "VNR2", "VNR3",
    "VNSFX", "VNODCT", "VNOSFX", "VNPKCO", "VNOKCO", "VNPDCT",
    "VNCN", "VNASID", "VNBRE", "VNRCND", "VNSUMM", "VNPRGE",
    "VNTNN", "VNALT1", "VNALT2", "VNALT3", "VNALT4", "VNALT5",
    "VNALT6", "VNALT7", "VNALT8", "VNALT9", "VNALT0", "VNALTT",
    "VNALTU", "VNALTV", "VNALTW", "VNALTX", "VNALTZ", "VNDLNA",
    "VNCFF1", "VNCFF2", "VNASM", "VNBC", "VNVINV", "VNWR01",
    "VNPO", "VNPSFX", "VNDCTO", "VNFNLP", "VNJBCD", "VNJBST",
    "VNHMCU", "VNALID", "VNALTY", "VNTORG", "VNABR1", "VNABR2",
    "VNABR3", "VNABR4", "VNABT1", "VNABT2", "VNABT3", "VNABT4",
    "VNPM01", "VNPM02", "VNPM03", "VNPM04", "VNPM05", "VNPM06",
    "VNPM07", "VNPM08", "VNPM09", "VNPM10", "VNBCRC", "VNEXR1",
    "VNTXA1", "VNACTB", "VNCKNU",
};

// Also shared by both lines. VNSTAM and VNAG are 0 because the line carries the net alone, in
// VNAA; the tax and the gross stand in the header.
constexpr const char* kF0911z1Zero[] = {
    "VNEDSQ", "VNEDDT", "VNEDDL", "VNEDAN", "VNDOC", "VNJELN",
    "VNICU", "VNDICJ", "VNDSYJ", "VNTICU", "VNPN", "VNFY",
    "VNCRR", "VNHCRR", "VNHDGJ", "VNU", "VNODOC", "VNDKJ",
    "VNDKC", "VNLNID", "VNWY", "VNWN", "VNOPSQ", "VNDOI",
    "VNREG#", "VNPYID", "VNACR", "VNDGM", "VNDGD", "VNDGY",
    "VNDG#", "VNDICM", "VNDICD", "VNDICY", "VNDIC#", "VNDSYM",
    "VNDSYD", "VNDSYY", "VNDSY#", "VNDKM", "VNDKD", "VNDKY",
    "VNDK#", "VNDSVM", "VNDSVD", "VNDSVY", "VNDSV#", "VNHDGM",
    "VNHDGD", "VNHDGY", "VNHDG#", "VNDKCM", "VNDKCD", "VNDKCY",
    "VNDKC#", "VNIVDM", "VNIVDD", "VNIVDY", "VNIVD#", "VNITM",
    "VNTXITM", "VNSTAM", "VNCTAM", "VNAG", "VNAGF", "VNDLNID",
};

// The expense side of a card voucher: the net goes in with its own sign, so 10000 stays 10000. The
// subledger in VNSBL goes with the "A" in VNSBLT. The merchant's name is cut to fit VNEXA, while
// the remark in VNEXR is not cut and is therefore checked by tooWide.
constexpr ErpColumn kF0911z1Card[] = {
    T("VNEDUS", 1, "QZEDI"), T("VNEDTN", 4, "1"), N("VNEDLN", 6, 1000),
    T("VNEDER", 10, "B"), T("VNEDSP", 12, "0"), T("VNEDTC", 13, "A"),
    T("VNEDTR", 14, "V"), V("VNEDBT", 15, ErpValue::Key), B("VNDCT", 19),
    V("VNDGJ", 21, ErpValue::Date), T("VNICUT", 26, "V"), V("VNCO", 30, ErpValue::Company),
    V("VNANI", 31, ErpValue::Account), T("VNAM", 32, "2"), V("VNAID", 33, ErpValue::ShortId),
    V("VNSBL", 37, ErpValue::Subledger), T("VNSBLT", 38, "A"), T("VNLT", 39, "AA"),
    N("VNCTRY", 41, 20), T("VNCRCD", 44, "KRW"), V("VNAA", 48, ErpValue::Net),
    Explains("VNEXA", 53, ErpValue::Name), V("VNEXR", 54, ErpValue::Remark), V("VNAN8", 65, ErpValue::AddressNumber),
    V("VNIVD", 97, ErpValue::Date), V("VNDSVJ", 113, ErpValue::Date), V("VNUSER", 117, ErpValue::ErpUser),
    T("VNPID", 118, "BIZPLAY"), Workstation("VNJOBN", 119), Today("VNUPMJ", 120),
    Time("VNUPMT", 121), T("VNCRRM", 122, "D"), T("VNTKTX", 184, "0"),
};

// The revenue side of a sales invoice: VNAA takes the net with its sign turned, so a supply of
// 10000 is written as -10000. Account and company are constants here, the account with its seven
// leading blanks, and the subledger columns stay blank.
constexpr ErpColumn kF0911z1Sales[] = {
    T("VNEDUS", 1, "TESMAR01"), V("VNEDTN", 4, ErpValue::Counter), N("VNEDLN", 6, 1000),
    T("VNEDER", 10, "B"), T("VNEDSP", 12, "0"), T("VNEDTC", 13, "A"),
    T("VNEDTR", 14, "I"), V("VNEDBT", 15, ErpValue::Key), T("VNDCT", 19, "RX"),
    V("VNDGJ", 21, ErpValue::Date), T("VNICUT", 26, "IB"), T("VNCO", 30, "00030"),
    T("VNANI", 31, "       30000.51120.10"), T("VNAM", 32, "2"), T("VNAID", 33, "00000433"),
    B("VNSBL", 37), B("VNSBLT", 38), T("VNLT", 39, "AA"),
    N("VNCTRY", 41, 20), T("VNCRCD", 44, "KRW"), V("VNAA", 48, ErpValue::MinusNet),
    Explains("VNEXA", 53, ErpValue::Name), V("VNEXR", 54, ErpValue::Remark), V("VNAN8", 65, ErpValue::AddressNumber),
    V("VNIVD", 97, ErpValue::Date), V("VNDSVJ", 113, ErpValue::Date), T("VNUSER", 117, "ZRPSFT"),
    T("VNPID", 118, "EXCELUP"), Workstation("VNJOBN", 119), Today("VNUPMJ", 120),
    Time("VNUPMT", 121), T("VNCRRM", 122, "D"), T("VNTKTX", 184, "0"),
};

// Shared by suppliers and customers, like the zero list after it: a column that one of them starts
// to fill has to leave this list and be given to the own columns of both.
constexpr const char* kF0101Blank[] = {
    "ABALKY", "ABSIC", "ABLNGP", "ABCM", "ABAB3", "ABAC01",
    "ABAC02", "ABAC03", "ABAC04", "ABAC05", "ABAC06", "ABAC07",
    "ABAC08", "ABAC09", "ABAC10", "ABAC11", "ABAC12", "ABAC13",
    "ABAC14", "ABAC15", "ABAC16", "ABAC17", "ABAC18", "ABAC19",
    "ABAC20", "ABAC21", "ABAC22", "ABAC23", "ABAC24", "ABAC25",
    "ABAC26", "ABAC27", "ABAC28", "ABAC29", "ABAC30", "ABGLBA",
    "ABMSGA", "ABRMK", "ABTXCT", "ABTX2", "ABALP1", "ABURCD",
    "ABURRF", "ABPRGF", "ABSCCLTP", "ABTICKER", "ABEXCHG", "ABDUNS",
    "ABCLASS01", "ABCLASS02", "ABCLASS03", "ABCLASS04", "ABCLASS05", "ABYEARSTAR",
    "ABAEMPGP", "ABACTIN", "ABREVRNG",
};

constexpr const char* kF0101Zero[] = {
    "ABPTI", "ABPDI", "ABURDT", "ABURAT", "ABURAB", "ABNOE",
    "ABGROWTHR", "ABSYNCS", "ABPERRS", "ABCAAD",
};

// A supplier's address-book row. The party's own number also fills the six columns ABAN81 to
// ABAN86, so it refers to itself in each. The name goes to both ABALPH and ABDC, and the narrower
// of the two sets its limit. The unit is the constant "12020" behind seven blanks.
constexpr ErpColumn kF0101Supplier[] = {
    V("ABAN8", 1, ErpValue::AddressNumber), V("ABTAX", 3, ErpValue::BusinessNo), V("ABALPH", 4, ErpValue::Name),
    V("ABDC", 5, ErpValue::Name), T("ABMCU", 6, "       12020"), T("ABAT1", 9, "V"),
    T("ABTAXC", 11, "3"), T("ABAT2", 12, "N"), T("ABAT3", 13, "N"),
    T("ABAT4", 14, "N"), T("ABAT5", 15, "N"), T("ABATP", 16, "Y"),
    T("ABATR", 17, "N"), T("ABATPR", 18, "N"), T("ABATE", 20, "N"),
    V("ABAN81", 21, ErpValue::AddressNumber), V("ABAN82", 22, ErpValue::AddressNumber), V("ABAN83", 23, ErpValue::AddressNumber),
    V("ABAN84", 24, ErpValue::AddressNumber), V("ABAN86", 25, ErpValue::AddressNumber), V("ABAN85", 26, ErpValue::AddressNumber),
    V("ABUSER", 70, ErpValue::ErpUser), T("ABPID", 71, "BIZPLAY"), Today("ABUPMJ", 72),
    T("ABJOBN", 73, "ZAREV2"), Time("ABUPMT", 74),
};

// A customer's row differs from a supplier's in more than its user and program: unit and search
// type come from the partner, ABTAXC is "2" instead of "3", and the flags ABATP and ABATR are
// swapped, "N" and "Y" instead of "Y" and "N".
constexpr ErpColumn kF0101Customer[] = {
    V("ABAN8", 1, ErpValue::AddressNumber), V("ABTAX", 3, ErpValue::BusinessNo), V("ABALPH", 4, ErpValue::Name),
    V("ABDC", 5, ErpValue::Name), V("ABMCU", 6, ErpValue::Unit), V("ABAT1", 9, ErpValue::SearchType),
    T("ABTAXC", 11, "2"), T("ABAT2", 12, "N"), T("ABAT3", 13, "N"),
    T("ABAT4", 14, "N"), T("ABAT5", 15, "N"), T("ABATP", 16, "N"),
    T("ABATR", 17, "Y"), T("ABATPR", 18, "N"), T("ABATE", 20, "N"),
    V("ABAN81", 21, ErpValue::AddressNumber), V("ABAN82", 22, ErpValue::AddressNumber), V("ABAN83", 23, ErpValue::AddressNumber),
    V("ABAN84", 24, ErpValue::AddressNumber), V("ABAN86", 25, ErpValue::AddressNumber), V("ABAN85", 26, ErpValue::AddressNumber),
    T("ABUSER", 70, "PSFT"), T("ABPID", 71, "EXCELUP"), Today("ABUPMJ", 72),
    T("ABJOBN", 73, "ZAREV2"), Time("ABUPMT", 74),
};

constexpr const char* kF0116Blank[] = {
    "ALEFTF", "ALADD2", "ALADD3", "ALADD4", "ALADDZ", "ALCTY1",
    "ALCOUN", "ALADDS", "ALCRTE", "ALBKML", "ALCTR",
};

constexpr const char* kF0116Zero[] = {
    "ALEFTB", "ALSYNCS", "ALCAAD",
};

// A new supplier brings no address, so ALADD1 is blank here; it is an own column because the
// customer's row fills it.
constexpr ErpColumn kF0116Supplier[] = {
    V("ALAN8", 1, ErpValue::AddressNumber), B("ALADD1", 4), V("ALUSER", 15, ErpValue::ErpUser),
    T("ALPID", 16, "BIZPLAY"), T("ALJOBN", 17, "ZAREV2"), Today("ALUPMJ", 18),
    Time("ALUPMT", 19),
};

constexpr ErpColumn kF0116Customer[] = {
    V("ALAN8", 1, ErpValue::AddressNumber), V("ALADD1", 4, ErpValue::Address), T("ALUSER", 15, "PSFT"),
    T("ALPID", 16, "EXCELUP"), T("ALJOBN", 17, "ZAREV2"), Today("ALUPMJ", 18),
    Time("ALUPMT", 19),
};

constexpr const char* kF0111Blank[] = {
    "WWATTL", "WWREM1", "WWSLNM", "WWGNNM", "WWMDNM", "WWSRNM",
    "WWTYC", "WWW001", "WWW002", "WWW003", "WWW004", "WWW005",
    "WWW006", "WWW007", "WWW008", "WWW009", "WWW010", "WWALP1",
    "WWNTYP", "WWNICK", "WWGEND", "WWWN001", "WWWN002", "WWWN003",
    "WWWN004", "WWWN005", "WWWN006", "WWWN007", "WWWN008", "WWWN009",
    "WWWN010", "WWFUCO", "WWPCM", "WWACTIN", "WWCFRGUID",
};

constexpr const char* kF0111Zero[] = {
    "WWDSS5", "WWDDATE", "WWDMON", "WWDYR", "WWSYNCS", "WWCAAD",
};

constexpr ErpColumn kF0111Supplier[] = {
    V("WWAN8", 1, ErpValue::AddressNumber), N("WWIDLN", 2, 0), V("WWMLNM", 4, ErpValue::Name),
    V("WWALPH", 8, ErpValue::Name), V("WWDC", 9, ErpValue::Name), B("WWMLN1", 24),
    V("WWUSER", 26, ErpValue::ErpUser), T("WWPID", 27, "BIZPLAY"), T("WWJOBN", 28, "ZAREV2"),
    Today("WWUPMJ", 29), Time("WWUPMT", 30), T("WWPCF", 49, "0"),
};

constexpr ErpColumn kF0111Customer0[] = {
    V("WWAN8", 1, ErpValue::AddressNumber), N("WWIDLN", 2, 0), V("WWMLNM", 4, ErpValue::Name),
    V("WWALPH", 8, ErpValue::Name), V("WWDC", 9, ErpValue::Name), B("WWMLN1", 24),
    T("WWUSER", 26, "PSFT"), T("WWPID", 27, "EXCELUP"), T("WWJOBN", 28, "ZAREV2"),
    Today("WWUPMJ", 29), Time("WWUPMT", 30), T("WWPCF", 49, "0"),
};

constexpr ErpColumn kF0111Customer1[] = {
    V("WWAN8", 1, ErpValue::AddressNumber), N("WWIDLN", 2, 1), V("WWMLNM", 4, ErpValue::Representative),
    B("WWALPH", 8), B("WWDC", 9), V("WWMLN1", 24, ErpValue::Representative),
    T("WWUSER", 26, "PSFT"), T("WWPID", 27, "EXCELUP"), T("WWJOBN", 28, "ZAREV2"),
    Today("WWUPMJ", 29), Time("WWUPMT", 30), T("WWPCF", 49, "0"),
};

constexpr const char* kF0401Blank[] = {
    "A6APC", "A6MCUP", "A6OBAP", "A6AIDP", "A6KCOP", "A6DTAP",
    "A6CRRP", "A6TXA3", "A6EXR3", "A6TRAP", "A6PYIN", "A6BADT",
    "A6CPGP", "A6ORTP", "A6INMG", "A6HOLD", "A6ROUT", "A6STOP",
    "A6ZON", "A6DEL1", "A6DEL2", "A6FRTH", "A6WUMD", "A6VUMD",
    "A6PRP5", "A6EDCI", "A6EDII", "A6EDF1", "A6EDF2", "A6VI01",
    "A6VI02", "A6VI03", "A6VI04", "A6VI05", "A6ATO", "A6RVNT",
    "A6URCD", "A6URRF", "A6ASN", "A6CRMD",
};

constexpr const char* kF0401Zero[] = {
    "A6DCAP", "A6TAWH", "A6PCWH", "A6SNTO", "A6FLD", "A6AYPD",
    "A6APPD", "A6ABAM", "A6ABA1", "A6APRC", "A6MINO", "A6MAXO",
    "A6AN8R", "A6ANCR", "A6CARS", "A6LTDT", "A6INVC", "A6EDQD",
    "A6EDAD", "A6URDT", "A6URAT", "A6URAB",
};

// Apart from the address number, the user and the stamp, a supplier's master row is made of
// constants, so every new supplier starts with the same terms.
constexpr ErpColumn kF0401Supplier[] = {
    V("A6AN8", 1, ErpValue::AddressNumber), T("A6TXA2", 10, "V001"), T("A6EXR2", 11, "V"),
    T("A6HDPY", 12, "N"), T("A6SCK", 18, "N"), T("A6AB1", 21, "P"),
    T("A6SQNL", 23, "6"), T("A6CRCA", 24, "KRW"), T("A6PLST", 48, "Y"),
    T("A6EDPM", 52, "I"), T("A6MNSC", 64, "1"), V("A6USER", 72, ErpValue::ErpUser),
    T("A6PID", 73, "BIZPLAY"), T("A6JOBN", 74, "ZAREV2"), Today("A6UPMJ", 75),
    Time("A6UPMT", 76), T("A6AVCH", 79, "N"),
};

constexpr const char* kF03012Blank[] = {
    "AIARC", "AIMCUR", "AIOBAR", "AIAIDR", "AIKCOR", "AIDTAR",
    "AICRCD", "AITXA1", "AIEXR1", "AITRAR", "AIRYIN", "AICYCN",
    "AIBO", "AITSTA", "AICKHC", "AIPLCR", "AICMGR", "AICLMG",
    "AINBRR", "AICFCE", "AIAB2", "AIDB", "AITRW", "AICPGP",
    "AIORTP", "AIINMG", "AIHOLD", "AIROUT", "AISTOP", "AIZON",
    "AIDEL1", "AIDEL2", "AIFRTH", "AIBLFR", "AIMORD", "AIPALC",
    "AIVUMD", "AIWUMD", "AIEDII", "AIEDCI", "AIEDF2", "AISI03",
    "AISI04", "AISI05", "AIURCD", "AIURRF", "AICP01", "AIASN",
    "AICRMD", "AIARL", "AIAC01", "AIAC02", "AIAC03", "AIAC04",
    "AIAC05", "AIAC06", "AIAC07", "AIAC08", "AIAC09", "AIAC10",
    "AIAC11", "AIAC12", "AIAC13", "AIAC14", "AIAC15", "AIAC16",
    "AIAC17", "AIAC18", "AIAC19", "AIAC20", "AIAC21", "AIAC22",
    "AIAC23", "AIAC24", "AIAC25", "AIAC26", "AIAC27", "AIAC28",
    "AIAC29", "AIAC30", "AISLPG", "AISLDW", "AICFPP", "AICFSP",
    "AIRQ01", "AIRQ02", "AIDR03", "AIDR04", "AIRQ03", "AIRQ04",
    "AIRQ05", "AIRQ06", "AIRQ07", "AIRQ08", "AIDR08", "AIDR09",
    "AIRQ09", "AIPRGF", "AIBYAL", "AIBSC", "AIASHL", "AIPRSN",
    "AIOPBO", "AIAPSB", "AITIER1", "AISTOF",
};

constexpr const char* kF03012Zero[] = {
    "AIDCAR", "AIACL", "AIDLC", "AIRVDJ", "AIDSO", "AIDLQT",
    "AIDLQJ", "AINBR1", "AINBR2", "AINBR3", "AINBCL", "AIFD",
    "AIFP", "AIDT1J", "AIDFIJ", "AIDLIJ", "AIFNDJ", "AIDLP",
    "AIDNBJ", "AITWDJ", "AIAVD", "AIAD", "AIAFCP", "AIAFCY",
    "AIASTY", "AISPYE", "AIAHB", "AIALP", "AIABAM", "AIABA1",
    "AIAPRC", "AIMAXO", "AIMINO", "AIOYTD", "AIOPY", "AITRDC",
    "AICARS", "AILTDT", "AIINVC", "AINIVD", "AILEDJ", "AICMC1",
    "AICMR1", "AICMC2", "AICMR2", "AIEDQD", "AIEDAD", "AIURAT",
    "AIURAB", "AIURDT", "AIMAN8", "AIAMCR", "AIPWPCP", "AITERRID",
    "AICIG", "AISYNCS", "AICAAD",
};

// A customer's master row, written once for each company. AICO takes ErpValue::Company, which
// valuesOf does not set for a customer; WriteCustomer sets it before each insert. AIDTEE is the
// one column here filled by the database's clock at the insert, while AIDAOJ and AIUPMJ take the
// date of the stamp.
constexpr ErpColumn kF03012Customer[] = {
    V("AIAN8", 1, ErpValue::AddressNumber), V("AICO", 2, ErpValue::Company), T("AIHDAR", 14, "N"),
    T("AISTTO", 16, "C"), T("AISTMT", 18, "Y"), V("AIARPY", 19, ErpValue::AddressNumber),
    T("AIATCS", 20, "Y"), T("AISITO", 21, "C"), T("AISQNL", 22, "6"),
    T("AIALGM", 23, "U"), T("AIDNLT", 29, "Y"), T("AICOLL", 38, "Y"),
    T("AIAFC", 43, "N"), T("AIABC1", 51, "C"), T("AIABC2", 52, "C"),
    T("AIABC3", 53, "C"), T("AICRCA", 61, "KRW"), T("AIPOPN", 76, "PSFT"),
    Today("AIDAOJ", 77), N("AIAN8R", 78, 1), T("AIBADT", 79, "X"),
    T("AIEXHD", 84, "N"), T("AIAFT", 94, "Y"), T("AIAPTS", 95, "Y"),
    T("AISBAL", 96, "Y"), T("AIBACK", 97, "Y"), T("AIPORQ", 98, "N"),
    T("AIPRIO", 99, "0"), T("AIARTO", 100, "C"), T("AIICON", 102, "N"),
    T("AIPLST", 106, "Y"), T("AIEDPM", 115, "I"), T("AIEDF1", 120, "N"),
    T("AISI01", 122, "Y"), T("AISI02", 123, "Y"), T("AIDSPA", 134, "Y"),
    N("AIPLY", 136, 5), T("AICFDF", 174, "0"), T("AIUSER", 188, "PSFT"),
    T("AIPID", 189, "EXCELUP"), Today("AIUPMJ", 190), Time("AIUPMT", 191),
    T("AIJOBN", 192, "ZAREV2"), T("AICUSTS", 202, "0"), T("AITORG", 206, "PSFT"),
    Sysdate("AIDTEE", 207),
};
} // namespace

namespace {
// The lengths are deduced from the arrays, so a column can be added to or taken from a table with
// no count to keep. Each list needs at least one entry, because C++ has no arrays of length 0.
template <size_t Own, size_t Blanks, size_t Zeros>
ErpRowKind rowKind(const char* table, const ErpColumn (&own)[Own], const char* const (&blanks)[Blanks],
                   const char* const (&zeros)[Zeros])
{
    return {table, own, blanks, zeros};
}

// The texts of a row: its own values, one blank, 0.
QVariant columnValue(const ErpColumn& c, const ErpValues& values, const ErpStamp& stamp)
{
    // There is no default, so a fill added to ErpFill needs a case here; without one its columns
    // would quietly be bound as null.
    switch (c.fill) {
    case ErpFill::Blank:
        return QStringLiteral(" ");
    case ErpFill::Zero:
        return 0;
    case ErpFill::Text:
        return QString::fromUtf8(c.text);
    case ErpFill::Number:
        return c.number;
    case ErpFill::Value:
        // A null passes through as null; it is not replaced by a blank or 0.
        return values[size_t(c.value)];
    case ErpFill::Today:
        return stamp.today;
    case ErpFill::Time:
        return stamp.time;
    case ErpFill::Workstation:
        return stamp.workstation;
    case ErpFill::Sysdate:
        // The null that follows is not written: WriteErpRow puts the keyword in place of a bound
        // value.
        break;
    }
    return QVariant();
}

// A column's name as the statement writes it: a name holding '#' quoted (upper case, as the ERP
// declares it).
QString columnName(const char* name)
{
    const QString n = QString::fromLatin1(name);
    return n.contains(QLatin1Char('#')) ? QLatin1Char('"') + n + QLatin1Char('"') : n;
}

ErpValues& set(ErpValues& v, ErpValue which, const QVariant& value)
{
    // Stores by the enumerator's number, so entries never set stay null: tooWide skips them and
    // WriteErpRow binds them as null.
    v[size_t(which)] = value;
    return v;
}

// The blanks written before a value: seven before a long account number and before a business
// unit (of five characters, so right-aligned in its twelve).
int blanksBefore(ErpValue value)
{
    // Seven blanks and five characters make twelve: "12020" becomes "       12020". The constants
    // in the tables have their blanks typed in and do not pass through here. tooWide takes the
    // same number off again when it reports a text.
    return value == ErpValue::Account || value == ErpValue::Unit ? 7 : 0;
}

// A text as a value is written (after its blanks); null stays null.
QVariant written(ErpValue value, const QString& text)
{
    // Null and empty differ here: a null text stays null, while an empty one that is not null
    // becomes seven blanks for an account or a unit.
    return text.isNull() ? QVariant() : QVariant(QString(blanksBefore(value), QLatin1Char(' ')) + text);
}

// Writes one row of each kind, in the order given, all from the same values and stamp. At the
// first failure it returns false and leaves the rows already inserted in the transaction, so a
// caller that gets false must not commit.
bool writeAll(Transaction& t, std::initializer_list<const ErpRowKind*> kinds, const ErpValues& v, const ErpStamp& stamp)
{
    for (const ErpRowKind* k : kinds)
        if (!WriteErpRow(t, *k, v, stamp))
            return false;
    return true;
}
} // namespace

int ErpColumnWidth(const ErpRowKind& kind, const char* column)
{
    // The table's name is passed with its "proddta." prefix, as it stands in the kind. A width of
    // 0 or less is taken by tooWide as no limit.
    return SchemaColumn(QString::fromLatin1(kind.table), QString::fromLatin1(column)).width;
}

QStringList ErpRowKind::columns() const
{
    // The order is that of WriteErpRow: own columns, blanks, zeros. The names are given bare, so
    // one such as "VLDI#" comes without the quotes that the insert puts around it.
    QStringList out;
    out.reserve(qsizetype(own.size() + blanks.size() + zeros.size()));
    for (const ErpColumn& c : own)
        out << QString::fromLatin1(c.name);
    for (const char* c : blanks)
        out << QString::fromLatin1(c);
    for (const char* c : zeros)
        out << QString::fromLatin1(c);
    return out;
}

const ErpRowKind& CardVoucherHeader()
{
    // The kind is built on the first call and lives until the program ends, as in the functions
    // that follow, so callers can keep its address; writeAll and tooWide are passed such pointers.
    static const ErpRowKind k = rowKind("proddta.f0411z1", kF0411z1Card, kF0411z1Blank, kF0411z1Zero);
    return k;
}
const ErpRowKind& CardVoucherLine()
{
    static const ErpRowKind k = rowKind("proddta.f0911z1", kF0911z1Card, kF0911z1Blank, kF0911z1Zero);
    return k;
}
const ErpRowKind& SalesInvoiceHeader()
{
    static const ErpRowKind k = rowKind("proddta.f03b11z1", kF03b11z1Sales, kF03b11z1Blank, kF03b11z1Zero);
    return k;
}
const ErpRowKind& SalesInvoiceLine()
{
    // The same table and the same blank and zero lists as CardVoucherLine; only the own columns
    // differ. Its rows must go with SalesInvoiceHeader, because both take VNEDTN and VJEDTN from
    // the counter.
    static const ErpRowKind k = rowKind("proddta.f0911z1", kF0911z1Sales, kF0911z1Blank, kF0911z1Zero);
    return k;
}
const ErpRowKind& SupplierAddressBook()
{
    static const ErpRowKind k = rowKind("proddta.f0101", kF0101Supplier, kF0101Blank, kF0101Zero);
    return k;
}
const ErpRowKind& SupplierMaster()
{
    static const ErpRowKind k = rowKind("proddta.f0401", kF0401Supplier, kF0401Blank, kF0401Zero);
    return k;
}
const ErpRowKind& SupplierAddress()
{
    static const ErpRowKind k = rowKind("proddta.f0116", kF0116Supplier, kF0116Blank, kF0116Zero);
    return k;
}
const ErpRowKind& SupplierWhosWho()
{
    static const ErpRowKind k = rowKind("proddta.f0111", kF0111Supplier, kF0111Blank, kF0111Zero);
    return k;
}
const ErpRowKind& CustomerAddressBook()
{
    static const ErpRowKind k = rowKind("proddta.f0101", kF0101Customer, kF0101Blank, kF0101Zero);
    return k;
}
const ErpRowKind& CustomerAddress()
{
    static const ErpRowKind k = rowKind("proddta.f0116", kF0116Customer, kF0116Blank, kF0116Zero);
    return k;
}
const ErpRowKind& CustomerWhosWho(int line)
{
    static const ErpRowKind company = rowKind("proddta.f0111", kF0111Customer0, kF0111Blank, kF0111Zero);
    static const ErpRowKind representative = rowKind("proddta.f0111", kF0111Customer1, kF0111Blank, kF0111Zero);
    return line == 0 ? company : representative;
}
const ErpRowKind& CustomerMaster()
{
    static const ErpRowKind k = rowKind("proddta.f03012", kF03012Customer, kF03012Blank, kF03012Zero);
    return k;
}

QString ErpWorkstationId()
{
    // The setting reaches only the voucher and invoice rows, which have a Workstation column. The
    // address-book, address, who's who and master rows hold "ZAREV2" as a constant, so changing
    // the setting leaves them as they are.
    return GetSetting(QStringLiteral("Vouchers"), QStringLiteral("ErpWorkstationId"), QStringLiteral("ZAREV2"));
}

ErpStamp MakeErpStamp(const QDateTime& serverNow)
{
    ErpStamp s;
    // Without a valid server time the stamp is returned as it was constructed, with no workstation
    // either; the caller has to notice this before writing rows with it.
    if (!serverNow.isValid())
        return s;
    s.today = ToJulian(serverNow.date());
    const QTime t = serverNow.time();
    // The time is one number in the form hhmmss: 14:05:09 gives 140000 + 500 + 9 = 140509. Morning
    // hours have no leading zero, so 09:05:07 gives 90507.
    s.time = t.hour() * 10000 + t.minute() * 100 + t.second();
    s.workstation = ErpWorkstationId();
    return s;
}

ErpStamp ReadErpStamp()
{
    // The server's clock is read once for both parts, so date and time cannot fall on different
    // sides of midnight. A stamp passed to several writers gives all their rows the same moment.
    return MakeErpStamp(ServerNow());
}

bool WriteErpRow(Transaction& t, const ErpRowKind& kind, const ErpValues& values, const ErpStamp& stamp)
{
    // Names and placeholders are added in pairs throughout, so that each value meets its column.
    // Because the insert names its columns, neither the order within the lists nor the table's own
    // order matters to the result.
    SqlBuilder q;
    QStringList names, placeholders;
    const qsizetype n = qsizetype(kind.own.size() + kind.blanks.size() + kind.zeros.size());
    names.reserve(n);
    placeholders.reserve(n);
    for (const ErpColumn& c : kind.own) {
        names << columnName(c.name);
        QVariant value = columnValue(c, values, stamp);
        // The null test comes first because toString turns null into an empty text, and the column
        // would then no longer be given the null it was meant to get.
        if (c.explains && !value.isNull())
            value = CutToServerWidth(value.toString(), ErpColumnWidth(kind, c.name));
        // sysdate is written into the statement as a keyword; bound as a value it would be the
        // text "sysdate". bind is called only for the other fills, so no unused value is left in
        // the statement.
        placeholders << (c.fill == ErpFill::Sysdate ? QStringLiteral("sysdate") : q.bind(value));
    }
    const QVariant blank = QStringLiteral(" ");
    for (const char* c : kind.blanks) {
        names << columnName(c);
        placeholders << q.bind(blank);
    }
    for (const char* c : kind.zeros) {
        names << columnName(c);
        placeholders << q.bind(0);
    }
    q.line(QStringLiteral("insert into ") + QString::fromLatin1(kind.table) + QStringLiteral(" (") + names.join(QLatin1Char(','))
           + QStringLiteral(")"));
    q.line(QStringLiteral("values (") + placeholders.join(QLatin1Char(',')) + QStringLiteral(")"));
    return t.execute(q);
}

QString DashedBusinessNo(const QString& digits)
{
    // Ten digits are split 3-2-5: 1234567890 becomes 123-45-67890. PartyLookup takes the dashes
    // out again when it compares, so it finds parties stored in this form.
    return FormatText(digits, QStringLiteral("@@@-@@-@@@@@"));
}

namespace {
// Sets every value that the card header and card line ask for; Counter and MinusNet are left null
// because neither has a column for them. A null tax leaves the explanation null too, a tax of 0
// gives "E", and one of -500 gives "V".
ErpValues valuesOf(const CardVoucher& c)
{
    ErpValues v;
    set(v, ErpValue::Key, c.batchKey);
    set(v, ErpValue::Company, c.company);
    set(v, ErpValue::AddressNumber, c.supplier);
    set(v, ErpValue::Date, c.approvalDate);
    set(v, ErpValue::Gross, c.gross);
    set(v, ErpValue::Net, c.net);
    set(v, ErpValue::Tax, c.tax);
    // A tax of any amount but 0 is explained "V", also a negative one (a cancelled approval).
    if (!c.tax.isNull())
        set(v, ErpValue::TaxExplanation, c.tax.toDouble() != 0 ? QStringLiteral("V") : QStringLiteral("E"));
    set(v, ErpValue::PayablesOffset, c.payablesOffset);
    set(v, ErpValue::ShortId, c.shortId);
    set(v, ErpValue::Account, written(ErpValue::Account, c.account));
    set(v, ErpValue::Unit, written(ErpValue::Unit, c.cardUnit));
    set(v, ErpValue::Remark, c.remark);
    set(v, ErpValue::ErpUser, c.erpUser);
    // "000" and the card user's number; an approval without one gets "000" alone (the column
    // takes no null, and one such approval must not fail the whole run).
    set(v, ErpValue::Subledger, QVariant(QStringLiteral("000") + c.employee));
    set(v, ErpValue::Name, c.merchant);
    return v;
}

// Only a tax above 0 is explained "V"; 0, a negative tax and a null one all give "E". This differs
// from the card voucher, where a negative tax is "V" and a null one has no explanation. No company
// or user is set, since both invoice tables hold them as constants.
ErpValues valuesOf(const SalesInvoice& s)
{
    ErpValues v;
    set(v, ErpValue::Key, s.batchKey);
    set(v, ErpValue::Counter, s.counter);
    set(v, ErpValue::AddressNumber, s.customer);
    set(v, ErpValue::Name, s.customerName);
    set(v, ErpValue::Date, s.invoiceDate);
    set(v, ErpValue::Gross, s.total);
    set(v, ErpValue::Net, s.supply);
    // The net is needed twice, with its own sign for VJATXA and turned for VNAA. A missing supply
    // leaves both null, so neither row shows an invented 0.
    if (!s.supply.isNull())
        set(v, ErpValue::MinusNet, NegatedFigure(s.supply));
    set(v, ErpValue::Tax, s.tax);
    set(v, ErpValue::TaxExplanation, !s.tax.isNull() && s.tax.toDouble() > 0 ? QStringLiteral("V") : QStringLiteral("E"));
    set(v, ErpValue::Remark, s.remark);
    return v;
}

// The business number comes in as digits and is stored with dashes. No unit, search type or
// address is set, because the supplier tables hold constants or blanks in those columns.
ErpValues valuesOf(const NewSupplier& s)
{
    ErpValues v;
    set(v, ErpValue::AddressNumber, s.addressNumber);
    set(v, ErpValue::BusinessNo, DashedBusinessNo(s.businessNo));
    set(v, ErpValue::Name, s.name.trimmed());
    set(v, ErpValue::ErpUser, s.erpUser);
    return v;
}

// Company stays null here, since only the customer master asks for it and WriteCustomer supplies
// it. The texts are trimmed again, so the rows come out the same for a customer that was not read
// by ReadPartner. The department is trimmed before its seven blanks are added; afterwards the trim
// would remove them.
ErpValues valuesOf(const NewCustomer& c)
{
    ErpValues v;
    set(v, ErpValue::AddressNumber, c.addressNumber);
    set(v, ErpValue::BusinessNo, DashedBusinessNo(c.businessNo));
    set(v, ErpValue::Name, c.name.trimmed());
    set(v, ErpValue::Representative, WithoutBlanks(c.representative));
    set(v, ErpValue::Address, c.address.trimmed());
    set(v, ErpValue::Unit, written(ErpValue::Unit, c.department.trimmed()));
    set(v, ErpValue::SearchType, c.searchType.trimmed());
    return v;
}

// The first value, as it is written, wider than the narrowest column of a width it goes to in the
// rows of `kinds` (a value that only explains a line is cut there instead).
std::optional<ErpTextTooWide> tooWide(std::initializer_list<const ErpRowKind*> kinds, const ErpValues& v)
{
    // One limit for each ErpValue, where 0 means that no column restricts it. A value of a kind
    // that has no such column is never reported.
    std::array<int, size_t(ErpValue::Count)> limit{};
    for (const ErpRowKind* k : kinds)
        for (const ErpColumn& c : k->own) {
            // Constants, stamps and explaining columns give no limit: the first two do not come
            // from the record, and the last are cut when written.
            const int width = c.fill == ErpFill::Value && !c.explains ? ErpColumnWidth(*k, c.name) : 0;
            if (width > 0) {
                int& w = limit[size_t(c.value)];
                // The narrowest column decides: a name going to columns of 40 and 30 has the limit
                // 30. The first width is taken as it is, because qMin with the initial 0 would
                // keep the limit at 0.
                w = w == 0 ? width : qMin(w, width);
            }
        }
    // The search goes in the order of ErpValue, not of the columns, and ends at the first text
    // that does not fit, so further ones show up only after that one has been shortened.
    for (size_t i = 0; i < limit.size(); ++i) {
        if (limit[i] == 0 || v[i].isNull())
            continue;
        const QString text = v[i].toString();
        // The width is measured on the text with its leading blanks, since these take up room in
        // the column as well.
        if (ServerTextWidth(text) > limit[i]) {
            const int before = blanksBefore(ErpValue(i));
            // The report leaves the blanks out on both sides, so that it speaks of what was
            // entered: a unit of six characters in a column of twelve is thirteen wide with its
            // blanks, and is reported as those six characters against a limit of 5.
            return ErpTextTooWide{ErpValue(i), limit[i] - before, text.mid(before)};
        }
    }
    return std::nullopt;
}
} // namespace

std::optional<ErpTextTooWide> TooWideText(const CardVoucher& c)
{
    // The same values and kinds as in WriteCardVoucher, so the check sees just what would be
    // written; a kind added there has to be added here. The merchant's name is never reported,
    // because its one column, VNEXA, is cut instead.
    return tooWide({&CardVoucherHeader(), &CardVoucherLine()}, valuesOf(c));
}

std::optional<ErpTextTooWide> TooWideText(const SalesInvoice& s)
{
    return tooWide({&SalesInvoiceHeader(), &SalesInvoiceLine()}, valuesOf(s));
}

std::optional<ErpTextTooWide> TooWideText(const NewSupplier& s)
{
    return tooWide({&SupplierAddressBook(), &SupplierMaster(), &SupplierAddress(), &SupplierWhosWho()}, valuesOf(s));
}

std::optional<ErpTextTooWide> TooWideText(const NewCustomer& c)
{
    // CustomerMaster is left out although WriteCustomer writes it: besides the address number,
    // already covered by these kinds, it takes only the company, which WriteCustomer sets from its
    // own constants.
    return tooWide({&CustomerAddressBook(), &CustomerAddress(), &CustomerWhosWho(0), &CustomerWhosWho(1)}, valuesOf(c));
}

QVariant FigureValue(const Decimal& figure)
{
    qint64 whole = 0;
    // A whole figure is bound as an integer, such as 1500. One that toInteger refuses, such as
    // 12.5, is passed on as its decimal text, which keeps its digits exact where a double might
    // not.
    return figure.toInteger(&whole) ? QVariant(whole) : QVariant(figure.text());
}

QVariant NegatedFigure(const QVariant& value)
{
    Decimal d;
    // The sign is turned in Decimal, so no rounding comes in: 10000 gives -10000. Anything that
    // does not read as a number, null included, gives null and not 0.
    return Decimal::fromValue(value, &d) == Decimal::Read::Number ? FigureValue(d.negated()) : QVariant();
}

QString ErpValueName(ErpValue value)
{
    // These names are for telling a user which value is meant, for instance one reported by
    // TooWideText. PartnerFieldName falls back on them, so a changed text also changes what is
    // shown for the partner sheet.
    switch (value) {
    case ErpValue::Key:
        return QStringLiteral("배치번호");
    case ErpValue::Counter:
        return QStringLiteral("전표번호");
    case ErpValue::Company:
        return QStringLiteral("회사코드");
    case ErpValue::AddressNumber:
        return QStringLiteral("주소번호");
    case ErpValue::Name:
        return QStringLiteral("거래처명");
    case ErpValue::Date:
        return QStringLiteral("일자");
    case ErpValue::Gross:
        return QStringLiteral("합계액");
    case ErpValue::Net:
    // Both come from the one supply figure, so they share its name.
    case ErpValue::MinusNet:
        return QStringLiteral("공급가");
    case ErpValue::Tax:
        return QStringLiteral("세액");
    case ErpValue::TaxExplanation:
        return QStringLiteral("세금구분");
    case ErpValue::PayablesOffset:
        return QStringLiteral("GL코드");
    case ErpValue::ShortId:
        return QStringLiteral("계정ID");
    case ErpValue::Account:
        return QStringLiteral("계정코드");
    case ErpValue::Unit:
        return QStringLiteral("부서코드");
    case ErpValue::Remark:
        return QStringLiteral("비고");
    case ErpValue::ErpUser:
        return QStringLiteral("ERP사용자");
    case ErpValue::Subledger:
        return QStringLiteral("사번");
    case ErpValue::BusinessNo:
        return QStringLiteral("사업자번호");
    case ErpValue::SearchType:
        return QStringLiteral("구분");
    case ErpValue::Address:
        return QStringLiteral("주소");
    case ErpValue::Representative:
        return QStringLiteral("대표자명");
    case ErpValue::Count:
        // Count is the size of the value arrays and not a value, so it gets no name and falls
        // through to the empty string.
        break;
    }
    return QString();
}

bool WriteCardVoucher(Transaction& t, const CardVoucher& c, const ErpStamp& stamp)
{
    // The header goes in first, then its line. Both get one set of values, and so the same batch
    // key and date.
    return writeAll(t, {&CardVoucherHeader(), &CardVoucherLine()}, valuesOf(c), stamp);
}

bool WriteSalesInvoice(Transaction& t, const SalesInvoice& s, const ErpStamp& stamp)
{
    // The caller must give each invoice of a batch its own counter, because key and counter
    // together are all that ties the line to its header.
    return writeAll(t, {&SalesInvoiceHeader(), &SalesInvoiceLine()}, valuesOf(s), stamp);
}

bool WriteSupplier(Transaction& t, const NewSupplier& s, const ErpStamp& stamp)
{
    // Four rows make one supplier, all under the same address number. The number must be chosen
    // before the call, since nothing here looks for a free one.
    return writeAll(t, {&SupplierAddressBook(), &SupplierMaster(), &SupplierAddress(), &SupplierWhosWho()}, valuesOf(s), stamp);
}

bool WriteCustomer(Transaction& t, const NewCustomer& c, const ErpStamp& stamp)
{
    // A copy that can be changed: the company is put into it further down, once for each master
    // row. The four rows before that do not ask for a company.
    ErpValues v = valuesOf(c);
    if (!writeAll(t, {&CustomerAddressBook(), &CustomerAddress(), &CustomerWhosWho(0), &CustomerWhosWho(1)}, v, stamp))
        return false;
    // Only the search type "C", in upper case, gets master rows. A party of another type ends with
    // its address-book, address and two who's who rows, and that counts as success.
    if (c.searchType.trimmed() != QLatin1String("C"))
        return true;
    // The two master rows differ only in AICO. Should the second fail, the first and the four rows
    // before it are still in the transaction, and false tells the caller not to keep them.
    for (const char* company : {"00000", "00001"}) {
        set(v, ErpValue::Company, QString::fromLatin1(company));
        if (!WriteErpRow(t, CustomerMaster(), v, stamp))
            return false;
    }
    return true;
}

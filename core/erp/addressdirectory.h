#pragma once
// The directory of the ERP address book that the purchasing and HR windows look customers up in:
// the office name of the business unit, registration number, status, address number, name,
// postal code, first address line and first telephone (line 1) of each entry, and every telephone
// of one entry.
#include "sqlbuilder.h"

#include <optional>

// The business unit whose names the directory searches (the suppliers).
inline constexpr const char* kDirectoryUnit = "16010";

// How the customer box names an address number.
enum class DirectoryNumberRule {
    FirstFive,   // the trimmed text's first five characters are five digits (blanks around allowed)
    WholeFive,   // the whole trimmed text is five digits
};
// The address number the customer box names under `rule`, or none: the directory then searches
// the names of the unit's entries for the whole trimmed text.
std::optional<qint64> DirectoryAddressNumber(const QString& customerText, DirectoryNumberRule rule);

// The directory's statement, ordered by address number: entries whose first address line
// contains `address` (when not empty), whose number is the one the customer box names or, for any
// other text, whose name in business unit 16010 contains it. `unitOnly` lists the entries of that
// unit alone. The status shows "중단자" for J and "대손자" for D, a six-character postal code as
// "xxx-xxx"; the telephone is area code and number of line 1 joined and trimmed.
SqlBuilder AddressDirectoryStatement(const QString& address, const QString& customerText, DirectoryNumberRule rule,
                                     bool unitOnly);
// Every telephone of an entry: its type (wpp) and "area code, blank, number" (tel), by line.
SqlBuilder AddressPhonesStatement(qint64 an8);

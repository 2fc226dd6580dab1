#pragma once
// The creation of the uploaded business partners as ERP parties: each pending row of
// tesmar.엑셀거래처 matches a party of its business number and search type, or becomes a new one
// numbered from 90001; either way the rows of its business number are marked done.
#include "erprows.h"
#include "sqlbuilder.h"

class RecordSet;

// The pending partners.
SqlBuilder PendingPartners();

// A pending partner's values as the party takes them (the number left for the run): the
// business number without dashes and blanks, the name, address, unit and search type trimmed, the
// representative without blanks.
NewCustomer ReadPartner(const RecordSet& rs);
// The partner sheet's name of a value of a new customer ("상호", "대표자명", "주소", "부서", "구분", ...).
QString PartnerFieldName(ErpValue value);

// The party of a business number (digits) and search type (padded to the three characters the
// address book stores).
SqlBuilder PartyLookup(const QString& digits, const QString& searchType);
// The largest address number of 90001-99999.
SqlBuilder LastCustomerNumber();
// The mark of the partners of a business number (digits); `pendingOnly` leaves rows done already
// (by another run) alone, so that a mark changing none tells that another run took the partner.
SqlBuilder MarkPartnersDone(const QString& digits, bool pendingOnly);

#pragma once
// Who may use which page of the sales status window: worked out once at the window's load from
// the user's department, managed stores, customer groups and id.
#include <QString>
#include <QStringList>

#include <array>

// The rights list of the users who work on the daily sales (page 2) and not on the daily closing
// or the poultry co-op pages (section "Rights" of the settings).
inline constexpr const char* kDailySalesUserIds = "DailySalesUserIds";

struct SalesStatusRights {
    static constexpr int kPages = 10;
    std::array<bool, kPages> pageEnabled{};
    int selectedPage = 0;             // the page the window opens on (always an enabled one)
    bool grapeBeefVisible = true;     // page 2's "포도한우 집계" (Cmd2)
    bool addressSyncVisible = false;  // page 5's address synchronisation (Cmd주소동기화)
};

// The departments that use the office pages (1, 4, 5 and 6): 영업관리, 전산 and 자금.
bool IsSalesOfficeDept(const QString& dept);
// The departments of the planning pages (7 and 8): 영업기획 and 전산.
bool IsPlanningDept(const QString& dept);
// The departments that re-send orders to the plant (page 9): 영업관리 and 전산.
bool MayResendOrders(const QString& dept);
// The department that copies every ERP customer's address into the plant's customers (page 5): 전산.
bool MaySyncPlantAddresses(const QString& dept);

// The rights of a user: `dept` the department's short name, `managedStores` the codes of the
// managed stores (empty: all stores), `custGroups` the codes of the customer groups (empty:
// none), `dailySalesUser` whether the user is in DailySalesUserIds.
//  - 영업관리, 전산 and 자금 get pages 1, 4, 5 and 6; for everyone else they are off, and a
//    manager of the store 14130 or 14220 opens on page 2 without pages 0 and 3 (14220 also
//    without "포도한우 집계");
//  - page 3 is on with the customer group "1" alone or none, off otherwise;
//  - pages 7 and 8 for 영업기획 and 전산;
//  - page 9 for 영업관리 and 전산;
//  - a daily-sales user gets page 2 and not pages 0 and 3 (this rule comes last).
// Page 2 is on for everyone; a user whose first page is off opens on page 2.
SalesStatusRights WorkOutSalesStatusRights(const QString& dept, const QStringList& managedStores,
                                           const QStringList& custGroups, bool dailySalesUser);

// The tabs of the sales analysis window a department may use (tabs 0 to 8):
//  0 and 2 everyone; 1, 4, 5 and 6 영업관리, 전산 and 자금; 3 and 7 영업기획 and 전산;
//  8 영업관리 and 전산.
inline constexpr int kSalesAnalysisTabs = 9;
std::array<bool, kSalesAnalysisTabs> WorkOutSalesAnalysisRights(const QString& dept);

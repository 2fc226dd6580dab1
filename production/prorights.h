#pragma once
// What the production window lets a user see and do: its pages, the page it opens on and the
// buttons and labels that depend on the department, the role tags and four lists of user ids.
#include <array>
#include <QList>

struct LoginState;
class RightsLists;

struct ProductionRights {
    static constexpr int PageCount = 12;
    std::array<bool, PageCount> pageEnabled{true, true, true, true, true, true, true, true, true, true, true, true};
    int startPage = 0;
    bool opt51Enabled = true;        // page 5 options "전체" and "자물량"
    bool opt52Enabled = true;
    bool cmdPrint = true;            // "출퇴근"
    bool cmdPrint3 = false;          // report chooser
    bool cmdBulk = false;            // "벌크강제출고" of page 0
    bool statementButtons = false;   // CmdPrint0, CmdPrint1, CmdPrint2 and CmdES of page 2; its price column
    bool lbl100 = false;             // the hint of page 9
    bool customerFlags = false;      // may switch the flags of page 9's customers
    bool lblDct = false;             // the legend of the ledger document types
    bool packingTeam = false;        // may register loading times on page 0 (with the registered PC)

    QList<int> enabledPages() const;
};

// The names of the production window's rights lists (section "Rights" of the settings).
namespace prolists {
inline constexpr const char* PackingTeam = "PackingTeamLogins";
inline constexpr const char* MonthlyOrdersOnly = "MonthlyOrdersOnlyUsers";
inline constexpr const char* BulkForcing = "BulkForcingUsers";
inline constexpr const char* StatementPrint = "StatementPrintUsers";
}

// The rights of the window's load, its steps applied in order so that a user caught by several
// of them gets the combined result. Lists compare user ids exactly.
ProductionRights ComputeProductionRights(const LoginState& login, const RightsLists& lists);
// The same for the logged-in user and the lists of the settings (write handlers check again).
ProductionRights CurrentProductionRights();

// Whether a user may register loading times of page 0 at this PC: a login of the packing team's
// list whose registered PC is this one ("x", the mark of no registered PC, and an empty local
// address never match).
bool MayRegisterLoadingTimes(const LoginState& login, const RightsLists& lists, const QString& localIp);
// The same for the logged-in user, the lists of the settings and this PC's address.
bool MayRegisterLoadingTimes();

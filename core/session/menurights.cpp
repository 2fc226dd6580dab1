/*
 * Lists the main window's menu entries and works out which of them the logged-in user may use.
 * ComputeMenuRights gives every entry a state, then lets the initial state, the department rule,
 * the user rules and a few closing lines overwrite one another, so a later line wins over an
 * earlier one and their order is part of the rules. IsMenuEnabled runs the same calculation on the
 * current login, settings and PC address and picks one entry out of the result.
 */
#include "menurights.h"

#include "routines.h"

const QList<MenuEntry>& MainMenuEntries()
{
    static const QList<MenuEntry> entries{
        {"m_acc", "회계팀", ""},
        {"m_acc01", "총계정원장", "m_acc"},
        {"m_barAcc", "-", "m_acc"},
        {"m_acc02", "카드업무", "m_acc"},
        {"m_Sale", "영업팀", ""},
        {"m_sale100", "제품가격LIST", "m_Sale"},
        {"m_sale200", "[판매/수금]종합현황", "m_Sale"},
        {"m_sale300", "기타제품 및 판매관련조회", "m_Sale"},
        {"m_sale400", "기타업무", "m_Sale"},
        {"m_sale500", "판매실적분석", "m_Sale"},
        {"m_barSale", "-", "m_Sale"},
        {"m_salPrt", "출력", "m_Sale"},
        {"m_SalPt", "예상주문조회", "m_Sale"},
        {"m_Pus", "구매팀", ""},
        {"m_Pus01", "구매실적조회", "m_Pus"},
        {"m_pro", "생산팀", ""},
        {"m_Pro01", "생산실적조회", "m_pro"},
        {"m_barPro", "-", "m_pro"},
        {"m_ProPOP", "POP조회", "m_pro"},
        {"m_ProPOP1", "POP배합사료성분표", "m_pro"},
        {"m_Pjitem", "지대 제품 입력/조회", "m_pro"},
        {"m_prosms", "SMS업무", "m_pro"},
        {"m_Lab", "연구소", ""},
        {"m_Labdc", "연구소업무", "m_Lab"},
        {"m_Labpop", "POP관련", "m_Lab"},
        {"m_BarLab", "-", "m_Lab"},
        {"m_LabPrn", "출력", "m_Lab"},
        {"m_hr", "인사/급여", ""},
        {"m_insaqry", "조회", "m_hr"},
        {"m_insaetc", "기타", "m_hr"},
        {"m_it", "전산팀", ""},
        {"m_it전산팀업무", "전산팀업무", "m_it"},
        {"m_it카드전표", "카드전표생성", "m_it"},
        {"m_it매출전표", "매출전표생성", "m_it"},
        {"m_재무원가", "재무팀원가", ""},
        {"m_comm", "공통", ""},
        {"m_schedule", "스케쥴", ""},
        {"m_m", "▒", ""},
        {"m_Oracle", "Oracle ERP", ""},
        {"m_Int", "인트라넷", ""},
        {"m_List", "화면LIST", ""},
        {"m_tileH", "가로 바둑판식", "m_List"},
        {"m_tileV", "세로 바둑판식", "m_List"},
        {"m_cascade", "계단식", "m_List"},
        {"m_Remote", "원격제어", ""},
        {"m_help", "도움말", ""},
        {"m_cal", "계산기", ""},
    };
    return entries;
}

MenuStates ComputeMenuRights(const LoginState& s, const RightsLists& r, const QString& localIp)
{
    MenuStates st;
    for (const auto& e : MainMenuEntries())
        st.insert(e.name, EntryState{});
    // The index operator inserts a missing key, so a name not in MainMenuEntries() would add a new
    // entry here instead of failing.
    auto on = [&](std::initializer_list<const char*> names) {
        for (const char* n : names)
            st[QString::fromUtf8(n)].enabled = true;
    };
    auto off = [&](std::initializer_list<const char*> names) {
        for (const char* n : names)
            st[QString::fromUtf8(n)].enabled = false;
    };
    auto hide = [&](std::initializer_list<const char*> names) {
        for (const char* n : names)
            st[QString::fromUtf8(n)].visible = false;
    };
    auto in = [&](const char* list) { return r.contains(QString::fromLatin1(list), s.gUserId); };
    const QString& dept = s.gDeptName;

    // Initial state of the window's design.
    off({"m_acc", "m_Sale", "m_sale300", "m_Pus", "m_pro", "m_Lab", "m_hr", "m_it", "m_재무원가", "m_m", "m_sale500"});
    hide({"m_sale500"});

    // Rule A: the first row that matches the department.
    if (dept == QStringLiteral("전산")) {
        on({"m_schedule", "m_prosms", "m_acc", "m_Sale", "m_Pus", "m_pro", "m_Lab", "m_hr", "m_it", "m_재무원가"});
    } else if (dept == QStringLiteral("자금")) {
        on({"m_acc", "m_Sale", "m_Pus", "m_pro", "m_재무원가"});
        // An addition inside the 자금 row: the chain has already matched, so the 구매총무 test further
        // down is not reached for this department.
        if (s.gEtc1 == QStringLiteral("자금총무"))
            on({"m_hr"});
    } else if (dept == QStringLiteral("총무")) {
        on({"m_hr"});
    } else if (dept == QStringLiteral("구매") || s.gEtc1 == QStringLiteral("구매총무")) {
        on({"m_Pus", "m_acc", "m_pro"});
    } else if (dept == QStringLiteral("영업") || dept == QStringLiteral("수의")) {
        on({"m_Sale"});
        // Both entries start enabled, so opening m_Sale alone would leave them usable; m_sale400
        // may be given back a few lines below.
        off({"m_sale400", "m_salPrt"});
        if (in("SalesProductionViewUsers")) {
            on({"m_pro", "m_Pro01"});
            // Opening m_pro brings its enabled children with it, so those not meant for these
            // users are switched off one by one.
            off({"m_ProPOP", "m_ProPOP1", "m_prosms"});
        }
        if (dept == QStringLiteral("수의") || in("SalesWorkbenchSalesUsers"))
            on({"m_sale400"});
    } else if (dept == QStringLiteral("영업기획") || dept == QStringLiteral("영업관리")) {
        on({"m_sale400", "m_Sale", "m_pro"});
    } else if (dept == QStringLiteral("생산")) {
        on({"m_ProPOP", "m_pro"});
        if (in("PackingTeamLogins"))
            off({"m_acc", "m_comm", "m_Oracle", "m_Int"});
    } else if (dept == QStringLiteral("연구")) {
        on({"m_Lab", "m_Sale", "m_pro"});
        off({"m_sale300", "m_sale400", "m_sale500", "m_salPrt"});
        // Hiding leaves the enabled flag alone, so IsMenuEnabled can still return true for these
        // two entries.
        hide({"m_ProPOP", "m_prosms"});
        if (in("LabFinanceCostUsers"))
            on({"m_재무원가"});
    } else if (dept == QStringLiteral("회장") || dept == QStringLiteral("임원")) {
        on({"m_acc", "m_Sale", "m_Pus", "m_pro", "m_hr", "m_Lab", "m_재무원가"});
    }

    // Rules B, for every user.
    if (s.gEtc1 == QStringLiteral("원가") || in("FinanceCostUsers"))
        on({"m_재무원가"});
    if (s.gEtc2 == QStringLiteral("연구소") || (dept == QStringLiteral("생산") && s.gUserIp == localIp))
        on({"m_Lab"});
    // Only the first matching list of this chain counts: a user in both PurchasingMenuUsers and
    // PackingTeamLogins gets m_Pus and none of the packing team's removals.
    if (in("PurchasingMenuUsers")) {
        on({"m_Pus"});
    } else if (in("PackingTeamLogins")) {
        on({"m_pro"});
        off({"m_ProPOP", "m_ProPOP1", "m_prosms", "m_it", "m_acc", "m_Pus", "m_Lab", "m_sale400", "m_salPrt", "m_comm",
             "m_Int", "m_hr"});
    } else if (in("RestrictedMenuUsers")) {
        off({"m_it", "m_acc", "m_Pus", "m_Lab", "m_pro", "m_sale400", "m_salPrt", "m_comm", "m_Int", "m_hr"});
    } else if (in("PurchasingAccountingUsers")) {
        on({"m_Pus", "m_acc"});
        off({"m_Sale", "m_Lab", "m_pro"});
    } else if (in("SalesWorkbenchUsers")) {
        on({"m_sale400"});
    }
    // Comes after the chain, so it gives m_sale400 back even to a user from whom the packing or
    // restricted row has just taken it.
    if (s.gAffiliation == QStringLiteral("영천"))
        on({"m_sale400"});
    if (in("SalesAnalysisUsers")) {
        // The one place that enables m_sale500; for everybody else it stays disabled from the
        // initial state and is hidden.
        st[QStringLiteral("m_sale500")] = EntryState{true, true};
    } else {
        st[QStringLiteral("m_sale500")].visible = false;
    }
    // The apostrophes are part of the search, so '11000','14220' matches but the same codes stored
    // without apostrophes do not.
    if (s.gMngDept.contains(QStringLiteral("'14220'")))
        on({"m_sale400"});
    // Placed last so that it holds for every user, whatever the rules above decided.
    off({"m_sale100"});
    return st;
}

bool IsMenuEnabled(const QString& entry)
{
    // Computed afresh on each call, so a changed login counts at once.
    const MenuStates states = ComputeMenuRights(Login(), RightsLists::fromSettings(), GetLocalIp());
    const auto it = states.constFind(entry);
    // An unknown name gives false. The parent is not consulted: m_acc01 stays enabled when m_acc
    // is off.
    return it != states.cend() && it->enabled;
}

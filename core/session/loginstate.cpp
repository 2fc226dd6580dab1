/*
 * Keeps one login record for the whole program and answers which departments and business units
 * the user manages. Windows read it through Login() or the global names, which are references into
 * the same object, while the writer functions change that object in place. FillLoginState takes
 * the user's row and cuts the two managed lists into arrays with CutCodes; IsManagedDept and
 * IsManagedBizUnit search those arrays once an empty list text has been ruled out.
 */
#include "loginstate.h"

#include "errorlog.h"

#include "recordset.h"
#include "servercalendar.h"

#include <cmath>

namespace {
// Stands above the references and the log registration because the statics of one file are
// initialised in order of definition.
LoginState s_login;
}

const LoginState& Login()
{
    return s_login;
}

// Each name is bound once to a member, so it shows later writes without being refreshed.
const QString& gServerDate = s_login.gServerDate;
const QString& gUserId = s_login.gUserId;
const QString& gUserName = s_login.gUserName;
const QString& gDeptName = s_login.gDeptName;
const QString& gAffiliation = s_login.gAffiliation;
const QString& gMngDept = s_login.gMngDept;
const QStringList& gMngDeptArr = s_login.gMngDeptArr;
const qint16& gMngDeptCnt = s_login.gMngDeptCnt;
const QString& gMngBiz = s_login.gMngBiz;
const QStringList& gMngBizArr = s_login.gMngBizArr;
const qint16& gMngBizCnt = s_login.gMngBizCnt;
const QString& gFundDept = s_login.gFundDept;
const QString& gCustGroups = s_login.gCustGroups;
const QString& gUserIp = s_login.gUserIp;
const QString& gEtc1 = s_login.gEtc1;
const QString& gEtc2 = s_login.gEtc2;
const QString& gCompany = s_login.gCompany;

namespace {
// The log of failed writes names the user who was logged in.
const bool s_logUser = (SetErrorLogUserSource([] { return s_login.gUserId; }), true);
}

void SetServerDate(const QString& yyyymmdd)
{
    s_login.gServerDate = yyyymmdd;
}

void ReadServerDate()
{
    if (const ServerCalendar calendar = ServerCalendar::Read(); calendar.isValid())
        SetServerDate(calendar.today().toString(QStringLiteral("yyyyMMdd")));
}

void SetLoginUser(const QString& userId, const QString& userName)
{
    s_login.gUserId = userId;
    s_login.gUserName = userName;
}

QStringList CutCodes(const QString& listText, int width)
{
    QString rest = listText;
    rest.remove(QLatin1Char('\''));
    rest.remove(QLatin1Char(','));
    // Count rounded to the nearest whole number, halves to the even one.
    const double exact = double(rest.size()) / width;
    // With width 5, 10 characters give 2 codes; 12 give 2.4, so 2, and the last two characters are
    // dropped; 13 give 2.6, so 3, the last code having only three characters.
    const int count = int(std::nearbyint(exact));
    QStringList codes;
    for (int i = 0; i < count; ++i)
        codes << rest.mid(i * width, width);
    return codes;
}

QStringList ListItems(const QString& listText)
{
    QStringList out;
    for (QString item : listText.split(QLatin1Char(','))) {
        item.remove(QLatin1Char('\''));
        item.remove(QLatin1Char(' '));
        item = item.trimmed();
        if (!item.isEmpty())
            out << item;
    }
    return out;
}

void FillLoginState(const RecordSet& row)
{
    LoginState& s = s_login;
    s.gUserId = row.text(QStringLiteral("사번"));
    s.gMngDept = row.text(QStringLiteral("관리부서"));
    s.gMngBiz = row.text(QStringLiteral("관리사업부"));
    s.gAffiliation = row.text(QStringLiteral("소속"));
    s.gFundDept = row.text(QStringLiteral("자금관리"));
    // The "x" equals neither an IPv4 text nor the empty result of a failed GetLocalIp, so a null
    // address cannot pass the address comparison in ComputeMenuRights.
    s.gUserIp = row.isNull(QStringLiteral("비고")) ? QStringLiteral("x") : row.text(QStringLiteral("비고"));
    s.gEtc1 = row.text(QStringLiteral("기타1"));
    s.gEtc2 = row.text(QStringLiteral("기타2"));
    s.gCustGroups = row.text(QStringLiteral("축종"));
    s.gCompany = QStringLiteral("FEED");
    if (!s.gMngDept.isEmpty()) {
        s.gMngDeptArr = CutCodes(s.gMngDept, 5);
        s.gMngDeptCnt = qint16(s.gMngDeptArr.size());
    }
    if (!s.gMngBiz.isEmpty()) {
        s.gMngBizArr = CutCodes(s.gMngBiz, 2);
        s.gMngBizCnt = qint16(s.gMngBizArr.size());
    }
    s.gDeptName = row.text(QStringLiteral("부서"));
    s.gUserName = row.text(QStringLiteral("성명"));
}

void SetLoginState(const LoginState& state)
{
    // Assigns into the existing object, so the global references stay bound to it.
    s_login = state;
}

void ResetLoginState()
{
    s_login = LoginState();
}

namespace {
bool inFirst(const QStringList& arr, int count, const QString& code)
{
    // Bounded by the array size as well, since SetLoginState can bring in a count that differs
    // from it.
    for (int i = 0; i < count && i < arr.size(); ++i)
        if (arr[i] == code)
            return true;
    return false;
}
}

bool IsManagedDept(const QString& code)
{
    // The text decides, not the count: empty means unrestricted.
    if (s_login.gMngDept.isEmpty())
        return true;
    return inFirst(s_login.gMngDeptArr, s_login.gMngDeptCnt, code);
}

bool IsManagedBizUnit(const QString& code)
{
    if (s_login.gMngBiz.isEmpty())
        return true;
    return inFirst(s_login.gMngBizArr, s_login.gMngBizCnt, code);
}

bool IsFundDept(const QString& code)
{
    if (s_login.gFundDept.isEmpty())
        return true;
    return inFirst(s_login.gMngDeptArr, s_login.gMngDeptCnt, code);
}

QString EmpNoOf(const QString& userId)
{
    return userId.right(5);
}

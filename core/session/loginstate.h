#pragma once
// The login state: filled once by the login from the user's row, read by every window.
#include <QString>
#include <QStringList>

class RecordSet;

struct LoginState {
    QString gServerDate;     // server date 'yyyymmdd' of the login
    QString gPassword;       // stays empty: the typed password is compared and dropped
    QString gUserId;
    QString gUserName;
    QString gMngDept;        // 관리부서 as stored: '11000','18000'
    QString gMngBiz;         // 관리사업부
    QString gAffiliation;    // 소속
    QString gFundDept;       // 자금관리
    QString gUserIp;         // 비고, "x" when null
    QString gEtc1;           // 기타1
    QString gEtc2;           // 기타2
    QString gCustGroups;     // 축종
    QString gCompany;        // "FEED"
    QString gDeptName;       // 부서
    QStringList gMngDeptArr;
    qint16 gMngDeptCnt = 0;
    QStringList gMngBizArr;
    qint16 gMngBizCnt = 0;
    bool gBackupLogin = false;
};

// Read access for every window.
const LoginState& Login();

// Read-only names every window uses.
extern const QString& gServerDate;
extern const QString& gUserId;
extern const QString& gUserName;
extern const QString& gDeptName;
extern const QString& gAffiliation;
extern const QString& gMngDept;
extern const QStringList& gMngDeptArr;
extern const qint16& gMngDeptCnt;
extern const QString& gMngBiz;
extern const QStringList& gMngBizArr;
extern const qint16& gMngBizCnt;
extern const QString& gFundDept;
extern const QString& gCustGroups;
extern const QString& gUserIp;
extern const QString& gEtc1;
extern const QString& gEtc2;
extern const QString& gCompany;

// --- writers: the login only (and tests) ---
void SetServerDate(const QString& yyyymmdd);
// Reads the server's today into gServerDate (ServerCalendar::Read()); a failed read has shown the
// query routine's box and leaves it as it was.
void ReadServerDate();
void SetLoginUser(const QString& userId, const QString& userName);
// Fills the record from the current row of the user query (columns 사번, 부서, 소속, 성명,
// 관리부서, 관리사업부, 자금관리, 비고, 기타1, 기타2, 축종). A null text column reads as empty text.
void FillLoginState(const RecordSet& row);
// Sets the whole record at once (tests, and the login after filling).
void SetLoginState(const LoginState& state);
void ResetLoginState();

// Cuts a list text such as '11000','18000' into codes of `width` characters: apostrophes and
// commas removed, count = length / width rounded half to even, entry i = the `width` characters
// from position width*i.
QStringList CutCodes(const QString& listText, int width);

// The items of a list text for an SQL in-list, one bound value each: the comma-separated items
// with apostrophes and blanks removed; empty items dropped. '1','2' and 1,2 both give 1 and 2.
QStringList ListItems(const QString& listText);

// The HR employee id and salesman code of a login id: its last five characters.
QString EmpNoOf(const QString& userId);

// Whether a code lies in the user's managed business units / divisions / fund list.
// An empty list text allows every code.
bool IsManagedDept(const QString& code);
bool IsManagedBizUnit(const QString& code);
bool IsFundDept(const QString& code);

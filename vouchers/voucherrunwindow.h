#pragma once
// What the two voucher windows share ("법인카드 자동 전표생성" and "매출전표 일괄 생성"): the title,
// the date range with its proposal at load, the run and clear buttons, the message log with its
// save to a dated file in the log folder, the ERP Julian date and the check of the window's right.
#include "erprows.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>

class QLabel;
class RecordSet;
class SqlBuilder;
class Transaction;
enum class QueryOutcome;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The date range a voucher window proposes, as yyyymmdd: from the 1st to the 15th of a month the
// whole previous month, from the 16th the 1st of this month to today.
struct VoucherRange {
    QString from;
    QString to;
};
VoucherRange DefaultVoucherRange(const QDate& today);

// The stamp a log line starts with: "yyyy/mm/dd hh:mm:ss".
QString LogStamp(const QDateTime& at);

// How a run ended: committed; abandoned (rolled back, then the boxes of the read that stopped it
// and its reason, nothing logged); failed (rolled back, its reason logged). A row may also be
// left out: nothing of it is written, its reason is logged and the run goes on.
enum class VoucherRunEnd { Committed, Abandoned, Failed, LeftOut };

// A run's failure as its log line names it (an abandoned run's: as its box says it).
struct VoucherRunFailure {
    QString reason;
    qint64 number = 0;
};

// A row whose text is too wide for its ERP column, left out before anything of it is written
// (it stays pending): sets the reason its log line gives, `row` naming the row ("승인번호 ..."),
// then the field, its width and its limit. Returns LeftOut.
VoucherRunEnd LeaveOutTooWide(VoucherRunFailure* why, const QString& row, const QString& field, const ErpTextTooWide& wide);

// The first column of a one-row read inside a run's transaction (which shows no box of its own):
// a failing read fails the transaction, and the run shows the query's box once it has rolled
// back and ended.
QueryOutcome VoucherRunLookup(Transaction& t, const SqlBuilder& q, QVariant* value);

// The party a run looks for and, when there is none, the number of a new one: `lookup` gives the
// party (its first column), else `last` the largest number of its range, plus 1 (`first` when
// the range is empty). Sets `*number` and `*isNew`. False when a read failed, with "거래처 읽기 오류"
// in `why` (the run is then abandoned and shows it after the query's box).
bool VoucherRunParty(Transaction& t, const SqlBuilder& lookup, const SqlBuilder& last, qint64 first, QVariant* number,
                     bool* isNew, VoucherRunFailure* why);

class VoucherRunWindow : public QWidget {
    Q_OBJECT
public:
    // `menuEntry` is the window's entry of the IT menu, whose right the write handlers check.
    VoucherRunWindow(const QString& name, const QString& caption, const QString& title, const QString& menuEntry,
                     QWidget* parent = nullptr);

    // Opens the main connection anew (unless a write is open on it) and proposes the date range.
    // An error closes the window after its box, with its line in the log.
    void Form_Load();
    void Cmd메시지삭제_Click();
    // Writes the whole log into the log folder (created when missing) as yyyymmddhhmmss.txt; false
    // with the reason when it cannot be written. The runs call it after their commit.
    bool CmdFilesave_Click(QString* error = nullptr);
    // The ERP Julian number of a date: "1", the two-digit year and the day of the year.
    double F_get_dj(const QDate& date) const;
    // False, after "권한이 없습니다.", for a user whose menus do not reach the window.
    bool CheckWriteRight() const;
    // Puts a line of the log on top of the older ones.
    void PutLogLine(const QString& line);
    // The log of a run's end: a failed run's line (the stamp, the reason, " : " and its number); a
    // committed run's count followed by "건이 입력되었습니다.", or " 입력할 내용이 없습니다." when it
    // wrote nothing, then the log file when `saveFile` (a file that cannot be written: its line).
    void LogRunEnd(VoucherRunEnd end, int count, const VoucherRunFailure& failure, bool saveFile = true);

    // One row of a run: Committed when it is written; LeftOut (nothing of it written, the reason in
    // `why` logged) goes on with the next row; Failed (with the reason in `why` unless the
    // transaction's error tells it) or Abandoned (with the text of its box in `why`, if any) stop
    // the run.
    using VoucherRunRow =
        std::function<VoucherRunEnd(Transaction& t, const RecordSet& rs, const ErpStamp& stamp, VoucherRunFailure* why)>;
    // The body of a run: in one write on the main connection (RunOwnWriteBody, no box of its own)
    // the database's stamp, the rows of `selection` each through `eachRow` with the progress, and
    // the commit; anything else rolls everything back. Only then, the progress closed, the box of
    // a read that failed and an abandoned run's own box; then the log as LogRunEnd writes it.
    // Returns how the run ended.
    VoucherRunEnd RunVouchers(const QString& handler, const SqlBuilder& selection, const VoucherRunRow& eachRow,
                              bool saveFile = true);
    // The file the last save wrote.
    QString lastLogFile() const { return m_lastLogFile; }

    QLabel* Label1;        // the title
    QLabel* Label3;        // the caption of the range
    QLineEdit* Txt승인일1;
    QLabel* Label2;        // "~"
    QLineEdit* Txt승인일2;
    QPushButton* Cmd전송;  // "ERP 자료생성"
    QPushButton* Cmd메시지삭제;
    QPushButton* CmdFilesave;   // invisible: only the runs save the log
    QLabel* Label4;        // the ERP program to run afterwards
    QPlainTextEdit* Txt메시지;

protected:
    // What a window adds to the load (the memo of the sales window).
    virtual void loadMore() {}
    // Lays the log out over the lower part of the window (and what the window shows below it).
    virtual void layoutLower() = 0;
    void resizeEvent(QResizeEvent* event) override;
    // A label of the window in a colour (&H00BBGGRR), as its design has it.
    static QLabel* ColouredLabel(QWidget* parent, const char* name, const QString& text, unsigned bgr);
    static void SetTextColour(QLabel* label, unsigned bgr);

private:
    void loadFailed(qint64 number, const QString& description);
    QString m_menuEntry;
    QString m_lastLogFile;
};

#pragma once
// What the two voucher windows share ("법인카드 자동 전표생성" and "매출전표 일괄 생성"): the title,
// the date range with its proposal at load, the run and clear buttons, the message log with its
// save to a dated file in the log folder, the ERP Julian date and the check of the window's right.
#include <QDate>
#include <QString>
#include <QWidget>

class QLabel;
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

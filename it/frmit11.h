#pragma once
// The dialog "등록" of one entry of the computer register (tesmar.com): it loads the entry of
// the key it is opened with, and saves the shown contents back, or as a new entry under the
// next free key. It deletes nothing (the window's "삭제" marks an entry "폐기").
#include "itentrydialog.h"

class DateBox;
class QCalendarWidget;
class QComboBox;
class QDate;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The values of an entry as the save writes them, texts trimmed and checked.
struct ComputerEntry {
    int key = 0;              // 0: a new entry
    QString kind, state, dept, user, place, network, model, serial;
    QString bought;           // 'yyyymmdd' or empty
    QString supplier;
    QString price = QStringLiteral("0"); // the exact decimal typed (ReadAmount)
    QString requester, scrapped, scrapReason, cpu, os, osSerial;
    QVariant osNumber;        // a number or null
    QString memory, hdd, odd, ip, antivirus, antivirusEnd, maker, office, officeNo, word, excel, hangul,
        otherSw, remark, monitor, company;
};

// The statements of the save: a new entry under `key`, and the change of the entry's key. Both
// stamp the user, the server time and the PC's address.
SqlBuilder ComputerInsertStatement(const ComputerEntry& e, const QString& userId, const QString& ip);
SqlBuilder ComputerUpdateStatement(const ComputerEntry& e, const QString& userId, const QString& ip);

// The office licence number as stored: empty stays empty, a whole number 0 to 999 has three
// digits ("5" -> "005"); false for any other text.
bool OfficeNumberText(const QString& typed, QString* stored);
// The scrap date as stored ('yyyymmdd'), from a date typed as year, month and day separated by
// "/", "-" or "." (or written 'yyyymmdd'); the empty text for an empty box; false for a text that
// is no date.
bool ScrapDateText(const QString& typed, QString* stored);
// The company code of the list text (compared in upper case): the four companies and "기타"
// by their codes, anything else '0'.
QString CompanyCodeOfText(const QString& text);

class FrmIT11 : public ItEntryDialog {
    Q_OBJECT
public:
    // `comNo` is the key of the entry to show; 0 or a negative key an empty entry.
    explicit FrmIT11(int comNo, QWidget* parent = nullptr);

    // Loads the entry: "오류" when the load stopped on a stored date that is no date.
    void Form_Load();
    // Loads the entry with the key into the controls; true when the load ran through (also when
    // there is no such entry), false when a stored value stopped it.
    bool Com_Qry(int Com_cd);

    void CmdSave_Click();
    void Cmd01_Click();
    void Mv01_Click(const QDate& day);

    // The line boxes by their index; Txt01(13) is the multi-line remark (Txt01_13).
    QLineEdit* Txt01[21] = {};
    QPlainTextEdit* Txt01_13 = nullptr;
    QComboBox* Combo01[12] = {};
    QLabel* Label1[40] = {};
    QLabel* Label2 = nullptr;
    DateBox* Dtp01 = nullptr;
    DateBox* Dtp02 = nullptr;
    QPushButton* Cmd01 = nullptr;
    QCalendarWidget* Mv01 = nullptr;

private:
    // Reads and checks the controls; false with the box shown when a value is refused.
    bool readEntry(ComputerEntry* e);
    int m_comNo;
};

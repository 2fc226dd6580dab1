#pragma once
// The dialog "등록" of one entry of the computer register (tesmar.com): it loads the entry of
// the key it is opened with, and saves the shown contents back, or as a new entry under the
// next free key. It deletes nothing (the window's "삭제" marks an entry "폐기").
#include "itrules.h"
#include "itentrydialog.h"

class DateBox;
class QCalendarWidget;
class QComboBox;
class QDate;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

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

    // The line boxes (Txt01), by their captions.
    enum Box {
        Code = 0,         // 관리코드
        Dept = 1,         // 사용부서
        Network = 2,      // 네트웍명
        Model = 3,        // 모델명
        Serial = 4,       // 고유번호
        Supplier = 5,     // 구입처
        Price = 6,        // 구입가격
        Maker = 7,        // 제조회사
        OsSerial = 8,     // OS SERIAL
        Ip = 9,           // IP
        Word = 10,        // WORD
        Excel = 11,       // EXCEL
        OtherSw = 12,     // 기타S/W1
        Remark = 13,      // 비고: the multi-line Txt01_13, no line box
        User = 14,        // 사용자
        ScrapReason = 15, // 폐기사유
        Scrapped = 16,    // 폐기일
        Place = 17,       // 위치
        Requester = 18,   // 구입요청
        OfficeNo = 19,    // OFFICE 번호
        OsNo = 20,        // OS 번호
        BoxCount
    };
    // The lists (Combo01), by their captions.
    enum List {
        Kind = 0,       // 제품종류
        State = 1,      // 상태
        Monitor = 2,    // 모니터
        Cpu = 3,        // CPU
        Os = 4,         // OS
        Memory = 5,     // MEMORY
        Hdd = 6,        // HDD
        Odd = 7,        // ODD
        Antivirus = 8,  // 백신
        Office = 9,     // OFFICE
        Hangul = 10,    // 한글
        Company = 11,   // 회사구분
        ListCount
    };
    QLineEdit* Txt01[BoxCount] = {};
    QPlainTextEdit* Txt01_13 = nullptr;
    QComboBox* Combo01[ListCount] = {};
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

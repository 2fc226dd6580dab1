#pragma once
// The dialog "등록" of one entry of the software register (tesmar.sw): it loads the entry of the
// key it is opened with and saves the shown contents back, or as a new entry under the next free
// key. Its kind, name, supplier and maker lists come from the code table (class '08').
#include "itrules.h"
#include "itentrydialog.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

class FrmIT21 : public ItEntryDialog {
    Q_OBJECT
public:
    // `swNo` is the key of the entry to show; 0 or less an empty entry.
    explicit FrmIT21(int swNo, QWidget* parent = nullptr);

    // The code-table lists, then the entry: "오류" when a stored date that is no date stopped it.
    void Form_Load();
    // Loads the entry with the key into the controls; true when the load ran through (also when
    // there is no such entry), false when a stored date that is no date stopped it.
    bool Sw_Qry(int Sw_cd);
    void CmdSave_Click();

    // The line boxes (Txt01), by their captions; Txt01(4), the remark, is the multi-line Txt01_4.
    enum Box {
        Code = 0,         // 관리코드
        ProductKey = 1,   // Product Key
        Count = 2,        // 보유수량
        Price = 3,        // 구입가격
        BoxCount
    };
    // The lists (Combo01), by their captions.
    enum List {
        Kind = 0,       // 제품종류
        Product = 1,    // 제품명
        State = 2,      // 상태
        Supplier = 3,   // 구입처
        Maker = 4,      // 제조회사
        Form = 5,       // 보유형태
        ListCount
    };
    QLineEdit* Txt01[BoxCount] = {};
    QPlainTextEdit* Txt01_4 = nullptr;
    QComboBox* Combo01[ListCount] = {};
    QLabel* Label1[14] = {};
    QDateEdit* Dtp01 = nullptr;
    QDateEdit* Dtp02 = nullptr;

protected:
    FrmIT21(int swNo, const QString& name, const QString& tabCaption, QWidget* parent);

private:
    bool readEntry(SoftwareEntry* e);
    void loadCodeLists();
    int m_swNo;
};

// The same dialog on the tab "전산장비관리" (no control opens it until an equipment editor is
// specified).
class FrmIT31 : public FrmIT21 {
    Q_OBJECT
public:
    explicit FrmIT31(int swNo, QWidget* parent = nullptr);
};

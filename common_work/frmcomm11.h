#pragma once
// The entry dialog "등록" of the common-work window: a visit, the (empty) consumables page or an
// outing, one page per opening. An outing loaded from the log shows a red mark beside every field
// that differs from the loaded value; the distance follows the two odometer readings; leaving the
// visitor's name looks up the company; "신규" clears the page for the next entry.
#include <QDate>
#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;
class QToolButton;

// What the common-work window hands the next opening of the dialog: the page (0 the visit page,
// 4 the outing page; the load reads it once and sets it back to 0) and the outing to edit (empty:
// a new outing).
extern int gEntryMode;
extern QString gOutingKey;

class FrmComm11 : public QDialog {
    Q_OBJECT
public:
    explicit FrmComm11(QWidget* parent = nullptr);
    ~FrmComm11() override;

    enum PageIndex { PageVisit = 0, PageConsumables, PageOuting };

    void Form_Load();
    void CmdNew_Click();
    void CmdSave_Click();
    void CmdExit_Click();
    void Text03_Change(int index);
    void Dtp3_Change();
    void Opt3_Click(int index);
    void Text03_LostFocus(int index);
    void Txt01_LostFocus(int index);

    // Shows the dialog modally and returns when it closes; a test hook may act instead.
    void ShowModal();
    static void setModalHook(std::function<void(FrmComm11&)> hook);

    // The outing page's entry state: "" none, "i" a new outing, "u" an outing loaded for editing.
    QString EntryState() const;
    // The mark of a field (0 to 13) shows.
    bool MarkShown(int index) const;
    // The fuel option chosen, -1 for none.
    int FuelKind() const;
    // The arrival's odometer reading is below the departure's (both numbers): the distance between
    // them is refused, on leaving either box and at the save alike.
    bool OdometerRunsBackwards() const;

    // The visit row the visit grid opened the dialog from.
    QString dt;
    QString 이름;
    QString 회사;

    QLabel* LblTitle;
    QToolButton* CmdNew;
    QToolButton* CmdSave;
    QToolButton* CmdExit;
    QTabWidget* SSTab1;
    // The visit page.
    QDateEdit* DTP1;
    QLineEdit* Txt01_0;         // 이름
    QComboBox* Combo01;         // 회사
    QComboBox* CboTitle1;       // 제목
    QPlainTextEdit* Txt01_1;    // 방문내용
    QPlainTextEdit* Txt01_2;    // 비고
    QLineEdit* Txt01_3;         // 지원시간 from
    QLineEdit* Txt01_4;         // to
    QCheckBox* ChkVisit;
    QCheckBox* ChkAS;
    QLabel* LblinsertDept;
    QLabel* LblinsertDt;
    QLabel* LblinsertUser;
    // The outing page's boxes (Text03), by their captions. Each box's change mark (S수정) has the
    // box's number; the marks of the date and the fuel kind follow.
    enum OutingBox {
        OutingEmpNo,         // 사번
        OutingDestination,   // 목적지
        OutingReason,        // 사유
        OutingDeparture,     // 계기판 (출발)
        OutingArrival,       // 계기판 (도착)
        OutingDistance,      // 거리
        OutingToll,          // 통행료
        OutingOtherAmount,   // 기타 금액
        OutingParking,       // 주차비
        OutingTransit,       // 대중 교통
        OutingOtherNote,     // 기타금액 내역
        OutingBoxes
    };
    enum OutingMark { MarkDate = OutingBoxes, MarkSpare, MarkFuel, OutingMarks };   // MarkSpare: shown by none
    // The fuel kinds (Opt3).
    enum OutingFuel { FuelPetrol, FuelDiesel, FuelGas, FuelNone, OutingFuels };   // 휘발유, 경유, GAS, 미사용
    // The outing page.
    QLineEdit* Text03[OutingBoxes];
    QDateEdit* Dtp3;
    QRadioButton* Opt3[OutingFuels];
    QLabel* S수정[OutingMarks];
    QLabel* Lbl입력일;
    QLabel* LblPk;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The values the outing page was loaded with.
    QString m_textTag[OutingBoxes];
    QDate m_dateTag;
    int m_fuelTag = -1;

private:
    void saveVisit();
    void saveOuting();
    void loadOuting(const QString& key);
    void chooseFuel(int kind);
    void clearFuelChoice();

    static std::function<void(FrmComm11&)> s_modalHook;
};

#pragma once
// The frame the IT register's entry dialogs share: caption "등록" on white, the logo at the top
// left, the save and exit buttons at the top right and one tab with the fields; the key box with
// "신규" beside it, which copies the shown entry as a new one; the save that asks first, writes
// the entry in one transaction (a new entry under the next free key, read inside it) and shows
// the new key afterwards.
#include "sqlbuilder.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class ItEntryDialog : public QDialog {
    Q_OBJECT
public:
    void CmdExit_Click();
    void Chk01_Click();

    QCheckBox* Chk01 = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdExit = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QLabel* Image1 = nullptr;

protected:
    // A dialog of the size in twips with one tab of the caption; `page()` holds the fields.
    ItEntryDialog(const QString& name, const QString& tabCaption, int widthTwips, int heightTwips,
                  QWidget* parent);
    QWidget* page() const { return m_page; }
    // The key box (disabled, centred) whose text "신규" keeps aside.
    void setKeyBox(QLineEdit* box);

    // The save: the IT menu's right, "저장하시겠습니까?", then `read` (which trims and checks the
    // controls and shows its own box when it refuses), then in one transaction on the ERP
    // connection the statement `write` gives for the key (the next free key of `table`.`keyColumn`
    // for an empty key box, which then shows it), "저장하였습니다." or "저장오류 발생!!!".
    void saveEntry(const QString& table, const QString& keyColumn, const std::function<bool()>& read,
                   const std::function<SqlBuilder(int key, bool isNew)>& write);

    bool eventFilter(QObject* watched, QEvent* event) override;
    // Focus on a line box selects its text.
    void selectOnFocus(QLineEdit* box);

private:
    QWidget* m_page = nullptr;
    QLineEdit* m_keyBox = nullptr;
    QString m_keptKey;
};

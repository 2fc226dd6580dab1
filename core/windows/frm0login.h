#pragma once
// The login window: the program's start-up window.
#include <QDialog>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class frm0Login : public QDialog {
    Q_OBJECT
public:
    // `openMain` shows the main window after a successful login.
    explicit frm0Login(std::function<void()> openMain = {}, QWidget* parent = nullptr);

    // Start-up checks and settings; false when the program must end.
    bool Form_Load();
    void Form_Activate();
    void CmdOk_Click();
    void ChkPass_Click();
    void CmdCancel_Click();
    void Command1_Click();

    // The version text of the caption: "major.minor.revision".
    static QString VersionText();
    bool loggedIn() const { return m_loggedIn; }

    QLineEdit* txtEmpno;
    QLineEdit* txtPass;
    QLabel* lblName;
    QCheckBox* ChkPass;
    QLineEdit* txtNewpass;
    QLineEdit* txtNewpassok;
    QPushButton* CmdOk;
    QPushButton* CmdCancel;
    QToolButton* Command1;
    QLabel* Image10;

signals:
    void exitRequested();

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override;

private:
    void showPicture(const QString& file);

    std::function<void()> m_openMain;
    bool m_loggedIn = false;
    bool m_activated = false;
};

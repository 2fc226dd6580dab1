#pragma once
// The main window: a frame of child windows with the rights-driven team menus.
#include "menurights.h"

#include <QHash>
#include <QMainWindow>

class QAction;
class QMdiArea;
class QMenu;

class Frm1Main : public QMainWindow {
    Q_OBJECT
public:
    explicit Frm1Main(QWidget* parent = nullptr);
    ~Frm1Main() override;

    // Opens the connection, builds the caption and applies the rights; the schedule follows
    // when the user asked for it at start.
    void Form_Load();

    // The caption: "[TESMAR]-ERP <site> <name>(<version>)[ <date> <julian>] ♬<leave>".
    static QString BuildCaption(const LoginState& login, const QString& version, const QDate& today,
                                const QString& leaveCount);
    // The window a menu entry shows (empty for entries without a window of their own).
    static QString WindowOf(const QString& entry);

    QAction* action(const QString& entry) const { return m_actions.value(entry); }
    QMenu* menu(const QString& entry) const { return m_menus.value(entry); }
    QMdiArea* mdiArea() const { return m_mdi; }
    const MenuStates& rights() const { return m_rights; }

    // Menu actions.
    void MenuClick(const QString& entry);
    // The window menu's arrangements of the child windows that are shown: 가로 바둑판식 (full
    // width, one above the other), 세로 바둑판식 (full height, side by side) and 계단식 (each a
    // title bar's height below and right of the one before, all of one size, the active on top).
    enum class Arrangement { OneAboveTheOther, SideBySide, Cascade };
    void ArrangeWindows(Arrangement how);
    void ShowHelp();
    void StartCalculator();
    void OpenAddress(const QString& settingKey);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildMenus();
    void applyRights();
    void fillWindowList();
    QString leaveCount();

    QMdiArea* m_mdi;
    QHash<QString, QAction*> m_actions;
    QHash<QString, QMenu*> m_menus;
    MenuStates m_rights;
    QList<QAction*> m_windowListActions;
};

// The program version "major.minor.revision".
QString ProgramVersion();

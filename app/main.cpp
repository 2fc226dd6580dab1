#include "appsettings.h"
#include "connections.h"
#include "firststart.h"
#include "frm0login.h"
#include "startup.h"
#include "teamwindows.h"
#include "windowregistry.h"
#include "loginstate.h"
#include "frm1main.h"
#include "messages.h"
#include "webview.h"
#include "widgetmessages.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char** argv)
{
    PrepareWebView();
    QApplication app(argc, argv);
    InstallWidgetServices();
    InstallQtTranslations();
    QApplication::setApplicationName(QStringLiteral("DEZ"));
    QApplication::setApplicationVersion(QStringLiteral(XOV_VERSION_TEXT));
    UseProgramFont(app);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("XOV client"));
    parser.addHelpOption();
    parser.addVersionOption();
    QCommandLineOption dataDir(QStringLiteral("data-dir"), QStringLiteral("Data folder (demo database, Excel, log)."),
                               QStringLiteral("DIR"));
    parser.addOption(dataDir);
    // Windows that the program reaches from other windows rather than from a menu can be opened
    // after the login until those windows are part of the build.
    const QStringList openable{QStringLiteral("FrmSale2Truck")};
    QCommandLineOption open(QStringLiteral("open"),
                            QStringLiteral("Window to open after the login: ") + openable.join(QStringLiteral(", ")),
                            QStringLiteral("WINDOW"));
    parser.addOption(open);
    parser.process(app);
    const QString openAfterLogin = parser.value(open);
    if (!openAfterLogin.isEmpty() && !openable.contains(openAfterLogin)) {
        MsgBox(QStringLiteral("열 수 없는 창입니다: ") + openAfterLogin, MsgButton::Ok, MsgIcon::Exclamation);
        return 1;
    }

    AppPaths::init(parser.value(dataDir));

    // On the embedded engine the data folder is held by this program from here to its end: its
    // step runs before the login (the one copy of the program per user decided first), the demo
    // database made at the first start, a small window saying so until the login window comes.
    // On a server the data folder holds only the work folders.
    if (!ConnectionProfile::fromSettings(Db::Erp).isOdbc()) {
        if (!StartOnDataFolder(AppPaths::dataDir()))
            return 1;
    } else {
        AppPaths::makeWorkFolders();
    }
    // The login window comes first; a successful login opens the main window.
    RegisterTeamWindows();
    std::unique_ptr<Frm1Main> frame;
    frm0Login login([&frame, &openAfterLogin] {
        frame = std::make_unique<Frm1Main>();
        frame->Form_Load();
        frame->showMaximized();
        if (!openAfterLogin.isEmpty())
            ShowWindow(openAfterLogin);
    });
    if (!login.Form_Load())
        return 0;
    QObject::connect(&login, &frm0Login::exitRequested, &app, &QApplication::quit, Qt::QueuedConnection);
    login.show();
    if (login.exec() != QDialog::Accepted || !frame)
        return 0;
    const int rc = app.exec();
    ClosePlantConnection();
    CloseErpConnection();
    ReleaseSingleCopyLock();
    return rc;
}

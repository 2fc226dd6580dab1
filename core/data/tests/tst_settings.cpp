// The per-user settings: names without regard to case, owner-only file.
#include "appsettings.h"
#include "database.h"
#include "testmain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Runs the settings functions against a real INI file in a temporary folder, so the user's own
// settings stay untouched. Each test names the settings file, then the data folder, and only after
// that reads or saves, since the paths are shared by the whole program. Results are checked
// through GetSetting, in the file itself, or in the connection profiles built from the saved
// values.
class TestSettings : public QObject {
    Q_OBJECT

private slots:
    void namesIgnoreCase()
    {
        QTemporaryDir dir;
        AppPaths::useSettingsFile(dir.filePath("DEZ.ini"));
        AppPaths::init(dir.filePath("data"));
        // Nothing is saved yet, so the third argument comes back as the default.
        QCOMPARE(GetSetting("Usernm", "H_Usernm", "없음"), QStringLiteral("없음"));
        SaveSetting("Usernm", "H_Usernm", "홍길동");
        QCOMPARE(GetSetting("USERNM", "h_usernm"), QStringLiteral("홍길동"));
        SaveSetting("usernm", "H_USERNM", "김철수");       // one value, whatever the spelling
        QCOMPARE(GetSetting("Usernm", "H_Usernm"), QStringLiteral("김철수"));
        // Reads the raw file, because GetSetting alone could not show a second key left under
        // another spelling. The saved value must already be on disk here.
        const QString text = QString::fromUtf8([&] { QFile f(dir.filePath("DEZ.ini")); f.open(QIODevice::ReadOnly); return f.readAll(); }());
        QCOMPARE(text.count(QStringLiteral("H_Usernm"), Qt::CaseInsensitive), 1);
    }

    // A list typed into the file by hand, quoted or not, reads as the text written.
    void listTypedByHand()
    {
        QTemporaryDir dir;
        {
            // The inner block closes the file, which flushes the text before the settings are read
            // from it.
            QFile f(dir.filePath("DEZ.ini"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            // INI readers such as QSettings split an unquoted value at its commas, so the parts
            // have to be joined again. The blank after the comma is lost on the way: "665, 675"
            // reads as "665,675".
            f.write("[Lists]\nplain=665,675\nspaced=665, 675\nquoted=\"A1,B2\"\n");
        }
        AppPaths::useSettingsFile(dir.filePath("DEZ.ini"));
        AppPaths::init(dir.filePath("data"));
        QCOMPARE(GetSetting("Lists", "plain"), QStringLiteral("665,675"));
        QCOMPARE(GetSetting("Lists", "spaced"), QStringLiteral("665,675"));
        QCOMPARE(GetSetting("Lists", "quoted"), QStringLiteral("A1,B2"));
    }

    // The settings file is its owner's only; the data folder's work folders are made when the
    // program has accepted the folder, not when the paths are set.
    void fileIsOwnerOnlyAndFoldersExist()
    {
        QTemporaryDir dir;
        // The cfg folder does not exist yet, so saving has to create it as well.
        AppPaths::useSettingsFile(dir.filePath("cfg/DEZ.ini"));
        AppPaths::init(dir.filePath("data"));
        SaveSetting("ERP", "password", "secret");
        const auto perms = QFile::permissions(dir.filePath("cfg/DEZ.ini"));
        // Masks out the owner's bits and requires that none of the four group and other bits is
        // left.
        QCOMPARE(perms & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
                 QFileDevice::Permissions());
        // Neither init nor SaveSetting may have created the data folder by now.
        QVERIFY(!QFileInfo::exists(dir.filePath("data")));
        AppPaths::makeWorkFolders();
        QVERIFY(QFileInfo(AppPaths::excelDir()).isDir());
        QVERIFY(QFileInfo(AppPaths::logDir()).isDir());
        QCOMPARE(AppPaths::excelDir(), dir.filePath("data/Excel"));
    }

    void connectionProfilesComeFromSettings()
    {
        QTemporaryDir dir;
        AppPaths::useSettingsFile(dir.filePath("DEZ.ini"));
        AppPaths::init(dir.filePath("data"));
        // Section and key are spelled unlike the lines below, yet all three values must reach the
        // same profile. The engine is read back in lower case, "odbc".
        SaveSetting("erp", "ENGINE", "ODBC");
        SaveSetting("ERP", "DataSource", "zarev");
        SaveSetting("ERP", "user", "system");
        const ConnectionProfile erp = ConnectionProfile::fromSettings(Db::Erp);
        QCOMPARE(erp.engine, QStringLiteral("odbc"));
        QCOMPARE(erp.dataSource, QStringLiteral("zarev"));
        QCOMPARE(erp.user, QStringLiteral("system"));
        // Nothing was saved for this database, so the profile falls back to SQLite with a main
        // file in the data folder and no schemas.
        const ConnectionProfile plant = ConnectionProfile::fromSettings(Db::Plant);
        QCOMPARE(plant.engine, QStringLiteral("sqlite"));
        QCOMPARE(plant.mainFile(), dir.filePath("data/vorev.db"));
        QVERIFY(plant.schemas().isEmpty());
        // A schema's file name is built from the database's name and the schema's, even though no
        // such schema was configured.
        QCOMPARE(ConnectionProfile::fromSettings(Db::Mis).schemaFile("proddta"), dir.filePath("data/MIS.proddta.db"));
    }
};

XOV_TEST_CLASS(TestSettings)
#include "tst_settings.moc"

// The login window: checks, password change, stored hashes, and the start-up checks.
#include "appsettings.h"
#include "connections.h"
#include "frm0login.h"
#include "loginstate.h"
#include "passwordhash.h"
#include "engine.h"
#include "startup.h"
#include "fillingdisk.h"
#include "otherprogram.h"
#include "testdatabase.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QToolButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

class TestLogin : public QObject {
    Q_OBJECT

private:
    // A user row; `password` is stored as given (a hash or a legacy plain text).
    static void addUser(TestDatabase& db, const QString& id, const QString& password, const QString& state = "0",
                        const QVariant& changed = QStringLiteral("2024-03-01 09:00:00"))
    {
        QVERIFY(db.exec(Db::Erp,
                        "insert into tesmar.users (사번,패스워드,상태,성명,부서,소속,관리부서,비고,수정일) "
                        "values (?,?,?,'홍길동','영업','본사','''11000'',''18000''','10.0.0.5',?)",
                        {id, password, state, changed}));
    }

    struct LoginWindow {
        int opened = 0;
        frm0Login win{[this] { ++opened; }};
        void press(const QString& id, const QString& pass)
        {
            win.txtEmpno->setText(id);
            win.txtPass->setText(pass);
            win.CmdOk->click();
        }
    };

private slots:
    void init()
    {
        // "Today" on the server for every case.
        OracleSqlite::setClock(QDateTime(QDate(2024, 3, 20), QTime(10, 0)));
    }

    void lowerCaseIdLogsInAsUpperCase()
    {
        TestDatabase db;
        addUser(db, "ABC12345", HashPassword("pass1"));
        LoginWindow l;
        l.press("abc12345", "pa ss1");          // blanks typed inside are removed
        QCOMPARE(db.msgs.texts(), QStringList());
        QCOMPARE(l.opened, 1);
        QVERIFY(l.win.loggedIn());
        QCOMPARE(l.win.txtEmpno->text(), QStringLiteral("ABC12345"));
        QCOMPARE(GetSetting("Usernm", "H_Empno"), QStringLiteral("ABC12345"));
        QCOMPARE(GetSetting("Usernm", "H_Usernm"), QStringLiteral("홍길동"));
        QCOMPARE(gUserId, QStringLiteral("ABC12345"));
        QCOMPARE(gUserName, QStringLiteral("홍길동"));
        QCOMPARE(gServerDate, QStringLiteral("20240320"));
        QCOMPARE(gMngDeptArr, (QStringList{"11000", "18000"}));
        QCOMPARE(Login().gPassword, QString());
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("pass");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("no id") << "" << "pass1" << "사번 또는 암호를 입력하세요.!" << "테스마르 LOGIN failure";
        QTest::newRow("no password") << "ABC12345" << "" << "사번 또는 암호를 입력하세요.!" << "테스마르 LOGIN failure";
        QTest::newRow("unknown id") << "ZZZ99999" << "pass1" << "ID오류입니다." << "XOV";
        QTest::newRow("inactive") << "OLD00001" << "pass1" << "ID오류입니다." << "XOV";
        QTest::newRow("injection") << "' or '1'='1" << "pass1" << "ID오류입니다." << "XOV";
        QTest::newRow("wrong password") << "ABC12345" << "wrong" << "ID 또는 패스워드 입력 오류" << "DEZ LOGIN";
    }
    void refusals()
    {
        QFETCH(QString, id);
        QFETCH(QString, pass);
        QFETCH(QString, text);
        QFETCH(QString, title);
        TestDatabase db;
        addUser(db, "ABC12345", HashPassword("pass1"));
        addUser(db, "OLD00001", HashPassword("pass1"), "9");
        const QStringList before = db.rows(Db::Erp, "select * from tesmar.users order by 사번");
        LoginWindow l;
        l.press(id, pass);
        QCOMPARE(db.msgs.texts(), QStringList{text});
        QCOMPARE(db.msgs.boxes.first().title, title);
        QCOMPARE(l.opened, 0);
        QVERIFY(gUserName.isEmpty());
        QCOMPARE(db.rows(Db::Erp, "select * from tesmar.users order by 사번"), before);
        if (text == QStringLiteral("ID 또는 패스워드 입력 오류")) {
            QCOMPARE(db.msgs.boxes.first().icon, MsgIcon::Exclamation);
            QVERIFY(l.win.txtPass->text().isEmpty());
        }
    }

    void newPasswordChecks_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("newPass");
        QTest::addColumn<QString>("again");
        QTest::addColumn<QString>("text");
        QTest::newRow("blank confirmation") << "pass1" << "new1" << "" << "새로운 암호를 입력하세요.!";
        QTest::newRow("mismatch") << "pass1" << "new1" << "new2" << "새로운 암호확인이 맞지 않습니다.!";
        QTest::newRow("blank inside") << "pass1" << "ne w1" << "ne w1" << "새 암호에는 공백을 넣을 수 없습니다.";
        QTest::newRow("wrong current") << "wrong" << "new1" << "new1" << "ID 또는 패스워드 입력 오류";
    }
    void newPasswordChecks()
    {
        QFETCH(QString, current);
        QFETCH(QString, newPass);
        QFETCH(QString, again);
        QFETCH(QString, text);
        TestDatabase db;
        addUser(db, "ABC12345", HashPassword("pass1"));
        const QStringList before = db.rows(Db::Erp, "select * from tesmar.users");
        LoginWindow l;
        l.win.ChkPass->click();
        QVERIFY(l.win.txtNewpass->isEnabled());
        l.win.txtNewpass->setText(newPass);
        l.win.txtNewpassok->setText(again);
        l.press("ABC12345", current);
        QCOMPARE(db.msgs.texts(), QStringList{text});
        if (text != QStringLiteral("ID 또는 패스워드 입력 오류"))
            QCOMPARE(db.msgs.boxes.first().title, QStringLiteral("테스마르 Pass Change Error!!!"));
        QCOMPARE(db.rows(Db::Erp, "select * from tesmar.users"), before);
        QCOMPARE(l.opened, 0);
    }

    void passwordChangeStoresAHash()
    {
        TestDatabase db;
        addUser(db, "ABC12345", HashPassword("pass1"), "0", QVariant());
        // Another user's row stays as it is.
        const QString neighbour = HashPassword("pass1");
        addUser(db, "XYZ00001", neighbour);
        const char* others = "select 사번||' '||패스워드||' '||nvl(수정자,'-')||' '||수정일 from tesmar.users where 사번 <> 'ABC12345'";
        const QStringList before = db.rows(Db::Erp, others);
        QCOMPARE(before, QStringList{"XYZ00001 " + neighbour + " - 2024-03-01 09:00:00"});
        LoginWindow l;
        l.win.ChkPass->click();
        l.win.txtNewpass->setText("new-pass");
        l.win.txtNewpassok->setText("new-pass");
        l.press("ABC12345", "pass1");
        QCOMPARE(db.msgs.texts(), QStringList{"새로운 암호로 변경되었습니다."});
        QCOMPARE(db.msgs.boxes.first().title, QStringLiteral("DEZ Password Changed"));
        QCOMPARE(l.opened, 0);                          // the window stays open
        QVERIFY(!l.win.ChkPass->isChecked());
        QVERIFY(!l.win.txtNewpass->isEnabled());
        QVERIFY(l.win.txtPass->text().isEmpty());
        QVERIFY(l.win.lblName->text().isEmpty());
        const QString stored = db.scalar(Db::Erp, "select 패스워드 from tesmar.users where 사번 = 'ABC12345'").toString();
        QVERIFY(stored.startsWith("$argon2id$"));
        QCOMPARE(db.scalar(Db::Erp, "select 수정자 from tesmar.users where 사번 = 'ABC12345'").toString(), QStringLiteral("ABC12345"));
        QCOMPARE(db.scalar(Db::Erp, "select 수정일 from tesmar.users where 사번 = 'ABC12345'").toString(),
                 QStringLiteral("2024-03-20 10:00:00"));
        QCOMPARE(db.rows(Db::Erp, others), before);

        db.msgs.clear();
        l.press("ABC12345", "pass1");                   // the old one no longer logs in
        QCOMPARE(db.msgs.texts(), QStringList{"ID 또는 패스워드 입력 오류"});
        db.msgs.clear();
        l.press("ABC12345", "new-pass");                // the new one does, with no age warning
        QCOMPARE(db.msgs.texts(), QStringList());
        QCOMPARE(l.opened, 1);
    }

    void legacyPlainPasswordIsRehashed()
    {
        TestDatabase db;
        addUser(db, "ABC12345", "plain1");
        // Another user with the same plain password keeps it until that user logs in.
        addUser(db, "XYZ00001", "plain1");
        LoginWindow l;
        l.press("ABC12345", "plain1");
        QCOMPARE(l.opened, 1);
        const QString stored = db.scalar(Db::Erp, "select 패스워드 from tesmar.users where 사번 = 'ABC12345'").toString();
        QVERIFY(stored.startsWith("$argon2id$"));
        QVERIFY(VerifyPassword(stored, "plain1"));
        QCOMPARE(db.rows(Db::Erp, "select 패스워드 from tesmar.users where 사번 = 'XYZ00001'"), QStringList{"plain1"});
    }

    // A write of the password that the database refuses, or that changes no row (a trigger that
    // ignores the update), fails with the error box: nothing is reported as changed, the stored
    // password stays and the program does not open.
    void passwordWritesThatFail_data()
    {
        QTest::addColumn<bool>("change");      // a new password, or the re-hash of a plain one
        QTest::addColumn<QString>("action");   // what the trigger does to the update
        QTest::addColumn<QString>("text");     // the box's text, or a piece of it
        const QString head = QStringLiteral("Error occured at [ert_cmdOK_Click]\r\n");
        QTest::newRow("change ignored") << true << "raise(ignore)" << head + "-1 변경된 사용자 행의 수가 0입니다.★0★";
        QTest::newRow("change refused") << true << "raise(abort, 'users locked')" << "users locked";
        QTest::newRow("re-hash ignored") << false << "raise(ignore)" << head + "-1 변경된 사용자 행의 수가 0입니다.★0★";
        QTest::newRow("re-hash refused") << false << "raise(abort, 'users locked')" << "users locked";
    }
    void passwordWritesThatFail()
    {
        QFETCH(bool, change);
        QFETCH(QString, action);
        QFETCH(QString, text);
        TestDatabase db;
        const QString stored = change ? HashPassword("pass1") : QStringLiteral("pass1");
        addUser(db, "ABC12345", stored);
        QVERIFY(db.exec(Db::Erp, "create trigger tesmar.keep_users before update on users begin select " + action + "; end"));
        LoginWindow l;
        if (change) {
            l.win.ChkPass->click();
            l.win.txtNewpass->setText("new-pass");
            l.win.txtNewpassok->setText("new-pass");
        }
        l.press("ABC12345", "pass1");
        QCOMPARE(db.msgs.boxes.size(), 1);
        const auto& box = db.msgs.boxes.first();
        QVERIFY2(box.text.startsWith(QStringLiteral("Error occured at [ert_cmdOK_Click]\r\n")), qPrintable(box.text));
        QVERIFY2(box.text == text || (!text.startsWith("Error") && box.text.contains(text)), qPrintable(box.text));
        QCOMPARE(box.buttons, MsgButtons(MsgButton::Abort | MsgButton::Retry | MsgButton::Ignore));
        QCOMPARE(l.opened, 0);
        QCOMPARE(db.scalar(Db::Erp, "select 패스워드 from tesmar.users").toString(), stored);
    }

    // The main connection does not open at the login (the disk is full, or the ERP file is away)
    // and the user answers 취소: that one box, which says why, and the login ends there, no box
    // of a lost connection after it.
    void connectionNotOpenedEndsTheLogin_data()
    {
        QTest::addColumn<bool>("fullDisk");
        QTest::newRow("a full disk") << true;
        QTest::newRow("the ERP file away") << false;
    }
    void connectionNotOpenedEndsTheLogin()
    {
        QFETCH(bool, fullDisk);
        TestDatabase db;
        // The user written through the program's own connection, closed before the login: no
        // handle is left on the files (the disk's room is taken as each is opened again).
        QVERIFY(ExecuteStatement(Db::Erp, QStringLiteral("test"),
                                 SqlBuilder::positional("insert into tesmar.users (사번,패스워드,상태,성명,수정일) "
                                                        "values ('ABC12345',?,'0','홍길동','2024-03-01 09:00:00')",
                                                        {HashPassword("pass1")})));
        LoginWindow l;
        CloseErpConnection();
        ClosePlantConnection();
        const QString file = db.mainFile(Db::Erp);
        db.msgs.answers.enqueue(MsgButton::Cancel);
        if (fullDisk) {
            xovtest::FillingDisk disk(0, 0);
            l.press("ABC12345", "pass1");
        } else {
            QVERIFY(QFile::rename(file, file + ".away"));
            l.press("ABC12345", "pass1");
            QVERIFY(QFile::rename(file + ".away", file));
        }
        QCOMPARE(db.msgs.boxes.size(), 1);
        QCOMPARE(db.msgs.boxes.first().title, QStringLiteral("DB CONNECTION ERROR"));
        if (fullDisk)
            QCOMPARE(db.msgs.boxes.first().text,
                     QStringLiteral("자료 폴더가 있는 디스크에 남은 공간이 없어 쓰지 못했습니다. 필요 없는 파일을 지워 공간을 만든 뒤 "
                                    "다시 하십시오. (disk I/O error) 4874 SQLite"));
        QCOMPARE(l.opened, 0);
        QVERIFY(!l.win.loggedIn());
        // Pressed again with the disk or the file back, the login goes on.
        db.msgs.clear();
        l.press("ABC12345", "pass1");
        QCOMPARE(db.msgs.texts(), QStringList());
        QCOMPARE(l.opened, 1);
    }

    void passwordAgeWarning_data()
    {
        QTest::addColumn<QVariant>("changed");
        QTest::addColumn<bool>("warned");
        QTest::newRow("never changed") << QVariant() << true;
        QTest::newRow("90 days") << QVariant("2023-12-21 18:00:00") << false;
        QTest::newRow("91 days") << QVariant("2023-12-20 08:00:00") << true;
        QTest::newRow("today") << QVariant("2024-03-20 08:00:00") << false;
    }
    void passwordAgeWarning()
    {
        QFETCH(QVariant, changed);
        QFETCH(bool, warned);
        TestDatabase db;
        addUser(db, "ABC12345", HashPassword("pass1"), "0", changed);
        LoginWindow l;
        l.press("ABC12345", "pass1");
        QCOMPARE(l.opened, 1);
        const QStringList expected = warned ? QStringList{"패스워드 수정하신지가 오래되었습니다.\r\n패스워드 수정 부탁드립니다."}
                                            : QStringList{};
        QCOMPARE(db.msgs.texts(), expected);
    }

    void nullNameAndDepartmentAreNoError()
    {
        TestDatabase db;
        QVERIFY(db.exec(Db::Erp, "insert into tesmar.users (사번,패스워드,상태,수정일) values ('ABC12345',?,'0','2024-03-19 00:00:00')",
                        {HashPassword("pass1")}));
        LoginWindow l;
        l.press("ABC12345", "pass1");
        QCOMPARE(db.msgs.texts(), QStringList());
        QCOMPARE(l.opened, 1);
        QCOMPARE(gDeptName, QString());
        QCOMPARE(gAffiliation, QString());
    }

    void loadFillsLastUserAndCaption()
    {
        TestDatabase db(false);
        QTemporaryDir lockDir;
        qputenv("XDG_RUNTIME_DIR", lockDir.path().toUtf8());
        SaveSetting("USERNM", "h_empno", "ABC12345");
        SaveSetting("Usernm", "H_Usernm", "홍길동");
        LoginWindow l;
        QVERIFY(l.win.Form_Load());
        QCOMPARE(l.win.txtEmpno->text(), QStringLiteral("ABC12345"));
        QCOMPARE(l.win.lblName->text(), QStringLiteral("홍길동"));
        QCOMPARE(l.win.windowTitle(), QStringLiteral("LOGIN [Ver-") + frm0Login::VersionText() + "]");
        QVERIFY(QRegularExpression("^\\d+\\.\\d+\\.\\d+$").match(frm0Login::VersionText()).hasMatch());
        QCOMPARE(l.win.txtPass->echoMode(), QLineEdit::Password);
        QVERIFY(!l.win.txtNewpass->isEnabled());

        // Taken once: a second load of this copy (the start took it before) finds it this copy's.
        LoginWindow again;
        QVERIFY(again.win.Form_Load());
        // This copy is refused while another copy of the account holds the lock.
        ReleaseSingleCopyLock();
        xovtest::LockingProgram first([] { return AcquireSingleCopyLock(); });
        QVERIFY(first.holds());
        ScriptedMessageService msgs;
        LoginWindow second;
        QVERIFY(!second.win.Form_Load());
        QCOMPARE(msgs.texts(), QStringList{"프로그램이 실행중입니다."});
        first.kill();
        qunsetenv("XDG_RUNTIME_DIR");
    }

    void installFolderCheck()
    {
        TestDatabase db(false);
        SaveSetting("Initialize", "InstallDir", db.dir() + "/install");
        QVERIFY(QDir().mkpath(db.dir() + "/install"));
        QVERIFY(RunsFromInstallFolder(db.dir() + "/install"));
        QVERIFY(!RunsFromInstallFolder(db.dir()));
        QVERIFY(RunsFromInstallFolder(BuildFolder()));
    }

    void pictureButton()
    {
        TestDatabase db(false);
        LoginWindow l;
        l.win.Command1->click();                       // nothing chosen: nothing changes
        QCOMPARE(GetSetting("Usernm", "UserPic"), QString());
        QCOMPARE(db.msgs.fileDialogFilters.size(), 1);
        QVERIFY(db.msgs.fileDialogFilters.first().startsWith("모든이미지 (*.bmp *.dib *.gif *.jpg *.wmf *.emf *.ico *.cur);;비트맵 (*.bmp;*.ico)"));

        const QString file = db.dir() + "/me.png";
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(Qt::red);
        QVERIFY(img.save(file));
        db.msgs.files << file;
        l.win.Command1->click();
        QCOMPARE(GetSetting("Usernm", "UserPic"), file);
        QVERIFY(!l.win.Image10->pixmap().isNull());
    }

    void cancelAsksFirst()
    {
        TestDatabase db;
        LoginWindow l;
        QSignalSpy exit(&l.win, &frm0Login::exitRequested);
        db.msgs.answers << MsgButton::Cancel;
        l.win.CmdCancel->click();
        QCOMPARE(exit.count(), 0);
        QVERIFY(gConErp);
        db.msgs.answers << MsgButton::Ok;
        l.win.CmdCancel->click();
        QCOMPARE(exit.count(), 1);
        QVERIFY(!gConErp);
        QCOMPARE(db.msgs.boxes.first().title, QStringLiteral("DEZ LOGIN - Cancel"));
        QCOMPARE(db.msgs.boxes.first().text, QStringLiteral("프로그램을 종료하시겠습니까?"));
    }
};

XOV_TEST_CLASS(TestLogin)
#include "tst_login.moc"

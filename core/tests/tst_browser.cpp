// The embedded browser: address from the code table, back button, sign-out question.
#include "corewindows.h"
#include "frm1main.h"
#include "frmbrowser.h"
#include "loginstate.h"
#include "testdatabase.h"
#include "testmain.h"
#include "webview.h"
#include "windowregistry.h"

#include <QLabel>
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>

class TestBrowser : public QObject {
    Q_OBJECT

private:
    // Waits until the view's page has loaded or failed to: the wait ends at the engine's answer,
    // not at a time-out. Whether it loaded. Watch from before the event loop runs again after
    // the load began (the answer comes through it).
    class PageLoad {
    public:
        explicit PageLoad(QWidget* view)
            : m_spy(view, SIGNAL(loadFinished(bool)))
        {
        }
        bool loaded()
        {
            if (m_spy.isEmpty() && !m_spy.wait(60000))
                return false;
            return m_spy.first().value(0).toBool();
        }

    private:
        QSignalSpy m_spy;
    };

    static LoginState itUser()
    {
        LoginState s;
        s.gUserId = "ABC12345";
        s.gDeptName = "전산";
        return s;
    }

private slots:
    void init() { gBrowserFrom = 0; }
    void cleanup()
    {
        UnregisterWindow("frmBrowser");
        UnregisterWindow("Frm2Schedule");
    }

    void backReturnsToTheOpener()
    {
        TestDatabase db;
        QVERIFY(db.exec(Db::Erp, "insert into tesmar.code (분류,코드,설명) values ('02','02','http://erp.example/jde')"));
        SetLoginState(itUser());
        RegisterCoreWindows();
        RegisterWindow("FrmSale2", [] { auto* w = new QWidget; w->setWindowTitle("판매"); return w; });
        Frm1Main main;
        main.Form_Load();
        QVERIFY(main.action("m_Oracle")->isEnabled());

        ShowWindow("FrmSale2");
        OpenBrowserFrom(1);                                   // the sales overview's button
        QCOMPARE(gBrowserFrom, qint16(1));
        auto* browser = qobject_cast<frmBrowser*>(FindWindow("frmBrowser"));
        QVERIFY(browser);
        QCOMPARE(browser->address(), QStringLiteral("http://erp.example/jde"));
        QCOMPARE(main.mdiArea()->activeSubWindow()->widget(), browser);

        // Opened again from the menu: same window, the opener is still remembered.
        QVERIFY(db.exec(Db::Erp, "update tesmar.code set 설명 = 'http://other.example/'"));
        main.action("m_Oracle")->trigger();
        QCOMPARE(FindWindow("frmBrowser"), browser);
        QCOMPARE(browser->address(), QStringLiteral("http://erp.example/jde"));
        QCOMPARE(gBrowserFrom, qint16(1));

        browser->CmdBack->click();
        QCOMPARE(main.mdiArea()->activeSubWindow()->widget()->objectName(), QStringLiteral("FrmSale2"));
        QCOMPARE(gBrowserFrom, qint16(0));
        QVERIFY(FindWindow("frmBrowser"));                    // stays open behind
        main.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(browser->parentWidget()));
        browser->CmdBack->click();                             // a second press does nothing
        QCOMPARE(main.mdiArea()->activeSubWindow()->widget(), browser);

        // Closing asks about signing out; No keeps the browser and the main window open.
        db.msgs.answers << MsgButton::No;
        QVERIFY(!main.close());
        QCOMPARE(db.msgs.boxes.last().text, QStringLiteral("사인아웃을 안하셨다면 반드시 하십시오.\r\n사인아웃 하셨습니까?"));
        QCOMPARE(db.msgs.boxes.last().title, QStringLiteral("사인아웃 하세요"));
        QCOMPARE(db.msgs.boxes.last().buttons, MsgButtons(MsgButton::Yes | MsgButton::No));
        QVERIFY(FindWindow("frmBrowser"));
        db.msgs.answers << MsgButton::Yes;
        QVERIFY(main.close());
        UnregisterWindow("FrmSale2");
        UnregisterWindow("frmBrowser");
    }

    void withoutAddressOpensQuietly_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("no row") << QString();
        QTest::newRow("not a web address") << QStringLiteral("file:///etc/passwd");
    }
    void withoutAddressOpensQuietly()
    {
        QFETCH(QString, stored);
        TestDatabase db;
        if (!stored.isEmpty())
            QVERIFY(db.exec(Db::Erp, "insert into tesmar.code (분류,코드,설명) values ('02','02',?)", {stored}));
        SetLoginState(itUser());
        RegisterCoreWindows();
        Frm1Main main;
        main.Form_Load();
        main.action("m_Oracle")->trigger();
        auto* browser = qobject_cast<frmBrowser*>(FindWindow("frmBrowser"));
        QVERIFY(browser);
        QVERIFY(db.msgs.boxes.isEmpty());
        if (HasWebView()) {
            PageLoad load(browser->brwWebBrowser);
            QVERIFY(load.loaded());
            QCOMPARE(WebViewUrl(browser->brwWebBrowser), QUrl("about:blank"));
        } else
            QVERIFY(!browser->findChild<QLabel*>()->text().contains("href"));
        browser->CmdBack->click();                              // opened from the menu: nothing
        QCOMPARE(gBrowserFrom, qint16(0));
        db.msgs.answers << MsgButton::Yes;
        QVERIFY(main.close());
        UnregisterWindow("frmBrowser");
    }

    // The client's page shows inside the window (a page served here stands in for the ERP's).
    void showsThePageInsideTheWindow()
    {
        if (!HasWebView())
            QSKIP("this build has no web engine: the window offers a link");
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        connect(&server, &QTcpServer::newConnection, &server, [&server] {
            while (QTcpSocket* s = server.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [s] {
                    s->readAll();
                    s->write("HTTP/1.0 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\n\r\n"
                             "<html><head><title>ERP \xeb\xa1\x9c\xea\xb7\xb8\xec\x9d\xb8</title></head>"
                             "<body>JDE</body></html>");
                    s->disconnectFromHost();
                });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
        const QString address = QStringLiteral("http://127.0.0.1:%1/jde/E1Menu.maf").arg(server.serverPort());
        TestDatabase db;
        QVERIFY(db.exec(Db::Erp, "insert into tesmar.code (분류,코드,설명) values ('02','02',?)", {address}));
        SetLoginState(itUser());
        RegisterCoreWindows();
        Frm1Main main;
        main.Form_Load();
        main.resize(1280, 768);
        main.show();
        main.action("m_Oracle")->trigger();
        auto* browser = qobject_cast<frmBrowser*>(FindWindow("frmBrowser"));
        QVERIFY(browser);
        QVERIFY(!browser->findChild<QLabel*>());
        PageLoad load(browser->brwWebBrowser);
        QVERIFY(load.loaded());
        QTRY_COMPARE(WebViewTitle(browser->brwWebBrowser), QStringLiteral("ERP 로그인"));
        QCOMPARE(WebViewUrl(browser->brwWebBrowser), QUrl(address));
        // The page fills the window below the back button.
        QVERIFY(browser->brwWebBrowser->geometry().top() >= browser->CmdBack->geometry().bottom());
        QVERIFY(browser->rect().contains(browser->brwWebBrowser->geometry().adjusted(0, 0, -1, -1)));
        QVERIFY(db.msgs.boxes.isEmpty());
        db.msgs.answers << MsgButton::Yes;
        QVERIFY(main.close());
        UnregisterWindow("frmBrowser");
    }
};

XOV_TEST_CLASS(TestBrowser)
#include "tst_browser.moc"

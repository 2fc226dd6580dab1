// Every window of the program on the demo data, as the demo login 전산 sees it: on each page,
// as opened and after its query button ran, no caption, box text, tab caption or grid cell is
// wider than the room its widget or column gives it.
#include "demodatabase.h"
#include "messages.h"
#include "teamwindows.h"
#include "testmain.h"
#include "textfit.h"
#include "windowregistry.h"

#include <QApplication>
#include <QMdiArea>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <memory>

class TestTextFit : public QObject {
    Q_OBJECT

    std::unique_ptr<DemoDatabase> m_demo;

    // The visible query buttons of the window as it stands: the band's and the page's buttons
    // captioned "조회".
    static QList<QAbstractButton*> QueryButtons(QWidget* window)
    {
        QList<QAbstractButton*> out;
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
            QString caption = b->text();
            caption.remove(QLatin1Char('&')).remove(QLatin1Char(' '));
            if (!b->isCheckable() && caption == QStringLiteral("조회") && b->isEnabled() && xovtest::ShownIn(b, window))
                out << b;
        }
        return out;
    }

    static void Collect(QWidget* window, const QString& where, QStringList* out)
    {
        for (const QString& line : xovtest::TextsCutOff(window)) {
            const QString entry = where + QStringLiteral(": ") + line;
            if (!out->contains(entry))
                *out << entry;
        }
    }

private slots:
    void initTestCase()
    {
        UseProgramFont(*qApp);
        RegisterTeamWindows();
        m_demo = std::make_unique<DemoDatabase>(QDate::currentDate());
        QVERIFY(m_demo->ok());
        QVERIFY(m_demo->login(QStringLiteral("DEM10001")));
        SetServerDate(QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    }
    void cleanupTestCase() { m_demo.reset(); }

    void textsWhole_data()
    {
        QTest::addColumn<QString>("window");
        RegisterTeamWindows();
        for (WindowKind kind : {WindowKind::MdiChild, WindowKind::MdiChildMaximized, WindowKind::TopLevel})
            for (const QString& name : RegisteredWindowNames(kind))
                QTest::newRow(qPrintable(name)) << name;
    }
    void textsWhole()
    {
        QFETCH(QString, window);
        m_demo->msgs.clear();
        QMdiArea area;
        area.resize(xovtest::WorkspaceOf1280x768());
        SetMdiArea(&area);
        area.show();
        // A dialog a query opens is closed again: only the window's own texts are looked at.
        QTimer closer;
        connect(&closer, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        closer.start(50);
        QWidget* w = ShowWindow(window);
        if (!w) {
            SetMdiArea(nullptr);
            QSKIP("the demo login does not open this window");
        }
        QApplication::processEvents();
        QStringList cut;
        Collect(w, window, &cut);
        const QList<QTabWidget*> tabs = w->findChildren<QTabWidget*>();
        auto queryHere = [&](const QString& where) {
            for (QAbstractButton* b : QueryButtons(w)) {
                if (!FindWindow(window))
                    return;
                b->click();
                QApplication::processEvents();
            }
            if (FindWindow(window))
                Collect(w, where, &cut);
        };
        if (tabs.isEmpty()) {
            queryHere(window + QStringLiteral(" 조회 후"));
        } else {
            for (QTabWidget* t : tabs) {
                if (!xovtest::ShownIn(t, w))
                    continue;
                for (int i = 0; i < t->count() && FindWindow(window); ++i) {
                    if (!t->isTabEnabled(i) || !t->isTabVisible(i))
                        continue;
                    t->setCurrentIndex(i);
                    QApplication::processEvents();
                    const QString where = window + QLatin1Char('/') + t->tabText(i);
                    Collect(w, where, &cut);
                    queryHere(where + QStringLiteral(" 조회 후"));
                }
            }
        }
        closer.stop();
        if (FindWindow(window))
            UnloadWindow(window);
        QApplication::processEvents();
        SetMdiArea(nullptr);
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("\n") + cut.join(QLatin1Char('\n'))));
    }

    // The dialogs, as they open.
    void dialogTextsWhole_data()
    {
        QTest::addColumn<QString>("window");
        RegisterTeamWindows();
        for (const QString& name : RegisteredWindowNames(WindowKind::Modal))
            QTest::newRow(qPrintable(name)) << name;
    }
    void dialogTextsWhole()
    {
        QFETCH(QString, window);
        m_demo->msgs.clear();
        QStringList cut;
        bool seen = false;
        QTimer looker;
        connect(&looker, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            seen = true;
            Collect(modal, window, &cut);
            modal->close();
        });
        looker.start(100);
        ShowWindow(window);
        looker.stop();
        QApplication::processEvents();
        if (!seen)
            QSKIP("the demo login does not open this dialog");
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("\n") + cut.join(QLatin1Char('\n'))));
    }
};

XOV_TEST_CLASS(TestTextFit)
#include "tst_textfit.moc"

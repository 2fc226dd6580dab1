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
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <memory>

class TestTextFit : public QObject {
    Q_OBJECT

    std::unique_ptr<DemoDatabase> m_demo;

    // The visible query buttons of the window as it stands: the band's "조회" and a page's own
    // query buttons, captioned (or, a picture button without caption, tipped) "…조회" ("DB조회",
    // "상세조회"). A button whose words write, delete, send, print or export is never pressed: a
    // query is harmless on the demo data, a write is not.
    static bool IsQueryWord(QString word)
    {
        word.remove(QLatin1Char('&')).remove(QLatin1Char(' '));
        if (!word.endsWith(QStringLiteral("조회")))
            return false;
        static const char* const writes[] = {"저장", "삭제", "전송", "생성", "출력", "인쇄", "엑셀", "마감",
                                             "취소", "등록", "수정", "확정", "승인", "발행", "반영", "변경",
                                             "입력", "갱신", "처리", "내보내기", "보내기", "적용", "이관"};
        for (const char* w : writes)
            if (word.contains(QString::fromUtf8(w)))
                return false;
        return true;
    }
    static QList<QPointer<QAbstractButton>> QueryButtons(QWidget* window)
    {
        QList<QPointer<QAbstractButton>> out;
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
            if (b->isCheckable() || !b->isEnabled() || !xovtest::ShownIn(b, window))
                continue;
            const QString caption = QString(b->text()).remove(QLatin1Char('&')).remove(QLatin1Char(' '));
            const bool query = caption.isEmpty() ? !b->icon().isNull() && IsQueryWord(b->toolTip())
                                                 : IsQueryWord(caption);
            if (query)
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
            // A query may show a frame with query buttons of its own: those are pressed in the
            // next round.
            QList<const QAbstractButton*> pressed;
            for (int round = 0; round < 3; ++round) {
                bool more = false;
                for (const QPointer<QAbstractButton>& b : QueryButtons(w)) {
                    if (!FindWindow(window))
                        return;
                    // A query may rebuild the page, or hide and disable the next button.
                    if (!b || pressed.contains(b.data()) || !b->isEnabled() || !xovtest::ShownIn(b, w))
                        continue;
                    pressed << b.data();
                    more = true;
                    b->click();
                    QApplication::processEvents();
                }
                if (!more)
                    break;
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

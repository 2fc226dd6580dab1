// Services the team windows share: a registered window shown modally by name, and the company's
// web address opened in the desktop's browser.
#include "appsettings.h"
#include "controls.h"
#include "figurefit.h"
#include "twips.h"
#include "testdatabase.h"
#include "screenshot.h"
#include "textfit.h"
#include "testmain.h"
#include "webaddress.h"
#include "widgetmessages.h"
#include "windowregistry.h"

#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QDesktopServices>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTableView>
#include <QTranslator>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTreeView>
#include <QAbstractProxyModel>
#include <QPointer>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <functional>

namespace {
// Stands in for the desktop's browser: records the addresses it is handed.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

// A date picker holding `held` on a shown page, with a text box beside it for the focus to go to.
struct PickerPage {
    QWidget page;
    QDateEdit* picker;
    QLineEdit* next;
    explicit PickerPage(const QDate& held)
        : picker(MakeDatePicker(&page, "DTPicker1"))
        , next(new QLineEdit(&page))
    {
        page.resize(400, 300);
        picker->setDate(held);
        Place(picker, 60, 60, 1500, 315);
        next->move(10, 200);
    }
    // The page shown and active, the focus in the picker.
    bool focused()
    {
        page.show();
        if (!QTest::qWaitForWindowExposed(&page))
            return false;
        page.activateWindow();
        picker->setFocus(Qt::MouseFocusReason);
        return QTest::qWaitFor([this] { return picker->hasFocus(); });
    }
};

// Closes every top-level window after a while, so that a wait that never ends fails the test
// instead of hanging it.
struct Guard {
    QTimer timer;
    Guard()
    {
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                w->close();
        });
        timer.start(5000);
    }
};
}

class TestWindowServices : public QObject {
    Q_OBJECT

private:
    QPointer<QWidget> m_standIn;
    int m_made = 0;

    void registerStandIn()
    {
        m_made = 0;
        RegisterWindow(QStringLiteral("StandIn"), [this] {
            ++m_made;
            auto* w = new QWidget;
            w->setWindowTitle(QStringLiteral("[계량실]차량입고현황"));
            w->resize(300, 200);
            m_standIn = w;
            return w;
        }, WindowKind::TopLevel);
    }

private slots:
    void cleanup()
    {
        UnregisterWindow(QStringLiteral("StandIn"));
        if (m_standIn)
            delete m_standIn;
    }

    // The caller waits until the user closes the window, which is the modal window meanwhile.
    void modalWindowWaitsUntilClosed()
    {
        registerStandIn();
        Guard guard;
        bool modalWhileWaiting = false;
        bool closedByTimer = false;
        // A zero-time timer runs at the first turn of an event loop: inside the caller's wait, if
        // it waits at all.
        QTimer::singleShot(0, [&] {
            modalWhileWaiting = m_standIn && m_standIn->isVisible() && QApplication::activeModalWidget() == m_standIn;
            closedByTimer = m_standIn && m_standIn->close();
        });
        ShowWindowModal(QStringLiteral("StandIn"));
        QVERIFY(closedByTimer);
        QVERIFY(modalWhileWaiting);
        QCOMPARE(m_made, 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!m_standIn);   // closed windows are unloaded, as ShowWindow's are
        QVERIFY(!FindWindow(QStringLiteral("StandIn")));
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Shown already (without waiting): brought to the front, made modal and waited for; after it
    // is closed nothing stays modal.
    void loadedWindowIsWaitedForLikewise()
    {
        registerStandIn();
        Guard guard;
        QWidget* first = ShowWindow(QStringLiteral("StandIn"));
        QVERIFY(first);
        QVERIFY(first->isVisible());
        QVERIFY(!QApplication::activeModalWidget());   // ShowWindow does not wait
        bool modalWhileWaiting = false;
        QTimer::singleShot(0, [&] {   // inside the caller's wait
            modalWhileWaiting = QApplication::activeModalWidget() == first && first->isVisible();
            first->close();
        });
        ShowWindowModal(QStringLiteral("StandIn"));
        QVERIFY(modalWhileWaiting);
        QCOMPARE(m_made, 1);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void unknownNameReturnsAtOnce()
    {
        Guard guard;
        // Waiting (a modal loop, a pause) would let a queued call run before the return.
        bool ranMeanwhile = false;
        QTimer::singleShot(0, [&] { ranMeanwhile = true; });
        ShowWindowModal(QStringLiteral("NoSuchWindow"));
        QVERIFY(!ranMeanwhile);
        QVERIFY(!QApplication::activeModalWidget());
        QTRY_VERIFY(ranMeanwhile);
    }

    // A window registered as a modal dialog runs as it always does.
    void modalKindRunsAsItsDialog()
    {
        Guard guard;
        int runs = 0;
        RegisterWindow(QStringLiteral("StandIn"), [&runs] {
            ++runs;
            auto* d = new QDialog;
            QTimer::singleShot(0, d, &QDialog::accept);   // accepted once it runs
            return d;
        }, WindowKind::Modal);
        ShowWindowModal(QStringLiteral("StandIn"));
        QCOMPARE(runs, 1);
    }

    // Qt's own texts speak Korean once the program has loaded its translations: the standard
    // buttons of every box, the file and print dialogs.
    void standardButtonsAndDialogsSpeakKorean_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        for (const char* b : {"OK", "Cancel", "&Yes", "&No", "Save", "Close"})
            QTest::newRow(b) << "QPlatformTheme" << b;
        QTest::newRow("file dialog") << "QFileDialog" << "Look in:";
        QTest::newRow("file dialog name") << "QFileDialog" << "File &name:";
        QTest::newRow("print dialog") << "QPrintDialog" << "Print";
        QTest::newRow("file kind folder") << "QAbstractFileIconProvider" << "Folder";
        QTest::newRow("file kind file") << "QAbstractFileIconProvider" << "File";
    }
    void standardButtonsAndDialogsSpeakKorean()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        const QLocale before;
        const QList<QTranslator*> installed = InstallQtTranslations();
        QVERIFY(!installed.isEmpty());
        // The file dialog's dates are written as in Korea.
        const QString day = QLocale().toString(QDate(2026, 12, 13), QLocale::LongFormat);
        QLocale::setDefault(before);
        QVERIFY2(day.contains(QStringLiteral("2026년")), qPrintable(day));
        const QString text = QCoreApplication::translate(qPrintable(context), qPrintable(source));
        QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes | QDialogButtonBox::No);
        const QString ok = box.button(QDialogButtonBox::Ok)->text();
        for (QTranslator* t : installed) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        const auto hangul = [](const QString& t) {
            return std::any_of(t.begin(), t.end(), [](QChar c) { return c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3; });
        };
        QVERIFY2(hangul(text), qPrintable(text));
        QVERIFY2(hangul(ok), qPrintable(ok));
        QCOMPARE(QDialogButtonBox(QDialogButtonBox::Ok).button(QDialogButtonBox::Ok)->text(), QStringLiteral("OK"));
    }

    // The program's file dialog lists a file's date and size in Korean, whatever the machine's
    // locale (C on the test machines): the list as the user sees it, the dialog then cancelled.
    // A size counts in kilobytes under the locale's unit names, and the date column shows the
    // longest date whole.
    void fileDialogListsKoreanDatesAndSizes()
    {
        QTemporaryDir dir;
        const auto writeFile = [&dir](const char* name, qsizetype bytes, const QDateTime& written) {
            const QString path = dir.filePath(QString::fromUtf8(name));
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly) || f.write(QByteArray(bytes, '7')) != bytes)
                return QString();
            f.flush();
            if (!f.setFileTime(written, QFileDevice::FileModificationTime))
                return QString();
            return path;
        };
        const QString small = writeFile("판매현황.xlsx", 10, QDateTime(QDate(2026, 12, 14), QTime(8, 39, 3)));
        const QString large = writeFile("수금현황.xlsx", 10250, QDateTime(QDate(2026, 12, 28), QTime(22, 59, 3)));
        QVERIFY(!small.isEmpty() && !large.isEmpty());
        const QLocale before;
        const QList<QTranslator*> installed = InstallQtTranslations();
        // In the program's Korean font, whose Hangul is wider than the fallback's.
        const QFont font = QApplication::font();
        QApplication::setFont(QFont(QStringLiteral("NanumGothic"), 9));
        QStringList dates, sizes;
        int dateWidth = 0, dateNeeds = 0;
        // Looked at once the dialog is the modal window.
        QTimer poll;
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            poll.stop();
            auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
            auto* files = dialog->findChild<QFileSystemModel*>();
            if (list && files) {
                const auto cell = [&](const QString& path, int column) {
                    auto* proxy = qobject_cast<QAbstractProxyModel*>(list->model());
                    const QModelIndex at = files->index(path, column);
                    return (proxy ? proxy->mapFromSource(at) : at).data().toString();
                };
                // The list is read in the background.
                QTest::qWaitFor([&] { return !cell(small, 3).isEmpty() && !cell(large, 3).isEmpty(); }, 5000);
                for (const QString& path : {small, large}) {
                    dates << cell(path, 3);
                    sizes << cell(path, 1);
                }
                // The text and the cell's margins on both sides.
                const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
                dateNeeds = list->fontMetrics().horizontalAdvance(dates.last()) + 2 * margin;
                dateWidth = list->header()->sectionSize(3);
            }
            xovtest::Shoot(QStringLiteral("filedialog.png"));
            dialog->reject();
        });
        poll.start();
        WidgetMessageService service;
        const QString chosen = service.openFile(QStringLiteral("열기"), dir.path(), QStringLiteral("엑셀 (*.xlsx)"));
        QLocale::setDefault(before);
        QApplication::setFont(font);
        for (QTranslator* t : installed) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        QCOMPARE(chosen, QString());
        QCOMPARE(dates, (QStringList{"26. 12. 14. 오전 8:39", "26. 12. 28. 오후 10:59"}));
        QCOMPARE(sizes, (QStringList{"10 바이트", "10.01 kB"}));
        QVERIFY2(dateWidth >= dateNeeds, qPrintable(QStringLiteral("%1 px for %2 px").arg(dateWidth).arg(dateNeeds)));
    }

    // A date picker placed narrower than its date (the widths were made for a smaller font) still
    // shows the whole date beside its arrow.
    void datePickerShowsTheWholeDate()
    {
        QWidget page;
        page.resize(400, 100);
        QDateEdit* d = MakeDatePicker(&page, "DTPicker1");
        d->setDate(QDate(2026, 12, 28));
        Place(d, 60, 60, 1000, 315);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* text = d->findChild<QLineEdit*>();
        QVERIFY(text);
        QCOMPARE(text->text(), QStringLiteral("2026-12-28"));
        QVERIFY2(text->width() >= text->fontMetrics().horizontalAdvance(text->text()),
                 qPrintable(QStringLiteral("%1 px for the date").arg(text->width())));
        QCOMPARE(d->x(), 4);
    }

    // A day the user did not retype never changes when the month or the year is typed over it:
    // a typing that would make it another day (31 January in February, 29 February in a year
    // without one) is refused as a typed day that does not exist is, and the box keeps its date;
    // a day typed after the month or the year is the user's.
    void datePickerKeepsTheDayNotRetyped_data()
    {
        QTest::addColumn<QDate>("held");
        QTest::addColumn<int>("section");   // QDateTimeEdit::Section typed over
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("after");
        QTest::addColumn<bool>("refused");
        const int month = QDateTimeEdit::MonthSection, year = QDateTimeEdit::YearSection;
        QTest::newRow("31 January, month 02") << QDate(2026, 1, 31) << month << "02" << QDate(2026, 1, 31) << true;
        QTest::newRow("31 January, month 04") << QDate(2026, 1, 31) << month << "04" << QDate(2026, 1, 31) << true;
        QTest::newRow("29 February, year 2027") << QDate(2028, 2, 29) << year << "2027" << QDate(2028, 2, 29) << true;
        QTest::newRow("31 January, month 12") << QDate(2026, 1, 31) << month << "12" << QDate(2026, 12, 31) << false;
        QTest::newRow("30 January, month 03") << QDate(2026, 1, 30) << month << "03" << QDate(2026, 3, 30) << false;
        QTest::newRow("29 February, year 2032") << QDate(2028, 2, 29) << year << "2032" << QDate(2032, 2, 29) << false;
        QTest::newRow("28 February, year 2027") << QDate(2028, 2, 28) << year << "2027" << QDate(2027, 2, 28) << false;
        // A whole date typed retypes the day too.
        QTest::newRow("31 January, 2026-02-15 typed") << QDate(2026, 1, 31) << year << "2026-02-15" << QDate(2026, 2, 15) << false;
        QTest::newRow("29 February, 2027-02-28 typed") << QDate(2028, 2, 29) << year << "2027-02-28" << QDate(2027, 2, 28) << false;
        QTest::newRow("31 January, month 02 and day 28") << QDate(2026, 1, 31) << month << "0228" << QDate(2026, 2, 28) << false;
        // A typed day that does not exist, or a year outside the pickers' years, is refused likewise.
        const int day = QDateTimeEdit::DaySection;
        QTest::newRow("10 February, day 30") << QDate(2026, 2, 10) << day << "30" << QDate(2026, 2, 10) << true;
        QTest::newRow("10 April, day 31") << QDate(2026, 4, 10) << day << "31" << QDate(2026, 4, 10) << true;
        QTest::newRow("10 February, day 28") << QDate(2026, 2, 10) << day << "28" << QDate(2026, 2, 28) << false;
        QTest::newRow("2026-02-30 typed") << QDate(2026, 1, 5) << year << "2026-02-30" << QDate(2026, 1, 5) << true;
        QTest::newRow("2027-02-29 typed") << QDate(2026, 1, 5) << year << "2027-02-29" << QDate(2026, 1, 5) << true;
        QTest::newRow("year 1800") << QDate(2026, 1, 5) << year << "1800" << QDate(2026, 1, 5) << true;
    }
    void datePickerKeepsTheDayNotRetyped()
    {
        QFETCH(QDate, held);
        QFETCH(int, section);
        QFETCH(QString, typed);
        QFETCH(QDate, after);
        QFETCH(bool, refused);
        ScriptedMessageService msgs;
        PickerPage p(held);
        QVERIFY(p.focused());
        QDateEdit* d = p.picker;
        QLineEdit* next = p.next;
        d->setSelectedSection(QDateTimeEdit::Section(section));
        for (const QChar c : typed) {
            QTest::keyClicks(d, QString(c));
            if (!msgs.boxes.isEmpty())
                break;
        }
        next->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(!d->hasFocus());
        QCOMPARE(msgs.texts(), refused ? QStringList{"일자: 올바른 날짜가 아닙니다."} : QStringList());
        QCOMPARE(d->date(), after);
        QCOMPARE(d->findChild<QLineEdit*>()->text(), after.toString(QStringLiteral("yyyy-MM-dd")));
    }

    // The calendar ends an entry as leaving the box does: the text is checked once, whole, when
    // the calendar closes. Closed without a day picked (Escape, or a click elsewhere), a day that
    // a typed month changed is refused as on leaving the box, and the click elsewhere brings no
    // second box; a day picked in the calendar is the user's, as a typed one is. The check runs
    // as the calendar closes, before the focus goes anywhere: its box comes while the focus is
    // still the box's.
    void datePickerCalendarEndsTheEntry_data()
    {
        QTest::addColumn<QString>("month");   // typed over the month before the calendar opens
        QTest::addColumn<QString>("close");   // "Escape", "elsewhere" or "pick"
        QTest::addColumn<int>("picked");
        QTest::addColumn<QDate>("after");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("open");    // "mouse" (the arrow), "F4" or "Alt+Down"
        const QDate held(2027, 1, 31);
        QTest::newRow("month 02, Escape") << "02" << "Escape" << 0 << held << true << "mouse";
        QTest::newRow("month 02, Escape, a click elsewhere") << "02" << "elsewhere" << 0 << held << true << "mouse";
        QTest::newRow("month 02, day 15 picked") << "02" << "pick" << 15 << QDate(2027, 2, 15) << false << "mouse";
        QTest::newRow("month 02, day 28 picked") << "02" << "pick" << 28 << QDate(2027, 2, 28) << false << "mouse";
        QTest::newRow("month 12, Escape") << "12" << "Escape" << 0 << QDate(2027, 12, 31) << false << "mouse";
        QTest::newRow("nothing typed, Escape") << "" << "Escape" << 0 << held << false << "mouse";
        QTest::newRow("nothing typed, Escape, a click elsewhere") << "" << "elsewhere" << 0 << held << false << "mouse";
        QTest::newRow("nothing typed, day 5 picked") << "" << "pick" << 5 << QDate(2027, 1, 5) << false << "mouse";
        // The keys that open a drop-down open the calendar too, without stepping the day.
        QTest::newRow("F4, day 5 picked") << "" << "pick" << 5 << QDate(2027, 1, 5) << false << "F4";
        QTest::newRow("Alt+Down, Escape") << "" << "Escape" << 0 << held << false << "Alt+Down";
        QTest::newRow("month 02, Alt+Down, Escape") << "02" << "Escape" << 0 << held << true << "Alt+Down";
    }
    void datePickerCalendarEndsTheEntry()
    {
        QFETCH(QString, month);
        QFETCH(QString, close);
        QFETCH(int, picked);
        QFETCH(QDate, after);
        QFETCH(bool, refused);
        QFETCH(QString, open);
        ScriptedMessageService msgs;
        PickerPage p(QDate(2027, 1, 31));
        QVERIFY(p.focused());
        QDateEdit* d = p.picker;
        QLineEdit* next = p.next;
        // Whether the box still had the focus at each box shown.
        QList<bool> focusedAtBox;
        msgs.onBox = [&](const ScriptedMessageService::Box&) { focusedAtBox << d->hasFocus(); };
        auto* text = d->findChild<QLineEdit*>();
        if (!month.isEmpty()) {
            d->setSelectedSection(QDateTimeEdit::MonthSection);
            QTest::keyClicks(d, month);
        }
        // The calendar opens from the arrow at the box's right end, or from the keyboard.
        if (open == QLatin1String("F4"))
            QTest::keyClick(d, Qt::Key_F4);
        else if (open == QLatin1String("Alt+Down"))
            QTest::keyClick(d, Qt::Key_Down, Qt::AltModifier);
        else
            QTest::mouseClick(d, Qt::LeftButton, {}, QPoint(d->width() - 6, d->height() / 2));
        QCalendarWidget* calendar = d->calendarWidget();
        QVERIFY(calendar);
        QTRY_VERIFY(calendar->isVisible());
        if (month == QLatin1String("02"))
            QCOMPARE(text->text(), QStringLiteral("2027-02-28"));
        const QString shot = QStringLiteral("datepicker-%1-").arg(QString::fromUtf8(QTest::currentDataTag()).replace(' ', '_'));
        xovtest::Shoot(shot + QStringLiteral("open.png"));
        if (close == QLatin1String("pick")) {
            auto* days = calendar->findChild<QTableView*>();
            QVERIFY(days);
            QModelIndex cell;
            // Past the row of weekday names and the column of week numbers.
            const int firstRow = calendar->horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader ? 0 : 1;
            const int firstCol = calendar->verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1;
            for (int r = firstRow; r < days->model()->rowCount() && !cell.isValid(); ++r)
                for (int c = firstCol; c < days->model()->columnCount() && !cell.isValid(); ++c) {
                    const QModelIndex at = days->model()->index(r, c);
                    // The month's own days: the 15th lies between days of the month before and after.
                    const bool ownMonth = (picked < 15) == (r < firstRow + 3);
                    if (ownMonth && at.data().toInt() == picked && at.flags().testFlag(Qt::ItemIsEnabled))
                        cell = at;
                }
            QVERIFY(cell.isValid());
            QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, days->visualRect(cell).center());
        } else {
            QTest::keyClick(calendar->window()->focusWidget() ? calendar->window()->focusWidget() : calendar,
                            Qt::Key_Escape);
        }
        QTRY_VERIFY(!calendar->isVisible());
        if (close == QLatin1String("elsewhere")) {
            // What the calendar's closing queued runs before the click elsewhere arrives.
            QCoreApplication::processEvents();
            // A click outside the calendar closes it; the click puts the focus elsewhere.
            next->setFocus(Qt::MouseFocusReason);
            QTRY_VERIFY(!d->hasFocus());
        }
        // What the calendar's closing and the focus change posted is handled.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        xovtest::Shoot(shot + QStringLiteral("closed.png"));
        QCOMPARE(msgs.texts(), refused ? QStringList{"일자: 올바른 날짜가 아닙니다."} : QStringList());
        QCOMPARE(focusedAtBox, QList<bool>(refused ? 1 : 0, true));
        QCOMPARE(d->date(), after);
        QCOMPARE(text->text(), after.toString(QStringLiteral("yyyy-MM-dd")));
        // Leaving the box afterwards checks nothing more.
        next->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(!d->hasFocus());
        QCOMPARE(msgs.boxes.size(), refused ? 1 : 0);
        QCOMPARE(d->date(), after);
    }

    // The one figure rule, for labels and reports alike: a figure 100 wide in 9-point letters
    // first gets smaller letters, down to 8 points; then narrower, down to 85 % (the readable end);
    // then narrower down to 60 %; then smaller without floor. It stops at the largest letters
    // that fit.
    void figureRule_data()
    {
        QTest::addColumn<double>("room");
        QTest::addColumn<bool>("readableOnly");
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("stretch");
        QTest::newRow("fits as it is") << 100.0 << false << 9.0 << 100;
        QTest::newRow("half a point smaller") << 95.0 << false << 8.5 << 100;
        QTest::newRow("8 points, then narrower") << 79.0 << false << 8.0 << 88;
        QTest::newRow("the readable end") << 70.0 << true << 8.0 << 85;
        QTest::newRow("narrower than readable") << 70.0 << false << 8.0 << 78;
        QTest::newRow("60 %, then smaller") << 40.0 << false << 0.0 << 60;   // points: as far as it needs
        QTest::newRow("a tiny room") << 1.0 << false << 0.0 << 60;
    }
    void figureRule()
    {
        QFETCH(double, room);
        QFETCH(bool, readableOnly);
        QFETCH(double, points);
        QFETCH(int, stretch);
        int measured = 0;
        const auto width = [&measured](const FigureLetters& l) {
            ++measured;
            return 100.0 * l.points / 9.0 * l.stretch / 100.0;
        };
        const FigureLetters l = FitFigure({9.0, 100}, room, width, readableOnly ? FigureFitReach::Readable : FigureFitReach::Whole);
        QCOMPARE(l.stretch, stretch);
        if (points > 0) {
            QCOMPARE(l.points, points);
        } else {
            // Past 60 % the letters are as large as fits, within a step.
            QVERIFY2(l.points < 8.0, qPrintable(QString::number(l.points)));
            QVERIFY(width(l) <= room);
            QVERIFY(width({l.points / 0.97, l.stretch}) > room);
        }
        if (!readableOnly)
            QVERIFY(width(l) <= room);
        QVERIFY2(measured < 40, qPrintable(QString::number(measured)));
    }

    // A figure wider than its label is shown whole in a smaller font that still reads (8 points
    // at least, letters narrowed to 85 % at most; a figure wider still widens the label); a figure
    // that fits again gets the label's own font back.
    void fittedTextShowsTheWholeFigure_data()
    {
        QTest::addColumn<int>("left");
        QTest::newRow("room to the left") << 1500;
        // The ledger's debit box stands at the left edge of its frame: it cannot grow leftwards.
        QTest::newRow("at the frame's left edge") << 60;
    }
    void fittedTextShowsTheWholeFigure()
    {
        QFETCH(int, left);
        QWidget page;
        page.resize(400, 100);
        QLabel* l = MakeLabel(&page, "LblTc", QString());
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        Place(l, left, 60, 1170, 285);
        const QFont own = l->font();
        // Two weeks of the ledger, and the debit and credit totals of a year of the demo.
        for (const char* figure : {"-472,730,140", "-12,345,678,900", "8,076,081,801", "143,400,847,091", "-143,400,847,091"}) {
            SetFittedText(l, QString::fromLatin1(figure));
            QCOMPARE(l->text(), QString::fromLatin1(figure));
            QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width(), figure);
            QVERIFY2(l->font().pointSizeF() >= 8.0, figure);
            QVERIFY2(l->font().stretch() == QFont::AnyStretch || l->font().stretch() >= 85, figure);
            QVERIFY(l->x() >= 0);
            QVERIFY2(l->geometry().right() < page.width(), figure);
        }
        QVERIFY(l->font().pointSizeF() < own.pointSizeF());
        SetFittedText(l, QStringLiteral("0"));
        QCOMPARE(l->font(), own);
    }

    // A label grows to a text wider than itself (never narrower): to the right and back inside its
    // parent, or, aligned right, to the left.
    void grownTextShowsTheWholeText_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<bool>("right");
        QTest::newRow("room to the right") << 60 << false;
        QTest::newRow("at the parent's right edge") << 5700 << false;
        QTest::newRow("aligned right") << 3000 << true;
    }
    void grownTextShowsTheWholeText()
    {
        QFETCH(int, left);
        QFETCH(bool, right);
        QWidget page;
        page.resize(400, 100);
        QLabel* l = MakeLabel(&page, "LblSum", QString());
        if (right)
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Place(l, left, 60, 0, 285);
        const QRect before = l->geometry();
        SetGrownText(l, QStringLiteral("8,297,729,750"));
        QCOMPARE(l->text(), QStringLiteral("8,297,729,750"));
        QVERIFY(l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width());
        QVERIFY(l->x() >= 0 && l->geometry().right() < page.width());
        if (right)
            QCOMPARE(l->geometry().right(), before.right());
        const QRect grown = l->geometry();
        SetGrownText(l, QStringLiteral("3"));
        QCOMPARE(l->geometry(), grown);
    }

    // A label showing a figure of 26 characters between its caption and a neighbour: it grows into
    // the free room of its row only (never over the caption, the neighbour or out of its parent;
    // a hidden button takes no room), then its letters narrow to the readable end of the figure
    // rule (8 points, 85 %); a figure wider still goes on two or three lines, broken after a
    // thousands separator, the label growing taller into the free room above it and above the
    // grid under the row. A short figure afterwards gets the label's own font back where it stands.
    void grownLabelCoversNothing_data()
    {
        QTest::addColumn<bool>("fitted");   // SetFittedText, else SetGrownText
        QTest::addColumn<bool>("right");    // aligned right
        QTest::addColumn<int>("captionRight");
        QTest::addColumn<int>("neighbourLeft");
        QTest::addColumn<int>("labelLeft");
        QTest::addColumn<bool>("room");     // room enough for the figure in the label's own font
        QTest::newRow("grown, right-aligned, room to the left") << false << true << 40 << 400 << 300 << true;
        QTest::newRow("grown, right-aligned, room to the right only") << false << true << 298 << 600 << 300 << true;
        QTest::newRow("grown, right-aligned, no room") << false << true << 298 << 382 << 300 << false;
        QTest::newRow("grown, left-aligned, room to the right") << false << false << 298 << 600 << 300 << true;
        QTest::newRow("grown, left-aligned, room to the left only") << false << false << 40 << 382 << 300 << true;
        QTest::newRow("grown, left-aligned, no room") << false << false << 298 << 382 << 300 << false;
        QTest::newRow("grown, at the parent's right edge") << false << true << 540 << 700 << 560 << false;
        QTest::newRow("fitted, right-aligned, room to the left") << true << true << 40 << 400 << 300 << true;
        QTest::newRow("fitted, right-aligned, no room") << true << true << 298 << 382 << 300 << false;
        QTest::newRow("fitted, left-aligned, no room") << true << false << 298 << 382 << 300 << false;
    }
    void grownLabelCoversNothing()
    {
        QFETCH(bool, fitted);
        QFETCH(bool, right);
        QFETCH(int, captionRight);
        QFETCH(int, neighbourLeft);
        QFETCH(int, labelLeft);
        QFETCH(bool, room);
        QWidget page;
        page.resize(640, 200);
        QLabel* caption = MakeLabel(&page, "Caption", QStringLiteral("선택한 셀의 합계"));
        caption->setGeometry(captionRight - 100, 12, 100, 16);
        QLabel* l = MakeLabel(&page, "LblSum", QString());
        l->setAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setGeometry(labelLeft, 10, 80, 20);
        auto* neighbour = new QPushButton(QStringLiteral("조회"), &page);
        neighbour->setObjectName(QStringLiteral("Neighbour"));
        neighbour->setGeometry(neighbourLeft, 8, 60, 24);
        // Take no room: a button hidden beside the label, a grid under the row.
        auto* hidden = new QPushButton(QStringLiteral("숨김"), &page);
        hidden->setGeometry(labelLeft + 90, 8, 40, 24);
        hidden->hide();
        auto* below = new QTableView(&page);
        below->setGeometry(0, 60, 640, 130);
        page.show();
        const QFont own = l->font();
        const QRect before = l->geometry();
        const QString figure = QStringLiteral("12,345,678,901,234,567,890");
        QCOMPARE(figure.size(), 26);
        if (fitted)
            SetFittedText(l, figure);
        else
            SetGrownText(l, figure);
        xovtest::ShootWidget(page, QStringLiteral("grownlabel-%1.png").arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_')));
        QCOMPARE(QString(l->text()).remove(QLatin1Char('\n')), figure);
        QCOMPARE(xovtest::LabelFaults(l), QStringList());
        QVERIFY(!l->geometry().intersects(caption->geometry()));
        QVERIFY(!l->geometry().intersects(neighbour->geometry()));
        QVERIFY(!l->geometry().intersects(below->geometry()));
        QVERIFY(page.rect().contains(l->geometry()));
        QVERIFY(l->width() >= before.width());
        // Never below the readable end of the rule.
        QVERIFY2(l->font().pointSizeF() >= kFigureLeastReadablePoints, qPrintable(l->font().toString()));
        QVERIFY2(l->font().stretch() == QFont::AnyStretch || l->font().stretch() >= kFigureLinesLeastStretch, qPrintable(l->font().toString()));
        QVERIFY(l->toolTip().isEmpty());
        // The own font where the room holds it; a narrower one and two lines only where it does not.
        if (room && !fitted)
            QCOMPARE(l->font(), own);
        if (room)
            QCOMPARE(l->text(), figure);
        if (!room) {
            QVERIFY(l->font() != own);
            const QStringList lines = l->text().split(QLatin1Char('\n'));
            QVERIFY2(lines.size() >= 2 && lines.size() <= 3, qPrintable(l->text()));
            for (qsizetype i = 0; i + 1 < lines.size(); ++i)
                QVERIFY(lines.at(i).endsWith(QLatin1Char(',')));
        }
        if (right && room && captionRight < labelLeft - 100)
            QCOMPARE(l->geometry().right(), before.right());
        if (!right && room && neighbourLeft > labelLeft + 200)
            QCOMPARE(l->x(), before.x());
        const QRect grown = l->geometry();
        if (fitted)
            SetFittedText(l, QStringLiteral("3"));
        else
            SetGrownText(l, QStringLiteral("3"));
        QCOMPARE(l->font(), own);
        QCOMPARE(l->geometry(), grown);
    }

    // Where a figure fits neither its row nor two lines at the readable end of the rule (a
    // neighbour right above and below it), it is still shown whole, in the letters the rule
    // gives, and the whole figure is the label's tip; a figure that fits again drops the tip,
    // but a tip of the page's own stays.
    void figureWithNoRoomIsItsTip()
    {
        QWidget page;
        page.resize(640, 200);
        QLabel* l = MakeLabel(&page, "LblSum", QString());
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setGeometry(300, 40, 80, 20);
        for (int y : {18, 62}) {
            auto* box = new QLineEdit(&page);
            box->setGeometry(250, y, 200, 20);
        }
        auto* left = new QPushButton(QStringLiteral("조회"), &page);
        left->setGeometry(200, 40, 98, 20);
        auto* right = new QPushButton(QStringLiteral("닫기"), &page);
        right->setGeometry(382, 40, 60, 20);
        page.show();
        const QString figure = QStringLiteral("12,345,678,901,234,567,890");
        SetFittedText(l, figure);
        QCOMPARE(l->text(), figure);
        QCOMPARE(l->toolTip(), figure);
        QCOMPARE(xovtest::LabelFaults(l), QStringList());
        SetFittedText(l, QStringLiteral("3"));
        QVERIFY(l->toolTip().isEmpty());
        l->setToolTip(QStringLiteral("합계"));
        SetFittedText(l, QStringLiteral("4"));
        QCOMPARE(l->toolTip(), QStringLiteral("합계"));
    }

    // A label placed with its edge on a neighbour (the receivables' first total on the button
    // beside it) gives up the part it covers: its figure, minus sign first, never touches the
    // neighbour.
    // A caption above the label reaching a pixel into its top is no neighbour on its edge: the
    // label keeps its width.
    void labelOnANeighboursEdge_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("above");   // the neighbour a caption above, a pixel into the label
        QTest::newRow("aligned right, button on its left edge") << true << false;
        QTest::newRow("aligned left, button on its right edge") << false << false;
        QTest::newRow("aligned right, caption a pixel into its top") << true << true;
    }
    void labelOnANeighboursEdge()
    {
        QFETCH(bool, right);
        QFETCH(bool, above);
        QWidget page;
        page.resize(640, 200);
        QWidget* neighbour = above ? static_cast<QWidget*>(new QLabel(QStringLiteral("미경포함미수계"), &page))
                                   : new QPushButton(QStringLiteral("대손금액 조회"), &page);
        QLabel* l = MakeLabel(&page, "LblJM", QString());
        l->setAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        if (above) {
            neighbour->setGeometry(340, 20, 113, 15);
            l->setGeometry(320, 34, 127, 16);
        } else if (right) {
            neighbour->setGeometry(240, 26, 87, 21);
            l->setGeometry(320, 34, 127, 16);
        } else {
            l->setGeometry(200, 34, 127, 16);
            neighbour->setGeometry(320, 26, 87, 21);
        }
        page.show();
        const QRect before = l->geometry();
        SetFittedText(l, QStringLiteral("-1,234,567,890,123"));
        xovtest::ShootWidget(page, QStringLiteral("label-on-edge-%1.png").arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_')));
        QCOMPARE(xovtest::LabelTextCut(l), QStringList());
        if (above) {
            QCOMPARE(l->geometry(), before);
            return;
        }
        QCOMPARE(xovtest::LabelFaults(l), QStringList());
        QVERIFY(!l->geometry().intersects(neighbour->geometry()));
        QVERIFY(right ? l->x() > neighbour->geometry().right() + 1 : l->geometry().right() < neighbour->x() - 1);
    }

    // A frame a button shows over its page comes inside the page, nearest its design place, in
    // front of the grid it covers and hiding it.
    void frameShownOverItsPage_data()
    {
        QTest::addColumn<QRect>("designed");
        QTest::addColumn<QRect>("shown");
        QTest::addColumn<int>("gridHeight");
        QTest::newRow("inside") << QRect(100, 40, 281, 300) << QRect(100, 40, 281, 300) << 260;
        QTest::newRow("past the right edge") << QRect(1066, 22, 281, 300) << QRect(1250 - 281, 22, 281, 300) << 260;
        QTest::newRow("past the bottom") << QRect(20, 400, 281, 300) << QRect(20, 500 - 300, 281, 300) << 260;
        QTest::newRow("past both") << QRect(1200, 480, 281, 300) << QRect(1250 - 281, 500 - 300, 281, 300) << 260;
        QTest::newRow("taller than the page") << QRect(1066, 22, 281, 540) << QRect(1250 - 281, 0, 281, 500) << 500 - 32;
    }
    void frameShownOverItsPage()
    {
        QFETCH(QRect, designed);
        QFETCH(QRect, shown);
        QFETCH(int, gridHeight);
        QWidget page;
        page.resize(1250, 500);
        auto* under = new QWidget(&page);
        under->setGeometry(4, 30, 1240, 460);
        auto* frame = new QGroupBox(&page);
        KeepGridsInside(frame);
        frame->setGeometry(designed);
        // The frame's own grid, 8 pixels above its lower edge.
        auto* grid = new QTableView(frame);
        grid->setGeometry(4, 32, 270, designed.height() - 40);
        frame->hide();
        page.show();
        under->raise();
        ShowOverPage(frame);
        QApplication::processEvents();
        QCOMPARE(frame->geometry(), shown);
        QCOMPARE(grid->height(), gridHeight);
        QVERIFY(!frame->isHidden());
        QVERIFY(frame->autoFillBackground());
        QCOMPARE(page.children().last(), frame);
    }

    // A tab set's pages start right below a tab row of the laid-out height and take the rest of
    // it: a control laid out at a top of 480 twips stands 120 twips below the tab row. A grid
    // laid out past a page's foot or right edge, or past its frame's, is shown inside; it gets
    // back the size it was given when the page grows, takes a new size given, and is left alone
    // when it lies mostly outside. A size given by a plain resize is taken as asked; a page added
    // to the tab set later keeps its grids inside as well.
    void tabPagesHoldTheirGrids()
    {
        QWidget window;
        window.resize(700, 420);
        auto* tabs = new QTabWidget(&window);
        tabs->setGeometry(0, 0, 600, px(kTabRowTwips) + 300);
        auto* page = new QWidget;
        auto* other = new QWidget;
        tabs->addTab(page, QStringLiteral("첫 쪽"));
        KeepGridsInside(tabs);
        tabs->addTab(other, QStringLiteral("둘째 쪽"));
        auto* label = new QLabel(QStringLiteral("구분"), page);
        PlaceOnPage(label, 60, 480, 600, 240);
        auto* grid = new QTableView(page);
        GiveGeometry(grid, QRect(10, 200, 620, 130));           // 30 past the foot, 30 past the right edge
        auto* outside = new QTableView(page);
        GiveGeometry(outside, QRect(570, 10, 100, 100));        // 30 of its 100 pixels on the page
        auto* plain = new QTableView(page);
        plain->setGeometry(300, 100, 250, 250);                 // never asked: 50 past the foot
        auto* hidden = new QTableView(other);
        GiveGeometry(hidden, QRect(0, 250, 200, 80));           // on the page not shown: fitted when shown
        auto* frame = new QGroupBox(QStringLiteral("포장"), &window);
        KeepGridsInside(frame);
        frame->setGeometry(610, 0, 90, 200);
        auto* inFrame = new QTableView(frame);
        GiveGeometry(inFrame, QRect(5, 20, 80, 188));           // 8 past the frame's foot
        window.show();
        QApplication::processEvents();

        QCOMPARE(tabs->tabBar()->height(), px(kTabRowTwips));
        QCOMPARE(page->mapTo(tabs, QPoint(0, 0)), QPoint(0, px(kTabRowTwips)));
        QCOMPARE(page->size(), QSize(600, 300));
        QCOMPARE(label->mapTo(tabs, QPoint(0, 0)), QPoint(px(60), px(480)));
        QCOMPARE(grid->geometry(), QRect(10, 200, 590, 100));
        QCOMPARE(outside->geometry(), QRect(570, 10, 100, 100));
        QCOMPARE(inFrame->geometry(), QRect(5, 20, 80, 180));
        QCOMPARE(plain->geometry(), QRect(300, 100, 250, 200));

        tabs->resize(600, px(kTabRowTwips) + 400);
        QApplication::processEvents();
        QCOMPARE(grid->size(), QSize(590, 130));
        QCOMPARE(plain->size(), QSize(250, 250));
        GiveGeometry(grid, QRect(grid->pos(), QSize(300, 500)));
        QCOMPARE(grid->size(), QSize(300, 200));
        GiveGeometry(grid, QRect(grid->pos(), QSize(200, 100)));
        QCOMPARE(grid->size(), QSize(200, 100));
        tabs->resize(600, px(kTabRowTwips) + 250);
        QApplication::processEvents();
        QCOMPARE(grid->size(), QSize(200, 50));
        // A window's rule that asks one side keeps the other as asked before, not as shown cut:
        // the size asked comes back whole when the page grows.
        GiveGeometry(grid, QRect(grid->pos(), QSize(620, 130)));
        tabs->resize(300, px(kTabRowTwips) + 250);
        QApplication::processEvents();
        QCOMPARE(grid->size(), QSize(290, 50));
        QCOMPARE(SizeGiven(grid), QSize(620, 130));
        AskHeight(grid, 140 * kTwips);
        QCOMPARE(grid->size(), QSize(290, 50));
        QCOMPARE(SizeGiven(grid), QSize(620, 140));
        tabs->resize(700, px(kTabRowTwips) + 400);
        QApplication::processEvents();
        QCOMPARE(grid->size(), QSize(620, 140));
        AskSize(grid, 800 * kTwips, 150 * kTwips);
        QCOMPARE(grid->size(), QSize(690, 150));
        AskPixelWidth(grid, 300);
        QCOMPARE(grid->size(), QSize(300, 150));
        QCOMPARE(SizeGiven(grid), QSize(300, 150));
        // A size given by a plain resize is asked as well: kept while it fits, bounded when not.
        grid->resize(120, 60);
        QCOMPARE(grid->size(), QSize(120, 60));
        QCOMPARE(SizeGiven(grid), QSize(120, 60));
        grid->setGeometry(QRect(grid->pos(), QSize(900, 60)));
        QCOMPARE(grid->size(), QSize(690, 60));
        QCOMPARE(SizeGiven(grid), QSize(900, 60));
        // A plain resize to the size it is shown at is the fitting's own: the size asked stays.
        grid->resize(690, 60);
        QCOMPARE(SizeGiven(grid), QSize(900, 60));
        AskSize(grid, 300 * kTwips, 150 * kTwips);

        tabs->resize(600, px(kTabRowTwips) + 300);
        tabs->setCurrentWidget(other);
        QApplication::processEvents();
        QCOMPARE(hidden->geometry(), QRect(0, 250, 200, 50));
        // A grid given a new size on a page not shown, its resize seen before the page is shown
        // again (a picture of the window taken meanwhile).
        tabs->setCurrentWidget(page);
        QApplication::processEvents();
        GiveGeometry(hidden, QRect(0, 240, 200, 90));
        window.grab();
        tabs->setCurrentWidget(other);
        QApplication::processEvents();
        QCOMPARE(hidden->geometry(), QRect(0, 240, 200, 60));
    }

    // A print preview kept inside its page is shown bounded by it, and whole again when it grows.
    void printPreviewKeptInsideItsPage()
    {
        QWidget page;
        page.resize(600, 400);
        KeepGridsInside(&page);
        auto* preview = new QPrintPreviewWidget(&page);
        GiveGeometry(preview, QRect(10, 50, 620, 380));   // 30 past the right edge and the foot
        page.show();
        QApplication::processEvents();
        QCOMPARE(preview->geometry(), QRect(10, 50, 590, 350));
        page.resize(700, 500);
        QApplication::processEvents();
        QCOMPARE(preview->geometry(), QRect(10, 50, 620, 380));
    }

    // A grid asked larger than the page drew it grows only into room the page leaves free: up to
    // the nearest control placed to its right or under it, 8 pixels short of it (or as close as the
    // page drew them), never smaller than drawn. A frame drawn over the grid and a hidden control
    // take no room; the page's own edges still bound it.
    void gridGrowsIntoFreeRoom_data()
    {
        QTest::addColumn<QRect>("neighbour");   // beside a grid drawn at (10, 10, 400 x 200)
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("beside") << QRect(700, 10, 100, 200) << false << QSize(900, 200) << QSize(682, 200);
        QTest::newRow("beside, lower rows") << QRect(700, 150, 100, 300) << false << QSize(900, 200) << QSize(682, 200);
        QTest::newRow("beside, drawn 2 pixels off") << QRect(412, 10, 100, 200) << false << QSize(900, 200) << QSize(400, 200);
        QTest::newRow("beside, asked short of it") << QRect(700, 10, 100, 200) << false << QSize(600, 200) << QSize(600, 200);
        QTest::newRow("under") << QRect(10, 400, 200, 20) << false << QSize(400, 500) << QSize(400, 382);
        QTest::newRow("under its growth") << QRect(600, 400, 200, 20) << false << QSize(900, 500) << QSize(900, 382);
        QTest::newRow("under, right of where it stops") << QRect(750, 400, 200, 20) << false << QSize(700, 500) << QSize(700, 500);
        QTest::newRow("above its rows") << QRect(700, 0, 100, 9) << false << QSize(900, 200) << QSize(900, 200);
        QTest::newRow("drawn over it") << QRect(100, 50, 200, 100) << false << QSize(900, 500) << QSize(900, 500);
        QTest::newRow("hidden") << QRect(700, 10, 100, 200) << true << QSize(900, 200) << QSize(900, 200);
        QTest::newRow("page edge nearer") << QRect(700, 10, 100, 200) << false << QSize(1200, 900) << QSize(682, 590);
    }
    void gridGrowsIntoFreeRoom()
    {
        QFETCH(QRect, neighbour);
        QFETCH(bool, hidden);
        QFETCH(QSize, asked);
        QFETCH(QSize, shown);
        QWidget page;
        page.resize(1000, 600);
        KeepGridsInside(&page);
        auto* grid = new QTableView(&page);
        GiveGeometry(grid, QRect(10, 10, 400, 200));
        auto* other = new QLabel(QStringLiteral("합계"), &page);
        other->setGeometry(neighbour);
        other->setVisible(!hidden);
        page.show();
        QApplication::processEvents();
        AskPixelWidth(grid, asked.width());
        AskPixelHeight(grid, asked.height());
        QCOMPARE(grid->size(), shown);
        QCOMPARE(SizeGiven(grid), asked);
    }

    // The room changes with the page: a control shown, moved or hidden beside a grid fits it again,
    // and a grid beside another stops at the other's drawn place however that is shown.
    void gridRoomFollowsItsNeighbours()
    {
        QWidget page;
        page.resize(1000, 600);
        KeepGridsInside(&page);
        auto* list = new QTableView(&page);
        GiveGeometry(list, QRect(10, 10, 400, 300));
        auto* batches = new QTableView(&page);
        GiveGeometry(batches, QRect(418, 10, 100, 300));
        auto* label = new QLabel(QStringLiteral("합계"), &page);
        label->setGeometry(10, 500, 100, 20);
        label->hide();
        page.show();
        QApplication::processEvents();
        AskPixelWidth(list, 990);
        AskPixelHeight(list, 590);
        AskPixelWidth(batches, 990);
        QCOMPARE(list->size(), QSize(400, 590));
        QCOMPARE(batches->geometry(), QRect(418, 10, 582, 300));
        label->show();
        QCOMPARE(list->size(), QSize(400, 482));
        label->move(10, 550);
        QCOMPARE(list->size(), QSize(400, 532));
        batches->move(700, 10);
        QCOMPARE(list->size(), QSize(682, 532));
        QCOMPARE(batches->size(), QSize(300, 300));
        label->hide();
        batches->hide();
        QCOMPARE(list->size(), QSize(990, 590));
    }

    // A greyed tab, a hidden one and the tabs of a greyed tab set offer assistive tools no press
    // action, and a press asked of them anyway shows nothing; a tab the user may press offers it
    // and the press shows its page.
    void greyedTabOffersNoPress()
    {
        QTabWidget tabs;
        for (const char* caption : {"첫 쪽", "둘째 쪽", "셋째 쪽", "넷째 쪽"})
            tabs.addTab(new QWidget, QString::fromUtf8(caption));
        tabs.setTabEnabled(1, false);
        tabs.setTabVisible(2, false);
        tabs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabs));
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(tabs.tabBar());
        QVERIFY(bar);
        const auto actions = [bar](int tab) { return bar->child(tab)->actionInterface()->actionNames(); };
        const auto press = [bar](int tab) {
            bar->child(tab)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        };
        QVERIFY(bar->child(1)->state().disabled);
        QCOMPARE(actions(1), QStringList());
        QCOMPARE(actions(2), QStringList());
        press(1);
        press(2);
        QCOMPARE(tabs.currentIndex(), 0);
        QCOMPARE(actions(3), QStringList{QAccessibleActionInterface::pressAction()});
        press(3);
        QCOMPARE(tabs.currentIndex(), 3);
        tabs.setEnabled(false);
        QCOMPARE(actions(0), QStringList());
        press(0);
        QCOMPARE(tabs.currentIndex(), 3);
    }

    // Assistive tools hear each date box by the caption it stands for: the label before it on its
    // row (the ends of a range told apart), the label it is the buddy of, the name the window gave
    // it, what its object name says, else "일자". Its pop-up action opens the calendar, which is
    // the box's child in the tree while it is open.
    void datePickersToAssistiveTools()
    {
        QWidget page;
        page.resize(900, 300);
        const auto label = [&page](const char* text, int left, int top) {
            auto* l = new QLabel(QString::fromUtf8(text), &page);
            l->move(left, top);
            l->adjustSize();
            return l;
        };
        const auto picker = [&page](const char* name, int left, int top) {
            QDateEdit* d = MakeDatePicker(&page, name);
            d->setGeometry(left, top, 110, 21);
            return d;
        };
        label("조회일자", 10, 13);
        QDateEdit* from = picker("DTPicker1", 100, 10);
        label("~", 215, 13);
        QDateEdit* to = picker("DTPicker2", 230, 10);
        label("일      자", 10, 53);
        QDateEdit* first = picker("DTPicker3", 100, 50);
        QDateEdit* last = picker("DTPicker4", 215, 50);
        label("↓입력일", 10, 93);
        QDateEdit* entered = picker("Dtp1", 100, 90);
        (new QPushButton(QStringLiteral("F0911◆저장"), &page))->setGeometry(10, 130, 80, 24);
        QDateEdit* stock = picker("Dtp원재료수불", 95, 131);
        QDateEdit* lone = picker("Dtp50", 10, 170);
        QDateEdit* named = picker("Dtp60", 10, 210);
        named->setAccessibleName(QStringLiteral("마감일"));
        QDateEdit* buddied = picker("Dt_3", 600, 250);
        label("기준일", 400, 100)->setBuddy(buddied);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const auto heard = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
        QCOMPARE(heard(from), QStringLiteral("조회일자 부터"));
        QCOMPARE(heard(to), QStringLiteral("조회일자 까지"));
        QCOMPARE(heard(first), QStringLiteral("일자 부터"));
        QCOMPARE(heard(last), QStringLiteral("일자 까지"));
        QCOMPARE(heard(entered), QStringLiteral("입력일"));
        QCOMPARE(heard(stock), QStringLiteral("원재료수불"));
        QCOMPARE(heard(lone), QStringLiteral("일자"));
        QCOMPARE(heard(named), QStringLiteral("마감일"));
        QCOMPARE(heard(buddied), QStringLiteral("기준일"));
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(from);
        QCOMPARE(box->text(QAccessible::Value), from->text());
        QCOMPARE(box->textInterface()->text(0, 4), from->text().left(4));

        // The calendar: closed, no child; opened by the pop-up action, the box's one child,
        // reached from the page down; closed again, gone from the tree.
        QCOMPARE(box->childCount(), 0);
        QVERIFY(box->state().hasPopup && box->state().collapsed);
        QVERIFY(box->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
        box->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        QCalendarWidget* calendar = from->calendarWidget();
        QTRY_VERIFY(calendar->isVisible());
        QCOMPARE(box->childCount(), 1);
        QVERIFY(box->state().expanded);
        QAccessibleInterface* popup = box->child(0);
        QVERIFY(popup);
        QCOMPARE(popup->object(), calendar->window());
        QCOMPARE(box->indexOfChild(popup), 0);
        QCOMPARE(popup->text(QAccessible::Name), QStringLiteral("조회일자 부터 달력"));
        std::function<bool(QAccessibleInterface*, int)> holds = [&](QAccessibleInterface* i, int depth) {
            if (!i || depth > 12)
                return false;
            if (i->object() == calendar)
                return true;
            for (int c = 0; c < i->childCount(); ++c)
                if (holds(i->child(c), depth + 1))
                    return true;
            return false;
        };
        QVERIFY(holds(QAccessible::queryAccessibleInterface(&page), 0));
        QTest::keyClick(calendar->window()->focusWidget() ? calendar->window()->focusWidget() : calendar, Qt::Key_Escape);
        QTRY_VERIFY(!calendar->isVisible());
        QCOMPARE(box->childCount(), 0);
        QVERIFY(!holds(QAccessible::queryAccessibleInterface(&page), 0));
    }

    // A desktop without a browser: the address is good, the box says the browser cannot start.
    void noBrowserOnTheDesktop()
    {
        TestDatabase db(false);
        QVERIFY(!OpenWebAddress(QStringLiteral("https://example.com")));
        QCOMPARE(db.msgs.texts(), QStringList{QStringLiteral("익스플로러를 실행할 수 없습니다")});
    }

    void companyWebAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("opened");
        const QStringList fail{QStringLiteral("익스플로러를 실행할 수 없습니다")};
        QTest::newRow("not set") << QString() << QStringList() << QStringList();
        QTest::newRow("blank") << QStringLiteral("   ") << QStringList() << QStringList();
        QTest::newRow("ftp") << QStringLiteral("ftp://x") << fail << QStringList();
        QTest::newRow("a file") << QStringLiteral("file:///etc/passwd") << fail << QStringList();
        QTest::newRow("no host") << QStringLiteral("https://") << fail << QStringList();
        QTest::newRow("https") << QStringLiteral("https://example.com") << QStringList()
                               << QStringList{QStringLiteral("https://example.com")};
        QTest::newRow("http, blanks around") << QStringLiteral(" http://www.example.co.kr/ ") << QStringList()
                                             << QStringList{QStringLiteral("http://www.example.co.kr/")};
    }

    void companyWebAddress()
    {
        QFETCH(QString, address);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, opened);
        TestDatabase db(false);
        UrlRecorder browser;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("ftp"), &browser, "open");
        SaveSetting(QStringLiteral("Initialize"), QStringLiteral("CompanyWebAddress"), address);
        OpenCompanyWebAddress();
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("ftp"));
        QCOMPARE(db.msgs.texts(), boxes);
        for (const auto& b : db.msgs.boxes)
            QCOMPARE(b.buttons, MsgButtons(MsgButton::Ok));
        QStringList urls;
        for (const QUrl& u : browser.urls)
            urls << u.toString();
        QCOMPARE(urls, opened);
    }
};

XOV_TEST_CLASS(TestWindowServices)
#include "tst_windowservices.moc"

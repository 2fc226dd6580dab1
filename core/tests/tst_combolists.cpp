// The open list of a combo box is as wide as its widest entry, for boxes typed into too, and
// stays on the screen.
#include "combolists.h"
#include "testmain.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QScreen>
#include <QTest>

class TestComboLists : public QObject {
    Q_OBJECT

private slots:
    void listAsWideAsItsEntries_data()
    {
        QTest::addColumn<bool>("editable");
        QTest::addColumn<int>("entries");
        QTest::newRow("typed into") << true << 5;
        QTest::newRow("typed into, scrolling") << true << 40;
        QTest::newRow("list only") << false << 5;
    }
    void listAsWideAsItsEntries()
    {
        QFETCH(bool, editable);
        QFETCH(int, entries);
        QWidget window;
        window.resize(600, 300);
        auto* box = new QComboBox(&window);
        box->setEditable(editable);
        box->setMaxVisibleItems(20);
        box->setGeometry(10, 10, 120, 24);
        for (int i = 0; i < entries; ++i)
            box->addItem(QStringLiteral("18000.51310.%1 [원재료-국내운반비 및 하역비 %1]").arg(i, 2, 10, QLatin1Char('0')));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        box->showPopup();
        QWidget* list = box->view()->window();
        QTRY_VERIFY(list->isVisible());
        const int need = ComboListWidth(box);
        QVERIFY2(box->view()->width() >= need, qPrintable(QStringLiteral("%1 < %2").arg(box->view()->width()).arg(need)));
        QVERIFY(box->view()->viewport()->width() >= box->view()->sizeHintForColumn(0));
        QVERIFY(list->screen()->availableGeometry().contains(list->frameGeometry()));
        box->hidePopup();
    }

    // A short list keeps the box's width.
    void shortEntriesKeepTheBoxWidth()
    {
        QWidget window;
        window.resize(600, 300);
        auto* box = new QComboBox(&window);
        box->setEditable(true);
        box->setGeometry(10, 10, 300, 24);
        box->addItems({QStringLiteral("1"), QStringLiteral("2")});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        box->showPopup();
        QTRY_VERIFY(box->view()->window()->isVisible());
        QCOMPARE(box->view()->window()->width(), 300);
        box->hidePopup();
    }
};

XOV_TEST_CLASS(TestComboLists)
#include "tst_combolists.moc"

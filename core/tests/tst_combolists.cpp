// The open list of a combo box is as wide as its widest entry, for boxes typed into too, and
// stays on the screen; its rows leave room above and below their Korean texts.
#include "combolists.h"
#include "controls.h"
#include "testmain.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QScreen>
#include <QTest>

namespace {
// A box of `width` pixels in a shown window with `entries`, its list opened.
QComboBox* openList(QWidget& window, bool editable, int width, const QStringList& entries, const QFont& font = QFont())
{
    window.resize(600, 400);
    auto* box = new QComboBox(&window);
    box->setEditable(editable);
    box->setMaxVisibleItems(20);
    if (font != QFont())
        box->setFont(font);
    box->setGeometry(10, 10, width, 24);
    box->addItems(entries);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return nullptr;
    box->showPopup();
    return box;
}
} // namespace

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
        QStringList texts;
        for (int i = 0; i < entries; ++i)
            texts << QStringLiteral("18000.51310.%1 [원재료-국내운반비 및 하역비 %1]").arg(i, 2, 10, QLatin1Char('0'));
        QWidget window;
        QComboBox* box = openList(window, editable, 120, texts);
        QVERIFY(box);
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
        QComboBox* box = openList(window, true, 300, {QStringLiteral("1"), QStringLiteral("2")});
        QVERIFY(box);
        QTRY_VERIFY(box->view()->window()->isVisible());
        QCOMPARE(box->view()->window()->width(), 300);
        box->hidePopup();
    }

    // Each row of the open list as the user sees it: the text's ink stays off the row's top and
    // bottom lines, also in the fixed-pitch font whose syllables fill the font's whole height.
    void rowsLeaveRoomAroundTheirTexts_data()
    {
        QTest::addColumn<bool>("fixedPitch");
        QTest::addColumn<bool>("editable");
        QTest::newRow("fixed pitch, typed into") << true << true;
        QTest::newRow("fixed pitch, list only") << true << false;
        QTest::newRow("program font, typed into") << false << true;
    }
    void rowsLeaveRoomAroundTheirTexts()
    {
        QFETCH(bool, fixedPitch);
        QFETCH(bool, editable);
        QFont font(QStringLiteral("NanumGothic"));
        font.setPointSize(9);
        QWidget window;
        QComboBox* box = openList(window, editable, 200,
                                  {QStringLiteral("48001 김철수"), QStringLiteral("48002 뷁뚫뛟"), QStringLiteral("48003 정하늘"),
                                   QStringLiteral("48004 빨강곬")},
                                  fixedPitch ? FixedPitchFont() : font);
        QVERIFY(box);
        QAbstractItemView* view = box->view();
        QTRY_VERIFY(view->window()->isVisible());
        const QImage shot = view->viewport()->grab().toImage();
        for (int r = 0; r < box->count(); ++r) {
            // The row as far as the list shows it (a list narrower than its rows scrolls sideways).
            const QRect item = view->visualRect(box->model()->index(r, 0));
            const QRect row = item.intersected(shot.rect());
            QCOMPARE(row.height(), item.height());
            // The row's own colour (highlighted or not) at its left edge, before the text.
            const QRgb back = shot.pixel(row.left(), row.center().y());
            auto inkOn = [&](int y) {
                for (int x = row.left(); x <= row.right(); ++x) {
                    const QRgb p = shot.pixel(x, y);
                    if (qAbs(qGray(p) - qGray(back)) > 60)
                        return true;
                }
                return false;
            };
            bool ink = false;
            for (int y = row.top(); y <= row.bottom(); ++y)
                ink = ink || inkOn(y);
            QVERIFY2(ink, qPrintable(box->itemText(r)));
            QVERIFY2(!inkOn(row.top()) && !inkOn(row.bottom()),
                     qPrintable(QStringLiteral("%1: row %2 px high, text touches its edge").arg(box->itemText(r)).arg(row.height())));
        }
        box->hidePopup();
    }
};

XOV_TEST_CLASS(TestComboLists)
#include "tst_combolists.moc"

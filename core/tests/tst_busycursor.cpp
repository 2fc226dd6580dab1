// The query routines' busy cursor with the widgets' services installed.
#include "connections.h"
#include "testdatabase.h"
#include "testmain.h"

#include <QApplication>
#include <QTest>

class TestBusyCursor : public QObject {
    Q_OBJECT

private slots:
    // A query leaves the caller's busy cursor as it was, and shows none of its own after it ends.
    void busyCursorOfCallerSurvives()
    {
        TestDatabase db;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        RecordSet rs;
        OpenQuery("select 1 from dual", rs);
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        QApplication::restoreOverrideCursor();
        QVERIFY(!QApplication::overrideCursor());
        OpenQuery("select 1 from dual", rs);
        QVERIFY(!QApplication::overrideCursor());
    }

};

XOV_TEST_CLASS(TestBusyCursor)
#include "tst_busycursor.moc"

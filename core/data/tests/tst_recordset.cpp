// A DATE reads the same whatever the driver hands over: the embedded engine's text or the ODBC
// driver's date and time.
#include "recordset.h"
#include "testmain.h"

#include <QTest>

class TestRecordSet : public QObject {
    Q_OBJECT

private slots:
    void dateIsOneFormWhateverTheDriver()
    {
        RecordSet rs;
        rs.reset({"engine", "odbc", "day", "none"});
        const QByteArray engine("2024-03-01 08:30:00");
        rs.appendDate(engine.constData(), int(engine.size()));
        rs.appendCell(QDateTime(QDate(2024, 3, 1), QTime(8, 30)));
        rs.appendCell(QDate(2024, 3, 1));
        rs.appendCell(QVariant(QMetaType(QMetaType::QDateTime)));
        rs.finishRows();

        const QDateTime at(QDate(2024, 3, 1), QTime(8, 30));
        QCOMPARE(rs.text("engine"), QStringLiteral("2024-03-01 08:30:00"));
        QCOMPARE(rs.text("odbc"), QStringLiteral("2024-03-01 08:30:00"));
        QCOMPARE(rs.text("day"), QStringLiteral("2024-03-01 00:00:00"));
        QCOMPARE(rs.value("engine"), QVariant(at));
        QCOMPARE(rs.value("odbc"), QVariant(at));
        QCOMPARE(rs.dateTime("day"), QDate(2024, 3, 1).startOfDay());
        QVERIFY(rs.isNull("none"));
        QCOMPARE(rs.text("none"), QString());

        // The usual filter compares the DATE's text.
        rs.setFilter("odbc", "2024-03-01 08:30:00");
        QCOMPARE(rs.recordCount(), 1);
        rs.setFilter("odbc", "2024-03-01T08:30:00.000");
        QCOMPARE(rs.recordCount(), 0);
    }
};

XOV_TEST_CLASS(TestRecordSet)
#include "tst_recordset.moc"

// The most rows a page takes from a sheet: the reading stops at the first cell past them, so
// that a sheet far too long is refused at once, in either format.
#include "sheetfiles.h"
#include "testmain.h"
#include "workbook.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
QList<QVariantList> numberedRows(int rows)
{
    QList<QVariantList> out;
    for (int r = 1; r <= rows; ++r)
        out << QVariantList{r, QStringLiteral("줄%1").arg(r)};
    return out;
}
} // namespace

class TestWorkbookRows : public QObject {
    Q_OBJECT

private slots:
    // Up to the limit the sheet is read whole; past it, usedRows() is above the limit and no cell
    // past the limit is held.
    void stopsPastTheLimit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("usedRows");      // -1: above the limit
        for (const char* ext : {"xls", "xlsx"}) {
            const QString name = QStringLiteral("rows.") + QLatin1String(ext);
            QTest::addRow("%s: no limit", ext) << name << 0 << 5;
            QTest::addRow("%s: as many rows as the limit", ext) << name << 5 << 5;
            QTest::addRow("%s: two rows past it", ext) << name << 3 << -1;
        }
    }
    void stopsPastTheLimit()
    {
        QFETCH(QString, name);
        QFETCH(int, limit);
        QFETCH(int, usedRows);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QVERIFY(WriteTestSheet(path, numberedRows(5)));
        Workbook wb;
        wb.setRowLimit(limit);
        QString error;
        QVERIFY(wb.open(path, &error));
        QVERIFY2(wb.selectSheet(0, &error), qPrintable(error));
        QVERIFY(error.isEmpty());
        if (usedRows < 0)
            QVERIFY2(wb.usedRows() > limit, qPrintable(QString::number(wb.usedRows())));
        else
            QCOMPARE(wb.usedRows(), usedRows);
        const int held = limit > 0 ? std::min(limit, 5) : 5;
        QCOMPARE(wb.text(held, 2), QStringLiteral("줄%1").arg(held));
        for (int r = held + 1; r <= 5; ++r) {
            QVERIFY(wb.value(r, 1).isNull());
            QVERIFY(wb.text(r, 2).isEmpty());
        }
        // The limit stays for the next workbook.
        wb.close();
        QCOMPARE(wb.rowLimit(), limit);
    }

    // The reading stops soon after the limit: a package whose sheet is broken off past its middle
    // is damaged when read to its end, and past the limit long before that.
    void stopsBeforeTheRest()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("long.xlsx"));
        QVERIFY(WriteTestFile(path, BrokenOffXlsxBytes(numberedRows(30000))));
        Workbook wb;
        QString error;
        QVERIFY(wb.open(path, &error));
        QVERIFY(!wb.selectSheet(0, &error));
        QVERIFY2(error.startsWith(QStringLiteral("엑셀 파일이 아니거나 손상된 파일입니다.")), qPrintable(error));
        wb.setRowLimit(10000);
        QVERIFY(wb.open(path, &error));
        QVERIFY2(wb.selectSheet(0, &error), qPrintable(error));
        QVERIFY2(wb.usedRows() > 10000, qPrintable(QString::number(wb.usedRows())));
        QCOMPARE(wb.text(10000, 2), QStringLiteral("줄10000"));
    }
};

XOV_TEST_CLASS(TestWorkbookRows)
#include "tst_workbookrows.moc"

// Reading workbooks: the same cells from .xlsx (shared or inline strings) and .xls files written by
// other programs, sheets by position, the used area, damaged files and long sheets.
#include "memorylimit.h"
#include "messages.h"
#include "sheetfiles.h"
#include "testmain.h"
#include "widgetmessages.h"
#include "workbook.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <xlsxwriter.h>

namespace {

QString Fixture(const char* name)
{
    return QStringLiteral(XOV_TEST_DATA "/") + QLatin1String(name);
}

QByteArray Digest(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// A small package written by hand the way other programs write them: the workbook at a path of
// its own, elements with a namespace prefix, rows and cells without their reference, rich and
// phonetic texts, an ISO date cell, an error cell and the 1904 date system.
Entries HandWrittenPackage()
{
    const QByteArray ns = "xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                          "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
    return {
        {"[Content_Types].xml", "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
        {"_rels/.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"book/main.xml\"/>"
         "</Relationships>"},
        {"book/main.xml",
         "<x:workbook " + ns + "><x:workbookPr date1904=\"1\"/><x:sheets>"
         "<x:sheet name=\"첫째\" sheetId=\"1\" r:id=\"s1\"/><x:sheet name=\"둘째\" sheetId=\"2\" r:id=\"s2\"/>"
         "</x:sheets></x:workbook>"},
        {"book/_rels/main.xml.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"s1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"sheets/one.xml\"/>"
         "<Relationship Id=\"s2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"/book/sheets/two.xml\"/>"
         "<Relationship Id=\"t\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" Target=\"strings.xml\"/>"
         "<Relationship Id=\"st\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>"
         "</Relationships>"},
        {"book/strings.xml",
         "<x:sst " + ns + "><x:si><x:t>첫 텍스트</x:t></x:si>"
         "<x:si><x:r><x:rPr><x:b/></x:rPr><x:t xml:space=\"preserve\">굵게 </x:t></x:r><x:r><x:t>보통</x:t></x:r>"
         "<x:rPh sb=\"0\" eb=\"1\"><x:t>ふりがな</x:t></x:rPh></x:si></x:sst>"},
        {"book/styles.xml",
         "<x:styleSheet " + ns + "><x:cellXfs count=\"2\"><x:xf numFmtId=\"0\"/><x:xf numFmtId=\"14\"/></x:cellXfs></x:styleSheet>"},
        {"book/sheets/one.xml",
         "<x:worksheet " + ns + "><x:sheetData>"
         "<x:row><x:c t=\"s\"><x:v>0</x:v></x:c><x:c t=\"s\"><x:v>1</x:v></x:c><x:c><x:v>12.5</x:v></x:c></x:row>"
         "<x:row><x:c t=\"inlineStr\"><x:is><x:r><x:t>인라인</x:t></x:r><x:r><x:t> 문자</x:t></x:r></x:is></x:c>"
         "<x:c t=\"d\"><x:v>2023-07-03</x:v></x:c><x:c t=\"e\"><x:f>1/0</x:f><x:v>#DIV/0!</x:v></x:c>"
         "<x:c s=\"1\"><x:v>0</x:v></x:c></x:row>"
         "<x:row r=\"5\"><x:c r=\"B5\" t=\"s\"><x:v>0</x:v></x:c></x:row>"
         "</x:sheetData></x:worksheet>"},
        {"book/sheets/two.xml", "<x:worksheet " + ns + "><x:sheetData/></x:worksheet>"},
    };
}

Entries Replaced(Entries entries, const QString& name, const QByteArray& data)
{
    for (auto& e : entries) {
        if (e.first == name)
            e.second = data;
    }
    return entries;
}

// A workbook of `rows` rows and 10 columns: a text, a date and eight numbers per row.
void WriteLargeWorkbook(const QString& path, int rows)
{
    lxw_workbook* wb = workbook_new(path.toUtf8().constData());
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    lxw_format* dateFormat = workbook_add_format(wb);
    format_set_num_format(dateFormat, "yyyy-mm-dd");
    for (int r = 0; r < rows; ++r) {
        worksheet_write_string(ws, r, 0, QStringLiteral("거래처%1").arg(r + 1).toUtf8().constData(), nullptr);
        lxw_datetime dt{2024, 1 + r % 12, 1 + r % 28, 0, 0, 0};
        worksheet_write_datetime(ws, r, 1, &dt, dateFormat);
        for (int c = 2; c < 10; ++c)
            worksheet_write_number(ws, r, c, r * 10 + c + (c % 2 ? 0.5 : 0), nullptr);
    }
    QCOMPARE(workbook_close(wb), LXW_NO_ERROR);
}

// Opens a hand-written package in `dir` whose only sheet holds `written` as the stored value of A1.
bool openOneValue(Workbook& wb, const QTemporaryDir& dir, const QByteArray& written)
{
    const QString path = dir.filePath(QStringLiteral("one value.xlsx"));
    const QByteArray ns = "xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
    WriteAll(path, Zip(Replaced(HandWrittenPackage(), QStringLiteral("book/sheets/one.xml"),
                                "<x:worksheet " + ns + "><x:sheetData><x:row><x:c><x:v>" + written
                                    + "</x:v></x:c></x:row></x:sheetData></x:worksheet>")));
    return wb.open(path) && wb.selectSheet(0);
}

// The lines of a long sheet: the heading 거래처, 품목, 금액, then `lines` lines, each with a
// customer of its own, one of fifty items and an amount (a formula's saved result with
// `formulas`).
QList<QVariantList> LongSheetRows(int lines, bool formulas = false)
{
    QList<QVariantList> rows{{QStringLiteral("거래처"), QStringLiteral("품목"), QStringLiteral("금액")}};
    for (int r = 1; r <= lines; ++r) {
        const QVariant amount = formulas ? TestFormula(double(r * 100)) : QVariant(double(r * 100));
        rows << QVariantList{QStringLiteral("거래처 %1 사료농장").arg(r), QStringLiteral("배합사료 %1호").arg(r % 50), amount};
    }
    return rows;
}

// The bytes of a text as a .xls file's wide characters.
QByteArray WideChars(const QString& text)
{
    QByteArray out;
    for (QChar c : text)
        PutLe(out, c.unicode(), 2);
    return out;
}

// A .xls file of `rows` whose Workbook stream `change` altered before it was put in its
// compound file.
QByteArray XlsChanged(const QList<QVariantList>& rows, const std::function<void(QByteArray&)>& change)
{
    QByteArray stream = testxls::Stream(rows, QStringLiteral("Sheet1"));
    change(stream);
    return testxls::Compound(stream, false);
}

// Sets the 16-bit field at `at` of a stream.
void Put16(QByteArray& stream, qsizetype at, quint16 value)
{
    stream[at] = char(value & 0xFF);
    stream[at + 1] = char(value >> 8);
}

// The records of a stream of one type.
QList<testxls::RecordAt> RecordsOf(const QByteArray& stream, quint16 type)
{
    QList<testxls::RecordAt> out;
    for (const testxls::RecordAt& r : testxls::Records(stream))
        if (r.type == type)
            out << r;
    return out;
}

// A one-sheet package whose sheet is the heading 품목, 금액 and a line 사료 with `cell` as B2.
QByteArray PackageWithCell(const QByteArray& cell)
{
    const QByteArray ns = "xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
    return Zip(Replaced(HandWrittenPackage(), QStringLiteral("book/sheets/one.xml"),
                        "<x:worksheet " + ns + "><x:sheetData>"
                        "<x:row r=\"1\"><x:c r=\"A1\" t=\"inlineStr\"><x:is><x:t>품목</x:t></x:is></x:c>"
                        "<x:c r=\"B1\" t=\"inlineStr\"><x:is><x:t>금액</x:t></x:is></x:c></x:row>"
                        "<x:row r=\"2\"><x:c r=\"A2\" t=\"inlineStr\"><x:is><x:t>사료</x:t></x:is></x:c>" + cell
                        + "</x:row></x:sheetData></x:worksheet>"));
}

} // namespace

class TestWorkbook : public QObject {
    Q_OBJECT

private slots:
    void sameCellsInEveryFormat_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("xlsx, shared strings") << Fixture("cardlist.xlsx");
        QTest::newRow("xlsx, inline strings") << Fixture("cardlist-inline.xlsx");
        QTest::newRow("xls") << Fixture("cardlist.xls");
    }

    void sameCellsInEveryFormat()
    {
        QFETCH(QString, file);
        const QByteArray before = Digest(file);
        const QDateTime modified = QFileInfo(file).lastModified();
        {
            ScriptedMessageService msgs;
            Workbook wb;
            QVERIFY(OpenWorkbook(wb, file));
            QVERIFY(msgs.boxes.isEmpty());
            QCOMPARE(wb.sheetNames(), (QStringList{QStringLiteral("카드"), QStringLiteral("매출")}));
            QCOMPARE(wb.currentSheet(), 0);
            // Row 6 holds one cell in column C; the formatted empty cells of column F and of row 7
            // do not count.
            QCOMPARE(wb.usedRows(), 6);
            QCOMPARE(wb.usedCols(), 5);

            struct Expect {
                int row, col;
                QVariant value;
                QString text;
            };
            const QList<Expect> cells = {
                {1, 1, QStringLiteral("승인일"), QStringLiteral("승인일")},
                {1, 5, QStringLiteral("비고"), QStringLiteral("비고")},
                {1, 6, QVariant(), QString()},
                {2, 1, QDate(2023, 7, 3), QStringLiteral("2023-07-03")},
                {2, 2, QStringLiteral("00123"), QStringLiteral("00123")},
                {2, 3, QStringLiteral("1234-5678-9012-3456"), QStringLiteral("1234-5678-9012-3456")},
                {2, 4, 1234.5, QStringLiteral("1234.5")},
                {2, 5, QStringLiteral("  공백 포함 "), QStringLiteral("  공백 포함 ")},
                {3, 1, QDate(2023, 12, 31), QStringLiteral("2023-12-31")},
                {3, 2, QVariant(), QString()},
                {3, 3, QStringLiteral("Hello"), QStringLiteral("Hello")},
                {3, 4, 1500.0, QStringLiteral("1500")},
                {3, 5, QTime(9, 15), QStringLiteral("09:15:00")},
                {4, 1, QVariant(), QString()},
                {5, 1, QDateTime(QDate(2024, 2, 29), QTime(14, 30)), QStringLiteral("2024-02-29 14:30:00")},
                {5, 2, 42.0, QStringLiteral("42")},
                {5, 3, QVariant(), QString()},
                {5, 4, -0.25, QStringLiteral("-0.25")},
                {5, 5, QStringLiteral("끝"), QStringLiteral("끝")},
                {6, 1, QVariant(), QString()},
                {6, 3, QStringLiteral("마지막"), QStringLiteral("마지막")},
                {7, 6, QVariant(), QString()},
                {0, 0, QVariant(), QString()},
                {100, 100, QVariant(), QString()},
            };
            for (const auto& e : cells) {
                const QByteArray where = QStringLiteral("cell (%1, %2)").arg(e.row).arg(e.col).toUtf8();
                const QVariant v = wb.value(e.row, e.col);
                QVERIFY2(v.typeId() == e.value.typeId(), where.constData());
                QVERIFY2(v == e.value, where + ": " + v.toString().toUtf8());
                QVERIFY2(wb.text(e.row, e.col) == e.text, where + ": " + wb.text(e.row, e.col).toUtf8());
            }
        }
        // Reading leaves the file as it was.
        QCOMPARE(Digest(file), before);
        QCOMPARE(QFileInfo(file).lastModified(), modified);
    }

    void secondSheetByPosition_data() { sameCellsInEveryFormat_data(); }

    void secondSheetByPosition()
    {
        QFETCH(QString, file);
        ScriptedMessageService msgs;
        Workbook wb;
        QVERIFY(OpenWorkbook(wb, file, 1));
        QCOMPARE(wb.currentSheet(), 1);
        QCOMPARE(wb.usedRows(), 3);
        QCOMPARE(wb.usedCols(), 3);
        QCOMPARE(wb.value(1, 1), QVariant(QStringLiteral("두번째")));
        QCOMPARE(wb.value(1, 2), QVariant(7.0));
        QCOMPARE(wb.text(1, 3), QStringLiteral("12345678901"));
        QVERIFY(wb.value(2, 1).isNull());
        QCOMPARE(wb.text(3, 2), QStringLiteral("x"));

        // Back to the first sheet in the same workbook.
        QVERIFY(wb.selectSheet(0));
        QCOMPARE(wb.usedRows(), 6);
        QCOMPARE(wb.text(6, 3), QStringLiteral("마지막"));

        // A position past the last sheet: one box naming the position and the file.
        QVERIFY(!OpenWorkbook(wb, file, 2));
        QCOMPARE(msgs.boxes.size(), 1);
        QVERIFY(msgs.boxes[0].text.startsWith(QStringLiteral("3번째 시트가 없습니다.")));
        QVERIFY(msgs.boxes[0].text.contains(QFileInfo(file).fileName()));
        QVERIFY(!wb.isOpen());
        QCOMPARE(wb.usedRows(), 0);
    }

    void unreadableFileGivesOneMessage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");     // empty: the file does not exist
        QTest::addColumn<QString>("message");

        const QString damaged = QStringLiteral("엑셀 파일이 아니거나 손상된 파일입니다.");
        const QByteArray xlsx = ReadAll(Fixture("cardlist.xlsx"));
        const QByteArray xls = ReadAll(Fixture("cardlist.xls"));
        QTest::newRow("truncated xlsx") << "거래.xlsx" << xlsx.left(xlsx.size() / 2) << damaged;
        QTest::newRow("xlsx cut just before its end") << "거래.xlsx" << xlsx.left(xlsx.size() - 10) << damaged;
        QTest::newRow("text renamed xlsx") << "memo.xlsx" << QByteArray("승인일\t승인번호\n2023-07-03\t00123\n") << damaged;
        QTest::newRow("text renamed xls") << "memo.xls" << QByteArray("just text, no workbook\n") << damaged;
        QTest::newRow("truncated xls") << "old.xls" << xls.left(1024) << damaged;
        QTest::newRow("xls with a password") << "잠금.xls" << ReadAll(Fixture("locked.xls"))
                                             << QStringLiteral("암호가 걸린 엑셀 파일은 읽을 수 없습니다.");
        // A package saved with a password is a compound file of its encrypted parts.
        QTest::newRow("xlsx with a password") << "잠금.xlsx" << testxls::Compound(QByteArray(5000, 'x'), false, QStringLiteral("EncryptedPackage"))
                                              << QStringLiteral("암호가 걸린 엑셀 파일은 읽을 수 없습니다.");
        QTest::newRow("empty file") << "empty.xlsx" << QByteArray() << damaged;
        QTest::newRow("missing file") << "없는파일.xlsx" << QByteArray() << QStringLiteral("파일을 찾을 수 없습니다.");
    }

    void unreadableFileGivesOneMessage()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        if (QTest::currentDataTag() != QByteArray("missing file"))
            WriteAll(path, content);

        ScriptedMessageService msgs;
        Workbook wb;
        QVERIFY(!OpenWorkbook(wb, path));
        QCOMPARE(msgs.boxes.size(), 1);
        QVERIFY2(msgs.boxes[0].text.startsWith(message), msgs.boxes[0].text.toUtf8().constData());
        QVERIFY(msgs.boxes[0].text.contains(name));
        QVERIFY(!wb.isOpen());
        QCOMPARE(wb.usedRows(), 0);
        QVERIFY(wb.value(1, 1).isNull());
        if (QFileInfo::exists(path))
            QCOMPARE(ReadAll(path), content);      // nothing written to it
    }

    // A formula cell reads as the result saved with it, a figure as the sheet shows it (15
    // significant digits); a formula saved without its result, a .xls number cell whose double
    // stands for other digits than were typed and a result past 2^53 cannot be read: the cell
    // says why, naming its column. Both formats alike.
    void formulasAndLongNumbers_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QVariant>("cell");        // B2, under the heading "금액"
        QTest::addColumn<QString>("text");         // what B2 reads
        QTest::addColumn<QString>("why");          // the start of unreadable()'s sentence, or empty

        const QString noResult = QStringLiteral("금액 칸의 수식 결과가 파일에 저장되어 있지 않습니다.\n");
        for (const char* ext : {"xls", "xlsx"}) {
            const QString file = QStringLiteral("sheet.") + QLatin1String(ext);
            const auto row = [ext](const char* name) -> QTestData& { return QTest::addRow("%s: %s", ext, name); };
            row("formula's whole result") << file << TestFormula(1100.0) << "1100" << "";
            row("formula's result as shown") << file << TestFormula(110.00000000000001) << "110" << "";
            row("negative fraction result") << file << TestFormula(-0.1 - 0.2) << "-0.3" << "";
            row("sixteen-digit whole result") << file << TestFormula(1234567890123456.0) << "1234567890123456" << "";
            row("text result") << file << TestFormula(QStringLiteral("합계")) << "합계" << "";
            row("truth result") << file << TestFormula(true) << "TRUE" << "";
            row("result without its value") << file << TestUnsavedFormula() << "" << noResult;
            row("result past 2^53") << file << TestFormula(12345678901234567.0) << "12345678901234568"
                                    << "금액 칸의 수식 결과 12345678901234568은(는) 저장할 수 없습니다.\n수식 결과는 15자리까지만 정확합니다.";
            row("number of 15 figures") << file << QVariant(1234567.12345678) << "1234567.12345678" << "";
            row("whole number below 2^53") << file << QVariant(9007199254740991.0) << "9007199254740991" << "";
        }
        // A .xls number cell keeps only a double: more figures than typed digits can be told from.
        QTest::newRow("xls: number of 17 digits") << "sheet.xls" << QVariant(12345678901234567.0) << "12345678901234568"
                                                  << "금액 칸의 숫자 12345678901234568은(는) 입력한 그대로인지 알 수 없어 저장할 수 없습니다.\n";
        QTest::newRow("xls: fraction of 17 figures") << "sheet.xls" << QVariant(0.1 + 0.2) << "0.30000000000000004"
                                                     << "금액 칸의 숫자 0.30000000000000004은(는)";
        // A formula's result and a number under a date format read as the date.
        QTest::newRow("xls: formula result under a date format") << "sheet.xls" << TestFormula(QDate(2024, 3, 5)) << "2024-03-05" << "";
        QTest::newRow("xls: number under a date format") << "sheet.xls" << QVariant(QDate(2023, 12, 31)) << "2023-12-31" << "";
        // A .xlsx number cell keeps the digits as written.
        QTest::newRow("xlsx: number of 17 digits") << "sheet.xlsx" << QVariant(qlonglong(12345678901234567)) << "12345678901234567" << "";
    }

    void formulasAndLongNumbers()
    {
        QFETCH(QString, file);
        QFETCH(QVariant, cell);
        QFETCH(QString, text);
        QFETCH(QString, why);
        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        QVERIFY(WriteTestSheet(path, {{QStringLiteral("품목"), QStringLiteral("금액")}, {QStringLiteral("사료"), cell, 7.0}}));
        ScriptedMessageService msgs;
        Workbook wb;
        QVERIFY(OpenWorkbook(wb, path));
        QVERIFY(msgs.boxes.isEmpty());
        QCOMPARE(wb.usedRows(), 2);
        QCOMPARE(wb.usedCols(), 3);
        QCOMPARE(wb.text(2, 2), text);
        const QString said = wb.unreadable(2, 2, QStringLiteral("금액"));
        if (why.isEmpty())
            QVERIFY2(said.isEmpty(), qPrintable(said));
        else
            QVERIFY2(said.startsWith(why), qPrintable(said));
        // The cells beside it read as they are.
        QCOMPARE(wb.text(2, 1), QStringLiteral("사료"));
        QCOMPARE(wb.text(2, 3), QStringLiteral("7"));
        QVERIFY(wb.unreadable(2, 1, QStringLiteral("품목")).isEmpty());
        QVERIFY(wb.unreadable(9, 9, QStringLiteral("품목")).isEmpty());
    }

    // A small .xls workbook keeps its records in the compound file's mini stream.
    void smallXlsInTheMiniStream()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("작은.xls"));
        WriteAll(path, TestXlsBytes({{QStringLiteral("금액"), TestFormula(1100.0), 5.0}}, QStringLiteral("작은"), {.miniStream = true}));
        QVERIFY(QFileInfo(path).size() < 4096);
        ScriptedMessageService msgs;
        Workbook wb;
        QVERIFY(OpenWorkbook(wb, path));
        QCOMPARE(wb.sheetNames(), QStringList{QStringLiteral("작은")});
        QCOMPARE((QStringList{wb.text(1, 1), wb.text(1, 2), wb.text(1, 3)}), (QStringList{"금액", "1100", "5"}));
    }

    void handWrittenPackage_data()
    {
        QTest::addColumn<bool>("deflated");
        QTest::newRow("stored") << false;
        QTest::newRow("deflated") << true;
    }

    void handWrittenPackage()
    {
        QFETCH(bool, deflated);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hand.xlsx"));
        WriteAll(path, Zip(HandWrittenPackage(), deflated));
        Workbook wb;
        QString error;
        QVERIFY2(wb.open(path, &error), error.toUtf8().constData());
        QCOMPARE(wb.sheetNames(), (QStringList{QStringLiteral("첫째"), QStringLiteral("둘째")}));
        QVERIFY(wb.selectSheet(0, &error));
        QCOMPARE(wb.usedRows(), 5);
        QCOMPARE(wb.usedCols(), 4);
        QCOMPARE(wb.text(1, 1), QStringLiteral("첫 텍스트"));
        QCOMPARE(wb.text(1, 2), QStringLiteral("굵게 보통"));
        QCOMPARE(wb.value(1, 3), QVariant(12.5));
        QCOMPARE(wb.text(2, 1), QStringLiteral("인라인 문자"));
        QCOMPARE(wb.value(2, 2), QVariant(QDate(2023, 7, 3)));
        QCOMPARE(wb.text(2, 3), QStringLiteral("#DIV/0!"));
        QCOMPARE(wb.value(2, 4), QVariant(QDate(1904, 1, 1)));     // day 0 of the 1904 system
        QCOMPARE(wb.text(5, 2), QStringLiteral("첫 텍스트"));
        QVERIFY(wb.selectSheet(1));
        QCOMPARE(wb.usedRows(), 0);
        QCOMPARE(wb.usedCols(), 0);
        QVERIFY(wb.value(1, 1).isNull());
    }

    // A number cell reads as the sheet writes it, every digit, without an exponent: figures past
    // what a double keeps are not rounded on the way in.
    void numbersReadAsWritten_data()
    {
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QString>("text");
        QTest::newRow("17 digits") << QByteArray("12345678901234567") << "12345678901234567";
        QTest::newRow("20 digits") << QByteArray("99999999999999999999") << "99999999999999999999";
        QTest::newRow("past 2^53") << QByteArray("9007199254740993") << "9007199254740993";
        QTest::newRow("an exponent") << QByteArray("1.2345678901234567E+16") << "12345678901234567";
        QTest::newRow("a small exponent") << QByteArray("1E-6") << "0.000001";
        QTest::newRow("a large round figure") << QByteArray("1E+20") << "100000000000000000000";
        QTest::newRow("a fraction of 17 figures") << QByteArray("0.30000000000000004") << "0.30000000000000004";
        QTest::newRow("a short fraction") << QByteArray("-1234.5") << "-1234.5";
        QTest::newRow("a whole number") << QByteArray("1500") << "1500";
        // The one grammar of a figure, with the stored exponent: separators and blanks are taken.
        QTest::newRow("a thousands separator") << QByteArray("1,234") << "1234";
        QTest::newRow("a lower-case exponent") << QByteArray("-2.5e3") << "-2500";
        QTest::newRow("a three-digit exponent") << QByteArray("1.5E+005") << "150000";
        QTest::newRow("a three-digit negative exponent") << QByteArray("2.5E-003") << "0.0025";
    }
    // A stored value outside that grammar stays the cell's text.
    void storedTextsNoNumber_data()
    {
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("nan") << QByteArray("nan");
        QTest::newRow("inf") << QByteArray("inf");
        QTest::newRow("a blank before the exponent") << QByteArray("1 E5");
        QTest::newRow("an exponent past 400") << QByteArray("1E999");
        // Separators stand between groups of three digits only: a decimal comma of another tool is no number.
        QTest::newRow("a decimal comma") << QByteArray("1,5");
        QTest::newRow("commas between any digits") << QByteArray("12,34,5");
    }
    void storedTextsNoNumber()
    {
        QFETCH(QByteArray, written);
        QTemporaryDir dir;
        Workbook wb;
        QVERIFY(openOneValue(wb, dir, written));
        QCOMPARE(wb.text(1, 1), QString::fromLatin1(written));
        QCOMPARE(wb.value(1, 1).typeId(), int(QMetaType::QString));
    }
    void numbersReadAsWritten()
    {
        QFETCH(QByteArray, written);
        QFETCH(QString, text);
        QTemporaryDir dir;
        Workbook wb;
        QVERIFY(openOneValue(wb, dir, written));
        QCOMPARE(wb.text(1, 1), text);
        QCOMPARE(wb.value(1, 1).typeId(), int(QMetaType::Double));
    }

    void damagedPackage_data()
    {
        QTest::addColumn<QByteArray>("content");
        const Entries good = HandWrittenPackage();
        const QByteArray sheet = good[6].second;
        QTest::newRow("sheet cut in the middle")
            << Zip(Replaced(good, "book/sheets/one.xml", sheet.left(sheet.size() / 2)));
        QTest::newRow("workbook part not xml") << Zip(Replaced(good, "book/main.xml", "\x01\x02 no xml"));
        QTest::newRow("shared strings broken") << Zip(Replaced(good, "book/strings.xml", "<x:sst><x:si><x:t>a</x:si>"));
        QTest::newRow("no worksheet") << Zip(Replaced(good, "book/_rels/main.xml.rels", "<Relationships/>"));
        QTest::newRow("a zip of other files") << Zip({{"readme.txt", "hello"}});
        QByteArray flipped = Zip(good);
        flipped[flipped.indexOf("12.5")] = '7';                    // the entry's checksum no longer fits
        QTest::newRow("stored sheet with a changed byte") << flipped;
        // Past the cells: the rest of the sheet is read all the same and checked.
        const QByteArray padded = QByteArray(sheet).replace("</x:worksheet>", "<!--" + QByteArray(40000, '-').replace("--", "ab") + "--></x:worksheet>");
        QByteArray late = Zip(Replaced(good, "book/sheets/one.xml", padded));
        late[late.indexOf("ababab") + 30000] = 'c';
        QTest::newRow("changed byte after the cells") << late;
        QTest::newRow("deflated sheet cut short") << Zip(good, true, "book/sheets/one.xml");

        // A deflated sheet of a fixture with one byte of its compressed data changed.
        QByteArray deflated = ReadAll(Fixture("cardlist.xlsx"));
        const qint64 name = deflated.indexOf("xl/worksheets/sheet1.xml");
        const qint64 header = name - 30;
        QVERIFY(header >= 0 && deflated.mid(header, 4) == QByteArray("PK\x03\x04"));
        auto le = [&](qint64 at) { return quint8(deflated[at]) | quint8(deflated[at + 1]) << 8; };
        const qint64 data = header + 30 + le(header + 26) + le(header + 28);
        deflated[data + 200] = char(deflated[data + 200] ^ 0x5A);
        QTest::newRow("deflated sheet with a changed byte") << deflated;
        // A .xls file whose compound file does not hold together: never followed past its end or
        // round a loop (the first two the library that reads the other cells takes as they are).
        const QByteArray xls = TestXlsBytes({{QStringLiteral("금액"), TestFormula(1100.0)}});
        const auto patched = [&xls](qsizetype at, quint32 value, int bytes = 4) {
            QByteArray b = xls;
            for (int i = 0; i < bytes; ++i)
                b[at + i] = char((value >> (8 * i)) & 0xFF);
            return b;
        };
        // The allocation table is sector 0 (at 512), the directory sector 1 (at 1024), the stream
        // from sector 2 (at 1536) on; the Workbook entry is the directory's second.
        QTest::newRow("xls: stream larger than the file") << patched(1024 + 128 + 120, 0x7FFFFFF0);
        QTest::newRow("xls: sector chain in a loop") << patched(512 + 4 * 3, 2);
        QTest::newRow("xls: chain past the last sector") << patched(512 + 4 * 3, 5000);
        QTest::newRow("xls: directory past the file") << patched(48, 90000);
        QTest::newRow("xls: allocation table past the file") << patched(76, 90000);
        QTest::newRow("xls: file cut in the stream") << xls.left(xls.size() - 2000);
        // What the .xls reader checks of the structures it reads, whatever another reader makes of
        // them: a cell naming a text past the shared-string table, a table whose records end before
        // its texts, a record whose size is not its kind's, a stream cut short, a sheet not where
        // the workbook says, a number past the sheet's columns.
        const QList<QVariantList> long_ = LongSheetRows(2999);
        const QList<QVariantList> forty = LongSheetRows(39);
        QTest::newRow("xls: a cell naming a text past the shared strings") << XlsChanged(long_, [](QByteArray& s) {
            Put16(s, RecordsOf(s, 0x00FD).value(10).at + 4 + 6 + 2, 1);
        });
        QTest::newRow("xls: the shared strings' record a byte shorter") << XlsChanged(long_, [](QByteArray& s) {
            const testxls::RecordAt sst = RecordsOf(s, 0x00FC).value(0);
            Put16(s, sst.at + 2, quint16(sst.size - 1));
        });
        QTest::newRow("xls: a number's record 4 bytes longer") << XlsChanged(forty, [](QByteArray& s) {
            Put16(s, RecordsOf(s, 0x0203).value(3).at + 2, 18);
        });
        QTest::newRow("xls: a number's record 4 bytes shorter") << XlsChanged(forty, [](QByteArray& s) {
            Put16(s, RecordsOf(s, 0x0203).value(3).at + 2, 10);
        });
        QTest::newRow("xls: the Workbook stream 600 bytes shorter") << [&forty] {
            QByteArray file = TestXlsBytes(forty);
            const qsizetype size = 1024 + 128 + 120;     // the Workbook entry's size in the directory
            const quint32 was = quint32(quint8(file[size]) | quint8(file[size + 1]) << 8 | quint8(file[size + 2]) << 16);
            Put16(file, size, quint16((was - 600) & 0xFFFF));
            file[size + 2] = char(((was - 600) >> 16) & 0xFF);
            return file;
        }();
        QTest::newRow("xls: the sheet's place moved") << XlsChanged(forty, [](QByteArray& s) {
            const qsizetype at = RecordsOf(s, 0x0085).value(0).at + 4;
            Put16(s, at, quint16(quint8(s[at]) | quint8(s[at + 1]) << 8) + 4);
        });
        QTest::newRow("xls: a number in column 300")
            << XlsChanged({{QStringLiteral("품목"), QStringLiteral("금액")}, {QStringLiteral("사료"), 1100.0}}, [](QByteArray& s) {
                   Put16(s, RecordsOf(s, 0x0203).value(0).at + 4 + 2, 299);
               });
    }

    void damagedPackage()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("broken.xlsx"));
        WriteAll(path, content);
        ScriptedMessageService msgs;
        Workbook wb;
        QVERIFY(!OpenWorkbook(wb, path));
        QCOMPARE(msgs.texts(), QStringList{QStringLiteral("엑셀 파일이 아니거나 손상된 파일입니다.\n") + path});
        QVERIFY(!wb.isOpen());
        QCOMPARE(wb.usedRows(), 0);
    }

    // A workbook of Excel 5 and 95: its names and texts in bytes of the Korean code page.
    void excel95Workbook()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("옛날.xls"));
        WriteAll(path, TestXlsBytes({{QStringLiteral("품목"), QStringLiteral("금액"), QStringLiteral("날짜"), QStringLiteral("비고")},
                                     {QStringLiteral("배합사료"), 1100.5, QDate(2024, 3, 5), TestFormula(QStringLiteral("합계 금액"))},
                                     {QStringLiteral("Feed A"), TestFormula(7.0)}},
                                    QStringLiteral("거래 내역"), {.biff5 = true}));
        ScriptedMessageService msgs;
        Workbook wb;
        QVERIFY(OpenWorkbook(wb, path));
        QVERIFY(msgs.boxes.isEmpty());
        QCOMPARE(wb.sheetNames(), QStringList{QStringLiteral("거래 내역")});
        QCOMPARE(wb.usedRows(), 3);
        QCOMPARE(wb.usedCols(), 4);
        QCOMPARE(wb.text(1, 1), QStringLiteral("품목"));
        QCOMPARE(wb.text(2, 1), QStringLiteral("배합사료"));
        QCOMPARE(wb.text(2, 2), QStringLiteral("1100.5"));
        QCOMPARE(wb.value(2, 3), QVariant(QDate(2024, 3, 5)));
        QCOMPARE(wb.text(2, 4), QStringLiteral("합계 금액"));
        QCOMPARE(wb.text(3, 1), QStringLiteral("Feed A"));
        QCOMPARE(wb.text(3, 2), QStringLiteral("7"));
    }

    // Numbers as Excel writes most of them: in the 30 bits of an RK record, those side by side in a
    // row together in a MULRK record.
    void rkNumbers()
    {
        const QList<QVariantList> rows{{1.0, 2.0, 12.34, -7.0, 0.5},
                                       {QStringLiteral("x"), 300000000.0, 1234567.89, -0.01},
                                       {QVariant(), 45.0, QStringLiteral("y"), 0.0009765625}};
        const QByteArray stream = testxls::Stream(rows, QStringLiteral("Sheet1"), {.rkNumbers = true});
        QCOMPARE(RecordsOf(stream, 0x00BD).size(), 2);
        QCOMPARE(RecordsOf(stream, 0x027E).size(), 2);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("rk.xls"));
        WriteAll(path, TestXlsBytes(rows, QStringLiteral("Sheet1"), {.rkNumbers = true}));
        Workbook wb;
        QVERIFY(wb.open(path) && wb.selectSheet(0));
        QCOMPARE(wb.usedRows(), 3);
        QCOMPARE(wb.usedCols(), 5);
        const QStringList first{wb.text(1, 1), wb.text(1, 2), wb.text(1, 3), wb.text(1, 4), wb.text(1, 5)};
        QCOMPARE(first, (QStringList{"1", "2", "12.34", "-7", "0.5"}));
        const QStringList second{wb.text(2, 1), wb.text(2, 2), wb.text(2, 3), wb.text(2, 4)};
        QCOMPARE(second, (QStringList{"x", "300000000", "1234567.89", "-0.01"}));
        QCOMPARE(wb.value(3, 2), QVariant(45.0));
        QCOMPARE(wb.text(3, 4), QStringLiteral("0.0009765625"));
        QVERIFY(wb.value(3, 1).isNull());
    }

    // A long .xls sheet as Excel and LibreOffice write one: its texts in the shared-string table,
    // which goes on over many CONTINUE records.
    void longXlsSheet()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("거래 3000.xls"));
        const QList<QVariantList> rows = LongSheetRows(2999);
        QVERIFY(RecordsOf(testxls::Stream(rows, QStringLiteral("Sheet1")), 0x003C).size() >= 5);
        WriteAll(path, TestXlsBytes(rows));
        ScriptedMessageService msgs;
        Workbook wb;
        QVERIFY(OpenWorkbook(wb, path));
        QVERIFY(msgs.boxes.isEmpty());
        QCOMPARE(wb.usedRows(), 3000);
        QCOMPARE(wb.usedCols(), 3);
        for (const int r : {1, 2, 1001, 1500, 2999}) {
            QCOMPARE(wb.text(r + 1, 1), QStringLiteral("거래처 %1 사료농장").arg(r));
            QCOMPARE(wb.text(r + 1, 2), QStringLiteral("배합사료 %1호").arg(r % 50));
            QCOMPARE(wb.text(r + 1, 3), QString::number(r * 100));
        }
        QCOMPARE(wb.text(1, 2), QStringLiteral("품목"));
    }

    // Damaged and crafted files, by the part of the reader each one tries: the shared strings of a
    // .xls file, a sheet's far column, a record's size, a cell past the sheet, a formula's empty
    // value. Each gets the one box that says the file is damaged (never a password's box) or, for
    // a formula without its saved result, its cell says so: never the program's end, never more
    // than a little memory, never a part of the lines loaded without a word.
    void damagedFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<QString>("why");       // B2's refusal when the file opens; empty: B2 reads empty

        const QList<QVariantList> long_ = LongSheetRows(2999);
        const auto sharedString = [&long_](int line, int byte, quint8 value) {
            return XlsChanged(long_, [=](QByteArray& s) {
                const qsizetype text = s.indexOf(WideChars(QStringLiteral("거래처 %1 사료농장").arg(line)));
                QVERIFY(text > 3);
                s[text - 3 + byte] = char(value);
            });
        };
        QTest::newRow("xls shared strings: a text 256 characters longer") << "거래.xls" << sharedString(1000, 1, 0x01) << true << "";
        QTest::newRow("xls shared strings: a text 65,280 characters longer") << "거래.xls" << sharedString(1000, 1, 0xFF) << true << "";
        QTest::newRow("xls shared strings: a text one character shorter") << "거래.xls" << sharedString(1000, 0, 12) << true << "";
        QTest::newRow("xls shared strings: flags of a text with an extension") << "거래.xls" << sharedString(1500, 2, 0x05) << true << "";
        QTest::newRow("xls shared strings: flags of a text with runs") << "거래.xls" << sharedString(1500, 2, 0x09) << true << "";
        QTest::newRow("xls shared strings: flags of one byte a character") << "거래.xls" << sharedString(2000, 2, 0x00) << true << "";
        QTest::newRow("xls shared strings: one text more counted") << "거래.xls" << XlsChanged(long_, [](QByteArray& s) {
            const testxls::RecordAt sst = RecordsOf(s, 0x00FC).value(0);
            Put16(s, sst.at + 8, quint16(quint8(s[sst.at + 8]) | quint8(s[sst.at + 9]) << 8) + 1);
        }) << true << "";

        // The formula cells of 3,000 lines naming the column 16,384 of a sheet that holds 256.
        QTest::newRow("xls far column: formulas in column XFD") << "거래.xls" << XlsChanged(LongSheetRows(2999, true), [](QByteArray& s) {
            for (const testxls::RecordAt& r : RecordsOf(s, 0x0006))
                Put16(s, r.at + 4 + 2, 16383);
        }) << true << "";

        // A record's size changed in a sheet of 40 lines: none of its lines is loaded.
        const QList<QVariantList> forty = LongSheetRows(39);
        QTest::newRow("xls record size: a number's record as long as the next two") << "거래.xls"
            << XlsChanged(forty, [](QByteArray& s) { Put16(s, RecordsOf(s, 0x0203).value(3).at + 2, 14 + 14 + 14); }) << true << "";
        QTest::newRow("xls record size: a text cell's record taking in the number after it") << "거래.xls"
            << XlsChanged(forty, [](QByteArray& s) {
                   Put16(s, RecordsOf(s, 0x00FD).value(10).at + 2, 10 + 4 + 14);    // line 4's item and amount
               }) << true << "";
        QTest::newRow("xls record size: a text cell's record 2 bytes longer") << "거래.xls" << XlsChanged(forty, [](QByteArray& s) {
            Put16(s, RecordsOf(s, 0x00FD).value(7).at + 2, 12);
        }) << true << "";

        // A cell whose row or column lies past what the sheet holds.
        const QList<QVariantList> small{{QStringLiteral("품목"), QStringLiteral("금액")}, {QStringLiteral("사료"), TestFormula(1100.0)}};
        QTest::newRow("xls cell past the sheet: a formula in column 257") << "거래.xls" << XlsChanged(small, [](QByteArray& s) {
            Put16(s, RecordsOf(s, 0x0006).value(0).at + 4 + 2, 256);
        }) << true << "";
        QTest::newRow("xls cell past the sheet: a formula in column 65,536") << "거래.xls" << XlsChanged(small, [](QByteArray& s) {
            Put16(s, RecordsOf(s, 0x0006).value(0).at + 4 + 2, 0xFFFF);
        }) << true << "";

        // A formula written without calculating it: its value element there but empty.
        const QString noResult = QStringLiteral("금액 칸의 수식 결과가 파일에 저장되어 있지 않습니다.\n");
        QTest::newRow("xlsx empty value: <v></v>") << "거래.xlsx" << PackageWithCell("<x:c r=\"B2\"><x:f>1+1</x:f><x:v></x:v></x:c>")
                                                   << false << noResult;
        QTest::newRow("xlsx empty value: <v/>") << "거래.xlsx" << PackageWithCell("<x:c r=\"B2\"><x:f>1+1</x:f><x:v/></x:c>")
                                                << false << noResult;
        QTest::newRow("xlsx empty value: blanks") << "거래.xlsx" << PackageWithCell("<x:c r=\"B2\"><x:f>1+1</x:f><x:v> </x:v></x:c>")
                                                  << false << noResult;
        QTest::newRow("xlsx empty value of a truth") << "거래.xlsx" << PackageWithCell("<x:c r=\"B2\" t=\"b\"><x:f>1=1</x:f><x:v/></x:c>")
                                                     << false << noResult;
        // A formula whose result is the empty text saves it so: read as the empty text.
        QTest::newRow("xlsx empty text result") << "거래.xlsx" << PackageWithCell("<x:c r=\"B2\" t=\"str\"><x:f>\"\"</x:f><x:v></x:v></x:c>")
                                                << false << "";
    }

    void damagedFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, damaged);
        QFETCH(QString, why);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        WriteAll(path, content);
        ScriptedMessageService msgs;
        Workbook wb;
        bool opened = false;
        {
            xovtest::MemoryCeiling ceiling(qint64(512) << 20);
            if (!ceiling.set())
                QSKIP(qPrintable(ceiling.whyNot()));
            opened = OpenWorkbook(wb, path);
        }
        if (damaged) {
            QVERIFY2(!opened, qPrintable(QStringLiteral("read as a sheet of %1 rows").arg(wb.usedRows())));
            QCOMPARE(msgs.texts(), QStringList{QStringLiteral("엑셀 파일이 아니거나 손상된 파일입니다.\n") + path});
            QVERIFY(!wb.isOpen());
            QCOMPARE(wb.usedRows(), 0);
            QCOMPARE(ReadAll(path), content);      // nothing written to it
            return;
        }
        QVERIFY(opened);
        QVERIFY(msgs.boxes.isEmpty());
        QCOMPARE(wb.text(2, 1), QStringLiteral("사료"));
        QCOMPARE(wb.text(2, 2), QString());
        const QString said = wb.unreadable(2, 2, QStringLiteral("금액"));
        if (why.isEmpty())
            QVERIFY2(said.isEmpty(), qPrintable(said));
        else
            QVERIFY2(said.startsWith(why), qPrintable(said));
    }

    // A small package with a value in column A and one in the last column, XFD, on each of 20,000
    // rows: held by the cells it has, not as rows as wide as the sheet (that would take gigabytes).
    void farColumnHeldByItsCells()
    {
        const QByteArray ns = "xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
        QByteArray sheet = "<x:worksheet " + ns + "><x:sheetData>";
        for (int r = 1; r <= 20000; ++r) {
            const QByteArray n = QByteArray::number(r);
            sheet += "<x:row r=\"" + n + "\"><x:c r=\"A" + n + "\"><x:v>" + n + "</x:v></x:c><x:c r=\"XFD" + n
                     + "\" t=\"inlineStr\"><x:is><x:t>끝 " + n + "</x:t></x:is></x:c></x:row>";
        }
        sheet += "</x:sheetData></x:worksheet>";
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("넓은.xlsx"));
        WriteAll(path, Zip(Replaced(HandWrittenPackage(), QStringLiteral("book/sheets/one.xml"), sheet), true));
        qInfo("the package takes %lld bytes", QFileInfo(path).size());
        ScriptedMessageService msgs;
        Workbook wb;
        {
            xovtest::MemoryCeiling ceiling(qint64(256) << 20);
            if (!ceiling.set())
                QSKIP(qPrintable(ceiling.whyNot()));
            QVERIFY(OpenWorkbook(wb, path));
        }
        QVERIFY(msgs.boxes.isEmpty());
        QCOMPARE(wb.usedRows(), 20000);
        QCOMPARE(wb.usedCols(), 16384);
        for (const int r : {1, 2, 9999, 20000}) {
            QCOMPARE(wb.text(r, 1), QString::number(r));
            QCOMPARE(wb.value(r, 1), QVariant(double(r)));
            QCOMPARE(wb.text(r, 16384), QStringLiteral("끝 %1").arg(r));
            QCOMPARE(wb.text(r, 2), QString());
            QCOMPARE(wb.text(r, 16383), QString());
            QVERIFY(wb.value(r, 100).isNull());
        }
        QCOMPARE(wb.text(20001, 1), QString());
    }

    // A formula's result of 301 digits, refused: its box shows every digit, the figure wrapped
    // over lines as wide as the box, none cut at the box's edge.
    void longFigureShownWholeInItsBox()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("figures.xls"));
        QVERIFY(WriteTestSheet(path, {{QStringLiteral("품목"), QStringLiteral("금액")}, {QStringLiteral("사료"), TestFormula(1e300)}}));
        Workbook wb;
        QVERIFY(wb.open(path) && wb.selectSheet(0));
        const QString why = wb.unreadable(2, 2, QStringLiteral("금액"));
        QVERIFY2(why.startsWith(QStringLiteral("금액 칸의 수식 결과 1") + QString(300, u'0') + QStringLiteral("은(는) 저장할 수 없습니다.")),
                 qPrintable(why));

        WidgetMessageService boxes;
        QString shown, cut;
        bool seen = false;
        QTimer looker;
        QObject::connect(&looker, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            seen = true;
            const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            if (!label) {
                cut = QStringLiteral("no label");
            } else {
                shown = label->text();
                shown.remove(QChar(0x200B));
                // The label's text laid out as the label draws it, line by line, in its room.
                const QRect room = label->contentsRect();
                const QRect needed = label->fontMetrics().boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, label->text());
                if (needed.width() > room.width() || needed.height() > room.height())
                    cut = QStringLiteral("the text needs %1 x %2 px, the label gives %3 x %4")
                              .arg(needed.width()).arg(needed.height()).arg(room.width()).arg(room.height());
                const QRect onBox(label->mapTo(box, QPoint(0, 0)), label->size());
                if (!box->rect().contains(onBox))
                    cut += QStringLiteral(" the label reaches past the box");
                if (const QScreen* screen = box->screen(); screen && box->frameGeometry().width() > screen->availableGeometry().width())
                    cut += QStringLiteral(" the box is wider than the screen");
            }
            box->done(QMessageBox::Ok);
        });
        looker.start(20);
        boxes.box(why, QString(), MsgIcon::Exclamation, MsgButton::Ok);
        looker.stop();
        QVERIFY(seen);
        QCOMPARE(shown, why);
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
    }

    void numberFormatsDecideDates_data()
    {
        QTest::addColumn<QString>("format");       // empty: no format
        QTest::addColumn<double>("number");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");

        QTest::newRow("no format, whole") << QString() << 3.0 << QVariant(3.0) << "3";
        QTest::newRow("no format, fraction") << QString() << 0.1 << QVariant(0.1) << "0.1";
        QTest::newRow("large whole number") << QString() << 123456789012.0 << QVariant(123456789012.0) << "123456789012";
        QTest::newRow("thousands") << "#,##0" << 1234567.0 << QVariant(1234567.0) << "1234567";
        QTest::newRow("red negative") << "[Red]#,##0;[Red]-#,##0" << -1500.0 << QVariant(-1500.0) << "-1500";
        QTest::newRow("won sign quoted") << "#,##0\"원\"" << 1500.0 << QVariant(1500.0) << "1500";
        QTest::newRow("scientific") << "0.00E+00" << 1234.5 << QVariant(1234.5) << "1234.5";
        QTest::newRow("text format") << "@" << 42.0 << QVariant(42.0) << "42";
        QTest::newRow("general") << "General" << 7.25 << QVariant(7.25) << "7.25";
        QTest::newRow("iso date") << "yyyy-mm-dd" << 45110.0 << QVariant(QDate(2023, 7, 3)) << "2023-07-03";
        QTest::newRow("built-in short date") << "m/d/yy" << 45110.0 << QVariant(QDate(2023, 7, 3)) << "2023-07-03";
        QTest::newRow("korean locale date") << "[$-412]yyyy\"년\" m\"월\" d\"일\";@" << 45291.0
                                            << QVariant(QDate(2023, 12, 31)) << "2023-12-31";
        QTest::newRow("month name") << "mmm" << 45110.0 << QVariant(QDate(2023, 7, 3)) << "2023-07-03";
        QTest::newRow("date with time") << "yyyy/mm/dd hh:mm" << 45351.75
                                        << QVariant(QDateTime(QDate(2024, 2, 29), QTime(18, 0))) << "2024-02-29 18:00:00";
        QTest::newRow("time am pm") << "h:mm AM/PM" << 0.75 << QVariant(QTime(18, 0)) << "18:00:00";
        QTest::newRow("minutes and seconds") << "mm:ss" << 0.5 / 24 << QVariant(QTime(0, 30)) << "00:30:00";
        QTest::newRow("elapsed hours stay a number") << "[h]:mm" << 1.5 << QVariant(1.5) << "1.5";
        QTest::newRow("first of march 1900") << "yyyy-mm-dd" << 61.0 << QVariant(QDate(1900, 3, 1)) << "1900-03-01";
        QTest::newRow("first of january 1900") << "yyyy-mm-dd" << 1.0 << QVariant(QDate(1900, 1, 1)) << "1900-01-01";
        QTest::newRow("date format, negative") << "yyyy-mm-dd" << -5.0 << QVariant(-5.0) << "-5";
    }

    void numberFormatsDecideDates()
    {
        QFETCH(QString, format);
        QFETCH(double, number);
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("formats.xlsx"));
        {
            lxw_workbook* wb = workbook_new(path.toUtf8().constData());
            lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
            lxw_format* f = nullptr;
            if (!format.isEmpty()) {
                f = workbook_add_format(wb);
                format_set_num_format(f, format.toUtf8().constData());
            }
            worksheet_write_number(ws, 1, 1, number, f);
            QCOMPARE(workbook_close(wb), LXW_NO_ERROR);
        }
        Workbook wb;
        QVERIFY(wb.open(path));
        QVERIFY(wb.selectSheet(0));
        QCOMPARE(wb.usedRows(), 2);
        QCOMPARE(wb.usedCols(), 2);
        QCOMPARE(wb.value(2, 2).typeId(), value.typeId());
        QCOMPARE(wb.value(2, 2), value);
        QCOMPARE(wb.text(2, 2), text);
    }

    void otherCellKinds()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kinds.xlsx"));
        {
            lxw_workbook* wb = workbook_new(path.toUtf8().constData());
            lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
            worksheet_write_boolean(ws, 0, 0, 1, nullptr);
            worksheet_write_boolean(ws, 0, 1, 0, nullptr);
            worksheet_write_formula_str(ws, 0, 2, "=\"ab\"&\"cd\"", nullptr, "abcd");
            worksheet_write_formula_num(ws, 0, 3, "=1+2", nullptr, 3);
            lxw_format* bold = workbook_add_format(wb);
            format_set_bold(bold);
            lxw_rich_string_tuple a{nullptr, const_cast<char*>("굵은 ")};
            lxw_rich_string_tuple b{bold, const_cast<char*>("글씨")};
            lxw_rich_string_tuple* runs[] = {&a, &b, nullptr};
            worksheet_write_rich_string(ws, 1, 0, runs, nullptr);
            worksheet_write_blank(ws, 3, 5, bold);     // formatted only: not used
            QCOMPARE(workbook_close(wb), LXW_NO_ERROR);
        }
        Workbook wb;
        QVERIFY(wb.open(path));
        QCOMPARE(wb.sheetCount(), 1);
        QVERIFY(wb.selectSheet(0));
        QCOMPARE(wb.value(1, 1), QVariant(true));
        QCOMPARE(wb.text(1, 1), QStringLiteral("TRUE"));
        QCOMPARE(wb.text(1, 2), QStringLiteral("FALSE"));
        QCOMPARE(wb.value(1, 3), QVariant(QStringLiteral("abcd")));
        QCOMPARE(wb.value(1, 4), QVariant(3.0));
        QCOMPARE(wb.value(2, 1), QVariant(QStringLiteral("굵은 글씨")));
        QCOMPARE(wb.usedRows(), 2);
        QCOMPARE(wb.usedCols(), 4);
    }

    void cancelledRead_data() { sameCellsInEveryFormat_data(); }

    void cancelledRead()
    {
        QFETCH(QString, file);
        Workbook wb;
        QVERIFY(wb.open(file));
        wb.setProgress([](int, int) { return false; });
        QString error;
        QVERIFY(!wb.selectSheet(0, &error));
        QVERIFY(wb.wasCancelled());
        QCOMPARE(wb.currentSheet(), -1);
        QCOMPARE(wb.usedRows(), 0);
        QVERIFY(error.contains(QFileInfo(file).fileName()));
        // The workbook stays open: the next read goes through.
        wb.setProgress([](int, int) { return true; });
        QVERIFY(wb.selectSheet(0));
        QVERIFY(!wb.wasCancelled());
        QCOMPARE(wb.usedRows(), 6);
    }

    void largeSheetShowsProgressAndStaysResponsive()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("large.xlsx"));
        WriteLargeWorkbook(path, 20000);

        Workbook wb;
        QList<QPair<int, int>> calls;
        wb.setProgress([&](int done, int total) {
            calls.append({done, total});
            return true;
        });
        QElapsedTimer clock;
        clock.start();
        QVERIFY(wb.open(path));
        QVERIFY(wb.selectSheet(0));
        qInfo("20,000 rows x 10 columns read in %lld ms", clock.elapsed());
        QCOMPARE(wb.usedRows(), 20000);
        QCOMPARE(wb.usedCols(), 10);
        QCOMPARE(wb.text(20000, 1), QStringLiteral("거래처20000"));
        QCOMPARE(wb.value(13, 2), QVariant(QDate(2024, 1, 13)));
        QCOMPARE(wb.value(20000, 10), QVariant(199999.5));
        QCOMPARE(wb.text(20000, 4), QStringLiteral("199993.5"));
        // Progress: many steps forward, never backwards, ending complete.
        QVERIFY(calls.size() > 20);
        int between = 0;
        for (int i = 1; i < calls.size(); ++i) {
            QVERIFY(calls[i].first >= calls[i - 1].first);
            QCOMPARE(calls[i].second, calls[0].second);
            between += calls[i].first > 0 && calls[i].first < calls[i].second;
        }
        QVERIFY(between > 20);
        QCOMPARE(calls.last().first, calls.last().second);

        // Through the dialog: it shows while reading, and timers keep running.
        ReadProgressDialog progress(QStringLiteral("읽는 중"), nullptr, 0);
        wb.setProgress(progress.callback());
        int ticks = 0;
        bool dialogSeen = false;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            ++ticks;
            if (progress.dialog() && progress.dialog()->isVisible())
                dialogSeen = true;
        });
        timer.start(1);
        QVERIFY(wb.selectSheet(0));
        timer.stop();
        QVERIFY(ticks > 0);
        QVERIFY(dialogSeen);
        QCOMPARE(wb.usedRows(), 20000);

        // Cancelling in the dialog stops the read: no sheet stays loaded.
        ReadProgressDialog cancelling(QStringLiteral("읽는 중"), nullptr, 0);
        wb.setProgress(cancelling.callback());
        QTimer press;
        QObject::connect(&press, &QTimer::timeout, [&] {
            if (cancelling.dialog())
                cancelling.dialog()->cancel();
        });
        press.start(1);
        QString error;
        QVERIFY(!wb.selectSheet(0, &error));
        press.stop();
        QVERIFY(wb.wasCancelled());
        QCOMPARE(wb.usedRows(), 0);
        QCOMPARE(wb.currentSheet(), -1);
        QVERIFY(error.contains(QStringLiteral("large.xlsx")));
    }
};

XOV_TEST_CLASS(TestWorkbook)
#include "tst_workbook.moc"

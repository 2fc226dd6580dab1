// The IT window's tools: the card reader's reading (without a port and over a pseudo-terminal),
// the IT reports, the version publishing, the resident-number and day-number checks and the
// file tests.
#include "appsettings.h"
#include "frmprint.h"
#include "ittest.h"
#include "page_files.h"
#include "page_reports.h"
#include "page_tests.h"
#include "rfidreading.h"
#include "rightslists.h"
#include "testmain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace {
// Creates the file or cuts an existing one to the new bytes; they reach the disk when the QFile is
// destroyed at the end. A QVERIFY that fails here marks the test as failed but returns from this
// helper alone, so the caller goes on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The file page is given its folders with a slash at the end, while QTemporaryDir::path() has
// none.
QString withSlash(const QString& dir)
{
    return dir + QLatin1Char('/');
}
} // namespace

// Works the tool pages through their own controls and checks the recorded message boxes, the
// labels, the files on disk and the table rows. The reader is tested in layers: RfidReading by
// itself, then the page without a port, then a real open port on a pseudo-terminal. Settings such
// as the device prefix, the folders and the report directory are saved before the window is
// opened. Files live in temporary directories that go away with the test.
class TestTools : public QObject {
    Q_OBJECT

private slots:
    void reading_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("number");
        // The number is the value of the last six hex digits: 0012AB34CD gives AB34CD, that is
        // 11220173. The digits before them do not count.
        QTest::newRow("CR LF") << QByteArray("0012AB34CD\r\n") << "0012AB34CD" << "11220173";
        // The literal is split after \x02 because a hex escape takes in all hex digits that follow
        // it. The framing characters are dropped, and the last six digits 345678 give 3430008.
        QTest::newRow("STX ETX") << QByteArray("\x02" "12345678\x03") << "12345678" << "3430008";
        // Small letters stay in the text but count as 0 in the number: ab34cd is worked out as
        // 003400, which is 13312.
        QTest::newRow("lower case") << QByteArray("ab34cd") << "ab34cd" << "13312";
        // Fewer than six characters are taken as they are: 1F is 31.
        QTest::newRow("two characters") << QByteArray("1F") << "1F" << "31";
        // Nothing is left after the control characters are removed, yet a number is still
        // reported, namely 0.
        QTest::newRow("control characters only") << QByteArray("\x02\r\n\x03") << "" << "0";
    }
    void reading()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(QString, number);
        // Unpaced: the arrival is the reading.
        RfidReading unpaced;
        unpaced.setPaced(false);
        // The spies must be in place before the bytes arrive, because an unpaced reading sends its
        // signals during the call.
        QSignalSpy texts(&unpaced, &RfidReading::textChanged);
        QSignalSpy numbers(&unpaced, &RfidReading::numberChanged);
        unpaced.received(bytes);
        QCOMPARE(texts.last().first().toString(), text);
        QCOMPARE(numbers.last().first().toString(), number);
        // Paced: the bytes come one by one; the reading ends after the pause.
        RfidReading paced;
        QSignalSpy pacedNumbers(&paced, &RfidReading::numberChanged);
        for (char c : bytes)
            paced.received(QByteArray(1, c));
        // No event loop has run since the first byte, so no timer can have ended the reading yet.
        // The following QTRY_COMPARE runs the loop until the pause is over, and one reading must
        // come out, not one per byte.
        QVERIFY(pacedNumbers.isEmpty());
        QTRY_COMPARE(pacedNumbers.size(), 1);
        QCOMPARE(pacedNumbers.first().first().toString(), number);
    }

    void otherEvents()
    {
        TestDatabase db;
        auto w = OpenItWindow();
        PageTests* p = w->Tests;
        p->LblRfid1->setText(QStringLiteral("123"));
        p->TxtRfid->setText(QStringLiteral("ABC"));
        p->Check3->setChecked(true);
        // With Check3 set, another event on the port clears the text and leaves the last number
        // standing. Without it, the number goes to 0 as well, as the second half shows.
        p->Reading()->otherEvent();
        QCOMPARE(p->TxtRfid->text(), QString());
        QCOMPARE(p->LblRfid1->text(), QStringLiteral("123"));
        p->Check3->setChecked(false);
        p->Reading()->otherEvent();
        QCOMPARE(p->LblRfid1->text(), QStringLiteral("0"));
        // "지우기".
        p->Reading()->received("1F");
        QCOMPARE(p->LblRfid1->text(), QStringLiteral("31"));
        p->Command5->click();
        QCOMPARE(p->TxtRfid->text(), QString());
        // The button leaves the number empty, unlike the event above, which sets it to 0.
        QCOMPARE(p->LblRfid1->text(), QString());
    }

    void portFailure()
    {
        TestDatabase db;
        // The prefix points to a path below the test's own directory that nothing creates, so
        // opening the port has to fail on any machine.
        SaveSetting(QStringLiteral("IT"), QStringLiteral("SerialDevicePrefix"), dir.path() + QStringLiteral("/none"));
        auto w = OpenItWindow();
        // Entering the tab is what opens the port; a failure gives one box and leaves the port
        // closed.
        w->SSTab1->setCurrentIndex(FrmIT1::TabTest4);
        QCOMPARE(db.msgs.texts(), QStringList{"포트연결오류입니다. 전산팀 문의"});
        QVERIFY(!w->Tests->PortIsOpen());
        db.msgs.clear();
        w->SSTab1->setCurrentIndex(FrmIT1::Tab전산);
        // A port that is not a number. It is changed while the tab is left, and the single box
        // expected afterwards shows that neither leaving nor changing the port adds one.
        w->Tests->Port1->setCurrentText(QStringLiteral("a"));
        w->SSTab1->setCurrentIndex(FrmIT1::TabTest4);
        QCOMPARE(db.msgs.texts(), QStringList{"포트연결오류입니다. 전산팀 문의"});
        QVERIFY(!w->Tests->PortIsOpen());
    }

    void pseudoTerminal()
    {
        // O_NOCTTY keeps the pseudo-terminal from becoming the controlling terminal of the test
        // process. The slave side can be opened only after grantpt and unlockpt have succeeded.
        const int master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
            QSKIP("no pseudo-terminal here");
        const QString slave = QString::fromLocal8Bit(ptsname(master));
        // The slave is /dev/pts/N: the prefix /dev/pts/ with port N + 1.
        const int n = slave.section(QLatin1Char('/'), -1).toInt();
        TestDatabase db;
        SaveSetting(QStringLiteral("IT"), QStringLiteral("SerialDevicePrefix"), QStringLiteral("/dev/pts/"));
        auto w = OpenItWindow();
        w->Tests->Port1->setCurrentText(QString::number(n + 1));
        w->SSTab1->setCurrentIndex(FrmIT1::TabTest4);
        QCOMPARE(db.msgs.texts(), QStringList{});
        QVERIFY(w->Tests->PortIsOpen());
        const QByteArray line("0012AB34CD\r\n");
        // Written to the master end, the bytes arrive at the page as if the reader had sent them.
        // They come in through the event loop, so the next check has to wait for the label.
        QCOMPARE(::write(master, line.constData(), line.size()), ssize_t(line.size()));
        QTRY_COMPARE(w->Tests->LblRfid1->text(), QStringLiteral("11220173"));
        QCOMPARE(w->Tests->TxtRfid->text(), QStringLiteral("0012AB34CD"));
        // The window goes before the master end is closed, so the page is no longer on the port
        // when the terminal hangs up.
        w.reset();
        ::close(master);
    }

    void reports_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("IP 사용현황") << 2 << true << QStringList{};
        QTest::newRow("컴퓨터 사용현황") << 1 << true << QStringList{};
        // Two boxes in this order: the first names the file that is missing, the second the report
        // that cannot be shown.
        QTest::newRow("missing definition") << 2 << false
                                            << QStringList{"ip리스트파일이 존재하지 않습니다.",
                                                           "IP 사용현황 리포트파일이 없습니다."};
        // The value -1 leaves all the options unchecked; the definitions are present, so the
        // missing choice is the one reason for the box.
        QTest::newRow("none chosen") << -1 << true << QStringList{"리포트를 선택하지 않았습니다."};
    }
    void reports()
    {
        QFETCH(int, option);
        QFETCH(bool, present);
        QFETCH(QStringList, boxes);
        TestDatabase db;
        AddComputer(db, {1, "데스크탑", "사용", "관리", "갑", "WIN 10"});
        db.exec(Db::Erp, "update tesmar.com set IP = '192.168.0.21'");
        QTemporaryDir install;
        // The folder is made in the missing-definition case too, so what is missing there is the
        // file and not its directory.
        QDir(install.path()).mkpath(QStringLiteral("report"));
        if (present)
            for (const char* name : {"ip리스트.rpt", "컴퓨터리스트.rpt"})
                QFile::copy(QStringLiteral(XOV_REPORT_SOURCE "/") + QString::fromUtf8(name),
                            install.path() + QStringLiteral("/report/") + QString::fromUtf8(name));
        SaveSetting(QStringLiteral("Initialize"), QStringLiteral("InstallDir"), install.path());
        auto w = OpenItWindow();
        PageReports* p = w->Reports;
        // A radio button that is exclusive with its neighbours cannot simply be unchecked, so this
        // is switched off first. It also means that no button clears the others, which is why all
        // are cleared before one is checked.
        for (QRadioButton* o : p->Opt전산리포트)
            o->setAutoExclusive(false), o->setChecked(false);
        if (option >= 0)
            p->Opt전산리포트[option]->setChecked(true);
        bool viewer = false;
        // Has to be set before the click: the viewer is modal and the click does not return until
        // it is closed. The timer fires within the viewer's event loop, notes that it was shown
        // and closes it.
        QTimer::singleShot(0, [&viewer] {
            if (auto* d = qobject_cast<FrmPrint*>(QApplication::activeModalWidget())) {
                viewer = true;
                d->close();
            }
        });
        p->Cmd전산리포트->click();
        // When no viewer opened, the timer may still be waiting. It is let run here, while the
        // local flag it refers to still exists.
        QCoreApplication::processEvents();
        QCOMPARE(db.msgs.texts(), boxes);
        QCOMPARE(viewer, boxes.isEmpty());
    }

    void publishVersion()
    {
        TestDatabase db;
        db.exec(Db::Erp, "insert into tesmar.code (분류,코드,설명,비고1) values ('10','03','배포 버전','1.0.0')");
        // Beside it: another code of the class, the same code of another class.
        db.exec(Db::Erp, "insert into tesmar.code (분류,코드,설명,비고1) select '10','04','다른 코드','1.0.0' from dual union all select '11','03','다른 분류','1.0.0' from dual");
        auto w = OpenItWindow(QStringLiteral("전산"), QStringLiteral("VIZ48316"));
        // The login above is on the publishers' list, so the row of class 10 and code 03 is
        // updated and the success box shown.
        w->Tests->PublishVersion(QStringLiteral("18.703.1"));
        QCOMPARE(db.msgs.texts(), QStringList{"업데이트완료"});
        QCOMPARE(db.scalar(Db::Erp, "select 비고1 from tesmar.code where 분류 = '10' and 코드 = '03'").toString(),
                 QStringLiteral("18.703.1"));
        // Class and code are joined, so 1004 is class 10, code 04. Both neighbours must keep
        // 1.0.0, which needs a condition on both columns in the update.
        QCOMPARE(db.rows(Db::Erp, "select 분류||코드||' '||비고1 from tesmar.code where 분류 <> '10' or 코드 <> '03' order by 1"),
                 (QStringList{"1004 1.0.0", "1103 1.0.0"}));
        // Outside the publishers' list nothing is written.
        db.msgs.clear();
        // Logged in anew with the window still open, so the list has to be looked up when
        // publishing. The department is the same as before; the user's id makes the difference.
        LogInAs(QStringLiteral("전산"), QStringLiteral("TST00001"));
        w->Tests->PublishVersion(QStringLiteral("19.0.0"));
        QCOMPARE(db.msgs.texts(), QStringList{});
        QCOMPARE(db.scalar(Db::Erp, "select 비고1 from tesmar.code where 분류 = '10' and 코드 = '03'").toString(),
                 QStringLiteral("18.703.1"));
        // Without the row: nothing written, nothing shown.
        db.exec(Db::Erp, "delete from tesmar.code where 분류 = '10'");
        LogInAs(QStringLiteral("전산"), QStringLiteral("VIZ48316"));
        w->Tests->PublishVersion(QStringLiteral("19.0.0"));
        QCOMPARE(db.msgs.texts(), QStringList{});
        // Publishing updates an existing row and does not insert one.
        QCOMPARE(db.scalar(Db::Erp, "select count(*) from tesmar.code where 분류 = '10'").toInt(), 0);
    }

    void residentNumber_data()
    {
        QTest::addColumn<QString>("front");
        QTest::addColumn<QString>("back");
        QTest::addColumn<QString>("message");
        // The last digit is a check digit. The first twelve, weighted 2 to 9 and then 2 to 5, add
        // up to 122; 122 mod 11 is 1, 11 - 1 is 10, and its last digit is 0.
        QTest::newRow("valid") << "800101" << "1234560" << "맞는 주민번호";
        QTest::newRow("last digit changed") << "800101" << "1234561" << "맞지 않는 주민번호";
        QTest::newRow("a letter") << "800101" << "123456a" << "숫자만 입력하세요";
        // Seven characters, so the length is right, but the sign is no digit. It must be refused
        // as input instead of being read as the number 123456.
        QTest::newRow("a sign") << "800101" << "+123456" << "숫자만 입력하세요";
    }
    void residentNumber()
    {
        QFETCH(QString, front);
        QFETCH(QString, back);
        QFETCH(QString, message);
        TestDatabase db;
        auto w = OpenItWindow();
        w->Tests->Text2->setText(front);
        db.msgs.clear();
        // With its signals blocked, filling the field cannot start anything that listens to it.
        // The click on Command2 is then the one source of the box compared below.
        w->Tests->Text3->blockSignals(true);
        w->Tests->Text3->setText(back);
        w->Tests->Text3->blockSignals(false);
        w->Tests->Command2->click();
        QCOMPARE(db.msgs.texts(), QStringList{message});
    }

    void dayNumbers()
    {
        // The text is the years since 1900 followed by the day of the year without leading zeros:
        // 2018 gives 118, and 5 March is day 31 + 28 + 5 = 64, hence 11864.
        QCOMPARE(PageTests::DayOfYearText(QDate(2018, 1, 1)), QStringLiteral("1181"));
        QCOMPARE(PageTests::DayOfYearText(QDate(2018, 3, 5)), QStringLiteral("11864"));
        QCOMPARE(PageTests::DayOfYearText(QDate(2018, 11, 20)), QStringLiteral("118324"));
        TestDatabase db;
        auto w = OpenItWindow();
        w->DTPicker1->setDate(QDate(2018, 1, 1));
        w->Tests->Command4->click();
        // The button fills the day up to three digits: 1 January gives 118001, where DayOfYearText
        // gives 1181.
        QCOMPARE(db.msgs.texts(), QStringList{"118001"});
    }

    void copyTest()
    {
        TestDatabase db;
        QTemporaryDir source, target;
        writeFile(source.filePath("a.txt"), "aaa");
        writeFile(source.filePath("b.txt"), "bbbb");
        writeFile(source.filePath("c.txt"), "c");
        auto w = OpenItWindow();
        PageFiles* p = w->Files;
        p->Txt경로1->setText(withSlash(source.path()));
        p->Txt경로2->setText(withSlash(target.path()));
        p->Command8->click();
        // Command8 reads the source folder into the left list; File2 is checked after the copy,
        // when it must show the three files in the target.
        QCOMPARE(p->File1->count(), 3);
        p->Command7->click();
        QCOMPARE(db.msgs.texts(), QStringList{"3 copy 하였습니다."});
        QCOMPARE(p->File2->count(), 3);
        db.msgs.clear();
        p->Command7->click();
        // The files in the target now have the same lengths as their sources, so none is copied
        // again.
        QCOMPARE(db.msgs.texts(), QStringList{"0 copy 하였습니다."});
        // A target file of another length is replaced.
        writeFile(target.filePath("b.txt"), "x");
        db.msgs.clear();
        p->Command7->click();
        QCOMPARE(db.msgs.texts(), QStringList{"1 copy 하였습니다."});
        QFile b(target.filePath("b.txt"));
        QVERIFY(b.open(QIODevice::ReadOnly));
        QCOMPARE(b.readAll(), QByteArray("bbbb"));
        // A source file that cannot be read stops the copy with its name.
        writeFile(source.filePath("d.txt"), "dd");
        QFile::setPermissions(source.filePath("d.txt"), QFileDevice::Permissions());
        // Root can read a file without any permission bits, so the failure cannot be brought about
        // there and the rest is skipped.
        if (QFileInfo(source.filePath("d.txt")).isReadable())
            QSKIP("the files here are readable whatever their permissions (root)");
        db.msgs.clear();
        p->Command7->click();
        QCOMPARE(db.msgs.texts(), QStringList{"파일복사오류입니다.\nd.txt"});
    }

    void folderErrors()
    {
        TestDatabase db;
        QTemporaryDir source;
        auto w = OpenItWindow();
        PageFiles* p = w->Files;
        // The parent directory exists and the last part does not, so listing it must give the box
        // and not just an empty list.
        p->Txt경로1->setText(source.path() + QStringLiteral("/missing/"));
        p->Command8->click();
        QCOMPARE(db.msgs.texts(), QStringList{"경로오류입니다. 상대컴퓨터가 켜져 있느지 확인하세요."});
    }

    void overwriteTestAndPicture()
    {
        TestDatabase db;
        QTemporaryDir share, test;
        SaveSetting(QStringLiteral("IT"), QStringLiteral("ShareFolder"), share.path());
        SaveSetting(QStringLiteral("IT"), QStringLiteral("TestFolder"), test.path());
        SaveSetting(QStringLiteral("IT"), QStringLiteral("PictureFile"), share.filePath("커피.bmp"));
        auto w = OpenItWindow();
        PageFiles* p = w->Files;
        p->Command9->click();
        // Nothing has been put into the share yet, so the copy fails and its box names the file.
        QCOMPARE(db.msgs.texts(), QStringList{"파일복사오류입니다.\nARC00001_0897930311.001"});
        writeFile(share.filePath("ARC00001_0897930311.001"), "new");
        // Its content and length differ from the source, so the check of the bytes below shows
        // that the old file was replaced as a whole and not just written over at its start.
        writeFile(test.filePath("ARC00001_0897930311.001"), "old one");
        db.msgs.clear();
        p->Command9->click();
        QCOMPARE(db.msgs.texts(), QStringList{"1 copy 하였습니다."});
        QFile copied(test.filePath("ARC00001_0897930311.001"));
        QVERIFY(copied.open(QIODevice::ReadOnly));
        QCOMPARE(copied.readAll(), QByteArray("new"));
        // The picture: a missing file gives its box, a readable one nothing.
        db.msgs.clear();
        p->Command1->click();
        QCOMPARE(db.msgs.texts(), QStringList{"사진파일을 읽을 수 없습니다.\n" + share.filePath("커피.bmp")});
        // These bytes are no bitmap. No box is expected all the same, so the box depends on
        // whether the file can be read and not on what it holds.
        writeFile(share.filePath("커피.bmp"), QByteArray(40000, 'x'));
        db.msgs.clear();
        p->Command1->click();
        QCOMPARE(db.msgs.texts(), QStringList{});
    }

private:
    // One directory for the whole test object, removed when the object is destroyed. It serves
    // portFailure as a base for a path that is sure not to exist.
    QTemporaryDir dir;
};

XOV_TEST_CLASS(TestTools)
#include "tst_tools.moc"

// The download control against a small HTTP server on 127.0.0.1 run by the test itself.
#include "downloadcontrol.h"
#include "messages.h"
#include "testmain.h"

#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// A one-file HTTP server on the loopback address. It answers every GET with `body` (or the
// status set), takes "Range: bytes=N-" when told to, records the request headers, can send
// slowly in pieces, and closes everything by itself after a while.
class TinyHttpServer : public QObject {
public:
    // Read when an answer is made, so a test can change it between requests. Ranges are cut from
    // it and its size is the total given in Content-Range.
    QByteArray body;
    // Goes in front of the status line. With "HTTP/1.0" and no Accept-Ranges a client has no sign
    // that ranges work, which resumeRefused needs.
    QByteArray version = "HTTP/1.1";
    int status = 200;                 // anything else: that status and no body
    bool acceptRanges = true;         // announce and honour byte ranges
    // When false, 200 and 206 answers go out without Content-Length, and the end of the body shows
    // only by the connection closing. The empty error answers still say length 0.
    bool sendLength = true;
    // -1 means no cut, while 0 would send the headers alone. Content-Length is worked out before
    // the cut, so the client is promised more than it gets.
    int cutAfter = -1;                // close the connection after this many body bytes
    // The send timer reads this at each tick, so change it between transfers: a 0 set in
    // mid-transfer would send nothing more and leave the rest unsent.
    int piece = 0;                    // 0: all at once, else bytes per piece
    int pieceMs = 10;
    int answerAfterMs = 0;            // wait this long before answering
    int answered = 0;                 // the requests answered so far
    // Counts payloads handed to the socket in full, not bytes the client has read. A payload
    // shortened by cutAfter counts once its shortened form is out.
    int sentWhole = 0;                // the answers whose every byte was written
    // Runs after the request is recorded and before the answer is sent or scheduled, so a test can
    // act while the client is still waiting.
    std::function<void()> onRequest;  // called once a request's headers are in
    // Grows in step with `requests`: the same index in both lists belongs to the same request.
    QList<QByteArray> requestLines;
    QList<QMap<QByteArray, QByteArray>> requests;   // header names in lower case

    // The server lives in the test's own thread, so it accepts and answers only while a call of
    // the control, or the test, runs the event loop.
    TinyHttpServer()
    {
        connect(&m_server, &QTcpServer::newConnection, this, &TinyHttpServer::accept);
        m_deadline.setSingleShot(true);
        connect(&m_deadline, &QTimer::timeout, this, &TinyHttpServer::stop);
        // Port 0 lets the system choose a free port, which url() then reads back. If listening
        // fails, QVERIFY records it and leaves the constructor before the deadline starts.
        QVERIFY(m_server.listen(QHostAddress::LocalHost, 0));
        // After 20 seconds stop() drops the connections, so a control still waiting for data sees
        // them end instead of holding up the test run.
        m_deadline.start(20000);
    }
    ~TinyHttpServer() override { stop(); }

    // The port is known only while the server listens: take the address before calling stop(). The
    // path has no leading slash and does not affect the answer, but its ending matters to
    // KeepType.
    QString url(const QString& path = QStringLiteral("files/setup.zip")) const
    {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_server.serverPort()).arg(path);
    }
    // An empty result means either that the header was absent or that no request has come in yet.
    // The name is lowered to match the stored keys.
    QByteArray lastHeader(const QByteArray& name) const
    {
        return requests.isEmpty() ? QByteArray() : requests.last().value(name.toLower());
    }

    // Ends the listener and the open connections at once. It is called by the deadline, by the
    // destructor and by tests that want the server gone; a repeated call finds nothing left to
    // end.
    void stop()
    {
        m_server.close();
        // Sockets delete themselves after disconnecting, so entries may already be null. abort()
        // drops unsent data, where disconnectFromHost() would first write it out.
        for (const auto& s : std::as_const(m_sockets))
            if (s)
                s->abort();
    }

private:
    void accept()
    {
        // One newConnection signal may stand for several waiting connections, so take them until
        // none is left.
        while (QTcpSocket* s = m_server.nextPendingConnection()) {
            m_sockets << s;
            // The socket is also the parent of its send timer and the context of a delayed answer,
            // so both end with it.
            connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            connect(s, &QTcpSocket::readyRead, this, [this, s] { readRequest(s); });
        }
    }

    // May run several times for one request, since the headers can arrive in parts. The text
    // collects in the socket's buffer until the blank line that ends the headers is there.
    void readRequest(QTcpSocket* s)
    {
        QByteArray& buf = m_buffers[s];
        buf += s->readAll();
        const qsizetype end = buf.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        // Splitting at the line feed leaves a carriage return on the lines, which the trimmed()
        // calls below take off.
        const QList<QByteArray> lines = buf.left(end).split('\n');
        // Anything behind the blank line is dropped as well: a GET has no body, and the connection
        // is closed after one answer.
        buf.clear();
        requestLines << lines.value(0).trimmed();
        QMap<QByteArray, QByteArray> headers;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        requests << headers;
        // Called only after both lists are filled, so the handler can already look at this
        // request.
        if (onRequest)
            onRequest();
        const QByteArray range = headers.value("range");
        // The socket is the context of the delayed call: if it is deleted before the time is up,
        // no answer is made and `answered` does not rise.
        if (answerAfterMs > 0)
            QTimer::singleShot(answerAfterMs, s, [this, s, range] { respond(s, range); });
        else
            respond(s, range);
    }

    // Builds the head and payload from the settings as they are now, then sends them in one go or
    // by timer. The order matters: the length is announced first, and cutAfter shortens the
    // payload afterwards.
    void respond(QTcpSocket* s, const QByteArray& range)
    {
        ++answered;
        QByteArray head;
        QByteArray payload;
        // A status other than 200 wins over any range and goes out with an empty payload. A number
        // not in the table gets an empty reason text.
        if (status != 200) {
            static const QMap<int, QByteArray> reasons{{401, "Unauthorized"}, {403, "Forbidden"}, {404, "Not Found"}, {500, "Internal Server Error"}};
            head = version + ' ' + QByteArray::number(status) + ' ' + reasons.value(status) + "\r\nContent-Length: 0\r\n";
        } else {
            // Only the open form "bytes=N-" is taken as a range. Others, such as "bytes=0-99", are
            // answered with the whole file and status 200.
            static const QRegularExpression rx(QStringLiteral("^bytes=(\\d+)-$"));
            const auto m = rx.match(QString::fromLatin1(range));
            // With acceptRanges off, a range request gets the whole file and status 200, so the
            // client must notice that it did not receive just the rest.
            if (acceptRanges && m.hasMatch()) {
                const qint64 from = m.captured(1).toLongLong();
                if (from >= body.size()) {
                    head = version + " 416 Range Not Satisfiable\r\nContent-Range: bytes */" + QByteArray::number(body.size())
                         + "\r\nContent-Length: 0\r\n";
                } else {
                    // The last position in Content-Range is inclusive, hence size - 1. For 5000
                    // bytes and start 1000 the payload is 4000 bytes, marked "bytes
                    // 1000-4999/5000".
                    payload = body.mid(from);
                    head = version + " 206 Partial Content\r\nContent-Range: bytes " + QByteArray::number(from) + '-'
                         + QByteArray::number(body.size() - 1) + '/' + QByteArray::number(body.size()) + "\r\n";
                }
            } else {
                payload = body;
                head = version + " 200 OK\r\n";
            }
            // The length is that of the payload, so a range from 1000 of 5000 bytes announces
            // 4000, not 5000.
            if (sendLength)
                head += "Content-Length: " + QByteArray::number(payload.size()) + "\r\n";
            if (acceptRanges)
                head += "Accept-Ranges: bytes\r\n";
            head += "Content-Type: application/octet-stream\r\n";
        }
        head += "Connection: close\r\n\r\n";
        s->write(head);
        // Cutting here, after the head is written, makes a broken transfer: a 5000-byte body cut
        // after 3000 still announces 5000.
        if (cutAfter >= 0)
            payload = payload.left(cutAfter);
        if (piece <= 0) {
            s->write(payload);
            ++sentWhole;
            // disconnectFromHost() waits until the written data has gone out before it closes, so
            // the client still gets the whole payload.
            s->disconnectFromHost();
            return;
        }
        auto* timer = new QTimer(s);
        // Holds the bytes not yet sent between ticks. The slot owns a share, so they are freed
        // when the timer goes with its socket.
        auto rest = std::make_shared<QByteArray>(payload);
        connect(timer, &QTimer::timeout, s, [s, timer, rest, this] {
            // The client may have gone, after a cancel for instance. Sending then stops and the
            // answer is not counted in sentWhole.
            if (s->state() != QAbstractSocket::ConnectedState) {
                timer->stop();
                return;
            }
            // left() and remove() both stop at what is there, so the last piece may be shorter
            // than the others.
            s->write(rest->left(piece));
            rest->remove(0, piece);
            if (rest->isEmpty()) {
                timer->stop();
                ++sentWhole;
                s->disconnectFromHost();
            }
        });
        // The headers have been written by now, but the first piece waits a full interval. With
        // pieceMs at 10000 the client gets its headers at once and no body for ten seconds.
        timer->start(pieceMs);
    }

    QTcpServer m_server;
    // Started once by the constructor and not restarted by requests, so it limits the whole test.
    QTimer m_deadline;
    // QPointer entries turn null when a socket deletes itself, which lets stop() skip them.
    QList<QPointer<QTcpSocket>> m_sockets;
    // The request text received so far, by socket; emptied as soon as the headers are complete.
    QHash<QTcpSocket*, QByteArray> m_buffers;
};

// Everything the control reports.
struct Events {
    // Texts in the order they were signalled, so tests can check which message came first or last.
    QStringList status, errors, rates, times, states;
    // The codes seen in these tests: 1 failed transfer, 2 file not found, 3 unreadable headers, 4
    // cancelled, 5 no connection, 6 no local file to resume, 7 resume not supported; 401 and 403
    // are passed on as they are.
    QList<int> codes, percents;
    // Running totals rather than the size of single reads; on a resume they include the bytes
    // already on disk.
    QList<qint64> bytes;
    int complete = 0;
    // Declared last and so destroyed first: the connections are gone before the lists their slots
    // write to.
    QObject ctx;   // the connections end with this object

    // Records from here on, so it is made before the call under test. The slots hold `this`, which
    // is why the object has to stay where it was built.
    explicit Events(DownLoad& d)
    {
        QObject::connect(&d, &DownLoad::StatusChange, &ctx, [this](const QString& s) { status << s; });
        QObject::connect(&d, &DownLoad::DLError, &ctx, [this](const QString& s) { errors << s; });
        QObject::connect(&d, &DownLoad::DLECode, &ctx, [this](int c) { codes << c; });
        QObject::connect(&d, &DownLoad::RecievedBytes, &ctx, [this](qint64 n) { bytes << n; });
        QObject::connect(&d, &DownLoad::Percent, &ctx, [this](int p) { percents << p; });
        QObject::connect(&d, &DownLoad::Rate, &ctx, [this](const QString& s) { rates << s; });
        QObject::connect(&d, &DownLoad::TimeLeft, &ctx, [this](const QString& s) { times << s; });
        QObject::connect(&d, &DownLoad::ConnectionState, &ctx, [this](const QString& s) { states << s; });
        QObject::connect(&d, &DownLoad::DLComplete, &ctx, [this] { ++complete; });
    }
    // Forgets what was recorded but keeps the connections, so one recorder can serve several calls
    // on the same control.
    void clear()
    {
        status.clear(), errors.clear(), rates.clear(), times.clear(), states.clear();
        codes.clear(), percents.clear(), bytes.clear();
        complete = 0;
    }
};

// Makes test data in which misplaced blocks show up. i * 7 alone repeats every 256 bytes; i / 251
// shifts the later rounds, so byte 0 is 0, byte 256 is 1 and byte 1024 is 4.
QByteArray pattern(int n)
{
    QByteArray b(n, Qt::Uninitialized);
    for (int i = 0; i < n; ++i)
        b[i] = char((i * 7 + i / 251) & 0xff);
    return b;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // The marker tells a file that is absent or cannot be opened from one that is there but empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Replaces whatever the file held. The data is on disk when this returns, since the QFile closes
// as it goes out of scope. A failed open is recorded but leaves only this helper, not the calling
// test.
void writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

}

// The control's calls return only when their work has ended, so the checks can follow them
// directly. The usual order is address and save location, GetFileInformation, then DownLoadFile or
// DLResume. Handlers connected to the control's signals act in the middle of a call, as a user
// would. ScriptedMessageService is set up first to take the boxes and give the prepared answers.
class TestDownload : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and data row, even a failed one. The connection
    // query is shared by all controls, so one left behind by connectionCheck would change the
    // tests after it.
    void cleanup()
    {
        DownLoad::SetConnectionQuery({});
    }

    void rateText_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("text");
        // 1500 / 1024 is 1.4648, shown with two decimals.
        QTest::newRow("1500") << 1500.0 << "1.46 KB/S";
        QTest::newRow("512") << 512.0 << "512 Bytes/S";
        QTest::newRow("2 000 000") << 2000000.0 << "";
        QTest::newRow("0") << 0.0 << "0 Bytes/S";
        // 100.5 lies exactly between two whole numbers and goes to the even one, 100, not up to
        // 101.
        QTest::newRow("halves to even") << 100.5 << "100 Bytes/S";
        QTest::newRow("1024") << 1024.0 << "1 KB/S";
        // Under 1024 but over 1023: this belongs to neither the byte form nor the KB form, and the
        // text stays empty.
        QTest::newRow("between 1023 and 1024") << 1023.6 << "";
        QTest::newRow("negative") << -5.0 << "";
    }
    void rateText()
    {
        QFETCH(double, rate);
        QFETCH(QString, text);
        QCOMPARE(DownLoad::RateText(rate), text);
    }

    void timeLeftText_data()
    {
        QTest::addColumn<float>("seconds");
        QTest::addColumn<QString>("text");
        // 75.4 is one minute and 15.4 seconds; the fraction is dropped.
        QTest::newRow("75.4") << 75.4f << "1 min 15 sec";
        QTest::newRow("3600") << 3600.0f << "1 hr 0 min";
        QTest::newRow("42") << 42.0f << "42 sec";
        QTest::newRow("0") << 0.0f << "0 sec";
        QTest::newRow("59") << 59.0f << "59 sec";
        // 59.5 is past the last value of the seconds form and comes out in the hour form, not as
        // "59 sec" or "1 min 0 sec".
        QTest::newRow("between 59 and 60") << 59.5f << "0 hr 1 min";
        QTest::newRow("3599") << 3599.0f << "59 min 59 sec";
        // 7325 is 2 * 3600 + 2 * 60 + 5. From an hour upwards the seconds are left out.
        QTest::newRow("7325") << 7325.0f << "2 hr 2 min";
    }
    void timeLeftText()
    {
        QFETCH(float, seconds);
        QFETCH(QString, text);
        QCOMPARE(DownLoad::TimeLeftText(seconds), text);
    }

    // The ending of the file name in the address replaces that of the save location. Where the
    // address has no ending that is accepted, the save location comes back unchanged.
    void keepTypePath_data()
    {
        QTest::addColumn<QString>("saveLocation");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("path");
        QTest::newRow("the example") << "C:\\File1.tmp" << "http://host/pub/a.zip" << "C:\\File1.zip";
        QTest::newRow("setup.zip") << "/tmp/File1.tmp" << "http://host/setup.zip" << "/tmp/File1.zip";
        // Only what follows the last dot counts, so "tar" is lost and "gz" is used.
        QTest::newRow("last of two") << "/tmp/File1.tmp" << "http://host/x.tar.gz" << "/tmp/File1.gz";
        // The ending must come from the path: the "sh" in the query is text that the address can
        // set freely.
        QTest::newRow("query ignored") << "/tmp/File1.tmp" << "http://host/get?name=evil.sh" << "/tmp/File1.tmp";
        QTest::newRow("no extension") << "/tmp/File1.tmp" << "http://host/download" << "/tmp/File1.tmp";
        QTest::newRow("too long") << "/tmp/File1.tmp" << "http://host/a.abcdef" << "/tmp/File1.tmp";
        // Decoded, %2F is a slash. Taken over as an ending, this would put "/../x" into the local
        // path.
        QTest::newRow("not letters") << "/tmp/File1.tmp" << "http://host/a.%2F..%2Fx" << "/tmp/File1.tmp";
        // The ending here is the single letter "d", which is not taken, whereas the two letters of
        // "gz" are.
        QTest::newRow("dots only") << "/tmp/File1.tmp" << "http://host/a.b.c.d" << "/tmp/File1.tmp";
        // The save location has no ending of its own; the dot in the folder name must not be cut
        // at, so ".zip" is added to "x".
        QTest::newRow("folder dot not used") << "/tmp/a.b/x" << "http://host/a.zip" << "/tmp/a.b/x.zip";
        QTest::newRow("local without dot") << "/tmp/File1" << "http://host/a.pdf" << "/tmp/File1.pdf";
    }
    void keepTypePath()
    {
        QFETCH(QString, saveLocation);
        QFETCH(QString, url);
        QFETCH(QString, path);
        QCOMPARE(DownLoad::KeepTypePath(saveLocation, url), path);
    }

    // Checks the defaults and the round through the property bag. A setter raises
    // PropertiesChanged, and both writing and reading the bag put it down again.
    void savedState()
    {
        DownLoad d;
        QCOMPARE(d.CHUNK(), 1024);
        QCOMPARE(d.SaveLocation(), DownLoad::DefaultSaveLocation());
        QVERIFY(!d.Url().isEmpty());
        QVERIFY(!d.PropertiesChanged());
        d.setCHUNK(4096);
        QVERIFY(d.PropertiesChanged());
        d.setKeepType(true);
        const QVariantMap bag = d.WriteProperties();
        QVERIFY(!d.PropertiesChanged());
        QCOMPARE(bag.value("CHUNK").toInt(), 4096);
        QCOMPARE(bag.value("KeepType").toBool(), true);
        QCOMPARE(bag.value("URL").toString(), d.Url());

        DownLoad e;
        // Set away from its default first: this shows that a key missing from the bag resets the
        // property and does not leave the old value.
        e.setPromptOverwrite(true);
        e.ReadProperties({{"URL", "http://127.0.0.1/x.bin"}, {"OnlineCheck", true}});
        QCOMPARE(e.Url(), QStringLiteral("http://127.0.0.1/x.bin"));
        QCOMPARE(e.OnlineCheck(), true);
        QCOMPARE(e.PromptOverwrite(), false);   // missing: default
        QCOMPARE(e.CHUNK(), 1024);
        QCOMPARE(e.SaveLocation(), DownLoad::DefaultSaveLocation());
        QVERIFY(!e.PropertiesChanged());
    }

    void wholeDownload()
    {
        ScriptedMessageService msgs;
        QTemporaryDir dir;
        TinyHttpServer server;
        // 4097 bytes: four reads of at most 1024 bytes cannot hold them, so a fifth is needed.
        server.body = pattern(4 * 1024 + 1);   // the last read is one byte
        DownLoad d;
        Events ev(d);
        d.setUrl(server.url());
        d.setSaveLocation(dir.filePath("File1.tmp"));

        d.GetFileInformation();
        QCOMPARE(ev.status, QStringList({"Connection Accepted, Retrieving File Information.",
                                         "Retrieving File Information Complete!"}));
        QCOMPARE(d.FileSize(), qint64(4097));
        QVERIFY(d.FileExists());
        QVERIFY(d.ResumeSupported());
        QVERIFY(d.AResume());
        QVERIFY(!d.InDL());
        QCOMPARE(server.requestLines.value(0), QByteArray("GET /files/setup.zip HTTP/1.1"));
        // Asking for the file information is a plain GET for the whole file, with no range.
        QVERIFY(server.lastHeader("range").isEmpty());

        // Dropped so that first() and last() below speak of the download alone.
        ev.status.clear();
        d.DownLoadFile();
        QCOMPARE(readAll(dir.filePath("File1.tmp")), server.body);
        QCOMPARE(ev.complete, 1);
        QVERIFY(ev.codes.isEmpty());
        QVERIFY(!d.InDL());
        QCOMPARE(ev.status.first(), "Opening " + dir.filePath("File1.tmp") + " For DATA Input.");
        QCOMPARE(ev.status.last(), QStringLiteral("Download Successful!"));
        QVERIFY(ev.status.contains("Recieving File, Inputting DATA to File."));
        QCOMPARE(ev.bytes.last(), qint64(4097));
        QCOMPARE(ev.percents.last(), 100);
        // A rate and a time left are reported for each report of bytes, so the three lists have
        // the same length.
        QCOMPARE(ev.rates.size(), ev.bytes.size());
        QCOMPARE(ev.times.size(), ev.bytes.size());
        QVERIFY(ev.times.last() == "0 sec");
        // No read is larger than CHUNK.
        qint64 before = 0;
        // The reports are running totals, so the size of one read is the difference from the total
        // before it. An equal total would mean a report without new data.
        for (qint64 n : ev.bytes) {
            QVERIFY(n > before && n - before <= 1024);
            before = n;
        }
        QVERIFY(msgs.boxes.isEmpty());
    }

    void keepTypeSavesWithTheExtension()
    {
        ScriptedMessageService msgs;
        QTemporaryDir dir;
        TinyHttpServer server;
        server.body = pattern(3000);
        DownLoad d;
        d.setUrl(server.url("pub/a.zip"));
        d.setSaveLocation(dir.filePath("File1.tmp"));
        d.setKeepType(true);
        d.GetFileInformation();
        d.DownLoadFile();
        QCOMPARE(readAll(dir.filePath("File1.zip")), server.body);
        // The name as set must not appear as well: the data goes straight to the name with the new
        // ending.
        QVERIFY(!QFile::exists(dir.filePath("File1.tmp")));
    }

    void resumeSendsRangeAndAppends()
    {
        ScriptedMessageService msgs;
        QTemporaryDir dir;
        TinyHttpServer server;
        server.body = pattern(5000);
        // The first 1000 bytes are the true start of the body, so the joined file equals it only
        // if the rest is added at exactly the right place.
        writeFile(dir.filePath("File1.tmp"), server.body.left(1000));
        DownLoad d;
        Events ev(d);
        d.setUrl(server.url());
        d.setSaveLocation(dir.filePath("File1.tmp"));
        d.GetFileInformation();
        QCOMPARE(d.FileSize(), qint64(5000));
        ev.status.clear();

        d.DLResume();
        // One request for the information and one for the rest; the bytes on disk are not fetched
        // again.
        QCOMPARE(server.requests.size(), 2);
        QCOMPARE(server.lastHeader("range"), QByteArray("bytes=1000-"));
        QCOMPARE(readAll(dir.filePath("File1.tmp")), server.body);
        QCOMPARE(ev.complete, 1);
        QVERIFY(ev.codes.isEmpty());
        QCOMPARE(ev.status.first(), "Opening " + dir.filePath("File1.tmp") + " For DATA Input.");
        QCOMPARE(ev.status.last(), QStringLiteral("Download Successful!"));
        // 1000 bytes on disk plus a first read of 1 to 1024 bytes gives a total from 1001 to 2024.
        QVERIFY(ev.bytes.first() > 1000 && ev.bytes.first() <= 2024);   // counts the bytes already there
        // 1000 of 5000 bytes is 20 percent, so the display starts there and not at 0.
        QVERIFY(ev.percents.first() >= 20);
        QCOMPARE(ev.bytes.last(), qint64(5000));
        QCOMPARE(ev.percents.last(), 100);
        QVERIFY(!d.InDL());
    }

    void cancelKeepsThePartialFileForResume()
    {
        ScriptedMessageService msgs;
        QTemporaryDir dir;
        TinyHttpServer server;
        server.body = pattern(20000);
        // 20000 bytes in pieces of 500 take 40 ticks of 15 ms, about 600 ms, so the cancel falls
        // well inside the transfer.
        server.piece = 500;
        server.pieceMs = 15;
        DownLoad d;
        Events ev(d);
        d.setUrl(server.url());
        d.setSaveLocation(dir.filePath("File1.tmp"));
        // The user presses cancel while the transfer runs.
        bool pressed = false;
        QObject::connect(&d, &DownLoad::RecievedBytes, &d, [&](qint64 n) {
            // The flag limits this to one cancel, should more bytes be reported before the
            // transfer ends.
            if (n >= 2000 && !pressed) {
                pressed = true;
                d.Cancel();
            }
        });
        d.GetFileInformation();
        ev.status.clear();
        d.DownLoadFile();

        QCOMPARE(ev.codes, QList<int>({4}));
        QCOMPARE(ev.complete, 0);
        // A cancel that has been carried out is used up, so the resume below can run without
        // asking for the file information again.
        QVERIFY(!d.CCancel());
        const int cancelling = ev.status.indexOf("Cancelling..");
        QVERIFY(cancelling >= 0);
        QCOMPARE(ev.status.last(), QStringLiteral("Cancelled."));
        const QByteArray partial = readAll(dir.filePath("File1.tmp"));
        // What was reported and what is in the file agree to the byte. The resume takes its start
        // from the file size, so a gap here would damage the result.
        QCOMPARE(qint64(partial.size()), ev.bytes.last());
        QVERIFY(partial.size() >= 2000 && partial.size() < 20000);
        QCOMPARE(partial, server.body.left(partial.size()));

        // Resume continues the file where it stopped.
        ev.clear();
        // The rest may come all at once; the slow sending was needed only to catch the transfer in
        // the middle.
        server.piece = 0;
        d.DLResume();
        QCOMPARE(server.lastHeader("range"), "bytes=" + QByteArray::number(partial.size()) + "-");
        QCOMPARE(readAll(dir.filePath("File1.tmp")), server.body);
        QCOMPARE(ev.complete, 1);
        QCOMPARE(ev.bytes.last(), qint64(20000));
    }

    void cancelWhileWaitingForTheAnswer()
    {
        ScriptedMessageService msgs;
        TinyHttpServer server;
        server.body = pattern(1000);
        server.answerAfterMs = 3000;   // a server slow to answer: the cancel comes first
        DownLoad d;
        Events ev(d);
        d.setUrl(server.url());
        // Cancelled once the server holds the request, while the control waits for the answer.
        server.onRequest = [&d] { d.Cancel(); };
        d.GetFileInformation();
        // It ended when cancelled, before the server's answer came.
        QCOMPARE(server.answered, 0);
        // "Cancelling.." comes first because Cancel runs inside the control's wait, before the
        // control goes on to report the connection. This stage ends with "cancelled." in lower
        // case, the transfer with "Cancelled.".
        QCOMPARE(ev.status, QStringList({"Cancelling..", "Connection Accepted, Retrieving File Information.", "cancelled."}));
        QCOMPARE(ev.codes, QList<int>({4}));
        QVERIFY(!d.CCancel());
        QVERIFY(!d.FileExists());
    }

    void stalledServerFails()
    {
        ScriptedMessageService msgs;
        QTemporaryDir dir;
        TinyHttpServer server;
        server.body = pattern(3000);
        server.piece = 1000;
        server.pieceMs = 10000;   // the first piece would come far too late
        DownLoad d;
        // 300 ms is far below the ten seconds the server waits, so it is the control that gives up
        // and not the server.
        d.setStallTimeout(300);
        Events ev(d);
        d.setUrl(server.url());
        d.setSaveLocation(dir.filePath("File1.tmp"));
        d.GetFileInformation();
        // The information comes from the headers alone, which are sent at once; only the body is
        // held back.
        QCOMPARE(d.FileSize(), qint64(3000));
        d.DownLoadFile();
        // Silence during the transfer counts as a failed transfer, code 1. Silence before the
        // headers, further down, is code 3.
        QCOMPARE(ev.codes, QList<int>({1}));
        QCOMPARE(ev.complete, 0);

        ev.clear();
        server.piece = 0;
        server.answerAfterMs = 10000;   // no answer at all
        d.GetFileInformation();
        QCOMPARE(ev.codes, QList<int>({3}));
    }

    // A cancel with nothing running is kept. DownLoadFile and DLResume then return without a word
    // and leave it set; only GetFileInformation clears it.
    void cancelWhileIdleStaysPending()
    {
        ScriptedMessageService msgs;
        QTemporaryDir dir;
        TinyHttpServer server;
        server.body = pattern(2000);
        DownLoad d;
        Events ev(d);
        d.setUrl(server.url());
        d.setSaveLocation(dir.filePath("File1.tmp"));
        d.GetFileInformation();
        d.Cancel();
        ev.status.clear();
        d.DownLoadFile();
        d.DLResume();
        QVERIFY(ev.status.isEmpty());
        QVERIFY(d.CCancel());
        QVERIFY(!QFile::exists(dir.filePath("File1.tmp")));
        d.GetFileInformation();   // clears it
        QVERIFY(!d.CCancel());
        d.DownLoadFile();
        QCOMPARE(readAll(dir.filePath("File1.tmp")), server.body);
    }

    void pauseHoldsTheTransfer()
    {
        ScriptedMessageService msgs;
        QTemporaryDir dir;
        TinyHttpServer server;
        server.body = pattern(6000);
        server.piece = 1000;
        server.pieceMs = 10;
        DownLoad d;
        Events ev(d);
        d.setUrl(server.url());
        d.setSaveLocation(dir.filePath("File1.tmp"));
        qint64 atUnpause = -1;
        // Single shot, since every later report of bytes would otherwise pause the control again
        // after it was released.
        QObject::connect(&d, &DownLoad::RecievedBytes, &d, [&d] { d.Pause(true); }, Qt::SingleShotConnection);
        // Unpaused once the server has written every byte and the control has gone round its
        // paused wait twice after that: the rest of the file lay waiting meanwhile.
        int pausedSinceSent = 0;
        QObject::connect(&d, &DownLoad::StatusChange, &d, [&](const QString& s) {
            // The count stands last in the condition, so it rises only for "Paused." messages that
            // come after the server has sent everything. The first such message returns with 1,
            // the second goes on with 2.
            if (s != u"Paused." || atUnpause >= 0 || server.sentWhole == 0 || ++pausedSinceSent < 2)
                return;
            atUnpause = ev.bytes.last();
            d.Pause(false);
        });
        d.GetFileInformation();
        d.DownLoadFile();
        // By then all 6000 bytes had been sent, so an unchanged total shows that the control held
        // back and was not just short of data.
        QCOMPARE(atUnpause, ev.bytes.first());   // nothing was read while paused
        QVERIFY(ev.status.count("Paused.") >= 2);
        const int unpausing = ev.status.indexOf("Unpausing");
        QVERIFY(unpausing > ev.status.indexOf("Paused."));
        QCOMPARE(ev.status.last(), QStringLiteral("Download Successful!"));
        QCOMPARE(readAll(dir.filePath("File1.tmp")), server.body);
        QVERIFY(!d.CPause());
    }

    void cancelWhilePaused()
    {
        ScriptedMessageService msgs;
        QTemporaryDir dir;
        TinyHttpServer server;
        server.body = pattern(6000);
        // With 6000 bytes in pieces of 1000, most of the file is still to come when the first
        // report pauses the control.
        server.piece = 1000;
        DownLoad d;
        Events ev(d);
        d.setUrl(server.url());
        d.setSaveLocation(dir.filePath("File1.tmp"));
        QObject::connect(&d, &DownLoad::RecievedBytes, &d, [&d] { d.Pause(true); }, Qt::SingleShotConnection);
        // Cancelled once the control reports itself paused.
        QObject::connect(&d, &DownLoad::StatusChange, &d, [&d](const QString& s) {
            // The cancel must end the paused wait by itself, with no Pause(false). The second
            // condition keeps a further "Paused." from cancelling again.
            if (s == u"Paused." && !d.CCancel())
                d.Cancel();
        });
        d.GetFileInformation();
        d.DownLoadFile();
        QCOMPARE(ev.codes, QList<int>({4}));
        QCOMPARE(ev.status.last(), QStringLiteral("Cancelled."));
        // Cancelled out of a pause, the file still holds just the bytes reported, ready for a
        // resume.
        QCOMPARE(readAll(dir.filePath("File1.tmp")).size(), int(ev.bytes.last()));
    }

    void refusedAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("statusText");
        QTest::addColumn<bool>("exists");
        // A 401 or 403 counts as the file being there but barred, and the status itself is the
        // code. 404 becomes 2 and 500 becomes 3, both with the file taken as absent.
        QTest::newRow("401") << 401 << 401 << "Unauthorized Access!" << "Unauthorized Access, Download Terminated!" << true;
        QTest::newRow("403") << 403 << 403 << "Access Denied!" << "Access Denied, Download Terminated!" << true;
        QTest::newRow("404") << 404 << 2 << "File Not Found!" << "File Not Found!" << false;
        QTest::newRow("500") << 500 << 3 << "Error Reading File Headers." << "Error Reading File Headers!" << false;
    }
    void refusedAnswers()
    {
        QFETCH(int, status);
        QFETCH(int, code);
        QFETCH(QString, error);
        QFETCH(QString, statusText);
        QFETCH(bool, exists);
        ScriptedMessageService msgs;
        QTemporaryDir dir;
        TinyHttpServer server;
        server.status = status;
        // Stands in the place of the download, so an early opening for writing would show as lost
        // content.
        writeFile(dir.filePath("File1.tmp"), "mine");
        DownLoad d;
        Events ev(d);
        d.setUrl(server.url());
        d.setSaveLocation(dir.filePath("File1.tmp"));
        d.GetFileInformation();
        QCOMPARE(ev.codes, QList<int>({code}));
        QCOMPARE(ev.errors, QStringList({error}));
        QCOMPARE(ev.status.last(), statusText);
        QCOMPARE(d.FileExists(), exists);
        QCOMPARE(d.FileSize(), qint64(0));
        QVERIFY(!d.ResumeSupported());
        // Nothing to read: the local file is left alone.
        ev.clear();
        d.DownLoadFile();
        QCOMPARE(ev.codes, QList<int>({1}));
        QCOMPARE(ev.errors, QStringList({"Error Downloading File from : " + server.url()}));
        // This is the only status: the "Opening ..." message is missing because the control stops
        // before it touches the local file.
        QCOMPARE(ev.status, QStringList({"Download Aborted Due To Error In Download!"}));
        QCOMPARE(readAll(dir.filePath("File1.tmp")), QByteArray("mine"));
    }

    void headersWithoutLengthOrServer()
    {
        ScriptedMessageService msgs;
        QTemporaryDir dir;
        TinyHttpServer server;
        server.body = pattern(100);
        // Without a length the control has no file size, and it treats the headers as unreadable
        // although the status is 200.
        server.sendLength = false;
        DownLoad d;
        Events ev(d);
        d.setUrl(server.url());
        d.GetFileInformation();
        QCOMPARE(ev.codes, QList<int>({3}));
        QCOMPARE(ev.errors, QStringList({"Error Reading File Headers."}));

        ev.clear();
        // Fetched before stop(), because the port can no longer be asked for afterwards.
        const QString url = server.url();
        server.stop();
        d.setUrl(url);
        d.GetFileInformation();
        QCOMPARE(ev.codes, QList<int>({3}));

        ev.clear();
        // An address that is not HTTP ends like a server that cannot be reached, with code 3, and
        // the local file is not read.
        d.setUrl("file:///etc/hostname");
        d.GetFileInformation();
        QCOMPARE(ev.codes, QList<int>({3}));
    }

    void truncatedTransferIsAnError()
    {
        ScriptedMessageService msgs;
        QTemporaryDir dir;
        TinyHttpServer server;
        server.body = pattern(5000);
        // The headers promise 5000 bytes, so GetFileInformation succeeds and the shortfall shows
        // only in the transfer.
        server.cutAfter = 3000;
        DownLoad d;
        Events ev(d);
        d.setUrl(server.url());
        d.setSaveLocation(dir.filePath("File1.tmp"));
        d.GetFileInformation();
        d.DownLoadFile();
        QCOMPARE(ev.complete, 0);
        QCOMPARE(ev.codes, QList<int>({1}));
        QCOMPARE(ev.status.last(), QStringLiteral("Download Aborted Due To Error In Download!"));
        QCOMPARE(readAll(dir.filePath("File1.tmp")), server.body.left(3000));   // kept for a resume
    }

    void resumeRefused()
    {
        ScriptedMessageService msgs;
        QTemporaryDir dir;
        TinyHttpServer server;
        server.body = pattern(3000);
        DownLoad d;
        Events ev(d);
        d.setUrl(server.url());
        d.setSaveLocation(dir.filePath("File1.tmp"));

        // No local file.
        d.GetFileInformation();
        ev.clear();
        // The server would take ranges, so the code is 6 for the missing local file and not 7.
        d.DLResume();
        QCOMPARE(ev.codes, QList<int>({6}));
        QCOMPARE(ev.errors, QStringList({"Resume File Not Found!"}));
        QCOMPARE(ev.status, QStringList({"Resume File Not Found, Aborting Download!"}));

        // A server that takes no ranges: an HTTP/1.0 answer without Accept-Ranges.
        writeFile(dir.filePath("File1.tmp"), server.body.left(1000));
        server.version = "HTTP/1.0";
        server.acceptRanges = false;
        // A new control has no earlier answer to fall back on, so it shows the server's lack of
        // ranges. `d` still holds the yes from before.
        DownLoad fresh;
        Events ev2(fresh);
        fresh.setUrl(server.url());
        fresh.setSaveLocation(dir.filePath("File1.tmp"));
        fresh.GetFileInformation();
        QVERIFY(!fresh.ResumeSupported());
        fresh.DLResume();
        QCOMPARE(ev2.codes, QList<int>({7}));
        QCOMPARE(ev2.errors, QStringList({"Resume Not Supported!"}));
        QCOMPARE(ev2.status.last(), QStringLiteral("Resume NotSupported, Aborting Download!"));

        // It leaves an earlier answer as it was; when the server then sends the whole file
        // instead of the rest, nothing is appended.
        QVERIFY(d.ResumeSupported());
        d.GetFileInformation();
        QVERIFY(d.ResumeSupported());
        ev.clear();
        // The control asks from byte 1000 but gets status 200 and all 3000 bytes. Appending them
        // would leave a 4000-byte file with the start in it twice, so it ends with code 7.
        d.DLResume();
        QCOMPARE(server.lastHeader("range"), QByteArray("bytes=1000-"));
        QCOMPARE(ev.codes, QList<int>({7}));
        QCOMPARE(readAll(dir.filePath("File1.tmp")), server.body.left(1000));
    }

    void resumeOfACompleteFile()
    {
        ScriptedMessageService msgs;
        QTemporaryDir dir;
        TinyHttpServer server;
        server.body = pattern(1500);
        writeFile(dir.filePath("File1.tmp"), server.body);
        DownLoad d;
        Events ev(d);
        d.setUrl(server.url());
        d.setSaveLocation(dir.filePath("File1.tmp"));
        d.GetFileInformation();
        // The range starts at 1500, the end of the body, and the server answers 416. With the
        // whole file on disk this counts as a finished download, not an error.
        d.DLResume();
        QCOMPARE(server.lastHeader("range"), QByteArray("bytes=1500-"));
        QCOMPARE(ev.complete, 1);
        QVERIFY(ev.codes.isEmpty());
        QCOMPARE(readAll(dir.filePath("File1.tmp")), server.body);
    }

    // Each row is one way through the questions before an existing file is written over. The
    // answers are used up in order, so they must match the boxes and dialogs the control shows.
    void overwrite_data()
    {
        QTest::addColumn<bool>("prompt");
        QTest::addColumn<QList<MsgButton>>("answers");      // box answers in order
        QTest::addColumn<QStringList>("files");       // file dialog answers ("other" = other path)
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("writtenTo");       // "", "File1.tmp" or "other.bin"
        QTest::addColumn<int>("code");

        // %1 is filled in by overwrite(), as the temporary folder is made only there.
        const QString ask = "Would you like to overwrite the file at: %1 ?";
        QTest::newRow("no prompt") << false << QList<MsgButton>{} << QStringList{} << QStringList{} << "File1.tmp" << 0;
        QTest::newRow("yes") << true << QList<MsgButton>{MsgButton::Yes} << QStringList{} << QStringList{ask}
                             << "File1.tmp" << 0;
        QTest::newRow("no, another file") << true << QList<MsgButton>{MsgButton::No} << QStringList{"other"}
                                          << QStringList{ask} << "other.bin" << 0;
        // Picking the same file and then declining to type another counts as consent: the file is
        // written over after all.
        QTest::newRow("no, same file, keep it") << true << QList<MsgButton>{MsgButton::No, MsgButton::No}
                                                << QStringList{"same"}
                                                << QStringList{ask, "You typed in the same file! Would you like type in a different file?"}
                                                << "File1.tmp" << 0;
        QTest::newRow("no, same file, try again") << true << QList<MsgButton>{MsgButton::No, MsgButton::Yes}
                                                  << QStringList{"same", "other"}
                                                  << QStringList{ask, "You typed in the same file! Would you like type in a different file?"}
                                                  << "other.bin" << 0;
        // The empty text is a file dialog left without a choice. Retry brings the dialog up again,
        // and its second answer is used.
        QTest::newRow("no, nothing chosen, retry") << true << QList<MsgButton>{MsgButton::No, MsgButton::Retry}
                                                   << QStringList{"", "other"}
                                                   << QStringList{ask, "You didn't specify a file!"} << "other.bin" << 0;
        // Giving up ends as a cancel, code 4, with neither file written.
        QTest::newRow("no, nothing chosen, give up") << true << QList<MsgButton>{MsgButton::No, MsgButton::Cancel}
                                                     << QStringList{""} << QStringList{ask, "You didn't specify a file!"}
                                                     << "" << 4;
    }
    void overwrite()
    {
        QFETCH(bool, prompt);
        QFETCH(QList<MsgButton>, answers);
        QFETCH(QStringList, files);
        QFETCH(QStringList, boxes);
        QFETCH(QString, writtenTo);
        QFETCH(int, code);
        ScriptedMessageService msgs;
        QTemporaryDir dir;
        const QString mine = dir.filePath("File1.tmp");
        const QString other = dir.filePath("other.bin");
        for (MsgButton a : answers)
            msgs.answers << a;
        // The rows name files by role, since real paths exist only now. The empty text goes
        // through unchanged.
        for (const QString& f : files)
            msgs.files << (f == "other" ? other : f == "same" ? mine : f);
        TinyHttpServer server;
        server.body = pattern(2500);
        writeFile(mine, "mine");
        DownLoad d;
        Events ev(d);
        d.setUrl(server.url());
        d.setSaveLocation(mine);
        d.setPromptOverwrite(prompt);
        d.GetFileInformation();
        d.DownLoadFile();

        QStringList expected = boxes;
        // Only the first box names a path. The row without a prompt has no boxes, so there is
        // nothing to fill in.
        if (!expected.isEmpty())
            expected[0] = expected[0].arg(mine);
        QCOMPARE(msgs.texts(), expected);
        if (prompt) {
            QCOMPARE(msgs.boxes[0].title, QStringLiteral("Overwrite?"));
            QCOMPARE(msgs.boxes[0].buttons, MsgButtons(MsgButton::Yes | MsgButton::No));
        }
        // The boxes after the first are of two kinds, told apart by how their text starts.
        for (const auto& b : msgs.boxes.mid(1))
            QCOMPARE(b.title, b.text.startsWith("You typed") ? QStringLiteral("Try Again?") : QStringLiteral("Error!"));
        for (const QString& t : msgs.fileDialogTitles)
            QCOMPARE(t, QStringLiteral("New File..."));
        // Both files are checked in each row, so data written to the wrong one is noticed as well.
        QCOMPARE(readAll(mine), writtenTo == "File1.tmp" ? server.body : QByteArray("mine"));
        QCOMPARE(readAll(other), writtenTo == "other.bin" ? server.body : QByteArray("<missing>"));
        QCOMPARE(ev.codes, code ? QList<int>{code} : QList<int>{});
        QCOMPARE(ev.complete, code ? 0 : 1);
        // SaveLocation was set to the first file, yet the resume must go to the one picked in the
        // dialog: it asks from byte 700, the length of the picked file, not from 4, the length of
        // "mine".
        if (writtenTo == "other.bin") {
            // A resume after this download continues the file it wrote.
            writeFile(other, server.body.left(700));
            d.GetFileInformation();
            d.DLResume();
            QCOMPARE(server.lastHeader("range"), QByteArray("bytes=700-"));
            QCOMPARE(readAll(other), server.body);
            QCOMPARE(readAll(mine), QByteArray("mine"));
        }
    }

    void connectionCheck()
    {
        ScriptedMessageService msgs;
        QTemporaryDir dir;
        TinyHttpServer server;
        server.body = pattern(1200);
        DownLoad d;
        d.setUrl(server.url());
        d.setSaveLocation(dir.filePath("File1.tmp"));
        d.setOnlineCheck(true);

        // Replaces the system's answer for all controls until cleanup() takes it out again.
        DownLoad::SetConnectionQuery([](int& flags) { flags = 0; return false; });
        {
            // The block ends this recorder's connections before the second part makes its own.
            Events ev(d);
            d.GetFileInformation();
            QCOMPARE(msgs.texts(), QStringList({"You are not currently connected to the internet!\nThe download will be aborted!"}));
            QCOMPARE(msgs.boxes[0].buttons, MsgButtons(MsgButton::Ok));
            QCOMPARE(ev.codes, QList<int>({5}));
            QCOMPARE(ev.errors, QStringList({"No Connection Found!"}));
            QCOMPARE(ev.status, QStringList({"Download aborted, no connection present!"}));
            QVERIFY(!d.Connected());
            // The check comes before any network use: not one request reached the server.
            QVERIFY(server.requests.isEmpty());
            ev.codes.clear();
            d.DownLoadFile();
            d.DLResume();
            // DownLoadFile and DLResume each ask anew, so the code comes once for each call.
            QCOMPARE(ev.codes, QList<int>({5, 5}));
            QVERIFY(!QFile::exists(dir.filePath("File1.tmp")));
        }

        msgs.clear();
        // Two flags at once give two messages, the LAN one first.
        DownLoad::SetConnectionQuery([](int& flags) { flags = DownLoad::ConnLan | DownLoad::ConnProxy; return true; });
        Events ev(d);
        d.GetFileInformation();
        QCOMPARE(ev.states, QStringList({"Connected Via LAN.", "Connected Through A Proxy."}));
        QVERIFY(d.Connected());
        d.DownLoadFile();
        QCOMPARE(readAll(dir.filePath("File1.tmp")), server.body);
        QVERIFY(msgs.boxes.isEmpty());
    }

    void systemConnectionState()
    {
        // The stand-in for the system's answer: a LAN or modem flag exactly when it says connected.
        int flags = -1;
        const bool connected = DownLoad::SystemConnectionState(QStringLiteral("http://127.0.0.1/"), flags);
        QCOMPARE(connected, (flags & (DownLoad::ConnModem | DownLoad::ConnLan)) != 0);
        // Only the three lowest bits may be set. Flags start at -1, all bits set, so a call that
        // left them untouched would fail here.
        QCOMPARE(flags & ~7, 0);
    }

    void deletedWhileWaiting()
    {
        ScriptedMessageService msgs;
        QTemporaryDir dir;
        TinyHttpServer server;
        // 8000 bytes in pieces of 500 at 20 ms take 16 ticks, about 320 ms, so the control is
        // still waiting for data when it is deleted.
        server.body = pattern(8000);
        server.piece = 500;
        server.pieceMs = 20;
        // Turns null when the control is deleted, which is how the last check sees it. The slots
        // hold this pointer by reference, and it outlives the DownLoadFile call they run in.
        QPointer<DownLoad> d = new DownLoad;
        d->setUrl(server.url());
        d->setSaveLocation(dir.filePath("File1.tmp"));
        d->GetFileInformation();
        // Deleted at the first turn of the event loop after the first piece came in: while the
        // control waits for the next one.
        QObject::connect(d.data(), &DownLoad::RecievedBytes, d.data(), [&d] {
            QTimer::singleShot(0, [&d] { delete d.data(); });
        }, Qt::SingleShotConnection);
        d->DownLoadFile();   // returns once the control is gone
        QVERIFY(d.isNull());
    }
};

XOV_TEST_CLASS(TestDownload)
#include "tst_download.moc"

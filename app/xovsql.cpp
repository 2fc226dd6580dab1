// xov-sql: runs statements on the embedded engine's databases of a data folder, opened exactly as
// the program opens them (same connection set-up, statement check and rewrite, functions).
//
//   xov-sql --data-dir DIR [--db erp|plant|mis] [--bind name=value ...] ["statement"]
//
// It holds the data folder's lock as the program does, and checks the folder as the program's start
// does (its room, every file's form, the sequence file), refusing it with the start's words, with
// nothing of it changed; a folder of an earlier form it brings up as the start does. On a folder a
// running program holds it writes nothing: it says at once what the start would refuse, and waits
// while that program makes or brings the folder up (a minute at most), then goes on; it reads and
// writes that program's files beside it, never folding their logs into them nor deleting them.
// Without a statement argument the statements are read from standard input, one per line.
// A query prints a tab-separated header and its rows; a definition (create, drop, alter) nothing;
// another statement prints the number of rows it changed; commit and rollback are taken as typed
// after a statement the console has already committed. An error prints the engine's text on
// standard error (a number its column cannot keep in the words a box refusing an amount gives)
// and ends with exit code 1.
#include "appsettings.h"
#include "database.h"
#include "datafolder.h"
#include "engine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {
// How long a folder another program holds is waited for while that program makes or brings it up.
constexpr qint64 kReadyWaitMs = 60000;

int usage(const char* why)
{
    std::fprintf(stderr, "xov-sql: %s\nusage: xov-sql --data-dir DIR [--db erp|plant|mis] [--bind name=value ...] "
                         "[\"statement\"]\n",
                 why);
    return 2;
}

// The words of a folder the console does not open, as the program's start says them; exit code 1.
int refuse(QString words)
{
    words.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    std::fprintf(stderr, "xov-sql: %s\n", qPrintable(words));
    return 1;
}

// The start's check of a folder: the room its files need to be opened, every file's form read
// before any is changed, none of its files missing. Empty when it can be opened, else the words
// of why not. On a folder the console holds (`ours`) the files of an earlier form are brought up,
// as the start brings them; on one another program holds nothing is written, and the check says
// nothing while that program may still make the folder or bring it up (or holds a file of it).
QString checkFolder(const QString& dataDir, bool ours)
{
    if (!ours && QFileInfo::exists(FolderMakingPlace(dataDir)))
        return {};
    QString why;
    if (const FolderWrite w = CheckDataFolderWritable(dataDir, RoomToOpen(dataDir), &why); w != FolderWrite::Ok)
        return FolderNotWritableText(dataDir, w, why);
    // A folder the other program has made ready is not read further while that program may be
    // writing it.
    if (!ours && DataFolderReady(dataDir))
        return {};
    QString message;
    const FilesForm form = ours ? UpdateDataFolder(dataDir, &message) : CheckDataFolderFiles(dataDir, &message);
    if (form != FilesForm::Current && form != FilesForm::Updated && (ours || form != FilesForm::Busy))
        return message;
    // What bringing the folder up kept as it stood, named once.
    if (form == FilesForm::Updated && !message.isEmpty())
        std::fprintf(stderr, "xov-sql: %s\n", qPrintable(QString(message).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))));
    // A folder without any of its databases is the demo's to make.
    const QStringList databases = DatabaseFilesOf(dataDir);
    if (!ours && std::none_of(databases.begin(), databases.end(), [](const QString& f) { return QFile::exists(f); }))
        return {};
    for (const QString& f : DataFolderFiles(dataDir))
        if (!QFile::exists(f))
            return MissingFileText(dataDir, f) + QLatin1Char(' ') + FolderUnchangedText();
    return {};
}

// A cell as the server writes it (numbers with every digit the engine holds, no exponent, .5).
QString cellText(const RecordSet& rs, int c)
{
    QString t;
    rs.appendServerTextTo(c, t);
    t.replace(QLatin1Char('\t'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return t;
}

bool run(DbConnection& con, const QString& sql, const SqlBinds& binds, QTextStream& out)
{
    // A query prints its rows; a definition (create, drop, alter) nothing; any other statement the
    // rows it changed. The statement's first word as the engine reads it (after comments and
    // blanks).
    const QStringList words = OracleSqlite::leadingWords(sql, 3);
    const QString first = words.value(0);
    // Each statement is committed as it ends, as on the server with autocommit on: a commit typed
    // after it has nothing left to do, and a rollback nothing to take back (which it says).
    if ((first == QLatin1String("commit") || first == QLatin1String("rollback"))
        && (words.size() == 1 || (words.size() == 2 && words[1] == QLatin1String("work")))) {
        if (first == QLatin1String("rollback"))
            std::fprintf(stderr, "xov-sql: each statement is committed as it ends; rollback took nothing back\n");
        return true;
    }
    DbError e;
    bool ok;
    if (first == QLatin1String("select") || first == QLatin1String("with") || first == QLatin1String("(")) {
        RecordSet rs;
        ok = con.query(sql, binds, rs, &e);
        if (ok) {
            out << rs.fieldNames().join(QLatin1Char('\t')) << '\n';
            for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
                QStringList cells;
                for (int c = 0; c < rs.fieldCount(); ++c)
                    cells << cellText(rs, c);
                out << cells.join(QLatin1Char('\t')) << '\n';
            }
        }
    } else {
        int rows = 0;
        ok = con.execute(sql, binds, &rows, &e);
        const bool definition = first == QLatin1String("create") || first == QLatin1String("drop") || first == QLatin1String("alter");
        if (ok && !definition)
            out << rows << (rows == 1 ? " row\n" : " rows\n");
    }
    out.flush();
    if (!ok) {
        // A figure its column cannot keep is refused in the words a box refusing an amount gives.
        const QString figure = FigureNotKeptText(e.description);
        std::fprintf(stderr, "%s\n", qPrintable(figure.isEmpty() ? e.description : figure));
    }
    return ok;
}
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QString dataDir, db = QStringLiteral("erp"), statement;
    SqlBinds binds;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if ((a == QLatin1String("--data-dir") || a == QLatin1String("--db") || a == QLatin1String("--bind"))
            && i + 1 >= args.size())
            return usage("an option lacks its value");
        if (a == QLatin1String("--data-dir")) {
            dataDir = args[++i];
        } else if (a == QLatin1String("--db")) {
            db = args[++i].toLower();
        } else if (a == QLatin1String("--bind")) {
            const QString b = args[++i];
            const qsizetype eq = b.indexOf(QLatin1Char('='));
            if (eq <= 0)
                return usage("--bind takes name=value");
            QString name = b.left(eq);
            if (!name.startsWith(QLatin1Char(':')))
                name.prepend(QLatin1Char(':'));
            binds.append({name, b.mid(eq + 1)});
        } else if (a.startsWith(QLatin1String("--")) && std::none_of(a.begin(), a.end(), [](QChar c) { return c.isSpace(); })) {
            // An option is one word; a statement may begin with a comment ("-- c\nselect ...").
            return usage("unknown option");
        } else if (statement.isEmpty()) {
            statement = a;
        } else {
            return usage("one statement argument at most (more on standard input, one per line)");
        }
    }
    if (dataDir.isEmpty())
        return usage("--data-dir is required");
    const Db kind = db == QLatin1String("erp") ? Db::Erp : db == QLatin1String("plant") ? Db::Plant : Db::Mis;
    if (db != QLatin1String("erp") && db != QLatin1String("plant") && db != QLatin1String("mis"))
        return usage("--db is erp, plant or mis");

    AppPaths::init(dataDir);
    // The folder held as the program holds it: while this runs no program makes or brings up the
    // folder. A folder a program holds is used once the program has it ready (every file there, of
    // this program's form), which is waited for while the program makes or brings it up.
    if (!QFileInfo(AppPaths::dataDir()).isDir()) {
        std::fprintf(stderr, "xov-sql: no data folder %s\n", qPrintable(AppPaths::dataDir()));
        return 1;
    }
    DataFolderLock lock;
    const QString folder = AppPaths::dataDir();
    FolderWrite what = FolderWrite::Failed;
    QString why;
    // A running program's folder: its logs are that program's to fold into the files.
    bool programsFolder = false;
    switch (lock.take(folder, &what, &why)) {
    case FolderLock::Taken:
        if (const QString refused = checkFolder(folder, true); !refused.isEmpty())
            return refuse(refused);
        break;
    case FolderLock::NotWritable:
        return refuse(FolderNotWritableText(folder, what, why));
    case FolderLock::InUse: {
        QElapsedTimer waited;
        waited.start();
        bool told = false;
        for (;;) {
            if (const QString refused = checkFolder(folder, false); !refused.isEmpty())
                return refuse(refused);
            if (DataFolderReady(folder)) {
                programsFolder = true;
                break;
            }
            // The program let the folder go (it refused it, or its user said no): the console
            // checks it as its own.
            if (const FolderLock again = lock.take(folder, &what, &why); again != FolderLock::InUse) {
                const QString refused = again == FolderLock::Taken ? checkFolder(folder, true) : FolderNotWritableText(folder, what, why);
                if (!refused.isEmpty())
                    return refuse(refused);
                break;
            }
            if (waited.elapsed() > kReadyWaitMs) {
                std::fprintf(stderr, "xov-sql: the program holding %s has not made it ready in a minute (it may be waiting for an "
                                     "answer in its window); run again once its login window shows\n",
                             qPrintable(folder));
                return 1;
            }
            if (!told)
                std::fprintf(stderr, "xov-sql: waiting while the program makes or brings up %s\n", qPrintable(folder));
            told = true;
            QThread::msleep(100);
        }
        break;
    }
    }
    // A statement that waits for another program's write says so, once.
    bool toldWaiting = false;
    SetWaitNotice([&toldWaiting] {
        if (!std::exchange(toldWaiting, true))
            std::fprintf(stderr, "xov-sql: waiting for another program's write to end\n");
    });
    ConnectionProfile profile = ConnectionProfile::fromSettings(kind);
    profile.engine = QStringLiteral("sqlite");
    profile.leavesLogs = programsFolder;
    DbConnection con(profile);
    DbError e;
    if (!con.open(&e)) {
        std::fprintf(stderr, "%s\n", qPrintable(e.description));
        return 1;
    }
    QTextStream out(stdout);
    if (!statement.isEmpty())
        return run(con, statement, binds, out) ? 0 : 1;
    QTextStream in(stdin);
    bool ok = true;
    QString line;
    while (in.readLineInto(&line)) {
        if (line.trimmed().isEmpty())
            continue;
        ok = run(con, line, binds, out) && ok;
    }
    return ok ? 0 : 1;
}

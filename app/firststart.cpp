#include "firststart.h"

#include "appsettings.h"
#include "datafolder.h"
#include "demo.h"
#include "errorlog.h"
#include "messages.h"
#include "startup.h"
#include "writeprogress.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>

#include <optional>

QString DemoProgressText()
{
    return QStringLiteral("데모 자료를 만드는 중...");
}

QString WaitingText(const QString& dataDir)
{
    return QStringLiteral("다른 프로그램이 자료 폴더 %1의 파일을 쓰거나 읽고 있어, 그 일이 끝나기를 기다리는 중입니다...")
        .arg(QDir::toNativeSeparators(dataDir));
}

QString RebuildDemoQuestion()
{
    return QStringLiteral("데모 데이터베이스를 새로 만들까요? 지금의 데모 자료는 모두 지워집니다.");
}

qint64 DemoRoom()
{
    // The demo's files and sample workbooks (18 MB made), as much again for the log of each
    // database's one transaction before it is copied into the files, and a margin for what the
    // disk's other programs write meanwhile.
    return qint64(48) << 20;
}

namespace {
// Asks whether the program's demo folder may be made anew: only its 예 deletes files; Enter
// answers 아니요. The cause is said without what a refusal adds after it (that the folder was not
// changed, and what to do then): the question that follows says what 예 changes.
// The files there that are not the program's (`others`) are not the demo's to delete: the
// question says what each is and the name it is kept under.
bool askToRebuild(const QString& dataDir, QString why, const QStringList& others)
{
    if (const qsizetype unchanged = why.indexOf(FolderUnchangedText()); unchanged >= 0)
        why.truncate(unchanged);
    const QString question = RebuildDemoQuestion() + KeptAsideText(dataDir, others);
    return MsgBox(why.trimmed() + QStringLiteral("\r\n\r\n") + question, MsgButton::Yes | MsgButton::No, MsgIcon::Question,
                  QString(), MsgButton::No)
        == MsgButton::Yes;
}

// While it lives, a wait for a file another program holds shows a window saying so (the first
// fifth of a second of a wait shows nothing).
class WaitWindow {
public:
    explicit WaitWindow(const QString& dataDir)
    {
        SetWaitNotice([this, dataDir] {
            if (!m_dialog) {
                m_dialog.emplace(WaitingText(dataDir), QString(), 0, 0);
                m_dialog->setWindowTitle(AppTitle());
                m_dialog->setWindowModality(Qt::ApplicationModal);
                m_dialog->setCancelButton(nullptr);
                m_dialog->setMinimumDuration(0);
                m_dialog->show();
            }
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        });
    }
    ~WaitWindow() { SetWaitNotice({}); }
    WaitWindow(const WaitWindow&) = delete;
    WaitWindow& operator=(const WaitWindow&) = delete;

private:
    std::optional<QProgressDialog> m_dialog;
};

bool refuse(const QString& text, MsgIcon icon = MsgIcon::Critical)
{
    MsgBox(text, MsgButton::Ok, icon);
    return false;
}

// The box of a folder that cannot be written; false.
bool refuseUnwritable(const QString& dataDir, FolderWrite what, const QString& why)
{
    return refuse(FolderNotWritableText(dataDir, what, why));
}

// The files the making of the demo has on the data folder's disk at once, with a margin: every
// file of the folder with its log and shared index, the making folder and its mark, the sample
// workbooks, their folder and the file each is written through.
qint64 DemoFiles(const QString& dataDir)
{
    return 3 * DataFolderFiles(dataDir).size() + 16;
}

// The cause of a making that failed with the database's `number` (0: a file written outside the
// engine, or no number): a refused file, a disk whose count of files left is less than the making
// makes, or a disk the engine found full or whose room is now less than the making needs (its
// writes failed for lack of room, however the system said it).
FolderWrite makingFailureCause(const QString& dataDir, qint64 number, QString* why)
{
    const FolderWrite w = FolderWriteOf(int(number));
    if (w == FolderWrite::NoPermission)
        return w;
    if (const qint64 files = FreeFiles(dataDir); files >= 0 && files < DemoFiles(dataDir)) {
        why->clear();
        return FolderWrite::NoFileRoom;
    }
    const qint64 left = FreeRoom(dataDir);
    const bool short_ = left >= 0 && left < DemoRoom();
    *why = short_ ? RoomText(DemoRoom(), left) : QString();
    return w == FolderWrite::NoRoom || short_ ? FolderWrite::NoRoom : FolderWrite::Failed;
}

// The demo made in a folder where none of its files is, the window showing how far it is. A
// failure's statement goes to the error log, never to the box; a full disk or a refused file gets
// its box, nothing half-made left.
bool makeDemo(const QString& dataDir, const QList<DemoPart>& parts)
{
    QString why;
    if (const FolderWrite room = CheckDataFolderWritable(dataDir, DemoRoom(), &why); room != FolderWrite::Ok)
        return refuseUnwritable(dataDir, room, why);
    QString error, statement;
    qint64 number = 0;
    bool made = false;
    {
        BusyCursor busy;
        // The window shows before the first file is made.
        WriteProgressDialog progress(nullptr, AppTitle(), DemoProgressText(), int(parts.size()), WriteProgressDialog::Text::Label);
        progress.showNow();
        made = MakeDemoDatabase(dataDir, &error, [&progress](int done, int) { progress.step(done); }, parts, &number, &statement);
    }
    if (made)
        return true;
    if (const FolderWrite w = makingFailureCause(dataDir, number, &why); w != FolderWrite::Failed)
        return refuseUnwritable(dataDir, w, why);
    if (!statement.isEmpty())
        AppendErrorLog(QStringLiteral("MakeDemoDatabase"), statement, DbError{number, error, QStringLiteral("SQLite"), false});
    return refuse(QStringLiteral("데모 데이터베이스를 만들지 못했습니다.\r\n") + error);
}

// 예 to the question: the demo's files removed, once the disk has the room the making needs with
// the room they give back; else the no-room box, with nothing removed. False after a box.
// Another program's files (`others`) are kept under the names the question gave them, with the
// journal or log that goes with each, before the demo's are removed.
bool removeForRemaking(const QString& dataDir, const QStringList& others)
{
    qint64 freed = 0;
    for (const QString& f : DataFolderFiles(dataDir))
        for (const char* log : {"", "-wal", "-shm", "-journal"})
            if (!others.contains(f))
                freed += QFileInfo(f + QLatin1String(log)).size();
    QString why;
    if (const FolderWrite w = CheckDataFolderWritable(dataDir, std::max<qint64>(DemoRoom() - freed, 1), &why); w != FolderWrite::Ok)
        return refuseUnwritable(dataDir, w, why);
    for (const QString& f : others) {
        const QString aside = KeptAsideName(f);
        for (const char* log : {"-wal", "-journal"})
            if (QFileInfo::exists(f + QLatin1String(log)) && !QFile::rename(f + QLatin1String(log), aside + QLatin1String(log)))
                return refuse(QStringLiteral("다른 프로그램의 파일 %1을(를) %2(으)로 옮기지 못했습니다. ")
                                  .arg(QDir::toNativeSeparators(f + QLatin1String(log)), QDir::toNativeSeparators(aside + QLatin1String(log)))
                              + FolderUnchangedText());
        if (!QFile::rename(f, aside))
            return refuse(QStringLiteral("다른 프로그램의 파일 %1을(를) %2(으)로 옮기지 못했습니다. ")
                              .arg(QDir::toNativeSeparators(f), QDir::toNativeSeparators(aside))
                          + FolderUnchangedText());
    }
    RemoveDemoDatabase(dataDir);
    return true;
}
} // namespace

bool StartOnDataFolder(const QString& dataDir, const QList<DemoPart>& parts)
{
    // One copy of the program per user, decided before anything of the data folder is touched.
    if (!AcquireSingleCopyLock())
        return refuse(QStringLiteral("프로그램이 실행중입니다."), MsgIcon::Exclamation);
    // The folder's lock before anything of the folder is read or changed: a second program on the
    // folder, of this account or another, ends here without touching it.
    FolderWrite cause = FolderWrite::Failed;
    QString why;
    switch (LockDataFolder(dataDir, &cause, &why)) {
    case FolderLock::InUse:
        return refuse(FolderInUseText(dataDir), MsgIcon::Exclamation);
    case FolderLock::NotWritable:
        return refuseUnwritable(dataDir, cause, why);
    case FolderLock::Taken:
        break;
    }
    // A folder the program cannot write would fail at the login or halfway through the making;
    // the files of a made folder need room for the logs they keep while they are open.
    if (const FolderWrite w = CheckDataFolderWritable(dataDir, RoomToOpen(dataDir), &why); w != FolderWrite::Ok)
        return refuseUnwritable(dataDir, w, why);
    // The demo's making or move cut short at an earlier start.
    QString error;
    if (!FinishDemoMaking(dataDir, &error))
        return refuse(QStringLiteral("데모 데이터베이스를 만들지 못했습니다.\r\n") + error);
    // Every file's form read before any is changed, then those of an earlier program brought up
    // in place, never opened half brought up. One that cannot be, or that holds no database, is
    // made anew only when the program made the folder as its demo and the user agrees; any other
    // folder may hold real work and is left as it is, as is a folder another program is writing.
    FilesForm form;
    bool demo;
    {
        WaitWindow waiting(dataDir);
        why.clear();
        form = UpdateDataFolder(dataDir, &why);
        demo = (form == FilesForm::NotUpdated || form == FilesForm::NoDatabase || form == FilesForm::Foreign || form == FilesForm::Cut)
            && IsDemoFolder(dataDir);
    }
    switch (form) {
    case FilesForm::Newer:
    case FilesForm::Unreadable:
        return refuse(why);
    case FilesForm::Busy:
        return refuse(why, MsgIcon::Exclamation);
    case FilesForm::NotUpdated:
    case FilesForm::NoDatabase:
    case FilesForm::Foreign:
    case FilesForm::Cut:
        if (!demo)
            return refuse(why);
        if (const QStringList others = OtherProgramsFiles(dataDir); !askToRebuild(dataDir, why, others) || !removeForRemaking(dataDir, others))
            return false;
        break;
    case FilesForm::Updated:
        // What bringing the folder up kept as it stood (values past a width), named once.
        if (!why.isEmpty())
            MsgBox(why, MsgButton::Ok, MsgIcon::Information);
        break;
    case FilesForm::Current:
        break;
    }
    // The demo made where none of its databases is (a sequence file left alone goes with them).
    // A folder that lacks some of its files (the sequence file among them) is made anew only when
    // it is the program's demo and the user agrees.
    const auto missingOf = [](const QStringList& files) {
        QStringList missing;
        for (const QString& f : files)
            if (!QFile::exists(f))
                missing << f;
        return missing;
    };
    const QStringList databases = DatabaseFilesOf(dataDir);
    const QStringList missing = missingOf(DataFolderFiles(dataDir));
    if (missingOf(databases).size() == databases.size()) {
        RemoveDemoDatabase(dataDir);
        if (!makeDemo(dataDir, parts))
            return false;
    } else if (!missing.isEmpty()) {
        const QString lacks = MissingFileText(dataDir, missing.first());
        if (!IsDemoFolder(dataDir))
            return refuse(lacks + QStringLiteral(" 이 폴더는 프로그램이 데모로 만든 것이 아니어서 새로 만들지 않았습니다. ")
                          + FolderUnchangedText());
        if (const QStringList others = OtherProgramsFiles(dataDir); !askToRebuild(dataDir, lacks, others) || !removeForRemaking(dataDir, others))
            return false;
        if (!makeDemo(dataDir, parts))
            return false;
    }
    // The folder accepted: its work folders.
    AppPaths::makeWorkFolders();
    ApplyDemoSettings();
    return true;
}

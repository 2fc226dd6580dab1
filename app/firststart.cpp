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
// answers 아니요.
bool askToRebuild(const QString& why)
{
    return MsgBox(why + QStringLiteral("\r\n\r\n") + RebuildDemoQuestion(), MsgButton::Yes | MsgButton::No, MsgIcon::Question,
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

// The cause of a making that failed with the database's `number` (0: a file written outside the
// engine, or no number): a refused file, or a disk the engine found full or whose room is now
// less than the making needs (its writes failed for lack of room, however the system said it).
FolderWrite makingFailureCause(const QString& dataDir, qint64 number, QString* why)
{
    const FolderWrite w = FolderWriteOf(int(number));
    if (w == FolderWrite::NoPermission)
        return w;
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
        // The window comes when the making begins.
        std::optional<WriteProgressDialog> progress;
        const auto step = [&](int done, int total) {
            if (!progress) {
                progress.emplace(nullptr, AppTitle(), DemoProgressText(), total, WriteProgressDialog::Text::Label);
                progress->showNow();
            }
            progress->step(done);
        };
        made = MakeDemoDatabase(dataDir, &error, step, parts, &number, &statement);
    }
    if (made)
        return true;
    if (const FolderWrite w = makingFailureCause(dataDir, number, &why); w != FolderWrite::Failed)
        return refuseUnwritable(dataDir, w, why);
    if (!statement.isEmpty())
        AppendErrorLog(QStringLiteral("MakeDemoDatabase"), statement, DbError{number, error, QStringLiteral("SQLite"), false});
    return refuse(QStringLiteral("데모 데이터베이스를 만들지 못했습니다.\r\n") + error);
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
        form = UpdateDataFolder(dataDir, &why);
        demo = (form == FilesForm::NotUpdated || form == FilesForm::NoDatabase) && IsDemoFolder(dataDir);
    }
    switch (form) {
    case FilesForm::Newer:
    case FilesForm::Unreadable:
        return refuse(why);
    case FilesForm::Busy:
        return refuse(why, MsgIcon::Exclamation);
    case FilesForm::NotUpdated:
    case FilesForm::NoDatabase:
        if (!demo)
            return refuse(why);
        if (!askToRebuild(why))
            return false;
        RemoveDemoDatabase(dataDir);
        break;
    case FilesForm::Current:
    case FilesForm::Updated:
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
        const QString lacks = QStringLiteral("자료 폴더 %1에 자료 파일 %2이(가) 없습니다.")
                                  .arg(QDir::toNativeSeparators(dataDir), QDir::toNativeSeparators(missing.first()));
        if (!IsDemoFolder(dataDir))
            return refuse(lacks + QStringLiteral(" 이 폴더는 프로그램이 데모로 만든 것이 아니어서 새로 만들지 않았습니다. "
                                                 "자료 폴더는 바뀌지 않았습니다."));
        if (!askToRebuild(lacks))
            return false;
        RemoveDemoDatabase(dataDir);
        if (!makeDemo(dataDir, parts))
            return false;
    }
    // The folder accepted: its work folders.
    AppPaths::makeWorkFolders();
    ApplyDemoSettings();
    return true;
}

#include "firststart.h"

#include "datafolder.h"
#include "demo.h"
#include "messages.h"
#include "writeprogress.h"

#include <optional>

QString DemoProgressText()
{
    return QStringLiteral("데모 자료를 만드는 중...");
}

QString RebuildDemoQuestion()
{
    return QStringLiteral("데모 데이터베이스를 새로 만들까요? 지금의 데모 자료는 모두 지워집니다.");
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
} // namespace

bool EnsureDemoDatabaseShown(const QString& dataDir, const QList<DemoPart>& parts)
{
    // A folder of an earlier program is brought up to date in place, never opened half brought
    // up. One that cannot be is made anew only when the program made it as its demo and the user
    // agrees; any other folder may hold real work and is left as it is. A folder another program
    // is writing is left alone too.
    QString why;
    switch (UpdateDataFolder(dataDir, &why)) {
    case FilesForm::Newer:
        MsgBox(why, MsgButton::Ok, MsgIcon::Critical);
        return false;
    case FilesForm::Busy:
        MsgBox(why, MsgButton::Ok, MsgIcon::Exclamation);
        return false;
    case FilesForm::NotUpdated:
        if (!IsDemoFolder(dataDir)) {
            MsgBox(why, MsgButton::Ok, MsgIcon::Critical);
            return false;
        }
        if (!askToRebuild(why))
            return false;
        RemoveDemoDatabase(dataDir);
        break;
    case FilesForm::Current:
    case FilesForm::Updated:
        break;
    }
    QString error;
    bool made = false;
    {
        BusyCursor busy;
        // The window comes when the making begins: a folder that holds the files already opens
        // the login without it.
        std::optional<WriteProgressDialog> progress;
        const auto step = [&](int done, int total) {
            if (!progress) {
                progress.emplace(nullptr, AppTitle(), DemoProgressText(), total, WriteProgressDialog::Text::Label);
                progress->showNow();
            }
            progress->step(done);
        };
        made = EnsureDemoDatabase(dataDir, &error, step, parts, askToRebuild);
    }
    if (!made)
        MsgBox(QStringLiteral("데모 데이터베이스를 만들지 못했습니다.\r\n") + error, MsgButton::Ok, MsgIcon::Critical);
    return made;
}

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

bool EnsureDemoDatabaseShown(const QString& dataDir, const QList<DemoPart>& parts)
{
    // A folder of an earlier program is brought up to date in place; a demo folder that cannot
    // be is made anew when the user agrees, never opened half brought up.
    QString why;
    switch (UpdateDataFolder(dataDir, &why)) {
    case FilesForm::Newer:
        MsgBox(why, MsgButton::Ok, MsgIcon::Critical);
        return false;
    case FilesForm::NotUpdated:
        if (MsgBox(why + QStringLiteral("\r\n\r\n") + RebuildDemoQuestion(), MsgButton::Yes | MsgButton::No, MsgIcon::Question)
            != MsgButton::Yes)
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
        made = EnsureDemoDatabase(dataDir, &error, step, parts);
    }
    if (!made)
        MsgBox(QStringLiteral("데모 데이터베이스를 만들지 못했습니다.\r\n") + error, MsgButton::Ok, MsgIcon::Critical);
    return made;
}

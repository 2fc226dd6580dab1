#include "firststart.h"

#include "demo.h"
#include "messages.h"
#include "writeprogress.h"

#include <optional>

QString DemoProgressText()
{
    return QStringLiteral("데모 자료를 만드는 중...");
}

bool EnsureDemoDatabaseShown(const QString& dataDir)
{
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
        made = EnsureDemoDatabase(dataDir, &error, step);
    }
    if (!made)
        MsgBox(QStringLiteral("데모 데이터베이스를 만들지 못했습니다.\r\n") + error, MsgButton::Ok, MsgIcon::Critical);
    return made;
}

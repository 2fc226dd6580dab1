#pragma once
// The widget half of the message service: real boxes and file dialogs, and the busy cursor.
#include "messages.h"

// The real boxes and dialogs.
class WidgetMessageService : public MessageService {
public:
    MsgButton box(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons) override;
    QString openFile(const QString& title, const QString& dir, const QString& filter) override;
    QString saveFile(const QString& title, const QString& dir, const QString& filter) override;
    QString directory(const QString& title, const QString& dir) override;
    bool input(const QString& prompt, const QString& title, const QString& defaultText, QString* text) override;
};

// Makes the widget boxes the default message service and the wait cursor the busy cursor.
// Called once at start-up, after the application object exists.
void InstallWidgetServices();

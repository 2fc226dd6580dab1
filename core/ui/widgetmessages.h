#pragma once
// The widget half of the message service: real boxes and file dialogs, and the busy cursor.
#include "messages.h"

#include <QList>
#include <QLocale>

class QTranslator;

// The real boxes and dialogs.
class WidgetMessageService : public MessageService {
public:
    MsgButton box(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons,
                  MsgButton defaultButton = MsgButton::NoButton) override;
    QString openFile(const QString& title, const QString& dir, const QString& filter) override;
    QString saveFile(const QString& title, const QString& dir, const QString& filter) override;
    QString directory(const QString& title, const QString& dir) override;
    bool input(const QString& prompt, const QString& title, const QString& defaultText, QString* text) override;
};

// Loads Qt's own translations for `locale` (Korean unless told otherwise: the catalogues of the
// Debian package qt6-translations-l10n in Qt's translations folder), so that the standard
// buttons (예/아니요/확인/취소/저장) and the file, print and input dialogs speak the program's
// language. Returns the translators installed (owned by the application); empty when the
// catalogues are missing, in which case Qt's English texts stay.
QList<QTranslator*> InstallQtTranslations(const QLocale& locale = QLocale(QLocale::Korean, QLocale::SouthKorea));

// Makes the widget boxes the default message service and the wait cursor the busy cursor, and
// opens every combo box's list as wide as its entries (InstallComboListWidths) and every tab set's
// pages right below a tab row of the laid-out height (UseTabRowsAsLaidOut). Called once at
// start-up, after the application object exists.
void InstallWidgetServices();

#pragma once
// The per-user settings of the application "DEZ" and the program's folders.
#include <QString>

// Section and key names are matched without regard to case; a missing key reads as `def`.
QString GetSetting(const QString& section, const QString& key, const QString& def = QString());
void SaveSetting(const QString& section, const QString& key, const QString& value);

// The company's web address (setting Initialize/CompanyWebAddress, trimmed), which windows show
// and open. Empty unless set: a window then shows nothing and opens nothing. A window's logo opens
// it with OpenCompanyWebAddress() (webaddress.h, beside the other desktop services of the ui room).
QString CompanyWebAddress();
// The program that opens an exported text file as a spreadsheet (setting
// Initialize/SpreadsheetCommand): a command line, the file's path added as its last argument.
// "libreoffice --calc" when the setting is missing or blank.
QString SpreadsheetCommand();

class AppPaths {
public:
    // Sets the folders up: the data folder (`dataDir` or the user's XDG data folder), its
    // `Excel` and `log` folders, and the settings file (XDG_CONFIG_HOME/DEZ/DEZ.ini), which is
    // created from the template beside the program at the first start, readable by its owner only.
    static void init(const QString& dataDir = QString());
    // Points the settings at one file (tests).
    static void useSettingsFile(const QString& path);

    static QString dataDir();
    static QString excelDir();
    static QString logDir();
    static QString settingsFile();
    // The install folder: setting Initialize/InstallDir, else the folder of the program.
    static QString installDir();
    // Report definitions: the install folder's `report` (read-only).
    static QString reportDir();
    // The template of the settings file installed beside the program.
    static QString settingsTemplate();
};

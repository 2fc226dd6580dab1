#pragma once
// The IT window's settings (section "IT" of the settings file).
#include <QString>

// The shared folder the file tests copy from (IT/ShareFolder; a site value, empty unless set),
// ending with the platform's separator when set.
QString ItShareFolder();
// The local folder the file tests copy to (IT/TestFolder; default the folder "test" in the
// user's home), ending with the platform's separator.
QString ItTestFolder();

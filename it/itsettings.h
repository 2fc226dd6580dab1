#pragma once
// The IT window's settings (section "IT" of the settings file).
#include <QString>

// The shared folder the file tests copy from (IT/ShareFolder; a site value, empty unless set),
// ending with the platform's separator when set.
QString ItShareFolder();
// The local folder the file tests copy to (IT/TestFolder; default the folder "test" in the
// user's home), ending with the platform's separator.
QString ItTestFolder();
// The site's network prefix shown before the IP box of the computer dialog (IT/NetworkPrefix;
// default "192.168.0.").
QString ItNetworkPrefix();
// The device of the serial ports: the prefix (IT/SerialDevicePrefix; default "/dev/ttyS")
// followed by the port number less one.
QString ItSerialDevicePrefix();
// The picture the picture test reads (IT/PictureFile; default "커피.bmp" in the user's
// picture folder).
QString ItPictureFile();

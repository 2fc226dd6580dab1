#include "page_farm.h"

#include "commonworkpage.h"
#include "controls.h"
#include "twips.h"

#include <QDateEdit>
#include <QPushButton>

using namespace commonwork;

PageFarm::PageFarm(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PageFarm"));
    DtpCar = MakeDatePicker(this, "DtpCar");
    PlaceOnPage(DtpCar, 120, 480, 1600, kBoxHeight);
    CmdToday = PageButton(this, "CmdToday", QStringLiteral("오늘"), 1900, 465, 900);
}

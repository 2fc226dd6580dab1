#include "page_files.h"

#include "itcontrols.h"
#include "itsettings.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

PageFiles::PageFiles(QWidget* parent)
    : ItPage(QStringLiteral("test3"), parent)
{
    setObjectName(QStringLiteral("PageFiles"));
    Txt경로1 = Named<QLineEdit>(this, "Txt경로1");
    Txt경로1->setText(ItShareFolder());
    PlaceOnPage(Txt경로1, 120, 800, 5500, 330);
    Txt경로2 = Named<QLineEdit>(this, "Txt경로2");
    Txt경로2->setText(ItTestFolder());
    PlaceOnPage(Txt경로2, 5800, 800, 5500, 330);

    Command8 = Named<QPushButton>(this, "Command8", QStringLiteral("파일경로 설정"));
    Command7 = Named<QPushButton>(this, "Command7", QStringLiteral("파일복사 테스트"));
    Command9 = Named<QPushButton>(this, "Command9", QStringLiteral("파일덮어쓰기 테스트"));
    Command1 = Named<QPushButton>(this, "Command1", QStringLiteral("사진올리기"));
    PlaceRowOnPage(120, 1250, 390, 120, {{Command8, 1800}, {Command7, 1800}, {Command9, 2200}, {Command1, 1500}});

    File1 = Named<QListWidget>(this, "File1");
    PlaceOnPage(File1, 120, 1800, 5500, 5000);
    File2 = Named<QListWidget>(this, "File2");
    PlaceOnPage(File2, 5800, 1800, 5500, 5000);
}

/*
 * Builds the row of controls at the top of a window and serves three of them: the customer box,
 * the exit button and the logo. MakeHeaderStrip creates each control as a child of the given
 * window, so Qt deletes them with it and the returned struct only carries pointers. It connects no
 * signals and loads no data; that is left to its caller, as are the calls of LoadCustomers and
 * KeepLogoRight.
 */
#include "labstrip.h"

#include "connections.h"
#include "controls.h"
#include "orderconditions.h"
#include "picturebutton.h"
#include "recordset.h"
#include "routines.h"
#include "twips.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QStyle>
#include <QToolButton>

namespace lab {

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    Place(l, left, top);
    return l;
}

void ExitWindow(QWidget* window)
{
    if (!ConfirmExit())
        return;
    // In the main window the parent is the MDI frame, which has to go together with its content; a
    // window standing alone has no such parent and closes itself.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        frame->close();
    else
        window->close();
}

HeaderStrip MakeHeaderStrip(QWidget* window)
{
    HeaderStrip s;
    s.Label1 = MakeLabel(window, "Label1", QStringLiteral("거래일자"), 150, 300);
    s.DTPicker1 = MakeDatePicker(window, "DTPicker1");
    Place(s.DTPicker1, 1000, 255, 1500, 330);
    s.Label2 = MakeLabel(window, "Label2", QStringLiteral("~"), 2580, 300);
    s.DTPicker2 = MakeDatePicker(window, "DTPicker2");
    Place(s.DTPicker2, 2800, 255, 1500, 330);

    s.Label3 = MakeLabel(window, "Label3", QStringLiteral("거 래  처"), 4550, 300);
    s.CboCust = new QComboBox(window);
    s.CboCust->setObjectName(QStringLiteral("CboCust"));
    s.CboCust->setEditable(true);
    Place(s.CboCust, 5400, 255, 3000, 330);

    s.Label4 = MakeLabel(window, "Label4", QStringLiteral("품      목"), 8600, 300);
    s.TxtItem = new QLineEdit(window);
    s.TxtItem->setObjectName(QStringLiteral("TxtItem"));
    Place(s.TxtItem, 9450, 255, 1300, 330);

    s.CmdQry = PictureButton(window, "CmdQry", QStyle::SP_BrowserReload, QStringLiteral("조회"), QStringLiteral("일일매출조회"));
    Place(s.CmdQry, 11000, 60, 705, 675);
    s.CmdEx = PictureButton(window, "CmdEx", QStyle::SP_DialogSaveButton, QStringLiteral("엑셀"), QStringLiteral("엑셀로 저장"));
    Place(s.CmdEx, 11720, 60, 705, 675);
    s.CmdPrint = PictureButton(window, "CmdPrint", QStyle::SP_FileDialogDetailedView, QStringLiteral("출력"),
                               QStringLiteral("프린트(출력)"));
    Place(s.CmdPrint, 12440, 60, 705, 675);
    s.CmdPrint->setEnabled(false);
    s.CmdExit = PictureButton(window, "CmdExit", QStyle::SP_DialogCloseButton, QStringLiteral("종료"), QStringLiteral("종료"));
    Place(s.CmdExit, 13160, 60, 705, 675);

    s.Image1 = new QLabel(QStringLiteral("XOV"), window);
    s.Image1->setObjectName(QStringLiteral("Image1"));
    QFont logo = s.Image1->font();
    logo.setBold(true);
    logo.setPointSize(logo.pointSize() + 6);
    s.Image1->setFont(logo);
    s.Image1->setStyleSheet(QStringLiteral("color: #1f4e99;"));
    s.Image1->setAlignment(Qt::AlignCenter);
    s.Image1->setCursor(Qt::PointingHandCursor);
    Place(s.Image1, 17400, 90, 1500, 600);
    return s;
}

void LoadCustomers(QComboBox* box)
{
    RecordSet rs;
    box->clear();
    if (OpenQuery(erp::AllCustomersQuery(), rs)) {
        QStringList items;
        items.reserve(rs.recordCount());
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            items << rs.text(0) + QStringLiteral(" [") + rs.text(1) + QStringLiteral("]");
        box->addItems(items);
    }
    // Filling an empty combo box makes its first entry current, so the choice is taken back here;
    // otherwise a customer nobody picked would stand in the box.
    box->setCurrentIndex(-1);
    box->setEditText(QString());
    rs.close();
}

// The right edge keeps 300 twips from the window's edge, but the logo never moves left of 14800,
// clear of the buttons. With a logo 1500 wide, a window of 19200 gives 18900 - 1500 = 17400; one
// of 16000 would give 14200 and gets 14800.
void KeepLogoRight(QLabel* logo, int widthTwips)
{
    logo->move(std::max(px(14800), px(widthTwips - 300) - logo->width()), logo->y());
}

} // namespace lab

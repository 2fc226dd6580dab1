#pragma once
// The header strip of the lab's windows: the dates, the customer and product boxes, the query,
// Excel, print and exit buttons and the company logo, at the places of their design.
#include <QString>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

namespace lab {

struct HeaderStrip {
    QLabel* Label1;        // "거래일자"
    QDateEdit* DTPicker1;
    QLabel* Label2;        // "~"
    QDateEdit* DTPicker2;
    QLabel* Label3;        // "거 래  처"
    QComboBox* CboCust;
    QLabel* Label4;        // "품      목"
    QLineEdit* TxtItem;
    QToolButton* CmdQry;
    QToolButton* CmdEx;
    QToolButton* CmdPrint; // disabled
    QToolButton* CmdExit;
    QLabel* Image1;        // the logo; a click opens the company web site
};

// The strip's controls on `window`.
HeaderStrip MakeHeaderStrip(QWidget* window);
// The customers of the ERP address book in the customer box: number, " [", name and "]".
void LoadCustomers(QComboBox* box);
// A label of a window at twips (left, top).
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top);
// The exit button: after "프로그램을 종료하시겠습니까?" the window closes (its frame in the main window).
void ExitWindow(QWidget* window);
// The logo stays at the right end of the strip of a window `widthTwips` wide.
void KeepLogoRight(QLabel* logo, int widthTwips);

} // namespace lab

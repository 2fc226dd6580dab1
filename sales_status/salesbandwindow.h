#pragma once
// The frame shared by the sales status window and the sales analysis window: a band of order
// filters and four tool buttons over a tab set of pages. The frame keeps what both windows do
// alike: the band and its lists, the filter values, the query button with its store check and
// error path, the Excel export of the page in view, the way out, the company logo and the resize
// table. Each window adds its pages, its rights and its own load steps.
#include "salesstatuspage.h"

#include <QVector>
#include <QWidget>

#include <initializer_list>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;

// The company logo `Image1` of the sales windows (a click opens the company's web site; the window
// watches it).
QLabel* MakeSalesLogo(QWidget* parent);

class SalesBandWindow : public QWidget, public SalesStatusContext {
    Q_OBJECT
public:
    ~SalesBandWindow() override;

    void CmdQry_Click();
    void CmdEx_Click();
    void CmdPrint_Click();
    void CmdExit_Click();
    void Image1_Click();
    void SSTab1_Click();
    void DTPicker1_Change();
    virtual void Form_Resize() = 0;

    // SalesStatusContext
    SalesStatusFilter Filter() const override;
    const LoginState& UserLogin() const override;
    void RerunQuery() override { CmdQry_Click(); }

    int PageCount() const { return int(m_pages.size()); }
    SalesStatusPage* Page(int index) const { return m_pages[index]; }
    // Test hook: hosts `page` in place of the page at `index` (the window owns it from then on).
    void ReplacePageForTests(int index, SalesStatusPage* page);

    // The band.
    QLabel* Label1;
    QDateEdit* DTPicker1;
    QLabel* Label2;
    QDateEdit* DTPicker2;
    QLabel* Label4;
    QComboBox* CboCust;
    QLabel* Label6;
    QComboBox* CboDept;
    QLabel* Label3;
    QComboBox* CboType;
    QComboBox* CboGB;
    QLabel* Label5;
    QLineEdit* txtItem;
    QToolButton* CmdQry;
    QToolButton* CmdEx;
    QToolButton* CmdPrint;
    QToolButton* CmdExit;
    QLabel* Image1;

    QTabWidget* SSTab1;

protected:
    // The window `name` with its caption; the band and an empty tab set at (left, top) in twips.
    SalesBandWindow(const char* name, const QString& caption, int tabLeft, int tabTop, QWidget* parent);

    // Appends a page as the next tab, under its caption.
    void addPage(SalesStatusPage* page);
    // The band's part of the load: today in both pickers, the order kind and stage preset, and the
    // store and customer lists of the user's stores with nothing chosen.
    void loadBand();
    // The load's last step: every page lays its grids out.
    void layoutPageGrids();

    // A control of the pages that follows the window's size: the height it leaves of the window's
    // height above 6000 twips and the width it leaves of the window's width above 5000 twips (0: it
    // keeps its size in that dimension). A control not on a page is passed over.
    struct FitRule {
        const char* name;
        int heightLess;
        int widthLess;
    };
    // The tab set `tabHeightLess` lower and 350 narrower than the window, the controls by `rules`.
    void fitToWindow(int tabHeightLess, std::initializer_list<FitRule> rules);

    // Enter anywhere in the window presses the query button (its default button); a box that
    // takes Enter for itself keeps it.
    void setQueryIsDefault(bool on) { m_queryIsDefault = on; }

    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QVector<SalesStatusPage*> m_pages;
    bool m_queryIsDefault = false;
};

#pragma once
// The ERP web client inside the program.
#include <QWidget>

class QLabel;
class QPushButton;

// Which window opened the browser: 1 the sales overview, 2 the production dashboard, 0 none.
extern qint16 gBrowserFrom;

class frmBrowser : public QWidget {
    Q_OBJECT
public:
    explicit frmBrowser(QWidget* parent = nullptr);

    void Form_Load();
    void CmdBack_Click();
    void Navigate(const QString& address);
    // The address the window opened (empty when the code table has none).
    QString address() const { return m_address; }

    QPushButton* CmdBack;
    QWidget* brwWebBrowser;

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QLabel* m_link = nullptr;
    QString m_address;
};

// What the sales overview and the production dashboard do to open the browser: remember the
// opener, show the browser; on failure forget the opener and say so.
void OpenBrowserFrom(qint16 from);

#pragma once
#include <QMainWindow>

class QMdiArea;

// The program's main frame until the login and the main window take over.
class MainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit MainFrame(const QString& status, QWidget* parent = nullptr);
    QMdiArea* mdiArea() const { return m_mdi; }
private:
    QMdiArea* m_mdi;
};

#include "mainframe.h"

#include "messages.h"

#include <QLabel>
#include <QMdiArea>
#include <QStatusBar>

MainFrame::MainFrame(const QString& status, QWidget* parent)
    : QMainWindow(parent)
    , m_mdi(new QMdiArea(this))
{
    setWindowTitle(AppTitle());
    setCentralWidget(m_mdi);
    statusBar()->addWidget(new QLabel(status, this), 1);
    resize(1024, 700);
}

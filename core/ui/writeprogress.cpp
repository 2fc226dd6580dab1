#include "writeprogress.h"

#include <QCoreApplication>

WriteProgressDialog::WriteProgressDialog(QWidget* parent, const QString& title, const QString& label, int total, Text text)
    : m_dialog(label, QString(), 0, total, parent)
    , m_text(text)
{
    m_dialog.setWindowTitle(title);
    m_dialog.setWindowModality(Qt::ApplicationModal);
    m_dialog.setCancelButton(nullptr);
    m_dialog.setMinimumDuration(0);
    m_dialog.setAutoClose(false);
    m_dialog.setValue(0);
    m_clock.start();
}

void WriteProgressDialog::step(int done)
{
    if (m_clock.elapsed() < 100 && done < m_dialog.maximum())
        return;
    m_clock.restart();
    if (m_text == Text::Count)
        m_dialog.setLabelText(QString::number(done) + QStringLiteral(" / ") + QString::number(m_dialog.maximum()));
    m_dialog.setValue(done);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void WriteProgressDialog::showNow()
{
    m_dialog.show();
    // The window system maps and exposes the dialog in a few passes of the event loop.
    QElapsedTimer shown;
    shown.start();
    while (shown.elapsed() < 100)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
}

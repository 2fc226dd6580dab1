/*
 * Creates the controls of a treasury page and runs a page's batch of SQL writes behind a progress
 * dialog. The control helpers share one pattern: create the widget on the page, name it, then
 * place it with PlaceOnPage. WriteUnderProgress hands its statements to RunOwnWriteBody, whose
 * body reports by its return value whether all of them ran.
 */
#include "treasurypage.h"

#include "connections.h"
#include "controls.h"
#include "flexgrid.h"
#include "ownwrite.h"
#include "twips.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>

namespace treasury {

QLabel* PageLabel(QWidget* page, const char* name, const QString& text, int left, int top)
{
    QLabel* l = MakeLabel(page, name, text);
    PlaceOnPage(l, left, top);
    return l;
}

QLineEdit* PageTextBox(QWidget* page, const char* name, int left, int top, int width, int maxLength,
                       Qt::Alignment align)
{
    QLineEdit* t = MakeTextBox(page, name);
    // A limit of 0 must not reach setMaxLength, which would then let no text be entered.
    if (maxLength > 0)
        t->setMaxLength(maxLength);
    t->setAlignment(align);
    PlaceOnPage(t, left, top, width, kBoxHeight);
    return t;
}

QPushButton* PageButton(QWidget* page, const char* name, const QString& caption, int left, int top, int width)
{
    auto* b = new QPushButton(caption, page);
    b->setObjectName(QString::fromUtf8(name));
    PlaceOnPage(b, left, top, width, kBoxHeight + 30);
    return b;
}

FlexGrid* PageGrid(QWidget* page, const char* name, int left, int top, int width, int height)
{
    auto* g = new FlexGrid(page);
    g->setObjectName(QString::fromUtf8(name));
    g->setRows(1);
    PlaceOnPage(g, left, top, width, height);
    return g;
}

bool WriteUnderProgress(QWidget* page, const QString& handler, const QString& label, const QList<SqlBuilder>& statements,
                        const std::function<void(const DbError& e)>& failureBox)
{
    return RunOwnWriteBody(
        handler, QString(),
        [&](OwnWrite& w) {
            // The null cancel text leaves out the cancel button, and the range 0 to 0 shows a busy
            // indicator instead of a percentage. Being local, the dialog goes away on either
            // return.
            QProgressDialog progress(label, QString(), 0, 0, page->window());
            progress.setWindowModality(Qt::ApplicationModal);
            progress.setMinimumDuration(0);
            progress.show();
            // Lets the dialog paint while this thread is busy, without delivering clicks or keys.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            for (const SqlBuilder& q : statements) {
                // The first failing statement ends the body, so later ones are not run. An empty
                // list skips the loop and counts as success.
                if (!w.execute(q))
                    return false;
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            }
            return true;
        },
        {.commit = OwnWriteCommit::Always, .failureBox = [failureBox](const QString&, const DbError& e) { failureBox(e); }});
}

} // namespace treasury

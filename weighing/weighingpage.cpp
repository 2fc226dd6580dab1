#include "weighingpage.h"

#include "database.h"
#include "messages.h"

namespace weighing {

void Place(QWidget* w, int left, int top, int width, int height)
{
    const QSize hint = w->sizeHint();
    w->setGeometry(px(left), px(top), width > 0 ? px(width) : hint.width(), height > 0 ? px(height) : hint.height());
}

void PlaceOnPage(QWidget* w, int left, int top, int width, int height)
{
    Place(w, left, top - kTabRowTwips, width, height);
}

QColor Bgr(unsigned int bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

QString WithoutSlashes(const QString& day)
{
    QString d = day;
    return d.remove(QLatin1Char('/'));
}

void SaveFailedBox(const DbError& error)
{
    MsgBox(QStringLiteral("Error occured at [ert_cmdOK_Click]\r\n") + QString::number(error.number) + QLatin1Char(' ')
               + error.description,
           QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore, MsgIcon::Exclamation);
}

} // namespace weighing

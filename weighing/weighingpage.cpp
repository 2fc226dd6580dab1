/*
 * Strips the slashes from a day text, '2024/03/05' becoming '20240305'.
 */
#include "weighingpage.h"

namespace weighing {

QString WithoutSlashes(const QString& day)
{
    QString d = day;
    return d.remove(QLatin1Char('/'));
}

} // namespace weighing

#include "codelists.h"

#include "connections.h"
#include "recordset.h"
#include "sqlbuilder.h"

#include <QComboBox>
#include <QSignalBlocker>

void FillCodeNameLists(const SqlBuilder& q, const QList<QComboBox*>& lists, const QStringList& first)
{
    RecordSet rs;
    const bool rows = OpenQuery(q, rs);
    for (QComboBox* c : lists)
        c->clear();
    if (!rows)
        return;
    QStringList items = first;
    items.reserve(first.size() + rs.recordCount());
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        items << rs.text(0) + QStringLiteral(" [") + rs.text(1) + QLatin1Char(']');
    rs.close();
    for (QComboBox* c : lists) {
        {
            const QSignalBlocker block(c);
            c->addItems(items);
        }
        c->setCurrentIndex(-1);
    }
}

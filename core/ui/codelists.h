#pragma once
// Filter lists of codes with their names ("11000 [본사]"), filled from a statement.
#include <QList>
#include <QStringList>

class QComboBox;
class SqlBuilder;

// Fills filter lists from a statement of a code and a name: on rows each list is cleared and takes
// the `first` entries, then one entry "code [name]" per row, with nothing picked (no handler sees
// an entry come and go); without rows (or after OpenQuery's box on a failure) the lists are only
// cleared.
void FillCodeNameLists(const SqlBuilder& q, const QList<QComboBox*>& lists, const QStringList& first = {});

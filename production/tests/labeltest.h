#pragma once
// Shared by the feed-label tests: the editor loaded for a user, the four rows of a stored label.
#include "feedlabel.h"
#include "frmpro2.h"
#include "loginstate.h"
#include "testdatabase.h"

#include <QStringList>
#include <memory>

inline std::unique_ptr<FrmPro2> OpenLabelEditor(const LoginState& user)
{
    SetLoginState(user);
    auto w = std::make_unique<FrmPro2>();
    w->Form_Load();
    return w;
}

// The rows of the label of `code`: every box column holds `prefix` and its column name, the fixed
// headings their texts; the title row and each detail row only as asked.
inline void InsertLabelRows(TestDatabase& db, const QString& code, const QString& prefix, bool one = true, bool two = true,
                            bool three = true, bool title = true)
{
    for (LabelTable t : {LabelTable::Title, LabelTable::One, LabelTable::Two, LabelTable::Three}) {
        if ((t == LabelTable::Title && !title) || (t == LabelTable::One && !one) || (t == LabelTable::Two && !two)
            || (t == LabelTable::Three && !three))
            continue;
        QStringList cols{QStringLiteral("ITEMCODE")};
        QVariantList values{code};
        for (const LabelBox& b : LabelBoxesOf(t)) {
            cols << b.column;
            values << prefix + b.column;
        }
        for (const LabelHeading& h : LabelHeadings())
            if (h.table == t) {
                cols << h.column;
                values << h.text;
            }
        db.exec(Db::Plant,
                QStringLiteral("insert into %1 (%2) values (%3)")
                    .arg(LabelTableName(t), cols.join(u','), QStringList(cols.size(), QStringLiteral("?")).join(u',')),
                values);
    }
}

#pragma once
// A window opened as the user opens it twice: once with the ERP's data file there, then, as the
// next action, with the file lost in the middle of the session. Header only.
#include "testdatabase.h"
#include "widgettexts.h"

#include <memory>

namespace xovtest {

template <class Window>
struct OpenedWithFileLost {
    std::unique_ptr<Window> window;   // opened with the file lost
    QString words;                    // the box that tells the lost file
    // What the user saw otherwise than he should, empty when he saw it so: no box with the file
    // there; with it lost, one box, its words, titled "ERP", and every grid laid out as with the
    // file there (headers and size).
    QString fault;
};

// `open` makes the window and loads it; the boxes of the opening with the file lost stay in db.msgs.
template <class Open>
auto OpenWithErpFileLost(TestDatabase& db, Open open)
{
    using Window = typename decltype(open())::element_type;
    OpenedWithFileLost<Window> o;
    QStringList grids;
    {
        const auto first = open();
        if (!db.msgs.boxes.isEmpty())
            o.fault += QStringLiteral("boxes with the file there: ") + db.msgs.texts().join(QLatin1String(" + ")) + '\n';
        grids = GridHeaders(*first);
    }
    EndUserAction();
    db.msgs.clear();
    o.words = db.loseErpFile();
    if (o.words.isEmpty())
        o.fault += QStringLiteral("the file was not moved\n");
    o.window = open();
    QStringList titled;
    for (const auto& b : db.msgs.boxes)
        titled << b.title + QLatin1Char('|') + b.text;
    if (titled != QStringList{QStringLiteral("ERP|") + o.words})
        o.fault += QStringLiteral("boxes: ") + titled.join(QLatin1String(" + ")) + '\n';
    const QStringList lostGrids = GridHeaders(*o.window);
    for (const QString& g : grids)
        if (!lostGrids.contains(g))
            o.fault += QStringLiteral("grid as with the file there: ") + g + '\n';
    for (const QString& g : lostGrids)
        if (!grids.contains(g))
            o.fault += QStringLiteral("grid with the file lost: ") + g + '\n';
    return o;
}

} // namespace xovtest

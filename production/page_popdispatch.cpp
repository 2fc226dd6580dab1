#include "page_popdispatch.h"

#include <QPushButton>

namespace {
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, int left, int width)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    PlaceOnPage(b, left, 420, width, 330);
    b->hide();
    return b;
}
}

PagePopDispatch::PagePopDispatch(QWidget* parent)
    : ProPage(QStringLiteral("POP 배차조회"), parent)
{
    setObjectName(QStringLiteral("PagePopDispatch"));
    CmdPrint0 = makeButton(this, "CmdPrint0", QStringLiteral("사료성분표출력 미리보기"), 6000, 2300);
    CmdPrint1 = makeButton(this, "CmdPrint1", QStringLiteral("거래명세서출력 미리보기"), 8400, 2300);
    CmdPrint2 = makeButton(this, "CmdPrint2", QStringLiteral("명세서/성분표 바로출력"), 10800, 2300);
    CmdES = makeButton(this, "CmdES", QStringLiteral("zuzi 단가수정"), 13200, 1500);
}

void PagePopDispatch::ApplyRights(const ProductionRights& rights)
{
    for (QPushButton* b : {CmdPrint0, CmdPrint1, CmdPrint2, CmdES})
        b->setVisible(rights.statementButtons);
}

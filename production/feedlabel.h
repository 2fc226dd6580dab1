#pragma once
// The statutory feed label of a product (배합사료성분표): one row in each of four plant tables keyed
// by the product code. This file holds the record once: which box of the label editor shows which
// column, the headings written when a label is created, and the statements that list, read, count
// and write labels. The editor, its save and the label report all go by it.
#include "productionrules.h"

#include <QList>
#include <QString>
#include <QStringList>

// A box of the editor and the column it shows and supplies.
struct LabelBox {
    LabelArray array;
    int index;
    LabelTable table;
    QString column;   // upper case, as the statements write it
};

// A column written once, when the label is created, with a fixed heading.
struct LabelHeading {
    LabelTable table;
    QString column;
    QString text;
};

// The plant table of a part of the label.
QString LabelTableName(LabelTable table);
// Every box, array by array in index order: 21 + 18 + 21 + 12.
const QList<LabelBox>& LabelBoxes();
// The boxes of one table, in the order of LabelBoxes().
QList<LabelBox> LabelBoxesOf(LabelTable table);
// The six headings of the title row and the two column heads of the component amounts.
const QList<LabelHeading>& LabelHeadings();

// The marker of a label of feed with veterinary-drug additives.
QString DrugFeedMarker();
// The default texts of the manufacturer's and seller's lines, Txt01(15) to Txt01(20): the factory
// address and telephone numbers are the settings FeedLabel/FactoryAddress and FeedLabel/FactoryPhones.
QStringList LabelDefaultMakerLines();

// The save's check of a code: seven characters once every blank is taken out.
bool IsLabelCodeValid(const QString& code);
// The boxes whose texts the insert of a title row stores without blanks around them: the use's
// second line, the raw materials and the manufacturer's and seller's lines.
bool IsTrimmedOnInsert(const LabelBox& box);

#pragma once
// The statutory feed label of a product (배합사료성분표): one row in each of four plant tables keyed
// by the product code. This file holds the record once: which box of the label editor shows which
// column, the headings written when a label is created, and the statements that list, read, count
// and write labels. The editor, its save and the label report all go by it.
#include "sqlbuilder.h"

#include <QList>
#include <QString>
#include <QStringList>

enum class LabelTable { Title, One, Two, Three };
// The box arrays of the editor: the title lines, the component amounts, the drug lines and the
// precautions.
enum class LabelArray { Txt01, TxtS1, TxtS2, TxtS3 };

constexpr int kTxt01Count = 21;
constexpr int kTxtS1Count = 18;
constexpr int kTxtS2Count = 21;
constexpr int kTxtS3Count = 12;
constexpr int LabelArraySize(LabelArray a)
{
    return a == LabelArray::Txt01 ? kTxt01Count : a == LabelArray::TxtS1 ? kTxtS1Count : a == LabelArray::TxtS2 ? kTxtS2Count : kTxtS3Count;
}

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

// The texts of the label on screen, array by array.
struct LabelTexts {
    QStringList txt01 = QStringList(kTxt01Count, QString());
    QStringList txtS1 = QStringList(kTxtS1Count, QString());
    QStringList txtS2 = QStringList(kTxtS2Count, QString());
    QStringList txtS3 = QStringList(kTxtS3Count, QString());

    QString& at(LabelArray a, int index);
    const QString& at(LabelArray a, int index) const;
};

// The marker of a label of feed with veterinary-drug additives.
QString DrugFeedMarker();
// The default texts of the manufacturer's and seller's lines, Txt01(15) to Txt01(20): the factory
// address and telephone numbers are the settings FeedLabel/FactoryAddress and FeedLabel/FactoryPhones.
QStringList LabelDefaultMakerLines();

// The products that have a label and are not packed in paper bags (7th character "P"), the code
// and name containing the filters (trimmed, upper case; blanks only: no filter): itemcode,
// itemname and the label's code as bitem.
SqlBuilder LabelListStatement(const QString& codeFilter, const QString& nameFilter);
// Every box column of the label of `code`: the title row with its three detail rows, a missing
// detail row reading as nulls. The columns are named as in LabelBoxes(), plus ITEMCODE.
SqlBuilder LabelLoadStatement(const QString& code);
// The number of title rows of `code` (cnt).
SqlBuilder LabelCountStatement(const QString& code);

// The save's check of a code: seven characters once every blank is taken out.
bool IsLabelCodeValid(const QString& code);
// The boxes whose texts the insert of a title row stores without blanks around them: the use's
// second line, the raw materials and the manufacturer's and seller's lines.
bool IsTrimmedOnInsert(const LabelBox& box);
// The update of one part of the label of `code`: every box column of the table from `texts`; the
// fixed headings are never written.
SqlBuilder LabelUpdateStatement(LabelTable table, const QString& code, const LabelTexts& texts);
// The insert of one part of the label of `code`: the key, the box texts and the table's fixed
// headings.
SqlBuilder LabelInsertStatement(LabelTable table, const QString& code, const LabelTexts& texts);

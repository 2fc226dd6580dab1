#include "feedlabel.h"

#include "appsettings.h"

namespace {
QList<LabelBox> makeBoxes()
{
    QList<LabelBox> boxes;
    // The title lines: sections 1 to 4, the raw materials, the marker, the withdrawal period,
    // the storage period, the manufacturer and the seller.
    const char* const title[kTxt01Count] = {"TITLE_5B",  "TITLE_7B",  "TITLE_9B",  "TITLE_10C", "TITLE_11B", "TITLE_27C", "TITLE_28C",
                                            "TITLE_29C", "TITLE_30C", "TITLE_31C", "TITLE_32C", "TITLE_33C", "TITLE_4D",  "TITLE_12H",
                                            "TITLE_15G", "TITLE_16G", "TITLE_17H", "TITLE_18G", "TITLE_19H", "TITLE_20G", "TITLE_21H"};
    for (int i = 0; i < kTxt01Count; ++i)
        boxes << LabelBox{LabelArray::Txt01, i, LabelTable::Title, QString::fromLatin1(title[i])};
    // The component amounts: name and amount on lines 16 to 24.
    for (int i = 0; i < kTxtS1Count; ++i)
        boxes << LabelBox{LabelArray::TxtS1, i, LabelTable::One,
                          QStringLiteral("SUB_") + QString::number(16 + i / 2) + (i % 2 ? QStringLiteral("D") : QStringLiteral("C"))};
    // The drug lines 5 to 11, three cells each.
    for (int i = 0; i < kTxtS2Count; ++i)
        boxes << LabelBox{LabelArray::TxtS2, i, LabelTable::Two,
                          QStringLiteral("SUB_") + QString::number(5 + i / 3) + QChar(u'H' + i % 3)};
    // The precautions, lines 23 to 34.
    for (int i = 0; i < kTxtS3Count; ++i)
        boxes << LabelBox{LabelArray::TxtS3, i, LabelTable::Three, QStringLiteral("SUB_%1H").arg(23 + i)};
    return boxes;
}

} // namespace

QString LabelTableName(LabelTable table)
{
    switch (table) {
    case LabelTable::Title: return QStringLiteral("sungbun_title");
    case LabelTable::One: return QStringLiteral("subdata_one");
    case LabelTable::Two: return QStringLiteral("subdata_two");
    case LabelTable::Three: return QStringLiteral("subdata_three");
    }
    return QString();
}

const QList<LabelBox>& LabelBoxes()
{
    static const QList<LabelBox> boxes = makeBoxes();
    return boxes;
}

QList<LabelBox> LabelBoxesOf(LabelTable table)
{
    QList<LabelBox> out;
    for (const LabelBox& b : LabelBoxes())
        if (b.table == table)
            out << b;
    return out;
}

const QList<LabelHeading>& LabelHeadings()
{
    static const QList<LabelHeading> headings{
        {LabelTable::Title, QStringLiteral("TITLE_12B"), QStringLiteral("5. 등록성분량")},
        {LabelTable::Title, QStringLiteral("TITLE_26B"), QStringLiteral("6. 사용한 원료의 명칭")},
        {LabelTable::Title, QStringLiteral("TITLE_4G"), QStringLiteral("7. 동물용의약품 첨가 내용")},
        {LabelTable::Title, QStringLiteral("TITLE_13G"), QStringLiteral("8. 실중량 : ")},
        {LabelTable::Title, QStringLiteral("TITLE_14G"), QStringLiteral("9. 제조년월일 : 별도표기")},
        {LabelTable::Title, QStringLiteral("TITLE_22G"), QStringLiteral("주의사항")},
        {LabelTable::One, QStringLiteral("SUB_15C"), QStringLiteral("성분명")},
        {LabelTable::One, QStringLiteral("SUB_15D"), QStringLiteral("성분량")},
    };
    return headings;
}

QString& LabelTexts::at(LabelArray a, int index)
{
    switch (a) {
    case LabelArray::Txt01: return txt01[index];
    case LabelArray::TxtS1: return txtS1[index];
    case LabelArray::TxtS2: return txtS2[index];
    case LabelArray::TxtS3: break;
    }
    return txtS3[index];
}

const QString& LabelTexts::at(LabelArray a, int index) const
{
    return const_cast<LabelTexts*>(this)->at(a, index);
}

QString DrugFeedMarker()
{
    return QStringLiteral("동물용의약품첨가사료");
}

QStringList LabelDefaultMakerLines()
{
    const QString section = QStringLiteral("FeedLabel");
    return {QStringLiteral("11. 제조원 : 주식회사 테스마르"), GetSetting(section, QStringLiteral("FactoryAddress")),
            QStringLiteral("전화번호 : ") + GetSetting(section, QStringLiteral("FactoryPhones")), QStringLiteral("12. 판매원 :"),
            QString(), QStringLiteral("전화번호 : ")};
}

bool IsLabelCodeValid(const QString& code)
{
    return QString(code).remove(QLatin1Char(' ')).size() == 7;
}

bool IsTrimmedOnInsert(const LabelBox& box)
{
    if (box.array != LabelArray::Txt01)
        return false;
    return box.index == 3 || (box.index >= 5 && box.index <= 11) || box.index >= 15;
}

#include "sale2filterbar.h"

#include "codelists.h"
#include "controls.h"
#include "loginstate.h"
#include "orderconditions.h"
#include "sale2_conditions.h"
#include "sale2page.h"
#include "twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>
#include <QDateEdit>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>

using sale2::Make;

namespace {
// The lists use a fixed-pitch Korean font, so that codes and names line up.
QFont listFont(const QFont& base)
{
    QFont f = base;
    for (const char* family : {"굴림체", "GulimChe", "NanumGothicCoding", "D2Coding"}) {
        if (QFontDatabase::families().contains(QString::fromUtf8(family))) {
            f.setFamily(QString::fromUtf8(family));
            break;
        }
    }
    f.setStyleHint(QFont::Monospace);
    f.setPointSize(9);
    return f;
}

QComboBox* makeCombo(QWidget* parent, const char* name, bool editable)
{
    auto* c = Make<QComboBox>(parent, name);
    c->setEditable(editable);
    if (editable)
        c->setInsertPolicy(QComboBox::NoInsert);
    c->setFont(listFont(c->font()));
    c->setMaxVisibleItems(25);
    return c;
}

QLabel* makeLabel(QWidget* parent, const char* name, const char* text, int left, int top)
{
    auto* l = Make<QLabel>(parent, name, QString::fromUtf8(text));
    Place(l, left, top + 45);
    return l;
}

} // namespace

Sale2FilterBar::Sale2FilterBar(QWidget* window)
    : QWidget(window)
{
    setObjectName(QStringLiteral("Sale2FilterBar"));
    Place(this, 0, 0, 7650, 1740);

    Label1 = makeLabel(this, "Label1", "주문일자", 120, 210);
    DTPicker1 = MakeDatePicker(this, "DTPicker1");
    Place(DTPicker1, 870, 210, 1400, 330);
    Label2 = makeLabel(this, "Label2", "~", 2290, 210);
    DTPicker2 = MakeDatePicker(this, "DTPicker2");
    Place(DTPicker2, 2370, 210, 1400, 330);

    Label4 = makeLabel(this, "Label4", "거 래  처", 120, 570);
    CboCust = makeCombo(this, "CboCust", true);
    Place(CboCust, 870, 570, 2730, 330);
    ChkGrp = Make<QCheckBox>(this, "ChkGrp", QString());
    ChkGrp->setToolTip(QStringLiteral("거래처그룹으로 조회시 선택하세요"));
    Place(ChkGrp, 3660, 630, 300, 240);

    Label53 = makeLabel(this, "Label53", "지      역", 120, 930);
    CboDept = makeCombo(this, "CboDept", true);
    Place(CboDept, 870, 930, 2730, 330);

    Label62 = makeLabel(this, "Label62", "영업직원", 120, 1290);
    Cbo영맨 = makeCombo(this, "Cbo영맨", false);
    Place(Cbo영맨, 870, 1290, 2730, 330);
    Chk담당 = Make<QCheckBox>(this, "Chk담당", QStringLiteral("나의 거래처"));
    Chk담당->setStyleSheet(QStringLiteral("color: blue"));
    Chk담당->setEnabled(false);
    Chk담당->hide();
    Place(Chk담당, 870, 1590, 1400, 240);

    Label11 = makeLabel(this, "Label11", "주문유형", 3960, 210);
    CboType = makeCombo(this, "CboType", true);
    CboType->addItems({QStringLiteral("1.오더전체(502~912)"), QStringLiteral("2.거래명세표(540~912)"),
                       QStringLiteral("3.매출확정(620)")});
    Place(CboType, 4710, 210, 2760, 330);

    Label3 = makeLabel(this, "Label3", "주문구분", 3960, 570);
    CboGB = makeCombo(this, "CboGB", true);
    const QStringList kinds{QStringLiteral("1.정상출고(SO,SU)"), QStringLiteral("2.정상+반품(SO,SU,CO,CU)"),
                            QStringLiteral("3.샘플(SJ,CJ)"), QStringLiteral("4.반품(CO,CU)")};
    for (int i = 0; i < kinds.size(); ++i)
        CboGB->addItem(kinds[i], i + 1);
    Place(CboGB, 4710, 570, 2760, 330);

    Label6 = makeLabel(this, "Label6", "부      서", 3960, 930);
    Cbo축종 = makeCombo(this, "Cbo축종", false);
    Cbo축종->addItems({QString(), QStringLiteral("양계"), QStringLiteral("양돈"), QStringLiteral("축우"),
                       QStringLiteral("특수"), QStringLiteral("기타")});
    Cbo축종->setCurrentIndex(-1);
    Place(Cbo축종, 4710, 930, 1500, 330);

    Label5 = makeLabel(this, "Label5", "품      목", 3960, 1290);
    txtItem = Make<QLineEdit>(this, "txtItem");
    Place(txtItem, 4710, 1290, 1300, 330);
    Label13 = makeLabel(this, "Label13", "전표", 6180, 1290);
    TxtNo = Make<QLineEdit>(this, "TxtNo");
    TxtNo->setAlignment(Qt::AlignCenter);
    Place(TxtNo, 6690, 1290, 780, 330);

    // The region list stands at the window's right; its label stays hidden.
    Label61 = Make<QLabel>(window, "Label61", QStringLiteral("지역본부"));
    Label61->hide();
    Place(Label61, 15000, 1065);
    CboDept1 = makeCombo(window, "CboDept1", false);
    CboDept1->addItems({QString(), QStringLiteral("01 1지역 본부"), QStringLiteral("02 2지역 본부"),
                        QStringLiteral("03 3지역 본부"), QStringLiteral("04 특수영업팀"), QStringLiteral("05 영주"),
                        QStringLiteral("06 전략영업1본부"), QStringLiteral("07 전략영업2본부")});
    CboDept1->setCurrentIndex(-1);
    Place(CboDept1, 15840, 1020, 2300, 330);

    connect(DTPicker1, &QDateEdit::dateChanged, this, &Sale2FilterBar::DTPicker1_Change);
    connect(Cbo축종, &QComboBox::activated, this, &Sale2FilterBar::Cbo축종_Click);
    connect(Chk담당, &QCheckBox::toggled, this, &Sale2FilterBar::Chk담당_Click);
}

Sale2Filter Sale2FilterBar::Snapshot() const
{
    Sale2Filter f;
    f.start = DTPicker1->date();
    f.end = DTPicker2->date();
    f.kindDigit = CboGB->currentText().trimmed().left(1);
    f.stageDigit = CboType->currentText().trimmed().left(1);
    f.store = CboDept->currentText().trimmed().left(5);
    f.region = CboDept1->currentText().trimmed().left(2);
    f.customer = CboCust->currentText().trimmed().left(5);
    f.byGroup = ChkGrp->isChecked();
    f.item = txtItem->text().trimmed().toUpper();
    f.salesman = Cbo영맨->currentText().left(5).trimmed();
    f.orderNo = TxtNo->text().trimmed();
    f.groupCode = mCustGroupCode;
    return f;
}

void Sale2FilterBar::FillStores()
{
    FillCodeNameLists(erp::StoreListQuery(), {CboDept});
}

void Sale2FilterBar::FillCustomers(QComboBox* orderCustomers)
{
    QList<QComboBox*> lists{CboCust};
    if (orderCustomers)
        lists << orderCustomers;
    FillCodeNameLists(erp::CustomerListQuery(), lists);
}

void Sale2FilterBar::FillSalesmen()
{
    FillCodeNameLists(sale2::SalesmanListQuery(gCustGroups), {Cbo영맨}, {QString()});
}

void Sale2FilterBar::FillGroupsOfUser()
{
    static const char* const names[] = {"양계", "양돈", "축우", "특수", "기타"};
    Cbo축종->clear();
    QString digits = gCustGroups;
    digits.remove(QLatin1Char(','));
    for (const QChar c : digits)
        if (c >= QLatin1Char('1') && c <= QLatin1Char('5'))
            Cbo축종->addItem(QString::fromUtf8(names[c.unicode() - '1']));
    if (Cbo축종->count() > 0) {
        Cbo축종->setCurrentIndex(0);
        Cbo축종_Click();
    } else {
        // None of the user's groups is in the list: his first group, never every group.
        const QStringList own = ListItems(gCustGroups);
        if (!own.isEmpty())
            mCustGroupCode = own.first();
    }
}

void Sale2FilterBar::DTPicker1_Change()
{
    DTPicker2->setDate(DTPicker1->date());
}

void Sale2FilterBar::Cbo축종_Click()
{
    static const char* const names[] = {"양계", "양돈", "축우", "특수", "기타"};
    const QString text = Cbo축종->currentText();
    auto mapped = [&]() -> QString {
        for (int i = 0; i < 5; ++i)
            if (text == QString::fromUtf8(names[i]))
                return QString::number(i + 1);
        return QString();
    };
    if (!gCustGroups.isEmpty() || Cbo축종->currentIndex() > 0) {
        const QString code = mapped();
        if (!code.isEmpty())
            mCustGroupCode = code;
    } else {
        mCustGroupCode = QStringLiteral("그룹");
    }
}

void Sale2FilterBar::Chk담당_Click()
{
    Cbo영맨->setVisible(!Chk담당->isChecked());
}

#include "page_outings.h"

#include "commonworkgrids.h"
#include "commonworkpage.h"
#include "controls.h"
#include "connections.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "recordset.h"
#include "twips.h"
#include "pagefit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

using namespace commonwork;

namespace {
// Sets buttons of a frame side by side from `left` at `top`, each as wide as its caption needs;
// returns the twips right of the last one.
template <typename B>
int sideBySide(std::initializer_list<B*> buttons, int left, int top)
{
    int x = px(left);
    for (B* b : buttons) {
        const int wide = b->sizeHint().width();
        b->setGeometry(x, px(top), wide, px(270));
        x += wide + px(60);
    }
    return x * kTwips;
}
} // namespace

PageOutings::PageOutings(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PageOutings"));

    // "구분": fuel kind and reason.
    Frame3 = PageFrame(this, "Frame3", QStringLiteral("구분"), 60, 390, 4500, 1000);
    const char* fuels[] = {"휘발유", "경유", "GAS", "전체"};
    const char* fuelNames[] = {"Opt4_0", "Opt4_1", "Opt4_2", "Opt4_3"};
    for (int i = 0; i < OutingFuels; ++i)
        Opt4[i] = FrameOption(Frame3, fuelNames[i], QString::fromUtf8(fuels[i]), 0, 0);
    sideBySide({Opt4[FuelPetrol], Opt4[FuelDiesel], Opt4[FuelGas], Opt4[FuelAll]}, 120, 270);
    Opt4[FuelAll]->setChecked(true);
    Label25 = FrameLabel(Frame3, "Label25", QStringLiteral("사유"), 120, 640);
    Txt사유 = FrameTextBox(Frame3, "Txt사유", 600, 600, 3750);

    Label21 = PageLabel(this, "Label21", QStringLiteral("이름"), 4700, 480);
    Txt40 = PageTextBox(this, "Txt40", 5150, 435, 1200);

    // "사료사업부": boxes 0 to 7 in the first row, 8 and 9 in the second; all shown, "전체" ticked.
    Fme사무실구분 = PageFrame(this, "Fme사무실구분", QStringLiteral("사료사업부"), 6500, 390, 8200, 1000);
    const char* offices[] = {"전체", "경영", "영업", "생산", "전산/구매", "연구개발", "임원", "영업외근", "식품사업부", "서울사무실"};
    for (int i = 0; i < Offices; ++i) {
        const QByteArray name = "Chk41_" + QByteArray::number(i);
        Chk41[i] = FrameCheck(Fme사무실구분, name.constData(), QString::fromUtf8(offices[i]), 0, 0);
    }
    sideBySide({Chk41[OfficeAll], Chk41[OfficeManagement], Chk41[OfficeSales], Chk41[OfficeProduction], Chk41[OfficeItPurchasing],
                Chk41[OfficeResearch], Chk41[OfficeExecutives], Chk41[OfficeSalesField]},
               120, 270);
    sideBySide({Chk41[OfficeFood], Chk41[OfficeSeoul]}, 120, 620);
    Chk41[OfficeAll]->setChecked(true);

    // "금액계산".
    Fme금액계산 = PageFrame(this, "Fme금액계산", QStringLiteral("금액계산"), 14800, 390, 3950, 1000);
    Label20 = FrameLabel(Fme금액계산, "Label20", QStringLiteral("년월"), 120, 320);
    Txt년월 = FrameTextBox(Fme금액계산, "Txt년월", 560, 280, 900);
    Cmd연료계산 = FrameButton(Fme금액계산, "Cmd연료계산", QStringLiteral("금액계산"), 1540, 250, 1000);
    Chk집계 = FrameCheck(Fme금액계산, "Chk집계", QStringLiteral("집계조회"), 2640, 300);

    Label23 = PageLabel(this, "Label23", QStringLiteral("리포트는 첫번째 일자와 사무실구분을 참조하며,월 단위로 출력합니다"), 120, 1460);
    Label23->setStyleSheet(QStringLiteral("color: #0000ff;"));
    Msfg04 = PageGrid(this, "Msfg04", 60, 1750, 22200, 8800);

    // The tally frame, over the grid while it shows.
    Fme집계 = PageFrame(this, "Fme집계", QString(), 60, 1750, 21000, 6200);
    KeepGridsInside(Fme집계);
    Fme집계->setAutoFillBackground(true);
    Chk감가 = FrameCheck(Fme집계, "Chk감가", QStringLiteral("감가 0원"), 120, 240);
    Chk감가->hide();
    CmdNB = FrameButton(Fme집계, "CmdNB", QStringLiteral("연료 왼쪽으로"), 1300, 200, 1500);
    Label26 = FrameLabel(Fme집계, "Label26", QStringLiteral("월선택"), 3000, 260);
    Cbo년월 = new QComboBox(Fme집계);
    Cbo년월->setObjectName(QStringLiteral("Cbo년월"));
    Place(Cbo년월, 3600, 210, 1500, kBoxHeight);
    Opt집계 = FrameOption(Fme집계, "Opt집계", QStringLiteral("직원별"), 5250, 240);
    Opt집계->setChecked(true);
    const QString blanks(15, QLatin1Char(' '));
    Cmd집계조회 = FrameButton(Fme집계, "Cmd집계조회", blanks + QStringLiteral("조회"), 6300, 180, 1500, 390);
    Cmd집계조회->setText(QStringLiteral("조회"));
    Cmd집계조회->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    Cmd집계엑셀 = FrameButton(Fme집계, "Cmd집계엑셀", blanks + QStringLiteral("엑셀"), 7900, 180, 1500, 390);
    Cmd집계엑셀->setText(QStringLiteral("엑셀"));
    Cmd집계엑셀->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    Label22 = FrameLabel(Fme집계, "Label22", QStringLiteral("※ 총합계는 원단위 올림"), 9600, 260);
    Lbl집계 = FrameLabel(Fme집계, "Lbl집계", QStringLiteral("집계내역"), 12000, 260);
    Lbl집계->setStyleSheet(QStringLiteral("color: #0000ff; font-weight: bold;"));
    Lbl집계->resize(px(3600), Lbl집계->height());
    Msfg041 = FrameGrid(Fme집계, "Msfg041", 60, 660, kTotalsWidth, 5400);

    Fme연료 = FrameFrame(Fme집계, "Fme연료", QString(), kFuelFrameRight, 560, 4600, 5500);
    KeepGridsInside(Fme연료);
    Fme연료->setAutoFillBackground(true);
    Label24 = FrameLabel(Fme연료, "Label24", QStringLiteral("연료단가 조회"), 120, 180);
    Dtp연료 = MakeDatePicker(Fme연료, "Dtp연료");
    Place(Dtp연료, 1700, 140, 1600, kBoxHeight);
    Label40 = FrameLabel(Fme연료, "Label40", QStringLiteral("사료"), 120, 560);
    Label41 = FrameLabel(Fme연료, "Label41", QStringLiteral("식품"), 120, 920);
    for (int i = 0; i < FuelPrices; ++i) {
        const QByteArray name = "Txt연료_" + QByteArray::number(i);
        Txt연료[i] = FrameTextBox(Fme연료, name.constData(), 600 + (i % FoodPetrol) * 900, i < FoodPetrol ? 520 : 880, 850);
        Txt연료[i]->setAlignment(Qt::AlignRight);
    }
    Cmd연료저장 = FrameButton(Fme연료, "Cmd연료저장", QStringLiteral("저장"), 3350, 505, 700);
    Cmd연료저장1 = FrameButton(Fme연료, "Cmd연료저장1", QStringLiteral("저장"), 3350, 865, 700);
    Cmd연료조회 = FrameButton(Fme연료, "Cmd연료조회", QStringLiteral("조회"), 3350, 125, 700);
    Msfg042 = FrameGrid(Fme연료, "Msfg042", 60, 1300, 4450, 4100);
    Fme집계->hide();
}

void PageOutings::FitTallyFrame()
{
    const int room = width() - Fme집계->x() - px(60);
    Fme집계->resize(std::max(px(9000), std::min(px(21000), room)), Fme집계->height());
    const auto placed = [this](int twips) { return std::max(0, std::min(px(twips), Fme집계->width() - Fme연료->width() - px(60))); };
    Fme연료->move(placed(fuelFrameLeft ? kFuelFrameLeft : kFuelFrameRight), Fme연료->y());
    // The totals end where the fuel frame's right place begins (on a narrow screen they scroll
    // sideways there rather than run under it); the left place lies over them by design.
    AskPixelWidth(Msfg041, std::min(px(kTotalsWidth), placed(kFuelFrameRight) - px(60) - Msfg041->x()));
}

int PageOutings::FuelKind() const
{
    for (int i = 0; i < OutingFuels; ++i)
        if (Opt4[i]->isChecked())
            return i;
    return FuelAll;
}

void PageOutings::Query(const OutingFilter& f)
{
    RedrawOff redraw(*Msfg04);
    RecordSet& rs = m_outings;
    if (!OpenQuery(OutingStatement(f), rs)) {
        Msfg04->setRows(1);
        return;
    }
    const QString money = QStringLiteral("#,##0");
    static const QString kFuels[] = {QStringLiteral("휘발유"), QStringLiteral("경유"), QStringLiteral("Gas")};
    // The fields the computed columns read, found once rather than by name on every row.
    const int day = rs.fieldIndex(QStringLiteral("일자")), oil = rs.fieldIndex(QStringLiteral("오일")),
              entered = rs.fieldIndex(QStringLiteral("입력일"));
    const QList<GridColumn> columns{
        {.col = OutingColumn::Key, .field = QStringLiteral("pk외출부")},
        {.col = OutingColumn::Day, .text = [day](const RecordSet& r) {
             // " yyyy/mm/dd" put together from the stored yyyymmdd in one string.
             const QByteArrayView b = r.bytesAt(r.position(), day);
             if (b.size() == 8 && std::all_of(b.begin(), b.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) {
                 QString out(11, Qt::Uninitialized);
                 out[0] = u' ';
                 for (int k = 0, o = 1; k < 8; ++k) {
                     if (k == 4 || k == 6)
                         out[o++] = u'/';
                     out[o++] = QLatin1Char(b[k]);
                 }
                 return out;
             }
             const QString d = r.text(day);
             return d.isEmpty() ? d : QStringLiteral(" ") + d.left(4) + QLatin1Char('/') + d.mid(4, 2) + QLatin1Char('/') + d.mid(6);
         }},
        {.col = OutingColumn::Department, .field = QStringLiteral("부서"), .align = flexAlignCenterCenter},
        {.col = OutingColumn::EmployeeNo, .field = QStringLiteral("사번"), .align = flexAlignCenterCenter},
        {.col = OutingColumn::Name, .field = QStringLiteral("이름"), .align = flexAlignCenterCenter},
        {.col = OutingColumn::Destination, .field = QStringLiteral("목적지")},
        {.col = OutingColumn::Reason, .field = QStringLiteral("사유"), .align = flexAlignCenterCenter},
        {.col = OutingColumn::DepartureOdometer, .field = QStringLiteral("출발계기판"), .format = money},
        {.col = OutingColumn::ArrivalOdometer, .field = QStringLiteral("도착계기판"), .format = money, .totalText = QStringLiteral("합계")},
        {.col = OutingColumn::Distance, .field = QStringLiteral("거리"), .total = GridTotal::Sum, .totalFormat = money},
        {.col = OutingColumn::Fuel, .align = flexAlignCenterCenter, .text = [oil](const RecordSet& r) {
             if (r.isNullAt(r.position(), oil))
                 return QString();
             const double k = r.numberAt(r.position(), oil);   // a one-digit code: exact as a double
             return k == 0 || k == 1 || k == 2 ? kFuels[int(k)] : QString();
         }},
        {.col = OutingColumn::Toll, .field = QStringLiteral("통행료"), .format = money, .total = GridTotal::Sum},
        {.col = OutingColumn::Parking, .field = QStringLiteral("주차비"), .format = money, .total = GridTotal::Sum},
        {.col = OutingColumn::PublicTransport, .field = QStringLiteral("대중교통비"), .format = money, .total = GridTotal::Sum},
        {.col = OutingColumn::OtherCost, .field = QStringLiteral("기타비용"), .format = money, .total = GridTotal::Sum},
        {.col = OutingColumn::OtherDetail, .field = QStringLiteral("기타내역")},
        {.col = OutingColumn::EnteredBy, .field = QStringLiteral("입력자")},
        {.col = OutingColumn::EnteredOn, .prefix = QStringLiteral(" "), .text = [entered](const RecordSet& r) { return r.text(entered); }},
    };
    GridFillOptions options;
    options.rowHeight = 300;
    options.totalRow = true;
    options.totalBackColor = Bgr(0x0000FFFF);
    const int n = FillGrid(*Msfg04, rs, columns, options);
    const int total = n + 1;
    for (int c = 0; c < Msfg04->Cols(); ++c)
        Msfg04->setCellFontBold(total, c, true);
    Msfg04->setCellAlignment(total, OutingColumn::ArrivalOdometer, flexAlignCenterCenter);
}

void PageOutings::LayoutGrids()
{
    // Centred headers: 일자 to 사유, 입력자 and 입력일.
    LayoutGrid(*Msfg04, OutingHeadings(), {2, 3, 4, 5, 6, 7, 17, 18});
    LayoutGrid(*Msfg041, OutingTotalHeadings(), AllButFirst(16));
    LayoutGrid(*Msfg042, FuelPriceHeadings(), AllButFirst(6));
}

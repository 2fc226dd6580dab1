#pragma once
// The expected-orders window "거래처별 예상 주문일": for the 30 customers who bought the most feed
// by weight over the last 45 days, every item ordered on two or more days with its first and last
// order, the number of order days, the span, the average interval, the days since the last order
// and the day the next order is expected; a double click lists that customer's lines of the item.
// It only reads.

#include <QDate>
#include <QList>
#include <QWidget>

class FlexGrid;
class QCheckBox;
class QLabel;
class QTabWidget;
class QToolButton;
class RecordSet;
class ServerCalendar;

namespace expectedorders {

constexpr int kRecentDays = 10;    // "오래전 거래일 제외": the last order fewer days ago than this
constexpr int kOverdueDays = 3;    // an order overdue by more than this many days shows nothing

// A customer and item ordered on two or more days.
struct OrderPair {
    qint64 customer = 0;
    QString name;
    QString item;
    QString description;
    QDate first;
    QDate last;
    int days = 0;        // order days
    int span = 0;        // calendar days from the first to the last
    int average10 = 0;   // span / (days - 1) in tenths, rounded half up
    int since = 0;       // calendar days from the last to today
    QDate expected;      // the last plus span / (days - 1) rounded half up
};
// The pairs of the order days read, those of one day left out, by customer, item and description;
// with `recentOnly` only those last ordered fewer than 10 days before `today`.
QList<OrderPair> PairsOf(RecordSet& rs, const QDate& today, bool recentOnly);
// The average interval as the grid shows it ("6", "4.5").
QString AverageText(const OrderPair& p);
// The expected-date cell: the expected day; today (" yyyy/mm/dd") once the days since the last
// order pass the average; empty when they pass it by more than three days.
QString ExpectedText(const OrderPair& p, const QDate& today);

} // namespace expectedorders

class FrmSale6 : public QWidget {
    Q_OBJECT
public:
    explicit FrmSale6(QWidget* parent = nullptr);
    ~FrmSale6() override;

    void Form_Load();
    void Form_Resize();
    static constexpr int kDetailWidth = 7300;   // Msfg11's design width, twips
    void CmdQry_Click();
    void CmdEx_Click();
    void CmdPrint_Click();
    void CmdExit_Click();
    void Image1_Click();
    void Msfg10_Click();
    void Msfg10_DblClick();

    QLabel* Label6;
    QLabel* Label3;
    QToolButton* CmdQry;
    QToolButton* CmdEx;
    QToolButton* CmdPrint;
    QToolButton* CmdExit;
    QLabel* Image1;
    QTabWidget* SSTab1;
    QLabel* Label1;
    QCheckBox* Chk제외거래처;
    FlexGrid* Msfg10;
    QLabel* Lbl상세내역;
    FlexGrid* Msfg11;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The base day: the login's server date (the calendar's today when the login holds none) less
    // 45 days, as a Julian number.
    static qint64 baseDay(const ServerCalendar& calendar);
    void fillSummary(const QList<expectedorders::OrderPair>& pairs, const QDate& today);

    qint64 m_base = 0;   // the base day of the last summary, for its detail
};

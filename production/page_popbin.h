#pragma once
// Page 6 "빈(POP)": the plant's bins now, or as the daily close copied them on the days of the
// range; the daily close itself, and its reservation, which closes the day unattended at the
// reserved minute and then asks the system to switch the computer off.
#include "productionrules.h"
#include "propage.h"

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The reserved time for the minutes typed into `Txt60` at `now`: "hh시mm분" of now plus the
// minutes (a number, rounded half to even), "23시50분" for anything else.
QString ReservedCloseTime(const QDateTime& now, const QString& minutes);
// The time of a clock as the reservation compares it: "hh시mm분".
QString CloseMinuteText(const QDateTime& now);

// The request to switch the computer off: the setting Programs/ShutdownCommand ("systemctl
// poweroff" unless set), started on its own without a shell. Tests install their own starter.
using ShutdownStarter = std::function<bool(const QString& program, const QStringList& arguments)>;
void SetShutdownStarter(ShutdownStarter starter);
bool RequestShutdown();

class PagePopBin : public ProPage {
    Q_OBJECT
public:
    explicit PagePopBin(QWidget* parent = nullptr);

    void LayoutGrids() override;
    void Query(const ProQueryContext& context) override;
    FlexGrid* ExportGrid() override;

    // The daily close; true when the copy was committed.
    bool Cmd60_Click();
    void Chk61_Click();
    // True while a reservation is armed.
    bool Reserved() const;

    FlexGrid* Msfg6;
    QCheckBox* Chk60;     // "금일 현재고"
    QPushButton* Cmd60;   // "일일업무마감"
    QCheckBox* Chk61;     // "예약"
    QLineEdit* Txt60;
    QLabel* Label21;      // "분후 실행하고 PC종료(               )"
    QLabel* Label22;      // the reserved time

signals:
    // The reservation was armed or disarmed (the window switches its timer).
    void reservationChanged(bool armed);
};

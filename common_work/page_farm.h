#pragma once
// Page 2 "농장산란관리" of the common-work window: one farm's daily egg-laying.
#include <QWidget>

class QDateEdit;
class QPushButton;

class PageFarm : public QWidget {
    Q_OBJECT
public:
    explicit PageFarm(QWidget* parent = nullptr);

    QDateEdit* DtpCar;
    QPushButton* CmdToday;
};

#pragma once
// Page 4 "인사기록카드(임원용)" of the HR window: the personnel record card in the page's viewer.
#include "hrpage.h"

class QCheckBox;
class QFrame;

class PageRecordCard : public HrPage {
    Q_OBJECT
public:
    explicit PageRecordCard(QWidget* parent = nullptr);

    QCheckBox* Chk4;
    // The report viewer: the card is shown inside it.
    QFrame* CrystalActiveXReportViewer1;
};

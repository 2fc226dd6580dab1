#pragma once
// Page 2 "POP 배차조회": the plant's dispatch of orders, statements and composition sheets.
#include "propage.h"

class QPushButton;

class PagePopDispatch : public ProPage {
    Q_OBJECT
public:
    explicit PagePopDispatch(QWidget* parent = nullptr);

    void ApplyRights(const ProductionRights& rights) override;

    // Shown by the statement right.
    QPushButton* CmdPrint0;   // "사료성분표출력 미리보기"
    QPushButton* CmdPrint1;   // "거래명세서출력 미리보기"
    QPushButton* CmdPrint2;   // "명세서/성분표 바로출력"
    QPushButton* CmdES;       // "zuzi 단가수정"
};

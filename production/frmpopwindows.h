#pragma once
// The production team's POP windows whose pages are not specified yet: the stock inquiry
// "생산팀(재고조회)" (FrmPro3), the paper-bag products "지대제품 입력 조회" (FrmPro5) and the SMS work
// "SMS" (FrmPro4). Each is an empty team window: it reads nothing, writes nothing and opens no
// connection until its pages are built.
#include <QWidget>

class FrmPro3 : public QWidget {
    Q_OBJECT
public:
    explicit FrmPro3(QWidget* parent = nullptr);
};

class FrmPro5 : public QWidget {
    Q_OBJECT
public:
    explicit FrmPro5(QWidget* parent = nullptr);
};

class FrmPro4 : public QWidget {
    Q_OBJECT
public:
    explicit FrmPro4(QWidget* parent = nullptr);
};

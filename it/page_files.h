#pragma once
// Page "test3" of the IT window: copies between a shared folder and a local test folder, and the
// reading of a picture file.
#include "itpage.h"

class QLineEdit;
class QListWidget;
class QPushButton;

class PageFiles : public ItPage {
    Q_OBJECT
public:
    explicit PageFiles(QWidget* parent = nullptr);

    QPushButton* Command7;  // "파일복사 테스트"
    QPushButton* Command8;  // "파일경로 설정"
    QPushButton* Command9;  // "파일덮어쓰기 테스트"
    QPushButton* Command1;  // "사진올리기"
    QLineEdit* Txt경로1;     // the shared folder
    QLineEdit* Txt경로2;     // the test folder
    QListWidget* File1;
    QListWidget* File2;
};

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

    // Reads the picture file of the settings and keeps nothing.
    void Command1_Click();
    // Points File1 and File2 at the folders of Txt경로1 and Txt경로2.
    void Command8_Click();
    // Copies the files of the first folder that the second lacks or holds with another length.
    void Command7_Click();
    // Copies the fixed test file from the shared folder to the test folder, replacing it.
    void Command9_Click();
    static const char* const kTestFile;

    QPushButton* Command7;  // "파일복사 테스트"
    QPushButton* Command8;  // "파일경로 설정"
    QPushButton* Command9;  // "파일덮어쓰기 테스트"
    QPushButton* Command1;  // "사진올리기"
    QLineEdit* Txt경로1;     // the shared folder
    QLineEdit* Txt경로2;     // the test folder
    QListWidget* File1;
    QListWidget* File2;

private:
    void refresh();
    QString m_folder1;
    QString m_folder2;
};

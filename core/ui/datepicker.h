#pragma once
// The date picker that MakeDatePicker (controls.h) makes, for a box that builds on it: one that may
// stay empty, with the minimum date and a special text standing for "no date" (a refused date
// that goes back to it shows that text).
#include <QDateEdit>

class DatePicker : public QDateEdit {
public:
    explicit DatePicker(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool typedIsAcceptable() const;
    bool checkTyped();
    void refuse();

    QDate m_beforeTyping;
    Section m_typing = NoSection;   // the section the user is typing digits into
    QString m_digits;                // the digits typed into it
    bool m_advanced = false;         // the last digit completed its section and moved on
    bool m_checking = false;
};

#pragma once
// A date typed into a picker as a user types it, for the tests of the windows' folders: the
// picker's window shown and active, the whole text selected, the characters one at a time until
// a box appears (the user starts again after it), then the focus leaves the picker. Header only.
#include "messages.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QTest>

namespace xovtest {

inline void TypeDate(QDateEdit* picker, const QString& typed, const ScriptedMessageService& msgs)
{
    QWidget* window = picker->window();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    picker->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(picker->hasFocus());
    auto* edit = picker->findChild<QLineEdit*>();
    QVERIFY(edit);
    edit->selectAll();
    const qsizetype boxes = msgs.boxes.size();
    for (const QChar c : typed) {
        QTest::keyClicks(picker, QString(c));
        if (msgs.boxes.size() != boxes)
            break;
    }
    // On to the next control that takes the focus, as Tab would take the user.
    QWidget* next = picker->nextInFocusChain();
    while (next != picker && (picker->isAncestorOf(next) || !next->isVisible() || !next->isEnabled()
                              || !(next->focusPolicy() & Qt::TabFocus)))
        next = next->nextInFocusChain();
    if (next != picker)
        next->setFocus(Qt::TabFocusReason);
    else
        picker->clearFocus();
    QTRY_VERIFY(!picker->hasFocus());
}

} // namespace xovtest

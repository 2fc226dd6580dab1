#pragma once
// The computer's clock: the day and time of this PC, which the windows show as "today" in their
// date pickers (the server's clock is ServerNow, and ServerCalendar for its day). Every reading
// of the PC's day goes through here, so that a test can fix the clock for its run and read one
// day throughout, midnight or not.
#include <QDate>
#include <QDateTime>

QDateTime PcNow();
QDate PcToday();

// Tests: the clock stands at `now` until cleared; cleared, it follows the machine's clock.
void SetPcClock(const QDateTime& now);
void ClearPcClock();

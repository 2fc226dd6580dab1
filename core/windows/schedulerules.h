#pragma once
// The statements of the schedule window: its list, one entry, and the entry's writes.
#include "sqlbuilder.h"

class RecordSet;

#include <QString>

// An entry as the save writes it.
struct ScheduleEntry {
    QString day;        // yyyyMMdd
    qint64 seq = 0;     // the entry's number within its day
    QString dept;       // the department that wrote it
    int priority = 3;   // 1 red, 2 blue, 3 black
    QString title;
    QString content;
    QString note;
    QString closed;     // "1" when closed, else "0"
    int days = 0;       // shown from this many days before its day
};

// The department's entries from `from` to `to` (yyyyMMdd) with their weekday, by day and priority;
// a title or content text, when given, is a part the entry's must hold.
SqlBuilder ScheduleListQuery(const QString& from, const QString& to, const QString& title, const QString& content,
                             const QString& dept);
// Columns of the list that ScheduleListQuery fills.
namespace ScheduleColumn {
enum : int { Day = 1, Weekday = 2, Seq = 3, Author = 4, Title = 5, Ended = 6, Reminder = 7, Priority = 8 };
}
// One entry, by its day and number.
SqlBuilder ScheduleEntryQuery(const QString& day, qint64 seq);
// The numbers of the day's entries, their rows locked until the write ends, so that two users
// saving on one day take numbers one after the other.
SqlBuilder ScheduleNumbersQuery(const QString& day);
// The number of the day's new entry: one past the highest of the numbers ScheduleNumbersQuery
// read, every digit of them (1 for a day without entries).
qint64 NextScheduleNumber(const RecordSet& numbers);
// A new entry, written by `user` now.
SqlBuilder ScheduleInsert(const ScheduleEntry& e, const QString& user);
// A loaded entry written again under its day and number.
SqlBuilder ScheduleUpdate(const ScheduleEntry& e);
// An entry removed, only when `user` wrote it.
SqlBuilder ScheduleDelete(const QString& day, qint64 seq, const QString& user);

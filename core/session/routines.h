#pragma once
// Small routines every window uses.
#include <QDate>
#include <QList>
#include <QString>
#include <array>

// Whether `folder` + "/" + `fileName` exists.
bool FileExistsIn(const QString& folder, const QString& fileName);
// "프로그램을 종료하시겠습니까?" with OK and Cancel; true for OK.
bool ConfirmExit();
// The four bytes of an IPv4 address in memory order as dotted text: C0 A8 00 05 -> 192.168.0.5.
QString IpToText(const std::array<quint8, 4>& bytes);
// The PC's first IPv4 address, in the system's order, that is neither 127.0.0.1 nor 0.0.0.0;
// the last one looked at when all are; the empty text when the system lists none.
QString GetLocalIp();
QString FirstUsableIp(const QList<std::array<quint8, 4>>& addresses);
// A date as the ERP's Julian number 1YYDDD (century digit year / 100 - 19); 0 for an invalid date.
double ToJulian(const QDate& date);
// The check digit of a 13-digit resident registration number (without the hyphen).
bool IsValidResidentNo(const QString& number);

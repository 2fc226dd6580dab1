#pragma once
// The statements of the login, main and browser windows, each with its values bound.
#include "sqlbuilder.h"

#include <QString>

// The row of a user who may log in (상태 '0'): his stored password, name, departments, rights
// columns and the day his password last changed (수정일자, 'yyyymmdd'; 20090101 when never).
SqlBuilder LoginUserQuery(const QString& id);
// A new password (its hash) of the user, stamped with the user and the database's time.
SqlBuilder PasswordChange(const QString& hash, const QString& id);
// A password still kept as plain text stored as its hash, only while the row holds the text read.
SqlBuilder PasswordHashUpdate(const QString& hash, const QString& id, const QString& stored);

// The days of annual leave (prp_cd '24') an employee took this year up to the database's today.
SqlBuilder LeaveDaysQuery(const QString& empNo);

// The address of the ERP's web client (code 02, 02).
SqlBuilder ErpWebAddressQuery();

#pragma once
// How the weighing pages' writes run: on the plant's database, committed whenever their statements
// ran, their failure's box shown once the transaction has rolled back.
#include "ownwrite.h"

#include <QString>

// The box of a failed write: what was being done, then (CR LF) the database's description, with
// the exclamation icon.
void WriteReasonBox(const QString& what, const DbError& e);

// A write whose failure shows WriteReasonBox with the write's failure text.
OwnWriteOptions PlantWrite();
// A save whose failure shows the save-failure box (SaveFailedBox).
OwnWriteOptions PlantSave();

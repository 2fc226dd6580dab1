#pragma once
// Stored passwords are Argon2id hashes (libsodium's crypto_pwhash_str form, "$argon2id$...").
#include <QString>

QString HashPassword(const QString& plain);
bool IsPasswordHash(const QString& stored);
// True when `plain` matches `stored`: a hash is verified; a legacy plain-text value is compared
// exactly (the caller re-stores it as a hash). A null or empty stored value never matches.
bool VerifyPassword(const QString& stored, const QString& plain);

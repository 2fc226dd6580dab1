/*
 * Hashes and checks login passwords with libsodium, initialising the library before either use.
 * HashPassword returns an empty string on failure, and VerifyPassword rejects an empty stored
 * value.
 */
#include "passwordhash.h"

#include <sodium.h>

namespace {
bool sodiumReady()
{
    // Runs once; sodium_init returns 1 when already initialised, so only a negative value means
    // failure.
    static const bool ready = sodium_init() >= 0;
    return ready;
}
}

QString HashPassword(const QString& plain)
{
    if (!sodiumReady())
        return QString();
    const QByteArray p = plain.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, p.constData(), quint64(p.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return QString();
    // The text carries its own salt and parameters.
    return QString::fromLatin1(out);
}

bool IsPasswordHash(const QString& stored)
{
    return stored.startsWith(QLatin1String("$argon2id$"));
}

bool VerifyPassword(const QString& stored, const QString& plain)
{
    if (stored.isEmpty())
        return false;
    if (!IsPasswordHash(stored))
        return stored == plain;
    if (!sodiumReady())
        return false;
    const QByteArray s = stored.toLatin1();
    const QByteArray p = plain.toUtf8();
    return crypto_pwhash_str_verify(s.constData(), p.constData(), quint64(p.size())) == 0;
}

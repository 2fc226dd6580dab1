/*
 * Gathers the bytes of a serial line into readings and reports each by signals. received collects
 * them in a buffer; finish, called by the pause timer when paced and directly otherwise, tidies
 * the buffer, empties it and sends the text and the card number.
 */
#include "rfidreading.h"

RfidReading::RfidReading(QObject* parent)
    : QObject(parent)
{
    m_pause.setSingleShot(true);
    m_pause.setInterval(kPauseMs);
    connect(&m_pause, &QTimer::timeout, this, &RfidReading::finish);
}

void RfidReading::received(const QByteArray& bytes)
{
    // A running timer means the bytes continue a reading; otherwise they begin a new one.
    if (!m_pause.isActive()) {
        m_buffer.clear();
        emit textChanged(QString());
    }
    m_buffer += bytes;
    if (m_paced)
        m_pause.start();
    else
        finish();
}

void RfidReading::otherEvent()
{
    emit textChanged(QString());
    if (!m_paced)
        emit numberChanged(QStringLiteral("0"));
}

void RfidReading::finish()
{
    // If pacing is switched off during a pause, finish is called directly; without this stop the
    // timer would report a second, empty reading.
    m_pause.stop();
    const QString text = Tidy(QString::fromLatin1(m_buffer));
    m_buffer.clear();
    emit textChanged(text);
    emit numberChanged(QString::number(CardNumber(text)));
}

QString RfidReading::Tidy(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (c != QChar(0x0D) && c != QChar(0x0A) && c != QChar(0x02) && c != QChar(0x03))
            out += c;
    return out;
}

qint32 RfidReading::Hex16(const QString& text)
{
    qint64 result = 0;
    for (QChar c : text) {
        int digit = 0;
        // 'A' is 65, so 65 - 55 gives 10, and "1A" becomes 1 * 16 + 10 = 26.
        if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
            digit = c.unicode() - 55;
        else if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digit = c.unicode() - '0';
        result = result * 16 + digit;
    }
    return qint32(result);
}

qint32 RfidReading::CardNumber(const QString& tidied)
{
    // A shorter text is taken whole. Six digits reach at most FFFFFF, 16777215, which fits qint32.
    return Hex16(tidied.right(6));
}

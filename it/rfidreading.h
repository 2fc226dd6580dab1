#pragma once
// The reading of an RFID card reader on a serial line, apart from the port: fed with the bytes
// that arrive and with the line's other events, it gives the text to show (control characters
// removed) and the card number in decimal (the last six characters read as hexadecimal).
//
// Paced (the reader on RS232): a reading ends once 20 ms pass without a character. Unpaced: each
// arrival is a reading of its own.
#include <QByteArray>
#include <QObject>
#include <QTimer>

class RfidReading : public QObject {
    Q_OBJECT
public:
    explicit RfidReading(QObject* parent = nullptr);

    void setPaced(bool paced) { m_paced = paced; }
    bool paced() const { return m_paced; }

    // Bytes that arrived (a receive event).
    void received(const QByteArray& bytes);
    // Any other event of the line (a line-state change, an error).
    void otherEvent();

    // The text without CR, LF, STX and ETX.
    static QString Tidy(const QString& text);
    // Hexadecimal digits "0"-"9" and "A"-"F" (upper case) to a number; any other character
    // counts 0 ("ab34cd" is 13312); the empty text is 0.
    static qint32 Hex16(const QString& text);
    // The card number of a tidied text: its last six characters through Hex16.
    static qint32 CardNumber(const QString& tidied);

    // How long a paced reading waits for a further character.
    static constexpr int kPauseMs = 20;

signals:
    // The text box's text (emptied at the start of an event, then the tidied reading).
    void textChanged(const QString& text);
    // The card number's label.
    void numberChanged(const QString& number);

private:
    void finish();
    bool m_paced = true;
    QByteArray m_buffer;
    QTimer m_pause;
};

/*
 * Turns a byte range into integers, floats and byte blocks through a cursor that moves only after
 * a bounds check. Reads and skips all pass through Need, which throws before the cursor moves.
 * RefusingOnReadError turns that exception into false and a reason, so parsing code can read
 * straight through without testing each field.
 */
#pragma once

#include <QByteArray>
#include <QString>

#include <cstring>

#include <QtGlobal>

namespace VorelGDI {

// Thrown by MetafileByteReader when a read would pass the end; the
// readers catch it and refuse the input with its reason.
struct MetafileReadError
{
    QString reason;
};

// Runs a read that throws MetafileReadError; false, with the reason, when
// it does.
template <typename Read> bool RefusingOnReadError(QString& error, Read read)
{
    try {
        read();
        return true;
    } catch (const MetafileReadError& e) {
        error = e.reason;
        return false;
    }
}

// Little-endian reads within a byte range that never pass its end.
class MetafileByteReader
{
public:
    // A negative end means the end of the array. The range itself is not checked against the array
    // here, so callers must pass one that lies inside it.
    MetafileByteReader(const QByteArray& bytes, qsizetype begin = 0, qsizetype end = -1)
        : m_bytes(bytes)
        , m_at(begin)
        , m_end(end < 0 ? bytes.size() : end)
    {
    }

    qsizetype Position() const { return m_at; }
    qsizetype Left() const { return m_end - m_at; }
    bool AtEnd() const { return m_at >= m_end; }

    void Need(qint64 count, const char* what) const
    {
        // Refusing negative counts also keeps Skip from moving the cursor backwards.
        if (count < 0 || count > Left())
            throw MetafileReadError{QStringLiteral("%1 passes the end of the data").arg(QLatin1String(what))};
    }
    void Skip(qint64 count, const char* what)
    {
        Need(count, what);
        m_at += count;
    }
    quint8 U8() { return quint8(Take(1)[0]); }
    quint16 U16()
    {
        const unsigned char* p = Take(2);
        return quint16(p[0] | (p[1] << 8));
    }
    qint16 I16() { return qint16(U16()); }
    quint32 U32()
    {
        const unsigned char* p = Take(4);
        return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
    }
    qint32 I32() { return qint32(U32()); }
    float F32()
    {
        const quint32 bits = U32();
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    double F64()
    {
        // The low half is read in its own statement because the operands of | may be evaluated in
        // either order.
        const quint64 low = U32();
        const quint64 bits = low | (quint64(U32()) << 32);
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    QByteArray Bytes(qint64 count, const char* what)
    {
        Need(count, what);
        const QByteArray part = m_bytes.mid(m_at, count);
        m_at += count;
        return part;
    }

private:
    const unsigned char* Take(qsizetype count)
    {
        Need(count, "a field");
        const auto* p = reinterpret_cast<const unsigned char*>(m_bytes.constData()) + m_at;
        m_at += count;
        return p;
    }

    // Held by reference, so the array must outlive the reader.
    const QByteArray& m_bytes;
    qsizetype m_at;
    qsizetype m_end;
};

} // namespace VorelGDI

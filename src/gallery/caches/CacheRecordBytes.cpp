/*
 * Appends and reads back the counts and texts that cache records are made of. A Reader keeps a
 * reference to its bytes, which must outlive it, and moves its position only past data that was
 * there in full.
 */
#include "gallery/caches/CacheRecordBytes.h"

#include <QtEndian>

void CacheRecordBytes::PutCount(QByteArray& bytes, std::uint32_t value)
{
    char buffer[4];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, 4);
}

void CacheRecordBytes::PutText(QByteArray& bytes, const QString& text)
{
    // Counts code units, not characters, so a character outside the basic plane counts as 2.
    PutCount(bytes, std::uint32_t(text.size()));
    for (const QChar c : text) {
        char buffer[2];
        qToLittleEndian(c.unicode(), buffer);
        bytes.append(buffer, 2);
    }
}

bool CacheRecordBytes::Reader::Count(std::uint32_t& value)
{
    if (Left() < 4)
        return false;
    value = qFromLittleEndian<std::uint32_t>(m_bytes.constData() + m_position);
    m_position += 4;
    return true;
}

bool CacheRecordBytes::Reader::Bytes(std::uint32_t length, QByteArray* out)
{
    if (Left() < length)
        return false;
    if (out)
        *out = m_bytes.mid(qsizetype(m_position), qsizetype(length));
    m_position += length;
    return true;
}

bool CacheRecordBytes::Reader::Text(QString& text)
{
    std::uint32_t units = 0;
    // Halving what is left avoids overflow from doubling an untrusted count. With 7 bytes left, 4
    // units are refused, as 7 / 2 = 3.
    if (!Count(units) || Left() / 2 < units)
        return false;
    text.resize(qsizetype(units));
    for (std::uint32_t i = 0; i < units; ++i)
        text[qsizetype(i)] = QChar(qFromLittleEndian<char16_t>(m_bytes.constData() + m_position + 2 * i));
    m_position += 2 * std::uint64_t(units);
    return true;
}

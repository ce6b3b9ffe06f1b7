#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// The little-endian pieces of the cache files (gallery records, album
// cache entries and index): unsigned 32-bit counts, and texts as their
// length in UTF-16 code units followed by the units.
class CacheRecordBytes
{
public:
    static void PutCount(QByteArray& bytes, std::uint32_t value);
    static void PutText(QByteArray& bytes, const QString& text);

    // Reads through the bytes from a position, refusing any length that
    // reaches past their end.
    class Reader
    {
    public:
        explicit Reader(const QByteArray& bytes, std::uint64_t from = 0) : m_bytes(bytes), m_position(from) {}
        bool Count(std::uint32_t& value);
        bool Bytes(std::uint32_t length, QByteArray* out);
        bool Text(QString& text);
        std::uint64_t Left() const { return std::uint64_t(m_bytes.size()) - m_position; }

    private:
        const QByteArray& m_bytes;
        std::uint64_t m_position;
    };
};

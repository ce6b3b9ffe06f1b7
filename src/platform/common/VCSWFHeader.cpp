/*
 * Reads the start of a Flash movie for its version, stated length, stage size, frame rate and
 * frame count. ParseFile passes at most the first 1024 bytes to Parse, which reads eight plain
 * bytes, inflates what follows if the movie is compressed, and walks the bit-packed frame
 * rectangle with BitReader. Parse sets the fields only after its last check, so a failure leaves
 * the header cleared.
 */
#include "platform/common/VCSWFHeader.h"

#include <QFile>

#include <zlib.h>

namespace {

// The frame rectangle is at most 5 + 4 * 31 bits, then four bytes of rate
// and count: no more than this is ever inflated.
constexpr int kHeaderBody = 32;
constexpr qint64 kMaxRead = 64;

// Reads bits from the front of a byte run, most significant first.
class BitReader
{
public:
    explicit BitReader(const QByteArray& bytes) : m_bytes(bytes) {}

    bool Read(int count, quint32& value)
    {
        value = 0;
        for (int i = 0; i < count; ++i) {
            const qsizetype byte = m_nBit / 8;
            if (byte >= m_bytes.size())
                return false;
            const int bit = 7 - static_cast<int>(m_nBit % 8);
            value = (value << 1) | ((static_cast<unsigned char>(m_bytes[byte]) >> bit) & 1u);
            ++m_nBit;
        }
        return true;
    }
    bool ReadSigned(int count, qint32& value)
    {
        quint32 raw = 0;
        if (!Read(count, raw))
            return false;
        // Extends the sign: the five bits 11110 read as 30, their top bit is set, and filling the
        // bits above gives -2. Counts of 0 and 32 are kept out because the shifts would be
        // undefined for them.
        if (count > 0 && count < 32 && (raw & (1u << (count - 1))))
            raw |= ~((1u << count) - 1);
        value = static_cast<qint32>(raw);
        return true;
    }
    // The rate and count start on a whole byte after the rectangle, so a partly used byte is
    // skipped: 65 bits read give byte 9.
    qsizetype NextByte() const { return (m_nBit + 7) / 8; }

private:
    const QByteArray& m_bytes;
    qint64 m_nBit = 0;
};

// The first bytes of the zlib stream, as far as they inflate.
QByteArray InflateStart(const QByteArray& compressed)
{
    QByteArray out(kHeaderBody, '\0');
    z_stream stream{};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.constData()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    if (inflateInit(&stream) != Z_OK)
        return {};
    const int result = inflate(&stream, Z_SYNC_FLUSH);
    const uLong produced = stream.total_out;
    inflateEnd(&stream);
    // Running out of input or of output room is normal here, since only the first 32 bytes are
    // wanted; what was produced until then is still good.
    if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR)
        return {};
    out.truncate(static_cast<qsizetype>(produced));
    return out;
}

} // namespace

void VCSWFHeader::Clear()
{
    *this = VCSWFHeader();
}

bool VCSWFHeader::ParseFile(const QString& path)
{
    Clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A compressed header may need more of the stream than the plain one.
    return Parse(file.read(kMaxRead * 16));
}

bool VCSWFHeader::Parse(const QByteArray& bytes)
{
    Clear();
    if (bytes.size() < 8 || bytes[1] != 'W' || bytes[2] != 'S')
        return false;
    const bool compressed = bytes[0] == 'C';
    if (!compressed && bytes[0] != 'F')
        return false;
    // char may be signed, so without the cast a byte of 0x80 or more would set all the higher bits
    // of the length.
    const auto byteAt = [&](int i) { return static_cast<quint32>(static_cast<unsigned char>(bytes[i])); };
    const int version = static_cast<int>(byteAt(3));
    const quint32 length = byteAt(4) | (byteAt(5) << 8) | (byteAt(6) << 16) | (byteAt(7) << 24);
    const QByteArray body = compressed ? InflateStart(bytes.mid(8)) : bytes.mid(8, kHeaderBody);
    BitReader bits(body);
    quint32 size = 0;
    qint32 xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    // The first five bits give the width of each of the four fields. With 15-bit fields, minimums
    // of 0, xMax 11000 and yMax 8000, the division by 20 below gives 550 by 400 pixels.
    if (!bits.Read(5, size) || !bits.ReadSigned(int(size), xMin) || !bits.ReadSigned(int(size), xMax) ||
        !bits.ReadSigned(int(size), yMin) || !bits.ReadSigned(int(size), yMax))
        return false;
    const qsizetype next = bits.NextByte();
    if (next + 4 > body.size())
        return false;
    const qint64 width = (qint64(xMax) - xMin) / 20;
    const qint64 height = (qint64(yMax) - yMin) / 20;
    if (width <= 0 || height <= 0)
        return false;
    const auto bodyAt = [&](qsizetype i) { return static_cast<int>(static_cast<unsigned char>(body[i])); };
    m_nVersion = version;
    m_bCompressed = compressed;
    m_nFileLength = length;
    m_nWidth = static_cast<int>(width);
    m_nHeight = static_cast<int>(height);
    // The low byte comes first and holds the fraction: the bytes 00 18 give 0x1800 = 6144, which
    // is 24 frames per second times 256.
    m_nFps256 = bodyAt(next) | (bodyAt(next + 1) << 8);
    m_nFrameCount = bodyAt(next + 2) | (bodyAt(next + 3) << 8);
    return true;
}

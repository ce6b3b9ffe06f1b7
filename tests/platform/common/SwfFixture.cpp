/*
 * Builds a tiny Flash movie in memory. The frame rectangle is gathered bit by bit and packed into
 * bytes, then rate, frame count and end tag follow, and the eight-byte header goes in front once
 * the length is known.
 */
#include "SwfFixture.h"

#include <vector>

#include <zlib.h>

namespace {
// Appends the low bits of the value, highest first: 5 in 4 bits gives 0101.
void PutBits(std::vector<bool>& bits, quint32 value, int count)
{
    for (int i = count - 1; i >= 0; --i)
        bits.push_back((value >> i) & 1u);
}
} // namespace

QByteArray MakeSwfHeader(int widthPixels, int heightPixels, bool compressed, int fps256, int frames)
{
    const int nbits = 16;
    std::vector<bool> bits;
    PutBits(bits, nbits, 5);
    PutBits(bits, 0, nbits);
    PutBits(bits, static_cast<quint32>(widthPixels * 20), nbits);
    PutBits(bits, 0, nbits);
    PutBits(bits, static_cast<quint32>(heightPixels * 20), nbits);
    QByteArray body;
    for (std::size_t i = 0; i < bits.size(); i += 8) {
        int byte = 0;
        // The 5 + 4 * 16 = 69 bits fill nine bytes, the last padded with three zero bits.
        for (std::size_t j = 0; j < 8; ++j)
            byte = (byte << 1) | ((i + j < bits.size() && bits[i + j]) ? 1 : 0);
        body.append(static_cast<char>(byte));
    }
    body.append(static_cast<char>(fps256 & 0xFF));
    body.append(static_cast<char>((fps256 >> 8) & 0xFF));
    body.append(static_cast<char>(frames & 0xFF));
    body.append(static_cast<char>((frames >> 8) & 0xFF));
    // An end tag, so that the movie is complete.
    body.append(2, '\0');
    // The length is that of the unpacked movie, for compressed files too.
    const quint32 length = static_cast<quint32>(8 + body.size());
    QByteArray file(compressed ? "CWS" : "FWS");
    file.append(static_cast<char>(9));
    for (int i = 0; i < 4; ++i)
        file.append(static_cast<char>((length >> (8 * i)) & 0xFF));
    if (!compressed)
        return file + body;
    uLongf size = compressBound(static_cast<uLong>(body.size()));
    QByteArray packed(static_cast<qsizetype>(size), '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(body.constData()),
             static_cast<uLong>(body.size()));
    // compress has set size to the bytes really used.
    packed.truncate(static_cast<qsizetype>(size));
    return file + packed;
}

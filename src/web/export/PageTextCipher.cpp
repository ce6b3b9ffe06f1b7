/*
 * Packs a text's UTF-16 units two to a 32-bit word, runs the block cipher over the whole text as
 * one block and spells the result in hexadecimal. XXTEABlock works in place in either direction,
 * chosen by the sign of its count. EncipherPageText pads text and key first, so the count it
 * passes is at least 2.
 */
#include "web/export/PageTextCipher.h"

#include <QString>

#include <vector>

namespace {

constexpr uint32_t kDelta = 0x9E3779B9u;

inline uint32_t Mix(uint32_t y, uint32_t z, uint32_t sum, unsigned p, unsigned e, const uint32_t key[4])
{
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z));
}

inline uint32_t ReadLittleEndian(const char* bytes)
{
    return uint32_t(uint8_t(bytes[0])) | uint32_t(uint8_t(bytes[1])) << 8 | uint32_t(uint8_t(bytes[2])) << 16 |
           uint32_t(uint8_t(bytes[3])) << 24;
}

} // namespace

int XXTEABlock(uint32_t* words, int count, const uint32_t key[4])
{
    if (count > 1) {
        const unsigned n = unsigned(count);
        // Short blocks get more rounds: 2 words take 32, 53 or more take 6.
        unsigned rounds = 6 + 52 / n;
        uint32_t sum = 0;
        uint32_t z = words[n - 1];
        uint32_t y = 0;
        do {
            sum += kDelta;
            const unsigned e = (sum >> 2) & 3;
            unsigned p = 0;
            for (; p < n - 1; ++p) {
                y = words[p + 1];
                z = words[p] += Mix(y, z, sum, p, e, key);
            }
            // The last word's right-hand neighbour is the first word, already changed in this
            // round. Here p is n - 1.
            y = words[0];
            z = words[n - 1] += Mix(y, z, sum, p, e, key);
        } while (--rounds);
        return 0;
    }
    if (count < -1) {
        // Widened before the sign is turned, as the lowest int has no positive counterpart.
        const unsigned n = unsigned(-(long long)count);
        unsigned rounds = 6 + 52 / n;
        // Deciphering starts from the sum enciphering ended with and walks rounds and words
        // backwards.
        uint32_t sum = rounds * kDelta;
        uint32_t y = words[0];
        uint32_t z = 0;
        do {
            const unsigned e = (sum >> 2) & 3;
            unsigned p = n - 1;
            for (; p > 0; --p) {
                z = words[p - 1];
                y = words[p] -= Mix(y, z, sum, p, e, key);
            }
            z = words[n - 1];
            y = words[0] -= Mix(y, z, sum, p, e, key);
            sum -= kDelta;
        } while (--rounds);
        return 0;
    }
    return 1;
}

void EncipherPageText(CString& text, QByteArray key)
{
    QString chars = text.ToQString();
    if (chars.isEmpty())
        return;
    // The original length is not stored, so these blanks remain after deciphering.
    while (chars.size() % 4)
        chars.append(u' ');
    // Keys are meant to be 16 bytes or more; a shorter one is padded with
    // blanks like the rest.
    while (key.size() % 4 || key.size() < 16)
        key.append(' ');
    uint32_t cipherKey[4];
    for (int i = 0; i < 4; ++i)
        cipherKey[i] = ReadLittleEndian(key.constData() + 4 * i);

    const int count = int(chars.size() / 2);
    std::vector<uint32_t> words(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        words[size_t(i)] = uint32_t(chars.at(2 * i).unicode()) | uint32_t(chars.at(2 * i + 1).unicode()) << 16;
    XXTEABlock(words.data(), count, cipherKey);

    static const char16_t kHex[] = u"0123456789abcdef";
    QString hex;
    hex.reserve(count * 8);
    for (uint32_t word : words)
        for (int byte = 0; byte < 4; ++byte) {
            // Low byte first: the word 0x00620041 is spelled 41006200.
            const unsigned value = (word >> (8 * byte)) & 0xFF;
            hex.append(QChar(kHex[value >> 4]));
            hex.append(QChar(kHex[value & 15]));
        }
    text = CString(hex);
}

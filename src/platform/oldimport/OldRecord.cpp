/*
 * Reads and writes little-endian fields at byte offsets in a growable buffer, and keeps the
 * targets of pointer fields in a map keyed by the same offsets. The numeric getters go through At,
 * which refuses a field that does not fit whole, while the setters go through Grow, which first
 * extends the buffer with zeros. Text passes through Encode on the way in and Decode on the way
 * out, so callers handle CString while the buffer holds single bytes.
 */
#include "platform/oldimport/OldRecord.h"

#include <cstring>

#include "platform/common/strings/VCCodePage.h"

namespace {

constexpr UINT kAnsiCodePage = 1252;

} // namespace

const char* OldRecord::At(int offset, int size) const
{
    // Subtracting the size keeps a large offset from overflowing the test. In a record of 10 bytes
    // a 4-byte field fits at 6 (6 > 6 is false) but not at 7.
    if (offset < 0 || size < 0 || offset > GetSize() - size)
        return nullptr;
    return m_bytes.constData() + offset;
}

char* OldRecord::Grow(int offset, int size)
{
    if (offset < 0 || size < 0)
        return nullptr;
    // With 2 bytes held, writing 4 at offset 4 appends 6 zeros, the gap included. Appending may
    // move the buffer, so a pointer obtained earlier must not be used afterwards.
    if (GetSize() < offset + size)
        m_bytes.append(QByteArray(offset + size - GetSize(), '\0'));
    return m_bytes.data() + offset;
}

std::int32_t OldRecord::Int32(int offset) const
{
    const char* p = At(offset, 4);
    if (!p)
        return 0;
    std::uint32_t value = 0;
    // The lowest byte comes first in the record, so the value is built from the last one down: 78
    // 56 34 12 becomes 0x12345678.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | std::uint8_t(p[i]);
    return std::int32_t(value);
}

std::int16_t OldRecord::Int16(int offset) const
{
    const char* p = At(offset, 2);
    if (!p)
        return 0;
    // Each char passes through uint8_t so that one above 0x7F is not sign-extended over the other
    // byte; FE FF gives -2.
    return std::int16_t(std::uint16_t(std::uint8_t(p[0]) | (std::uint8_t(p[1]) << 8)));
}

std::uint8_t OldRecord::Byte(int offset) const
{
    const char* p = At(offset, 1);
    return p ? std::uint8_t(*p) : 0;
}

float OldRecord::Float32(int offset) const
{
    const std::uint32_t bits = UInt32(offset);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

QByteArray OldRecord::Chars(int offset, int size) const
{
    if (offset < 0 || size <= 0 || offset >= GetSize())
        return QByteArray();
    // Unlike At, a field running past the end is cut rather than refused: 4 bytes asked for at
    // offset 8 of 10 leave 2 to search.
    const int available = std::min(size, GetSize() - offset);
    const char* p = m_bytes.constData() + offset;
    const void* nul = std::memchr(p, 0, std::size_t(available));
    const int length = nul ? int(static_cast<const char*>(nul) - p) : available;
    return QByteArray(p, length);
}

CString OldRecord::Text(int offset, int size) const
{
    return Decode(Chars(offset, size));
}

const OldRecord* OldRecord::Block(int offset) const
{
    // The record's bytes at the offset are not consulted; a pointer counts as null when SetBlock
    // stored nothing there.
    auto found = m_blocks.find(offset);
    return found == m_blocks.end() ? nullptr : found->second.get();
}

std::vector<int> OldRecord::GetBlockOffsets() const
{
    std::vector<int> offsets;
    for (const auto& [offset, block] : m_blocks)
        offsets.push_back(offset);
    return offsets;
}

CString OldRecord::PointerText(int offset) const
{
    const OldRecord* block = Block(offset);
    return block ? block->Text(0, block->GetSize()) : CString();
}

OldRecord& OldRecord::SetInt32(int offset, std::int32_t value)
{
    if (char* p = Grow(offset, 4))
        for (int i = 0; i < 4; ++i)
            p[i] = char((std::uint32_t(value) >> (8 * i)) & 0xFF);
    return *this;
}

OldRecord& OldRecord::SetInt16(int offset, std::int16_t value)
{
    if (char* p = Grow(offset, 2)) {
        p[0] = char(std::uint16_t(value) & 0xFF);
        p[1] = char(std::uint16_t(value) >> 8);
    }
    return *this;
}

OldRecord& OldRecord::SetByte(int offset, std::uint8_t value)
{
    if (char* p = Grow(offset, 1))
        *p = char(value);
    return *this;
}

OldRecord& OldRecord::SetFloat32(int offset, float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return SetInt32(offset, std::int32_t(bits));
}

OldRecord& OldRecord::SetChars(int offset, int size, const QByteArray& bytes)
{
    char* p = Grow(offset, size);
    if (!p)
        return *this;
    // Clearing the whole field first removes the tail of a longer text written before. "abcdef" in
    // a field of 4 leaves "abcd" without a NUL, which Chars accepts.
    std::memset(p, 0, std::size_t(size));
    std::memcpy(p, bytes.constData(), std::size_t(std::min<int>(size, int(bytes.size()))));
    return *this;
}

OldRecord& OldRecord::SetText(int offset, int size, const CString& text)
{
    return SetChars(offset, size, Encode(text));
}

OldRecord& OldRecord::SetBlock(int offset, OldRecord block)
{
    // Makes the pointer field count towards the record's size; its bytes carry no address. The
    // block itself is held as const and shared by copies of this record.
    Grow(offset, 4);
    m_blocks[offset] = std::make_shared<const OldRecord>(std::move(block));
    return *this;
}

OldRecord& OldRecord::SetPointerText(int offset, const CString& text)
{
    return SetBlock(offset, OldRecord(Encode(text) + QByteArray(1, '\0')));
}

OldRecord& OldRecord::Reserve(int size)
{
    Grow(0, size);
    return *this;
}

CString OldRecord::Decode(const QByteArray& bytes)
{
    return VCCodePage::Decode(kAnsiCodePage, bytes);
}

QByteArray OldRecord::Encode(const CString& text)
{
    // Characters windows-1252 lacks cannot travel in a record.
    QByteArray bytes;
    // Going by code points rather than UTF-16 units yields a single '?' for a character stored as
    // a surrogate pair.
    for (char32_t ch : text.ToQString().toUcs4()) {
        if (!VCCodePage::CanEncode(kAnsiCodePage, ch)) {
            bytes.append('?');
            continue;
        }
        if (ch < 0x80) {
            bytes.append(char(ch));
            continue;
        }
        // The one byte that decodes to the character.
        for (int b = 0x80; b < 0x100; ++b) {
            const QString decoded = Decode(QByteArray(1, char(b))).ToQString();
            if (decoded.size() >= 1 && decoded.toUcs4().value(0) == ch) {
                bytes.append(char(b));
                break;
            }
        }
    }
    return bytes;
}

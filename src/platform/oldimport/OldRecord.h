#pragma once

#include <QByteArray>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/mfc/CString.h"

// A record the old-document reader hands over: its bytes, read at fixed
// offsets, and beside them the blocks its pointer fields name. A field past
// the end reads as zero, and a text field is read within its own size, so a
// short or unterminated record never reads beyond what it holds.
class OldRecord
{
public:
    OldRecord() = default;
    explicit OldRecord(QByteArray bytes) : m_bytes(std::move(bytes)) {}

    int GetSize() const { return int(m_bytes.size()); }
    const QByteArray& GetBytes() const { return m_bytes; }

    std::int32_t Int32(int offset) const;
    std::uint32_t UInt32(int offset) const { return std::uint32_t(Int32(offset)); }
    std::int16_t Int16(int offset) const;
    std::uint8_t Byte(int offset) const;
    float Float32(int offset) const;
    // The bytes of a char[size] field up to its first NUL, windows-1252.
    QByteArray Chars(int offset, int size) const;
    CString Text(int offset, int size) const;

    // The block a pointer field at that offset names; null for a null
    // pointer.
    const OldRecord* Block(int offset) const;
    // The NUL-terminated text a pointer field names; empty for a null one.
    CString PointerText(int offset) const;
    bool HasPointer(int offset) const { return Block(offset) != nullptr; }
    // The offsets of the pointer fields that name a block, in order.
    std::vector<int> GetBlockOffsets() const;

    // Writing, for whoever builds records (the reader, tests); the record
    // grows to hold what is written.
    OldRecord& SetInt32(int offset, std::int32_t value);
    OldRecord& SetInt16(int offset, std::int16_t value);
    OldRecord& SetByte(int offset, std::uint8_t value);
    OldRecord& SetFloat32(int offset, float value);
    // The bytes as they are, then a NUL when there is room for one within
    // size; a longer text is cut at size.
    OldRecord& SetChars(int offset, int size, const QByteArray& bytes);
    OldRecord& SetText(int offset, int size, const CString& text);
    OldRecord& SetBlock(int offset, OldRecord block);
    // A pointer to a NUL-terminated windows-1252 text.
    OldRecord& SetPointerText(int offset, const CString& text);
    // Zeros up to that size.
    OldRecord& Reserve(int size);

    // Texts of records are windows-1252.
    static CString Decode(const QByteArray& bytes);
    static QByteArray Encode(const CString& text);

private:
    const char* At(int offset, int size) const;
    char* Grow(int offset, int size);

    QByteArray m_bytes;
    std::map<int, std::shared_ptr<const OldRecord>> m_blocks;
};

// A point as the reader passes it: x, y in old units.
struct OldPoint
{
    std::int32_t x = 0;
    std::int32_t y = 0;
};

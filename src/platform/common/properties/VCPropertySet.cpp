/*
 * Converts an OLE property-set stream to sections in memory and back. Reading goes from
 * ReadFromStream to ReadFromBytes, which checks the header and passes each section's offset to
 * ReadSection, which decodes the values with ReadValue; Reader checks the bounds when bytes are
 * taken from the input. Writing goes from WriteToBytes through WriteSection to WriteValue, with
 * the offsets computed from the sizes of what comes before. A failed read leaves the set empty.
 */
#include "platform/common/properties/VCPropertySet.h"

#include <QtEndian>

#include "platform/mfc/CFile.h"

namespace {

// Stored little-endian, so a stream begins with the bytes FE FF.
constexpr std::uint16_t kByteOrder = 0xFFFE;
constexpr std::uint32_t kSystemId = 0x00020006;
constexpr std::uint32_t kCodePageId = 1;
constexpr std::uint16_t kUtf8CodePage = 65001;
// Byte order 2, version 2, system id 4, class id 16 and section count 4 add up to 28.
constexpr int kHeaderSize = 28;
// A format id of 16 bytes and a 4-byte offset from the start of the stream.
constexpr int kSetEntrySize = 20;
// A stream is read into memory whole; anything bigger is not one of ours.
constexpr qint64 kMaxStreamSize = 16 * 1024 * 1024;

// Reads little-endian values from a byte range, failing (never reading
// outside it) when a value does not fit.
class Reader
{
public:
    Reader(const QByteArray& bytes, qsizetype start, qsizetype end) : m_bytes(bytes), m_pos(start), m_end(end) {}

    // Compares with the bytes left instead of adding to the position, so a huge count cannot
    // overflow. The position is tested first because a start past the end would make that
    // difference negative.
    bool Has(qsizetype count) const { return count >= 0 && m_pos <= m_end && count <= m_end - m_pos; }
    template <typename T>
    bool Read(T& value)
    {
        if (!Has(sizeof(T)))
            return false;
        value = qFromLittleEndian<T>(m_bytes.constData() + m_pos);
        m_pos += sizeof(T);
        return true;
    }
    bool ReadBytes(qsizetype count, QByteArray& out)
    {
        if (!Has(count))
            return false;
        out = m_bytes.mid(m_pos, count);
        m_pos += count;
        return true;
    }
    bool ReadGuid(QUuid& id)
    {
        // The first three fields are little-endian numbers and the last eight bytes stand in
        // order, as PutGuid writes them.
        std::uint32_t d1 = 0;
        std::uint16_t d2 = 0;
        std::uint16_t d3 = 0;
        QByteArray d4;
        if (!Read(d1) || !Read(d2) || !Read(d3) || !ReadBytes(8, d4))
            return false;
        const auto* b = reinterpret_cast<const uchar*>(d4.constData());
        id = QUuid(d1, d2, d3, b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7]);
        return true;
    }

private:
    // Held by reference, so the array must outlive the reader.
    const QByteArray& m_bytes;
    qsizetype m_pos;
    qsizetype m_end;
};

template <typename T>
void Put(QByteArray& out, T value)
{
    char buffer[sizeof(T)];
    qToLittleEndian<T>(value, buffer);
    out.append(buffer, sizeof(T));
}

void PutGuid(QByteArray& out, const QUuid& id)
{
    Put<std::uint32_t>(out, id.data1);
    Put<std::uint16_t>(out, id.data2);
    Put<std::uint16_t>(out, id.data3);
    out.append(reinterpret_cast<const char*>(id.data4), 8);
}

// Pads by the length of out, not of the last value, so out must itself begin on a multiple of four
// in the stream. The header, both tables and the padded bodies keep that true.
void PadToFour(QByteArray& out)
{
    while (out.size() % 4)
        out.append('\0');
}

QString DecodeNarrow(const QByteArray& bytes, std::uint16_t codePage)
{
    // The stored count takes in the terminator, so the text ends at the first zero byte: "ab\0\0"
    // gives "ab". Without a zero, all the bytes are text.
    const qsizetype end = bytes.indexOf('\0');
    const QByteArray text = end < 0 ? bytes : bytes.left(end);
    return codePage == kUtf8CodePage ? QString::fromUtf8(text) : QString::fromLatin1(text);
}

bool ReadValue(Reader& in, std::uint16_t codePage, VCPropertyValue& value)
{
    std::uint16_t type = 0;
    std::uint16_t padding = 0;
    if (!in.Read(type) || !in.Read(padding))
        return false;
    // Set before the value is read, because ReadSection looks at the type after a failure to tell
    // an unknown type from damage. When the type itself cannot be read, the default VT_I4 stays
    // and counts as damage.
    value.type = type;
    switch (type) {
    case VT_I2: {
        std::int16_t v = 0;
        if (!in.Read(v))
            return false;
        value.number = v;
        return true;
    }
    case VT_I4: {
        std::int32_t v = 0;
        if (!in.Read(v))
            return false;
        value.number = v;
        return true;
    }
    case VT_BOOL: {
        std::int16_t v = 0;
        if (!in.Read(v))
            return false;
        value.number = v ? -1 : 0;
        return true;
    }
    case VT_FILETIME: {
        std::uint64_t v = 0;
        if (!in.Read(v))
            return false;
        value.number = static_cast<std::int64_t>(v);
        return true;
    }
    case VT_LPSTR: {
        std::uint32_t count = 0;
        QByteArray bytes;
        if (!in.Read(count) || !in.ReadBytes(static_cast<qsizetype>(count), bytes))
            return false;
        value.text = DecodeNarrow(bytes, codePage);
        return true;
    }
    case VT_LPWSTR: {
        std::uint32_t count = 0;
        QByteArray bytes;
        // The count is in 16-bit units and is limited before it is doubled. The bytes are fetched
        // before the string is allocated, so a false count fails here without a large allocation.
        if (!in.Read(count) || count > 0x7FFFFFFFu / 2 || !in.ReadBytes(static_cast<qsizetype>(count) * 2, bytes))
            return false;
        QString text(static_cast<qsizetype>(count), Qt::Uninitialized);
        for (std::uint32_t i = 0; i < count; ++i)
            text[i] = QChar(qFromLittleEndian<std::uint16_t>(bytes.constData() + 2 * i));
        const qsizetype end = text.indexOf(QChar(0));
        value.text = end < 0 ? text : text.left(end);
        return true;
    }
    default:
        return false;
    }
}

void WriteValue(QByteArray& out, const VCPropertyValue& value)
{
    Put<std::uint16_t>(out, value.type);
    Put<std::uint16_t>(out, 0);
    switch (value.type) {
    case VT_I2:
        Put<std::int16_t>(out, static_cast<std::int16_t>(value.number));
        break;
    case VT_I4:
        Put<std::int32_t>(out, static_cast<std::int32_t>(value.number));
        break;
    case VT_BOOL:
        Put<std::int16_t>(out, value.number ? -1 : 0);
        break;
    case VT_FILETIME:
        Put<std::uint64_t>(out, static_cast<std::uint64_t>(value.number));
        break;
    case VT_LPSTR: {
        // The terminator is counted: "ab" gives a count of 3, three bytes and one of padding, 12
        // bytes in all with the type and count fields.
        const QByteArray text = value.text.toUtf8() + '\0';
        Put<std::uint32_t>(out, static_cast<std::uint32_t>(text.size()));
        out.append(text);
        break;
    }
    case VT_LPWSTR: {
        Put<std::uint32_t>(out, static_cast<std::uint32_t>(value.text.size() + 1));
        for (QChar c : value.text)
            Put<std::uint16_t>(out, c.unicode());
        Put<std::uint16_t>(out, 0);
        break;
    }
    // Another type goes out as its code alone; ReadSection then leaves that value out.
    default:
        break;
    }
    PadToFour(out);
}

bool ReadSection(const QByteArray& bytes, const QUuid& formatId, std::uint32_t offset, VCPropertySection& section)
{
    Reader head(bytes, offset, bytes.size());
    std::uint32_t size = 0;
    std::uint32_t count = 0;
    // The size counts from the section's own size field, so it is at least the 8 bytes just read.
    // That minimum also keeps size - 8 below from wrapping around.
    if (!head.Read(size) || !head.Read(count) || size < 8 || !Reader(bytes, offset, bytes.size()).Has(size))
        return false;
    const qsizetype end = static_cast<qsizetype>(offset) + size;
    // Each entry of the id table takes eight bytes of the section.
    if (count > (size - 8) / 8)
        return false;
    // Allocated only after the count check: a section of 40 bytes allows at most (40 - 8) / 8 = 4
    // entries.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> entries(count);
    for (auto& [id, valueOffset] : entries)
        if (!head.Read(id) || !head.Read(valueOffset) || valueOffset >= size)
            return false;
    // Strings need the code page, and the table may list property 1 after them, so it gets a pass
    // of its own. This default stays when the property is missing, unreadable or not a VT_I2.
    std::uint16_t codePage = 1252;
    for (const auto& [id, valueOffset] : entries) {
        if (id != kCodePageId)
            continue;
        Reader in(bytes, offset + valueOffset, end);
        VCPropertyValue value;
        // VT_I2 is signed, so 65001 arrives as -535; the cast to 16 unsigned bits restores it.
        if (ReadValue(in, codePage, value) && value.type == VT_I2)
            codePage = static_cast<std::uint16_t>(value.number);
    }
    section = VCPropertySection(formatId);
    for (const auto& [id, valueOffset] : entries) {
        if (id == kCodePageId || id == 0)
            continue;
        // Ends at the section's end, not the stream's, so a value cannot run into the next
        // section.
        Reader in(bytes, offset + valueOffset, end);
        VCPropertyValue value;
        if (!ReadValue(in, codePage, value)) {
            // An unknown type is left out; a value that runs past the
            // section is damage.
            if (VCPropertySection::IsKnownType(value.type))
                return false;
            continue;
        }
        // When an id is listed twice, the later entry replaces the earlier one.
        if (value.type == VT_LPSTR || value.type == VT_LPWSTR)
            section.Set(id, value.text, value.type);
        else
            section.Set(id, value.number, value.type);
    }
    return true;
}

QByteArray WriteSection(const VCPropertySection& section)
{
    std::vector<std::pair<std::uint32_t, VCPropertyValue>> values;
    VCPropertyValue codePage;
    codePage.type = VT_I2;
    codePage.number = static_cast<std::int16_t>(kUtf8CodePage);
    values.emplace_back(kCodePageId, codePage);
    // Ids 0 and 1 are left out here as in ReadSection, so the table holds the code page just once.
    for (const auto& [id, value] : section.GetValues())
        if (id != kCodePageId && id != 0)
            values.emplace_back(id, value);
    QByteArray body;
    std::vector<std::uint32_t> offsets;
    // With one stored VT_I4 there are two entries: the table ends at 8 + 16 = 24, the code page
    // takes 24 to 31, the number starts at 32 and the section size is 40.
    const std::uint32_t tableEnd = 8 + 8 * static_cast<std::uint32_t>(values.size());
    for (const auto& entry : values) {
        offsets.push_back(tableEnd + static_cast<std::uint32_t>(body.size()));
        WriteValue(body, entry.second);
    }
    QByteArray out;
    Put<std::uint32_t>(out, tableEnd + static_cast<std::uint32_t>(body.size()));
    Put<std::uint32_t>(out, static_cast<std::uint32_t>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i) {
        Put<std::uint32_t>(out, values[i].first);
        Put<std::uint32_t>(out, offsets[i]);
    }
    out.append(body);
    return out;
}

} // namespace

bool VCPropertySet::ReadFromBytes(const QByteArray& bytes)
{
    m_Sections.clear();
    Reader in(bytes, 0, bytes.size());
    std::uint16_t byteOrder = 0;
    std::uint16_t version = 0;
    std::uint32_t systemId = 0;
    QUuid classId;
    std::uint32_t count = 0;
    // Only the byte order is checked. The version, system id and class id are read to step past
    // them and not kept.
    if (!in.Read(byteOrder) || byteOrder != kByteOrder || !in.Read(version) || !in.Read(systemId) ||
        !in.ReadGuid(classId) || !in.Read(count))
        return false;
    // The header was read, so the subtraction cannot go below zero. A stream of 68 bytes allows
    // (68 - 28) / 20 = 2 sections.
    if (count > static_cast<std::uint32_t>((bytes.size() - kHeaderSize) / kSetEntrySize))
        return false;
    // Collected apart, so damage in a later section does not leave the earlier ones in the set.
    std::vector<VCPropertySection> sections;
    for (std::uint32_t i = 0; i < count; ++i) {
        QUuid formatId;
        std::uint32_t offset = 0;
        if (!in.ReadGuid(formatId) || !in.Read(offset) || offset >= static_cast<std::uint32_t>(bytes.size()))
            return false;
        VCPropertySection section;
        if (!ReadSection(bytes, formatId, offset, section))
            return false;
        sections.push_back(std::move(section));
    }
    m_Sections = std::move(sections);
    return true;
}

bool VCPropertySet::ReadFromStream(CFile& stream)
{
    const ULONGLONG length = stream.GetLength();
    // Tested before the allocation and the cast to UINT; exactly 16 MiB is still accepted.
    if (length > static_cast<ULONGLONG>(kMaxStreamSize)) {
        m_Sections.clear();
        return false;
    }
    QByteArray bytes(static_cast<qsizetype>(length), Qt::Uninitialized);
    stream.SeekToBegin();
    // An empty stream skips this read and is refused by ReadFromBytes for want of a header.
    if (length && stream.Read(bytes.data(), static_cast<UINT>(length)) != length) {
        m_Sections.clear();
        return false;
    }
    return ReadFromBytes(bytes);
}

QByteArray VCPropertySet::WriteToBytes() const
{
    QByteArray out;
    Put<std::uint16_t>(out, kByteOrder);
    Put<std::uint16_t>(out, 0);
    Put<std::uint32_t>(out, kSystemId);
    PutGuid(out, QUuid());
    Put<std::uint32_t>(out, static_cast<std::uint32_t>(m_Sections.size()));
    std::vector<QByteArray> bodies;
    // Offsets count from the start of the stream: with two sections the first body is at 28 + 40 =
    // 68. The bodies wait until the table is complete.
    std::uint32_t offset = kHeaderSize + kSetEntrySize * static_cast<std::uint32_t>(m_Sections.size());
    for (const VCPropertySection& section : m_Sections) {
        bodies.push_back(WriteSection(section));
        PutGuid(out, section.GetFormatId());
        Put<std::uint32_t>(out, offset);
        offset += static_cast<std::uint32_t>(bodies.back().size());
    }
    for (const QByteArray& body : bodies)
        out.append(body);
    return out;
}

void VCPropertySet::WriteToStream(CFile& stream) const
{
    // Nothing here seeks or truncates, so the caller positions the stream.
    const QByteArray bytes = WriteToBytes();
    stream.Write(bytes.constData(), static_cast<UINT>(bytes.size()));
}

VCPropertySection* VCPropertySet::GetSection(const QUuid& formatId)
{
    // A stream may hold two sections of one format; the first is found. The pointer leads into the
    // vector, so adding a section or reading again can invalidate it.
    for (VCPropertySection& section : m_Sections)
        if (section.GetFormatId() == formatId)
            return &section;
    return nullptr;
}

VCPropertySection& VCPropertySet::AddSection(const QUuid& formatId)
{
    if (VCPropertySection* section = GetSection(formatId))
        return *section;
    m_Sections.emplace_back(formatId);
    return m_Sections.back();
}

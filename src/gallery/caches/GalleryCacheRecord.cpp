#include "gallery/caches/GalleryCacheRecord.h"

#include <QtEndian>

#include <cstring>
#include <utility>
#include <vector>

#include "gallery/albums/CImageTagList.h"
#include "gallery/albums/IImageTag.h"

namespace {

constexpr char kMarker[4] = {'V', 'A', 'I', 'C'};

void PutCount(QByteArray& bytes, std::uint32_t value)
{
    char buffer[4];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, 4);
}

void PutText(QByteArray& bytes, const QString& text)
{
    PutCount(bytes, std::uint32_t(text.size()));
    for (const QChar c : text) {
        char buffer[2];
        qToLittleEndian(c.unicode(), buffer);
        bytes.append(buffer, 2);
    }
}

// Reads through the record, refusing any length that reaches past its end.
class Reader
{
public:
    explicit Reader(const QByteArray& bytes) : m_bytes(bytes) {}
    bool Count(std::uint32_t& value)
    {
        if (Left() < 4)
            return false;
        value = qFromLittleEndian<std::uint32_t>(m_bytes.constData() + m_position);
        m_position += 4;
        return true;
    }
    bool Bytes(std::uint32_t length, QByteArray* out)
    {
        if (Left() < length)
            return false;
        if (out)
            *out = m_bytes.mid(qsizetype(m_position), qsizetype(length));
        m_position += length;
        return true;
    }
    bool Text(QString& text)
    {
        std::uint32_t units = 0;
        if (!Count(units) || Left() / 2 < units)
            return false;
        text.resize(qsizetype(units));
        for (std::uint32_t i = 0; i < units; ++i)
            text[qsizetype(i)] = QChar(qFromLittleEndian<char16_t>(m_bytes.constData() + m_position + 2 * i));
        m_position += 2 * std::uint64_t(units);
        return true;
    }

private:
    std::uint64_t Left() const { return std::uint64_t(m_bytes.size()) - m_position; }
    const QByteArray& m_bytes;
    std::uint64_t m_position = 4;
};

} // namespace

QByteArray GalleryCacheRecord::Write(const QByteArray& icon, IImageTagList* tags)
{
    QByteArray bytes;
    bytes.reserve(int(((icon.size() + 12) / 1024 + 1) * 1024));
    bytes.append(kMarker, 4);
    PutCount(bytes, std::uint32_t(icon.size()));
    bytes.append(icon);
    const unsigned count = tags ? tags->GetCount() : 0;
    PutCount(bytes, count);
    for (unsigned i = 0; i < count; ++i) {
        const IImageTag* tag = tags->GetAt(i);
        PutText(bytes, tag->GetKey().ToQString());
        PutText(bytes, tag->GetValue().ToQString());
    }
    return bytes;
}

GalleryCacheRecord::Result GalleryCacheRecord::Read(const QByteArray& record, QByteArray* icon,
                                                    CImageTagList* tags)
{
    if (record.size() < 4 || std::memcmp(record.constData(), kMarker, 4) != 0)
        return Result::WrongMarker;
    Reader reader(record);
    std::uint32_t length = 0;
    if (!reader.Count(length) || !reader.Bytes(length, icon))
        return Result::Damaged;
    if (!tags)
        return Result::Ok;
    std::uint32_t count = 0;
    if (!reader.Count(count))
        return Result::Damaged;
    std::vector<std::pair<QString, QString>> items;
    for (std::uint32_t i = 0; i < count; ++i) {
        QString key;
        QString value;
        if (!reader.Text(key) || !reader.Text(value))
            return Result::Damaged;
        items.emplace_back(std::move(key), std::move(value));
    }
    for (const auto& [key, value] : items)
        tags->Add(CString(key), CString(value));
    return Result::Ok;
}

/*
 * Converts an icon and its tags to one block of bytes and back. Write and Read must agree on the
 * order of the pieces: marker, icon, then tags.
 */
#include "gallery/caches/GalleryCacheRecord.h"


#include <cstring>
#include <utility>
#include <vector>

#include "gallery/albums/CImageTagList.h"
#include "gallery/albums/IImageTag.h"
#include "gallery/caches/CacheRecordBytes.h"

namespace {

// Four bytes without a terminating zero, so every use has to pass the length 4.
constexpr char kMarker[4] = {'V', 'A', 'I', 'C'};

} // namespace

QByteArray GalleryCacheRecord::Write(const QByteArray& icon, IImageTagList* tags)
{
    QByteArray bytes;
    // The 12 bytes are the marker and the two counts. An icon of 5000 bytes reserves (5012 / 1024
    // + 1) * 1024 = 5120; tag texts may still make the array grow.
    bytes.reserve(int(((icon.size() + 12) / 1024 + 1) * 1024));
    bytes.append(kMarker, 4);
    CacheRecordBytes::PutCount(bytes, std::uint32_t(icon.size()));
    bytes.append(icon);
    const unsigned count = tags ? tags->GetCount() : 0;
    CacheRecordBytes::PutCount(bytes, count);
    for (unsigned i = 0; i < count; ++i) {
        const IImageTag* tag = tags->GetAt(i);
        CacheRecordBytes::PutText(bytes, tag->GetKey().ToQString());
        CacheRecordBytes::PutText(bytes, tag->GetValue().ToQString());
    }
    return bytes;
}

GalleryCacheRecord::Result GalleryCacheRecord::Read(const QByteArray& record, QByteArray* icon,
                                                    CImageTagList* tags)
{
    if (record.size() < 4 || std::memcmp(record.constData(), kMarker, 4) != 0)
        return Result::WrongMarker;
    CacheRecordBytes::Reader reader(record, 4);
    std::uint32_t length = 0;
    // The icon is filled in before the tags are checked, so it can hold bytes even when the result
    // is Damaged.
    if (!reader.Count(length) || !reader.Bytes(length, icon))
        return Result::Damaged;
    // Damage among the tags goes unnoticed here, because they are not read.
    if (!tags)
        return Result::Ok;
    std::uint32_t count = 0;
    if (!reader.Count(count))
        return Result::Damaged;
    std::vector<std::pair<QString, QString>> items;
    // The count is not used to reserve memory; a count that is too large fails at the first item
    // missing from the bytes.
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

/*
 * Moves a document's summary fields and preview picture between memory and two named streams of a
 * VCFFStorage, with bit 0 of mode choosing the direction. The summary travels as a property set,
 * the picture as an in-memory PNG. Storing only changes the storage's stream map; the file on disk
 * changes with a later commit or save.
 */
#include "platform/common/files/VCFFDocBase.h"

#include <QBuffer>
#include <QImage>
#include <QUuid>

#include <cmath>

#include "platform/common/files/VCFFBitmapPreview.h"
#include "platform/common/files/VCFFStorage.h"
#include "platform/common/files/VCFFSummaryInfo.h"
#include "platform/common/properties/VCPropertySet.h"

namespace {

// The leading control character is part of the name, and a lookup without it finds nothing.
const char16_t* const kSummaryStream = u"\u0005SummaryInformation";
const char16_t* const kPreviewStream = u"Preview";
const QUuid kSummaryFormat(0xF29F85E0, 0x4FF9, 0x1068, 0xAB, 0x91, 0x08, 0x00, 0x2B, 0x27, 0xB3, 0xD9);

// These ids are written into the file, so renumbering one would lose that property in existing
// documents.
enum SummaryId : std::uint32_t
{
    PidTitle = 2,
    PidAuthor = 4,
    PidLastAuthor = 8,
    PidRevNumber = 9,
    PidLastPrinted = 11,
    PidCreateTime = 12,
    PidLastSaveTime = 13,
    PidPageCount = 14,
    PidAppName = 18,
};

// Days from the file-time epoch (1601) to the date epoch (1899-12-30).
constexpr double kEpochDays = 109205.0;
// A tick is 100 ns: 86400 seconds times 10,000,000.
constexpr double kTicksPerDay = 864000000000.0;

// Noon on the date epoch is 0.5, giving 109205.5 days or 94,353,552,000,000,000 ticks. For
// present-day dates a double steps by 16 ticks at this size, so a round trip is exact only to a
// few microseconds.
std::int64_t ToFileTime(const COleDateTime& time)
{
    return static_cast<std::int64_t>(std::llround((time.GetDate() + kEpochDays) * kTicksPerDay));
}

COleDateTime FromFileTime(std::int64_t ticks)
{
    return COleDateTime(static_cast<double>(ticks) / kTicksPerDay - kEpochDays);
}

void ReadText(const VCPropertySection& section, std::uint32_t id, auto setter)
{
    // A property of another type is passed over like a missing one, and the rest are still read.
    if (const VCPropertyValue* value = section.Get(id); value && value->type == VT_LPSTR)
        setter(CString(value->text));
}

} // namespace

void VCFFDocBase::StorageSummaryInfo(VCFFStorage& storage, int mode, VCFFSummaryInfo& summary)
{
    if ((mode & 1) == 0) {
        VCPropertySet set;
        VCPropertySection& section = set.AddSection(kSummaryFormat);
        section.Set(PidTitle, summary.GetTitle().ToQString());
        section.Set(PidAuthor, summary.GetAuthor().ToQString());
        section.Set(PidLastAuthor, summary.GetLastAuthor().ToQString());
        // Kept as text, so loading parses it with toInt, which gives 0 for text that is not a
        // number.
        section.Set(PidRevNumber, QString::number(summary.GetRevisionNumber()));
        // The type tags given here must match those tested on loading, or the value is skipped.
        section.Set(PidCreateTime, ToFileTime(summary.GetCreateTime()), VT_FILETIME);
        section.Set(PidLastSaveTime, ToFileTime(summary.GetLastSaveTime()), VT_FILETIME);
        section.Set(PidLastPrinted, ToFileTime(summary.GetPrintTime()), VT_FILETIME);
        section.Set(PidPageCount, summary.GetNumPages(), VT_I4);
        section.Set(PidAppName, summary.GetApplicationName().ToQString());
        storage.SetStreamData(kSummaryStream, set.WriteToBytes());
        return;
    }
    VCPropertySet set;
    if (!storage.HasStream(kSummaryStream) || !set.ReadFromBytes(storage.GetStreamData(kSummaryStream)))
        return;
    const VCPropertySection* section = set.GetSection(kSummaryFormat);
    if (!section)
        return;
    ReadText(*section, PidTitle, [&](const CString& text) { summary.SetTitle(text); });
    ReadText(*section, PidAuthor, [&](const CString& text) { summary.SetAuthor(text); });
    ReadText(*section, PidLastAuthor, [&](const CString& text) { summary.SetLastAuthor(text); });
    ReadText(*section, PidRevNumber, [&](const CString& text) { summary.SetRevisionNumber(text.ToQString().toInt()); });
    ReadText(*section, PidAppName, [&](const CString& text) { summary.SetApplicationName(text); });
    if (const VCPropertyValue* value = section->Get(PidCreateTime); value && value->type == VT_FILETIME)
        summary.SetCreateTime(FromFileTime(value->number));
    if (const VCPropertyValue* value = section->Get(PidLastSaveTime); value && value->type == VT_FILETIME)
        summary.SetLastSaveTime(FromFileTime(value->number));
    if (const VCPropertyValue* value = section->Get(PidLastPrinted); value && value->type == VT_FILETIME)
        summary.SetPrintTime(FromFileTime(value->number));
    if (const VCPropertyValue* value = section->Get(PidPageCount); value && value->type == VT_I4)
        summary.SetNumPages(static_cast<int>(value->number));
}

void VCFFDocBase::StoragePreview(VCFFStorage& storage, int mode, VCFFBitmapPreview& preview)
{
    if ((mode & 1) == 0) {
        QByteArray bytes;
        if (!preview.GetBitmap().isNull()) {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            preview.GetBitmap().save(&buffer, "PNG");
        }
        // Without a bitmap this stores an empty stream, which replaces any earlier picture;
        // loading ignores empty bytes.
        storage.SetStreamData(kPreviewStream, bytes);
        return;
    }
    // A missing stream also comes back as empty bytes, so one test covers both cases.
    const QByteArray bytes = storage.GetStreamData(kPreviewStream);
    QImage image;
    if (!bytes.isEmpty() && image.loadFromData(bytes, "PNG"))
        preview.SetBitmap(image);
}

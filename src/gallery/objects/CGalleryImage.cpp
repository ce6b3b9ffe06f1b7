/*
 * Holds the state of one gallery image and converts it to and from the document. Values coming
 * from a document pass through the same setters as edits, so they are held to the same ranges. The
 * export name gives the two file names, RecordExportTime notes the time of each written file, and
 * IsExportStale later compares that note with the disk. Each getter and setter reaches its guarded
 * value separately, so several calls in a row are not one snapshot.
 */
#include "gallery/objects/CGalleryImage.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTransform>

#include <algorithm>

#include "document/DornelDoc.h"
#include "gallery/objects/ExpandTagPlaceholders.h"
#include "gallery/objects/GalleryPropertyRows.h"
#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/raster/CBrightnessContrastParams.h"

IMPLEMENT_SERIAL(CGalleryImage, VCObject, 0)

namespace {

// Part of the stored format: the same key is used for writing the child and for finding it again.
const char16_t* const kAdjustmentsKey = u"BrightCont";

// A time as its decimal seconds: exact, as the staleness test compares
// file times exactly.
CString TimeText(std::int64_t time)
{
    return CString(QString::number(time));
}

std::int64_t TimeOf(const CString& text)
{
    bool ok = false;
    // Text that is not a whole number, such as "12x" or an empty string, gives 0, the same value
    // as no recorded time.
    const qint64 time = text.ToQString().toLongLong(&ok);
    return ok ? time : 0;
}

} // namespace

// The table is built on first use and shared by all images. Its rows load through the setters, so
// a stored Rotation of 7 becomes 0 and an ExportName that is not lower-case hexadecimal becomes
// empty.
const AttributeTable<CGalleryImage>& CGalleryImage::GetAttributeTable()
{
    using namespace Attr;
    using Self = CGalleryImage;
    // Galleries are stored as properties alone. The adjustments follow as a
    // child of their own.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(CGalleryImage), nullptr,
        Accessor(&Self::GetFileName, &Self::SetFileName, u"FileName", AlwaysString{}, CString(), Property),
        Accessor(&Self::GetCacheIdValue, &Self::SetCacheIdValue, u"IconID", AlwaysInt{}, int(kNotCached),
                 Property),
        Accessor(&Self::GetCaption, &Self::SetCaption, u"Caption", String{}, CString(), Property),
        Accessor(&Self::GetRotation, &Self::SetRotation, u"Rotation", Int{}, 0, Property),
        Accessor(&Self::GetExportName, &Self::SetExportName, u"ExportName", String{}, CString(), Property),
        Accessor(&Self::GetOriginalSize, &Self::SetOriginalSize, u"OriginalSize", GalleryRows::AlwaysSize{},
                 CSize(), Property),
        Accessor(&Self::GetExportSize, &Self::SetExportSize, u"ExportSize", GalleryRows::AlwaysSize{},
                 CSize(), Property),
        Accessor(&Self::GetThumbExportSize, &Self::SetThumbExportSize, u"ThumbExportSize",
                 GalleryRows::AlwaysSize{}, CSize(), Property),
        Accessor(&Self::GetPosition, &Self::SetPosition, u"Position", Int{}, 0, Property),
        Accessor(&Self::GetAlbumId, &Self::SetAlbumId, u"AlbumID", Int{}, 0, Property),
        Accessor(&Self::GetImageModText, &Self::SetImageModText, u"ImgModTime", AlwaysString{}, CString(u"0"),
                 Property),
        Accessor(&Self::GetThumbModText, &Self::SetThumbModText, u"ThumbModTime", AlwaysString{},
                 CString(u"0"), Property));
    return table;
}

// A new image starts with kNotCached, no export name and no work flags; the caller has to ask for
// work.
CGalleryImage::CGalleryImage(CGalleryObject* gallery, const CString& fileName, int position, int runtimeId)
    : m_pGallery(gallery), m_position(position), m_fileName(fileName), m_runtimeId(runtimeId)
{
}

// Members missing from this list take their initial values from the class. A new stored field must
// be added here and in operator= by hand, and in operator== if it is to count as a difference.
// Unlike assignment, a copy keeps the pending caption mark.
CGalleryImage::CGalleryImage(const CGalleryImage& other)
    : VCObject(other), m_ticket(other.m_ticket), m_position(other.m_position), m_albumId(other.m_albumId),
      m_fileName(other.m_fileName), m_cacheId(other.m_cacheId), m_caption(other.m_caption),
      m_captionPending(other.m_captionPending), m_captionMode(other.m_captionMode),
      m_rotation(other.m_rotation), m_adjustments(other.m_adjustments), m_exportName(other.m_exportName),
      m_runtimeId(other.m_runtimeId), m_originalSize(other.m_originalSize), m_exportSize(other.m_exportSize),
      m_thumbExportSize(other.m_thumbExportSize), m_imageModTime(other.m_imageModTime),
      m_thumbModTime(other.m_thumbModTime)
{
}

CGalleryImage& CGalleryImage::operator=(const CGalleryImage& other)
{
    // Not just a shortcut: without it, assigning an image to itself would clear its marks and work
    // flags below.
    if (this == &other)
        return *this;
    m_ticket = other.m_ticket;
    m_position = other.m_position;
    m_albumId = other.m_albumId;
    m_fileName = other.m_fileName;
    m_cacheId = other.m_cacheId;
    m_caption = other.m_caption;
    m_captionMode = other.m_captionMode;
    m_rotation = other.m_rotation;
    m_adjustments = other.m_adjustments;
    m_exportName = other.m_exportName;
    m_runtimeId = other.m_runtimeId;
    m_originalSize = other.m_originalSize;
    m_exportSize = other.m_exportSize;
    m_thumbExportSize = other.m_thumbExportSize;
    m_imageModTime = other.m_imageModTime;
    m_thumbModTime = other.m_thumbModTime;
    m_captionPending.Set(false);
    m_bStockImage = false;
    m_loadedFromDocument.Set(false);
    m_savedInDocument.Set(false);
    m_regenFlags.Set(0);
    return *this;
}

// The ticket, the recorded file times, the work flags and the loaded and saved marks do not count,
// so two images can be equal while one still waits for export.
bool CGalleryImage::operator==(const CGalleryImage& other) const
{
    return GetPosition() == other.GetPosition() && GetRuntimeId() == other.GetRuntimeId() &&
           GetCacheId() == other.GetCacheId() && GetRotation() == other.GetRotation() &&
           GetOriginalSize() == other.GetOriginalSize() && GetExportSize() == other.GetExportSize() &&
           GetThumbExportSize() == other.GetThumbExportSize() && GetFileName() == other.GetFileName() &&
           GetExportName() == other.GetExportName() && GetCaption() == other.GetCaption() &&
           GetBrightness() == other.GetBrightness() && GetContrast() == other.GetContrast() &&
           GetAlbumId() == other.GetAlbumId();
}

void CGalleryImage::EditCaption(const CString& text, int mode, bool expand)
{
    m_captionMode.Set(mode);
    // The latest edit decides: with expand false, an earlier wait is taken back and the
    // placeholders stay as text.
    m_captionPending.Set(expand);
    // With caption "B" and text "A", prefix gives "AB", append "BA" and replace "A".
    m_caption.Update([&](CString& caption) {
        if (mode == kCaptionPrefix)
            caption = text + caption;
        else if (mode == kCaptionAppend)
            caption = caption + text;
        else if (mode == kCaptionReplace)
            caption = text;
    });
}

void CGalleryImage::ExpandCaptionTags(IImageTagList* tags)
{
    // Without the mark the caption is left as typed, even if it contains something that looks like
    // a placeholder.
    if (!m_captionPending.Get())
        return;
    m_caption.Update([&](CString& caption) {
        if (!caption.IsEmpty())
            ExpandTagPlaceholders(caption, tags);
    });
    // Cleared for an empty caption too, so that one edit is expanded once and tag values that look
    // like placeholders are not expanded again.
    m_captionPending.Set(false);
}

void CGalleryImage::SetRotation(int quarterTurns)
{
    // Values are not wrapped: 4 and -1 both become 0. RotateClockwise therefore does its own
    // modulo, taking 3 back to 0.
    m_rotation.Set(quarterTurns >= 0 && quarterTurns <= 3 ? quarterTurns : 0);
}

void CGalleryImage::SetRotationAngle(int hundredths)
{
    // Only exact angles match: 9000 gives 1, while 9001 gives 0.
    SetRotation(hundredths == 9000 ? 1 : hundredths == 18000 ? 2 : hundredths == 27000 ? 3 : 0);
}

void CGalleryImage::SetAdjustments(int brightness, int contrast)
{
    const auto held = [](int value) {
        return std::clamp(value, CBrightnessContrastParams::MinValue, CBrightnessContrastParams::MaxValue);
    };
    // Both values go in as one pair, so a reader of the pair does not meet a new brightness with
    // an old contrast. A brightness of 150 is stored as 100.
    m_adjustments.Set({held(brightness), held(contrast)});
}

void CGalleryImage::ApplyAdjustments(QImage& image) const
{
    if (GetBrightness() != 0 || GetContrast() != 0)
        CBrightnessContrastParams(GetBrightness(), GetContrast()).AdjustImage(image);
    // An odd number of turns swaps the sides: a 400 by 300 picture becomes 300 by 400. Sizes taken
    // before this call no longer fit then.
    if (const int turns = GetRotation())
        image = image.transformed(QTransform().rotate(90.0 * turns));
}

// Accepts one to eight characters: "1a2b" passes, while "1A2B", a name of nine digits and an empty
// one do not. Dots and path separators fail as well, so the name stays a plain file name within
// the export folder.
bool CGalleryImage::IsExportName(const CString& name)
{
    const QString& text = name.ToQString();
    if (text.isEmpty() || text.size() > 8)
        return false;
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'); });
}

void CGalleryImage::SetExportName(const CString& name)
{
    // Anything else counts as none: the picture is exported again under a
    // name of our own.
    m_exportName.Set(IsExportName(name) ? name : CString());
}

CString CGalleryImage::GetImageModText() const
{
    return TimeText(GetImageModTime());
}

void CGalleryImage::SetImageModText(const CString& text)
{
    SetImageModTime(TimeOf(text));
}

CString CGalleryImage::GetThumbModText() const
{
    return TimeText(GetThumbModTime());
}

void CGalleryImage::SetThumbModText(const CString& text)
{
    SetThumbModTime(TimeOf(text));
}

// For the name "1a2b" the files are 1a2b.jpg and 1a2bt.jpg. As "t" is no hexadecimal digit, a
// thumbnail can never share its file name with another image's picture.
CString CGalleryImage::ExportFilePath(const CString& exportFolder, bool thumb) const
{
    return CString(QDir(exportFolder.ToQString())
                       .filePath((thumb ? GetThumbFileName() : GetExportFileName()).ToQString()));
}

bool CGalleryImage::IsExportStale(const CString& exportFolder, bool thumb) const
{
    // Tested before the folder and the name, so an image with kNotCached or kLoadFailed is not
    // stale even when it has no files at all.
    if (!IsCached())
        return false;
    if (exportFolder.IsEmpty() || HasNoExportName())
        return true;
    const QFileInfo file(ExportFilePath(exportFolder, thumb).ToQString());
    if (!file.isFile() || !file.lastModified().isValid())
        return true;
    // Any difference counts, in either direction: with 1000 recorded, a file of 999 is as stale as
    // one of 1001. Both sides are whole seconds.
    return file.lastModified().toSecsSinceEpoch() != (thumb ? GetThumbModTime() : GetImageModTime());
}

void CGalleryImage::RecordExportTime(const CString& exportFolder, bool thumb)
{
    // Call this after the file has been written. If there is no folder, name or readable file, 0
    // is recorded, and a file that turns up later with a present-day time is then stale.
    std::int64_t time = 0;
    if (!exportFolder.IsEmpty() && !HasNoExportName()) {
        const QFileInfo file(ExportFilePath(exportFolder, thumb).ToQString());
        if (file.isFile() && file.lastModified().isValid())
            time = file.lastModified().toSecsSinceEpoch();
    }
    if (thumb)
        SetThumbModTime(time);
    else
        SetImageModTime(time);
}

bool CGalleryImage::ExchangeAdjustments(PropertyExchange& ex)
{
    if (ex.IsStoring()) {
        CBrightnessContrastParams params(GetBrightness(), GetContrast());
        return ExchangeEmbedded(ex, kAdjustmentsKey, &params);
    }
    // A missing child is no error; the image keeps the adjustments it has.
    if (!ex.GetNode()->FindChild(kAdjustmentsKey))
        return true;
    // Read into a local object first, so a failed read leaves the image unchanged, and good values
    // still pass through the range check of SetAdjustments.
    CBrightnessContrastParams params;
    if (!ExchangeEmbedded(ex, kAdjustmentsKey, &params))
        return false;
    SetAdjustments(params.GetBrightness(), params.GetContrast());
    return true;
}

void CGalleryImage::ExchangeTicket(PropertyExchange& ex)
{
    VCClassPropertySession* session = ex.GetNode()->GetSession();
    auto* document = session ? dynamic_cast<DornelDoc*>(session->GetDocument()) : nullptr;
    VCCloakroom* cloakroom = document ? document->GetCloakroom() : nullptr;
    // Without a session, a document of this type or a cloakroom, nothing is stored or read and the
    // image's ticket stays as it is.
    if (!cloakroom)
        return;
    const CString key(u"Ticket");
    if (ex.IsStoring()) {
        const VCCloakroom::TicketPtr ticket = GetTicket();
        // A linked image has no ticket and writes no key.
        if (ticket && ticket->IsValid())
            cloakroom->WriteTicket(ex.GetNode(), key, ticket.get());
        return;
    }
    // Replaces the ticket held so far with whatever the read returns.
    SetTicket(cloakroom->ReadTicket(ex.GetNode(), key));
}

bool CGalleryImage::ExchangeProperties(PropertyExchange& ex)
{
    // The ticket is stored first, before the file name it stands for.
    ExchangeTicket(ex);
    // If the table's exchange fails, the adjustments are not tried and the failure is returned.
    // The ticket step has no result and cannot stop the rest.
    return Attributes::Exchange(GetAttributeTable(), ex, *this) && ExchangeAdjustments(ex);
}

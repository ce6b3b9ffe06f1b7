/*
 * Describes the background picture of a web page: it holds the settings, turns them into style
 * sheet text and exchanges them as properties. One attribute table drives copying, comparing and
 * the property form, with small value kinds for the lengths, the picture and the publishing
 * settings. The picture is shared by counted pointer, while the publishing settings belong to the
 * object and are never null. The functions at the end read and write resources as properties for
 * other classes too; on reading they swap in an equal resource that the document already has.
 */
#include "model/settings/WebBackgroundImageInfo.h"

#include <QFileInfo>
#include <QtGlobal>

#include <cmath>
#include <iterator>

#include "model/IFilterManager.h"
#include "model/ModelServices.h"
#include "model/ArchivedObjectRows.h"
#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "model/resources/FileResource.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/common/threads/OrderedParallelBuild.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/gdi/DocResource.h"
#include "platform/gdi/render/IResManager.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/IDocument.h"

IMPLEMENT_SERIAL(WebBackgroundImageInfo, VCObject, 0)

namespace {

// These names are the stored form of the values, so renaming one changes what is written and what
// can be read back.
constexpr Kernel::EnumName kRepeatNames[] = {
    {WebBackgroundImageInfo::RepeatNone, u"None"},
    {WebBackgroundImageInfo::RepeatX, u"X"},
    {WebBackgroundImageInfo::RepeatY, u"Y"},
    {WebBackgroundImageInfo::RepeatXY, u"XY"},
};

constexpr Kernel::EnumName kAttachmentNames[] = {
    {WebBackgroundImageInfo::AttachmentScroll, u"Scroll"},
    {WebBackgroundImageInfo::AttachmentFixed, u"Fixed"},
};

constexpr Kernel::EnumName kPositionNames[] = {
    {WebBackgroundImageInfo::TopLeft, u"TopLeft"},
    {WebBackgroundImageInfo::TopCentre, u"TopCentre"},
    {WebBackgroundImageInfo::TopRight, u"TopRight"},
    {WebBackgroundImageInfo::CentreLeft, u"CentreLeft"},
    {WebBackgroundImageInfo::CentreCentre, u"CentreCentre"},
    {WebBackgroundImageInfo::CentreRight, u"CentreRight"},
    {WebBackgroundImageInfo::BottomLeft, u"BottomLeft"},
    {WebBackgroundImageInfo::BottomCentre, u"BottomCentre"},
    {WebBackgroundImageInfo::BottomRight, u"BottomRight"},
    {WebBackgroundImageInfo::Custom, u"Custom"},
};

// Indexed by the repeat value, so the texts must stay in the order of the enumeration.
constexpr const char16_t* kRepeatCss[] = {
    u"background-repeat:no-repeat;",
    u"background-repeat:repeat-x;",
    u"background-repeat:repeat-y;",
    u"background-repeat:repeat;",
};

constexpr const char16_t* kAttachmentCss[] = {
    u"background-attachment:scroll;",
    u"background-attachment:fixed;",
};

// The nine fixed positions; the custom one is built from the offsets.
constexpr const char16_t* kPositionCss[] = {
    u"background-position:top left;",      u"background-position:top center;",
    u"background-position:top right;",     u"background-position:center left;",
    u"background-position:center center;", u"background-position:center right;",
    u"background-position:bottom left;",   u"background-position:bottom center;",
    u"background-position:bottom right;",
};

// String numbers of the display names, indexed by the setting's value like the style sheet texts.
constexpr UINT kRepeatNameIds[] = {6769, 6832, 6979, 6998};
constexpr UINT kAttachmentNameIds[] = {6999, 7000};
// Ten entries against nine position texts: the custom position has a display name but no fixed
// style sheet text.
constexpr UINT kPositionNameIds[] = {7001, 7002, 7003, 7004, 7005, 7006, 7007, 7008, 7009, 7010};

// The bound comes from the array's own length, so a table can grow without a separate count.
// Negative values are rejected before the cast, which would turn them into large numbers.
template <typename T, size_t N> bool InRange(int value, const T (&)[N])
{
    return value >= 0 && static_cast<size_t>(value) < N;
}

template <size_t N> CString TextAt(int value, const char16_t* const (&texts)[N])
{
    // A value outside the table gives an empty text, so a bad setting adds nothing to the style
    // sheet.
    return InRange(value, texts) ? CString(texts[value]) : CString();
}

template <size_t N> CString NameAt(int value, const UINT (&ids)[N])
{
    return InRange(value, ids) ? LoadResString(ids[value]) : CString();
}

// A whole number of pixels for the style sheet, truncated toward zero.
int WholePixels(const VCUnit& length)
{
    const double pixels = length.GetValue(VCUnit::Pixels);
    // A NaN or infinite length has no whole number of pixels and becomes 0.
    if (!std::isfinite(pixels))
        return 0;
    // Converting a double outside the range of int is undefined, so the value is bounded first.
    // Truncation makes 12.9 into 12 and -12.9 into -12.
    return static_cast<int>(qBound(-2147483647.0, std::trunc(pixels), 2147483647.0));
}

bool SameImage(const VorelGDI::DocResource* a, const VorelGDI::DocResource* b)
{
    // If either is null, they are equal when both are.
    if (!a || !b)
        return a == b;
    return *a == *b;
}

bool SameLength(const VCUnit& a, const VCUnit& b)
{
    // Compares the number, the unit and the factor exactly, without converting: the same distance
    // given in two different units counts as a difference.
    return a.GetValue() == b.GetValue() && a.GetUnitType() == b.GetUnitType() &&
           a.GetFactor() == b.GetFactor();
}

// The value of a length, its unit staying (0 left out).
struct LengthValue : Attr::PlainValue<VCUnit>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, VCUnit& length, const VCUnit&) const
    {
        double value = length.GetValue();
        ::Exchange(ex, key, value, 0.0);
        // Just the number is exchanged, so the unit the length already has gives it its meaning.
        length.SetValue(value);
        return true;
    }
    bool Equal(const VCUnit& a, const VCUnit& b) const { return SameLength(a, b); }
    VCUnit Other(const VCUnit& def, int seed) const
    {
        VCUnit other = def;
        // Moves the number away from the default and keeps the unit: a default of 0 with seed 1
        // gives 3.5.
        other.SetValue(def.GetValue() + 2.5 + seed);
        return other;
    }
};

// The picture, shared on reading with an equal one of the reading
// document; one that does not read leaves none.
struct Picture
{
    using Value = Kernel::CPtr<VorelGDI::DocResource>;
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        if (ex.IsStoring())
            WriteResourceProperty(ex.GetNode(), key, value.get());
        else
            ReadResourceProperty(ex.GetNode(), key, value);
        // The result of the read is ignored, so a picture that cannot be read does not make the
        // whole exchange fail.
        return true;
    }
    bool Equal(const Value& a, const Value& b) const { return SameImage(a.get(), b.get()); }
    // Pictures are shared, never copied.
    Value Clone(const Value& value) const { return value; }
    Value Other(const Value&, int seed) const
    {
        // The local counted pointer holds the new resource until the returned one has taken its
        // share.
        Kernel::CPtr<FileResource> other(new FileResource);
        other->SetFileName(Attr::OtherText(CString(u"tile.png"), seed));
        return Value(other.get());
    }
};

// How the picture is published, always held: an object with its class; a
// missing one keeps the settings held.
struct PublishedAs : Attr::AlwaysHeld<WebExportInfo>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        // The held settings are passed in, and they remain when the key is missing.
        ExchangeObject(ex, key, value);
        return true;
    }
    Value Other(const Value&, int seed) const
    {
        auto other = std::make_unique<WebExportInfo>();
        other->SetUseDefaultAltText(false);
        other->SetAltText(Attr::OtherText(CString(u"Background"), seed));
        return other;
    }
};

} // namespace

const AttributeTable<WebBackgroundImageInfo>& WebBackgroundImageInfo::GetAttributeTable()
{
    using namespace Attr;
    using Self = WebBackgroundImageInfo;
    // Each row takes part in the property form and in copying; no row is marked for the archive,
    // in line with the empty Serialize.
    constexpr unsigned kRow = Property | Copied;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(WebBackgroundImageInfo), nullptr,
        Field(&Self::m_nRepeat, u"Repeat", Enum{{}, kRepeatNames, true}, int(RepeatXY), kRow),
        Field(&Self::m_nAttachment, u"Attachment", Enum{{}, kAttachmentNames, true}, int(AttachmentScroll), kRow),
        Field(&Self::m_nPosition, u"Position", Enum{{}, kPositionNames, true}, int(TopCentre), kRow),
        Field(&Self::m_bEmbed, u"Embed", Bool{}, true, kRow),
        Field(&Self::m_pImage, u"Image", Picture{}, nullptr, kRow),
        Field(&Self::m_PositionX, u"PositionX", LengthValue{}, VCUnit(0, VCUnit::DocumentUnits), kRow),
        Field(&Self::m_PositionY, u"PositionY", LengthValue{}, VCUnit(0, VCUnit::DocumentUnits), kRow),
        Field(&Self::m_pExportInfo, u"ExportInfo", PublishedAs{}, nullptr, kRow));
    return table;
}

// The publishing settings exist from the start, which PublishedAs relies on.
WebBackgroundImageInfo::WebBackgroundImageInfo() : m_pExportInfo(std::make_unique<WebExportInfo>())
{
}

// The settings object is made before the copy, so the table finds one in place to work with. The
// picture ends up shared with the other object.
WebBackgroundImageInfo::WebBackgroundImageInfo(const WebBackgroundImageInfo& other)
    : VCObject(), m_pExportInfo(std::make_unique<WebExportInfo>())
{
    CopyImageSettings(other);
}

WebBackgroundImageInfo& WebBackgroundImageInfo::operator=(const WebBackgroundImageInfo& other)
{
    CopyImageSettings(other);
    return *this;
}

WebBackgroundImageInfo::~WebBackgroundImageInfo() = default;

// Nothing goes into the archive; ExchangeProperties carries the settings instead.
void WebBackgroundImageInfo::Serialize(CArchive&)
{
}

void WebBackgroundImageInfo::CopyImageSettings(const WebBackgroundImageInfo& other)
{
    // Both the copy constructor and the assignment end here, so a field without a Copied row would
    // not be copied.
    Attributes::Copy(GetAttributeTable(), *this, other);
}

bool WebBackgroundImageInfo::EqualImageSettings(const WebBackgroundImageInfo& other) const
{
    return Attributes::Equal(GetAttributeTable(), *this, other);
}

bool WebBackgroundImageInfo::DiffersFrom(const WebBackgroundImageInfo& other) const
{
    return !EqualImageSettings(other);
}

CString WebBackgroundImageInfo::GetRepeatCss() const
{
    return TextAt(m_nRepeat, kRepeatCss);
}

CString WebBackgroundImageInfo::GetAttachmentCss() const
{
    return TextAt(m_nAttachment, kAttachmentCss);
}

CString WebBackgroundImageInfo::GetPositionCss() const
{
    // Handled before the lookup, because the table has no text for this value. Offsets of 10.7 and
    // -3.2 pixels give "background-position:10px -3px;".
    if (m_nPosition == Custom) {
        return CString(QStringLiteral("background-position:%1px %2px;")
                           .arg(WholePixels(m_PositionX))
                           .arg(WholePixels(m_PositionY)));
    }
    return TextAt(m_nPosition, kPositionCss);
}

CString WebBackgroundImageInfo::GetRepeatName(int repeat)
{
    return NameAt(repeat, kRepeatNameIds);
}

CString WebBackgroundImageInfo::GetAttachmentName(int attachment)
{
    return NameAt(attachment, kAttachmentNameIds);
}

CString WebBackgroundImageInfo::GetPositionName(int position)
{
    return NameAt(position, kPositionNameIds);
}

// Imports the file as a resource and holds it. On failure it returns false and the picture held
// before stays.
bool WebBackgroundImageInfo::SetImageFile(const CString& path, ResourceManager* resources)
{
    IFilterManager* filters = ModelServices::GetFilterManager();
    // The cheap tests come first: an empty path, no filter manager, or a path that is not an
    // existing file ends the call before any import.
    if (path.IsEmpty() || !filters || !QFileInfo(path.ToQString()).isFile())
        return false;
    // The embed setting is read at this point, so it has to be set before the call to affect the
    // import.
    Kernel::CPtr<VorelGDI::DocResource> image = filters->ImportResource(path, resources, m_bEmbed);
    if (!image)
        return false;
    m_pImage = std::move(image);
    return true;
}

Kernel::CPtr<VorelGDI::DocResource> WebBackgroundImageInfo::GetImage() const
{
    return m_pImage;
}

void WebBackgroundImageInfo::SetImage(Kernel::CPtr<VorelGDI::DocResource> image)
{
    m_pImage = std::move(image);
}

void WebBackgroundImageInfo::ClearImage()
{
    // Drops this object's share of the picture; other holders keep theirs, and the remaining
    // settings stay.
    m_pImage = nullptr;
}

void WebBackgroundImageInfo::SetExportInfo(WebExportInfo* exportInfo)
{
    // Takes ownership and deletes the settings held before. Null is ignored, which keeps the
    // pointer from ever becoming empty.
    if (exportInfo)
        m_pExportInfo.reset(exportInfo);
}

void WebBackgroundImageInfo::LoadImageForWriting()
{
    // Loading is needed just for an embedded picture whose original is not there yet; a linked one
    // or one already loaded is left alone.
    if (!m_pImage || !m_pImage->IsEmbedded() || m_pImage->HasOriginal())
        return;
    // The record is written all the same, without the picture's bytes.
    if (!m_pImage->LoadResource(nullptr))
        qWarning("%s(%d): Verify failed", "WebBackgroundImageInfo", 125);
}

bool WebBackgroundImageInfo::ExchangeProperties(PropertyExchange& ex)
{
    // A picture that pages share is loaded and written where the document is saved.
    if (ex.IsStoring() && m_pImage && OrderedParallelBuild::IsBuildingApart())
        OrderedParallelBuild::Decline();
    // Comes before the exchange, so that the bytes are in place when the Picture row writes the
    // resource.
    if (ex.IsStoring())
        LoadImageForWriting();
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}

void WriteResourceProperty(IClassProperty* node, const char16_t* key, VorelGDI::DocResource* resource)
{
    WriteObjectProperty(node, key, resource);
}

// Reads first and shares afterwards, in two steps that can also be called separately. On failure
// the caller's pointer is null, and nothing is passed to the document's registry.
bool ReadResourceProperty(IClassProperty* node, const char16_t* key,
                          Kernel::CPtr<VorelGDI::DocResource>& resource, const CRuntimeClass* expected)
{
    if (!ReadUnsharedResourceProperty(node, key, resource, expected))
        return false;
    ShareReadResource(node, resource);
    return true;
}

bool ReadUnsharedResourceProperty(IClassProperty* node, const char16_t* key,
                                  Kernel::CPtr<VorelGDI::DocResource>& resource, const CRuntimeClass* expected)
{
    // Cleared up front, so every way out with false leaves a null and not the earlier resource.
    resource = nullptr;
    VorelGDI::DocResource* read = nullptr;
    // A read that succeeds but yields no object counts as a failure too.
    if (!ReadObjectProperty(node, key, read) || !read)
        return false;
    // Taken into a counted pointer before the class check, so that an object of the wrong class is
    // released on return.
    Kernel::CPtr<VorelGDI::DocResource> taken(read);
    if (expected && !read->IsKindOf(expected))
        return false;
    resource = taken;
    return true;
}

void ShareReadResource(IClassProperty* node, Kernel::CPtr<VorelGDI::DocResource>& resource)
{
    // A document being read shares one resource among its equal users.
    VCClassPropertySession* session = node ? node->GetSession() : nullptr;
    // A node without a session, or a session without a document, has nothing to share with, and
    // the resource read is kept as it is.
    IDocument* document = session ? session->GetDocument() : nullptr;
    auto* registry =
        document ? static_cast<VorelGDI::IResManager*>(document->QueryService(IDocument::ResourceRegistry))
                 : nullptr;
    if (!registry || !resource)
        return;
    // If the registry gives back a resource, it replaces the one just read, whose share is then
    // dropped. A null result, or one that is not a DocResource, keeps the one read. With two pages
    // using the same tile, the second can thus end up holding the first one's resource.
    if (auto* shared = dynamic_cast<VorelGDI::DocResource*>(registry->ShareResource(resource.get())))
        resource = shared;
}

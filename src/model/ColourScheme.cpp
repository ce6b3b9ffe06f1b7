#include "model/ColourScheme.h"

#include <QVector>

#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "model/settings/WebBackgroundImageInfo.h"
#include "model/settings/WebBackgroundInfo.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/strings/VCTranslate.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/DocResource.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

IMPLEMENT_SERIAL(ColourScheme, VCObject, VERSIONABLE_SCHEMA | 7)

namespace {

constexpr int kSchema = 7;
// Archives before schema 4 hold colours 0 to 7 without a count.
constexpr UINT kOldColourCount = 8;
// The smallest stored colour is the null object's tag.
constexpr ULONGLONG kSmallestColourBytes = 2;

constexpr const char16_t* kColourNames[ColourScheme::kColourCount] = {
    u"Main",        u"Accent1",           u"Accent2",           u"Accent3",
    u"Accent4",     u"Hyperlink",         u"FollowedHyperlink", u"Background",
    u"HoverColour", u"RolloverHyperlink", u"PageBackground",
};

constexpr const char16_t* kItemKey = u"_item";
constexpr const char16_t* kColoursKey = u"Colours";

bool SameColour(const VorelGDI::CColour* a, const VorelGDI::CColour* b)
{
    if (!a || !b)
        return a == b;
    return *a == *b;
}

// Colours 8 to 10 of data written before they existed, from the number of
// colours the data held: the hover and rollover colours as the hyperlink,
// the page as its surround.
void CompleteColours(ColourScheme::Colours& colours, UINT readCount)
{
    const auto cloneOf = [&](UINT index) {
        return std::unique_ptr<VorelGDI::CColour>(colours[index] ? colours[index]->Clone() : nullptr);
    };
    if (readCount <= ColourScheme::HoverColour)
        colours[ColourScheme::HoverColour] = cloneOf(ColourScheme::Hyperlink);
    if (readCount <= ColourScheme::RolloverHyperlink)
        colours[ColourScheme::RolloverHyperlink] = cloneOf(ColourScheme::Hyperlink);
    if (readCount <= ColourScheme::PageBackground)
        colours[ColourScheme::PageBackground] = cloneOf(ColourScheme::Background);
}

// The first colours of an archive, each the scheme's own: a back reference
// is refused.
void ReadArchivedColours(CArchive& ar, ColourScheme::Colours& colours, UINT count)
{
    for (UINT index = 0; index < count; ++index) {
        colours[index].reset();
        colours[index].reset(static_cast<VorelGDI::CColour*>(ar.ReadNewObject(RUNTIME_CLASS(VorelGDI::CColour))));
    }
    if (count < ColourScheme::kColourCount)
        CompleteColours(colours, count);
}

} // namespace

ColourScheme::ColourScheme() : m_pPictureBackground(std::make_unique<WebBackgroundImageInfo>())
{
}

ColourScheme::~ColourScheme() = default;

ColourScheme& ColourScheme::operator=(const ColourScheme& other)
{
    Attributes::Copy(GetAttributeTable(), *this, other);
    return *this;
}

ColourScheme* ColourScheme::Clone() const
{
    auto* copy = new ColourScheme;
    *copy = *this;
    return copy;
}

CString ColourScheme::GetColourName(UINT index)
{
    return index < kColourCount ? CString(kColourNames[index]) : CString();
}

VorelGDI::CColour* ColourScheme::GetColour(UINT index) const
{
    return index < kColourCount ? m_pColours[index].get() : nullptr;
}

void ColourScheme::SetColour(UINT index, const VorelGDI::CColour* colour)
{
    if (index < kColourCount)
        SetColourClone(index, colour);
}

void ColourScheme::SetColourClone(UINT index, const VorelGDI::CColour* colour)
{
    m_pColours[index].reset(colour ? colour->Clone() : nullptr);
}

void ColourScheme::SetWebFlags(DWORD mask, DWORD bits)
{
    m_dwWebFlags = (m_dwWebFlags & ~mask) | bits;
}

void ColourScheme::CopyColours(const ColourScheme& other, UINT first, UINT last)
{
    if (this == &other)
        return;
    for (UINT index = first; index <= last; ++index)
        SetColourClone(index, other.m_pColours[index].get());
}

void ColourScheme::CopyMainColours(const ColourScheme& other)
{
    CopyColours(other, Main, Accent4);
}

void ColourScheme::CopyOtherColours(const ColourScheme& other)
{
    if (this == &other)
        return;
    CopyColours(other, Hyperlink, PageBackground);
    m_pPictureBackground = other.m_pPictureBackground
                               ? std::make_unique<WebBackgroundImageInfo>(*other.m_pPictureBackground)
                               : std::make_unique<WebBackgroundImageInfo>();
    m_bTransparentPageBackground = other.m_bTransparentPageBackground;
    m_bTransparentBackground = other.m_bTransparentBackground;
}

void ColourScheme::CopyParts(const ColourScheme& other, UINT parts)
{
    if (parts & PartName)
        m_strName = other.m_strName;
    if (parts & (PartName | PartColours))
        CopyMainColours(other);
    if (parts == 3 || parts == 7)
        CopyOtherColours(other);
}

bool ColourScheme::IsEqual(const ColourScheme& other) const
{
    // Every row, the web flags too.
    return this == &other || Attributes::Equal(GetAttributeTable(), *this, other, 0);
}

VorelGDI::DocResource* ColourScheme::GetPictureBackground() const
{
    // The record holds its own reference, which keeps the picture alive.
    return m_pPictureBackground->GetImage().get();
}

void ColourScheme::SetPictureBackground(VorelGDI::DocResource* resource)
{
    m_pPictureBackground->SetImage(Kernel::CPtr<VorelGDI::DocResource>(resource));
}

void ColourScheme::ApplyPageBackground(const WebBackgroundInfo& background)
{
    m_bTransparentBackground = !background.GetUseColour();
    m_bTransparentPageBackground = !background.GetUsePageColour();
    m_pColours[PageBackground] = std::make_unique<VorelGDI::CRGBColour>(background.GetOnPageColour());
    m_pColours[Background] = std::make_unique<VorelGDI::CRGBColour>(background.GetColour());
    m_pPictureBackground->CopyImageSettings(background);
}

void ColourScheme::ExportPageBackground(WebBackgroundInfo& background) const
{
    background.CopyImageSettings(*m_pPictureBackground);
    background.SetUseColour(!m_bTransparentBackground);
    background.SetUsePageColour(!m_bTransparentPageBackground);
    // A scheme without the colour leaves the background's own.
    if (const VorelGDI::CColour* colour = m_pColours[Background].get())
        background.SetColour(colour->GetRGB());
    if (const VorelGDI::CColour* colour = m_pColours[PageBackground].get())
        background.SetOnPageColour(colour->GetRGB());
}

namespace {

// The eleven colours: a "Colours" child of "_item" entries, each an object
// or empty, read in place and completed from their count (more than eleven
// are not read); from schema 4 the archive holds their count and each.
struct SchemeColours
{
    using Value = ColourScheme::Colours;
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            IClassProperty* colours = node->AddChild(key);
            for (const auto& colour : value)
                WriteObjectProperty(colours, kItemKey, colour.get(), kWriteObjectAlways);
            return true;
        }
        UINT read = 0;
        if (IClassProperty* colours = node->FindChild(key)) {
            QVector<IClassProperty*> items;
            colours->GetChildren(kItemKey, items);
            for (IClassProperty* item : items) {
                if (read == ColourScheme::kColourCount)
                    break;
                VorelGDI::CColour* colour = value[read].release();
                ReadObjectProperty(item, nullptr, colour);
                value[read].reset(colour);
                ++read;
            }
        }
        if (read < ColourScheme::kColourCount)
            CompleteColours(value, read);
        return true;
    }
    void Serialize(CArchive& ar, Value& value) const
    {
        if (ar.IsStoring()) {
            ar << DWORD(ColourScheme::kColourCount);
            for (const auto& colour : value)
                ar.WriteObject(colour.get());
            return;
        }
        DWORD stored = 0;
        ar >> stored;
        if (stored > ColourScheme::kColourCount || stored * kSmallestColourBytes > ar.GetRemaining())
            throw CArchiveException(CArchiveException::badIndex);
        ReadArchivedColours(ar, value, stored);
    }
    bool Equal(const Value& a, const Value& b) const
    {
        for (UINT index = 0; index < ColourScheme::kColourCount; ++index)
            if (!SameColour(a[index].get(), b[index].get()))
                return false;
        return true;
    }
    Value Clone(const Value& value) const
    {
        Value copy;
        for (UINT index = 0; index < ColourScheme::kColourCount; ++index)
            copy[index].reset(value[index] ? value[index]->Clone() : nullptr);
        return copy;
    }
    Value Other(const Value&, int seed) const
    {
        Value other;
        for (UINT index = 0; index < ColourScheme::kColourCount; ++index)
            other[index] = std::make_unique<VorelGDI::CRGBColour>(DWORD(0x102030u * (index + 1) + DWORD(seed)));
        return other;
    }
};

// The colours of an archive older than schema 4: the first eight, without
// a count.
void OlderColours(CArchive& ar, ColourScheme& scheme, int)
{
    if (ar.IsStoring())
        return;
    ColourScheme::Colours colours;
    ReadArchivedColours(ar, colours, kOldColourCount);
    for (UINT index = 0; index < ColourScheme::kColourCount; ++index)
        scheme.SetColour(index, colours[index].get());
}

// The picture of the background travels only in the property form: the
// archive holds a null object in its place, and a picture an older archive
// holds is taken.
void ArchivedPicture(CArchive& ar, ColourScheme& scheme, int)
{
    if (ar.IsStoring()) {
        ar.WriteObject(nullptr);
        return;
    }
    Kernel::CPtr<VorelGDI::DocResource> picture;
    ar >> picture;
    if (picture)
        scheme.GetPictureBackgroundInfo().SetImage(std::move(picture));
}

// The picture background's settings, never none: "ImageInfo", or the
// picture alone of older data under "PictureBackground".
struct PictureBackground
{
    using Value = std::unique_ptr<WebBackgroundImageInfo>;
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            WriteObjectProperty(node, key, value.get());
            return true;
        }
        if (node->FindChild(u"PictureBackground")) {
            Kernel::CPtr<VorelGDI::DocResource> picture;
            if (ReadResourceProperty(node, u"PictureBackground", picture))
                value->SetImage(std::move(picture));
            return true;
        }
        ::ExchangeObject(ex, key, value);
        if (!value)
            value = std::make_unique<WebBackgroundImageInfo>();
        return true;
    }
    bool Equal(const Value& a, const Value& b) const { return a->EqualImageSettings(*b); }
    Value Clone(const Value& value) const
    {
        return value ? std::make_unique<WebBackgroundImageInfo>(*value) : std::make_unique<WebBackgroundImageInfo>();
    }
    Value Other(const Value&, int seed) const
    {
        auto other = std::make_unique<WebBackgroundImageInfo>();
        other->SetRepeat(seed % 2 ? WebBackgroundImageInfo::RepeatX : WebBackgroundImageInfo::RepeatNone);
        other->SetEmbed(true);
        return other;
    }
};

// The web flags: an int property, a double word in the archive.
struct WebFlags : Attr::Dword
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, DWORD& value, const DWORD& def) const
    {
        int flags = static_cast<int>(value);
        ::Exchange(ex, key, flags, static_cast<int>(def));
        value = static_cast<DWORD>(flags);
        return true;
    }
};

// A flag always in the property form as a byte; a bool in the archive.
struct FlagByte : Attr::Plain<bool>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, bool& value, const bool& def) const
    {
        BYTE stored = value ? 1 : 0;
        ExchangeAlways(ex, key, stored, BYTE(def ? 1 : 0));
        value = stored != 0;
        return true;
    }
};

} // namespace

// The archive's order is its own: the name (from schema 1), the colours
// (eight before schema 4, then a count and each), the picture's place
// (from 2), the web flags (from 3) and the transparencies (from 6 and 7).
const AttributeTable<ColourScheme>& ColourScheme::GetAttributeTable()
{
    using namespace Attr;
    using Self = ColourScheme;
    constexpr unsigned kNotCopied = Property | Archive;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ColourScheme), nullptr, ArchiveByPlace{},
        Field(&Self::m_strName, u"Name", String{}, CString(), Stored).Stored(1).ArchivedAt(0),
        Field(&Self::m_dwWebFlags, u"WebFlags", WebFlags{}, DWORD(0), kNotCopied).Stored(3).ArchivedAt(4),
        Field(&Self::m_bTransparentPageBackground, u"TransparentPageBackground", FlagByte{}, true, Stored)
            .Stored(6)
            .ArchivedAt(5),
        Field(&Self::m_bTransparentBackground, u"TransparentBackground", FlagByte{}, false, Stored)
            .Stored(7)
            .ArchivedAt(6),
        Step<Self>(u"OlderColours", 0, 4, &OlderColours).ArchivedAt(1),
        Field(&Self::m_pColours, kColoursKey, SchemeColours{}, Colours(), Stored).Stored(4).ArchivedAt(2),
        Step<Self>(u"Picture", 2, &ArchivedPicture).ArchivedAt(3),
        Field(&Self::m_pPictureBackground, u"ImageInfo", PictureBackground{}, nullptr, Property | Copied));
    return table;
}

void ColourScheme::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
    VCTranslate::Translate(m_strName, VCTranslate::ColourSchemeName);
    // The reference count stores nothing of its own.
}

bool ColourScheme::ExchangeProperties(PropertyExchange& ex)
{
    // The reference count has no properties of its own.
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}


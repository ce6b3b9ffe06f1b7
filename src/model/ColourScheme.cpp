#include "model/ColourScheme.h"

#include <QVector>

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

// A flag stored as a byte that is always written.
void ExchangeFlagByte(PropertyExchange& ex, const char16_t* key, bool& flag)
{
    BYTE value = flag ? 1 : 0;
    ExchangeAlways(ex, key, value, 0);
    flag = value != 0;
}

} // namespace

ColourScheme::ColourScheme() : m_pPictureBackground(std::make_unique<WebBackgroundImageInfo>())
{
}

ColourScheme::~ColourScheme() = default;

ColourScheme& ColourScheme::operator=(const ColourScheme& other)
{
    if (this == &other)
        return *this;
    m_strName = other.m_strName;
    m_bTransparentPageBackground = other.m_bTransparentPageBackground;
    m_bTransparentBackground = other.m_bTransparentBackground;
    CopyMainColours(other);
    CopyOtherColours(other);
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
    if (this == &other)
        return true;
    for (UINT index = 0; index < kColourCount; ++index) {
        if (!SameColour(m_pColours[index].get(), other.m_pColours[index].get()))
            return false;
    }
    return m_strName == other.m_strName &&
           m_pPictureBackground->EqualImageSettings(*other.m_pPictureBackground) &&
           m_dwWebFlags == other.m_dwWebFlags &&
           m_bTransparentPageBackground == other.m_bTransparentPageBackground &&
           m_bTransparentBackground == other.m_bTransparentBackground;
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

void ColourScheme::CompleteColours(UINT readCount)
{
    if (readCount <= HoverColour)
        SetColourClone(HoverColour, m_pColours[Hyperlink].get());
    if (readCount <= RolloverHyperlink)
        SetColourClone(RolloverHyperlink, m_pColours[Hyperlink].get());
    if (readCount <= PageBackground)
        SetColourClone(PageBackground, m_pColours[Background].get());
}

void ColourScheme::ReadArchivedColours(CArchive& ar, UINT count)
{
    for (UINT index = 0; index < count; ++index) {
        m_pColours[index].reset();
        // Each colour is this scheme's own: a back reference is refused.
        m_pColours[index].reset(
            static_cast<VorelGDI::CColour*>(ar.ReadNewObject(RUNTIME_CLASS(VorelGDI::CColour))));
    }
}

void ColourScheme::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    if (ar.IsStoring()) {
        ar << m_strName << DWORD(kColourCount);
        for (const auto& colour : m_pColours)
            ar.WriteObject(colour.get());
        // The picture travels only in the named-property form.
        ar.WriteObject(nullptr);
        ar << m_dwWebFlags << m_bTransparentPageBackground << m_bTransparentBackground;
    } else {
        if (schema >= 1)
            ar >> m_strName;
        UINT count = kOldColourCount;
        if (schema >= 4) {
            DWORD stored = 0;
            ar >> stored;
            if (stored > kColourCount || stored * kSmallestColourBytes > ar.GetRemaining())
                throw CArchiveException(CArchiveException::badIndex);
            count = stored;
        }
        ReadArchivedColours(ar, count);
        if (count < kColourCount)
            CompleteColours(count);
        if (schema >= 2) {
            Kernel::CPtr<VorelGDI::DocResource> picture;
            ar >> picture;
            if (picture)
                m_pPictureBackground->SetImage(std::move(picture));
        }
        if (schema >= 3)
            ar >> m_dwWebFlags;
        if (schema >= 6)
            ar >> m_bTransparentPageBackground;
        if (schema >= 7)
            ar >> m_bTransparentBackground;
    }
    VCTranslate::Translate(m_strName, VCTranslate::ColourSchemeName);
    // The reference count stores nothing of its own.
}

bool ColourScheme::ExchangeProperties(PropertyExchange& ex)
{
    // The reference count has no properties of its own.
    Exchange(ex, u"Name", m_strName);
    int webFlags = static_cast<int>(m_dwWebFlags);
    Exchange(ex, u"WebFlags", webFlags, 0);
    m_dwWebFlags = static_cast<DWORD>(webFlags);
    ExchangeFlagByte(ex, u"TransparentPageBackground", m_bTransparentPageBackground);
    ExchangeFlagByte(ex, u"TransparentBackground", m_bTransparentBackground);
    ExchangeColours(ex);
    ExchangePictureBackground(ex);
    return true;
}

void ColourScheme::ExchangeColours(PropertyExchange& ex)
{
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        IClassProperty* colours = node->AddChild(kColoursKey);
        for (const auto& colour : m_pColours)
            WriteObjectProperty(colours, kItemKey, colour.get(), kWriteObjectAlways);
        return;
    }
    UINT read = 0;
    if (IClassProperty* colours = node->FindChild(kColoursKey)) {
        QVector<IClassProperty*> items;
        colours->GetChildren(kItemKey, items);
        for (IClassProperty* item : items) {
            if (read == kColourCount)
                break;
            VorelGDI::CColour* colour = m_pColours[read].release();
            ReadObjectProperty(item, nullptr, colour);
            m_pColours[read].reset(colour);
            ++read;
        }
    }
    if (read < kColourCount)
        CompleteColours(read);
}

void ColourScheme::ExchangePictureBackground(PropertyExchange& ex)
{
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        WriteObjectProperty(node, u"ImageInfo", m_pPictureBackground.get());
        return;
    }
    // Older data kept only the picture.
    if (node->FindChild(u"PictureBackground")) {
        Kernel::CPtr<VorelGDI::DocResource> picture;
        if (ReadResourceProperty(node, u"PictureBackground", picture))
            m_pPictureBackground->SetImage(std::move(picture));
        return;
    }
    ExchangeObject(ex, u"ImageInfo", m_pPictureBackground);
    if (!m_pPictureBackground)
        m_pPictureBackground = std::make_unique<WebBackgroundImageInfo>();
}

/*
 * Joins the engine's named anchor with an AnchorInfo and handles that through one attribute table,
 * which equality, archive and property exchange all go through. ListingSettings tells the table
 * how to store, read and compare the settings. The engine's part comes first in each operation.
 * GetHash is written by hand and has to keep agreeing with ListingSettings::Equal.
 */
#include "model/text/WebGlyphAnchor.h"

#include <QHash>

#include "model/PropertyFunctions.h"
#include "model/AttributeRows.h"
#include "model/webinfo/AnchorInfo.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(WebGlyphAnchor, Story::CGlyphAnchor, 0)

namespace {

// The listing settings: the property form holds them all as a group, the
// archive only the listing flag and the title. Older property streams keep
// those two beside the anchor's own keys.
struct ListingSettings : Attr::PlainValue<AnchorInfo>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, AnchorInfo& value, const AnchorInfo&) const
    {
        // Storing always writes the group. Reading takes the group if its key is there and
        // otherwise falls back to the two separate keys, where a missing one means not listed or
        // an empty title.
        if (ex.IsStoring() || ex.GetNode()->FindChild(key))
            return ExchangeEmbedded(ex, key, &value);
        bool include = false;
        CString title;
        ::Exchange(ex, u"IncludeAnchorInNav", include, false);
        ::Exchange(ex, u"AnchorTitle", title, CString());
        // Reset first, so that separators and description, which the older form lacks, do not
        // survive from the previous value.
        value = AnchorInfo();
        value.SetIncludeAnchorInNav(include);
        value.SetAnchorTitle(title);
        return true;
    }
    void Serialize(CArchive& ar, AnchorInfo& value) const
    {
        if (ar.IsStoring()) {
            // Flag, then title: the reading below must keep the same order.
            ar << value.GetIncludeAnchorInNav() << value.GetAnchorTitle();
            return;
        }
        bool include = false;
        CString title;
        ar >> include >> title;
        // Only these two are replaced; the other settings of the value stay as they were.
        value.SetIncludeAnchorInNav(include);
        value.SetAnchorTitle(title);
    }
    // Every setting counts, listed or not.
    bool Equal(const AnchorInfo& a, const AnchorInfo& b) const
    {
        return a.GetIncludeAnchorInNav() == b.GetIncludeAnchorInNav() && a.GetAnchorTitle() == b.GetAnchorTitle() &&
               a.GetSeparatorBefore() == b.GetSeparatorBefore() && a.GetSeparatorAfter() == b.GetSeparatorAfter() &&
               a.GetNavDescription() == b.GetNavDescription();
    }
    // Gives a value sure to differ from the default: the flag is flipped, so the result is unequal
    // whatever text the seed yields.
    AnchorInfo Other(const AnchorInfo& def, int seed) const
    {
        return AnchorInfo(!def.GetIncludeAnchorInNav(), Attr::OtherText(def.GetAnchorTitle(), seed),
                          def.GetSeparatorBefore(), def.GetSeparatorAfter(), def.GetNavDescription());
    }
};

} // namespace

const AttributeTable<WebGlyphAnchor>& WebGlyphAnchor::GetAttributeTable()
{
    using namespace Attr;
    // Built once and linked to the engine anchor's table; the single entry covers the whole
    // AnchorInfo.
    static const AttributeTable<WebGlyphAnchor> table(
        RUNTIME_CLASS(WebGlyphAnchor), &Story::CGlyphAnchor::GetAttributeTable(),
        Accessor(&WebGlyphAnchor::GetInfo, &WebGlyphAnchor::SetInfo, u"AnchorInfo", ListingSettings{}, AnchorInfo(),
                 Stored));
    return table;
}

WebGlyphAnchor::WebGlyphAnchor() : m_pInfo(std::make_unique<AnchorInfo>())
{
}

WebGlyphAnchor::WebGlyphAnchor(const CString& name, const AnchorInfo& info)
    : CGlyphAnchor(name, 0), m_pInfo(std::make_unique<AnchorInfo>(info))
{
}

// Copies the settings themselves, so that changing one anchor leaves its copy alone.
WebGlyphAnchor::WebGlyphAnchor(const WebGlyphAnchor& other)
    : CGlyphAnchor(other), m_pInfo(std::make_unique<AnchorInfo>(*other.m_pInfo))
{
}

WebGlyphAnchor::~WebGlyphAnchor() = default;

WebGlyphAnchor& WebGlyphAnchor::operator=(const WebGlyphAnchor& other)
{
    // Assigns into the existing AnchorInfo instead of replacing it, so references from GetInfo
    // stay valid and self-assignment does no harm.
    CGlyphAnchor::operator=(other);
    *m_pInfo = *other.m_pInfo;
    return *this;
}

void WebGlyphAnchor::SetInfo(const AnchorInfo& info)
{
    *m_pInfo = info;
}

size_t WebGlyphAnchor::GetHash() const
{
    // Uses the same five settings as Equal, so equal anchors hash alike. The flags take one bit
    // each: listed with only a separator after gives 1 | 4 = 5. Identical title and description
    // cancel out, which merely costs a collision.
    const size_t info =
        qHash(m_pInfo->GetAnchorTitle().ToQString()) ^ qHash(m_pInfo->GetNavDescription().ToQString()) ^
        (size_t(m_pInfo->GetIncludeAnchorInNav()) | size_t(m_pInfo->GetSeparatorBefore()) << 1 |
         size_t(m_pInfo->GetSeparatorAfter()) << 2);
    return CGlyphAnchor::GetHash() ^ info;
}

Kernel::CPtr<Story::CGlyph> WebGlyphAnchor::BaseClone() const
{
    return Kernel::CPtr<Story::CGlyph>(new WebGlyphAnchor(*this));
}

bool WebGlyphAnchor::IsEqual(const Story::CGlyph& other) const
{
    return CGlyphAnchor::IsEqual(other) &&
           Attributes::Equal(GetAttributeTable(), *this, static_cast<const WebGlyphAnchor&>(other));
}

// Schema 0: the engine anchor, the listing flag, the title.
void WebGlyphAnchor::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, 0);
    CGlyphAnchor::Serialize(ar);
    Attributes::Serialize(GetAttributeTable(), ar, *this);
}

bool WebGlyphAnchor::ExchangeProperties(PropertyExchange& ex)
{
    // If the engine's part fails, the settings are not exchanged at all.
    return CGlyphAnchor::ExchangeProperties(ex) && Attributes::Exchange(GetAttributeTable(), ex, *this);
}

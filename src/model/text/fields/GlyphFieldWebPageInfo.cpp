/*
 * Shows the title of a web page picked by its place in the site tree relative to the page the text
 * is on. A field keeps only the relation, not the title: ExpandResult has the expander fill a
 * glyph string for the type and passes it on as generated text. GetPageName is the tree side of
 * this, turning a node and a relation into a title. The type is stored by name in properties and
 * as a number in archives.
 */
#include "model/text/fields/GlyphFieldWebPageInfo.h"

#include "model/AttributeRows.h"
#include "model/site/WebSiteDocPage.h"
#include "model/text/fields/GlyphFieldText.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/glyphs/CFieldExpander.h"
#include "platform/story/glyphs/CGlyphString.h"

IMPLEMENT_SERIAL(GlyphFieldWebPageInfo, Story::CGlyphField, 0)

namespace {

constexpr Kernel::EnumName kTypeNames[] = {{0, u"ThisPageName"},
                                           {1, u"ChildPageName"},
                                           {2, u"ParentPageName"},
                                           {3, u"PrevPageName"},
                                           {4, u"NextPageName"}};
// Indexed by type, so the order must follow the enum: PrevPageName, 3, takes string 2409.
constexpr UINT kTypeDescriptions[] = {2410, 2406, 2408, 2409, 2407};

bool IsKnownType(int type)
{
    // The constructor and SetType take any number, so callers test here before indexing the table.
    return type >= 0 && type < int(std::size(kTypeDescriptions));
}

} // namespace

// The type by name, a long in the archive; a missing name is this page's.
const AttributeTable<GlyphFieldWebPageInfo>& GlyphFieldWebPageInfo::GetAttributeTable()
{
    using namespace Attr;
    Enum types;
    types.names = kTypeNames;
    types.missingIsDefault = true;
    static const AttributeTable<GlyphFieldWebPageInfo> table(
        RUNTIME_CLASS(GlyphFieldWebPageInfo), nullptr,
        Field(&GlyphFieldWebPageInfo::m_nType, u"Type", types, int(ThisPageName), Stored));
    return table;
}

CString GlyphFieldWebPageInfo::GetTypeDescription(int type)
{
    return IsKnownType(type) ? LoadResStringWithPlaceholders(kTypeDescriptions[type]) : CString();
}

CString GlyphFieldWebPageInfo::GetPageName(const Tree* node, int type)
{
    if (!node)
        return CString();
    switch (type) {
    case ThisPageName:
        break;
    case ChildPageName:
        node = node->GetFirstChild();
        break;
    case ParentPageName:
        node = node->GetParent();
        break;
    case PrevPageName:
        node = node->GetPreviousSibling();
        break;
    case NextPageName:
        node = node->GetNextSibling();
        break;
    default:
        // An unknown type must leave here, or it would answer with the node's own title.
        return CString();
    }
    // The step may have led to null, which the cast keeps as null; a node that is no page gives
    // null too, so both end as an empty name.
    const auto* page = dynamic_cast<const WebSiteDocPage*>(node);
    return page ? page->GetTitle() : CString();
}

CString GlyphFieldWebPageInfo::GetDescription() const
{
    return IsKnownType(m_nType) ? GlyphFieldText::Describe(GetTypeDescription(m_nType)) : CString();
}

Kernel::CPtr<Story::CGlyph> GlyphFieldWebPageInfo::BaseClone() const
{
    return Kernel::CPtr<Story::CGlyph>(new GlyphFieldWebPageInfo(*this));
}

void GlyphFieldWebPageInfo::ExpandResult(Story::CFieldExpander& expander)
{
    if (!IsKnownType(m_nType))
        return;
    Story::CGlyphString glyphs;
    expander.AddWebPageInfo(m_nType, glyphs);
    GlyphFieldText::AddGenerated(expander, glyphs);
}

bool GlyphFieldWebPageInfo::IsEqual(const Story::CGlyph& other) const
{
    // The table lists the type alone, so fields with the same type are equal.
    return Attributes::Equal(GetAttributeTable(), *this, static_cast<const GlyphFieldWebPageInfo&>(other));
}

// Schema 0: the type first, then the engine field.
void GlyphFieldWebPageInfo::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, 0);
    Attributes::Serialize(GetAttributeTable(), ar, *this);
    // Reading and writing share this order, so swapping the two calls would misread stored fields.
    CGlyphField::Serialize(ar);
}

bool GlyphFieldWebPageInfo::ExchangeProperties(PropertyExchange& ex)
{
    // Success whatever the engine part answers: the type is all this field
    // keeps.
    CGlyphField::ExchangeProperties(ex);
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    return true;
}

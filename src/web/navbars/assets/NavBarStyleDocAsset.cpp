/*
 * Lets a document asset own one navigation-bar style and tells the asset's users when that style
 * is replaced or assigned. One table row for the style, added to the base's rows, serves copying,
 * comparing, storing and loading. Each override runs the base's part first, and a refusal there
 * ends comparing, storing or loading early. SetStyle is also the setter through which the undoable
 * edit command swaps styles.
 */
#include "web/navbars/assets/NavBarStyleDocAsset.h"

#include "model/PropertyFunctions.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "web/navbars/options/ScriptNavBarOptionRows.h"
#include "web/navbars/ScriptNavBarResourceReport.h"
#include "web/navbars/assets/NavBarStyle.h"
#include "web/navbars/options/ScriptNavBarOptionTree.h"

IMPLEMENT_SERIAL(NavBarStyleDocAsset, DocAsset, VERSIONABLE_SCHEMA | 10)

namespace {

std::unique_ptr<NavBarStyle> OtherNavBarStyle(int seed)
{
    // Only the name is set; the sample has no option tree.
    auto other = std::make_unique<NavBarStyle>();
    other->SetName(Attr::OtherText(CString(u"Tabs"), seed));
    return other;
}

} // namespace

const AttributeTable<NavBarStyleDocAsset>& NavBarStyleDocAsset::GetAttributeTable()
{
    using Self = NavBarStyleDocAsset;
    // A style that cannot be read leaves the one the asset has.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(NavBarStyleDocAsset), &DocAsset::GetAttributeTable(),
        Attr::Field(&Self::m_pStyle, u"NavBarStyle", ScriptNavBarRows::HeldObject<NavBarStyle>{&OtherNavBarStyle},
                    nullptr, ScriptNavBarRows::kOption));
    return table;
}

NavBarStyleDocAsset::~NavBarStyleDocAsset() = default;

int NavBarStyleDocAsset::ReportResources(ResourceVisitor& visitor)
{
    // An asset without a style or without options answers 0, which lets the resource walk
    // continue. No draw object stands behind these files, hence the null.
    const ScriptNavBarOptionTree* options = m_pStyle ? m_pStyle->GetOptionTree() : nullptr;
    return options ? ReportOptionTreeResources(*options, nullptr, visitor) : 0;
}

NavBarStyle* NavBarStyleDocAsset::SetStyle(NavBarStyle* style, bool deleteOld)
{
    // Without this test, setting the current style again with deleteOld would delete the very
    // style just stored.
    if (style == m_pStyle.get())
        return nullptr;
    NavBarStyle* previous = m_pStyle.release();
    m_pStyle.reset(style);
    // Users are told once the new style is in place and before the old one is deleted, so GetStyle
    // already gives them the new one.
    NotifyUsers();
    if (deleteOld) {
        delete previous;
        return nullptr;
    }
    return previous;
}

void NavBarStyleDocAsset::Assign(const DocAsset& other)
{
    DocAsset::Assign(other);
    auto* style = dynamic_cast<const NavBarStyleDocAsset*>(&other);
    // Assigning an asset to itself ends here, with no copy and no notice from this class.
    if (style == this)
        return;
    // An asset of another kind has no style to give, so this one ends up empty.
    if (style)
        Attributes::Copy(GetAttributeTable(), *this, *style);
    else
        m_pStyle.reset();
    NotifyUsers();
}

bool NavBarStyleDocAsset::IsEqual(const DocAsset& other) const
{
    if (!DocAsset::IsEqual(other))
        return false;
    // The cast is unchecked and counts on the base comparison having turned away assets of another
    // class.
    return Attributes::Equal(GetAttributeTable(), *this, static_cast<const NavBarStyleDocAsset&>(other));
}

DocAsset* NavBarStyleDocAsset::Clone() const
{
    // The caller owns the copy.
    auto* copy = new NavBarStyleDocAsset;
    copy->Assign(*this);
    return copy;
}

bool NavBarStyleDocAsset::GetProperties(IClassProperty* node)
{
    if (!DocAsset::GetProperties(node))
        return false;
    PropertyExchange ex(node, PropertyExchange::Store);
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}

bool NavBarStyleDocAsset::SetProperties(IClassProperty* node)
{
    if (!DocAsset::SetProperties(node))
        return false;
    // The same table as in GetProperties, run the other way: Load fills the asset from the node.
    PropertyExchange ex(node, PropertyExchange::Load);
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}

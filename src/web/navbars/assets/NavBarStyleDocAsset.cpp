#include "web/navbars/assets/NavBarStyleDocAsset.h"

#include "model/PropertyFunctions.h"
#include "platform/kernel/IClassProperty.h"
#include "web/navbars/ScriptNavBarResourceReport.h"
#include "web/navbars/assets/NavBarStyle.h"
#include "web/navbars/options/ScriptNavBarOptionTree.h"

IMPLEMENT_SERIAL(NavBarStyleDocAsset, DocAsset, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr const char16_t* kStyleKey = u"NavBarStyle";
}

NavBarStyleDocAsset::~NavBarStyleDocAsset() = default;

int NavBarStyleDocAsset::ReportResources(ResourceVisitor& visitor)
{
    const ScriptNavBarOptionTree* options = m_pStyle ? m_pStyle->GetOptionTree() : nullptr;
    return options ? ReportOptionTreeResources(*options, nullptr, visitor) : 0;
}

NavBarStyle* NavBarStyleDocAsset::SetStyle(NavBarStyle* style, bool deleteOld)
{
    if (style == m_pStyle.get())
        return nullptr;
    NavBarStyle* previous = m_pStyle.release();
    m_pStyle.reset(style);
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
    if (style == this)
        return;
    m_pStyle.reset(style && style->m_pStyle ? style->m_pStyle->Clone() : nullptr);
    NotifyUsers();
}

bool NavBarStyleDocAsset::IsEqual(const DocAsset& other) const
{
    if (!DocAsset::IsEqual(other))
        return false;
    const auto& style = static_cast<const NavBarStyleDocAsset&>(other);
    if (!m_pStyle || !style.m_pStyle)
        return !m_pStyle && !style.m_pStyle;
    return m_pStyle->IsEqual(*style.m_pStyle);
}

DocAsset* NavBarStyleDocAsset::Clone() const
{
    auto* copy = new NavBarStyleDocAsset;
    copy->Assign(*this);
    return copy;
}

bool NavBarStyleDocAsset::GetProperties(IClassProperty* node)
{
    if (!DocAsset::GetProperties(node))
        return false;
    if (m_pStyle || node->WritesAllValues())
        WriteObjectProperty(node, kStyleKey, m_pStyle.get());
    return true;
}

bool NavBarStyleDocAsset::SetProperties(IClassProperty* node)
{
    if (!DocAsset::SetProperties(node))
        return false;
    // A style that cannot be read leaves the one the asset has.
    ReadHeldObjectProperty(node, kStyleKey, m_pStyle);
    return true;
}

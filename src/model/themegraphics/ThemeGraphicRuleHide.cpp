/*
 * Removes the labelled parts from an instance's drawing; hiding here means deleting them from the
 * copy, not marking them invisible. Apply first asks the instance whether hiding is suppressed,
 * then collects all matches and deletes them in reverse order. The label is the only stored value.
 */
#include "model/themegraphics/ThemeGraphicRuleHide.h"

#include <vector>

#include "model/AttributeRows.h"
#include "model/themegraphics/ThemeGraphicRuleForms.h"
#include "model/DrawObject.h"
#include "model/themegraphics/ThemeGraphicObject.h"
#include "model/themegraphics/ThemeGraphicObjectSearch.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/StringFormat.h"

IMPLEMENT_SERIAL(ThemeGraphicRuleHide, ThemeGraphicRule, VERSIONABLE_SCHEMA | 10)

ThemeGraphicRuleHide::ThemeGraphicRuleHide() = default;
ThemeGraphicRuleHide::ThemeGraphicRuleHide(const CString& target) : m_strTarget(target) {}
ThemeGraphicRuleHide::ThemeGraphicRuleHide(const ThemeGraphicRuleHide& other) = default;
ThemeGraphicRuleHide::~ThemeGraphicRuleHide() = default;

const AttributeTable<ThemeGraphicRuleHide>& ThemeGraphicRuleHide::GetAttributeTable()
{
    using namespace Attr;
    using Self = ThemeGraphicRuleHide;
    static const AttributeTable<Self> table(RUNTIME_CLASS(ThemeGraphicRuleHide), &ThemeGraphicRule::GetAttributeTable(),
                                            Field(&Self::m_strTarget, u"Target", String{}, CString(), Stored));
    return table;
}

void ThemeGraphicRuleHide::Apply(DrawObject* target)
{
    // A suppressed instance keeps its parts in full. A target of another type gives null from the
    // cast and goes on to the search.
    if (auto* object = dynamic_cast<ThemeGraphicObject*>(target); object && object->IsHidingSuppressed())
        return;
    // All matches are gathered before the first deletion, so the search doesn't walk a drawing
    // that is changing under it.
    std::vector<DrawObject*> found;
    // The reverse loop below relies on the search listing a group ahead of the parts inside it.
    ThemeGraphicObjectSearch::FindObjectsByName(found, target, m_strTarget, true);
    // Last first: a matching part inside a matching group goes before it.
    for (auto it = found.rbegin(); it != found.rend(); ++it)
        (*it)->DisconnectAndDelete();
}

ThemeGraphicRule* ThemeGraphicRuleHide::Clone() const
{
    return new ThemeGraphicRuleHide(*this);
}

CString ThemeGraphicRuleHide::GetDescription() const
{
    CString text;
    text.Format(u"Hide object '%s'", m_strTarget);
    return text;
}

bool ThemeGraphicRuleHide::DependsOnMouseState(bool) const
{
    // False even when the rule lies in a branch chosen by the mouse state.
    return false;
}

void ThemeGraphicRuleHide::Serialize(CArchive& ar)
{
    ThemeGraphicRuleForms::Serialize(ar, *this);
}

bool ThemeGraphicRuleHide::ExchangeProperties(PropertyExchange& ex)
{
    // True makes loading start from the table's defaults, so a missing "Target" leaves an empty
    // label rather than one held before.
    return ThemeGraphicRuleForms::Exchange(ex, *this, true);
}

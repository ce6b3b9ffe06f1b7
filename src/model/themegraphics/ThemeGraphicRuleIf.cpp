/*
 * Chooses between two lists of rules by comparing a text parameter of the instance with a stored
 * value. Apply runs one list, while collecting parameters and checking for the mouse state go
 * through both. The lists can hold further conditions, so these calls recurse, and loading checks
 * the nesting level before it reads. The archive order is set by three steps apart from the
 * property rows.
 */
#include "model/themegraphics/ThemeGraphicRuleIf.h"

#include "model/AttributeRows.h"
#include "model/themegraphics/ThemeGraphicRuleForms.h"
#include "model/PropertyFunctions.h"
#include "model/themegraphics/ThemeGraphicNesting.h"
#include "model/themegraphics/ThemeGraphicParams.h"
#include "model/themegraphics/ThemeGraphicRows.h"
#include "model/themegraphics/ThemeGraphicRuleHide.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/StringFormat.h"

IMPLEMENT_SERIAL(ThemeGraphicRuleIf, ThemeGraphicRule, VERSIONABLE_SCHEMA | 10)

namespace {
// Parameter name that marks a condition as depending on the mouse; only DependsOnMouseState
// compares against it.
constexpr const char16_t* kMouseState = u"$MouseState";

ThemeGraphicParam OtherKey(int seed)
{
    return ThemeGraphicParam(u"Key " + CString(QString::number(seed)), ThemeGraphicParamText, seed % 2 != 0);
}

// Yields a list with one rule that varies with the seed: 4 gives a hide rule for "Branch part 4".
ThemeGraphicRuleList OtherList(int seed)
{
    ThemeGraphicRuleList list;
    list.Add(new ThemeGraphicRuleHide(u"Branch part " + CString(QString::number(seed))));
    return list;
}
} // namespace

ThemeGraphicRuleIf::ThemeGraphicRuleIf() : m_key(ThemeGraphicParamText, false) {}

// Both lists start empty, so a new condition does nothing until rules are added.
ThemeGraphicRuleIf::ThemeGraphicRuleIf(const ThemeGraphicParam& key, const CString& value)
    : m_key(key), m_strValue(value)
{
}

ThemeGraphicRuleIf::ThemeGraphicRuleIf(const ThemeGraphicRuleIf& other) = default;
ThemeGraphicRuleIf::~ThemeGraphicRuleIf() = default;

const AttributeTable<ThemeGraphicRuleIf>& ThemeGraphicRuleIf::GetAttributeTable()
{
    using namespace Attr;
    using Self = ThemeGraphicRuleIf;
    // The archive holds the key before the value: its steps say so.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ThemeGraphicRuleIf), &ThemeGraphicRule::GetAttributeTable(),
        Field(&Self::m_strValue, u"Value", String{}, CString(), Property | Copied),
        Field(&Self::m_key, u"Key", ThemeGraphicRows::EmbeddedPart<ThemeGraphicParam, &OtherKey>{}, ThemeGraphicParam(ThemeGraphicParamText, false),
              Property | Copied),
        Field(&Self::m_trueList, u"TrueRuleList", ThemeGraphicRows::EmbeddedPart<ThemeGraphicRuleList, &OtherList, true>{}, ThemeGraphicRuleList(),
              Property | Copied),
        Field(&Self::m_falseList, u"FalseRuleList", ThemeGraphicRows::EmbeddedPart<ThemeGraphicRuleList, &OtherList, true>{},
              ThemeGraphicRuleList(), Property | Copied),
        Step<Self>(u"ArchivedKey", 0, &Self::SerializeKey), Step<Self>(u"ArchivedValue", 0, &Self::SerializeValue),
        Step<Self>(u"ArchivedLists", 0, &Self::SerializeLists));
    return table;
}

void ThemeGraphicRuleIf::SerializeKey(CArchive& ar, ThemeGraphicRuleIf& rule, int schema)
{
    // The schema matters only for the key: the first one holds just its name, which is read back
    // as a text declaration.
    SerializeDeclaration(ar, rule.m_key, schema, ThemeGraphicParamText);
}

void ThemeGraphicRuleIf::SerializeValue(CArchive& ar, ThemeGraphicRuleIf& rule, int)
{
    VCFF::Serialize(ar, rule.m_strValue);
}

void ThemeGraphicRuleIf::SerializeLists(CArchive& ar, ThemeGraphicRuleIf& rule, int)
{
    // The lists carry no marker here to tell them apart, so true before false must hold for both
    // reading and writing.
    rule.m_trueList.Serialize(ar);
    rule.m_falseList.Serialize(ar);
}

void ThemeGraphicRuleIf::Apply(DrawObject* target)
{
    // Stays empty when the target is no instance, so the true list then runs only if the stored
    // value is empty too.
    CString value;
    if (ThemeGraphicParams* params = ParamsOf(target))
        params->LookupText(m_key.GetName(), value, true);
    (value == m_strValue ? m_trueList : m_falseList).Apply(target);
}

ThemeGraphicRule* ThemeGraphicRuleIf::Clone() const
{
    return new ThemeGraphicRuleIf(*this);
}

CString ThemeGraphicRuleIf::GetDescription() const
{
    CString text;
    text.Format(u"If '%s' == '%s' apply true rule list else apply false rule list", m_key.GetName(), m_strValue);
    return text;
}

void ThemeGraphicRuleIf::CollectParams(std::vector<ThemeGraphicParam>& params, DrawObject* group,
                                       bool includeHidden) const
{
    // The key is offered without looking for a label in the group, and both branches follow
    // whatever the current value is, so the dialog also shows parameters of the branch not taken.
    Declare(params, m_key, includeHidden);
    m_trueList.CollectParams(params, group, includeHidden);
    m_falseList.CollectParams(params, group, includeHidden);
}

bool ThemeGraphicRuleIf::DependsOnMouseState(bool inside) const
{
    // Once set, the flag is passed down through nested conditions. With "$MouseState" as the outer
    // key, an inner condition on another key still hands true to its lists.
    const bool state = inside || m_key.GetName() == CString(kMouseState);
    // The key alone doesn't decide the answer; some rule in either list has to report the
    // dependence.
    return m_trueList.DependsOnMouseState(state) || m_falseList.DependsOnMouseState(state);
}

void ThemeGraphicRuleIf::Serialize(CArchive& ar)
{
    // Must live until the end of the call: conditions inside the lists are read while this one is
    // still open.
    const ThemeGraphicNesting::Level level;
    // Checked on loading only, and before anything of this rule is read, so a document nested too
    // deep ends in an archive exception instead of further recursion.
    if (ar.IsLoading() && !level.Allowed())
        throw CArchiveException(CArchiveException::genericException);
    ThemeGraphicRuleForms::Serialize(ar, *this);
}

bool ThemeGraphicRuleIf::ExchangeProperties(PropertyExchange& ex)
{
    return ThemeGraphicRuleForms::Exchange(ex, *this, false);
}

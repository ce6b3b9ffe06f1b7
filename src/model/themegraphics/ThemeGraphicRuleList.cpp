/*
 * Keeps an ordered vector of owned rules and passes drawing, parameter collection and the mouse
 * question on to them. RulesRow tells the attribute table how to store, compare and copy that
 * vector, and Serialize and ExchangeProperties run the table. The class's own copying and
 * comparison call the same CloneRules and RulesEqual helpers as the row, so both routes agree on
 * what a copy and an equal list are.
 */
#include "model/themegraphics/ThemeGraphicRuleList.h"

#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "model/themegraphics/ThemeGraphicParam.h"
#include "model/themegraphics/ThemeGraphicRule.h"
#include "model/themegraphics/ThemeGraphicRuleHide.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/IPropHandler.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(ThemeGraphicRuleList, VCObject, VERSIONABLE_SCHEMA | 10)

namespace {

// Writing and reading share this key, so a changed spelling would no longer find items already
// stored.
constexpr const char16_t* kItemKey = u"_item";
// The smallest stored rule: a class tag of two bytes.
constexpr ULONGLONG kMinRuleSize = 2;

// Copies deeply through the virtual Clone, since the list knows its rules only by their base class
// and a unique_ptr cannot be copied. A Clone that answers null is dropped, so the result can be
// shorter than the source.
ThemeGraphicRuleList::Rules CloneRules(const ThemeGraphicRuleList::Rules& rules)
{
    ThemeGraphicRuleList::Rules copy;
    copy.reserve(rules.size());
    for (const auto& rule : rules)
        if (ThemeGraphicRule* clone = rule->Clone())
            copy.emplace_back(clone);
    return copy;
}

bool RulesEqual(const ThemeGraphicRuleList::Rules& a, const ThemeGraphicRuleList::Rules& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The classes must match before the members are looked at, because one table, found by the
        // class of the first rule, is used on both.
        if (a[i]->GetRuntimeClass() != b[i]->GetRuntimeClass())
            return false;
        // Only rows marked Copied count. Two rules of a class that has no table are equal by class
        // alone.
        const AttributeTableBase* table = AttributeTableBase::Find(a[i]->GetRuntimeClass());
        if (table && !table->Equal(*a[i], *b[i], Attr::Copied))
            return false;
    }
    return true;
}

// The rules as the list's one row.
struct RulesRow
{
    using Value = ThemeGraphicRuleList::Rules;
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& rules, const Value&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            // An empty list leaves no node behind unless the node wants all values written.
            // Reading takes a missing node for an empty list, so the two sides agree.
            if (rules.empty() && !node->WritesAllValues())
                return true;
            IClassProperty* list = node->AddChild(key);
            for (const auto& rule : rules)
                WriteObjectProperty(list, kItemKey, rule.get(), kWriteObjectAlways);
            return true;
        }
        // Cleared before the lookup, so that a missing node gives an empty list and not the former
        // rules.
        rules.clear();
        IClassProperty* list = node->FindChild(key);
        if (!list)
            return true;
        bool whole = true;
        QVector<IClassProperty*> items;
        list->GetChildren(kItemKey, items);
        for (IClassProperty* item : items) {
            // Starts as null so that a failed read can be told apart. If the second of three items
            // fails, the first and third are kept in order and the answer is false.
            ThemeGraphicRule* rule = nullptr;
            ReadObjectProperty(item, nullptr, rule);
            if (rule)
                rules.emplace_back(rule);
            else
                whole = false;
        }
        return whole;
    }
    void Serialize(CArchive& ar, Value& rules) const
    {
        if (ar.IsStoring()) {
            ar << DWORD(rules.size());
            for (const auto& rule : rules)
                ar.WriteObject(rule.get());
            return;
        }
        rules.clear();
        DWORD count = 0;
        ar >> count;
        // Bounds the count by the bytes left before any rule is built. With 10 bytes remaining at
        // most 5 rules can follow, so a count of 6 throws here.
        if (count > ar.GetRemaining() / kMinRuleSize)
            throw CArchiveException(CArchiveException::badIndex);
        for (DWORD i = 0; i < count; ++i) {
            auto* rule = static_cast<ThemeGraphicRule*>(ar.ReadNewObject(RUNTIME_CLASS(ThemeGraphicRule)));
            // Unlike the property form, a missing rule ends the whole load. The rules read before
            // it are already in the vector at that point.
            if (!rule)
                throw CArchiveException(CArchiveException::genericException);
            rules.emplace_back(rule);
        }
    }
    bool Equal(const Value& a, const Value& b) const { return RulesEqual(a, b); }
    Value Clone(const Value& rules) const { return CloneRules(rules); }
    void Assign(Value& to, const Value& from) const { to = CloneRules(from); }
    // Builds a list of one rule whose part name carries the seed, so seeds 1 and 2 give "Part 1"
    // and "Part 2" and thus unequal lists. The list passed in is ignored.
    Value Other(const Value&, int seed) const
    {
        Value other;
        other.emplace_back(new ThemeGraphicRuleHide(u"Part " + CString(QString::number(seed))));
        return other;
    }
};

} // namespace

ThemeGraphicRuleList::ThemeGraphicRuleList() = default;

ThemeGraphicRuleList::ThemeGraphicRuleList(const ThemeGraphicRuleList& other) : VCObject(other)
{
    CopyFrom(other);
}

ThemeGraphicRuleList& ThemeGraphicRuleList::operator=(const ThemeGraphicRuleList& other)
{
    CopyFrom(other);
    return *this;
}

ThemeGraphicRuleList::~ThemeGraphicRuleList() = default;

const AttributeTable<ThemeGraphicRuleList>& ThemeGraphicRuleList::GetAttributeTable()
{
    using namespace Attr;
    using Self = ThemeGraphicRuleList;
    // The null stands where the rule classes pass the table of their base: this list has no
    // inherited rows.
    static const AttributeTable<Self> table(RUNTIME_CLASS(ThemeGraphicRuleList), nullptr,
                                            Field(&Self::m_rules, u"Rules", RulesRow{}, Rules{}, Stored));
    return table;
}

bool ThemeGraphicRuleList::operator==(const ThemeGraphicRuleList& other) const
{
    return RulesEqual(m_rules, other.m_rules);
}

// Takes ownership, so the caller must neither delete the rule nor add it a second time. Null is
// ignored here as it is in cloning and reading, which is why the loops below call through each
// entry unchecked.
void ThemeGraphicRuleList::Add(ThemeGraphicRule* rule)
{
    if (rule)
        m_rules.emplace_back(rule);
}

void ThemeGraphicRuleList::Clear()
{
    m_rules.clear();
}

// The clones are complete before the old rules are released, so an exception while cloning leaves
// this list as it was.
void ThemeGraphicRuleList::CopyFrom(const ThemeGraphicRuleList& other)
{
    if (&other != this)
        m_rules = CloneRules(other.m_rules);
}

// Runs in list order, so a later rule works on whatever the earlier ones left in the target;
// reordering can change the result.
void ThemeGraphicRuleList::Apply(DrawObject* target) const
{
    for (const auto& rule : m_rules)
        rule->Apply(target);
}

void ThemeGraphicRuleList::CollectParams(std::vector<ThemeGraphicParam>& params, DrawObject* group,
                                         bool includeHidden) const
{
    for (const auto& rule : m_rules)
        rule->CollectParams(params, group, includeHidden);
}

// Stops at the first rule that says yes; an empty list answers false.
bool ThemeGraphicRuleList::DependsOnMouseState(bool inside) const
{
    for (const auto& rule : m_rules)
        if (rule->DependsOnMouseState(inside))
            return true;
    return false;
}

void ThemeGraphicRuleList::Serialize(CArchive& ar)
{
    // The schema goes ahead of the rows in both directions, so swapping these two calls would
    // change the archive layout.
    VCFF::SerializeSchema(ar, 0, kSchema);
    Attributes::Serialize(GetAttributeTable(), ar, *this);
}

bool ThemeGraphicRuleList::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}

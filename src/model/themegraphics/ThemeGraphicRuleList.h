#pragma once

#include <memory>
#include <vector>

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"

class CArchive;
class DrawObject;
class PropertyExchange;
class ThemeGraphicParam;
class ThemeGraphicRule;
template <typename Owner> class AttributeTable;

// The ordered rules of a definition (or of a condition's branch); the list
// owns them.
class ThemeGraphicRuleList : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(ThemeGraphicRuleList)

public:
    using Rules = std::vector<std::unique_ptr<ThemeGraphicRule>>;
    static constexpr int kSchema = 0;
    static const AttributeTable<ThemeGraphicRuleList>& GetAttributeTable();

    ThemeGraphicRuleList();
    ThemeGraphicRuleList(const ThemeGraphicRuleList& other);
    ThemeGraphicRuleList& operator=(const ThemeGraphicRuleList& other);
    ~ThemeGraphicRuleList() override;

    // Same kinds with the same members, in the same order.
    bool operator==(const ThemeGraphicRuleList& other) const;
    bool operator!=(const ThemeGraphicRuleList& other) const { return !(*this == other); }

    void Add(ThemeGraphicRule* rule);
    void Clear();
    void CopyFrom(const ThemeGraphicRuleList& other);
    const Rules& GetRules() const { return m_rules; }
    bool IsEmpty() const { return m_rules.empty(); }

    void Apply(DrawObject* target) const;
    void CollectParams(std::vector<ThemeGraphicParam>& params, DrawObject* group, bool includeHidden) const;
    bool DependsOnMouseState(bool inside) const;

    void Serialize(CArchive& ar) override;
    // "Rules", one "_item" per rule with its class; an item that is no rule
    // is left out and the read answers false.
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    Rules m_rules;
};

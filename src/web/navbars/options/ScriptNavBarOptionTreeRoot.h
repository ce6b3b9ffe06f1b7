#pragma once

#include "web/navbars/options/ScriptNavBarOptionTree.h"

// The root of an option tree. Flat (Simple): only the root's own options
// count. Grouped: users see the groups; the root's own options are still
// published.
class ScriptNavBarOptionTreeRoot : public ScriptNavBarOptionTree
{
    DECLARE_SERIAL(ScriptNavBarOptionTreeRoot)

public:
    // The flat and inline-CSS flags, after the group's rows.
    static const AttributeTable<ScriptNavBarOptionTreeRoot>& GetAttributeTable();

    ScriptNavBarOptionTreeRoot() = default;
    ScriptNavBarOptionTreeRoot(const ScriptNavBarOptionTreeRoot& other);

    ScriptNavBarOptionTree* Clone() const override;
    Tree& Assign(const Tree& other) override;
    // Flat: the root's list; grouped: the groups only.
    bool HasOptions(bool includeHidden) const override;
    bool IsEqual(const ScriptNavBarOptionTreeRoot& other) const;

    bool IsSimple() const { return m_bSimple; }
    void SetSimple(bool simple) { m_bSimple = simple; }
    bool IsInlineCss() const { return m_bInlineCss; }
    void SetInlineCss(bool inlineCss) { m_bInlineCss = inlineCss; }

    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    bool m_bSimple = true;
    bool m_bInlineCss = false;
};

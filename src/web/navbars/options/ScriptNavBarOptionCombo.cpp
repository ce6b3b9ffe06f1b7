/*
 * Implements a choice from a list of texts, stored as the list plus a zero-based index. Users see
 * the chosen text, while the script receives the number, so the order of the entries is part of
 * what the script depends on. An attribute table carries both fields through assignment,
 * comparison and property exchange.
 */
#include "web/navbars/options/ScriptNavBarOptionCombo.h"

#include "model/AttributeRows.h"
#include "platform/kernel/AttributeTable.h"
#include "web/navbars/options/NavBarScriptText.h"
#include "web/navbars/options/ScriptNavBarOptionRows.h"

IMPLEMENT_SERIAL(ScriptNavBarOptionCombo, ScriptNavBarOption, VERSIONABLE_SCHEMA | 10)

ScriptNavBarOptionCombo::ScriptNavBarOptionCombo(const CString& name, const CString& description, bool hidden,
                                                 bool exported, ScriptNavBarExportMethod method,
                                                 const CStringArray& values, int index)
    : ScriptNavBarOption(name, description, hidden, exported, method), m_nIndex(index)
{
    // Copies the texts in order, since the index refers to positions. The index itself is stored
    // as given.
    for (INT_PTR i = 0; i < values.GetSize(); ++i)
        m_Values.push_back(values[i]);
}

const AttributeTable<ScriptNavBarOptionCombo>& ScriptNavBarOptionCombo::GetAttributeTable()
{
    using namespace Attr;
    using Self = ScriptNavBarOptionCombo;
    // Index and list have separate rows, and the defaults give index 0 with an empty list.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ScriptNavBarOptionCombo), &ScriptNavBarOption::GetAttributeTable(),
        Field(&Self::m_nIndex, u"Index", Int{}, 0, ScriptNavBarRows::kOption),
        Field(&Self::m_Values, u"Values", ScriptNavBarRows::TextItems{}, {}, ScriptNavBarRows::kOption));
    return table;
}

void ScriptNavBarOptionCombo::Assign(const ScriptNavBarOptionCombo& other)
{
    ScriptNavBarOption::Assign(other);
    Attributes::Copy(GetAttributeTable(), *this, other);
}

bool ScriptNavBarOptionCombo::IsEqual(const ScriptNavBarOption& other) const
{
    // Two options with the same chosen text still differ if their lists or indexes differ. The
    // cast waits for the base comparison to succeed.
    return ScriptNavBarOption::IsEqual(other) &&
           Attributes::Equal(GetAttributeTable(), *this, static_cast<const ScriptNavBarOptionCombo&>(other));
}

CString ScriptNavBarOptionCombo::GetTypeName() const
{
    CString name(u"Combo: ");
    for (INT_PTR i = 0; i < INT_PTR(m_Values.size()); ++i) {
        // The separator goes before each entry but the first: two entries, left and right, give
        // "Combo: left | right", and an empty list gives just the prefix.
        if (i > 0)
            name += u" | ";
        name += m_Values[i];
    }
    return name;
}

CString ScriptNavBarOptionCombo::GetValueText() const
{
    // The test covers negative indexes and the empty list, where even the default index 0 has no
    // entry.
    return m_nIndex >= 0 && m_nIndex < INT_PTR(m_Values.size()) ? m_Values[m_nIndex] : CString();
}

int ScriptNavBarOptionCombo::FindValue(const CString& text) const
{
    for (INT_PTR i = 0; i < INT_PTR(m_Values.size()); ++i) {
        if (m_Values[i] == text)
            return static_cast<int>(i);
    }
    // With duplicates the lowest position wins. Check for -1 before passing the result to
    // SetIndex, as GetValueText would then be empty.
    return -1;
}

CString ScriptNavBarOptionCombo::GetExportValue(INavBarExporter*, bool, const WebEditCommand*) const
{
    // The third entry gives 2, or '2' in quotes for FlashVars.
    const CString number = FormatNavBarText(u"%d", m_nIndex);
    return GetExportMethod() == ScriptNavBarExportMethod::FlashVars ? JsQuote(number) : number;
}

bool ScriptNavBarOptionCombo::ExchangeProperties(PropertyExchange& ex)
{
    ScriptNavBarOption::ExchangeProperties(ex);
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    return true;
}

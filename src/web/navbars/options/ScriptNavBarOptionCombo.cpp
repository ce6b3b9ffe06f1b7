#include "web/navbars/options/ScriptNavBarOptionCombo.h"

#include <QVector>

#include "model/PropertyFunctions.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "web/navbars/options/NavBarScriptText.h"

IMPLEMENT_SERIAL(ScriptNavBarOptionCombo, ScriptNavBarOption, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr const char16_t* kValuesKey = u"Values";
constexpr const char16_t* kItemKey = u"_item";
constexpr const char16_t* kEntryKey = u"Value";
} // namespace

ScriptNavBarOptionCombo::ScriptNavBarOptionCombo(const CString& name, const CString& description, bool hidden,
                                                 bool exported, ScriptNavBarExportMethod method,
                                                 const CStringArray& values, int index)
    : ScriptNavBarOption(name, description, hidden, exported, method), m_nIndex(index)
{
    m_Values.Copy(values);
}

ScriptNavBarOptionCombo::ScriptNavBarOptionCombo(const ScriptNavBarOptionCombo& other) : ScriptNavBarOption(other)
{
    m_nIndex = other.m_nIndex;
    m_Values.Copy(other.m_Values);
}

void ScriptNavBarOptionCombo::Assign(const ScriptNavBarOptionCombo& other)
{
    ScriptNavBarOption::Assign(other);
    m_nIndex = other.m_nIndex;
    m_Values.Copy(other.m_Values);
}

bool ScriptNavBarOptionCombo::IsEqual(const ScriptNavBarOption& other) const
{
    if (!ScriptNavBarOption::IsEqual(other))
        return false;
    const auto& that = static_cast<const ScriptNavBarOptionCombo&>(other);
    if (m_nIndex != that.m_nIndex || m_Values.GetSize() != that.m_Values.GetSize())
        return false;
    for (INT_PTR i = 0; i < m_Values.GetSize(); ++i) {
        if (m_Values[i] != that.m_Values[i])
            return false;
    }
    return true;
}

CString ScriptNavBarOptionCombo::GetTypeName() const
{
    CString name(u"Combo: ");
    for (INT_PTR i = 0; i < m_Values.GetSize(); ++i) {
        if (i > 0)
            name += u" | ";
        name += m_Values[i];
    }
    return name;
}

CString ScriptNavBarOptionCombo::GetValueText() const
{
    return m_nIndex >= 0 && m_nIndex < m_Values.GetSize() ? m_Values[m_nIndex] : CString();
}

int ScriptNavBarOptionCombo::FindValue(const CString& text) const
{
    for (INT_PTR i = 0; i < m_Values.GetSize(); ++i) {
        if (m_Values[i] == text)
            return static_cast<int>(i);
    }
    return -1;
}

CString ScriptNavBarOptionCombo::GetExportValue(INavBarExporter*, bool, const WebEditCommand*) const
{
    const CString number = FormatNavBarText(u"%d", m_nIndex);
    return GetExportMethod() == ScriptNavBarExportMethod::FlashVars ? JsQuote(number) : number;
}

bool ScriptNavBarOptionCombo::ExchangeProperties(PropertyExchange& ex)
{
    ScriptNavBarOption::ExchangeProperties(ex);
    Exchange(ex, u"Index", m_nIndex, 0);
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        if (m_Values.GetSize() > 0) {
            IClassProperty* values = node->AddChild(kValuesKey);
            for (INT_PTR i = 0; i < m_Values.GetSize(); ++i)
                values->AddChild(kItemKey)->SetValue(kEntryKey, CVariant(m_Values[i]));
        }
    } else if (IClassProperty* values = node->FindChild(kValuesKey)) {
        QVector<IClassProperty*> items;
        values->GetChildren(kItemKey, items);
        m_Values.RemoveAll();
        for (IClassProperty* item : items) {
            CString entry;
            ReadStringValue(item, kEntryKey, entry);
            m_Values.Add(entry);
        }
    }
    return true;
}

#include "web/navbars/options/ScriptNavBarOptionArray.h"

#include "platform/kernel/IClassProperty.h"
#include "web/navbars/options/NavBarScriptText.h"

IMPLEMENT_SERIAL(ScriptNavBarOptionArray, ScriptNavBarOption, VERSIONABLE_SCHEMA | 10)

ScriptNavBarOptionArray::ScriptNavBarOptionArray(const CString& name, const CString& description, bool hidden,
                                                 bool exported, const ScriptNavBarOption* baseOption,
                                                 const ScriptNavBarOptionList& elements)
    : ScriptNavBarOption(name, description, hidden, exported,
                         baseOption ? baseOption->GetExportMethod() : ScriptNavBarExportMethod::Normal),
      m_pBaseOption(CloneOrNull(baseOption))
{
    m_Elements.Assign(elements);
}

ScriptNavBarOptionArray::ScriptNavBarOptionArray(const ScriptNavBarOptionArray& other)
    : ScriptNavBarOption(other), m_pBaseOption(CloneOrNull(other.m_pBaseOption.get()))
{
    m_Elements.Assign(other.m_Elements);
}

ScriptNavBarOptionArray::~ScriptNavBarOptionArray() = default;

void ScriptNavBarOptionArray::Assign(const ScriptNavBarOptionArray& other)
{
    ScriptNavBarOption::Assign(other);
    SetBaseOption(other.m_pBaseOption.get());
    m_Elements.Assign(other.m_Elements);
}

bool ScriptNavBarOptionArray::IsEqual(const ScriptNavBarOption& other) const
{
    if (!ScriptNavBarOption::IsEqual(other))
        return false;
    const auto& that = static_cast<const ScriptNavBarOptionArray&>(other);
    const bool sameBase = (!m_pBaseOption && !that.m_pBaseOption) ||
                          (m_pBaseOption && that.m_pBaseOption && m_pBaseOption->IsEqual(*that.m_pBaseOption));
    return sameBase && m_Elements.IsEqual(that.m_Elements);
}

void ScriptNavBarOptionArray::SetBaseOption(const ScriptNavBarOption* option)
{
    if (option != m_pBaseOption.get())
        m_pBaseOption = CloneOrNull(option);
}

CString ScriptNavBarOptionArray::GetTypeName() const
{
    return m_pBaseOption ? u"Array of " + m_pBaseOption->GetTypeName() : CString(u"Undefined array");
}

CString ScriptNavBarOptionArray::GetValueText() const
{
    CString text(u"{");
    for (int i = 0; i < m_Elements.GetCount(); ++i) {
        if (i > 0)
            text += u",";
        text += m_Elements.GetAt(i)->GetValueText();
    }
    return text + u"}";
}

CString ScriptNavBarOptionArray::GetExportValue(INavBarExporter* exporter, bool flash,
                                                const WebEditCommand* command) const
{
    if (!m_pBaseOption)
        return CString();
    CString text(u"[");
    bool first = true;
    for (int i = 0; i < m_Elements.GetCount(); ++i) {
        const ScriptNavBarOption* element = m_Elements.GetAt(i);
        const CString value = element->GetExportValue(exporter, flash, command);
        if (value.IsEmpty())
            continue;
        if (!first)
            text += u",";
        text += WrapExportValue(element->GetExportMethod(), value);
        first = false;
    }
    return text + u"]";
}

bool ScriptNavBarOptionArray::ExchangeProperties(PropertyExchange& ex)
{
    ScriptNavBarOption::ExchangeProperties(ex);
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        WriteObjectProperty(node, u"BaseOption", m_pBaseOption.get());
        m_Elements.GetProperties(node->AddChild(u"Array"));
        return true;
    }
    ReadHeldObjectProperty(node, u"BaseOption", m_pBaseOption);
    if (IClassProperty* elements = node->FindChild(u"Array"))
        return m_Elements.SetProperties(elements);
    return true;
}

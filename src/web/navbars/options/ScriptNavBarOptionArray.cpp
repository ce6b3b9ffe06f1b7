/*
 * Implements an option that holds a list of other options and publishes them as one script array.
 * The base option supplies the type name and decides whether the array is defined at all, while
 * the published values come from the elements, each formatting itself. Copying, comparing and
 * exchanging let the base class handle its fields first and then run over this class's own table.
 */
#include "web/navbars/options/ScriptNavBarOptionArray.h"

#include "platform/kernel/AttributeTable.h"
#include "web/navbars/options/NavBarScriptText.h"
#include "web/navbars/options/ScriptNavBarOptionRows.h"

IMPLEMENT_SERIAL(ScriptNavBarOptionArray, ScriptNavBarOption, VERSIONABLE_SCHEMA | 10)

const AttributeTable<ScriptNavBarOptionArray>& ScriptNavBarOptionArray::GetAttributeTable()
{
    using namespace Attr;
    using Self = ScriptNavBarOptionArray;
    using ScriptNavBarRows::kOption;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ScriptNavBarOptionArray), &ScriptNavBarOption::GetAttributeTable(),
        Field(&Self::m_pBaseOption, u"BaseOption",
              ScriptNavBarRows::HeldObject<ScriptNavBarOption>{&ScriptNavBarRows::Options::OtherOption}, nullptr,
              kOption),
        // An element that does not read refuses the array.
        Field(&Self::m_Elements, u"Array", ScriptNavBarRows::Options{{}, true}, ScriptNavBarOptionList(), kOption));
    return table;
}

// The base option may be null. The export method is taken from it only here; a later SetBaseOption
// leaves the array's method as it is.
ScriptNavBarOptionArray::ScriptNavBarOptionArray(const CString& name, const CString& description, bool hidden,
                                                 bool exported, const ScriptNavBarOption* baseOption,
                                                 const ScriptNavBarOptionList& elements)
    : ScriptNavBarOption(name, description, hidden, exported,
                         baseOption ? baseOption->GetExportMethod() : ScriptNavBarExportMethod::Normal),
      m_pBaseOption(CloneOrNull(baseOption))
{
    m_Elements.Assign(elements);
}

ScriptNavBarOptionArray::ScriptNavBarOptionArray(const ScriptNavBarOptionArray& other) : ScriptNavBarOption(other)
{
    // The base constructor has copied the base fields only; the pattern and the elements are still
    // empty until this call.
    Attributes::Copy(GetAttributeTable(), *this, other);
}

ScriptNavBarOptionArray::~ScriptNavBarOptionArray() = default;

void ScriptNavBarOptionArray::Assign(const ScriptNavBarOptionArray& other)
{
    ScriptNavBarOption::Assign(other);
    Attributes::Copy(GetAttributeTable(), *this, other);
}

bool ScriptNavBarOptionArray::IsEqual(const ScriptNavBarOption& other) const
{
    if (!ScriptNavBarOption::IsEqual(other))
        return false;
    // The base comparison has already established that both have the same run-time class, which
    // the cast depends on.
    return Attributes::Equal(GetAttributeTable(), *this, static_cast<const ScriptNavBarOptionArray&>(other));
}

void ScriptNavBarOptionArray::SetBaseOption(const ScriptNavBarOption* option)
{
    // Passing the held option leaves it in place. Another option, or null, destroys the held one,
    // and pointers obtained from GetBaseOption end with it.
    if (option != m_pBaseOption.get())
        m_pBaseOption = CloneOrNull(option);
}

CString ScriptNavBarOptionArray::GetTypeName() const
{
    // Nested arrays build the name recursively, so an array of arrays begins with "Array of Array
    // of ".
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
    // An undefined array gives an empty text, whereas a defined one without any non-empty values
    // gives "[]".
    if (!m_pBaseOption)
        return CString();
    CString text(u"[");
    bool first = true;
    for (int i = 0; i < m_Elements.GetCount(); ++i) {
        const ScriptNavBarOption* element = m_Elements.GetAt(i);
        const CString value = element->GetExportValue(exporter, flash, command);
        if (value.IsEmpty())
            continue;
        // The index cannot decide about the comma, because leading elements may have been skipped:
        // the Normal values "", "1" and "2" give "[1,2]".
        if (!first)
            text += u",";
        // The element's own method counts, not the array's: CSS text is quoted, JS pairs get
        // braces and other text goes in unchanged.
        text += WrapExportValue(element->GetExportMethod(), value);
        first = false;
    }
    return text + u"]";
}

bool ScriptNavBarOptionArray::ExchangeProperties(PropertyExchange& ex)
{
    ScriptNavBarOption::ExchangeProperties(ex);
    // The base exchange returns true in every case, so the result rests on this class's rows
    // alone.
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}

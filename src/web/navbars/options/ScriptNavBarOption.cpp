/*
 * Implements what option types share: copying, comparing, storing and publishing the base fields.
 * One attribute table describes those fields, and copying, equality and property exchange all run
 * over it. Publishing goes through CollectExport, which finds the record for the option's name and
 * appends the text that a derived type returns from GetExportValue. Editing calls are looked up by
 * run-time class in a table of functions, so no dialog is called directly from here.
 */
#include "web/navbars/options/ScriptNavBarOption.h"

#include "document/IDocumentHost.h"
#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebExportWarningList.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/StringFormat.h"
#include "web/navbars/options/INavBarExporter.h"
#include "web/navbars/options/NavBarScriptText.h"
#include "web/navbars/options/ScriptNavBarOptionEditors.h"
#include "web/navbars/options/ScriptNavBarOptionRows.h"

IMPLEMENT_DYNAMIC(ScriptNavBarOption, VCObject)

namespace {
constexpr int kMixedFormatsWarning = 10;
} // namespace

const AttributeTable<ScriptNavBarOption>& ScriptNavBarOption::GetAttributeTable()
{
    using namespace Attr;
    using Self = ScriptNavBarOption;
    // Built on the first call and shared by all options. A value equal to the default given here
    // is left out when storing, which StoreAgainstKindDefaults makes up for in kinds with other
    // defaults.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ScriptNavBarOption), nullptr,
        Field(&Self::m_strName, u"Name", String{}, CString(), ScriptNavBarRows::kOption),
        Field(&Self::m_strDescription, u"Description", String{}, CString(), ScriptNavBarRows::kOption),
        Field(&Self::m_bHidden, u"Hidden", Bool{}, false, ScriptNavBarRows::kOption),
        Field(&Self::m_bExported, u"Exported", Bool{}, true, ScriptNavBarRows::kOption),
        Field(&Self::m_ExportMethod, u"ExportMethod", ScriptNavBarRows::ExportMethod{},
              ScriptNavBarExportMethod::Normal, ScriptNavBarRows::kOption));
    return table;
}

void AddNavBarWarning(INavBarExporter* exporter, int kind, const CString& text, const WebEditCommand* command)
{
    if (exporter)
        exporter->GetWarnings().AddWarning(kind, text, command ? command->Clone() : nullptr);
}

void ExchangeEnumName(PropertyExchange& ex, const char16_t* key, int& value, int def,
                      std::span<const Kernel::EnumName> names)
{
    if (ex.IsStoring()) {
        CP_PutEnum(ex.GetNode(), key, value, def, names);
        return;
    }
    // The value is overwritten on a miss too, so a caller whose field starts out differently has
    // to pass that start value as def.
    if (!CP_GetEnum(ex.GetNode(), key, value, def, names))
        value = def;
}

ScriptNavBarOption::ScriptNavBarOption(const CString& name, const CString& description, bool hidden,
                                       bool exported, ScriptNavBarExportMethod method)
    : m_strName(name), m_strDescription(description), m_bHidden(hidden), m_bExported(exported),
      m_ExportMethod(method)
{
}

ScriptNavBarOption::ScriptNavBarOption(const ScriptNavBarOption& other) : VCObject(other)
{
    // The fields start from their initialisers and are then filled through the table, so a field
    // without a row there would not be copied.
    Assign(other);
}

void ScriptNavBarOption::Assign(const ScriptNavBarOption& other)
{
    Attributes::Copy(GetAttributeTable(), *this, other);
}

bool ScriptNavBarOption::IsEqual(const ScriptNavBarOption& other) const
{
    // The class test comes first because derived types cast other to their own type once this has
    // returned true.
    return GetRuntimeClass() == other.GetRuntimeClass() &&
           Attributes::Equal(GetAttributeTable(), *this, other);
}

CString ScriptNavBarOption::GetExportValue(INavBarExporter*, bool, const WebEditCommand*) const
{
    return CString();
}

ScriptNavBarExportVariable& ScriptNavBarOption::FindOwnVariable(ScriptNavBarExportVariables& variables,
                                                                INavBarExporter* exporter,
                                                                const WebEditCommand* command) const
{
    ScriptNavBarExportVariable& variable = FindExportVariable(variables, m_strName, m_ExportMethod);
    // The record keeps the method of the option that came first. If one option publishes a name as
    // CSS and a later one as JS, the record stays CSS and the later option raises the warning, but
    // its value is still added by CollectExport.
    if (exporter && variable.ExportMethod != m_ExportMethod && IDocumentHost::WizardMode())
        AddNavBarWarning(exporter, kMixedFormatsWarning,
                         FormatNavBarText(u"Mixed export formats for variable %s", m_strName), command);
    return variable;
}

void ScriptNavBarOption::CollectExport(ScriptNavBarExportVariables& variables, INavBarExporter* exporter,
                                       bool flash, bool, const WebEditCommand* command) const
{
    ScriptNavBarExportVariable& variable = FindOwnVariable(variables, exporter, command);
    // An empty text is added as well, so the record gets one value for each option that passes
    // through here.
    variable.Values.push_back(GetExportValue(exporter, flash, command));
}

EditableListCtrlItem* ScriptNavBarOption::CreateListItem(IDornelDoc* context)
{
    const ScriptNavBarOptionEditors* editors = ScriptNavBarOptionEditors::Find(GetRuntimeClass());
    // A registered type may leave out single functions, so both the entry and its pointer are
    // tested.
    return editors && editors->CreateListItem ? editors->CreateListItem(*this, context) : nullptr;
}

bool ScriptNavBarOption::ApplyListItem(EditableListCtrlItem& item)
{
    const ScriptNavBarOptionEditors* editors = ScriptNavBarOptionEditors::Find(GetRuntimeClass());
    return editors && editors->ApplyListItem && editors->ApplyListItem(*this, item);
}

bool ScriptNavBarOption::EditDefinition(IDornelDoc* context, CWnd* parent)
{
    const ScriptNavBarOptionEditors* editors = ScriptNavBarOptionEditors::Find(GetRuntimeClass());
    return editors && editors->EditDefinition && editors->EditDefinition(*this, context, parent);
}

CString ScriptNavBarOption::GetDisplayLabel() const
{
    return m_bHidden ? m_strDescription + u" (**HIDDEN**)" : m_strDescription;
}

CString ScriptNavBarOption::GetExportUrl(INavBarExporter* exporter, const CString& path) const
{
    return MakeExportUrl(m_ExportMethod, exporter, path);
}

// Puts nothing into the archive; the fields travel through ExchangeProperties.
void ScriptNavBarOption::Serialize(CArchive&)
{
}

bool ScriptNavBarOption::ExchangeProperties(PropertyExchange& ex)
{
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    return true;
}

void ScriptNavBarOption::StoreAgainstKindDefaults(PropertyExchange& ex, bool hiddenByDefault, bool exportedByDefault)
{
    // There is nothing to add when reading, or when the node writes defaults too, as the base
    // exchange has then stored both keys.
    if (!ex.IsStoring() || ex.GetNode()->WritesAllValues())
        return;
    // Only false needs help: it equals the common default and was left out, so a kind that starts
    // hidden would read back as hidden. A value of true has already been stored by the base
    // exchange.
    if (hiddenByDefault && !m_bHidden)
        ExchangeAlways(ex, u"Hidden", m_bHidden, false);
    // The mirror case: true is the common default here, so without this key a kind that starts as
    // not exported would come back that way.
    if (!exportedByDefault && m_bExported)
        ExchangeAlways(ex, u"Exported", m_bExported, true);
}

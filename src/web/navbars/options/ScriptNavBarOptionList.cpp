/*
 * Owns an ordered sequence of options and turns them into script, style sheet text and flash
 * variables. CollectExport lets the exported options add their values to a collection of
 * variables; WriteExport then joins the values of each variable and routes the result by export
 * method. Names may repeat, and a lookup by name takes the first match, so order matters for
 * lookup as well as for comparison. The list is saved as one child node per option and rebuilt
 * from those nodes.
 */
#include "web/navbars/options/ScriptNavBarOptionList.h"

#include <QVector>

#include <map>

#include "document/IDocumentHost.h"
#include "model/PropertyFunctions.h"
#include "model/forms/NameValueList.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/RememberedCast.h"
#include "web/navbars/options/NavBarScriptText.h"
#include "web/navbars/options/ScriptNavBarOption.h"
#include "web/navbars/options/ScriptNavBarOptionBool.h"
#include "web/navbars/options/ScriptNavBarOptionInt.h"
#include "web/navbars/options/ScriptNavBarOptionResourceFile.h"
#include "web/navbars/options/ScriptNavBarOptionString.h"

IMPLEMENT_SERIAL(ScriptNavBarOptionList, VCObject, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr const char16_t* kItemKey = u"_item";
constexpr int kMultipleValuesWarning = 10;

// WriteExport uses this to decide when a further value deserves a warning; the CSS, CSSFile and JS
// methods may combine several values.
bool IsSingleValueMethod(ScriptNavBarExportMethod method)
{
    return method == ScriptNavBarExportMethod::Normal || method == ScriptNavBarExportMethod::Flash ||
           method == ScriptNavBarExportMethod::FlashVars;
}

// A value enclosed in apostrophes becomes the same text in double quotes.
CString ToQuoteMode(const CString& value)
{
    const QString& text = value.ToQString();
    // Text without an apostrophe at both ends passes through unchanged, so plain numbers stay as
    // they are.
    if (text.size() < 1 || !text.startsWith(u'\'') || !text.endsWith(u'\''))
        return value;
    qsizetype first = 0;
    qsizetype last = text.size();
    // Whole runs of apostrophes are stripped at each end, and the bounds keep the two loops from
    // crossing: 'abc' becomes "abc", and a lone apostrophe leaves first and last both at 1, which
    // gives an empty pair of double quotes.
    while (first < last && text.at(first) == u'\'')
        ++first;
    while (last > first && text.at(last - 1) == u'\'')
        --last;
    return CString(QStringLiteral("\"") + text.mid(first, last - first) + QStringLiteral("\""));
}
} // namespace

ScriptNavBarOptionList::ScriptNavBarOptionList() = default;

ScriptNavBarOptionList::ScriptNavBarOptionList(const ScriptNavBarOptionList& other) : VCObject(other)
{
    Assign(other);
}

ScriptNavBarOptionList::~ScriptNavBarOptionList() = default;

ScriptNavBarOptionList* ScriptNavBarOptionList::Clone() const
{
    return new ScriptNavBarOptionList(*this);
}

void ScriptNavBarOptionList::Assign(const ScriptNavBarOptionList& other)
{
    // Clear would otherwise destroy the very options about to be copied.
    if (&other == this)
        return;
    Clear();
    for (const auto& option : other.m_options)
        AppendClone(*option);
}

void ScriptNavBarOptionList::Clear()
{
    m_options.clear();
}

// Takes ownership of the option. Null is ignored, so the loops over m_options can dereference each
// entry without a test.
void ScriptNavBarOptionList::Append(ScriptNavBarOption* option)
{
    if (option)
        m_options.emplace_back(option);
}

// Copies through the virtual Clone, so the derived type is kept and the caller's option stays its
// own.
void ScriptNavBarOptionList::AppendClone(const ScriptNavBarOption& option)
{
    Append(option.Clone());
}

// Returns the first option with this exact name, or null. The list keeps ownership, so the pointer
// dies with Remove, Clear, Assign or SetProperties.
ScriptNavBarOption* ScriptNavBarOptionList::Find(const CString& name) const
{
    for (const auto& option : m_options) {
        if (option->GetName() == name)
            return option.get();
    }
    return nullptr;
}

bool ScriptNavBarOptionList::GetStringValue(const CString& name, CString& value) const
{
    // The cast fails both for a missing name and for an option of another type; value is then left
    // untouched. Only the first option of that name is examined, here and in the two getters
    // below.
    if (const auto* option = dynamic_cast<const ScriptNavBarOptionString*>(Find(name))) {
        value = option->GetValue();
        return true;
    }
    return false;
}

bool ScriptNavBarOptionList::GetIntValue(const CString& name, int& value) const
{
    if (const auto* option = dynamic_cast<const ScriptNavBarOptionInt*>(Find(name))) {
        value = option->GetValue();
        return true;
    }
    return false;
}

bool ScriptNavBarOptionList::GetBoolValue(const CString& name, bool& value) const
{
    if (const auto* option = dynamic_cast<const ScriptNavBarOptionBool*>(Find(name))) {
        value = option->GetValue();
        return true;
    }
    return false;
}

// Destroys the first match only; a second option of the same name stays and becomes the one Find
// returns.
bool ScriptNavBarOptionList::Remove(const CString& name)
{
    for (auto it = m_options.begin(); it != m_options.end(); ++it) {
        if ((*it)->GetName() == name) {
            m_options.erase(it);
            return true;
        }
    }
    return false;
}

// Takes the first resource file option out of the list and passes ownership to the caller, or
// returns null if there is none. The pointer is released before the erase, which would otherwise
// delete the object being returned.
ScriptNavBarOptionResourceFile* ScriptNavBarOptionList::DetachResourceFile()
{
    for (auto it = m_options.begin(); it != m_options.end(); ++it) {
        if (auto* resource = dynamic_cast<ScriptNavBarOptionResourceFile*>(it->get())) {
            (void)it->release();
            m_options.erase(it);
            return resource;
        }
    }
    return nullptr;
}

bool ScriptNavBarOptionList::HasResourceFile() const
{
    for (const auto& option : m_options) {
        if (dynamic_cast<const ScriptNavBarOptionResourceFile*>(option.get()))
            return true;
    }
    return false;
}

bool ScriptNavBarOptionList::HasOptions(bool includeHidden) const
{
    for (const auto& option : m_options) {
        if (includeHidden || !option->IsHidden())
            return true;
    }
    return false;
}

// Compares position by position, so the same options in a different order are unequal.
bool ScriptNavBarOptionList::IsEqual(const ScriptNavBarOptionList& other) const
{
    if (m_options.size() != other.m_options.size())
        return false;
    for (size_t i = 0; i < m_options.size(); ++i) {
        if (!m_options[i]->IsEqual(*other.m_options[i]))
            return false;
    }
    return true;
}

void ScriptNavBarOptionList::CollectExport(ScriptNavBarExportVariables& variables, INavBarExporter* exporter,
                                           bool flash, bool quoteMode, const WebEditCommand* command) const
{
    for (const auto& option : m_options) {
        // Options not marked as exported leave no trace in the output, whether hidden or not.
        if (option->IsExported())
            option->CollectExport(variables, exporter, flash, quoteMode, command);
    }
}

void ScriptNavBarOptionList::WriteExport(CString& script, CString& css, NameValueList& flashVars,
                                         INavBarExporter* exporter, bool flash, bool quoteMode,
                                         const WebEditCommand* command) const
{
    ScriptNavBarExportVariables variables;
    CollectExport(variables, exporter, flash, quoteMode, command);
    const bool wizard = IDocumentHost::WizardMode();
    for (const ScriptNavBarExportVariable& variable : variables) {
        CString joined;
        for (const CString& value : variable.Values) {
            CString part = value;
            // The test is on the text so far, not on the position, so empty leading values cause
            // neither a warning nor a comma. Three non-empty values of a Normal variable raise two
            // warnings in wizard mode and are still run together.
            if (!joined.IsEmpty()) {
                if (wizard && exporter && IsSingleValueMethod(variable.ExportMethod))
                    AddNavBarWarning(exporter, kMultipleValuesWarning,
                                     FormatNavBarText(u"Multiple values in normal/flash export mode for variable %s",
                                                      variable.Name),
                                     command);
                // JS parts are entries of an object and need commas between them; skipping empty
                // ones avoids a doubled comma. The parts 'a':1, nothing and 'b':2 give
                // 'a':1,'b':2.
                if (variable.ExportMethod == ScriptNavBarExportMethod::JS && !part.IsEmpty())
                    joined += u",";
            }
            if (quoteMode)
                part = ToQuoteMode(part);
            joined += part;
        }
        // Wrapping waits until all values are joined, so it encloses the whole variable and not
        // each part.
        joined = WrapExportValue(variable.ExportMethod, joined);
        switch (variable.ExportMethod) {
        case ScriptNavBarExportMethod::CSSFile:
            // The variable name serves as the selector: .menu with the text color:red; becomes
            // .menu{color:red;} and a line break. An empty text writes no rule at all.
            if (!joined.IsEmpty())
                css += variable.Name + u"{" + joined + u"}\r\n";
            break;
        case ScriptNavBarExportMethod::FlashVars:
            flashVars.SetValue(variable.Name, joined);
            break;
        default:
            // The comma depends on what the caller's string already holds, so several lists can
            // append to one script in turn.
            if (!script.IsEmpty())
                script += u",";
            script += (quoteMode ? JsonQuote(variable.Name) : JsQuote(variable.Name)) + u":" + joined;
            break;
        }
    }
}

bool ScriptNavBarOptionList::CheckExportConflicts(const CString& prefix, CString& messages) const
{
    // Keeps the method of the first exported option of each name. emplace leaves an existing entry
    // alone, so later options are compared with that first one: for CSS, CSS and JS under one
    // name, the second passes and the third adds a message.
    std::map<QString, ScriptNavBarExportMethod> methods;
    bool clean = true;
    for (const auto& option : m_options) {
        if (!option->IsExported())
            continue;
        const auto [found, inserted] = methods.emplace(option->GetName().ToQString(), option->GetExportMethod());
        if (inserted)
            continue;
        // Repeating a name with the same method is accepted, except for Normal, which has its own
        // message. The loop goes on after a conflict, so one call reports them all.
        if (found->second != option->GetExportMethod()) {
            messages += FormatNavBarText(u"The variable %s.%s has multiple export types.\r\n", prefix,
                                         option->GetName());
            clean = false;
        } else if (option->GetExportMethod() == ScriptNavBarExportMethod::Normal) {
            messages += FormatNavBarText(u"The variable %s.%s has multiple options but uses a Normal export type.\r\n",
                                         prefix, option->GetName());
            clean = false;
        }
    }
    return clean;
}

// Writes nothing to the archive; the contents travel through GetProperties and SetProperties.
void ScriptNavBarOptionList::Serialize(CArchive&)
{
}

bool ScriptNavBarOptionList::GetProperties(IClassProperty* node)
{
    // The run-time class name goes along with each option because the list mixes derived types.
    for (const auto& option : m_options)
        node->AddChild(kItemKey)->PutObject(option->GetRuntimeClassName(), option.get());
    return true;
}

bool ScriptNavBarOptionList::SetProperties(IClassProperty* node)
{
    // The old contents go first, so loading replaces the list even if some items then fail.
    Clear();
    QVector<IClassProperty*> items;
    node->GetChildren(kItemKey, items);
    bool complete = true;
    for (IClassProperty* item : items) {
        IPropHandler* read = nullptr;
        // An unreadable item is skipped, not fatal: the others are still appended in their stored
        // order, and the false result reports that something was left out.
        if (!item->TakeObject(read, RUNTIME_CLASS(ScriptNavBarOption)) || !read) {
            complete = false;
            continue;
        }
        auto* option = Kernel::RememberedCast<ScriptNavBarOption>(read);
        if (!option) {
            // The object has been taken from the item but will not enter the list, so it has to be
            // given up here or nobody would own it.
            item->DiscardObject(read);
            complete = false;
            continue;
        }
        // From here on the list owns the option.
        Append(option);
    }
    return complete;
}

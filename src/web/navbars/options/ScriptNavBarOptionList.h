#pragma once

#include <memory>
#include <vector>

#include "platform/common/VCObject.h"
#include "platform/mfc/CString.h"
#include "web/navbars/options/ScriptNavBarExportVariable.h"

class INavBarExporter;
class NameValueList;
class ScriptNavBarOption;
class ScriptNavBarOptionResourceFile;
class WebEditCommand;

// The ordered, owning list of a node's options. Names need not be unique:
// the values of same-named options are joined into one published variable.
class ScriptNavBarOptionList : public VCObject
{
    DECLARE_SERIAL(ScriptNavBarOptionList)

public:
    ScriptNavBarOptionList();
    ScriptNavBarOptionList(const ScriptNavBarOptionList& other);
    ScriptNavBarOptionList& operator=(const ScriptNavBarOptionList& other)
    {
        Assign(other);
        return *this;
    }
    ~ScriptNavBarOptionList() override;

    ScriptNavBarOptionList* Clone() const;
    // Clones of the other's options in place of this list's.
    void Assign(const ScriptNavBarOptionList& other);
    void Clear();
    // Takes ownership.
    void Append(ScriptNavBarOption* option);
    void AppendClone(const ScriptNavBarOption& option);

    int GetCount() const { return static_cast<int>(m_options.size()); }
    ScriptNavBarOption* GetAt(int index) const { return m_options.at(static_cast<size_t>(index)).get(); }

    // The first option of the name (exact), or null.
    ScriptNavBarOption* Find(const CString& name) const;
    bool Contains(const CString& name) const { return Find(name) != nullptr; }
    // The value of the first option of the name when it is of that type.
    bool GetStringValue(const CString& name, CString& value) const;
    bool GetIntValue(const CString& name, int& value) const;
    bool GetBoolValue(const CString& name, bool& value) const;
    // Deletes the first option of the name.
    bool Remove(const CString& name);
    // Takes the first resource-file option out; the caller owns it.
    ScriptNavBarOptionResourceFile* DetachResourceFile();
    // Whether the list makes its bar a Flash movie.
    bool HasResourceFile() const;
    // Any option users see, or any at all when hidden ones count.
    bool HasOptions(bool includeHidden) const;
    // Same count, each option equal to the one at its position.
    bool IsEqual(const ScriptNavBarOptionList& other) const;

    // Every exported option's value into the record of its name.
    void CollectExport(ScriptNavBarExportVariables& variables, INavBarExporter* exporter, bool flash, bool quoteMode,
                       const WebEditCommand* command) const;
    // The members of the options object into script (without braces),
    // CSS File rules appended to css, FlashVars pairs set in flashVars.
    void WriteExport(CString& script, CString& css, NameValueList& flashVars, INavBarExporter* exporter, bool flash,
                     bool quoteMode, const WebEditCommand* command) const;
    // The designer's check: same-named exported options of differing
    // methods, or of the Normal method; false when it added messages.
    bool CheckExportConflicts(const CString& prefix, CString& messages) const;

    void Serialize(CArchive& ar) override;
    // One "_item" child per option, with its class name.
    bool GetProperties(IClassProperty* node) override;
    // Reads every "_item" child; an item that is no option is skipped and
    // the answer is false.
    bool SetProperties(IClassProperty* node) override;

private:
    std::vector<std::unique_ptr<ScriptNavBarOption>> m_options;
};

#pragma once

#include <memory>

#include "model/PropertyFunctions.h"
#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"
#include "web/navbars/options/ScriptNavBarExportMethod.h"
#include "web/navbars/options/ScriptNavBarExportVariable.h"

template <typename Owner> class AttributeTable;

class CWnd;
class EditableListCtrlItem;
class IDornelDoc;
class INavBarExporter;
class PropertyExchange;
class WebEditCommand;

// A typed option of a script navigation bar: a variable the bar's script
// reads, with its label, whether users see it, whether and how it is
// published. Options persist only as named properties, nested under their
// owner with their class name as the stored type name.
class ScriptNavBarOption : public VCObject, public PropertyExchangeHandler
{
    DECLARE_DYNAMIC(ScriptNavBarOption)

public:
    static const AttributeTable<ScriptNavBarOption>& GetAttributeTable();

    ScriptNavBarOption() = default;
    ScriptNavBarOption(const CString& name, const CString& description, bool hidden, bool exported,
                       ScriptNavBarExportMethod method);
    ScriptNavBarOption(const ScriptNavBarOption& other);
    ~ScriptNavBarOption() override = default;

    // The five base fields.
    void Assign(const ScriptNavBarOption& other);

    // Same class and base fields; each type adds its value.
    virtual bool IsEqual(const ScriptNavBarOption& other) const;
    virtual ScriptNavBarOption* Clone() const = 0;
    // The type's name in the designer.
    virtual CString GetTypeName() const = 0;
    // The value as a short text for the editors.
    virtual CString GetValueText() const = 0;
    // The value as published by the option's method; empty here.
    virtual CString GetExportValue(INavBarExporter* exporter, bool flash,
                                   const WebEditCommand* command) const;
    // Adds the value to the record of the option's name (a warning in
    // wizard mode when the record's method differs).
    virtual void CollectExport(ScriptNavBarExportVariables& variables, INavBarExporter* exporter, bool flash,
                               bool quoteMode, const WebEditCommand* command) const;

    // Through the editor table of the option's run-time class: null, false
    // when no editor library has registered the type.
    EditableListCtrlItem* CreateListItem(IDornelDoc* context);
    bool ApplyListItem(EditableListCtrlItem& item);
    bool EditDefinition(IDornelDoc* context, CWnd* parent);

    // The description, with " (**HIDDEN**)" for a hidden option.
    CString GetDisplayLabel() const;
    // MakeExportUrl with the option's own method.
    CString GetExportUrl(INavBarExporter* exporter, const CString& path) const;

    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    const CString& GetDescription() const { return m_strDescription; }
    void SetDescription(const CString& description) { m_strDescription = description; }
    bool IsHidden() const { return m_bHidden; }
    void SetHidden(bool hidden) { m_bHidden = hidden; }
    bool IsExported() const { return m_bExported; }
    void SetExported(bool exported) { m_bExported = exported; }
    ScriptNavBarExportMethod GetExportMethod() const { return m_ExportMethod; }
    void SetExportMethod(ScriptNavBarExportMethod method) { m_ExportMethod = method; }

    void Serialize(CArchive& ar) override;

protected:
    // Only a whole option of one kind is assigned (never through the base).
    ScriptNavBarOption& operator=(const ScriptNavBarOption&) = default;
    // The base keys; each type calls it first and then passes its own.
    bool ExchangeProperties(PropertyExchange& ex) override;
    // For a kind made hidden, or not exported, by default: the base keys
    // leave out the common defaults, which would read back as the kind's
    // own, so a value differing from the kind's default is written here.
    void StoreAgainstKindDefaults(PropertyExchange& ex, bool hiddenByDefault, bool exportedByDefault);
    // The record of the name with the mixed-method warning of CollectExport.
    ScriptNavBarExportVariable& FindOwnVariable(ScriptNavBarExportVariables& variables,
                                                INavBarExporter* exporter,
                                                const WebEditCommand* command) const;

private:
    CString m_strName;
    CString m_strDescription;
    bool m_bHidden = false;
    bool m_bExported = true;
    ScriptNavBarExportMethod m_ExportMethod = ScriptNavBarExportMethod::Normal;
};

// Adds a warning of the kind, with a copy of the command, to the exporter's
// list; nothing without an exporter.
void AddNavBarWarning(INavBarExporter* exporter, int kind, const CString& text,
                      const WebEditCommand* command);
// A stored name of the table under the key: written unless the default;
// a missing name or one the table does not hold reads as the default.
void ExchangeEnumName(PropertyExchange& ex, const char16_t* key, int& value, int def,
                      std::span<const Kernel::EnumName> names);
template <typename E> void ExchangeEnumName(PropertyExchange& ex, const char16_t* key, E& value, E def)
{
    int number = static_cast<int>(value);
    ExchangeEnumName(ex, key, number, static_cast<int>(def), Kernel::EnumTraits<E>::c_names);
    value = static_cast<E>(number);
}

// An owned sub-object with its class name under the key: written unless
// null; a read object of class T replaces the held one, anything else
// leaves it.
template <typename T>
void ExchangeHeldObject(PropertyExchange& ex, const char16_t* key, std::unique_ptr<T>& object)
{
    if (ex.IsStoring())
        WriteObjectProperty(ex.GetNode(), key, object.get());
    else
        ReadHeldObjectProperty(ex.GetNode(), key, object);
}

// A copy of the object, or null.
template <typename T> std::unique_ptr<T> CloneOrNull(const T* object)
{
    return std::unique_ptr<T>(object ? static_cast<T*>(object->Clone()) : nullptr);
}

#pragma once

#include <memory>

#include "model/PropertyFunctions.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAtt.h"
#include "model/styles/ObStyleEditTree.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"

// A style attribute whose value is a drawing object kept as a copy of its
// own (the border and decoration kinds). Derived is the registered class; it
// gives, as statics, the value's copy (CopyValue), whether it has something
// to draw (IsUsable), equality (SameValue), the apply command (MakeCommand),
// the tree and description label (kLabel), the property key (kValueKey)
// and its attribute table (GetAttributeTable, one row: the value).
template <class Derived, class Value>
class ObStyleAttOwnedValue : public ObStyleAtt
{
public:
    // The other's kind id and a copy of its value.
    void CopyValuesFrom(const Derived& other)
    {
        if (&other == this)
            return;
        m_nKindId = other.m_nKindId;
        m_pValue.reset(Derived::CopyValue(other.m_pValue.get()));
    }
    const Value* GetValue() const { return m_pValue.get(); }
    bool IsUsable() const { return Derived::IsUsable(m_pValue.get()); }

    ObStyleAtt& CopyFrom(const ObStyleAtt& other) override
    {
        if (const auto* same = dynamic_cast<const Derived*>(&other))
            CopyValuesFrom(*same);
        else
            ObStyleAtt::CopyFrom(other);
        return *this;
    }
    // Null unless the style defines the kind; then always a command, which
    // takes the value away from the objects when it is not usable.
    SelectionCmd* CreateSelectionCommand(const ObStyle& style, Selection*) const override
    {
        if (!style.Defines(m_nKindId))
            return nullptr;
        return Derived::MakeCommand(IsUsable() ? m_pValue.get() : nullptr);
    }
    // The label, ticked when the style defines the kind.
    void AddToTree(ObStyleEditTree& tree, const ObStyle& style, void* parent) override
    {
        AddTreeItem(tree, CString(Derived::kLabel), parent, style.Defines(m_nKindId), this);
    }
    void AppendDescription(CString& text, const ObStyle&) const override { text += Derived::kLabel; }
    bool IsEqual(const ObStyleAtt* other) const override
    {
        if (!ObStyleAtt::IsEqual(other))
            return false;
        if (other == this)
            return true;
        const auto* same = dynamic_cast<const Derived*>(other);
        if (!same)
            return false;
        if (!m_pValue || !same->m_pValue)
            return !m_pValue && !same->m_pValue;
        return Derived::SameValue(*m_pValue, *same->m_pValue);
    }
    ObStyleAtt* CreateCopy() const override { return new Derived(static_cast<const Derived&>(*this)); }

    // Opens the kind's dialog on the value (null for none) in the document:
    // true on OK with the new value (null when the dialog leaves none) in
    // result. The dialogs' library installs it.
    using Editor = bool (*)(DornelDoc& document, const Value* value, std::unique_ptr<Value>& result);
    static void SetEditor(Editor editor) { s_editor = editor; }
    static Editor GetEditor() { return s_editor; }
    bool IsEditable() const override { return s_editor != nullptr; }
    // False without a dialog or a document to edit in, and on anything but
    // OK (the value kept); on OK the dialog's value replaces the held one,
    // and the answer tells whether there was a value or is one now.
    bool Edit(ObStyle& style) override
    {
        DornelDoc* document = style.GetDocument();
        if (!s_editor || !document)
            return false;
        std::unique_ptr<Value> result;
        if (!s_editor(*document, m_pValue.get(), result))
            return false;
        const bool had = m_pValue != nullptr;
        m_pValue = std::move(result);
        return had || m_pValue;
    }

    // Schema 1, the base record, then the value.
    void Serialize(CArchive& ar) override
    {
        VCFF::SerializeSchema(ar, kSchema, kSchema);
        ObStyleAtt::Serialize(ar);
        Attributes::Serialize(Derived::GetAttributeTable(), ar, static_cast<Derived&>(*this));
    }
    // A missing or wrongly typed value keeps the current one.
    bool ExchangeProperties(PropertyExchange& ex) override
    {
        const bool ok = ObStyleAtt::ExchangeProperties(ex);
        return Attributes::Exchange(Derived::GetAttributeTable(), ex, static_cast<Derived&>(*this)) && ok;
    }

protected:
    explicit ObStyleAttOwnedValue(int kindId) : ObStyleAtt(kindId) {}
    // Keeps a copy of the value (none for null).
    ObStyleAttOwnedValue(const Value* value, int kindId) : ObStyleAtt(kindId), m_pValue(Derived::CopyValue(value)) {}
    ObStyleAttOwnedValue(const ObStyleAttOwnedValue& other) : ObStyleAtt()
    {
        CopyValuesFrom(static_cast<const Derived&>(other));
    }
    ~ObStyleAttOwnedValue() override = default;

    std::unique_ptr<Value> m_pValue;

private:
    static constexpr int kSchema = 1;
    static inline Editor s_editor = nullptr;
};

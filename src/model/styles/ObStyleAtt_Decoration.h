#pragma once

#include <memory>

#include "model/styles/ObStyleAtt.h"

class DecorationObject;

// The border art of a style (kind 7): a copy of the front or back decoration of the object it was captured from.
class ObStyleAtt_Decoration : public ObStyleAtt
{
    DECLARE_SERIAL(ObStyleAtt_Decoration)

public:
    ObStyleAtt_Decoration();
    // Keeps a copy of the value (none for null).
    explicit ObStyleAtt_Decoration(const DecorationObject* value, int kindId = ObStyleKind::Decoration);
    ObStyleAtt_Decoration(const ObStyleAtt_Decoration& other);
    ObStyleAtt_Decoration& operator=(const ObStyleAtt_Decoration&) = delete;
    ~ObStyleAtt_Decoration() override;

    // The other's kind id and a copy of its value.
    void CopyValuesFrom(const ObStyleAtt_Decoration& other);
    const DecorationObject* GetValue() const { return m_pValue.get(); }
    // Whether the value has something to draw.
    bool IsUsable() const;
    static bool IsUsable(const DecorationObject* value);

    ObStyleAtt& CopyFrom(const ObStyleAtt& other) override;
    // Null unless the style defines the kind; then always a command, which
    // takes the value away from the objects when it is not usable.
    SelectionCmd* CreateSelectionCommand(const ObStyle& style, Selection* selection) const override;
    // "Border", ticked when the style defines the kind.
    void AddToTree(ObStyleEditTree& tree, const ObStyle& style, void* parent) override;
    void AppendDescription(CString& text, const ObStyle& style) const override;
    bool IsEqual(const ObStyleAtt* other) const override;
    ObStyleAtt* CreateCopy() const override;
    // No dialog edits the value here.
    bool IsEditable() const override { return false; }
    CString GetValueCellText() const override;

    // Schema 1, the base record, then the value.
    void Serialize(CArchive& ar) override;
    // "Decoration".
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

private:
    std::unique_ptr<DecorationObject> m_pValue;
};

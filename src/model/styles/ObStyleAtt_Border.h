#pragma once

#include <memory>

#include "model/styles/ObStyleAtt.h"

class Border;

// The frame border of a style (kind 5): a corner and a side piece. Styles get one only from older documents.
class ObStyleAtt_Border : public ObStyleAtt
{
    DECLARE_SERIAL(ObStyleAtt_Border)

public:
    ObStyleAtt_Border();
    // Keeps a copy of the value (none for null).
    explicit ObStyleAtt_Border(const Border* value, int kindId = ObStyleKind::Border);
    ObStyleAtt_Border(const ObStyleAtt_Border& other);
    ObStyleAtt_Border& operator=(const ObStyleAtt_Border&) = delete;
    ~ObStyleAtt_Border() override;

    // The other's kind id and a copy of its value.
    void CopyValuesFrom(const ObStyleAtt_Border& other);
    const Border* GetValue() const { return m_pValue.get(); }
    // Whether the value has something to draw.
    bool IsUsable() const;
    static bool IsUsable(const Border* value);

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
    // "border".
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

private:
    std::unique_ptr<Border> m_pValue;
};

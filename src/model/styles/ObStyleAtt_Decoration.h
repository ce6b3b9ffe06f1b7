#pragma once

#include "model/shapes/DecorationObject.h"
#include "model/styles/ObStyleAttOwnedValue.h"

// The border art of a style (kind 7): a copy of the front or back decoration of the object it was captured from.
class ObStyleAtt_Decoration : public ObStyleAttOwnedValue<ObStyleAtt_Decoration, DecorationObject>
{
    DECLARE_SERIAL(ObStyleAtt_Decoration)

public:
    static const AttributeTable<ObStyleAtt_Decoration>& GetAttributeTable();
    ObStyleAtt_Decoration();
    explicit ObStyleAtt_Decoration(const DecorationObject* value, int kindId = ObStyleKind::Decoration);
    ObStyleAtt_Decoration(const ObStyleAtt_Decoration& other) = default;
    ObStyleAtt_Decoration& operator=(const ObStyleAtt_Decoration&) = delete;
    ~ObStyleAtt_Decoration() override;

    // A blank framed square beside the name, or "Unnamed" (no picture of
    // the decoration is drawn); the none squares and "None" without one.
    void DrawValue(QPainter& dc, const CRect& cell) const override;

    // Shown as a border, as the user knows it.
    static constexpr const char16_t* kLabel = u"Border";
    static constexpr const char16_t* kValueKey = u"Decoration";
    static DecorationObject* CopyValue(const DecorationObject* value);
    // Whether the value has something to draw.
    static bool IsUsable(const DecorationObject* value);
    using ObStyleAttOwnedValue::IsUsable;
    static bool SameValue(const DecorationObject& a, const DecorationObject& b);
    static SelectionCmd* MakeCommand(const DecorationObject* value);
};

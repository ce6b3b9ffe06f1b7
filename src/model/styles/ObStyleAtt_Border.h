#pragma once

#include "model/Border.h"
#include "model/styles/ObStyleAttOwnedValue.h"

// The frame border of a style (kind 5): a corner and a side piece. Styles get one only from older documents.
class ObStyleAtt_Border : public ObStyleAttOwnedValue<ObStyleAtt_Border, Border>
{
    DECLARE_SERIAL(ObStyleAtt_Border)

public:
    static const AttributeTable<ObStyleAtt_Border>& GetAttributeTable();
    ObStyleAtt_Border();
    explicit ObStyleAtt_Border(const Border* value, int kindId = ObStyleKind::Border);
    ObStyleAtt_Border(const ObStyleAtt_Border& other) = default;
    ObStyleAtt_Border& operator=(const ObStyleAtt_Border&) = delete;
    ~ObStyleAtt_Border() override;

    // The border's pieces in a framed swatch (the side and the corner side
    // by side when both show) and their names, else the none squares and
    // "None".
    void DrawValue(QPainter& dc, const CRect& cell) const override;

    static constexpr const char16_t* kLabel = u"Border";
    static constexpr const char16_t* kValueKey = u"border";
    static Border* CopyValue(const Border* value);
    // Whether the value has something to draw.
    static bool IsUsable(const Border* value);
    using ObStyleAttOwnedValue::IsUsable;
    static bool SameValue(const Border& a, const Border& b);
    static SelectionCmd* MakeCommand(const Border* value);

private:
    // Whether the cell shows both pieces: each has a picture and their
    // names differ.
    bool ShowsBothPieces() const;
};

#pragma once

#include "model/text/arttext/ArtTextLayout.h"

class PathTextObject;
namespace Story {
class CLayPos;
}

// The layout of one text run of a path text object: one artistic column,
// set straight and mapped onto its curve when drawn. It answers the object
// as the drawable that shows its column.
class PathTextLayout : public ArtTextLayout
{
    DECLARE_SERIAL(PathTextLayout)
public:
    PathTextLayout();
    explicit PathTextLayout(PathTextObject* owner);
    ~PathTextLayout() override = default;

    // Not owned; null for a layout read before its object attached.
    PathTextObject* GetOwner() const;
    void SetOwner(PathTextObject* owner);

    // Glyphs follow the curve: a change in a column redraws the curve's
    // area, not the column's straight box.
    void InvalidateColumnArea(void* view, int a, int b, Story::CColumn* column, const CRect& rect) override;
    // The area of the composed text between the two positions is redrawn.
    void InvalidateRange(const Story::CLayPos& from, const Story::CLayPos& to);
    // The same, and each column is drawn there.
    void DrawRange(const Story::CLayPos& from, const Story::CLayPos& to, bool erase);

    // The artistic text layout's form (schema 0: the engine's layout, then
    // the owner, which must be the path text object being read). The
    // property form holds no story: the curve brings it, or the placeholder.
    bool SetProperties(IClassProperty* node) override;
    const char* GetOutputRuntimeClassName() const override { return "PathTextLayout"; }

protected:
    const CRuntimeClass* GetOwnerClass() const override;
};

#pragma once

#include "model/text/BaseLayout.h"

class PathTextObject;

// The layout of one text run of a path text object: one artistic column,
// set straight and mapped onto its curve when drawn. It answers the object
// as the drawable that shows its column.
class PathTextLayout : public BaseLayout
{
    DECLARE_SERIAL(PathTextLayout)
public:
    PathTextLayout();
    explicit PathTextLayout(PathTextObject* owner);
    ~PathTextLayout() override = default;

    // Not owned; null for a layout read before its object attached.
    PathTextObject* GetOwner() const { return m_pOwner; }
    void SetOwner(PathTextObject* owner) { m_pOwner = owner; }

    DrawObject* GetObjectForColumn(Story::CColumn* column, void* unused) override;
    // Glyphs follow the curve: a change in a column redraws the curve's
    // area, not the column's straight box.
    void InvalidateColumnArea(void* view, int a, int b, Story::CColumn* column, const CRect& rect) override;
    // The area of the composed text between the two positions is redrawn.
    void InvalidateRange(const Story::CLayPos& from, const Story::CLayPos& to);

    // Schema 0: the engine's layout, then the owner as a reference to an
    // object already being read.
    void Serialize(CArchive& ar) override;
    const char* GetOutputRuntimeClassName() const override { return "PathTextLayout"; }

private:
    PathTextObject* m_pOwner = nullptr;
};

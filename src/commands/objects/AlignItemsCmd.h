#pragma once

#include <vector>

#include "commands/SelectionCmd.h"
#include "platform/mfc/CRect.h"
#include "model/settings/ObjectPositions.h"

// Lines the selected objects up with a reference rectangle, or spaces them
// evenly, one spread at a time.
class AlignItemsCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(AlignItemsCmd)

public:
    // Horizontal modes: 0 none, 1 left edges, 3 right edges, 5 centres,
    // 8 by the horizontal spacing, 9 distributed across the reference.
    // Vertical modes: 0 none, 2 top edges, 4 bottom edges, 6 middles,
    // 7 by the vertical spacing, 10 distributed across the reference.
    // References: 0 the selection, 1 the margins, 2 the page, 3 all pages
    // of the spread.
    AlignItemsCmd(int horizontalMode, int verticalMode, int reference);
    ~AlignItemsCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

    void SetHorizontalSpacing(int spacing) { m_nHorizontalSpacing = spacing; }
    void SetVerticalSpacing(int spacing) { m_nVerticalSpacing = spacing; }
    int GetHorizontalSpacing() const { return m_nHorizontalSpacing; }
    int GetVerticalSpacing() const { return m_nVerticalSpacing; }
    // The logo designer aligns to its logo's page whatever the reference;
    // the caller names the spread its view shows (null for none).
    void SetLogoSpread(Spread* spread) { m_pLogoSpread = spread; }

private:
    // One offset per selected object that lays them out edge to edge,
    // spacing apart, from where the first (leftmost or topmost) starts.
    struct OffsetTable
    {
        double start = 0;
        std::vector<double> offsets;
    };
    static OffsetTable BuildOffsets(const Selection& selection, bool horizontal, int spacing);
    CRect Reference(Selection& selection, Spread* spread, int pageIndex) const;

    int m_nHorizontalMode;
    int m_nVerticalMode;
    int m_nReference;
    int m_nHorizontalSpacing = 0;
    int m_nVerticalSpacing = 0;
    Spread* m_pLogoSpread = nullptr;
    ObjectPositions m_Positions;
};

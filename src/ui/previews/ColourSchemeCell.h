#pragma once

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"
#include "platform/ui/grids/CGridCategoryCell.h"

class ColourScheme;

namespace VorelUiGdi {
class CGridCategoryCtrl;
}

// A colour scheme in a list of schemes: its name and its eleven colours
// on one line, or, in detailed mode, the name in bold over the colours and
// the two link colours shown on the scheme's page colour.
class ColourSchemeCell : public VorelUiGdi::CGridCategoryCell
{
public:
    // The order the colour row shows the scheme's colours in.
    static constexpr UINT kColourOrder[11] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 7, 10};
    static constexpr int kSwatch = 10;
    static constexpr int kGap = 1;

    ColourSchemeCell(ColourScheme* scheme, bool detailed);
    ~ColourSchemeCell() override;

    ColourScheme* GetScheme() const { return m_pScheme.get(); }
    bool IsDetailed() const { return m_bDetailed; }

    // Whether the cell is a scheme cell whose scheme has that name.
    static bool MatchesName(const VorelUiGdi::CGridCell* cell, const CString& name);
    // Four text lines and 10 pixels in detailed mode, else one line and 2.
    static int GetRowHeight(bool detailed);

    void Draw(QPainter& painter, const QRect& cellRect, bool selected) override;
    // The list row (the only form the cell draws).
    void DrawList(QPainter& painter, const QRect& rect, bool selected);
    // The scheme's colours, 10-pixel boxes one pixel apart, from the left.
    void DrawColourRow(QPainter& painter, const QRect& rect, int swatchHeight) const;

private:
    bool m_bDetailed;
    Kernel::CPtr<ColourScheme> m_pScheme;
};

// The first scheme cell, section by section and cell by cell, whose scheme
// bears exactly that name (case counts); null when none does.
ColourSchemeCell* FindSchemeCell(const VorelUiGdi::CGridCategoryCtrl& grid, const CString& name);

/*
 * Fills a colour drop-down with one row per scheme colour, each row holding that colour at the
 * shades in kShades. OnCalcDynamicSize decides the number of rows from the document's mode and
 * keeps it in m_nSchemeColours, from which the height is worked out. The tooltip reads name and
 * shade back from the cell's fill.
 */
#include "app/DNXTPControlSchemeColorSelector.h"

#include <cstdlib>

#include "document/DornelDoc.h"
#include "model/ColourScheme.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/mfc/StringFormat.h"
#include "settings/SchemeColour.h"

namespace {
constexpr UINT kCaption = 5347;
constexpr UINT kNoneTip = 2476;
constexpr UINT kShadeTip = 5441;
constexpr UINT kTintTip = 5736;
} // namespace

DNXTPControlSchemeColorSelector::DNXTPControlSchemeColorSelector()
    : DNXTPControlColorSelector(kId, LoadResString(kCaption).ToQString())
{
}

int DNXTPControlSchemeColorSelector::GetCellAreaHeight() const
{
    // No height at all before the first fill, when the number of colours is still 0.
    return m_nSchemeColours > 0 ? m_nSchemeColours * kCellSize + 4 : 0;
}

void DNXTPControlSchemeColorSelector::OnCalcDynamicSize()
{
    DornelDoc* document = GetActiveDocument();
    if (!document)
        return;
    // Document mode 1 lists all the scheme's colours; other modes list the main ones alone.
    m_nSchemeColours = document->GetDocMode() == 1 ? int(ColourScheme::kColourCount)
                                                   : int(ColourScheme::kMainColourCount);
    ClearCells();
    ColourScheme* scheme = document->GetColourScheme();
    for (int i = 0; i < m_nSchemeColours; ++i) {
        const SchemeColour colour(i, scheme);
        for (const int shade : kShades) {
            // Every cell owns its fill, so setting the shade here leaves the other cells of the
            // row alone.
            auto shaded = std::make_unique<VorelGDI::CFillSolid>(colour);
            shaded->SetShade(shade);
            AddCell(std::move(shaded));
        }
    }
    Repaint();
}

QString DNXTPControlSchemeColorSelector::GetTooltipAt(const CPoint& point, CRect& cell) const
{
    const int index = HitTest(point);
    const VorelGDI::CFill* fill = GetCell(index);
    if (!fill)
        return QString();
    // The caller's rectangle is written only once a cell is found; a miss leaves it untouched.
    cell = GetCellRect(index);
    if (dynamic_cast<const VorelGDI::CFillNone*>(fill))
        return LoadResString(kNoneTip).ToQString();
    const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(fill);
    if (!solid)
        return QString();
    const VorelGDI::CColour& colour = solid->GetColour();
    const int shade = solid->GetShade();
    CString amount;
    // Negative shades are told by their size, -30 as 30. Zero and above are told as what is left
    // of 100: 20 gives 80, and the plain colour gives 100.
    if (shade < 0)
        amount.Format(LoadResString(kShadeTip), std::abs(shade));
    else
        amount.Format(LoadResString(kTintTip), 100 - shade);
    CString name = colour.GetName();
    // A scheme colour without a name of its own is asked for its display name.
    if (const auto* scheme = dynamic_cast<const SchemeColour*>(&colour); scheme && name.IsEmpty())
        name = const_cast<SchemeColour*>(scheme)->GetDisplayName();
    CString text;
    text.Format(u"%s %s", name, amount);
    return text.ToQString();
}

/*
 * Keeps one fill for each level, starting from the dialog's values, and lets the user change it in
 * the fill dialog. EditLevel replaces the level's fill, GetLevelFill shows it, and StoreLevel puts
 * it into the parameter values when the sheet previews or commits.
 */
#include "themegraphics/ui/ThemeGraphicUserParamsPageFill.h"

#include "dialogs/object/PropertyFill.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/mfc/DialogResults.h"
#include "themegraphics/ui/ThemeGraphicUserParamsDlg.h"

ThemeGraphicUserParamsPageFill::ThemeGraphicUserParamsPageFill(ThemeGraphicUserParamsDlg* dialog, const CString& name)
    : ThemeGraphicUserParamsSwatches(IDD, dialog, name, {IDC_EDIT_OBJECT, IDC_EDIT_TYPE, IDC_EDIT_SET})
{
    for (int level = 0; level < LevelCount; ++level) {
        ThemeGraphicParams::FillPtr fill;
        const bool own = dialog->GetLevelParams(level).GetFillMap().Lookup(name, fill, false);
        SetOwn(level, own);
        // A level without a usable fill starts as solid white, so the swatch and the fill dialog
        // have something to work on once it is ticked.
        m_fills[level] = own && fill ? fill : ThemeGraphicParams::FillPtr(new VorelGDI::CFillSolid(0xffffff));
    }
}

ThemeGraphicUserParamsPageFill::~ThemeGraphicUserParamsPageFill() = default;

BOOL ThemeGraphicUserParamsPageFill::OnInitDialog()
{
    BuildRows({Row{IDC_SPECIFY_OBJECT, "Specify a fill for this Theme Graphic", IDC_PREVIEW_OBJECT},
               Row{IDC_SPECIFY_TYPE, "Specify a fill for Theme Graphics of this type", IDC_PREVIEW_TYPE},
               Row{IDC_SPECIFY_SET, "Specify a fill for Theme Graphics in this set", IDC_PREVIEW_SET}});
    return TRUE;
}

const VorelGDI::CFill& ThemeGraphicUserParamsPageFill::GetLevelFill(int level)
{
    return *m_fills[level];
}

void ThemeGraphicUserParamsPageFill::StoreLevel(int level, ThemeGraphicParams& params)
{
    // The tick decides, not the fill: an unticked level keeps its fill in the page but loses its
    // entry in the values.
    if (IsOwn(level))
        params.GetFillMap()[GetParamName()] = m_fills[level];
    else
        params.GetFillMap().GetEntries().erase(GetParamName());
}

bool ThemeGraphicUserParamsPageFill::EditLevel(int level)
{
    PropertyFill dialog(GetDialog()->GetDocument(), this);
    dialog.SetFill(m_fills[level].get(), CRect(0, 0, 1000, 1000));
    // Cancelling leaves the level's fill as it was, and so does an accepted dialog that returns no
    // fill.
    if (dialog.DoModal() != IDOK)
        return false;
    VorelGDI::CFill* fill = dialog.GetFill();
    if (!fill)
        return false;
    // Only the page's pointer changes here; the document sees the new fill when the sheet makes
    // its commands.
    m_fills[level] = ThemeGraphicParams::FillPtr(fill);
    return true;
}

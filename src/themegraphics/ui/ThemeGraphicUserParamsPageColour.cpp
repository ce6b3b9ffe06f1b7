/*
 * Keeps one colour for each level, read from the dialog's starting values, and shows it as a solid
 * fill. The base class's ApplyToParams calls StoreLevel for each level, which writes the colour
 * under the parameter's name or removes the entry.
 */
#include "themegraphics/ui/ThemeGraphicUserParamsPageColour.h"

#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "themegraphics/ui/ThemeGraphicUserParamsDlg.h"

ThemeGraphicUserParamsPageColour::ThemeGraphicUserParamsPageColour(ThemeGraphicUserParamsDlg* dialog,
                                                                   const CString& name)
    : ThemeGraphicUserParamsSwatches(IDD, dialog, name, {IDC_EDIT_OBJECT, IDC_EDIT_TYPE, IDC_EDIT_SET})
{
    for (int level = 0; level < LevelCount; ++level) {
        ThemeGraphicParams::ColourPtr colour;
        const bool own = dialog->GetLevelParams(level).GetColourMap().Lookup(name, colour, false);
        SetOwn(level, own);
        // White stands in where the level has no entry or a null one, so GetLevelFill can
        // dereference the pointer without a check.
        m_colours[level] =
            own && colour ? colour : ThemeGraphicParams::ColourPtr(new VorelGDI::CRGBColour(255, 255, 255));
    }
}

ThemeGraphicUserParamsPageColour::~ThemeGraphicUserParamsPageColour() = default;

BOOL ThemeGraphicUserParamsPageColour::OnInitDialog()
{
    BuildRows({Row{IDC_SPECIFY_OBJECT, "Specify a color for this Theme Graphic", IDC_PREVIEW_OBJECT},
               Row{IDC_SPECIFY_TYPE, "Specify a color for Theme Graphics of this type", IDC_PREVIEW_TYPE},
               Row{IDC_SPECIFY_SET, "Specify a color for Theme Graphics in this set", IDC_PREVIEW_SET}});
    return TRUE;
}

const VorelGDI::CFill& ThemeGraphicUserParamsPageColour::GetLevelFill(int level)
{
    // The fill is made anew from the current colour and held in m_shown, because the caller gets a
    // reference. That reference ends with the next call for the same level.
    m_shown[level] = std::make_unique<VorelGDI::CFillSolid>(*m_colours[level]);
    return *m_shown[level];
}

void ThemeGraphicUserParamsPageColour::StoreLevel(int level, ThemeGraphicParams& params)
{
    if (IsOwn(level))
        params.GetColourMap()[GetParamName()] = m_colours[level];
    else
        params.GetColourMap().GetEntries().erase(GetParamName());
}

/*
 * Declares the page for a colour parameter, which holds colours but hands them out as fills, the
 * form its swatch base asks for. Each level therefore has both a colour and the fill last made
 * from it.
 */
#pragma once

#include <array>
#include <memory>

#include "model/themegraphics/ThemeGraphicParams.h"
#include "themegraphics/ui/ThemeGraphicUserParamsSwatches.h"


// A colour at the three levels.
class ThemeGraphicUserParamsPageColour : public ThemeGraphicUserParamsSwatches
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20514,
        IDC_SPECIFY_OBJECT = 26767,
        IDC_SPECIFY_TYPE = 26764,
        IDC_SPECIFY_SET = 26771,
        IDC_PREVIEW_OBJECT = 27057,
        IDC_PREVIEW_TYPE = 27055,
        IDC_PREVIEW_SET = 27060,
        IDC_EDIT_OBJECT = 24828,
        IDC_EDIT_TYPE = 24826,
        IDC_EDIT_SET = 24830
    };

    // Reads the dialog's level values at once, so the dialog must have filled them before it makes
    // its pages.
    ThemeGraphicUserParamsPageColour(ThemeGraphicUserParamsDlg* dialog, const CString& name);
    ~ThemeGraphicUserParamsPageColour() override;

protected:
    BOOL OnInitDialog() override;
    const VorelGDI::CFill& GetLevelFill(int level) override;
    void StoreLevel(int level, ThemeGraphicParams& params) override;

private:
    // Not null once constructed; a level without a colour holds white.
    std::array<ThemeGraphicParams::ColourPtr, LevelCount> m_colours;
    // The last colour shown of each level, as a fill.
    std::array<std::unique_ptr<VorelGDI::CFill>, LevelCount> m_shown;
};

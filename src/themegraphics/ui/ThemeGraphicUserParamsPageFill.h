/*
 * Declares the page for a fill parameter, which differs from the colour page in that its levels
 * can be edited through a dialog. The fills are held directly, so showing a level needs no
 * conversion.
 */
#pragma once

#include <array>

#include "model/themegraphics/ThemeGraphicParams.h"
#include "themegraphics/ui/ThemeGraphicUserParamsSwatches.h"


// A fill at the three levels.
class ThemeGraphicUserParamsPageFill : public ThemeGraphicUserParamsSwatches
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20515,
        IDC_SPECIFY_OBJECT = 26768,
        IDC_SPECIFY_TYPE = 26765,
        IDC_SPECIFY_SET = 26772,
        IDC_PREVIEW_OBJECT = 27057,
        IDC_PREVIEW_TYPE = 27055,
        IDC_PREVIEW_SET = 27060,
        IDC_EDIT_OBJECT = 24829,
        IDC_EDIT_TYPE = 24827,
        IDC_EDIT_SET = 24831
    };

    ThemeGraphicUserParamsPageFill(ThemeGraphicUserParamsDlg* dialog, const CString& name);
    ~ThemeGraphicUserParamsPageFill() override;

protected:
    BOOL OnInitDialog() override;
    const VorelGDI::CFill& GetLevelFill(int level) override;
    // The fill dialog on the level's fill, in a 1000 by 1000 sample.
    bool CanEditLevels() const override { return true; }
    // Returns true only if the level received a new fill.
    bool EditLevel(int level) override;
    void StoreLevel(int level, ThemeGraphicParams& params) override;

private:
    // Not null once constructed, which GetLevelFill relies on; EditLevel turns a null result away
    // before it gets here.
    std::array<ThemeGraphicParams::FillPtr, LevelCount> m_fills;
};

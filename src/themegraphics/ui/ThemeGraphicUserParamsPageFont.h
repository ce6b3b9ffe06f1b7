/*
 * Keeps one font string and one preview list for each level, both arrays indexed by the level
 * number that the overrides receive.
 */
#pragma once

#include <array>

#include "themegraphics/ui/ThemeGraphicUserParamsLevels.h"

class CFontPreviewCombo;

// A font at the three levels, as the face of the level's character
// changes.
class ThemeGraphicUserParamsPageFont : public ThemeGraphicUserParamsLevels
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20516,
        IDC_SPECIFY_OBJECT = 26769,
        IDC_FONT_OBJECT = 27056,
        IDC_SPECIFY_TYPE = 26766,
        IDC_FONT_TYPE = 27053,
        IDC_SPECIFY_SET = 26773,
        IDC_FONT_SET = 27059
    };

    ThemeGraphicUserParamsPageFont(ThemeGraphicUserParamsDlg* dialog, const CString& name);
    ~ThemeGraphicUserParamsPageFont() override;

protected:
    BOOL OnInitDialog() override;
    QWidget* MakeControl(int level) override;
    void RefreshLevel(int level) override;
    void ReadLevel(int level) override;
    void StoreLevel(int level, ThemeGraphicParams& params) override;

private:
    std::array<CString, LevelCount> m_strFonts;
    // The empty braces start the pointers at null; without them the array would hold indeterminate
    // values until each was assigned.
    std::array<CFontPreviewCombo*, LevelCount> m_pLists{};
};

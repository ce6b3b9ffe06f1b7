#pragma once

#include <array>

#include "themegraphics/ui/ThemeGraphicUserParamsLevels.h"

class FillPreview;
namespace VorelGDI {
class CFill;
}

// A three-level page whose values show in previews, each with an
// "Edit..." button. Their editing dialogs are not offered here yet: the
// buttons stay disabled.
class ThemeGraphicUserParamsSwatches : public ThemeGraphicUserParamsLevels
{
    Q_OBJECT

public:
    ThemeGraphicUserParamsSwatches(UINT templateId, ThemeGraphicUserParamsDlg* dialog, const CString& name,
                                   const std::array<UINT, LevelCount>& editIds);
    ~ThemeGraphicUserParamsSwatches() override;

protected:
    // What the preview of a ticked level shows.
    virtual const VorelGDI::CFill& GetLevelFill(int level) = 0;

    QWidget* MakeControl(int level) override;
    void RefreshLevel(int level) override;
    void ReadLevel(int) override {}

private:
    std::array<UINT, LevelCount> m_editIds;
    std::array<FillPreview*, LevelCount> m_pPreviews{};
};

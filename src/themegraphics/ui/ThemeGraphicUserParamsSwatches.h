#pragma once

#include <array>

#include "themegraphics/ui/ThemeGraphicUserParamsLevels.h"

class FillPreview;
class QPushButton;
namespace VorelGDI {
class CFill;
}

// A three-level page whose values show in previews, each with an
// "Edit..." button, enabled while its level is ticked on a page that has
// an editing dialog.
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
    // The level's dialog; true when the level's value changed.
    virtual bool CanEditLevels() const { return false; }
    virtual bool EditLevel(int) { return false; }

    QWidget* MakeControl(int level) override;
    void RefreshLevel(int level) override;
    void ReadLevel(int) override {}

private:
    std::array<UINT, LevelCount> m_editIds;
    std::array<FillPreview*, LevelCount> m_pPreviews{};
    std::array<QPushButton*, LevelCount> m_pEdits{};
};

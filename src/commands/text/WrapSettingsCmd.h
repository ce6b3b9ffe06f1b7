#pragma once

#include <vector>

#include "commands/SelectionCmd.h"
#include "model/WrapOutline.h"
#include "platform/geom/V2DPolyCurve.h"

// Changes the wrap style, side and borders, and the crop-to-wrap flag, of
// the selected objects.
class WrapSettingsCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(WrapSettingsCmd)

public:
    // What an object held before the change.
    struct WrapInfo
    {
        WrapOutline outline;
        bool customOutline = false;
        bool hadClipArea = false;
        V2DPolyCurve clipArea;
        bool clipFromWrap = false;
        bool cropToWrap = false;
    };

    WrapSettingsCmd(const WrapOutline& settings, bool cropToWrap);
    // Only the style changes; each object keeps its side and borders.
    explicit WrapSettingsCmd(LONG wrapStyle);
    ~WrapSettingsCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

private:
    WrapOutline m_Settings;
    bool m_bCropToWrap = false;
    bool m_bStyleOnly = false;
    std::vector<WrapInfo> m_Saved;
};

#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

class CCmdUI;
class DornelView;
class Frame;
struct CmdNotifyInfo;

// The text-frame commands: setup, linking, moving along the story's
// frames, vertical alignment, columns from the toolbar edit, HTML
// compatibility and the HTML overflow options. Each works on the one
// selected frame; without one every command is disabled.
class FrameCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(FrameCmdTarget)

public:
    enum : UINT
    {
        ID_FORMAT_FRAMESETUP = 34514,
        ID_FORMAT_FRAMECONNECT = 34510,
        ID_FORMAT_FRAMEDISCONNECT = 34511,
        ID_FORMAT_FRAMENEXT = 34512,
        ID_FORMAT_FRAMEPREVIOUS = 34513,
        ID_FORMAT_VERTALIGNTEXT_TOP = 34537,
        ID_FORMAT_VERTALIGNTEXT_CENTER = 34535,
        ID_FORMAT_VERTALIGNTEXT_BOTTOM = 34534,
        ID_FORMAT_VERTALIGNTEXT_JUSTIFIED = 34536,
        ID_FORMAT_COLUMNS = 34538,
        ID_TEXT_OPTION_HTML = 35110,
        ID_HTML_TEXT_OVERFLOW_AUTO = 34570,
        ID_HTML_TEXT_OVERFLOW_HIDDEN = 34571,
        ID_HTML_TEXT_OVERFLOW_SCROLLBAR = 34572,
        ID_HTML_TEXT_OVERFLOW_VISIBLE = 34573,
    };
    // The notification of a bar control that was executed.
    static constexpr int kControlExecuted = 100;

    FrameCmdTarget();

    // The overflow option a command sets; -1 for another id.
    static int OverflowOptionOf(UINT id);

private:
    Frame* GetSelectedFrame() const;
    DornelView* GetPageView() const;

    void OnFrameSetup();
    void OnFrameConnect();
    void OnFrameDisconnect();
    void GoToNeighbour(bool next);
    void OnVerticalAlign(int alignment);
    void OnColumnsExecuted(CmdNotifyInfo& info);
    void OnUpdateColumns(CCmdUI* ui);
    bool OnOverflowOption(UINT id);
    void OnToggleHtml();
};

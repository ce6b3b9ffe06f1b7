#pragma once

#include "platform/mfc/CPoint.h"
#include "tools/MouseTool.h"

// Scrolls the page with the left button: the page follows the pointer, and
// Escape puts it back where the last press found it.
class PanTool : public MouseTool
{
    DECLARE_DYNCREATE(PanTool)

public:
    PanTool() = default;

    void OnPress(UINT flags, const CPoint& client) override;
    void OnDragMove(UINT flags) override;
    void Cancel() override;
    bool GetCursor(QCursor& cursor) override;
    bool GetStatusText(CString& text) override;
    void BuildContextToolbar() override;

private:
    // The view's scroll position at the last press, a paper point.
    CPoint m_savedScroll;
};

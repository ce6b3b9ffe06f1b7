#pragma once

#include "platform/mfc/CString.h"
#include "tools/MouseTool.h"

// Pins a new page hint where the user clicks: the icon at the click, its
// window 24 pixels below; then the pointer tool takes over, so the same
// click works on the new hint.
class PageHintTool : public MouseTool
{
    DECLARE_DYNCREATE(PageHintTool)

public:
    static constexpr int kCursor = 15154;
    static constexpr int kWindowDrop = 24;
    static constexpr int kNewIcon = 2;

    PageHintTool();
    ~PageHintTool() override;

    void OnLButtonDown(UINT flags, const CPoint& client) override;
    bool GetCursor(QCursor& cursor) override;
    void Cancel() override;

private:
    CString m_strText;
    int m_nIcon = kNewIcon;
};

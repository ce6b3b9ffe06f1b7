#pragma once

#include "tools/SelectTool.h"

// The pointer tool with the handles of the selection rotating instead of
// resizing; double clicks straighten and turn back.
class RotateTool : public SelectTool
{
    DECLARE_DYNCREATE(RotateTool)

public:
    RotateTool() = default;

    bool IsPointerTool() override { return false; }
    bool IsRotationCentreShown() override { return true; }
    const CRuntimeClass* GetSelectionToolClass() override;
    void OnHover(UINT flags, const CPoint& client) override;
    void OnDoubleClick(UINT flags, int x, int y) override;
    bool GetCursor(QCursor& cursor) override;
    bool GetStatusText(CString& text) override;
    void BuildContextToolbar() override;
};

#pragma once

#include <functional>

class CView;

// What a print preview keeps while it shows: the view that was active
// before it, and how the preview is closed (run by the frame when the
// preview must end).
struct CPrintPreviewState
{
    CView* m_pViewActiveBefore = nullptr;
    std::function<void()> m_closeProc;
};

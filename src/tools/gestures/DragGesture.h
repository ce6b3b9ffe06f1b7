#pragma once

#include <memory>

#include "platform/mfc/Types.h"

class DornelView;
class SelectTool;
class Selection;
class TileEngine;

namespace VorelGDI {
class CRenderContextStack;
}

// One drag of the pointer tool, made when the drag starts and dropped when
// it ends: fed every step, it commits one command (or none) on release,
// puts everything back on cancel and draws its own feedback.
class DragGesture
{
public:
    explicit DragGesture(SelectTool& tool);
    virtual ~DragGesture();
    DragGesture(const DragGesture&) = delete;
    DragGesture& operator=(const DragGesture&) = delete;

    // The gesture of the hit state a drag starts in; null for a state no
    // drag of the tool's own belongs to.
    static std::unique_ptr<DragGesture> Create(int hitState, SelectTool& tool);

    virtual void Start(UINT flags);
    virtual void Step(UINT flags);
    virtual void Finish(UINT flags);
    virtual void Cancel();
    virtual void DrawFeedback(VorelGDI::CRenderContextStack& surface);

protected:
    SelectTool& Tool() const { return m_tool; }
    DornelView* View() const;
    Selection* GetSelection() const;
    TileEngine* Engine() const;

private:
    SelectTool& m_tool;
};

#pragma once

#include <memory>

#include "platform/mfc/Types.h"

class DornelView;
class MouseTool;
class SelectTool;
class Selection;
class TileEngine;

namespace VorelGDI {
class CRenderContextStack;
}

// One drag of a tool, made when the drag starts and dropped when it ends:
// fed every step, it commits one command (or none) on release, puts
// everything back on cancel and draws its own feedback. Most are drags of
// the pointer tool; other mouse tools make their own.
class DragGesture
{
public:
    explicit DragGesture(SelectTool& tool);
    explicit DragGesture(MouseTool& tool);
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
    // One step (true) or the end (false) of a pointer-tool transform drag,
    // reached back from the tool's overridable entry point; others have none.
    virtual void ApplyTransformStep(bool inProgress);
    // Whether the drag may carry the selection out of the view as data, and
    // its end when another window took the objects.
    virtual bool CarriesSelectionOut() const;
    virtual void EndMovedOut();

protected:
    // The pointer tool of a pointer-tool gesture.
    SelectTool& Tool() const;
    MouseTool& Mouse() const { return m_mouse; }
    DornelView* View() const;
    Selection* GetSelection() const;
    TileEngine* Engine() const;

private:
    MouseTool& m_mouse;
    SelectTool* m_pSelectTool = nullptr;
};

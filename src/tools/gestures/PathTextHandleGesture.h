#pragma once

#include <memory>

#include "platform/mfc/CPoint.h"
#include "tools/gestures/DragGesture.h"

class PathTextEditTool;
class PathTextObject;

// Dragging one of the three handles of a path's text: the object changes
// live with only the text of that path redrawn, the release records one
// step from the values at the press, Escape puts them back. Each handle is
// a subclass that says where the pointer moves its value.
class PathTextHandleGesture : public DragGesture
{
public:
    // The gesture of the handle state (38, 39 or 40); null for another.
    static std::unique_ptr<PathTextHandleGesture> Create(int state, PathTextEditTool& tool);

    explicit PathTextHandleGesture(PathTextEditTool& tool);

    void Start(UINT flags) override;
    void Step(UINT flags) override;
    void Finish(UINT flags) override;
    void Cancel() override;

protected:
    // The value follows the point, in the object's own coordinates.
    virtual void MoveTo(PathTextObject& object, int path, const CPoint& local) = 0;
    // The edit kind the release commits.
    virtual int GetKind() const = 0;

private:
    PathTextEditTool& m_tool;
};

// The text's start along the path.
class PathTextStartGesture : public PathTextHandleGesture
{
public:
    using PathTextHandleGesture::PathTextHandleGesture;

protected:
    void MoveTo(PathTextObject& object, int path, const CPoint& local) override;
    int GetKind() const override;
};

// The text's end along the path.
class PathTextEndGesture : public PathTextHandleGesture
{
public:
    using PathTextHandleGesture::PathTextHandleGesture;

protected:
    void MoveTo(PathTextObject& object, int path, const CPoint& local) override;
    int GetKind() const override;
};

// The lift of the text off the path.
class PathTextOffsetGesture : public PathTextHandleGesture
{
public:
    using PathTextHandleGesture::PathTextHandleGesture;

protected:
    void MoveTo(PathTextObject& object, int path, const CPoint& local) override;
    int GetKind() const override;
};

#pragma once

// The tool that draws an empty picture frame; the picture flyout gives it
// the frame's shape before making it current.
class IPictureFrameTool
{
public:
    virtual ~IPictureFrameTool() = default;
    // A quick-shape code: 0 rectangle, 1 ellipse, 2 star, ...
    virtual void SetFrameShape(int shape) = 0;
};

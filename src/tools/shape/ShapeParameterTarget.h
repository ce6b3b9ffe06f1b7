#pragma once

#include <memory>

#include "platform/mfc/CRect.h"
#include "platform/mfc/Types.h"

class DrawObject;
class QPainter;
class V2DLtGeneral;
class V2DQuickShape;
class V2DQuickShapeParam;

// An object whose outline is a library shape with parameters, as the
// parameter handles see it: a QuickShape or a shaped text frame.
class ShapeParameterTarget
{
public:
    virtual ~ShapeParameterTarget() = default;

    // The target for the object; null for another kind or one without a
    // shape.
    static std::unique_ptr<ShapeParameterTarget> For(DrawObject* object);

    virtual DrawObject& GetObject() const = 0;
    virtual V2DQuickShape& GetShape() const = 0;
    virtual int GetParamCount() const = 0;
    virtual const V2DQuickShapeParam& GetParam(int index) const = 0;
    // Sets the parameter and makes the outline (and text area) again.
    virtual void SetParam(int index, const V2DQuickShapeParam& param) = 0;
    virtual std::unique_ptr<DrawObject> Copy() const = 0;
    // Back to the state of a copy made by Copy.
    virtual void Restore(const DrawObject& backup) = 0;
    // The description of an edit's undo step.
    virtual UINT GetEditDescription() const = 0;
    virtual bool InvalidatesPreview() const = 0;

    // Hidden parameters (radii while the radii are locked) have no handle.
    bool IsVisible(int index) const;
    // The handle in the object's coordinates (pixel: one pixel's size in
    // them); empty when hidden or out of range.
    CRect GetHandleRect(int index, int pixel, bool hitSize) const;
    // The first visible handle under the point (object coordinates), or -1.
    int HitHandle(const CPoint& point, int pixel) const;
    // Tracks and handles of every visible parameter, or the one handle
    // only, through the transform onto the painter's device.
    void DrawHandles(QPainter& painter, const V2DLtGeneral& toDevice, int pixel, int only = -1) const;
    // The area the tracks and handles take, in the spread's coordinates.
    CRect GetHandleArea(int pixel) const;
};

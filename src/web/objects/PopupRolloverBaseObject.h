#pragma once

#include "model/DrawObject.h"

template <typename Owner> class AttributeTable;

// What the pop-up rollover's trigger picture, pop-up picture and pop-up
// text share: a square of 1,000 units placed and sized by the object's
// transform and scale, no fills, lines or rotation, and its place in CSS
// pixels for the published page's script.
class PopupRolloverBaseObject : public DrawObject
{
    DECLARE_SERIAL(PopupRolloverBaseObject)

public:
    // No rows of its own: the drawable's alone.
    static const AttributeTable<PopupRolloverBaseObject>& GetAttributeTable();

    PopupRolloverBaseObject();
    ~PopupRolloverBaseObject() override;

    // The left and top edges in CSS pixels, rounded; a mirrored object is
    // measured from its other edge.
    virtual int GetPixelLeft() const;
    virtual int GetPixelTop() const;

    // DrawObject operations.
    void FitToRect(const CRect& rect, bool applyDefaults) override;
    CString GetDescription() const override;
    void Transform(const V2DLtGeneral& transform) override;
    void RecalcBoundingBoxes() override;
};

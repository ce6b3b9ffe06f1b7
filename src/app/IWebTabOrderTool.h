#pragma once

class DrawObject;

// The tool that numbers the objects of a form (or of a layer) and lets the
// user click them into a new order.
class IWebTabOrderTool
{
public:
    virtual ~IWebTabOrderTool() = default;
    // Numbers the objects under the object: a form or spread's last layer,
    // any other object itself, or the primary layer of the view's spread
    // for null.
    virtual void Start(DrawObject* object) = 0;
    // Whether the objects being numbered are a form's.
    virtual bool IsFormMode() const = 0;
};

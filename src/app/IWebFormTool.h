#pragma once

class DrawObject;

// The tool that puts a new form, form control or prepared form object on
// the page. It lives with the tools above the application; the form
// commands hand it what to place through this.
class IWebFormTool
{
public:
    virtual ~IWebFormTool() = default;
    // The tool owns the object from now on, deleting the one it held. A new
    // control is a blank form or a single control made by an insert
    // command; a prepared object was built elsewhere and is placed as it is.
    virtual void SetNewObject(DrawObject* object, bool newControl, bool prepared) = 0;
    // The object the next click places; null for none.
    virtual DrawObject* GetPendingObject() = 0;
    virtual bool IsNewControl() const = 0;
    virtual bool IsPrepared() const = 0;
};

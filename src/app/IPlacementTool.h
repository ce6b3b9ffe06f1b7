#pragma once

class DrawObject;

// The tool that lets the user place prepared objects with a click or a
// drag. It lives with the tools above the application; a paste hands it
// what it should place through this.
class IPlacementTool
{
public:
    virtual ~IPlacementTool() = default;
    // The tool owns the object from now on; a second one waits its turn.
    virtual void AddPlacementObject(DrawObject* object) = 0;
    // Takes the object in place of the one it held, which it deletes.
    virtual void SetPlacementObject(DrawObject* object) = 0;
    // The object the next click places; null for none.
    virtual DrawObject* GetPlacementObject() = 0;
};

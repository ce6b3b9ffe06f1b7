#pragma once

class DrawObject;

// A glyph that owns the object it anchors in text. An object deleted by
// someone else (an undo record that deletes its node) tells its owner, so
// that the owner does not delete it a second time. Owners are found through
// a table rather than through the object's anchor pointer, which may be
// left dangling by an anchor that went first.
class IInlineObjectOwner
{
public:
    // The object now belongs to the owner (null: to nobody).
    static void SetOwner(const DrawObject* object, IInlineObjectOwner* owner);
    // Called by a drawable being destroyed.
    static void NotifyDeleted(const DrawObject* object);

    virtual void OnObjectDeleted(DrawObject* object) = 0;

protected:
    ~IInlineObjectOwner() = default;
};

#pragma once

class DrawObject;

// A glyph that owns the object it anchors in text. An object deleted by
// someone else (an undo record that deletes its node) tells the glyph, so
// that the glyph does not delete it a second time.
class IInlineObjectOwner
{
public:
    virtual void OnObjectDeleted(DrawObject* object) = 0;

protected:
    ~IInlineObjectOwner() = default;
};

#pragma once

#include <memory>
#include <vector>

class CRuntimeClass;
class DrawObject;
class Selection;

// Puts an object into a wrapper that shows it (a 3-D effect, a mesh warp)
// and takes it out again, and parks removed wrappers on their content so
// that a later command can put the very same wrapper back.
class WrapperPlacement
{
public:
    // Objects anchored in text are refused with CInvalidArgException: no
    // glyph can anchor a wrapper in their place yet. Commands check every
    // object first, so that nothing changes before a refusal.
    static void CheckCanMove(const DrawObject& object);
    static void CheckCanMove(const Selection& objects);
    // The wrapper (out of any tree) takes the object's place in the tree
    // and its transform; the object becomes the wrapper's only child with
    // the identity transform.
    static void MoveInto(DrawObject& object, DrawObject& wrapper);
    // The content takes the wrapper's place and transform; the wrapper is
    // out of the tree with the identity transform. Null, and nothing done,
    // without content.
    static DrawObject* MoveOut(DrawObject& wrapper);
    // Parks the wrapper on its content. Wrappers of the class parked there
    // before leave the chain and are handed to the caller, who keeps them
    // for Undo (Unpark) or deletes them.
    static std::vector<std::unique_ptr<DrawObject>> Park(DrawObject& content, DrawObject& wrapper,
                                                         const CRuntimeClass* wrapperClass);
    static void Unpark(DrawObject& content, std::vector<std::unique_ptr<DrawObject>>& displaced);
    // The first parked wrapper of the class, taken out of the chain; null
    // when there is none.
    static DrawObject* TakeParked(DrawObject& content, const CRuntimeClass* wrapperClass);
    static DrawObject* FindParked(const DrawObject& content, const CRuntimeClass* wrapperClass);
};

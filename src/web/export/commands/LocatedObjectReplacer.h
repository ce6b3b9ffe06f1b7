#pragma once

class CmdTransaction;
class DornelDoc;
class DrawObject;
class ObjectLocation;
class WebFormLayoutMgrBase;

// Replaces or deletes a generated object wherever a form visitor found it:
// on a layer of the form or inline in the text of one of its frames. With a
// transaction every change is an undoable command in it.
class LocatedObjectReplacer
{
public:
    // Puts the new object where the located one is (or adds it through the
    // layout when there is no location); without a new object the located
    // one goes.
    static void ReplaceInLayout(WebFormLayoutMgrBase& layout, const ObjectLocation* location,
                                DrawObject* newObject, bool sizeFromOld);
    static void Delete(CmdTransaction* transaction, DornelDoc* document, const ObjectLocation& location);
    static void Replace(CmdTransaction* transaction, DornelDoc* document, const ObjectLocation& location,
                        DrawObject* newObject, bool sizeFromOld);

private:
    static void ReplaceInText(CmdTransaction* transaction, DornelDoc* document,
                              const ObjectLocation& location, DrawObject* newObject);
};

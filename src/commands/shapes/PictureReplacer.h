#pragma once

class DornelDoc;
class DrawObject;

// Puts an empty picture frame in an object's place, as one undoable step:
// the frame takes the object's attributes and placement, then the object
// is deleted and the frame inserted after the object's former previous
// sibling, else first in its former parent, else on its layer.
class PictureReplacer
{
public:
    // Gives documents this replacement (DornelDoc::ReplaceWithPicture).
    static void Install();
    // The frame placed, or null when the object is in no document's tree.
    static DrawObject* Replace(DornelDoc& document, DrawObject* object);
};

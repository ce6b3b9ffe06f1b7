/*
 * Swaps an object for a new picture frame by running a delete and an insert in one transaction.
 * The target place is read from the object's neighbours while it is still in the tree, and the
 * insert command is made before the delete runs. Documents call Replace through the function that
 * Install registers.
 */
#include "commands/shapes/PictureReplacer.h"

#include "commands/CmdTransaction.h"
#include "commands/objects/DeleteCmd.h"
#include "commands/objects/InsertObject.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/pictures/PictureObject.h"

void PictureReplacer::Install()
{
    DornelDoc::SetPictureReplacer(&PictureReplacer::Replace);
}

DrawObject* PictureReplacer::Replace(DornelDoc& document, DrawObject* object)
{
    auto* layer = object ? dynamic_cast<Layer*>(object->GetLayer()) : nullptr;
    if (!layer)
        return nullptr;
    auto* previous = dynamic_cast<DrawObject*>(object->GetPreviousSibling());
    auto* parent = dynamic_cast<DrawObject*>(object->GetParent());
    // A layer as direct parent counts as no parent, which leaves the layer form of InsertObject
    // for an object without a previous sibling.
    if (parent == layer)
        parent = nullptr;
    auto* picture = new PictureObject;
    picture->DrawObject::CopyFrom(object);
    InsertObject* insert = previous  ? new InsertObject(picture, previous, InsertObject::AfterTarget, false)
                           : parent ? new InsertObject(picture, parent, InsertObject::FirstChild, false)
                                    : new InsertObject(picture, layer, false);
    Kernel::CPtr<DocumentCmd> insertCmd(insert);
    CmdTransaction transaction(&document, CString());
    Selection selection(&document, object);
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new DeleteCmd), &selection);
    transaction.DoDocumentCmd(insertCmd);
    return picture;
}

/*
 * Swaps one object for another as a delete followed by an insert in the same transaction. The
 * layer, parent and previous sibling are read first, because the delete takes the object out of
 * its place.
 */
#include "commands/objects/ReplaceObjectInPlace.h"

#include "commands/CmdTransaction.h"
#include "commands/objects/DeleteCmd.h"
#include "commands/objects/InsertObject.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"

void ReplaceObjectInPlace(CmdTransaction& transaction, DornelDoc& document, DrawObject& old, DrawObject* replacement)
{
    auto* layer = dynamic_cast<Layer*>(old.GetLayer());
    auto* parent = dynamic_cast<DrawObject*>(old.GetParent());
    auto* previous = dynamic_cast<DrawObject*>(old.GetPreviousSibling());
    Selection selection(&document, &old);
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new DeleteCmd), &selection);
    InsertObject* insert = nullptr;
    // The second child of a group is replaced after the first child, and the first child by a new
    // first child of the group. An object that comes first directly on its layer has the layer as
    // parent and takes the last form.
    if (previous)
        insert = new InsertObject(replacement, previous, InsertObject::AfterTarget, false);
    else if (parent && parent != layer)
        insert = new InsertObject(replacement, parent, InsertObject::FirstChild, false);
    else
        insert = new InsertObject(replacement, layer, false);
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(insert));
}

/*
 * Duplicates objects and inserts the copies into a layer through a transaction, so that each
 * insertion is a step that can be undone. CopyPageObjects gathers what lies on the first page of
 * the source spread, works out the distance between the two pages and leaves the insertion to
 * InsertObjectCopies; the annotations follow as one more command if asked for.
 */
#include "commands/pages/CopyPageObjects.h"

#include <memory>
#include <vector>

#include "commands/CmdTransaction.h"
#include "commands/objects/InsertObject.h"
#include "commands/pages/PageCopies.h"
#include "commands/objects/ReplaceAnnotationsCmd.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/settings/ObjectPosition.h"
#include "model/settings/ObjectPositions.h"
#include "model/visitors/OnPageVisitor.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/mfc/CPoint.h"

void InsertObjectCopies(CmdTransaction& transaction, DornelDoc& document, const ObjectPositions& objects,
                        Layer* layer, const CPoint& offset)
{
    if (!layer || objects.IsEmpty())
        return;
    Selection originals(&document);
    for (int i = 0; i < objects.GetCount(); ++i)
        originals.AddObject(objects.GetAt(i)->GetObject(), true);
    std::vector<std::unique_ptr<DrawObject>> copies = PageCopies::Duplicate(originals);
    for (std::size_t i = 0; i < copies.size(); ++i) {
        DrawObject* copy = copies[i].get();
        // The captured transform is used, not the object's present one, and the offset comes on
        // top of it.
        V2DLtGeneral transform = objects.GetAt(static_cast<int>(i))->GetTransform();
        transform += V2DLtTranslate(double(offset.x), double(offset.y));
        copy->SetTransform(transform);
        // InsertObject receives the released copy; the plain pointer stays in use for the
        // relinking, which waits until the insertion has run.
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertObject(copies[i].release(), layer, false)));
        copy->RelinkChildren();
    }
}

bool CopyPageObjects(CmdTransaction& transaction, DornelDoc& document, Spread* source, Spread* target,
                     bool copyHtml)
{
    Page* page = source && source->GetPageCount() > 0 ? source->GetPage(0) : nullptr;
    if (!page || !target || target->GetPageCount() == 0)
        return false;
    OnPageVisitor visitor(source, page, nullptr);
    visitor.VisitSpread(source);
    ObjectPositions objects;
    objects.CaptureSelection(visitor.Objects, true);
    const CPoint from = source->GetPageRectChecked(0).TopLeft();
    const CPoint to = target->GetPageRectChecked(0).TopLeft();
    // Page corners at (0, 0) and (700, 0) give an offset of (700, 0), which keeps each object's
    // place relative to its page.
    InsertObjectCopies(transaction, document, objects, target->GetNextLayer(), CPoint(to.x - from.x, to.y - from.y));
    if (copyHtml)
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new ReplaceAnnotationsCmd(
            target->GetAnnotationPart(), source->GetAnnotationPart().GetAnnotations())));
    return true;
}

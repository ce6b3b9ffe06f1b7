/*
 * Turns drawn curves into a path text object and puts it into a layer. MakeOnPath builds the
 * object, and Insert then takes it over and owns it on failure as well. The insertion and the
 * removal of a replaced object share one transaction.
 */
#include "tools/place/PathTextMaker.h"

#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/DeleteCmd.h"
#include "commands/objects/InsertObject.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/text/pathtext/PathTextObject.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DPolyCurve.h"
#include "tools/SelectTool.h"

namespace PathTextMaker {

PathTextObject* MakeOnPath(const V2DPolyCurve& curves)
{
    const CRect box = curves.GetBBox();
    V2DPolyCurve atOrigin = curves;
    // The corner taken off here comes back as the object's transform below: a box starting at
    // (300, 200) gives a path from (0, 0), and the text still lies on the drawn curve.
    atOrigin.Transform(V2DLtTranslate(-double(box.left), -double(box.top)));
    auto* text = new PathTextObject(atOrigin);
    text->ApplyTransform(V2DLtGeneral(V2DLtTranslate(double(box.left), double(box.top))), 0);
    return text;
}

bool Insert(SelectTool& tool, DornelView* view, PathTextObject* text, Layer* layer, DrawObject* replaced)
{
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    // A null view gives a null document, so both end here before the document is touched.
    if (!document || !layer) {
        delete text;
        return false;
    }
    // The root is lent for the new run only.
    text->SetStoryRootCache(document->GetStoryRoot());
    text->CreateCurve(0);
    text->SetStoryRootCache(nullptr);
    CmdTransaction transaction(document, CString());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertObject(text, layer, false)));
    if (replaced) {
        // The drawn curve always goes in the same step.
        Selection drawn(document, replaced);
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new DeleteCmd(true)), &drawn);
    }
    text->ApplyDefaultAttributes(document->GetAttributesMgr(), CRect());
    view->SelectObject(text, true);
    tool.SelectTool::GetSelectionToolClass();
    return true;
}

} // namespace PathTextMaker

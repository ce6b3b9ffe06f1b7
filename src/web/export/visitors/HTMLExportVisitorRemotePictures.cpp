// Pictures kept on the web: an image element that shows the picture from
// its address; no picture file is written for it.

#include "model/webinfo/DrawObjectAnnotations.h"
#include "web/export/HTMLExport.h"
#include "web/export/visitors/HTMLExportVisitor.h"
#include "web/objects/RemotePictureObject.h"

int HTMLExportVisitor::VisitRemotePictureObject(RemotePictureObject* picture)
{
    WriteObjectComment(DrawObjectAnnotations::Of(picture));
    PrepareObjectCode(picture);
    CRect pixels;
    if (GetObjectRect(picture, pixels)) {
        // The image element escapes the address and refuses one that runs
        // script.
        const CString address = ExpandTextPlaceholders(picture->GetUrl(), picture, pixels);
        WritePicture(picture, QUuid(), 0, nullptr, &address);
    }
    EndObject();
    return Visitor::Continue;
}

/*
 * Stores the preview options, then walks the document and sets them on each metafile object whose
 * resource holds EPS.
 */
#include "model/visitors/EPSVisitor.h"

#include "model/pictures/SMetaFileObject.h"
#include "platform/gdi/metafiles/SMetaFileResource.h"

void EPSVisitor::Apply(IDornelDoc* document, bool previewEnabled, int previewDpi)
{
    PreviewEnabled = previewEnabled;
    PreviewDpi = previewDpi;
    // Pictures on non-printing layers must get the options too, so the walk may not skip them.
    SetSkipNonPrintingLayers(false);
    VisitDocument(document);
}

int EPSVisitor::VisitSMetaFileObject(SMetaFileObject* object)
{
    VorelGDI::SMetaFileResource* resource = object ? object->GetSMetafileResource() : nullptr;
    if (!resource || !resource->HoldsEPS())
        return 0;
    if (PreviewDpi != 0)
        object->SetPreviewDpi(PreviewDpi);
    object->SetPreviewMode(PreviewEnabled);
    return 0;
}

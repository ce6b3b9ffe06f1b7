// The map and advert objects. The map: the map service's script and the map's own script when
// the site has a map key, else the hosted map page in an inline frame.

#include "web/export/visitors/HTMLExportVisitor.h"

#include "document/DornelDoc.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "web/export/HTMLExport.h"
#include "web/export/HTMLExportTarget.h"
#include "web/objects/GoogleAdsenseObject.h"
#include "web/objects/GoogleMapsObject.h"

namespace {
// Writes map and advert objects, each inside its object div and between its code items. With a
// maps key, a map becomes a script in the page target plus an inner div in the body; without one
// it is a preview frame in the body only. The advert's code goes to the body unchanged. Both
// methods call EndObject even if the object has no rectangle and nothing is placed.
enum : int
{
    kHeaderCode = 6830,
    kPreamble = 6831,
    kPostamble = 6832,
    kAfterMap = 9816,
};
} // namespace

int HTMLExportVisitor::VisitGoogleMapsObject(GoogleMapsObject* map)
{
    const bool scripted = m_pDocument && m_pDocument->GetKeyValues().m_bHasMapsKey;
    HTMLExportTarget* head = m_pExporter->GetPageTarget();
    HTMLExportTarget* body = m_pExporter->GetBodyTarget();
    // The service's script is shared: the flag lets a second map skip it and write just its own
    // script block. This comes before the rectangle test, so it doesn't depend on the first map
    // being placed.
    if (scripted && !m_bMapScriptWritten) {
        head->Write(map->BuildApiScript(m_pDocument->GetKeyValues().m_strMapsKey));
        head->Write(CString(u"\r\n"));
        m_bMapScriptWritten = true;
    }
    const HTMLAnnotationListOwner* codeItems = DrawObjectAnnotations::Of(map);
    WriteObjectComment(codeItems);
    PrepareObjectCode(map);
    CRect pixels;
    if (GetObjectRect(map, pixels, nullptr, true)) {
        CObject* context = GetCodeItemOwner(map);
        head->WriteAnnotation(codeItems, kHeaderCode, context, CString(u"\r\n"));
        body->WriteAnnotation(codeItems, kPreamble, context, CString(u"\r\n"));
        m_pExporter->BeginObjectDiv(pixels, codeItems, map, HTMLExport::DivWriteId, CString(), CString());
        // The script block and the inner div must get the same id, as that is how the script finds
        // its element.
        const CString& id = map->GetObjectID();
        if (scripted) {
            head->Write(map->BuildScriptBlock(id));
            head->Write(CString(u"\r\n"));
            body->Write(map->BuildInnerDiv(id));
        } else {
            body->Write(map->BuildPreviewFrame());
        }
        body->Write(CString(u"\r\n"));
        // This code item comes before the div is closed, the postamble after it.
        body->WriteAnnotation(codeItems, kAfterMap, context, CString());
        m_pExporter->EndObjectDiv(codeItems, 0);
        body->WriteAnnotation(codeItems, kPostamble, context, CString(u"\r\n"));
    }
    EndObject();
    return Visitor::Continue;
}

// The advert: its code is the user's own, written as it stands between its
// two code items; the object's div gives it its place.
int HTMLExportVisitor::VisitGoogleAdsenseObject(GoogleAdsenseObject* advert)
{
    HTMLExportTarget* head = m_pExporter->GetPageTarget();
    HTMLExportTarget* body = m_pExporter->GetBodyTarget();
    const HTMLAnnotationListOwner* codeItems = DrawObjectAnnotations::Of(advert);
    WriteObjectComment(codeItems);
    PrepareObjectCode(advert);
    CRect pixels;
    if (GetObjectRect(advert, pixels, nullptr, true)) {
        CObject* context = GetCodeItemOwner(advert);
        head->WriteAnnotation(codeItems, kHeaderCode, context, CString(u"\r\n"));
        body->WriteAnnotation(codeItems, kPreamble, context, CString(u"\r\n"));
        m_pExporter->BeginObjectDiv(pixels, codeItems, advert, HTMLExport::DivWriteId, CString(), CString());
        // The items before and after the advert lie inside the div and so move with it, while
        // preamble and postamble stay outside.
        body->WriteAnnotation(codeItems, GoogleAdsenseObject::kBeforePlacement, context, CString(u"\r\n"));
        body->Write(advert->GetCode());
        body->Write(CString(u"\r\n"));
        body->WriteAnnotation(codeItems, GoogleAdsenseObject::kAfterPlacement, context, CString());
        m_pExporter->EndObjectDiv(codeItems, 0);
        body->WriteAnnotation(codeItems, kPostamble, context, CString(u"\r\n"));
    }
    EndObject();
    return Visitor::Continue;
}

// The map object: the map service's script and the map's own script when
// the site has a map key, else the hosted map page in an inline frame.

#include "web/export/HTMLExportVisitor.h"

#include "document/DornelDoc.h"
#include "web/export/HTMLExport.h"
#include "web/export/HTMLExportTarget.h"
#include "web/objects/GoogleMapsObject.h"

namespace {
// Writes a map as a div on the page, with its script parts in the head. The key test picks one of
// two forms: script and inner div with a key, a preview frame without one. User code goes around
// both forms alike.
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
    // Written before the rectangle is known, so a map without one still brings the script. The
    // flag keeps a second map on the page from loading it again, and VisitSpread clears it for the
    // next spread.
    if (scripted && !m_bMapScriptWritten) {
        head->Write(map->BuildApiScript(m_pDocument->GetKeyValues().m_strMapsKey));
        head->Write(CString(u"\r\n"));
        m_bMapScriptWritten = true;
    }
    WriteObjectComment(map);
    PrepareObjectCode(map);
    CRect pixels;
    if (GetObjectRect(map, pixels, nullptr, true)) {
        CObject* context = GetCodeItemOwner(map);
        head->WriteAnnotation(map, kHeaderCode, context, CString(u"\r\n"));
        body->WriteAnnotation(map, kPreamble, context, CString(u"\r\n"));
        m_pExporter->BeginObjectDiv(pixels, map, map, HTMLExport::DivWriteId, CString(), CString());
        const CString& id = map->GetObjectID();
        // The head script and the inner div are built from the same id and must be written as a
        // pair.
        if (scripted) {
            head->Write(map->BuildScriptBlock(id));
            head->Write(CString(u"\r\n"));
            body->Write(map->BuildInnerDiv(id));
        } else {
            body->Write(map->BuildPreviewFrame());
        }
        body->Write(CString(u"\r\n"));
        body->WriteAnnotation(map, kAfterMap, context, CString());
        m_pExporter->EndObjectDiv(map, 0);
        body->WriteAnnotation(map, kPostamble, context, CString(u"\r\n"));
    }
    EndObject();
    return Visitor::Continue;
}

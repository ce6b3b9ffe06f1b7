// The writers of a site search: the query box as a form that sends its
// terms to the results page, and the results page's call that fills the
// results frame. Every text is escaped for where it lands.

#include "web/export/visitors/HTMLExportVisitor.h"

#include <QString>

#include "model/webinfo/DrawObjectAnnotations.h"
#include "platform/gdi/colour/CColour.h"
#include "web/export/HTMLExport.h"
#include "web/export/HTMLExportPageScripts.h"
#include "web/export/HTMLExportTarget.h"
#include "web/export/HtmlEscape.h"
#include "web/objects/SiteSearchObject.h"
#include "web/objects/SiteSearchQueryObject.h"

namespace {

// The places where an object's own code goes: the page head, just before its div and just after
// it. The text objects' writer uses the same numbers.
enum : int
{
    kHeaderCode = 6830,
    kPreamble = 6831,
    kPostamble = 6832,
};
// The query box's layout is computed in these finer units and divided back to pixels for the
// styles. A box 200 pixels wide is laid out as 150000 units, and a remainder below 750 is dropped.
constexpr int kUnitsPerPixel = 750;

// Each part is padded to two digits, so red 255, green 128, blue 0 gives #ff8000. Without the
// padding a small part would shorten the value and change the colour.
CString CssColour(DWORD colour)
{
    return CString(QStringLiteral("#%1%2%3")
                       .arg(VorelGDI::GetRedOf(colour), 2, 16, QLatin1Char('0'))
                       .arg(VorelGDI::GetGreenOf(colour), 2, 16, QLatin1Char('0'))
                       .arg(VorelGDI::GetBlueOf(colour), 2, 16, QLatin1Char('0')));
}

CString Points(double size)
{
    // Always written with a decimal point, whatever the locale, as CSS needs: 12 becomes 12.0pt.
    return CString(QString::asprintf("%.1fpt", size));
}

// Brings its own double quotes, so callers add none. The result stands in a script element and not
// in an attribute, so it is escaped for the script only.
CString ScriptString(const CString& text)
{
    return CString(u"\"") + EscapeForContext(text, EscapeContext::ScriptString, 65001) + CString(u"\"");
}

// The number of folders the page's web path lies below the site root.
int FolderDepth(const CString& webPath)
{
    // Both kinds of slash count: search/results.html gives 1, while a bare file name or an empty
    // path gives 0.
    return static_cast<int>(webPath.ToQString().count(u'/') + webPath.ToQString().count(u'\\'));
}

} // namespace

void HTMLExportVisitor::WriteSiteSearchCall(SiteSearchObject* search)
{
    const CString& id = search->GetObjectID();
    // The id is how the call finds the results frame, so without one neither the call nor the
    // page's search flag is written.
    if (id.IsEmpty())
        return;
    m_pExporter->GetPageScripts().siteSearch = true;
    HTMLExportTarget* body = m_pExporter->GetBodyTarget();
    // The script takes its arguments by position: new window, frame, frame name, then font, size
    // and colour for the text, the same three for the links, and the results text. The frame is
    // looked up as the browser reads this element, so it has to stand earlier in the page.
    CString call(u"<script type=\"text/javascript\">GetSiteSearchResults(");
    call += search->GetNewWindow() ? CString(u"true") : CString(u"false");
    call += CString(u", window.frames[") + ScriptString(id) + CString(u"], ") + ScriptString(id);
    call += CString(u", ") + ScriptString(search->GetFontFace());
    call += CString(u", ") + ScriptString(Points(search->GetFontSize()));
    call += CString(u", ") + ScriptString(CssColour(search->GetTextColour()));
    call += CString(u", ") + ScriptString(search->GetLinkFontFace());
    call += CString(u", ") + ScriptString(Points(search->GetLinkFontSize()));
    call += CString(u", ") + ScriptString(CssColour(search->GetLinkColour()));
    call += CString(u", ") + ScriptString(search->GetResultsText());
    call += CString(u");</script>\r\n");
    body->Write(call);
}

int HTMLExportVisitor::VisitSiteSearchQueryObject(SiteSearchQueryObject* query)
{
    const HTMLAnnotationListOwner* codeItems = DrawObjectAnnotations::Of(query);
    WriteObjectComment(codeItems);
    PrepareObjectCode(query);
    CRect pixels;
    // A box off the page writes no form or code items, but the object begun above still has to be
    // ended.
    if (!GetObjectRect(query, pixels)) {
        EndObject();
        return Visitor::Continue;
    }
    const UINT codePage = m_pExporter->GetCodePage();
    HTMLExportTarget* head = m_pExporter->GetPageTarget();
    HTMLExportTarget* body = m_pExporter->GetBodyTarget();
    CObject* context = GetCodeItemOwner(query);
    head->WriteAnnotation(codeItems, kHeaderCode, context, CString(u"\r\n"));
    body->WriteAnnotation(codeItems, kPreamble, context, CString(u"\r\n"));
    m_pExporter->BeginObjectDiv(pixels, codeItems, query, 0, CString(), CString());

    const CString& frameName = query->GetFrameName();
    // Without a frame name there is nowhere to send the terms: the form gets no action and no
    // depth, the field is called q, and the button is disabled.
    const bool target = !frameName.IsEmpty();
    const CString resultsPage = target ? m_pExporter->GetPageFileName(query->GetResultsPage()) : CString();
    body->Write(CString(u"<form"));
    if (target)
        body->WriteFormat(u" action=\"%s\"",
                          EscapeForContext(m_pExporter->GetPageUrl(query->GetResultsPage()), EscapeContext::Url,
                                           codePage, m_pExporter->GetWarnings()));
    body->Write(CString(u" method=\"get\" style=\"margin:0px; padding:0px;\">\r\n"));

    // The layout of the box in pixels, from its own corner.
    const CRect box(0, 0, pixels.Width() * kUnitsPerPixel, pixels.Height() * kUnitsPerPixel);
    CRect field, button;
    query->GetLayout(box, field, button);
    const auto style = [](const CRect& r) {
        return CString(QStringLiteral("position:absolute; left:%1px; top:%2px; width:%3px; height:%4px;")
                           .arg(r.left / kUnitsPerPixel)
                           .arg(r.top / kUnitsPerPixel)
                           .arg(r.Width() / kUnitsPerPixel)
                           .arg(r.Height() / kUnitsPerPixel));
    };
    // The field is named after the results frame. As the form uses get, a search for tea with the
    // frame named results reaches the results page as results=tea in its address.
    body->WriteFormat(u"<input type=\"text\" name=\"%s\" style=\"%s\">\r\n",
                      EscapeForContext(target ? frameName : CString(u"q"), EscapeContext::Attribute, codePage),
                      style(field));
    // Sent along with the terms: how many folders deep the results page lies, 1 for
    // search/results.html.
    if (target)
        body->WriteFormat(u"<input type=\"hidden\" name=\"depth\" value=\"%d\">\r\n", FolderDepth(resultsPage));
    body->WriteFormat(u"<input type=\"submit\" value=\"%s\" style=\"%s\"%s>\r\n",
                      EscapeForContext(query->GetButtonLabel(), EscapeContext::Attribute, codePage), style(button),
                      target ? CString() : CString(u" disabled"));
    body->Write(CString(u"</form>\r\n"));
    m_pExporter->EndObjectDiv(codeItems, HTMLExport::DivNoCodeItems);
    // Comes after the div is closed, as the preamble came before it was opened, so the two enclose
    // the whole box.
    body->WriteAnnotation(codeItems, kPostamble, context, CString(u"\r\n"));
    EndObject();
    return Visitor::Continue;
}

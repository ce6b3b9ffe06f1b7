// Theme-graphic rollovers: two pictures drawn from the graphic in its off
// and over states, swapped by the page script; and the navigation bars
// whose buttons are such rollovers, one per link.

#include <memory>

#include <QFileInfo>

#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/site/HyperlinkTree.h"
#include "model/site/HyperlinkTreeIterator.h"
#include "model/themegraphics/ThemeGraphicObjectRollover.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/HtmlIdAllocator.h"
#include "model/webinfo/PictureOptions.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebExportWarningList.h"
#include "platform/common/ResourceStrings.h"
#include "web/export/HTMLExport.h"
#include "web/export/HTMLExportTarget.h"
#include "web/export/HTMLExportVisitor.h"
#include "web/export/HtmlEscape.h"
#include "web/export/HtmlRolloverInfo.h"
#include "web/export/ThemeGraphicNavBarSettings.h"
#include "web/objects/NavBarObject.h"

namespace {
constexpr UINT kFileRenamed = 6720;
constexpr const char16_t* kMouseState = u"$MouseState";
} // namespace

// Draws the graphic as it looks in one mouse state, 0 for off and 1 for over, by changing its
// parameters for the time of the rendering. On failure url stays empty and the result is false.
bool HTMLExportVisitor::RenderThemeGraphicState(CString& url, ThemeGraphicObject* graphic, int state,
                                                const CRect& pixels)
{
    url.Empty();
    // The graphic belongs to the document, so its own parameters are kept for the way back.
    const ThemeGraphicParams saved = graphic->GetOwnParams();
    ThemeGraphicParams values = saved;
    values.GetTextMap()[kMouseState] = ThemeGraphicObjectRollover::GetMouseStateName(state);
    graphic->SetParams(values);
    // The new parameters show in the picture only after the graphic is rebuilt from them.
    graphic->Regenerate();
    // A picture drawn for another state is not this one's.
    graphic->InvalidatePreview(0);

    PictureOptions options = GetPictureOptions(graphic);
    // The over picture of a rollover has export settings of its own; the off picture, and graphics
    // of other classes, use the graphic's usual ones.
    if (state == 1)
        if (auto* rollover = dynamic_cast<ThemeGraphicObjectRollover*>(graphic)) {
            const PictureOptions::Site site{m_pDocument ? m_pDocument->GetWebRootDir() : nullptr,
                                            HTMLExport::GetNamingOptions(m_pDocument)};
            options = PictureOptions::Resolve(m_pDocument, rollover->GetOverWebExportInfo(true),
                                              static_cast<const VorelGDI::DocResource*>(nullptr), false, false,
                                              false, &site);
        }
    bool renamed = false;
    CString path = RenderToImageFile(graphic, nullptr, pixels, options, 0, renamed, false);
    if (renamed) {
        CString text;
        text.Format(LoadResString(kFileRenamed), options.fileName, CString(QFileInfo(path.ToQString()).fileName()));
        m_pExporter->GetWarnings().Add(WebExportWarningList::kRenamed, text, MakeExportOptionsAction(graphic));
    }
    // Restored before the path is tested, so a failed rendering also leaves the graphic as it was.
    graphic->SetParams(saved);
    graphic->Regenerate();
    graphic->InvalidatePreview(0);
    if (path.IsEmpty())
        return false;
    // The address ends up in single-quoted script strings, where a bare apostrophe would end the
    // string.
    path.Replace(u"'", u"%27");
    url = m_pExporter->MakeOutputRelative(path);
    return true;
}

// Returns false, with nothing rendered or written, when the graphic has no rectangle on the page.
// The caller opens and closes the object around this call if it needs to.
bool HTMLExportVisitor::WriteThemeGraphicRollover(ThemeGraphicObject* graphic, int flags)
{
    CRect pixels;
    if (!GetObjectRect(graphic, pixels))
        return false;
    CString off, over;
    RenderThemeGraphicState(off, graphic, 0, pixels);
    RenderThemeGraphicState(over, graphic, 1, pixels);
    // The name has to be assigned before it is put into the handlers and the swap record.
    if (graphic->GetObjectID().IsEmpty())
        if (HtmlIdAllocator* ids = m_pDocument->GetHtmlIds())
            ids->AssignId(graphic);
    const CString& name = graphic->GetObjectID();
    const UINT codePage = m_pExporter->GetCodePage();
    CString attributes = SwapAttribute(u"onMouseOut", u"out", name, codePage);
    attributes += SwapAttribute(u"onMouseOver", u"over", name, codePage);
    // Drops the leading space that SwapAttribute puts before the first attribute.
    attributes = attributes.Mid(1);

    HtmlRolloverInfo record;
    record.name = EscapeForContext(name, EscapeContext::ScriptString, codePage);
    // The indexes match the states rendered above: 0 is off, 1 is over.
    record.images[0] = EscapeForContext(off, EscapeContext::ScriptString, codePage);
    record.images[1] = EscapeForContext(over, EscapeContext::ScriptString, codePage);
    m_pExporter->AddImageSwap(record);
    WritePicture(graphic, QUuid(), flags, nullptr, &off, &name, &attributes);
    m_pExporter->GetPageScripts().imageSwaps = true;
    return true;
}

// EndObject runs whether or not the rollover was written, to match the comment and code begun
// before it.
int HTMLExportVisitor::VisitThemeGraphicObjectRollover(ThemeGraphicObjectRollover* rollover)
{
    WriteObjectComment(DrawObjectAnnotations::Of(rollover));
    PrepareObjectCode(rollover);
    WriteThemeGraphicRollover(rollover, 0);
    EndObject();
    return Visitor::SkipChildren;
}

int HTMLExportVisitor::VisitThemeGraphicNavBarObject(ThemeGraphicNavBarObject* barClass)
{
    // The bar's class lies above the export; its chain of visited classes
    // shares one address (the accept macro checks it), so it is a drawable here.
    auto* object = reinterpret_cast<DrawObject*>(barClass);
    auto* settings = dynamic_cast<ThemeGraphicNavBarSettings*>(object);
    if (!settings)
        return Visitor::SkipChildren;
    NavBarObject& bar = settings->GetBar();
    CRect pixels;
    // The exits up to the text-only case come before the object's comment is written, so they need
    // no EndObject.
    if (!GetObjectRect(&bar, pixels))
        return Visitor::SkipChildren;
    // Must come before the layout, the text-only setting and the buttons are read, as all of them
    // are used below.
    settings->BringUpToDate();
    const int layout = settings->GetLayoutKind();
    if (layout != ThemeGraphicNavBarSettings::SpanHeight && layout != ThemeGraphicNavBarSettings::SpanWidth)
        return Visitor::SkipChildren;
    // A text-only bar becomes one picture, without separate buttons or swapping.
    if (settings->IsTextOnly())
        return WriteObjectAsPicture(&bar);

    WriteObjectComment(DrawObjectAnnotations::Of(&bar));
    PrepareObjectCode(&bar);
    WriteCodeItemsBefore(&bar);
    HTMLExportTarget* body = m_pExporter->GetBodyTarget();
    std::unique_ptr<HyperlinkTreeIterator> links(bar.BuildLinkTree(m_pDocument, bar.GetCurrentSitePage(), true));
    for (Tree* child = bar.GetFirstChild(); child; child = child->GetNextSibling()) {
        // A child that is not a rollover button is written as a plain picture and uses up no link.
        auto* button = dynamic_cast<ThemeGraphicObjectRollover*>(child);
        if (!button) {
            if (auto* drawing = dynamic_cast<DrawObject*>(child))
                WriteAsPicture(drawing, ElementNoCodeItems);
            continue;
        }
        // The buttons follow the shown links in order.
        while (links && links->Current() && !links->Current()->IsInNavigation())
            links->Next();
        HyperlinkTree* entry = links ? links->Current() : nullptr;
        // Once the links run out, the loop ends and the children still to come are not written.
        if (!entry)
            break;
        // This link lives for one pass of the loop only, so the button's own hyperlink is set back
        // before the pass ends. An entry without a target leaves the button with its own link.
        Hyperlink link(entry->GetHyperlink());
        Hyperlink* own = button->GetHyperlink();
        if (links->HasTarget() && link.GetType() != Hyperlink::NoLink)
            button->SetHyperlink(&link);
        WriteThemeGraphicRollover(button, ElementNoCodeItems);
        button->SetHyperlink(own);
        // This layout stacks the buttons, so a line break follows each one, the last included.
        if (layout == ThemeGraphicNavBarSettings::SpanWidth)
            body->Write(CString(u"<br>"));
        links->Next();
    }
    WriteCodeItemsAfter(&bar);
    EndObject();
    return Visitor::SkipChildren;
}

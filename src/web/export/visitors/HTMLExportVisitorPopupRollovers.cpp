// Pop-up rollovers: the trigger's image element, whose mouse events show
// the pop-up picture and text through the page's pop-up script.

#include <QFileInfo>
#include <cmath>

#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/HtmlIdAllocator.h"
#include "model/webinfo/PictureOptions.h"
#include "model/webinfo/WebEditCommandDrawObject.h"
#include "model/webinfo/WebExportWarningList.h"
#include "model/webinfo/WebPictureOptions.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/export/HTMLExport.h"
#include "web/export/visitors/HTMLExportVisitor.h"
#include "web/export/HtmlEscape.h"
#include "web/export/PictureDecisions.h"
#include "web/objects/PopupRolloverDrawObject.h"
#include "web/objects/PopupRolloverObject.h"
#include "web/objects/PopupRolloverTextObject.h"

namespace {
// Writes a pop-up rollover as an image element whose mouse events call the page's pop-up script.
// The trigger and the pop-up picture are exported first, each through ExportPopupPart, and their
// paths are made relative to the output. The pop-up's picture, text, position and style then
// become arguments of one script call, which WritePicture adds to the trigger's element. A part
// that has no image leaves an empty URL and does not stop the export.
constexpr double kUnitsPerPixel = 750.0;
// Pages laid out for the browser's full width are never centred.
constexpr int kFullWidthMode = 7;
} // namespace

// Exports one of the two pictures using its own image settings. The source is copied only if
// allowCopy is set, the format fits and the size is close to the one shown; otherwise the object
// is rendered, and only then do flags matter. False means there was no resource; true can still
// come with an empty url.
bool HTMLExportVisitor::ExportPopupPart(DrawObject* object, VorelGDI::DocResource* resource,
                                        const WebExportInfo& settings, const CRect& pixels, int flags, CString& url,
                                        bool allowCopy)
{
    url.Empty();
    if (!resource)
        return false;
    const PictureOptions::Site site{m_pDocument ? m_pDocument->GetWebRootDir() : nullptr,
                                    HTMLExport::GetNamingOptions(m_pDocument)};
    const PictureOptions options =
        PictureOptions::Resolve(m_pDocument, &settings, resource, false, false, false, &site);
    bool renamed = false;
    CString path;
    const std::unique_ptr<WebEditCommand> action(new WebEditCommandDrawObject(object));
    if (allowCopy &&
        CanUseOriginalForFormat(options.format, resource,
                                m_pDocument->GetWebPictureOptions()->GetDontResampleIfSimilarSize()) &&
        IsSimilarSize(resource, &settings, pixels.Size()))
        ExportResourceImage(path, resource, true, options, renamed, action.get(), false);
    else
        path = RenderToImageFile(object, nullptr, pixels, options, flags, renamed, false);
    if (renamed)
        m_pExporter->GetWarnings().AddRenamed(options.fileName, path, action->Clone());
    // An apostrophe would end the single-quoted script string the URL is placed in, so it's.png
    // becomes it%27s.png.
    path.Replace(u"'", u"%27");
    url = path;
    return true;
}

int HTMLExportVisitor::VisitPopupRolloverObject(PopupRolloverObject* rollover)
{
    PopupRolloverDrawObject& popup = rollover->GetPopupDrawObject();
    PopupRolloverTextObject& text = rollover->GetPopupTextObject();
    const bool relative = rollover->GetIsPositionRelative();
    // The relative setting is switched on just for PositionPopupsRelative and then put back, so
    // exporting does not change the user's choice. This has to come before the pixel positions are
    // read for the script call.
    rollover->SetIsPositionRelative(true);
    rollover->PositionPopupsRelative();
    rollover->SetIsPositionRelative(relative);
    m_pExporter->UsePopupRolloverScript();

    WriteObjectComment(DrawObjectAnnotations::Of(rollover));
    PrepareObjectCode(rollover);
    CRect pixels;
    if (!GetObjectRect(rollover, pixels, nullptr, true)) {
        // PrepareObjectCode has already run, so EndObject is needed on this early exit too.
        EndObject();
        return Visitor::Continue;
    }
    CString triggerUrl;
    ExportPopupPart(rollover, rollover->GetPopupResource(), rollover->GetImageExportInfo(), pixels, 0, triggerUrl,
                    true);
    CString popupUrl;
    // The flag covers both the measuring and the rendering of the pop-up and is cleared straight
    // after. The pop-up is drawn alone and never copied.
    popup.SetExportingImage(true);
    CRect popupPixels;
    if (GetObjectRect(&popup, popupPixels, nullptr, true))
        ExportPopupPart(&popup, popup.GetPopupResource(), popup.GetImageExportInfo(), popupPixels, RenderObjectOnly,
                        popupUrl, false);
    popup.SetExportingImage(false);
    if (!triggerUrl.IsEmpty())
        triggerUrl = m_pExporter->MakeOutputRelative(triggerUrl);
    if (!popupUrl.IsEmpty())
        popupUrl = m_pExporter->MakeOutputRelative(popupUrl);
    // The script and the element need a name, so an object without an ID is given one here, before
    // the reference to it is taken.
    if (rollover->GetObjectID().IsEmpty())
        if (HtmlIdAllocator* ids = m_pDocument->GetHtmlIds())
            ids->AssignId(rollover);
    const CString& name = rollover->GetObjectID();

    int pageOffset = 0;
    const Spread* page = m_pExporter->GetCurrentPage();
    // For a centred page the offset is the page width in pixels, rounded to the nearest: 562875
    // units / 750 = 750.5 gives 751. Otherwise it stays 0.
    if (page && page->IsCentred() && m_pExporter->GetMode() != kFullWidthMode && page->GetPageCount() > 0)
        pageOffset = static_cast<int>(std::floor(page->GetPageRect(0).Width() / kUnitsPerPixel + 0.5));

    // Every text goes into a single-quoted script string inside a
    // double-quoted attribute: escaped for the script, then for the
    // attribute, so that neither an entity nor a backslash can end it.
    const UINT codePage = m_pExporter->GetCodePage();
    // The browser undoes the attribute's escapes before the script reads its strings, so the
    // script's escapes have to go on first.
    const auto arg = [codePage](const CString& value) {
        return EscapeForContext(EscapeForContext(value, EscapeContext::ScriptString, codePage),
                                EscapeContext::Attribute, codePage);
    };
    CString attributes;
    // The fifteen values must keep the order the script function expects.
    attributes.Format(u"onmouseover=\"PopupRolloverShow('%s',%d,%d,'%s',%d,%d,'%s','%s',%d,%d,%d,%d,'%s',%d,%d)\""
                      u" onmouseout=\"PopupRolloverTimedHide(100)\"",
                      arg(popupUrl), popup.GetPixelLeft(), popup.GetPixelTop(), arg(text.GetPopupText()),
                      text.GetPixelLeft(), text.GetPixelTop(), arg(text.GetTextColourString()), arg(text.GetFontType()),
                      text.GetTextSize(), text.GetIsItalic() ? 1 : 0, text.GetIsBold() ? 1 : 0,
                      text.GetUseBackgroundColour() ? 1 : 0, arg(text.GetBackgroundColourString()),
                      text.GetPixelWidth(), pageOffset);
    // The trigger's URL is passed even when empty, so WritePicture does not render the object
    // again. Passing a name also means it gathers no link areas.
    WritePicture(rollover, QUuid(), 0, nullptr, &triggerUrl, &name, &attributes);
    EndObject();
    return Visitor::Continue;
}

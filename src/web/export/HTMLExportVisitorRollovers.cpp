// Rollover pictures: one image element whose picture the page's swap script
// changes with the mouse, and its images, one file a state.

#include <QFileInfo>

#include "document/DornelDoc.h"
#include "model/resources/ResourceHelpers.h"
#include "model/webinfo/HtmlIdAllocator.h"
#include "model/webinfo/PictureOptions.h"
#include "model/webinfo/WebEditCommandDrawObject.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebExportWarningList.h"
#include "model/webinfo/WebPictureOptions.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/export/HTMLExport.h"
#include "web/export/HTMLExportVisitor.h"
#include "web/export/HtmlEscape.h"
#include "web/export/HtmlRolloverInfo.h"
#include "web/export/PictureDecisions.h"
#include "web/objects/RolloverObject.h"

namespace {
constexpr UINT kFileRenamed = 6720;
constexpr int kWarningRenamed = 2;

// An attribute that calls the swap script for the picture: the name goes
// into a single-quoted script string inside a double-quoted attribute, so
// it is escaped for the script first and for the attribute after.
CString SwapAttribute(const char16_t* event, const char16_t* action, const CString& name, UINT codePage)
{
    const CString inScript = EscapeForContext(EscapeForContext(name, EscapeContext::ScriptString, codePage),
                                              EscapeContext::Attribute, codePage);
    CString attribute;
    attribute.Format(u" %s=\"DNImgAction('%s','%s')\"", CString(event), CString(action), inScript);
    return attribute;
}
} // namespace

// False means that the state has no picture. A picture that could not be written gives true with
// an empty url, so the caller has to test both. Rendering leaves the rollover in the requested
// draw state, and the caller puts the old one back.
bool HTMLExportVisitor::ExportRolloverState(RolloverObject* rollover, const CRect& pixels, int state, CString& url)
{
    url.Empty();
    VorelGDI::DocResource* resource = rollover->GetStateResource(state);
    if (!resource)
        return false;
    const WebExportInfo& settings = rollover->GetStateExportInfo(state);
    const PictureOptions options = PictureOptions::Resolve(m_pDocument, &settings, resource, false, false, false);
    bool renamed = false;
    CString path;
    const std::unique_ptr<WebEditCommand> action(new WebEditCommandDrawObject(rollover));
    // The stored picture is exported directly when its format may be kept and its size is close to
    // the one on the page. Otherwise the rollover is switched to the state and drawn at the pixel
    // size.
    if (CanUseOriginalForFormat(options.format, resource,
                                m_pDocument->GetWebPictureOptions()->GetDontResampleIfSimilarSize()) &&
        IsSimilarSize(resource, &settings, pixels.Size())) {
        ExportResourceImage(path, resource, true, options, renamed, action.get(), false);
    } else {
        rollover->SetDrawState(state);
        path = RenderToImageFile(rollover, nullptr, pixels, options, 0, renamed, false);
    }
    if (renamed) {
        CString text;
        text.Format(LoadResString(kFileRenamed), options.fileName, CString(QFileInfo(path.ToQString()).fileName()));
        m_pExporter->GetWarnings().Add(kWarningRenamed, text, action->Clone());
    }
    if (path.IsEmpty())
        return true;
    // The path goes into single-quoted script strings.
    path.Replace(u"'", u"%27");
    url = path;
    return true;
}

// Exports the states first, because the handlers, the swap record and the starting picture all
// depend on which of them produced a file. The attributes then call the script by the object's ID,
// and the record ties the same ID to the image addresses.
int HTMLExportVisitor::VisitRolloverObject(RolloverObject* rollover)
{
    // Rendering the states below changes this, so it is kept and restored before the object ends.
    const int drawState = rollover->GetDrawState();
    WriteObjectComment(rollover);
    PrepareObjectCode(rollover);
    CRect pixels;
    // With touchOnly set, a rollover that hangs over the page edge keeps its full size. One that
    // misses the page still needs EndObject, since its comment and code were already begun.
    if (!GetObjectRect(rollover, pixels, nullptr, true)) {
        EndObject();
        return Visitor::Continue;
    }
    std::array<CString, RolloverObject::StateCount> urls;
    bool present[RolloverObject::StateCount] = {};
    for (int state = 0; state < RolloverObject::StateCount; ++state)
        present[state] = ExportRolloverState(rollover, pixels, state, urls[state]) && !urls[state].IsEmpty();
    const bool over = present[RolloverObject::Over];
    // Either pressed picture is enough to make the rollover react to the button.
    const bool down = present[RolloverObject::Down] || present[RolloverObject::DownOver];
    for (CString& url : urls)
        if (!url.IsEmpty())
            url = m_pExporter->MakeOutputRelative(url);

    // The ID must exist before the attributes are built, because it is the name passed to the
    // script.
    if (rollover->GetObjectID().IsEmpty())
        if (HtmlIdAllocator* ids = m_pDocument->GetHtmlIds())
            ids->AssignId(rollover);
    const CString& name = rollover->GetObjectID();
    const UINT codePage = m_pExporter->GetCodePage();

    CString attributes = SwapAttribute(u"onMouseOut", u"out", name, codePage);
    if (over)
        attributes += SwapAttribute(u"onMouseOver", u"over", name, codePage);
    if (down) {
        attributes += SwapAttribute(u"onMouseDown", u"down", name, codePage);
        // The two pressed states stand in for each other. With only a Down picture, DownOver takes
        // its address; with only DownOver, the first test does nothing and the second copies the
        // address to Down.
        if (urls[RolloverObject::DownOver].IsEmpty())
            urls[RolloverObject::DownOver] = urls[RolloverObject::Down];
        if (urls[RolloverObject::Down].IsEmpty())
            urls[RolloverObject::Down] = urls[RolloverObject::DownOver];
        // A radio rollover gets no mouse-up handler, so releasing the button does not call the
        // script.
        if (!rollover->GetRadio())
            attributes += SwapAttribute(u"onMouseUp", u"up", name, codePage);
    }
    // Attributes are written after a space of their own.
    attributes = attributes.Mid(1);

    HtmlRolloverInfo record;
    record.name = EscapeForContext(name, EscapeContext::ScriptString, codePage);
    // States without a picture go into the record as empty strings, which keeps the array index
    // equal to the state number.
    for (int state = 0; state < RolloverObject::StateCount; ++state)
        record.images[state] = EscapeForContext(urls[state], EscapeContext::ScriptString, codePage);
    record.startsDown = rollover->GetInitialState() == RolloverObject::Down;
    record.radio = rollover->GetRadio();
    m_pExporter->AddImageSwap(record);

    // The page opens with the picture of the initial state, or with the normal one if that state
    // has none. The reference points into urls, which outlives the WritePicture call.
    const CString& first = urls[rollover->GetInitialState()].IsEmpty() ? urls[RolloverObject::Normal]
                                                                       : urls[rollover->GetInitialState()];
    WritePicture(rollover, QUuid(), 0, nullptr, &first, &name, &attributes);
    m_pExporter->GetPageScripts().imageSwaps = true;
    rollover->SetDrawState(drawState);
    EndObject();
    return Visitor::Continue;
}

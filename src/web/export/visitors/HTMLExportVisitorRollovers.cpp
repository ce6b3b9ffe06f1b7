// Rollover pictures: one image element whose picture the page's swap script
// changes with the mouse, and its images, one file a state.

#include "document/DornelDoc.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/HtmlIdAllocator.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/export/HTMLExport.h"
#include "web/export/visitors/HTMLExportVisitor.h"
#include "web/export/HtmlEscape.h"
#include "web/export/HtmlRolloverInfo.h"
#include "web/objects/RolloverObject.h"

// An attribute that calls the swap script for the picture: the name goes
// into a single-quoted script string inside a double-quoted attribute, so
// it is escaped for the script first and for the attribute after.
CString HTMLExportVisitor::SwapAttribute(const char16_t* event, const char16_t* action, const CString& name,
                                         UINT codePage)
{
    const CString inScript = EscapeForContext(EscapeForContext(name, EscapeContext::ScriptString, codePage),
                                              EscapeContext::Attribute, codePage);
    // Each attribute starts with a space so that several can be strung together. For the event
    // onMouseOver, the action over and the name nav1 it gives
    // onMouseOver="DNImgAction('over','nav1')" after that space.
    CString attribute;
    attribute.Format(u" %s=\"DNImgAction('%s','%s')\"", CString(event), CString(action), inScript);
    return attribute;
}

// Leaves the rollover set to the state it drew, so a caller that goes through the states has to
// put the old draw state back.
bool HTMLExportVisitor::ExportRolloverState(RolloverObject* rollover, const CRect& pixels, int state, CString& url)
{
    // A drawing of the state shows that state's picture.
    rollover->SetDrawState(state);
    return ExportPopupPart(rollover, rollover->GetStateResource(state), rollover->GetStateExportInfo(state), pixels,
                           0, url, true);
}

int HTMLExportVisitor::VisitRolloverObject(RolloverObject* rollover)
{
    // The export loop below changes the draw state, so it is kept here and restored once the
    // picture is written. The early return comes before the loop and has nothing to restore.
    const int drawState = rollover->GetDrawState();
    WriteObjectComment(DrawObjectAnnotations::Of(rollover));
    PrepareObjectCode(rollover);
    CRect pixels;
    // With touchOnly set, a rollover that is partly off the page keeps its full rectangle instead
    // of the clipped one; only one that misses the page altogether is left out.
    if (!GetObjectRect(rollover, pixels, nullptr, true)) {
        EndObject();
        return Visitor::Continue;
    }
    std::array<CString, RolloverObject::StateCount> urls;
    // A state counts as present only if its export succeeded and also gave an address; the mouse
    // attributes below depend on this.
    bool present[RolloverObject::StateCount] = {};
    for (int state = 0; state < RolloverObject::StateCount; ++state)
        present[state] = ExportRolloverState(rollover, pixels, state, urls[state]) && !urls[state].IsEmpty();
    const bool over = present[RolloverObject::Over];
    const bool down = present[RolloverObject::Down] || present[RolloverObject::DownOver];
    for (CString& url : urls)
        if (!url.IsEmpty())
            url = m_pExporter->MakeOutputRelative(url);

    // The id must exist before the name is read: the same name goes into the mouse attributes, the
    // swap record and the image element, and ties the three together.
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
        // Either pressed picture stands in for a missing one. With only Down present, DownOver
        // gets Down's address, and the other way round. This has to happen before the record
        // copies the addresses.
        if (urls[RolloverObject::DownOver].IsEmpty())
            urls[RolloverObject::DownOver] = urls[RolloverObject::Down];
        if (urls[RolloverObject::Down].IsEmpty())
            urls[RolloverObject::Down] = urls[RolloverObject::DownOver];
        // A radio rollover gets no mouse-up call, so letting go of the button does not trigger the
        // up action.
        if (!rollover->GetRadio())
            attributes += SwapAttribute(u"onMouseUp", u"up", name, codePage);
    }
    // Attributes are written after a space of their own.
    attributes = attributes.Mid(1);

    // These strings are escaped for the script alone, without the attribute step that
    // SwapAttribute adds.
    HtmlRolloverInfo record;
    record.name = EscapeForContext(name, EscapeContext::ScriptString, codePage);
    for (int state = 0; state < RolloverObject::StateCount; ++state)
        record.images[state] = EscapeForContext(urls[state], EscapeContext::ScriptString, codePage);
    record.startsDown = rollover->GetInitialState() == RolloverObject::Down;
    record.radio = rollover->GetRadio();
    m_pExporter->AddImageSwap(record);

    const CString& first = urls[rollover->GetInitialState()].IsEmpty() ? urls[RolloverObject::Normal]
                                                                       : urls[rollover->GetInitialState()];
    WritePicture(rollover, QUuid(), 0, nullptr, &first, &name, &attributes);
    m_pExporter->GetPageScripts().imageSwaps = true;
    rollover->SetDrawState(drawState);
    EndObject();
    return Visitor::Continue;
}

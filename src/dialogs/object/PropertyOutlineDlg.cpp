/*
 * Builds the sheet, feeds it the current lines and carries the result back after OK. Two static
 * entry points drive it: one merges a selection and lets DoModal write the changes inside a
 * transaction, the other merges the document's default attributes and stores them itself. In both,
 * merging comes before DoModal, because the line page works out the common values before it shows.
 * The sheet creates and deletes its own pages, which sit in a sparse array of slots.
 */
#include "dialogs/object/PropertyOutlineDlg.h"

#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "commands/SelectionCmd.h"
#include "dialogs/object/PropertyDecoration.h"
#include "dialogs/object/PropertyOutline.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/shapes/DecorationObject.h"
#include "platform/common/ResourceStrings.h"

namespace {

// One record shared by the sheets built here, so it outlives each of them.
VUIPropSheet::ActivePageMemory g_activePage;
constexpr const char16_t* kDefaultLineStyle = u"DefaultLineStyle";
constexpr const char16_t* kDefaultPenFill = u"DefaultPenFill";

} // namespace

PropertyOutlineDlg::PropertyOutlineDlg(DornelDoc* document, bool edgesAllowed, bool withBorderArt,
                                       Selection* selection, QWidget* parent)
    : VUIPropSheet(IDS_CAPTION, parent), m_pDocument(document), m_pSelection(selection)
{
    HideButtons(false, true, false);
    SetHelpId(HELP_TOPIC);
    m_pages[kLineSlot] = new PropertyOutline(document, selection, edgesAllowed);
    AddPage(m_pages[kLineSlot]);
    if (withBorderArt) {
        m_pages[kBorderArtSlot] = new PropertyDecoration(document);
        AddPage(m_pages[kBorderArtSlot]);
    }
    RememberActivePage(&g_activePage);
}

PropertyOutlineDlg::~PropertyOutlineDlg()
{
    // Slots that were never filled are null and pass through harmlessly. RemovePage comes before
    // the delete so that the base sheet is not left holding a dead page.
    for (CPropertyPage*& page : m_pages) {
        if (page)
            RemovePage(page);
        delete page;
        page = nullptr;
    }
}

CPropertyPage* PropertyOutlineDlg::GetPage(int slot) const
{
    // The sign is tested before the cast, so a slot of -1 gives null instead of a huge index.
    return slot >= 0 && slot < kSlots ? m_pages[size_t(slot)] : nullptr;
}

PropertyOutline* PropertyOutlineDlg::GetLinePage() const
{
    return static_cast<PropertyOutline*>(m_pages[kLineSlot]);
}

PropertyDecoration* PropertyOutlineDlg::GetBorderArtPage() const
{
    // Null when the sheet was built without border art, so callers must test it.
    return static_cast<PropertyDecoration*>(m_pages[kBorderArtSlot]);
}

void PropertyOutlineDlg::MergeSelection()
{
    if (!m_pSelection)
        return;
    PropertyOutline* line = GetLinePage();
    for (int i = 0; i < m_pSelection->GetCount(); ++i) {
        DrawObject* object = m_pSelection->GetAt(i);
        line->MergeLineStyle(object->GetEffectiveLineStyle());
        line->MergePenFill(&object->GetEffectiveLineFill());
        if (PropertyDecoration* art = GetBorderArtPage()) {
            const DrawObject* decoration = object->GetFrontDecoration();
            // The front decoration wins when an object has both. With neither, the cast gives null
            // and Gather is still called for that object.
            if (!decoration)
                decoration = object->GetBackDecoration();
            art->Gather(dynamic_cast<const DecorationObject*>(decoration));
            const VCRect box = object->GetBBox();
            art->GatherBox(CRect(box.left, box.top, box.right, box.bottom));
        }
    }
    if (m_pSelection->AnyHtmlText())
        line->SetHtmlMode(true);
}

INT_PTR PropertyOutlineDlg::DoModal()
{
    const INT_PTR result = VUIPropSheet::DoModal();
    if (m_bDefaultsOnly || result != IDOK || !m_pSelection || !m_pDocument)
        return result;
    // The line page's changes and every page's queued commands are one step.
    CmdTransaction transaction(m_pDocument, LoadResString(IDS_UNDO));
    // This must come before the loop: it can queue the edges command on the line page, and the
    // loop is what takes and runs that queue.
    GetLinePage()->ApplyToSelection();
    for (CPropertyPage* page : m_pages) {
        // The cast of a null slot is null too, so this one test skips empty slots as well as other
        // kinds of page.
        auto* child = dynamic_cast<PropertyOutlineChild*>(page);
        if (!child)
            continue;
        // Ownership passes from the unique_ptr to the CPtr through release, so the command has one
        // owner throughout.
        for (std::unique_ptr<SelectionCmd>& command : child->TakeCommands())
            transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(command.release()), m_pSelection);
    }
    transaction.SetDescription(LoadResString(IDS_UNDO), true);
    transaction.FastUpdate();
    return result;
}

INT_PTR PropertyOutlineDlg::RunOnSelection(DornelDoc* document, Selection& selection, QWidget* parent)
{
    // An empty selection gets no border art page, and the first object that cannot have a border
    // ends the loop with false.
    bool borderArt = selection.GetCount() > 0;
    for (int i = 0; i < selection.GetCount() && borderArt; ++i)
        borderArt = selection.GetAt(i)->CanHaveBorder();
    PropertyOutlineDlg sheet(document, true, borderArt, &selection, parent);
    sheet.MergeSelection();
    return sheet.DoModal();
}

INT_PTR PropertyOutlineDlg::RunOnDefaults(DornelDoc* document, QWidget* parent)
{
    VCAttributesMgr* attributes = document ? document->GetAttributesMgr() : nullptr;
    if (!attributes)
        return IDCANCEL;
    PropertyOutlineDlg sheet(document, false, false, nullptr, parent);
    sheet.SetDefaultsOnly(true);
    PropertyOutline* line = sheet.GetLinePage();
    const VorelGDI::CLineStyle* style = nullptr;
    // A default that is not stored is not merged, and the page keeps its initial state for it.
    if (attributes->GetConst(CString(kDefaultLineStyle), style) && style)
        line->MergeLineStyle(*style);
    const VorelGDI::CFill* pen = nullptr;
    if (attributes->GetConst(CString(kDefaultPenFill), pen) && pen)
        line->MergePenFill(pen);
    const INT_PTR result = sheet.DoModal();
    if (result != IDOK)
        return result;
    std::unique_ptr<VorelGDI::CLineStyle> newStyle(line->GetLineStyle()->Clone());
    attributes->Set(CString(kDefaultLineStyle), newStyle.get());
    // With no pen fill on the page, the stored default colour is left as it was.
    if (const VorelGDI::CFill* newPen = line->GetPenFill()) {
        std::unique_ptr<VorelGDI::CFill> copy(newPen->Clone());
        attributes->Set(CString(kDefaultPenFill), copy.get());
    }
    return result;
}

/*
 * Swaps web export settings between the selected objects and the records a command holds for them,
 * and offers two functions that change one object's error action bits through such a command. Do
 * stores the selection and goes on to Redo. Redo and Undo both end in Swap, but each runs it only
 * when m_bApplied shows that its direction is due, and a completed swap flips that flag.
 */
#include "commands/web/WebExportInfoCmd.h"

#include "commands/SelectionHints.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(WebExportInfoCmd, SelectionCmd)

namespace {
constexpr UINT IDS_EDIT_IMAGE_EXPORT_OPTIONS = 6838;

void ChangeWebErrorAction(DrawObject& object, DWORD bits, bool set)
{
    const WebExportInfo* current = object.GetWebExportInfo(false);
    const DWORD before = current ? current->GetWebErrorAction() : 0;
    // With before 6 and bits 2, clearing gives 4, while setting leaves 6 and so ends the call
    // below without a command.
    const DWORD after = set ? (before | bits) : (bits == 0 ? 0 : before & ~bits);
    if (after == before)
        return;
    // The bits are changed on a copy, so the object's own record still has the old ones when the
    // swap takes it for Undo.
    auto info = std::unique_ptr<WebExportInfo>(current ? current->Clone() : new WebExportInfo);
    info->SetWebErrorAction(after);
    Selection selection(object.GetDocument(), &object);
    Kernel::CPtr<WebExportInfoCmd>(new WebExportInfoCmd(info.release()))->Execute(&selection, true);
}
} // namespace

WebExportInfoCmd::WebExportInfoCmd(WebExportInfo* exportInfo) : m_pExportInfo(exportInfo)
{
}

WebExportInfoCmd::~WebExportInfoCmd() = default;

CString WebExportInfoCmd::GetDescription(int) const
{
    return LoadResString(IDS_EDIT_IMAGE_EXPORT_OPTIONS);
}

void WebExportInfoCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    Redo();
}

void WebExportInfoCmd::Redo()
{
    if (!m_bApplied)
        Swap();
}

void WebExportInfoCmd::Undo()
{
    if (m_bApplied)
        Swap();
}

void WebExportInfoCmd::Swap()
{
    Selection* selection = GetSelection();
    if (!selection)
        return;
    // The copies are made once. Filling m_Held again on Undo would throw away the objects' old
    // settings.
    if (m_bFirstRun) {
        m_bFirstRun = false;
        m_Held.clear();
        for (int i = 0; i < selection->GetCount(); ++i)
            m_Held.emplace_back(m_pExportInfo ? m_pExportInfo->Clone() : nullptr);
    }
    ChangeSelected([this](DrawObject& object, int index) {
        if (index >= static_cast<int>(m_Held.size()))
            return;
        std::unique_ptr<WebExportInfo>& held = m_Held[static_cast<size_t>(index)];
        // The object takes over the held record, and the one it gives back fills the same slot.
        held.reset(object.SetWebExportInfo(held.release(), false));
    }, [this](Selection&) { m_bApplied = !m_bApplied; });
}

void ClearObjectWebErrorAction(DrawObject& object, DWORD bits)
{
    ChangeWebErrorAction(object, bits, false);
}

void SetObjectWebErrorAction(DrawObject& object, DWORD bits)
{
    ChangeWebErrorAction(object, bits, true);
}

/*
 * Reads its settings in the overrides of the base sheet, so help id, hidden buttons and memory
 * have to be set before the sheet opens. OnInitDialog takes page and geometry from the shared
 * memory, and OnSheetClosing writes them back for the next sheet of that kind. The memory is held
 * by plain pointer and must outlive the sheet.
 */
#include "platform/ui/VUIPropSheet.h"

#include "platform/mfc/CWinApp.h"
#include "platform/ui/CPropertyPage.h"

namespace {

// The help command that shows one topic.
constexpr UINT kHelpContext = 1;

} // namespace

VUIPropSheet::VUIPropSheet(UINT captionId, QWidget* parent, int selectPage)
    : CPropertySheet(captionId, parent, selectPage)
{
    setSizeGripEnabled(true);
}

VUIPropSheet::VUIPropSheet(const CString& caption, QWidget* parent, int selectPage)
    : CPropertySheet(caption, parent, selectPage)
{
    setSizeGripEnabled(true);
}

VUIPropSheet::~VUIPropSheet() = default;

void VUIPropSheet::HideButtons(bool hideOK, bool hideApply, bool hideHelp)
{
    m_bHideOK = hideOK;
    m_bHideApply = hideApply;
    m_bHideHelp = hideHelp;
    if (hideApply)
        m_psh.dwFlags |= PSH_NOAPPLYNOW;
}

bool VUIPropSheet::IsButtonHidden(int commandId) const
{
    switch (commandId) {
    case IDOK:
        return m_bHideOK;
    case ID_APPLY_NOW:
        return m_bHideApply;
    case IDHELP:
        return m_bHideHelp;
    default:
        return false;
    }
}

bool VUIPropSheet::IsModified() const
{
    for (int i = 0; i < GetPageCount(); ++i) {
        if (GetPage(i)->IsModified())
            return true;
    }
    return false;
}

BOOL VUIPropSheet::OnInitDialog()
{
    // The start page is set ahead of the base initialisation. An index that no longer fits is
    // ignored: with three pages a remembered 3 fails the test, and the page chosen at construction
    // stands.
    if (m_pMemory && m_pMemory->m_nActivePage >= 0 && m_pMemory->m_nActivePage < GetPageCount())
        m_psh.nStartPage = m_pMemory->m_nActivePage;
    const BOOL result = CPropertySheet::OnInitDialog();
    // Applied after the base call, so that this rectangle has the last word over the size.
    if (m_pMemory && !m_pMemory->m_rcPlacement.isEmpty())
        setGeometry(m_pMemory->m_rcPlacement);
    return result;
}

void VUIPropSheet::OnHelp()
{
    if (!m_nHelpId) {
        CPropertySheet::OnHelp();
        return;
    }
    if (CWinApp* app = CWinApp::Get())
        app->WinHelpInternal(m_nHelpId, kHelpContext);
}

void VUIPropSheet::OnSheetClosing(int /*result*/)
{
    if (m_pMemory) {
        // Without an active page the index remembered earlier stays, while the rectangle is
        // recorded anyway.
        if (GetActiveIndex() >= 0)
            m_pMemory->m_nActivePage = GetActiveIndex();
        m_pMemory->m_rcPlacement = geometry();
    }
}

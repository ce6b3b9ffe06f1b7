/*
 * Joins the master page, background and effects pages in one sheet and turns their state into
 * commands when it closes with OK. Masters are added before DoModal; if there are none, the sheet
 * makes a new master instead. ApplyPages runs everything in one transaction, inserting the new
 * master first so that it passes through the same loop as existing ones.
 */
#include "web/sitemanager/sheets/WebMasterPagePropertySheet.h"

#include "commands/pages/ChangePagePropsCmd.h"
#include "commands/CmdTransaction.h"
#include "commands/pages/InsertMasterPageCmd.h"
#include "commands/pages/UpdatePageBkgndCmd.h"
#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/settings/WebBackgroundInfo.h"
#include "platform/common/ResourceStrings.h"
#include "web/sitemanager/sheets/WebMasterBackgroundPropDlg.h"
#include "web/sitemanager/sheets/WebMasterPagePropDlg.h"
#include "web/sitemanager/sheets/WebPageEffectsDlg.h"

namespace {

// The page the sheet was last closed on, while the program runs.
VUIPropSheet::ActivePageMemory g_Memory;

} // namespace

WebMasterPagePropertySheet::WebMasterPagePropertySheet(DornelDoc* document, CView* view, int startPage,
                                                       QWidget* parent)
    : VUIPropSheet(IDS_CAPTION, parent), m_pDocument(document), m_pView(view)
{
    setObjectName(QStringLiteral("WebMasterPagePropertySheet"));
    SetHelpId(HelpId);
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    m_pMaster = std::make_unique<WebMasterPagePropDlg>(document);
    m_pBackground = std::make_unique<WebMasterBackgroundPropDlg>(document);
    m_pEffects = std::make_unique<WebPageEffectsDlg>(document, nullptr, true);
    AddPage(m_pMaster.get());
    AddPage(m_pBackground.get());
    AddPage(m_pEffects.get());
    // A valid start page overwrites the shared memory before the sheet is tied to it, so it wins
    // over the page shown last; -1 leaves the memory as it is.
    if (startPage >= 0 && startPage < GetPageCount())
        g_Memory.m_nActivePage = startPage;
    RememberActivePage(&g_Memory);
}

WebMasterPagePropertySheet::~WebMasterPagePropertySheet()
{
    // The pages belong to the unique_ptr members, which are destroyed before the base class, so
    // they are taken out of the sheet first. Going from the end keeps the remaining indexes valid.
    for (int i = GetPageCount() - 1; i >= 0; --i)
        RemovePage(i);
}

// All three pages receive the masters in the order of m_Masters; ApplyPages relies on this when it
// asks for a background record by index.
void WebMasterPagePropertySheet::AddMaster(Spread* master)
{
    if (!master || !master->IsMasterSpread())
        return;
    m_Masters.push_back(master);
    m_pMaster->AddMaster(master);
    m_pBackground->AddMaster(master);
    m_pEffects->AddMaster(master);
}

INT_PTR WebMasterPagePropertySheet::DoModal()
{
    const INT_PTR result = VUIPropSheet::DoModal();
    if (result == IDOK && m_pDocument)
        ApplyPages();
    return result;
}

void WebMasterPagePropertySheet::ApplyPages()
{
    const bool newMode = IsNewMode();
    CmdTransaction transaction(m_pDocument, newMode ? CString() : LoadResString(IDS_CHANGE_SETTINGS));
    std::vector<Spread*> masters = m_Masters;
    if (newMode) {
        // The count before the insertion is the index of the appended master: with 3 masters, the
        // new one is number 3. It goes into the local list only, and a null result leaves the loop
        // nothing to do.
        const int count = m_pDocument->GetMasterSpreadCount();
        DocModel* model = m_pDocument->GetDocModel();
        transaction.DoDocumentCmd(new InsertMasterPageCmd(m_pDocument, m_pMaster->GetName(),
                                                          model && model->IsDoubleMasterPage(), count, -1, false, 1,
                                                          false));
        if (Spread* made = m_pDocument->GetMasterSpread(count))
            masters.push_back(made);
    }
    for (size_t i = 0; i < masters.size(); ++i) {
        Spread* master = masters[i];
        // A new master needs its name, size and background even if nothing was edited, so new mode
        // bypasses the changed flags.
        if (newMode || m_pMaster->IsChanged()) {
            const CSize size = m_pMaster->SizeFor(master);
            transaction.DoDocumentCmd(
                new ChangePagePropsCmd(m_pDocument, master, int(size.cx), int(size.cy), m_pMaster->GetName()));
        }
        if (newMode || m_pBackground->IsChanged())
            if (const WebBackgroundInfo* record = m_pBackground->GetRecord(newMode ? 0 : i))
                transaction.DoDocumentCmd(new UpdatePageBkgndCmd(*m_pDocument, master, *record));
        m_pEffects->Apply(transaction, master, nullptr);
    }
}

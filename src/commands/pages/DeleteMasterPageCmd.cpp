/*
 * Takes a run of master spreads out of the document and can put them back. Do first runs the link
 * updates for anchors on those masters, then clears the masters from the pages that show them, and
 * removes the spreads last, keeping their positions. Undo and Redo move the spreads through those
 * positions and replay the link commands. The pages' master changes are steps of the transaction,
 * so they are not replayed here.
 */
#include "commands/pages/DeleteMasterPageCmd.h"

#include "commands/web/AnchorUpdateHyperlinkCmd.h"
#include "commands/pages/ChangeMasterPageCmd.h"
#include "commands/CmdTransaction.h"
#include "commands/pages/PageHints.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "platform/common/ResourceStrings.h"

namespace {

constexpr UINT IDS_DELETE_MASTER_PAGES = 1568;

} // namespace

DeleteMasterPageCmd::DeleteMasterPageCmd(DornelDoc* document, int first, int count, bool cleanUpAnchors)
    : PageCmd(document, first, count), m_bCleanUpAnchors(cleanUpAnchors)
{
}

DeleteMasterPageCmd::~DeleteMasterPageCmd()
{
    // After Undo the spreads belong to the document again, so the held ones are freed only while
    // they are out of it.
    if (!m_bRestored)
        DeleteHeldPositions();
}

CString DeleteMasterPageCmd::GetDescription(int) const
{
    return LoadResString(IDS_DELETE_MASTER_PAGES);
}

void DeleteMasterPageCmd::Do()
{
    DocModel* model = GetModel();
    if (m_nCount < 1 || !model)
        return;
    m_pDocument->UpdateAllViews(nullptr, PageHint::BeforePagesGo, nullptr);
    if (m_bCleanUpAnchors) {
        // The link commands are gathered for all the masters before the first one runs, while the
        // spreads are still in the model to be searched.
        for (int i = m_nFirst + m_nCount - 1; i >= m_nFirst; --i) {
            Spread* master = model->GetMasterSpread(i);
            if (!master)
                continue;
            AnchorUpdateHyperlinkCmd::AppendForObjectAnchors(m_pDocument, master, true, m_AnchorCmds);
            AnchorUpdateHyperlinkCmd::AppendForTextAnchors(m_pDocument, master, true, m_AnchorCmds);
        }
    }
    for (const Kernel::CPtr<AnchorUpdateHyperlinkCmd>& command : m_AnchorCmds)
        command->Do();

    CmdTransaction transaction(m_pDocument, CString());
    for (int i = m_nFirst; i < m_nFirst + m_nCount; ++i) {
        Spread* master = model->GetMasterSpread(i);
        if (!master)
            continue;
        // A master is set for each layer and page, so all three levels are searched; a null spread
        // yields no layers and is passed over.
        for (int s = 0; s < m_pDocument->GetSpreadCount(); ++s) {
            Spread* spread = m_pDocument->GetSpread(s);
            for (Layer* layer = spread ? spread->GetNextLayer() : nullptr; layer; layer = spread->GetNextLayer(layer))
                for (int m = 0; m < spread->GetPageCount(); ++m)
                    if (layer->GetMasterSpread(static_cast<unsigned>(m)) == master)
                        transaction.DoDocumentCmd(
                            Kernel::CPtr<DocumentCmd>(new ChangeMasterPageCmd(m_pDocument, layer, m, nullptr)));
        }
    }
    // The highest index goes first, so that the lower ones stay valid: for first 2 and count 3 the
    // spreads go as 4, 3, 2.
    for (int i = m_nFirst + m_nCount - 1; i >= m_nFirst; --i)
        AddPosition(model->DeleteMasterSpread(i));
    SendPagesHint(true, PageHint::PagesDeleted);
    if (m_pDocument->GetMasterSpreadCount() == 0)
        m_pDocument->UpdateAllViews(nullptr, PageHint::Everything, nullptr);
}

void DeleteMasterPageCmd::Undo()
{
    if (m_nCount <= 0)
        return;
    // The reverse of the removal order: after 4, 3, 2 were removed, 2 returns first, and each
    // later spread finds the ones below it in place.
    for (auto it = m_Positions.rbegin(); it != m_Positions.rend(); ++it)
        it->Restore();
    for (const Kernel::CPtr<AnchorUpdateHyperlinkCmd>& command : m_AnchorCmds)
        command->Undo();
    m_bRestored = true;
    SendPagesHint(true, PageHint::PagesInserted);
}

void DeleteMasterPageCmd::Redo()
{
    if (m_nCount <= 0)
        return;
    for (const Kernel::CPtr<AnchorUpdateHyperlinkCmd>& command : m_AnchorCmds)
        command->Redo();
    m_pDocument->UpdateAllViews(nullptr, PageHint::BeforePagesGo, nullptr);
    for (PagePosition& position : m_Positions)
        position.Remove();
    m_bRestored = false;
    SendPagesHint(true, PageHint::PagesDeleted);
}

#include "merge/MergeCmd.h"

#include <algorithm>

#include "commands/CmdTransaction.h"
#include "commands/DialogByName.h"
#include "document/DornelDoc.h"
#include "merge/CADO_MM_Provider.h"
#include "merge/CVDB_MM_Provider.h"
#include "merge/IWaitDlg.h"
#include "model/text/BaseLayout.h"
#include "model/text/StoryLayoutList.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"

MergeCmd::MergeCmd(DornelDoc* document, CmdTransaction* transaction)
    : m_pDocument(document), m_pTransaction(transaction)
{
}

MergeCmd::~MergeCmd() = default;

CString MergeCmd::GetDescription(int) const
{
    return LoadResString(IdsDescription);
}

void MergeCmd::RunDocumentCmd(DocumentCmd* command)
{
    Kernel::CPtr<DocumentCmd> held(command);
    if (m_pTransaction)
        m_pTransaction->DoDocumentCmd(held);
    else
        held->Do();
}

void MergeCmd::CreateWaitDialog()
{
    m_pWaitDlg.reset(CreateDialogByName<IWaitDlg>("WaitDlgRequest"));
    if (m_pWaitDlg)
        m_pWaitDlg->Show();
}

void MergeCmd::DeleteWaitDialog()
{
    if (m_pWaitDlg)
        m_pWaitDlg->Hide();
    m_pWaitDlg.reset();
}

void MergeCmd::ShowRecordProgress(int record, int count)
{
    if (!m_pWaitDlg || count <= 0)
        return;
    CString text;
    text.Format(LoadResString(IdsRecordOf), record + 1, count);
    m_pWaitDlg->SetProgress(std::clamp(100 * record / count, 0, 100), text);
}

bool MergeCmd::IsCancelled() const
{
    return m_pWaitDlg && m_pWaitDlg->IsCancelled();
}

void MergeCmd::UncomposeText()
{
    if (StoryLayoutList* layouts = m_pDocument ? StoryLayoutList::Of(m_pDocument->GetStoryRoot()) : nullptr)
        for (const Kernel::CPtr<BaseLayout>& layout : layouts->GetAllLayouts())
            layout->Uncompose(true);
}

void MergeCmd::FullUpdateText()
{
    if (StoryLayoutList* layouts = m_pDocument ? StoryLayoutList::Of(m_pDocument->GetStoryRoot()) : nullptr)
        for (const Kernel::CPtr<BaseLayout>& layout : layouts->GetAllLayouts())
            layout->FullUpdate();
}

MergeCmd::SourceState MergeCmd::OpenSource(Story::CMailMergeProvider* provider)
{
    SourceState state;
    if (!provider)
        return state;
    state.wasOpen = provider->IsOpen();
    if (!state.wasOpen)
        provider->Open();
    auto* source = dynamic_cast<CVDB_MM_Provider*>(provider);
    state.wasEnabled = source && source->IsMergeEnabled();
    if (source && !state.wasEnabled)
        source->EnableMerge();
    state.current = provider->GetCurrentRecord();
    return state;
}

void MergeCmd::RestoreSource(Story::CMailMergeProvider* provider, const SourceState& state)
{
    if (!provider)
        return;
    if (state.current >= 0)
        provider->MoveToRecord(state.current);
    provider->SetPageIndex(-1);
    provider->SetRecordOnPage(-1);
    auto* source = dynamic_cast<CVDB_MM_Provider*>(provider);
    if (source && !state.wasEnabled)
        source->DisableMerge();
    if (!state.wasOpen)
        if (auto* database = dynamic_cast<CADO_MM_Provider*>(provider))
            database->CloseConnection();
}

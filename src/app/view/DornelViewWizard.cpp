// The page view's commands on the design-template sub-document, and the
// layout the current text tool edits.
#include "app/view/DornelView.h"

#include "app/DornelApp.h"
#include "app/ITextTool.h"
#include "app/Tool.h"
#include "app/tile/TileEngine.h"
#include "commands/CmdTransaction.h"
#include "commands/pages/CopyPageCmd.h"
#include "commands/pages/InsertPageCmd.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/MessageBoxService.h"

namespace {

constexpr int kWizardMode = 4;
constexpr UINT kStrCreateWizard = 3996;
constexpr UINT kStrOverwriteWizard = 6861;
constexpr UINT kStrDone = 5160;

bool InWizardMode()
{
    const DornelApp* app = DornelApp::Get();
    return app && app->IsWizardMode();
}

} // namespace

Story::CLayout* DornelView::GetTextToolScope() const
{
    auto* tool = dynamic_cast<ITextTool*>(GetCurrentTool());
    return tool ? tool->GetTextScope() : nullptr;
}

void DornelView::BuildWizardMessageMap()
{
    CMessageMap& map = GetMessageMap();
    map.OnCommand(ID_EDIT_WIZARD_DOCUMENT, [this] { OnEditWizardDocument(); });
    map.OnUpdate(ID_EDIT_WIZARD_DOCUMENT, [this](CCmdUI* ui) {
        DornelDoc* document = GetDornelDoc();
        ui->Enable(TRUE);
        ui->SetCheck(document && document->GetDocumentMode() == kWizardMode ? 1 : 0);
    });
    map.OnCommand(ID_BUILD_WIZARD_DOCUMENT, [this] { OnBuildWizardDocument(); });
    map.OnUpdate(ID_BUILD_WIZARD_DOCUMENT, [this](CCmdUI* ui) {
        DornelDoc* document = GetDornelDoc();
        ui->Enable(document && document->GetDocumentMode() != kWizardMode);
    });
}

void DornelView::OnEditWizardDocument()
{
    DornelDoc* document = GetDornelDoc();
    if (!InWizardMode() || !document)
        return;
    if (document->GetDocumentMode() != kWizardMode && !document->GetWizardDocument()) {
        if (MessageBoxService::Show(kStrCreateWizard, MB_YESNO | MB_ICONQUESTION, this) != IDYES)
            return;
        document->CreateWizardDocument()->OnNewDocument();
    }
    // The frames move every view of either document, this one among them,
    // and each starts over on what it now shows.
    document->SwapViewsWithWizard();
}

void DornelView::OnBuildWizardDocument()
{
    DornelDoc* document = GetDornelDoc();
    if (!InWizardMode() || !document || document->GetDocumentMode() == kWizardMode)
        return;
    if (document->GetWizardDocument() &&
        MessageBoxService::Show(kStrOverwriteWizard, MB_YESNO | MB_ICONQUESTION, this) != IDYES)
        return;
    DornelDoc* wizard = document->CreateWizardDocument();
    wizard->OnNewDocument();
    CmdTransaction transaction(document, CString());
    for (int page = 0; page < document->GetPageCount(); ++page) {
        if (page != 0)
            transaction.DoDocumentCmd(
                Kernel::CPtr<DocumentCmd>(new InsertPageCmd(wizard, nullptr, page, -1, 0, 1, true)));
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new CopyPageCmd(document, page, wizard, page)));
    }
    transaction.FullUpdate(true);
    MessageBoxService::Show(kStrDone, MB_OK, this);
}

void DornelView::ShowSwappedDocument()
{
    DornelDoc* document = GetDornelDoc();
    if (m_pListenedDoc != document) {
        if (m_pListenedDoc)
            m_pListenedDoc->RemoveListener(this);
        if (document)
            document->AddListener(this);
        m_pListenedDoc = document;
    }
    m_pSelection = std::make_unique<Selection>(document);
    m_pSelection->EnsureTextSelection();
    m_targets.ReinitCommandTargets(document, this);
    if (m_pTileEngine)
        m_pTileEngine->ChangeDocument(document, this);
    if (document)
        for (LONG hint : {15L, 20L, 58L})
            document->UpdateAllViews(nullptr, hint, nullptr);
    RedrawAll(false);
    SelectDefaultTool();
}

// The page view's side of print preview: starting it in the view's window
// and the two ways back.

#include "app/view/DornelView.h"

#include <QCoreApplication>

#include "app/CMainFrame.h"
#include "app/CTessaryStatusBar.h"
#include "app/DornelApp.h"
#include "app/Tool.h"
#include "app/tile/TileEngine.h"
#include "app/view/DornelPrintPreviewView.h"
#include "document/DornelDoc.h"
#include "document/HintManager.h"
#include "model/Selection.h"
#include "platform/common/VorelACC.h"
#include "platform/ui/CMDIChildWnd.h"
#include "platform/ui/CPrintPreviewState.h"
#include "ui/RulerMan.h"

namespace {

CMainFrame* MainFrame()
{
    DornelApp* app = DornelApp::Get();
    return app ? app->GetMainFrame() : nullptr;
}

// The preview showing in the window, or null.
DornelPrintPreviewView* PreviewIn(CFrameWnd* frame)
{
    return frame ? dynamic_cast<DornelPrintPreviewView*>(frame->GetActiveView()) : nullptr;
}

} // namespace

void DornelView::InitForPreview(DornelDoc* document)
{
    if (document && m_pListenedDoc != document) {
        document->AddListener(this);
        m_pListenedDoc = document;
    }
    m_pSelection = std::make_unique<Selection>(document);
    m_pSelection->EnsureTextSelection();
    auto* engine = new TileEngine;
    AddCommandTarget(engine);
    m_pTileEngine = engine;
    if (Tool* tool = GetCurrentTool())
        tool->Init(document, this);
}

void DornelView::DeleteRulers()
{
    if (!m_pRulerMan)
        return;
    m_pRulerMan->SetListener(nullptr);
    m_pRulerMan.reset();
}

void DornelView::OnFilePrintPreview()
{
    auto* child = dynamic_cast<CMDIChildWnd*>(GetParentFrame());
    if (DornelPrintPreviewView* showing = PreviewIn(child)) {
        showing->RunCloseProc();
        return;
    }
    DornelDoc* document = GetDornelDoc();
    CMainFrame* main = MainFrame();
    if (!document || !child || !main || !m_pTileEngine)
        return;
    auto* preview = static_cast<DornelPrintPreviewView*>(RUNTIME_CLASS(DornelPrintPreviewView)->CreateObject());
    if (!preview)
        return;
    preview->SetDocument(document);
    preview->InitForPreview(document);
    preview->SetUnitsPerInch(72000);
    preview->m_renderer.SetView(preview);
    preview->CView::OnInitialUpdate();
    TileEngine* engine = preview->GetTileEngine();
    engine->SetTileMode(TileEngine::ModePrinter, -1);
    engine->SetCurrentSpread(m_pTileEngine->GetCurrentSpreadIndex());

    auto state = std::make_unique<CPrintPreviewState>();
    state->m_closeProc = [child] {
        if (DornelPrintPreviewView* showing = PreviewIn(child))
            showing->OnCmdMsg(DornelPrintPreviewView::ID_PREVIEW_CLOSE, 0);
    };
    state->m_pViewActiveBefore = this;
    main->OnSetPreviewMode(true, state.get());
    preview->Attach(std::move(state), this);
    // The preview takes the view's place in its window; the view waits,
    // hidden, until the preview ends.
    OnActivateView(false, preview, this);
    child->SetView(preview);
    GetWidget()->hide();
    preview->SetCurrentToolByClass(CRuntimeClass::FromName("ZoomTool"), true, true);
    preview->OnActivateView(true, preview, this);
    document->SuspendBackgroundWork(true, true, false);
    preview->GetWidget()->show();
    preview->RecalcLayout();
    preview->ZoomToFit(true);
    preview->SetInitialUpdateDone();
    preview->GetWidget()->setFocus();
}

void DornelView::EndPrintPreviewRestore(DornelPrintPreviewView* preview)
{
    if (!preview)
        return;
    auto* child = dynamic_cast<CMDIChildWnd*>(preview->GetParentFrame());
    CMainFrame* main = MainFrame();
    m_renderer.SetView(this);
    VorelACC::SetContext(preview->GetSavedAcceleratorContext());
    preview->OnActivateView(false, this, preview);
    if (child) {
        child->SetView(this);
        GetWidget()->show();
    }
    OnActivateView(true, this, this);
    if (main)
        main->OnSetPreviewMode(false, preview->GetPreviewState());
    // The preview goes once the command that closed it is done.
    preview->GetWidget()->hide();
    preview->OnDestroy();
    preview->deleteLater();
    UpdateContextToolbar(GetCurrentTool(), false);
    if (child)
        child->OnMDIActivate(true);
    if (DornelDoc* document = GetDornelDoc())
        document->ResumeBackgroundWork();
    RecalcLayout();
    RedrawAll(true);
    if (main && main->GetMessageBar())
        main->GetMessageBar()->clearMessage();
    GetWidget()->setFocus();
}

void DornelView::EndPrintPreviewClose(DornelPrintPreviewView* preview)
{
    if (!preview)
        return;
    preview->ActivateCurrentTool(true, true);
    EndPrintPreviewRestore(preview);
}

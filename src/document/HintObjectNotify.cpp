/*
 * Ties a listener to a HintManager for its whole lifetime and finds the view, document and colour
 * scheme its frame currently works on. The lookups ask the frame afresh on each call and give null
 * when nothing fits.
 */
#include "document/HintObjectNotify.h"

#include "document/DornelDoc.h"
#include "document/HintManager.h"

HintObjectNotify::HintObjectNotify(IHintFrame* frame, HintManager* manager) : m_pFrame(frame), m_pManager(manager)
{
    if (m_pManager)
        m_pManager->AddListener(this);
}

HintObjectNotify::~HintObjectNotify()
{
    // Uses the pointer given at construction, so the manager must outlive this object.
    if (m_pManager)
        m_pManager->RemoveListener(this);
}

void HintObjectNotify::OnViewActivate(CView*)
{
}

void HintObjectNotify::OnViewDeactivate(CView*)
{
}

CView* HintObjectNotify::GetView()
{
    if (!m_pFrame)
        return nullptr;
    // The frame's own active view decides alone: if it is of another kind, the answer is null and
    // the child frame is not asked.
    if (CView* own = m_pFrame->GetActiveView())
        return m_pFrame->GetViewKind(own) == IHintFrame::ViewKind::Page ? own : nullptr;
    return GetChildViewOfKind(IHintFrame::ViewKind::Page);
}

CView* HintObjectNotify::GetLogoView()
{
    return GetChildViewOfKind(IHintFrame::ViewKind::Logo);
}

CView* HintObjectNotify::GetHtmlPreviewView()
{
    return GetChildViewOfKind(IHintFrame::ViewKind::HtmlPreview);
}

CView* HintObjectNotify::GetChildViewOfKind(IHintFrame::ViewKind kind)
{
    if (!m_pFrame)
        return nullptr;
    IHintFrame* child = m_pFrame->GetActiveFrame();
    CView* view = child ? child->GetActiveView() : nullptr;
    return view && child->GetViewKind(view) == kind ? view : nullptr;
}

DornelDoc* HintObjectNotify::GetDocument()
{
    if (!m_pFrame)
        return nullptr;
    // Page, logo and preview views are tried in that order, and the first that yields a document
    // wins.
    for (CView* view : {GetView(), GetLogoView(), GetHtmlPreviewView()})
        if (view)
            if (DornelDoc* document = m_pFrame->GetViewDocument(view))
                return document;
    return nullptr;
}

ColourScheme* HintObjectNotify::GetColourScheme()
{
    DornelDoc* document = GetDocument();
    return document ? document->GetColourScheme() : nullptr;
}

#include "app/view/FindReplaceDlgOwner.h"

#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "document/text/StoryNavigator.h"
#include "document/text/StoryRoot.h"
#include "model/Selection.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CRoot.h"

namespace {

FindReplaceDlgOwner::NavigatorMaker& Maker()
{
    static FindReplaceDlgOwner::NavigatorMaker maker;
    return maker;
}

} // namespace

void FindReplaceDlgOwner::SetNavigatorMaker(NavigatorMaker maker)
{
    Maker() = std::move(maker);
}

FindReplaceDlgOwner::FindReplaceDlgOwner(DornelView& view) : FindReplaceDlgHost(view), m_view(view) {}

DornelDoc* FindReplaceDlgOwner::GetFindDocument()
{
    return m_view.GetDornelDoc();
}

Story::CSelection* FindReplaceDlgOwner::GetFindTextSelection()
{
    // The view has a text selection whether or not a text tool edits it,
    // so a search can start with the pointer tool in hand.
    if (Selection* selection = m_view.GetSelection(); selection && !m_view.GetTextSelection())
        selection->EnsureTextSelection();
    Story::CSelection* text = m_view.GetTextSelection();
    DornelDoc* document = m_view.GetDornelDoc();
    if (text && !text->GetRoot() && document)
        text->SetRoot(&document->GetTextRoot());
    return text;
}

std::unique_ptr<StoryNavigator> FindReplaceDlgOwner::MakePageNavigator(DornelDoc* document, DornelView* view)
{
    return document && view && Maker() ? Maker()(document, view) : nullptr;
}

std::unique_ptr<StoryNavigator> FindReplaceDlgOwner::MakeFindNavigator()
{
    return MakePageNavigator(m_view.GetDornelDoc(), &m_view);
}

Spread* FindReplaceDlgOwner::GetFindCurrentSpread()
{
    return m_view.GetCurrentSpread();
}

bool FindReplaceDlgOwner::IsEditingText()
{
    // A text tool edits the text selection in a layout of its own.
    const Story::CSelection* selection = m_view.GetTextSelection();
    return m_view.GetTextToolScope() && selection && selection->HasPosition();
}

void FindReplaceDlgOwner::FocusFindView()
{
    m_view.setFocus();
}

/*
 * Joins the engine's layout to the program's documents. Repaint requests travel from an object's
 * own coordinates to its spread and on to the document's views. A story is attached through the
 * root's StoryLayoutList when the root has one and directly otherwise, both for a normal
 * attachment and for the placeholder given to a layout loaded without a story. Thrown-away lines
 * are reported through the event router of the story's root.
 */
#include "model/text/BaseLayout.h"

#include "platform/story/events/CEventRouter.h"
#include "platform/story/events/CUncomposeEvent.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

#include "model/IDornelDoc.h"
#include "model/Spread.h"
#include "model/SpreadRect.h"
#include "model/text/ITextLoadContext.h"
#include "model/text/MissingStory.h"
#include "model/text/NoteLayout.h"
#include "model/text/StoryLayoutList.h"
#include "model/text/TextRenderer.h"
#include "model/text/TextStoryFactory.h"
#include "model/ColourScheme.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/IDocument.h"
#include "platform/story/glyphs/CFieldExpander.h"
#include "platform/story/layout/CWrapShape.h"
#include "platform/story/layout/QtHarfBuzzFontProvider.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

IMPLEMENT_DYNAMIC(BaseLayout, Story::CLayout)

namespace {
constexpr UINT kStoriesMissing = 2337;
} // namespace

Kernel::CPtr<Story::CWrapShape> BaseLayout::GetConvertedWrapShape(Story::CColumn*, Story::CColumn*,
                                                                  Story::CWrapShape* shape)
{
    // The same shape is handed back without conversion, so both columns must share one coordinate
    // space; a layout whose columns sit in different objects has to override this, as FrameLayout
    // does.
    return Kernel::CPtr<Story::CWrapShape>(shape);
}

BaseLayout::BaseLayout()
{
    SetFontProvider(&Story::QtHarfBuzzFontProvider::GetShared());
    SetFieldExpander(Kernel::CPtr<Story::CFieldExpander>(new Story::CFieldExpander));
}

void BaseLayout::Draw(VorelGDI::CRenderContextStack& stack, const Kernel::CPtr<ColourScheme>& scheme)
{
    TextRenderer renderer(&stack, scheme);
    renderer.VisitLayout(*this);
}

void BaseLayout::InvalidateObjectArea(void* view, DrawObject* object, const CRect& rect)
{
    if (!object || rect.IsRectEmpty())
        return;
    auto* spread = dynamic_cast<Spread*>(object->GetSpread());
    if (!spread)
        return;
    IDornelDoc* document = object->GetDocument();
    if (!document)
        return;
    // The effects are added while the rectangle is still in object coordinates; after the
    // transform a rotated or scaled object would get the wrong margin.
    RECT grown = object->GetEffectBounds(rect);
    object->GetWorldTransform().ApplyTo(grown);
    SpreadRect area(spread, grown.left, grown.top, grown.right, grown.bottom);
    // Every view of the document, whichever view asked.
    (void)view;
    document->UpdateAllViews(nullptr, SpreadRect::RedrawHint, &area);
}

bool BaseLayout::SetProperties(IClassProperty* node)
{
    if (!Story::CLayout::SetProperties(node))
        return false;
    // Only checked after the base has read its properties, because that is where a stored story
    // would have been set. The result stays true even if no placeholder could be made, so loading
    // goes on.
    if (!GetStory())
        CreateMissingStory(node);
    return true;
}

void BaseLayout::CreateMissingStory(IClassProperty* source)
{
    VCClassPropertySession* session = source ? source->GetSession() : nullptr;
    auto* context = dynamic_cast<ITextLoadContext*>(session ? session->GetDocument() : nullptr);
    if (!context)
        return;
    // Given before the root is looked up, so the user hears of the missing story even when there
    // is no root to hold a placeholder.
    context->AddLoadWarning(LoadResString(kStoriesMissing));
    Story::CRoot* root = context->GetLoadingStoryRoot();
    if (!root)
        return;
    const Kernel::CPtr<Story::CStory> story = ::CreateMissingStory(*root);
    if (StoryLayoutList* layouts = StoryLayoutList::Of(root))
        layouts->Append(story.get(), this);
    else
        SetStory(story.get());
}

void BaseLayout::AttachToStory(Story::CStory* story)
{
    if (!story)
        return;
    if (StoryLayoutList* layouts = StoryLayoutList::Of(story->GetRoot()))
        layouts->Append(story, this);
    else
        SetStory(story);
}

Kernel::CPtr<Story::CLayout> BaseLayout::NewNoteLayout()
{
    Kernel::CPtr<Story::CLayout> layout = GetTextStoryFactory()->NewNoteLayout();
    // The note layout forwards to its owner, so the owner is set before the engine gets it. A
    // factory layout of another class is returned as it is.
    if (auto* note = dynamic_cast<NoteLayout*>(layout.get()))
        note->SetOwner(this);
    return layout;
}

void BaseLayout::OnUncompose()
{
    // The engine's part runs first, so listeners are told once it has finished. A layout without a
    // story, or a story without a root or router, tells nobody.
    Story::CLayout::OnUncompose();
    Story::CStory* story = GetStory();
    Story::CRoot* root = story ? story->GetRoot() : nullptr;
    if (Story::CEventRouter* router = root ? root->GetEventRouter() : nullptr)
        router->OnUncompose(Story::CUncomposeEvent(this));
}

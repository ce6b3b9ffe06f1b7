/*
 * Carries text attributes from a position in one story to the base of another, by way of an object
 * kept in the attribute manager. Storing takes the paragraph's and the glyph's attributes as
 * deltas, adjusts the glyph delta and sets both on a newly made key object. Applying looks that
 * object up and hands its two deltas to the story.
 */
#include "model/text/StoryDefaults.h"

#include <memory>

#include "model/text/IStoryDefaults.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/kernel/IPropHandler.h"
#include "platform/mfc/CObject.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/text/CLogPos.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

void StoryDefaults::StoreFromPosition(VCAttributesMgr& manager, const CString& key, const Story::CLogPos& position)
{
    const Story::CParagraph* paragraph = position.GetParagraph();
    // The index must name an existing glyph state before it is used below: with a size of 5, 0 to
    // 4 pass and 5 stores nothing.
    if (!paragraph || position.GetIGlyph() < 0 || position.GetIGlyph() >= paragraph->size())
        return;
    const CRuntimeClass* keyClass = CRuntimeClass::FromName("KeyStory");
    // An unregistered class name gives null here, and both casts then give null too. The two casts
    // are views of one object that this pointer owns.
    std::unique_ptr<CObject> made(keyClass ? keyClass->CreateObject() : nullptr);
    auto* defaults = dynamic_cast<IStoryDefaults*>(made.get());
    auto* handler = dynamic_cast<IPropHandler*>(made.get());
    if (!defaults || !handler)
        return;
    const Kernel::CPtr<Story::CParaAttsDelta> paraDelta = paragraph->GetAtts()->GetDelta();
    const Kernel::CPtr<Story::CGlyphAttsDelta> glyphDelta = (*paragraph)[position.GetIGlyph()].GetAtts()->GetDelta();
    // A link and a spelling mark belong to the text they were found on.
    glyphDelta->Remove(Story::GlyphAtt::HyperLink);
    // The status is added as 0, not removed, so the delta states it explicitly.
    glyphDelta->Add(Story::GlyphInt::SpellingStatus, 0);
    defaults->SetParaDelta(paraDelta.get());
    defaults->SetGlyphDelta(glyphDelta.get());
    manager.Set(key, handler);
}

bool StoryDefaults::ApplyTo(const VCAttributesMgr& manager, const CString& key, Story::CStory& story)
{
    const IStoryDefaults* defaults = nullptr;
    if (!manager.GetConst(key, defaults))
        return false;
    story.SetDeltas(defaults->GetParaDelta(), defaults->GetGlyphDelta());
    return true;
}

/*
 * Turns a walk over pages and text into one hook call per object. The visit methods take what
 * stands on the page, WalkText goes through the stories of a text object and of text objects
 * nested in it, and both hand the object with its location to Dispatch, which picks the hook by
 * class. A non-zero result from a hook stops the text walk and is passed up unchanged.
 */
#include "web/export/visitors/GlyphObjectVisitor.h"

#include <cstring>

#include "model/Spread.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/text/TextObject.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "web/forms/WebFormBaseObject.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/forms/WebFormCaptchaObject.h"
#include "web/forms/WebFormCheckboxObject.h"
#include "web/forms/WebFormComboboxObject.h"
#include "web/forms/WebFormEditObject.h"
#include "web/forms/WebFormFileObject.h"
#include "web/forms/WebFormRadioObject.h"
#include "web/forms/WebFormTextAreaObject.h"

int GlyphObjectVisitor::VisitDrawObject(DrawObject* object)
{
    if (!object || dynamic_cast<Spread*>(object))
        return 0;
    // Objects placed in text are met through their text.
    if (object->GetInlineAnchor())
        return 0;
    return Dispatch(object, ObjectLocation::OnPage(object));
}

int GlyphObjectVisitor::VisitTextObject(TextObject* object)
{
    // The text object is reported before what its text holds; a non-zero result leaves its text
    // unwalked.
    if (const int result = VisitDrawObject(object))
        return result;
    return WalkText(object);
}

bool GlyphObjectVisitor::WalksTextOf(TextObject*) const
{
    return true;
}

int GlyphObjectVisitor::OnObject(DrawObject*, const ObjectLocation&)
{
    return 0;
}

int GlyphObjectVisitor::WalkText(TextObject* object)
{
    // A text object that WalksTextOf refuses has already been reported itself; only the objects in
    // its text are left out.
    if (!object || !WalksTextOf(object))
        return 0;
    // The first null story ends the loop, so stories have to be numbered from 0 without gaps.
    for (int s = 0; Story::CStory* story = object->GetStory(s); ++s)
        for (int p = 0; story->HoldsPlaceHolders() && p < story->GetParagraphCount(); ++p)
        {
            Story::CParagraph* paragraph = story->GetParagraph(p);
            for (int g = 0; g < paragraph->size(); ++g)
            {
                // Objects stand in text as placeholders, which are mutable
                // glyphs: the cheap test spares the cast for every character.
                const Story::CGlyph* any = (*paragraph)[g].GetGlyph();
                if (!any || !any->IsMutable())
                    continue;
                // A mutable glyph need not be a placeholder, and a placeholder may hold no object:
                // both are skipped.
                const auto* glyph = dynamic_cast<const GlyphObject*>(any);
                DrawObject* inlineObject = glyph ? glyph->GetDrawObject() : nullptr;
                if (!inlineObject)
                    continue;
                if (const int result =
                        Dispatch(inlineObject, ObjectLocation::InText(object, Story::CLogPos(story, p, g))))
                    return result;
                // A frame placed in text can hold objects too. They are reported after the frame,
                // and their location names the inner text object, not the outer one.
                if (auto* text = dynamic_cast<TextObject*>(inlineObject))
                    if (const int result = WalkText(text))
                        return result;
            }
        }
    return 0;
}

int GlyphObjectVisitor::Dispatch(DrawObject* object, const ObjectLocation& location)
{
    // The names are compared exactly, so a class derived from one of these under its own name
    // would not match, unlike with the casts.
    const char* name = object->GetRuntimeClass()->m_lpszClassName;
    // The placeholder is a form control too: asked first, or it would be
    // taken for a control of no kind.
    if (std::strcmp(name, "ECommDummyObject") == 0)
        return OnECommPlaceholder(object, location);
    // Every control kind is a form control: one cast spares the others for
    // the many objects that are none.
    if (dynamic_cast<WebFormBaseObject*>(object))
        return DispatchControl(object, location);
    if (std::strcmp(name, "HTMLFragmentObject") == 0)
        return OnHtmlFragment(object, location);
    return OnObject(object, location);
}

int GlyphObjectVisitor::DispatchControl(DrawObject* object, const ObjectLocation& location)
{
    // The first cast that fits wins: a control kind derived from another in this chain has to be
    // asked before its base.
    if (dynamic_cast<WebFormEditObject*>(object))
        return OnEditField(object, location);
    if (dynamic_cast<WebFormCaptchaObject*>(object))
        return OnCaptcha(object, location);
    if (dynamic_cast<WebFormCheckboxObject*>(object))
        return OnCheckBox(object, location);
    if (dynamic_cast<WebFormRadioObject*>(object))
        return OnRadioButton(object, location);
    if (dynamic_cast<WebFormComboboxObject*>(object))
        return OnComboBox(object, location);
    if (dynamic_cast<WebFormTextAreaObject*>(object))
        return OnTextArea(object, location);
    if (dynamic_cast<WebFormButtonObject*>(object))
        return OnButton(object, location);
    if (dynamic_cast<WebFormFileObject*>(object))
        return OnFileField(object, location);
    // A form control of no listed kind still reaches the generic hook.
    return OnObject(object, location);
}

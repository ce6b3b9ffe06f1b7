/*
 * Holds the text handling that the field glyphs share: showing a value between its prefix and
 * postfix, loading and saving those three texts, and adding glyphs marked as generated. The other
 * half keeps a hyperlink in step with a field's value. LinkRunToValue starts from the one glyph at
 * the field, lets SelectHyperlinkRun widen that to the whole link, and then applies a new link
 * over the run. Both work in story offsets whose end is exclusive.
 */
#include "model/text/fields/GlyphFieldText.h"

#include "model/PropertyFunctions.h"
#include "model/text/HyperLinkAttProxy.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/strings/VCTranslate.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/glyphs/CFieldExpander.h"
#include "platform/story/glyphs/CGlyphString.h"

namespace GlyphFieldText {

namespace {

constexpr UINT IDS_FIELD_DESCRIPTION = 2403;

const Story::CHyperLinkAtt* LinkAt(Story::CStory& story, int offset)
{
    return dynamic_cast<const Story::CHyperLinkAtt*>(
        story.GetState(offset).GetAtts()->Get(Story::GlyphAtt::HyperLink));
}

// Two missing links count as the same, one missing link differs from a present one, and two
// present ones compare by value, so equal settings in separate objects still form one run.
bool SameLink(const Story::CHyperLinkAtt* a, const Story::CHyperLinkAtt* b)
{
    return a == b || (a && b && *a == *b);
}

// The link every glyph of [from, to) carries; mixed when they differ. An
// empty range answers the glyph at its start.
bool UniformLink(Story::CStory& story, int from, int to, const Story::CHyperLinkAtt*& link)
{
    if (from >= story.size())
        return false;
    link = LinkAt(story, from);
    for (int i = from + 1; i < to; ++i) {
        if (!SameLink(LinkAt(story, i), link))
            return false;
    }
    return true;
}

bool IsLink(const Story::CHyperLinkAtt* link)
{
    return link && !link->IsNone();
}

} // namespace

CString Describe(const CString& name)
{
    CString text;
    text.Format(LoadResString(IDS_FIELD_DESCRIPTION), name);
    return text;
}

CString DecoratedValue::Shown() const
{
    if (value.IsEmpty())
        return CString();
    return prefix + value + postfix;
}

void DecoratedValue::Translate(int type)
{
    VCTranslate::Translate(value, type);
    VCTranslate::Translate(prefix, type);
    VCTranslate::Translate(postfix, type);
}

void DecoratedValue::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << value << prefix << postfix;
        return;
    }
    // Reads into a local first, so an archive that throws partway leaves the three texts
    // unchanged.
    DecoratedValue read;
    ar >> read.value >> read.prefix >> read.postfix;
    *this = read;
}

bool DecoratedValue::Exchange(PropertyExchange& ex, const char16_t* valueKey)
{
    DecoratedValue texts = *this;
    if (!Kernel::Props::Exchange(ex, CString(valueKey), texts.value) ||
        !Kernel::Props::Exchange(ex, CString(u"prefix"), texts.prefix) ||
        !Kernel::Props::Exchange(ex, CString(u"postfix"), texts.postfix))
        return false;
    *this = texts;
    return true;
}

void AddGenerated(Story::CFieldExpander& expander, Story::CGlyphString& glyphs)
{
    Story::CSinkAttsSession session(expander);
    Story::CGlyphAttsDelta generated;
    generated.Add(Story::GlyphBool::Generated, true);
    session.ApplyDelta(generated);
    expander.Add(glyphs);
}

void ExchangeKind(PropertyExchange& ex, const char16_t* key, int& kind, int def,
                  std::span<const Kernel::EnumName> names)
{
    ExchangeEnumOrDefault(ex, key, kind, def, names);
}

void LinkRunToValue(const Story::CLogPos& position, const CString& value)
{
    Story::CStory* story = position.GetStory();
    if (!story)
        return;
    const int offset = story->ToOffset(position);
    // The glyph at the offset needs another after it: with a size of 10, offset 8 goes on and 9 is
    // refused.
    if (offset < 0 || offset + 1 >= story->size())
        return;
    Story::CSelection selection(story->ToLogPos(offset), story->ToLogPos(offset + 1));
    SelectHyperlinkRun(selection);
    const Story::CHyperLinkAtt* link = nullptr;
    // The range is asked again after widening, to fetch the link itself; text without a link, or
    // with a none link, is left alone.
    if (!UniformLink(*story, story->ToOffset(selection.gbegin()), story->ToOffset(selection.gend()), link) ||
        !IsLink(link))
        return;
    // A fresh link of the kind: the old one's other settings do not carry over.
    auto* fresh = new HyperLinkAttProxy(link->GetType());
    fresh->SetString(value);
    Story::CGlyphAttsDelta delta;
    delta.Add(Story::GlyphAtt::HyperLink, Kernel::CPtr<const Story::CAtt>(fresh));
    // The command takes the address of delta, so delta has to outlive Do.
    Story::CCmdApplyGlyphDelta command(&delta);
    command.Do(&selection);
}

} // namespace GlyphFieldText

void SelectHyperlinkRun(Story::CSelection& selection)
{
    using namespace GlyphFieldText;
    Story::CStory* story = selection.GetStory();
    if (!story)
        return;
    int start = story->ToOffset(selection.gbegin());
    int end = story->ToOffset(selection.gend());
    const Story::CHyperLinkAtt* link = nullptr;
    if (!UniformLink(*story, start, end, link))
        return;
    // With the link on glyphs 3 to 6 of a longer story and a selection from 4 to 5, start drops to
    // 3 and end rises to 7, one past the run.
    while (start > 0 && IsLink(link) && SameLink(LinkAt(*story, start - 1), link))
        --start;
    // Widening stops at size - 1 at the latest, so it never takes in the story's last glyph.
    while (end + 1 < story->size() && IsLink(link) && SameLink(LinkAt(*story, end), link))
        ++end;
    selection.SetRange(story->ToLogPos(start), story->ToLogPos(end));
}

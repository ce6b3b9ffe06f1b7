/*
 * Changes glyph, paragraph, style and note attributes and records how to undo and redo each
 * change. The glyph and paragraph commands store the ranges they touch before and after the
 * change. The style sheet commands share one Change, which copies the sheet and the attributes of
 * all the root's stories around a call to ChangeSheet; the note commands record closures that set
 * the old or new values. Where a delta names a style, the text is resolved again through the
 * sheet, with its local differences laid over the new style.
 */
#include "platform/story/CCmdAtts.h"

#include <stdexcept>
#include <unordered_map>

#include "platform/story/CChangeSession.h"
#include "platform/story/CGlyphAttsRange.h"
#include "platform/story/CGlyphNote.h"
#include "platform/story/CParaAttsRange.h"
#include "platform/story/CParagraph.h"
#include "platform/story/CRoot.h"
#include "platform/story/CSelection.h"
#include "platform/story/CStory.h"
#include "platform/story/CStyleSheet.h"

namespace Story {

IMPLEMENT_DYNAMIC(CCmdApplyGlyphDelta, CCmdRecorded)
IMPLEMENT_DYNAMIC(CCmdApplyParaDelta, CCmdRecorded)
IMPLEMENT_DYNAMIC(CCmdStyleSheetChange, CCmdRecorded)
IMPLEMENT_DYNAMIC(CCmdSetStyle, CCmdStyleSheetChange)
IMPLEMENT_DYNAMIC(CCmdModifyStyle, CCmdStyleSheetChange)
IMPLEMENT_DYNAMIC(CCmdDeleteStyle, CCmdStyleSheetChange)
IMPLEMENT_DYNAMIC(CCmdReplaceStyle, CCmdStyleSheetChange)
IMPLEMENT_DYNAMIC(CCmdSyncStyleSheet, CCmdStyleSheetChange)
IMPLEMENT_DYNAMIC(CCmdNoteAtts, CCmdRecorded)
IMPLEMENT_DYNAMIC(CCmdModifyGlyphNote, CCmdRecorded)

namespace {

CStyleSheet* SheetOf(const CParagraph& paragraph)
{
    // Null when the paragraph has no story, the story no root or the root no sheet; the MergeAtts
    // methods then apply a delta without resolving styles.
    CRoot* root = paragraph.GetStory() ? paragraph.GetStory()->GetRoot() : nullptr;
    return root ? root->GetStyleSheet() : nullptr;
}

struct Stretch
{
    CStory* story;
    int from, to;
};

// The stretches of glyph states the selection covers, by offset.
std::vector<Stretch> SelectedStretches(const CSelection& selection)
{
    std::vector<Stretch> stretches;
    for (const CLogRange& range : selection.GetRanges()) {
        CStory* story = range.GetFrom().GetStory();
        const int from = story->ToOffset(range.GetFrom()), to = story->ToOffset(range.GetTo());
        // A bare caret covers nothing and is dropped, so an empty result tells the caller that no
        // text is selected.
        if (from < to)
            stretches.push_back({story, from, to});
    }
    return stretches;
}

// Calls visit(paragraph, first, last) for each paragraph part of [from, to).
template <typename Visit> void ForEachPart(CStory* story, int from, int to, Visit visit)
{
    if (from >= to)
        return;
    const CLogPos pos = story->ToLogPos(from);
    int para = pos.GetIPara(), glyph = pos.GetIGlyph();
    // Only the first paragraph starts at an inner glyph. With paragraphs of 5 and 4 glyphs, the
    // range [3, 7) has left = 4: the first visit gets [3, 5), and the second gets [0, 2) with the
    // 2 that remain.
    for (int left = to - from; left > 0; ++para, glyph = 0) {
        CParagraph& paragraph = *story->GetParagraph(para);
        const int last = std::min(paragraph.size(), glyph + left);
        visit(paragraph, glyph, last);
        left -= last - glyph;
    }
}

// Gives each run of [first, last) the set resolve(its set) makes, once per set.
template <typename Resolve> void ResolveRuns(CParagraph& paragraph, int first, int last, Resolve resolve)
{
    std::unordered_map<const CGlyphAtts*, Kernel::CPtr<const CGlyphAtts>> done;
    for (int g = first; g < last;) {
        // The run's end is taken before its attributes are replaced, as the replacement may change
        // the runs, and is cut at last so that the text behind keeps its set.
        const int end = std::min(paragraph.GetRunEnd(g), last);
        const CGlyphAtts* atts = paragraph[g].GetAtts();
        Kernel::CPtr<const CGlyphAtts>& out = done[atts];
        if (!out)
            out = resolve(*atts);
        paragraph.SetGlyphAtts(g, end, out);
        g = end;
    }
}

} // namespace

// CCmdApplyGlyphDelta

CCmdApplyGlyphDelta::CCmdApplyGlyphDelta(const CGlyphAttsDelta* delta)
    : m_delta(delta ? delta->GetImmutable() : nullptr)
{
}

// The base class is not named here and so is default constructed: the clone takes the delta but
// none of the state the base holds for the original.
CCmdApplyGlyphDelta::CCmdApplyGlyphDelta(const CCmdApplyGlyphDelta& other) : m_delta(other.m_delta)
{
}

CCmd* CCmdApplyGlyphDelta::BaseClone() const
{
    return new CCmdApplyGlyphDelta(*this);
}

int CCmdApplyGlyphDelta::GetChangeType() const
{
    return ChangeType::GlyphAtts;
}

void CCmdApplyGlyphDelta::Change(CSelection* selection)
{
    if (!selection || !selection->HasPosition())
        return;
    std::vector<Stretch> stretches = SelectedStretches(*selection);
    if (stretches.empty()) {
        // Text typed into an empty paragraph takes the attributes of its end.
        const CLogPos caret = selection->GetCaret();
        // A paragraph of size 1 holds only its end glyph. With a caret in a longer paragraph the
        // command changes nothing.
        if (caret.GetParagraph()->size() != 1)
            return;
        const int at = caret.GetStory()->ToOffset(caret);
        stretches.push_back({caret.GetStory(), at, at + 1});
    }
    for (const Stretch& s : stretches) {
        CUndoGlyphAtts before;
        // Must come before MergeAtts, which changes the same glyphs in place; the second store
        // below catches the result. Each stretch gets its own record.
        before.StoreRange(s.story, s.from, s.to);
        ForEachPart(s.story, s.from, s.to, [this](CParagraph& paragraph, int first, int last) {
            MergeAtts(paragraph, first, last);
        });
        CUndoGlyphAtts after;
        after.StoreRange(s.story, s.from, s.to);
        Record().Atts(std::move(before), std::move(after));
    }
}

// Works in three ways: a delta without a character style, or without a sheet to look it up in, is
// applied as it is; a null delta puts the text back to what its styles give; a delta with a
// character style changes the style and keeps local changes.
void CCmdApplyGlyphDelta::MergeAtts(CParagraph& paragraph, int first, int last)
{
    const CAttKey styleKey(GlyphString::CharStyleName);
    CStyleSheet* sheet = SheetOf(paragraph);
    if (m_delta && (!m_delta->Contains(styleKey) || !sheet)) {
        paragraph.ApplyGlyphDelta(first, last, *m_delta);
        return;
    }
    // Only a null delta gets here without a sheet, and then there are no styles to go back to.
    if (!sheet)
        return;
    const CString paraStyle = paragraph.GetStyleName();
    CString newStyle;
    if (m_delta) {
        CAttValue value;
        m_delta->Get(styleKey, value);
        newStyle = value.GetString();
    }
    ResolveRuns(paragraph, first, last, [&](const CGlyphAtts& atts) {
        const CString oldStyle = atts.Get(GlyphString::CharStyleName);
        if (!m_delta)
            return sheet->ResolveGlyphAtts(paraStyle, oldStyle);
        // Local changes against the old style stay over the new one.
        CGlyphAttsDelta local;
        // If the old style gives 10 point upright and the run is 10 point bold, only bold is
        // local. A new style of 12 point then makes the run 12 point bold.
        local.SetToDifference(atts.GetValues(), sheet->ResolveGlyphAtts(paraStyle, oldStyle)->GetValues());
        local.Merge(*m_delta);
        // The style is passed by name to ResolveGlyphAtts, so it must not count as a local change
        // too.
        local.Remove(styleKey);
        return sheet->ResolveGlyphAtts(paraStyle, newStyle, &local);
    });
}

// CCmdApplyParaDelta

CCmdApplyParaDelta::CCmdApplyParaDelta(const CParaAttsDelta* delta)
    : m_delta(delta ? delta->GetImmutable() : nullptr)
{
}

// As with the glyph command, the clone takes only the delta.
CCmdApplyParaDelta::CCmdApplyParaDelta(const CCmdApplyParaDelta& other) : m_delta(other.m_delta)
{
}

CCmd* CCmdApplyParaDelta::BaseClone() const
{
    return new CCmdApplyParaDelta(*this);
}

int CCmdApplyParaDelta::GetChangeType() const
{
    return ChangeType::ParaAtts;
}

void CCmdApplyParaDelta::Change(CSelection* selection)
{
    if (!selection || !selection->HasPosition())
        return;
    // The last paragraph changed and its story. Skipping what is already done relies on the ranges
    // coming in text order.
    int done = -1;
    CStory* doneStory = nullptr;
    for (const CLogRange& range : selection->GetRanges()) {
        CStory* story = range.GetFrom().GetStory();
        int first = range.GetFrom().GetIPara(), last = range.GetTo().GetIPara();
        // A range that ends before the first glyph of a paragraph does not take that paragraph in:
        // from paragraph 2 to the start of paragraph 4, paragraphs 2 and 3 change.
        if (last > first && range.GetTo().GetIGlyph() == 0)
            --last;
        // Ranges in one paragraph change it once.
        if (story == doneStory && first <= done)
            first = done + 1;
        // A second range inside paragraph 3 has first moved to 4 while last is 3, so nothing is
        // left to do.
        if (first > last)
            continue;
        doneStory = story;
        done = last;
        CUndoParaAtts before, after;
        CUndoGlyphAtts glyphsBefore, glyphsAfter;
        const int from = story->ToOffset(CLogPos(story, first, 0));
        // One past the last glyph of the last paragraph, its end glyph included, since glyph
        // ranges are half open while paragraph ranges include their last index.
        const int to = story->ToOffset(CLogPos(story, last, 0)) + story->GetParagraph(last)->size();
        before.StoreRange(story, first, last);
        // Kept whatever the delta: a restyle, or a MergeAtts of a subclass,
        // may change the runs as well.
        glyphsBefore.StoreRange(story, from, to);
        for (int p = first; p <= last; ++p) {
            CParagraph& paragraph = *story->GetParagraph(p);
            MergeAtts(paragraph, 0, paragraph.size());
        }
        after.StoreRange(story, first, last);
        Record().ParaAtts(std::move(before), std::move(after));
        glyphsAfter.StoreRange(story, from, to);
        Record().Atts(std::move(glyphsBefore), std::move(glyphsAfter));
    }
}

// The paragraph's attributes change as a whole; first and last matter only for the glyph runs,
// which are touched when the style changes.
void CCmdApplyParaDelta::MergeAtts(CParagraph& paragraph, int first, int last)
{
    const CAttKey styleKey(ParaString::StyleName);
    CStyleSheet* sheet = SheetOf(paragraph);
    if (m_delta && (!m_delta->Contains(styleKey) || !sheet)) {
        paragraph.SetAtts(paragraph.GetAtts()->ApplyToCopy(*m_delta));
        return;
    }
    if (!sheet)
        return;
    // Read before SetAtts puts the new style in place, because both the paragraph's and the runs'
    // differences are measured against the old one.
    const CString oldStyle = paragraph.GetStyleName();
    // A null delta drops the paragraph's local changes and keeps its style; the glyph runs stay as
    // they are.
    if (!m_delta) {
        paragraph.SetAtts(sheet->ResolveParaAtts(oldStyle));
        return;
    }
    CAttValue value;
    m_delta->Get(styleKey, value);
    const CString newStyle = value.GetString();
    CParaAttsDelta local;
    local.SetToDifference(paragraph.GetAtts()->GetValues(), sheet->ResolveParaAtts(oldStyle)->GetValues());
    local.Merge(*m_delta);
    local.Remove(styleKey);
    paragraph.SetAtts(sheet->ResolveParaAtts(newStyle, &local));
    // The text takes the new style's glyph changes under its own.
    ResolveRuns(paragraph, first, last, [&](const CGlyphAtts& atts) {
        const CString charStyle = atts.Get(GlyphString::CharStyleName);
        CGlyphAttsDelta runLocal;
        // Each run keeps its character style while the paragraph style under it changes. From a 10
        // point style to a 12 point one, a run at 10 has no difference and becomes 12, and a run
        // set to 14 stays at 14.
        runLocal.SetToDifference(atts.GetValues(), sheet->ResolveGlyphAtts(oldStyle, charStyle)->GetValues());
        return sheet->ResolveGlyphAtts(newStyle, charStyle, &runLocal);
    });
}

// CCmdStyleSheetChange

namespace {

// The sheet and the attributes of every story of a root.
struct RootAtts
{
    // A copy of its own, so later changes to the root's sheet do not reach it.
    std::shared_ptr<CStyleSheet> sheet;
    std::vector<CUndoGlyphAtts> glyphs;
    std::vector<CUndoParaAtts> paras;

    // The root must have a style sheet, as it is dereferenced at once.
    explicit RootAtts(CRoot& root) : sheet(std::make_shared<CStyleSheet>())
    {
        sheet->CopyFrom(*root.GetStyleSheet());
        for (int i = 0; i < root.GetStoryCount(); ++i) {
            CStory* story = root.GetStory(i);
            glyphs.emplace_back().StoreRange(story, 0, story->size());
            paras.emplace_back().StoreRange(story, 0, story->GetParagraphCount() - 1);
        }
    }
    void Restore(CRoot& root) const
    {
        // The contents are copied into the root's existing sheet, so pointers to that sheet stay
        // good. The stored attributes follow, so they have the last word should the sheet's change
        // touch the text.
        root.GetStyleSheet()->CopyFrom(*sheet);
        for (const CUndoGlyphAtts& g : glyphs)
            g.RestoreRange();
        for (const CUndoParaAtts& p : paras)
            p.RestoreRange();
    }
};

} // namespace

int CCmdStyleSheetChange::GetChangeType() const
{
    return ChangeType::Styles;
}

void CCmdStyleSheetChange::Change(CSelection* selection)
{
    CRoot* root = GetRoot();
    if (!root)
        throw std::invalid_argument("a style change needs a root");
    // The two snapshots must enclose ChangeSheet. If it throws, nothing is recorded.
    auto before = std::make_shared<const RootAtts>(*root);
    ChangeSheet(*root->GetStyleSheet(), selection);
    auto after = std::make_shared<const RootAtts>(*root);
    // The snapshots are shared because copies of the closures may exist. The root is held by plain
    // pointer and has to outlive the record.
    Record().Custom([root, before] { before->Restore(*root); }, [root, after] { after->Restore(*root); });
}

CCmdSetStyle::CCmdSetStyle(const CString& name, bool paragraph, CRoot* root)
    : CCmdStyleSheetChange(root), m_strName(name), m_bPara(paragraph)
{
}

// Makes the style look like the selection: it collects the values the selected text has in common,
// keeps those that differ from the base style, and writes the result to the sheet at the end.
void CCmdSetStyle::ChangeSheet(CStyleSheet& sheet, CSelection* selection)
{
    if (!selection || !selection->HasPosition())
        throw std::invalid_argument("no selection to take the style from");
    const CStyle* existing = sheet.Get(m_strName);
    // Works on a copy, leaving the sheet alone until the end. An existing style keeps its own
    // kind, and m_bPara counts only for a new one.
    CStyle style = existing ? *existing : CStyle(m_strName, m_bPara);
    const bool para = style.IsPara();
    const CString& base = style.GetBasedOn();

    const Kernel::CPtr<CGlyphAttsRange> glyphs = selection->GetGlyphAttsRange();
    // The common values are laid over the defaults to get a full set that can be compared with the
    // base. Italic 10 point text over an upright 10 point base leaves only italic in the style.
    CAttsValues shared = CGlyphAtts::GetDefault()->GetValues();
    glyphs->GetDelta()->ApplyTo(shared);
    const Kernel::CPtr<const CGlyphAtts> glyphBase =
        para ? sheet.ResolveGlyphAtts(base, CString()) : sheet.ResolveGlyphAtts(CString(), base);
    CGlyphAttsDelta glyphDelta;
    glyphDelta.SetToDifference(shared, glyphBase->GetValues());
    // Attributes that vary within the selection have no one value to store, so the style leaves
    // them to its base.
    for (const CAttKey& key : glyphs->GetMixed())
        glyphDelta.Remove(key);
    // The name of the character style on the selected text is not part of the look being stored.
    glyphDelta.Remove(CAttKey(GlyphString::CharStyleName));
    style.SetGlyphAttsDelta(&glyphDelta);

    if (para) {
        const Kernel::CPtr<CParaAttsRange> paras = selection->GetParaAttsRange();
        // The same steps as for glyphs: defaults, common values, difference from the base, then
        // the mixed keys and the style name taken out.
        CAttsValues sharedPara = CParaAtts::GetDefault()->GetValues();
        paras->GetDelta()->ApplyTo(sharedPara);
        CParaAttsDelta paraDelta;
        paraDelta.SetToDifference(sharedPara, sheet.ResolveParaAtts(base)->GetValues());
        for (const CAttKey& key : paras->GetMixed())
            paraDelta.Remove(key);
        paraDelta.Remove(CAttKey(ParaString::StyleName));
        style.SetParaAttsDelta(&paraDelta);
    }
    if (existing)
        sheet.Modify(m_strName, style);
    else
        sheet.Add(style);
}

// Clones the style, so the caller may change or drop its own before the command runs.
CCmdModifyStyle::CCmdModifyStyle(const CString& name, const CStyle& style, CRoot* root)
    : CCmdStyleSheetChange(root), m_strName(name), m_style(style.Clone())
{
}

void CCmdModifyStyle::ChangeSheet(CStyleSheet& sheet, CSelection*)
{
    sheet.Modify(m_strName, *m_style);
}

CCmdDeleteStyle::CCmdDeleteStyle(const CString& name, CRoot* root)
    : CCmdStyleSheetChange(root), m_strName(name)
{
}

void CCmdDeleteStyle::ChangeSheet(CStyleSheet& sheet, CSelection*)
{
    sheet.Delete(m_strName);
}

CCmdReplaceStyle::CCmdReplaceStyle(const CString& oldName, const CString& newName, CRoot* root)
    : CCmdStyleSheetChange(root), m_strOld(oldName), m_strNew(newName)
{
}

void CCmdReplaceStyle::ChangeSheet(CStyleSheet& sheet, CSelection*)
{
    sheet.Replace(m_strOld, m_strNew);
}

CCmdSyncStyleSheet::CCmdSyncStyleSheet(const CStyleSheet& source, CRoot* root)
    : CCmdStyleSheetChange(root), m_source(std::make_unique<CStyleSheet>())
{
    // The source is copied now, so the command does not depend on it afterwards.
    m_source->CopyFrom(source);
}

// Deleting through the unique_ptr needs CStyleSheet to be a complete type, as it is here.
CCmdSyncStyleSheet::~CCmdSyncStyleSheet() = default;

void CCmdSyncStyleSheet::ChangeSheet(CStyleSheet& sheet, CSelection*)
{
    sheet.CopyFrom(*m_source);
}

// CCmdNoteAtts

CCmdNoteAtts::CCmdNoteAtts(const CNoteAtts& atts, CRoot* root) : m_atts(new CNoteAtts(atts))
{
    SetRoot(root);
}

void CCmdNoteAtts::Change(CSelection*)
{
    CRoot* root = GetRoot();
    if (!root)
        throw std::invalid_argument("note settings need a root");
    const int kind = m_atts->GetType();
    // A copy taken before SetNoteAtts overwrites the settings, for undo to put back.
    const Kernel::CPtr<const CNoteAtts> old(new CNoteAtts(root->GetStyleSheet()->GetNoteAtts(kind)));
    // Captured as a local, so that the redo closure does not reach back into this command.
    const Kernel::CPtr<const CNoteAtts> now = m_atts;
    root->GetStyleSheet()->SetNoteAtts(kind, *now);
    Record().Custom([root, kind, old] { root->GetStyleSheet()->SetNoteAtts(kind, *old); },
                    [root, kind, now] { root->GetStyleSheet()->SetNoteAtts(kind, *now); });
}

// CCmdModifyGlyphNote

void CCmdModifyGlyphNote::Change(CSelection* selection)
{
    if (!selection || !selection->HasPosition() || (!m_bType && !m_bMark))
        return;
    // Only the current range is looked at, even when the selection has several.
    const CLogRange range = selection->GetRange(selection->GetCurrentRangeIndex());
    CStory* story = range.GetFrom().GetStory();
    const int from = story->ToOffset(range.GetFrom()), to = story->ToOffset(range.GetTo());
    const CGlyphNote* found = nullptr;
    Kernel::CPtr<const CGlyph> held;
    std::vector<int> candidates;
    // One selected glyph is looked at alone. A caret tries the glyph after it and then the one
    // before: at offset 7 it tries 7, then 6, and at offset 0 the -1 is skipped. Longer ranges
    // give no candidates, and the command does nothing.
    if (to - from == 1)
        candidates = {from};
    else if (from == to)
        candidates = {from, from - 1};
    for (int o : candidates) {
        if (o < 0)
            continue;
        held = story->GetState(o).GetGlyphPtr();
        if ((found = dynamic_cast<const CGlyphNote*>(held.get())))
            break;
    }
    if (!found)
        return;
    // The note is changed in place rather than replaced in the text, so the story keeps the same
    // glyph object.
    auto* note = const_cast<CGlyphNote*>(found);
    // A value whose flag is not set keeps its old state, so undo and redo can set both alike.
    const int oldType = note->GetType(), newType = m_bType ? m_nType : oldType;
    const CString oldMark = note->GetCustomMark(), newMark = m_bMark ? m_strMark : oldMark;
    note->SetType(newType);
    note->SetCustomMark(newMark);
    // The closures capture held beside the plain note pointer, to keep the glyph alive even if it
    // leaves the text.
    Record().Custom(
        [held, note, oldType, oldMark] {
            note->SetType(oldType);
            note->SetCustomMark(oldMark);
        },
        [held, note, newType, newMark] {
            note->SetType(newType);
            note->SetCustomMark(newMark);
        });
}

} // namespace Story

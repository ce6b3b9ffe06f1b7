// The targets, paragraphs, runs, fields and links of old documents' text.
#include "import/olddocs/COldText.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "commands/text/InsertDateTimeGlyphCmd.h"
#include "commands/text/InsertDocInfoGlyphCmd.h"
#include "commands/text/InsertPageNumberGlyphCmd.h"
#include "commands/text/InsertUserDetailsGlyphCmd.h"
#include "commands/text/InsertWizardStringGlyphCmd.h"
#include "document/DornelDoc.h"
#include "document/text/StoryRoot.h"
#include "import/olddocs/COldDocuments.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/text/fields/GlyphFieldDateTime.h"
#include "model/text/fields/GlyphFieldDocInfo.h"
#include "model/text/fields/GlyphFieldPageNumber.h"
#include "model/text/fields/GlyphFieldUserDetails.h"
#include "model/text/fields/GlyphFieldWizardString.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/story/atts/CAttValue.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/atts/CTabStopsDelta.h"
#include "platform/story/atts/Delta.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/cmds/CCmdApplyParaDelta.h"
#include "platform/story/cmds/CCmdInsertGlyphs.h"
#include "platform/story/cmds/CCmdInsertText.h"
#include "platform/story/glyphs/CGlyphFactory.h"
#include "platform/story/glyphs/CGlyphIndex.h"
#include "platform/story/glyphs/CGlyphMerge.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

namespace {

// Paragraph record.
constexpr int kStyleName = 0;
// The fields lie without padding: 25 bytes of name, 4 of flags, 1 byte for the wrap and 4 for the
// space before, which puts the percentage at 34.
constexpr int kStyleNameSize = 25;
constexpr int kParagraphFlags = 25;
constexpr int kBlockWrap = 29;
constexpr int kSpaceBefore = 30;
constexpr int kSpaceBeforePercent = 34;
// Hyperlink record.
constexpr int kLinkTargetSize = 300;
constexpr int kLinkPage = 300;
constexpr int kLinkKind = 304;
constexpr int kPageLinkKind = 2;

// The target is created on first use, so a null delta means that nothing has been collected yet.
template <typename DeltaT> void Merge(Kernel::CPtr<DeltaT>& into, const DeltaT& delta)
{
    if (!into)
        into = new DeltaT;
    into->Merge(delta);
}

// A change outside running text goes to the style being defined or to the
// defaults, by the mode; other modes drop it.
template <typename DeltaT>
void Keep(int mode, const DeltaT& delta, Kernel::CPtr<DeltaT>& style, Kernel::CPtr<DeltaT>& defaults)
{
    if (mode == COldText::StyleAttributes || mode == COldText::BaseStyle)
        Merge(style, delta);
    else if (mode == COldText::DefaultAttributes)
        Merge(defaults, delta);
}

} // namespace

COldText::COldText(COldDocuments& importer) : m_importer(importer) {}

COldText::~COldText() = default;

// Defaults and base style have a slot each; the other modes share the third, so a paragraph in
// StoryText and a style in StyleAttributes write to the same snapshot.
int COldText::SnapshotIndex(int mode)
{
    switch (mode) {
    case DefaultAttributes:
        return 0;
    case BaseStyle:
        return 1;
    default:
        return 2;
    }
}

int COldText::Convert(double value) const
{
    return m_importer.ConvertLength(value);
}

// ---------------------------------------------------------------- routing

int COldText::CaretOffset() const
{
    if (!m_pCaret || !m_pStory || !m_pCaret->HasPosition())
        return 0;
    return m_pStory->ToOffset(m_pCaret->GetCaret());
}

void COldText::RunAtCaret(Story::CCmd& command)
{
    if (m_pCaret && m_pCaret->HasPosition())
        command.Do(m_pCaret.get());
}

// Character formatting comes through here whatever the mode. In running text it is applied at the
// caret and also kept in m_pCaretGlyphs, which TakeCaretGlyphs lays over the next inserted text;
// in the style and default modes it is collected in a delta until the style is finished or a
// paragraph begins.
void COldText::Route(const Story::CGlyphAttsDelta& delta)
{
    // A break still owed goes in first, or the new formatting would fall on the paragraph that has
    // already ended.
    InsertPendingBreak();
    if (!IsRunningText()) {
        Keep(m_nMode, delta, m_pStyleGlyphs, m_pDefaultGlyphs);
        return;
    }
    if (!m_pCaret)
        return;
    Kernel::CPtr<Story::CCmdApplyGlyphDelta> apply(new Story::CCmdApplyGlyphDelta(&delta));
    RunAtCaret(*apply);
    Merge(m_pCaretGlyphs, delta);
}

// Paragraph changes take effect at once while the paragraph has no text. After its first text they
// are gathered in m_pDeferredPara and wait for ApplyDeferredParagraph, while CurrentValue already
// reports them.
void COldText::Route(const Story::CParaAttsDelta& delta)
{
    InsertPendingBreak();
    if (!IsRunningText()) {
        Keep(m_nMode, delta, m_pStylePara, m_pDefaultPara);
        return;
    }
    if (!m_pCaret)
        return;
    if (m_bTextSeen) {
        Merge(m_pDeferredPara, delta);
        return;
    }
    Kernel::CPtr<Story::CCmdApplyParaDelta> apply(new Story::CCmdApplyParaDelta(&delta));
    RunAtCaret(*apply);
}

// Inserts the break that EndParagraph only noted. Callers that insert or format text run it first,
// and InsertRun leaves it to them because this method itself inserts through InsertRun.
void COldText::InsertPendingBreak()
{
    if (!m_bBreakPending)
        return;
    m_bBreakPending = false;
    InsertRun(CString(u"\n"));
    if (m_pCaret && m_pCaret->HasPosition()) {
        const Story::CParagraph* paragraph = m_pCaret->GetCaret().GetParagraph();
        // The paragraph after the break can come out with the drop cap of the one before; it is
        // cleared here, before the reader's settings for the new paragraph arrive.
        if (paragraph && (paragraph->GetAtts()->Get(Story::ParaInt::DropCapMode) != 0 ||
                          paragraph->GetAtts()->Get(Story::ParaBool::DropCap))) {
            Kernel::CPtr<Story::CParaAttsDelta> clear = NoDropCap();
            Kernel::CPtr<Story::CCmdApplyParaDelta> apply(new Story::CCmdApplyParaDelta(clear.get()));
            RunAtCaret(*apply);
        }
    }
    m_nFitState = AfterBreak;
}

Kernel::CPtr<Story::CParaAttsDelta> COldText::NoDropCap()
{
    Kernel::CPtr<Story::CParaAttsDelta> delta = Story::Delta(Story::ParaInt::DropCapMode, 0);
    delta->Add(Story::ParaBool::DropCap, false);
    return delta;
}

// Gives the text between from and the caret the formatting collected since the last insertion,
// then forgets it so that it is not applied twice. It is forgotten even if the caret has not
// moved.
void COldText::TakeCaretGlyphs(int from)
{
    if (!m_pCaretGlyphs || m_pCaretGlyphs->IsEmpty() || !m_pStory) {
        m_pCaretGlyphs = nullptr;
        return;
    }
    const int to = CaretOffset();
    if (to > from) {
        Story::CSelection inserted(m_pStory->ToLogPos(from), m_pStory->ToLogPos(to));
        Kernel::CPtr<Story::CCmdApplyGlyphDelta> apply(new Story::CCmdApplyGlyphDelta(m_pCaretGlyphs.get()));
        apply->Do(&inserted);
    }
    m_pCaretGlyphs = nullptr;
}

void COldText::InsertRun(const CString& text)
{
    // An empty text returns before TakeCaretGlyphs, so waiting formatting survives for the next
    // run.
    if (!m_pCaret || !m_pCaret->HasPosition() || text.IsEmpty())
        return;
    const int from = CaretOffset();
    Kernel::CPtr<Story::CCmdInsertText> insert(new Story::CCmdInsertText(text));
    insert->Do(m_pCaret.get());
    TakeCaretGlyphs(from);
}

void COldText::InsertGlyph(Story::CCmd& command)
{
    if (!IsRunningText() || !m_pCaret || !m_pCaret->HasPosition())
        return;
    InsertPendingBreak();
    // The offset is read after the break, or the range that takes the formatting would include the
    // break.
    const int from = CaretOffset();
    command.Do(m_pCaret.get());
    TakeCaretGlyphs(from);
}

// Answers what a setting is at this point of the reading, and returns false when there is no value
// to give. What is still waiting, in m_pCaretGlyphs or m_pDeferredPara, comes before what the
// story holds, because it is the newer value.
bool COldText::CurrentValue(Story::CAttKey key, Story::CAttValue& value) const
{
    if (IsRunningText()) {
        if (!m_pCaret || !m_pCaret->HasPosition())
            return false;
        if (key.IsGlyph()) {
            if (m_pCaretGlyphs && m_pCaretGlyphs->Get(key, value))
                return true;
            Kernel::CPtr<const Story::CGlyphAtts> atts = m_pCaret->GetGlyphAtts();
            if (!atts)
                return false;
            value = atts->Get(key);
            return true;
        }
        if (m_pDeferredPara && m_pDeferredPara->Get(key, value))
            return true;
        const Story::CParagraph* paragraph = m_pCaret->GetCaret().GetParagraph();
        if (!paragraph)
            return false;
        value = paragraph->GetAtts()->Get(key);
        return true;
    }
    // Outside running text the two style modes look in the style's deltas and other modes in those
    // of the defaults, without asking the style sheet.
    const bool style = m_nMode == StyleAttributes || m_nMode == BaseStyle;
    const Story::CAttsDeltaBase* delta = nullptr;
    if (key.IsGlyph())
        delta = style ? m_pStyleGlyphs.get() : m_pDefaultGlyphs.get();
    else
        delta = style ? static_cast<const Story::CAttsDeltaBase*>(m_pStylePara.get()) : m_pDefaultPara.get();
    return delta && delta->Get(key, value);
}

// ---------------------------------------------------------------- targets

void COldText::BeginText(int storyId, int, int mode)
{
    // State left by the text before is dropped here, a break still owed included. The collected
    // defaults are kept, because later styles and paragraphs start from them.
    m_nMode = mode;
    m_bBreakPending = false;
    m_pFitFrame = nullptr;
    m_pCaret.reset();
    m_pStory = nullptr;
    m_pCaretGlyphs = nullptr;
    m_bTextSeen = false;
    m_nStoryId = storyId;
    if (mode == StoryText || mode == BlockText) {
        if (storyId == kUnset) {
            // The caret stays null in this mode, so the text that follows is skipped instead of
            // landing in the story before.
            m_nMode = Dropped;
            return;
        }
        const COldDocuments::IdMaps& maps = COldDocuments::GetIdMaps();
        const auto story = maps.stories.find(storyId);
        const auto layout = maps.layouts.find(storyId);
        if (story == maps.stories.end() || !story->second) {
            // Nothing to put the text in: it is dropped as a story of -1 is.
            m_nMode = Dropped;
            return;
        }
        m_pStory = story->second;
        m_pCaret = std::make_unique<Story::CSelection>(&m_importer.GetDocument().GetTextRoot());
        m_pCaret->SetCaret(m_pStory->begin());
        if (layout != maps.layouts.end())
            m_pCaret->SetLayout(layout->second);
        if (mode == BlockText) {
            const auto block = maps.textBlocks.find(storyId);
            // The frame found here turns on the fitting: BeginParagraph starts to measure the
            // first line and EndText calls FitTextBlock.
            if (block != maps.textBlocks.end())
                m_pFitFrame = block->second;
        }
    } else if (mode == DefaultAttributes) {
        Route(*Story::Delta(Story::GlyphInt::Language, m_importer.GetLanguage()));
        Route(*Story::Delta(Story::ParaBool::WidowControl, false));
    }
}

void COldText::EndText()
{
    // The held-back paragraph settings go in first, so that the block is fitted with its last
    // paragraph as it will stay. Styles are finished at the very end.
    ApplyDeferredParagraph();
    if (m_pFitFrame)
        FitTextBlock();
    CloseHyperlink();
    m_pendingList.reset();
    if (m_nMode == BaseStyle)
        FinishBaseStyle();
    else if (m_nMode == StyleAttributes)
        FinishStyle();
}

void COldText::ApplyDeferredParagraph()
{
    if (!m_pDeferredPara)
        return;
    Kernel::CPtr<Story::CParaAttsDelta> deferred = m_pDeferredPara;
    // The member is cleared before the tests, so settings that cannot be applied are dropped and
    // do not reach the next paragraph.
    m_pDeferredPara = nullptr;
    if (!IsRunningText() || deferred->IsEmpty())
        return;
    Kernel::CPtr<Story::CCmdApplyParaDelta> apply(new Story::CCmdApplyParaDelta(deferred.get()));
    RunAtCaret(*apply);
}

// ---------------------------------------------------------------- styles

void COldText::DefineStyle(const QByteArray& name)
{
    Story::CStyleSheet* sheet = m_importer.GetDocument().GetTextRoot().GetStyleSheet();
    m_pStyleGlyphs = new Story::CGlyphAttsDelta;
    m_pStylePara = new Story::CParaAttsDelta;
    m_strCurrentStyle = OldRecord::Decode(name);
    if (!sheet || m_strCurrentStyle.IsEmpty()) {
        m_strCurrentStyle.Empty();
        return;
    }
    // A name the sheet holds already is that style given again.
    if (sheet->Get(m_strCurrentStyle))
        return;
    Story::CStyle style(m_strCurrentStyle, true);
    const CString& base = sheet->GetDefaultParaStyleName();
    // The style is based on the default paragraph style, unless that is missing from the sheet or
    // is the style itself, which would make it its own base.
    if (!base.IsEmpty() && sheet->Get(base) && base != m_strCurrentStyle)
        style.SetBasedOn(base);
    sheet->Add(style);
}

namespace {

// What the delta holds beyond what the values already are.
template <typename DeltaT>
void RemoveWhatTheValuesHold(DeltaT& delta, const Story::CAttsValues& values)
{
    // Keys are gathered first and removed afterwards, because removing inside the first loop would
    // change the entries it walks. With 12 in the values, an entry that sets 12 goes and one that
    // sets 14 stays; entries with an operation other than Set stay too.
    std::vector<Story::CAttKey> same;
    for (const auto& entry : delta.GetEntries()) {
        Story::CAttValue value;
        if (entry.op == Story::CAttsDeltaBase::Op::Set && delta.Get(entry.Key(), value) &&
            values.Get(entry.Key()) == value)
            same.push_back(entry.Key());
    }
    for (const Story::CAttKey& key : same)
        delta.Remove(key);
}

} // namespace

void COldText::FinishStyle()
{
    Story::CStyleSheet* sheet = m_importer.GetDocument().GetTextRoot().GetStyleSheet();
    // The deltas move to locals and the members become null, so an early return also leaves
    // nothing for the next style.
    Kernel::CPtr<Story::CGlyphAttsDelta> glyphs = m_pStyleGlyphs;
    Kernel::CPtr<Story::CParaAttsDelta> para = m_pStylePara;
    m_pStyleGlyphs = nullptr;
    m_pStylePara = nullptr;
    const Story::CStyle* current = sheet ? sheet->Get(m_strCurrentStyle) : nullptr;
    if (!current)
        return;
    const CString& base = sheet->GetDefaultParaStyleName();
    Story::CStyle style(*current);
    if (glyphs) {
        glyphs->Remove(Story::CAttKey(Story::GlyphString::CharStyleName));
        // BeginParagraph filled the style with the whole set of defaults; taking out what the
        // default paragraph style resolves to leaves the style with its own differences.
        RemoveWhatTheValuesHold(*glyphs, sheet->ResolveGlyphAtts(base, CString())->GetValues());
        style.SetGlyphAttsDelta(glyphs.get());
    }
    if (para) {
        para->Remove(Story::CAttKey(Story::ParaString::StyleName));
        RemoveWhatTheValuesHold(*para, sheet->ResolveParaAtts(base)->GetValues());
        style.SetParaAttsDelta(para.get());
    }
    sheet->Modify(m_strCurrentStyle, style);
}

void COldText::FinishBaseStyle()
{
    Story::CStyleSheet* sheet = m_importer.GetDocument().GetTextRoot().GetStyleSheet();
    Kernel::CPtr<Story::CGlyphAttsDelta> glyphs = m_pStyleGlyphs;
    Kernel::CPtr<Story::CParaAttsDelta> para = m_pStylePara;
    m_pStyleGlyphs = nullptr;
    m_pStylePara = nullptr;
    if (!sheet)
        return;
    Story::CAttValue named;
    // Without names in the deltas the sheet's current defaults are the targets; BeginParagraph has
    // routed the paragraph style's name into m_pStylePara for this.
    CString paraStyle = sheet->GetDefaultParaStyleName();
    CString charStyle = sheet->GetDefaultCharStyleName();
    if (para && para->Get(Story::CAttKey(Story::ParaString::StyleName), named) && !named.GetString().IsEmpty())
        paraStyle = named.GetString();
    if (glyphs && glyphs->Get(Story::CAttKey(Story::GlyphString::CharStyleName), named) &&
        !named.GetString().IsEmpty())
        charStyle = named.GetString();
    // The sheet's defaults are its default paragraph style: the base style
    // becomes what it changes.
    const Story::CStyle* target = sheet->Get(paraStyle);
    if (!target || !target->IsPara())
        return;
    Story::CStyle style(*target);
    if (glyphs) {
        glyphs->Remove(Story::CAttKey(Story::GlyphString::CharStyleName));
        // Unlike FinishStyle, which replaces the style's deltas, this merges into what the style
        // already has, so settings the old document does not mention survive.
        Story::CGlyphAttsDelta merged(style.GetGlyphAttsDelta());
        merged.Merge(*glyphs);
        style.SetGlyphAttsDelta(&merged);
    }
    if (para) {
        para->Remove(Story::CAttKey(Story::ParaString::StyleName));
        Story::CParaAttsDelta merged(style.GetParaAttsDelta());
        merged.Merge(*para);
        style.SetParaAttsDelta(&merged);
    }
    sheet->Modify(paraStyle, style);
    if (sheet->GetDefaultParaStyleName() != paraStyle)
        sheet->SetDefaultParaStyleName(paraStyle);
    const Story::CStyle* character = sheet->Get(charStyle);
    if (character && !character->IsPara() && sheet->GetDefaultCharStyleName() != charStyle)
        sheet->SetDefaultCharStyleName(charStyle);
}

// ---------------------------------------------------------------- paragraphs

void COldText::BeginParagraph(const OldRecord& paragraph)
{
    m_pendingList.reset();
    Story::CStyleSheet* sheet = m_importer.GetDocument().GetTextRoot().GetStyleSheet();
    CString styleName = paragraph.Text(kStyleName, kStyleNameSize);
    if (styleName.IsEmpty() && sheet)
        styleName = sheet->GetDefaultParaStyleName();
    const int flags = paragraph.Int32(kParagraphFlags);
    const int spaceBefore = paragraph.Int32(kSpaceBefore);
    const int percent = paragraph.Byte(kSpaceBeforePercent);
    // The setup depends on the mode: the defaults just take the space before, the style modes load
    // the defaults into their deltas, and running text goes on below the switch. Other modes leave
    // here.
    switch (m_nMode) {
    case DefaultAttributes:
        SetSpaceBefore(spaceBefore, percent);
        return;
    case BaseStyle:
        m_pStyleGlyphs = new Story::CGlyphAttsDelta;
        m_pStylePara = new Story::CParaAttsDelta;
        Route(*Story::Delta(Story::ParaString::StyleName, styleName));
        if (m_pDefaultGlyphs)
            m_pStyleGlyphs->Merge(*m_pDefaultGlyphs);
        if (m_pDefaultPara)
            m_pStylePara->Merge(*m_pDefaultPara);
        m_snapshots[SnapshotIndex(BaseStyle)] = m_snapshots[SnapshotIndex(DefaultAttributes)];
        SetSpaceBefore(spaceBefore, percent);
        RefreshFontRelative();
        return;
    case StyleAttributes:
        if (m_pDefaultGlyphs)
            Merge(m_pStyleGlyphs, *m_pDefaultGlyphs);
        if (m_pDefaultPara)
            Merge(m_pStylePara, *m_pDefaultPara);
        // Either bit, 0x10 or 0x20, gives a style the same attribute, while running text tells the
        // two apart further down.
        if (flags & 0x30)
            Route(*Story::Delta(Story::ParaBool::PageBreakBefore, true));
        m_snapshots[SnapshotIndex(StoryText)] = m_snapshots[SnapshotIndex(DefaultAttributes)];
        SetSpaceBefore(spaceBefore, percent);
        RefreshFontRelative();
        return;
    case StoryText:
    case BlockText:
        break;
    default:
        return;
    }
    m_pDeferredPara = nullptr;
    // Has to be false before the Route calls below, which would otherwise put the style name and
    // the default paragraph settings off as deferred changes.
    m_bTextSeen = false;
    m_bParaDeferred = false;
    m_nLargestSize = 0;
    m_nEndSize = 0;
    m_nBlockWidth = 0;
    // Set before InsertPendingBreak, which changes it to AfterBreak when a break is owed. In a
    // text block the measuring therefore runs for a paragraph that no such break precedes, like
    // the first one.
    m_nFitState = m_pFitFrame ? FirstLineOpen : NoFitting;
    CloseHyperlink();
    InsertPendingBreak();
    Route(*Story::Delta(Story::ParaString::StyleName, styleName));
    m_strCurrentStyle = styleName;
    if (m_pDefaultGlyphs)
        Route(*m_pDefaultGlyphs);
    if (m_pDefaultPara)
        Route(*m_pDefaultPara);
    m_snapshots[SnapshotIndex(StoryText)] = m_snapshots[SnapshotIndex(DefaultAttributes)];
    Kernel::CPtr<Story::CTabStopsDelta> noTabs(new Story::CTabStopsDelta);
    // Stops that come with the style or from the paragraph before are removed, so the paragraph
    // starts with none.
    noTabs->SetRemoveAll(true);
    Story::CParaAttsDelta tabs;
    tabs.SetTabStopsDelta(Kernel::CPtr<const Story::CTabStopsDelta>(noTabs.get()));
    Route(tabs);
    RefreshFontRelative();
    SetSpaceBefore(spaceBefore, percent);
    // Bit 0x20 wins when both are set and inserts break 2; 0x10 alone inserts break 1.
    if (flags & 0x20 || flags & 0x10) {
        Kernel::CPtr<Story::CCmdInsertGlyphs> insert(
            new Story::CCmdInsertGlyphs(Story::CGlyphFactory::GetInstance().GetBreak(flags & 0x20 ? 2 : 1), false));
        InsertGlyph(*insert);
    }
    if (flags & 0x40)
        Route(*Story::Delta(Story::ParaBool::KeepTogether, true));
    // For a text block the paragraph record carries the frame's wrap too; with several paragraphs
    // the last one decides.
    if (m_pFitFrame)
        m_pFitFrame->SetTextWrap(paragraph.Byte(kBlockWrap) != 0);
}

void COldText::InsertText(const QByteArray& text)
{
    if (!IsRunningText())
        return;
    InsertPendingBreak();
    QString run = OldRecord::Decode(text).ToQString();
    if (!m_bTextSeen) {
        // Spaces that open a paragraph are not kept.
        qsizetype first = 0;
        // Two spaces and a word become just the word. A run of spaces alone ends up empty and
        // returns before m_bTextSeen is set, so the run after it is trimmed as well.
        while (first < run.size() && run[first] == u' ')
            ++first;
        run = run.mid(first);
    }
    if (run.isEmpty())
        return;
    InsertRun(CString(run));
    m_bTextSeen = true;
    m_bParaDeferred = true;
    NoteLargestSize();
}

void COldText::NoteLargestSize()
{
    // Runs of size 10, 14 and 12 leave 14, until BeginParagraph sets it back to 0.
    if (m_nFitState == FirstLineOpen)
        m_nLargestSize = std::max(m_nLargestSize, Current().fontSize);
}

void COldText::NoteAlignmentBit()
{
    if (m_nFitState != FirstLineOpen)
        return;
    Story::CAttValue align;
    int alignment = 0;
    if (m_pCaret && m_pCaret->HasPosition())
        if (const Story::CParagraph* paragraph = m_pCaret->GetCaret().GetParagraph())
            alignment = paragraph->GetAtts()->Get(Story::ParaInt::Alignment);
    // Combining the state with an alignment bit closes the first line, so a second call returns at
    // the top. Alignment 1 gives centre, 2 right, and other values or a missing paragraph left.
    m_nFitState = FirstLineClosed | (alignment == 1 ? AlignCentreBit : alignment == 2 ? AlignRightBit : AlignLeftBit);
}

void COldText::EndParagraph(int kind)
{
    if (!IsRunningText())
        return;
    InsertPendingBreak();
    NoteAlignmentBit();
    // Kind 1 ends the paragraph: waiting settings are applied while the caret is still in it, and
    // the break is only noted, to go in when more text or formatting follows. Other kinds insert
    // break 0 at once.
    if (kind == 1) {
        ApplyDeferredParagraph();
        m_bBreakPending = true;
    } else {
        Kernel::CPtr<Story::CCmdInsertGlyphs> insert(
            new Story::CCmdInsertGlyphs(Story::CGlyphFactory::GetInstance().GetBreak(0), false));
        InsertGlyph(*insert);
    }
    m_bTextSeen = false;
}

// ---------------------------------------------------------------- characters and fields

char32_t COldText::SpecialCharacter(int code)
{
    static const char32_t kCharacters[] = {0x0022, 0x0027, 0x2018, 0x2019, 0x201C, 0x201D, 0x00A9, 0x00AE, 0x2122,
                                           0x2020, 0x2021, 0x2022, 0x2013, 0x2008, 0x2002, 0x2003, 0x2007};
    // The table has 17 entries, so codes 0 to 16 give a character; 17 gives 0, which
    // InsertSpecialCharacter takes as nothing to insert.
    if (code < 0 || code >= int(std::size(kCharacters)))
        return 0;
    return kCharacters[code];
}

void COldText::InsertSpecialCharacter(std::uint8_t code)
{
    const char32_t c = SpecialCharacter(code);
    if (!IsRunningText() || !c)
        return;
    InsertPendingBreak();
    InsertRun(CString(QString::fromUcs4(&c, 1)));
}

void COldText::InsertSoftHyphen(int)
{
    if (!IsRunningText())
        return;
    InsertPendingBreak();
    InsertRun(CString(u"\u00AD"));
}

void COldText::InsertField(int type, int format, int, int, int)
{
    if (!IsRunningText())
        return;
    if (type == 0) {
        Kernel::CPtr<InsertPageNumberGlyphCmd> insert(
            new InsertPageNumberGlyphCmd(Kernel::CPtr<GlyphFieldPageNumber>(new GlyphFieldPageNumber)));
        InsertGlyph(*insert);
    } else if (type == 1 || type == 2) {
        // For type 1, formats 1 to 8 count up from kDefaultFormat and others give kDefaultFormat
        // itself; for type 2, formats 0 to 3 are the codes and others give 0. Format 9 of type 1
        // is thus kDefaultFormat, not kDefaultFormat + 9.
        int code = 0;
        if (type == 1)
            code = format >= 1 && format <= 8 ? GlyphFieldDateTime::kDefaultFormat + format
                                              : GlyphFieldDateTime::kDefaultFormat;
        else
            code = format >= 0 && format <= 3 ? format : 0;
        Kernel::CPtr<InsertDateTimeGlyphCmd> insert(
            new InsertDateTimeGlyphCmd(Kernel::CPtr<GlyphFieldDateTime>(new GlyphFieldDateTime(code))));
        InsertGlyph(*insert);
    } else if (type >= 3 && type <= 8) {
        Kernel::CPtr<InsertDocInfoGlyphCmd> insert(
            new InsertDocInfoGlyphCmd(Kernel::CPtr<GlyphFieldDocInfo>(new GlyphFieldDocInfo(type - 3))));
        InsertGlyph(*insert);
    } else if ((type >= 9 && type <= 25) || (type >= 26 && type <= 29)) {
        // Types 9 to 25 become items 0 to 16 and types 26 to 29 items 18 to 21: 27 gives 27 - 26 +
        // 18 = 19. Item 17 is left out.
        const int item = type <= 25 ? type - 9 : type - 26 + 18;
        Kernel::CPtr<InsertUserDetailsGlyphCmd> insert(
            new InsertUserDetailsGlyphCmd(Kernel::CPtr<GlyphFieldUserDetails>(new GlyphFieldUserDetails(item))));
        InsertGlyph(*insert);
    } else {
        return;
    }
    NoteLargestSize();
}

void COldText::InsertUserField(int, int code, int, int, int)
{
    if (!IsRunningText())
        return;
    // Codes 32 to 35 become items 23 to 26, code 30 item 27, and other codes, 31 among them, item
    // 22.
    int item = 22;
    switch (code) {
    case 30: item = 27; break;
    case 32: item = 23; break;
    case 33: item = 24; break;
    case 34: item = 25; break;
    case 35: item = 26; break;
    default: break;
    }
    Kernel::CPtr<InsertUserDetailsGlyphCmd> insert(
        new InsertUserDetailsGlyphCmd(Kernel::CPtr<GlyphFieldUserDetails>(new GlyphFieldUserDetails(item))));
    InsertGlyph(*insert);
    NoteLargestSize();
}

void COldText::InsertMergeField(const QByteArray& name, int)
{
    if (!IsRunningText())
        return;
    Kernel::CPtr<Story::CCmdInsertGlyphs> insert(new Story::CCmdInsertGlyphs(
        Kernel::CPtr<const Story::CGlyph>(new Story::CGlyphMerge(OldRecord::Decode(name))), false));
    InsertGlyph(*insert);
    NoteLargestSize();
}

void COldText::InsertWizardString(const QByteArray& first, const QByteArray& second, const QByteArray& third,
                                  const QByteArray& fourth)
{
    if (!IsRunningText())
        return;
    Kernel::CPtr<GlyphFieldWizardString> field(
        new GlyphFieldWizardString(OldRecord::Decode(first), OldRecord::Decode(second)));
    field->SetPrefix(OldRecord::Decode(third));
    field->SetPostfix(OldRecord::Decode(fourth));
    Kernel::CPtr<InsertWizardStringGlyphCmd> insert(new InsertWizardStringGlyphCmd(field));
    InsertGlyph(*insert);
    NoteLargestSize();
}

void COldText::InsertIndexMark(const QByteArray& mainText, const QByteArray& subText)
{
    if (!IsRunningText())
        return;
    Kernel::CPtr<Story::CCmdInsertGlyphs> insert(new Story::CCmdInsertGlyphs(
        Kernel::CPtr<const Story::CGlyph>(new Story::CGlyphIndex(OldRecord::Decode(mainText),
                                                                 OldRecord::Decode(subText), CString(), false,
                                                                 false)),
        false));
    // The size is not noted here, unlike for the fields: an index mark does not count towards the
    // first line's largest size.
    InsertGlyph(*insert);
}

// ---------------------------------------------------------------- hyperlinks

void COldText::BeginHyperlink(int, const OldRecord& link)
{
    // Links do not nest: one still open is ended here and applied to the text up to the caret.
    CloseHyperlink();
    if (!IsRunningText())
        return;
    m_nLinkKind = link.Int16(kLinkKind);
    m_bLinkValid = true;
    if (m_nLinkKind == kPageLinkKind) {
        // A page the site does not have links nowhere.
        const int page = link.Int32(kLinkPage);
        m_bLinkValid = page >= 1 && page <= m_importer.GetDocument().GetSpreadCount();
        // Page 3 is kept as the text 2, counting from 0. The subtraction runs in 64 bits because
        // this line is also reached with pages out of range, and the lowest 32-bit value minus 1
        // would overflow.
        m_strLinkTarget = CString(QString::number(qint64(page) - 1));
    } else {
        m_strLinkTarget = link.Text(0, kLinkTargetSize);
    }
    m_nLinkStart = CaretOffset();
}

void COldText::EndHyperlink(int)
{
    if (!m_nLinkKind)
        return;
    InsertPendingBreak();
    // A kind outside 1 to 4 or a page out of range becomes kind 0, which is still applied to the
    // text but carries no target.
    const int kind = m_nLinkKind >= 1 && m_nLinkKind <= 4 && m_bLinkValid ? m_nLinkKind : 0;
    const int end = CaretOffset();
    // The link is applied afterwards to the range from m_nLinkStart to the caret; if nothing was
    // inserted, there is no range and no link.
    if (m_pStory && IsRunningText() && end > m_nLinkStart) {
        Kernel::CPtr<HyperLinkAttProxy> hyperlink(new HyperLinkAttProxy(kind));
        if (kind)
            hyperlink->SetString(m_strLinkTarget);
        Kernel::CPtr<Story::CGlyphAttsDelta> delta =
            Story::Delta(Story::GlyphAtt::HyperLink, Kernel::CPtr<const Story::CAtt>(hyperlink.get()));
        Story::CSelection linked(m_pStory->ToLogPos(m_nLinkStart), m_pStory->ToLogPos(end));
        Kernel::CPtr<Story::CCmdApplyGlyphDelta> apply(new Story::CCmdApplyGlyphDelta(delta.get()));
        apply->Do(&linked);
        // Text after the link would take the link from the glyph before it.
        Story::CGlyphAttsDelta unlinked;
        unlinked.Clear(Story::CAttKey(Story::GlyphAtt::HyperLink));
        Merge(m_pCaretGlyphs, unlinked);
    }
    m_nLinkKind = 0;
    m_strLinkTarget.Empty();
}

void COldText::CloseHyperlink()
{
    if (m_nLinkKind)
        EndHyperlink(0);
}

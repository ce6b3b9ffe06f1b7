// The formatting commands of the text command helper: attribute deltas,
// toggles, alignment, levels, styles and the values the toolbar combos set.
#include <algorithm>
#include <cmath>
#include <map>

#include "commands/CmdTransaction.h"
#include "commands/styles/ObjectStyleDetachCmd.h"
#include "document/DornelDoc.h"
#include "document/text/StoryRoot.h"
#include "model/IDornelView.h"
#include "model/Selection.h"
#include "model/resources/ResourcePrompts.h"
#include "model/styles/ObStyleAttBools.h"
#include "model/text/BaseLayout.h"
#include "model/text/StoryLayoutList.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/fonts/VCFont.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/DialogResults.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CGlyphAttsRange.h"
#include "platform/story/atts/CListAtt.h"
#include "platform/story/atts/CListAtts.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/atts/CParaAttsRange.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/cmds/CCmdApplyParaDelta.h"
#include "platform/story/cmds/CCmdAutoFit.h"
#include "platform/story/cmds/CCmdFormatLayout.h"
#include "platform/story/cmds/CCmdIndentMore.h"
#include "platform/story/cmds/CCmdSetStyle.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/style/RecommendedTextStyles.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "text/commands/ITextCmdServices.h"
#include "text/commands/TextCmdHelper.h"
#include "text/commands/TextCmdHelperOwner.h"
#include "text/ListPresetSet.h"
#include "commands/text/ITextFormatDlg.h"
#include "text/commands/TextCmdDialogs.h"

using namespace Story;

namespace {

enum : UINT
{
    kBold = 34224,
    kItalic = 34259,
    kUnderline = 34307,
    kStrikeout = 34290,
    kToggleF4 = 35109,
    kSubscript = 34292,
    kSuperscript = 34293,
    kNormalFormat = 34265,
    kResetCharacterFormatting = 34529,
    kAlignLeft = 34222,
    kAlignCenter = 34219,
    kAlignRight = 34223,
    kAlignJustified = 34221,
    kForceJustify = 34220,
    kDecreaseLevel = 34230,
    kIncreaseLevel = 34252,
    kUpdateStyle = 35295,
    kBulletedList = 34505,
    kNumberedList = 34517,
    kTextStylePalette = 34531,
    kCharacterFormat = 57696,
    kParagraphFormat = 34522,
    kBulletsAndNumbering = 34515,
    kDropCap = 34507,
    kTabs = 34530,
    kIgnoreSpelling = 31412,
    kKerningFirst = 34760,
    kKerningLast = 34762,
};

enum : UINT
{
    kStrApplyStyle = 1523,
    kStrBold = 1596,
    kStrItalic = 1597,
    kStrUnderline = 1604,
    kStrStrikeout = 1601,
    kStrSubscript = 1602,
    kStrSuperscript = 1603,
    kStrNormal = 1599,
    kStrParagraphAlignment = 1686,
    kStrClearFormatting = 1487,
    kStrReapplyStyles = 4823,
    kStrMore = 3829,
    kStrUpdateStyleQuestion = 5927,
    kStrUpdateStyle = 5928,
    kStrFont = 1595,
    kStrFontSize = 1606,
    kStrTextFormatting = 1605,
    kStrParagraphFormatting = 1687,
};

// Constant descriptions, loaded once.
const CString& Description(UINT id)
{
    static std::map<UINT, CString> loaded;
    auto found = loaded.find(id);
    if (found == loaded.end())
        found = loaded.emplace(id, LoadResString(id)).first;
    return found->second;
}


// Tells the owner around a marked change, on every way out.
class UpdatingAttributes
{
public:
    // An unmarked change stores a null owner, which turns both the constructor and the destructor
    // into no-ops. The owner gets a plain true and then false, not a count, so two marked scopes
    // should follow one another and not nest: the inner one would clear the flag while the outer
    // still runs.
    UpdatingAttributes(TextCmdHelperOwner* owner, bool marked) : m_pOwner(marked ? owner : nullptr)
    {
        if (m_pOwner)
            m_pOwner->SetUpdatingAttributes(true);
    }
    ~UpdatingAttributes()
    {
        if (m_pOwner)
            m_pOwner->SetUpdatingAttributes(false);
    }
    UpdatingAttributes(const UpdatingAttributes&) = delete;
    UpdatingAttributes& operator=(const UpdatingAttributes&) = delete;

private:
    TextCmdHelperOwner* m_pOwner;
};

// The program's first layout of the range's story.
BaseLayout* LayoutOf(StoryRoot* root, const CLogRange& range)
{
    CStory* story = range.GetFrom().GetStory();
    if (!root || !story)
        return nullptr;
    const std::vector<Kernel::CPtr<BaseLayout>> layouts = root->GetStoryLayouts().GetLayouts(story);
    return layouts.empty() ? nullptr : layouts.front().get();
}

} // namespace

// Translates the glyph attributes in a delta into the ids of the object style attributes they
// override. A delta that sets just the font name gives 107 alone. One that sets just the size
// gives an empty set, and ApplyDelta then leaves the object styles attached. So does a null delta,
// which ReapplyStyles passes.
ObStyleAttBools TextCmdHelper::DetachedStyleIds(const CGlyphAttsDelta* delta)
{
    ObStyleAttBools ids;
    if (!delta)
        return ids;
    if (delta->Contains(CAttKey(GlyphString::FontName)))
        ids.Add(107);
    if (delta->Contains(CAttKey(GlyphAtt::Colour)))
        ids.Add(102);
    if (delta->Contains(CAttKey(GlyphAtt::LineColour)))
        ids.Add(3);
    if (delta->Contains(CAttKey(GlyphAtt::OutlineStyle)))
        ids.AddRange(51, 61);
    if (delta->Contains(CAttKey(GlyphAtt::Transparency)))
        ids.Add(2);
    return ids;
}

void TextCmdHelper::MapFormattingCommands()
{
    CMessageMap& map = GetMessageMap();
    struct Toggle
    {
        UINT id;
        int kind;
        UINT description;
    };
    const Toggle toggles[] = {
        {kBold, GlyphBool::Bold, kStrBold},
        {kItalic, GlyphBool::Italic, kStrItalic},
        {kUnderline, GlyphBool::Underline, kStrUnderline},
        {kStrikeout, GlyphBool::Strikeout, kStrStrikeout},
        {kToggleF4, GlyphBool::ToggledByF4, kStrBold},
    };
    for (const Toggle& toggle : toggles) {
        // The toggle is captured by value, since the table and the loop variable are gone by the
        // time the command runs.
        map.OnCommand(toggle.id, [this, toggle] { ToggleGlyphBool(toggle.kind, toggle.description); });
        map.OnUpdate(toggle.id, [this, toggle](CCmdUI* ui) { ui->SetCheck(GetGlyphBoolState(toggle.kind)); });
    }
    map.OnCommand(kSubscript, [this] { ToggleBaseline(1, kStrSubscript); });
    map.OnCommand(kSuperscript, [this] { ToggleBaseline(2, kStrSuperscript); });
    map.OnUpdate(kSubscript, [this](CCmdUI* ui) { ui->SetCheck(GetBaselineState(1)); });
    map.OnUpdate(kSuperscript, [this](CCmdUI* ui) { ui->SetCheck(GetBaselineState(2)); });

    // Switches all four attributes off in one delta, so they go in a single transaction.
    map.OnCommand(kNormalFormat, [this] {
        CGlyphAttsDelta delta;
        delta.Add(GlyphBool::Bold, false);
        delta.Add(GlyphBool::Italic, false);
        delta.Add(GlyphBool::Underline, false);
        delta.Add(GlyphBool::Strikeout, false);
        ApplyGlyphDeltaCmd(&delta, Description(kStrNormal));
    });
    map.OnUpdate(kNormalFormat, [this](CCmdUI* ui) {
        const int states[] = {GetGlyphBoolState(GlyphBool::Bold), GetGlyphBoolState(GlyphBool::Italic),
                              GetGlyphBoolState(GlyphBool::Underline), GetGlyphBoolState(GlyphBool::Strikeout)};
        // The check reads as "plain text": one mixed attribute makes it indeterminate, all four
        // off checks it, and otherwise it is clear. With bold wholly on and the rest off the
        // states are 1, 0, 0, 0, which gives 0. Without a text position each state is 2, so the
        // result is 2.
        bool anyMixed = false;
        bool allOff = true;
        for (int state : states) {
            anyMixed = anyMixed || state == 2;
            allOff = allOff && state == 0;
        }
        ui->SetCheck(anyMixed ? 2 : allOff ? 1 : 0);
    });

    map.OnCommand(kResetCharacterFormatting, [this] {
        // ClearFormatting does not end a preview itself, as ApplyStyleByName does before calling
        // it, so a direct call has to do it first.
        AbandonPreview();
        ClearFormatting(false);
    });
    map.OnUpdate(kResetCharacterFormatting, [this](CCmdUI* ui) {
        CSelection* selection = GetSelection();
        ui->Enable(selection && selection->HasPosition());
    });

    const std::pair<UINT, int> alignments[] = {
        {kAlignLeft, 0}, {kAlignCenter, 1}, {kAlignRight, 2}, {kAlignJustified, 3}, {kForceJustify, 4}};
    for (const auto& [id, alignment] : alignments) {
        // Copied to a plain variable because a structured binding cannot be captured by a lambda
        // in C++17. The same goes for the page number below.
        const int value = alignment;
        map.OnCommand(id, [this, value] { ApplyAlignment(value); });
        map.OnUpdate(id, [this, value](CCmdUI* ui) { UpdateAlignment(ui, value); });
    }

    // The attribute dialogs, each opening on its page; Drop Cap and Tabs
    // have no page of their own and open on the first.
    const std::pair<UINT, int> formatPages[] = {
        {kCharacterFormat, 20147}, {kParagraphFormat, 20340}, {kDropCap, 20142}, {kTabs, 20145}};
    for (const auto& [id, page] : formatPages) {
        const int start = page;
        map.OnCommand(id, [this, start] { ShowAttributesDialog(start); });
    }
    map.OnCommand(kBulletsAndNumbering, [this] {
        // A story read from a file is the engine's own, not the frame's
        // proxy: it is plain text, never marked for HTML.
        CSelection* selection = GetSelection();
        if (selection && selection->GetStory())
            ShowAttributesDialog(IsHtmlFrameStory() ? 20588 : 20141);
    });
    for (UINT id : {kParagraphFormat, kBulletsAndNumbering, kDropCap, kTabs})
        map.OnUpdate(id, [](CCmdUI* ui) { ui->Enable(TRUE); });

    map.OnCommand(kBulletedList, [this] { ToggleList(ListPresetSet::Bullet); });
    map.OnCommand(kNumberedList, [this] { ToggleList(ListPresetSet::Numbered); });
    map.OnUpdate(kBulletedList, [this](CCmdUI* ui) { UpdateList(ui, ListPresetSet::Bullet); });
    map.OnUpdate(kNumberedList, [this](CCmdUI* ui) { UpdateList(ui, ListPresetSet::Numbered); });

    map.OnCommand(kIncreaseLevel, [this] { ChangeLevel(1); });
    map.OnCommand(kDecreaseLevel, [this] { ChangeLevel(-1); });

    map.OnCommand(kUpdateStyle, [this] {
        CString name;
        if (!GetCurrentStyleName(name))
            return;
        DornelDoc* document = GetDocument();
        CSelection* selection = GetSelection();
        if (!document || !selection)
            return;
        // The style's name is put into the question and, after a yes, into the transaction's
        // description. Nothing is opened in the document before the answer, so a no leaves it
        // untouched.
        const CString question(FormatChecked(LoadResString(kStrUpdateStyleQuestion), {name}));
        if (IResourcePrompts::Show(kStrUpdateStyleQuestion, question, MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
        CmdTransaction transaction(document, CString(FormatChecked(LoadResString(kStrUpdateStyle), {name})));
        // ApplyNamedStyle uses the same command to make a style that is missing. Here the name is
        // that of the selection's current style.
        transaction.DoCmd(Kernel::CPtr<VCCmd>(new CCmdSetStyle(name, IsParagraphStyle(name))), selection);
        transaction.FastUpdate();
    });
    map.OnUpdate(kUpdateStyle, [this](CCmdUI* ui) {
        CString name;
        ui->Enable(GetCurrentStyleName(name));
    });

    map.OnCommand(kIgnoreSpelling, [this] {
        ITextCmdServices* services = ITextCmdServices::Get();
        // Outside wizard mode the command does nothing.
        if (!services || !services->IsWizardMode())
            return;
        CGlyphAttsDelta delta;
        delta.Add(GlyphInt::SpellingStatus, 3);
        ApplyGlyphDeltaCmd(&delta, CString(u"Ignore spelling"));
    });

    map.OnCommandRange(kKerningFirst, kKerningLast, [](UINT) {});
    map.OnUpdateRange(kKerningFirst, kKerningLast, [](CCmdUI* ui) { ui->Enable(FALSE); });
}

// The common path of glyph and paragraph deltas. With a group, the work joins it and the same
// pointer comes back. Without one, a new transaction is made and handed to the caller, who then
// owns it and must end it. A null selection means the helper's current one. The marked flag, which
// callers set for previews, tells the owner that attributes are being changed.
CmdTransaction* TextCmdHelper::ApplyDelta(Story::CCmd* command, const ObStyleAttBools& detach, bool marked,
                                          CmdTransaction* group, CSelection* selection)
{
    // Takes hold of the new command at once, so it is released even when there is no selection to
    // run it on.
    const Kernel::CPtr<VCCmd> owned(command);
    std::unique_ptr<CmdTransaction> opened;
    if (!group) {
        opened = std::make_unique<CmdTransaction>(GetDocument(), CString());
        group = opened.get();
    }
    {
        UpdatingAttributes updating(m_pOwner, marked);
        // The selected objects stop taking from their object style what
        // the text now sets itself.
        IDornelView* view = m_pOwner->GetDornelView();
        Selection* objects = view ? view->GetSelection() : nullptr;
        // Detaching goes into the same group as the text change and ahead of it, so ending the
        // group deals with both together. It needs selected objects, and is left out when the
        // delta touches nothing that an object style gives.
        if (!detach.IsEmpty() && objects && objects->GetCount() > 0)
            group->DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new ObjectStyleDetachCmd(detach)), objects);
        if (!selection)
            selection = GetSelection();
        if (selection) {
            // A selection without a position gets no command, but the update below still runs and
            // covers any detaching already done.
            if (selection->HasPosition())
                group->DoCmd(owned, selection);
            group->FullUpdate(false);
        }
    }
    // Gives up ownership without destroying the transaction. When the caller supplied the group,
    // this pointer is null and the call has no effect.
    opened.release();
    return group;
}

CmdTransaction* TextCmdHelper::ApplyGlyphDelta(const CGlyphAttsDelta* delta, bool marked, CmdTransaction* group,
                                               CSelection* selection)
{
    return ApplyDelta(new CCmdApplyGlyphDelta(delta), DetachedStyleIds(delta), marked, group, selection);
}

CmdTransaction* TextCmdHelper::ApplyParaDelta(const CParaAttsDelta* delta, bool marked, CmdTransaction* group,
                                              CSelection* selection)
{
    return ApplyDelta(new CCmdApplyParaDelta(delta), ObStyleAttBools(), marked, group, selection);
}

// The one-step form: the transaction is local and ends on return, so no group comes back to look
// after, and the change is never marked as a preview. A null delta is passed on as null.
void TextCmdHelper::ApplyGlyphDeltaCmd(const CGlyphAttsDelta* delta, const CString& description,
                                       CSelection* selection)
{
    const Kernel::CPtr<const CGlyphAttsDelta> shared(delta ? delta->GetImmutable() : nullptr);
    CmdTransaction transaction(GetDocument(), description);
    ApplyGlyphDelta(shared.get(), false, &transaction, selection);
}

void TextCmdHelper::ApplyParaDeltaCmd(const CParaAttsDelta* delta, const CString& description, CSelection* selection)
{
    const Kernel::CPtr<const CParaAttsDelta> shared(delta ? delta->GetImmutable() : nullptr);
    CmdTransaction transaction(GetDocument(), description);
    ApplyParaDelta(shared.get(), false, &transaction, selection);
}

// Returns null when there is no selection or it has no position. Callers test for that as well as
// for an empty range before reading values.
Kernel::CPtr<CGlyphAttsRange> TextCmdHelper::GetGlyphAttsRange() const
{
    CSelection* selection = GetSelection();
    if (!selection || !selection->HasPosition())
        return Kernel::CPtr<CGlyphAttsRange>();
    return selection->GetGlyphAttsRange();
}

Kernel::CPtr<CParaAttsRange> TextCmdHelper::GetParaAttsRange() const
{
    CSelection* selection = GetSelection();
    if (!selection || !selection->HasPosition())
        return Kernel::CPtr<CParaAttsRange>();
    return selection->GetParaAttsRange();
}

// The result is in the form SetCheck takes: 0 for off, 1 for on and 2 for indeterminate. Having no
// text to read also counts as 2, so callers cannot tell it from mixed text.
int TextCmdHelper::GetGlyphBoolState(int kind) const
{
    const Kernel::CPtr<CGlyphAttsRange> range = GetGlyphAttsRange();
    const CAttKey key(AttFamily::GlyphBool, kind);
    if (!range || range->IsEmpty() || range->IsMixed(key))
        return 2;
    return range->Get(key).GetBool() ? 1 : 0;
}

// Tests for one position, not for any shift: superscript text, with the value 2, answers 0 when
// asked about subscript, which is 1.
int TextCmdHelper::GetBaselineState(int value) const
{
    const Kernel::CPtr<CGlyphAttsRange> range = GetGlyphAttsRange();
    const CAttKey key(GlyphInt::Script);
    if (!range || range->IsEmpty() || range->IsMixed(key))
        return 2;
    return range->Get(key).GetInt() == value ? 1 : 0;
}

void TextCmdHelper::ToggleGlyphBool(int kind, UINT description)
{
    CGlyphAttsDelta delta;
    // Text that is wholly on is switched off. Both off and mixed go on, so a half-bold selection
    // becomes all bold and a second use clears it.
    delta.Add(static_cast<GlyphBool::Type>(kind), GetGlyphBoolState(kind) != 1);
    ApplyGlyphDeltaCmd(&delta, Description(description));
}

void TextCmdHelper::ToggleBaseline(int value, UINT description)
{
    // Only text wholly off the position takes it; all on, or mixed, goes
    // back to the normal baseline.
    CGlyphAttsDelta delta;
    delta.Add(GlyphInt::Script, GetBaselineState(value) == 0 ? value : 0);
    ApplyGlyphDeltaCmd(&delta, Description(description));
}

// Splits the selection by who decides the alignment. Of three ranges where the first and third lie
// in one self-aligning layout and the second is ordinary text, the first and third form one
// selection for the layout command, and the second goes into the paragraph delta. One transaction
// spans both parts.
void TextCmdHelper::ApplyAlignmentTo(int alignment)
{
    CSelection* selection = GetSelection();
    DornelDoc* document = GetDocument();
    if (!selection || !document)
        return;
    StoryRoot* root = GetStoryRoot();
    // Art text that aligns itself takes the layout's alignment, one
    // selection per layout; the other text its paragraphs'.
    std::vector<std::pair<BaseLayout*, std::vector<CLogRange>>> artistic;
    CSelection paragraphs(root);
    paragraphs.StartMultiRange();
    bool anyParagraph = false;
    for (const CLogRange& range : selection->GetRanges()) {
        BaseLayout* layout = LayoutOf(root, range);
        if (layout && layout->ArtisticAlignOveridesPara()) {
            auto found = std::find_if(artistic.begin(), artistic.end(),
                                      [layout](const auto& entry) { return entry.first == layout; });
            // The iterator is taken again from insert, since growing the vector invalidates the
            // old one.
            if (found == artistic.end())
                found = artistic.insert(artistic.end(), {layout, {}});
            found->second.push_back(range);
        } else {
            paragraphs.AddRange(range);
            // Remembered apart from the selection, so that with art text alone no paragraph delta
            // is run.
            anyParagraph = true;
        }
    }
    paragraphs.CompleteMultiRange();

    CmdTransaction transaction(document, Description(kStrParagraphAlignment));
    for (const auto& [layout, ranges] : artistic) {
        CSelection art(root);
        art.StartMultiRange();
        for (const CLogRange& range : ranges)
            art.AddRange(range);
        art.CompleteMultiRange();
        // Names the layout the command is to format, which the ranges alone do not.
        art.SetLayout(layout);
        if (art.HasPosition())
            transaction.DoCmd(Kernel::CPtr<VCCmd>(new CCmdFormatLayout(alignment, true)), &art);
    }
    if (anyParagraph && paragraphs.HasPosition()) {
        CParaAttsDelta delta;
        delta.Add(ParaInt::Alignment, alignment);
        // The selection built here is passed explicitly; without it the delta would go to the
        // whole current selection, art text included.
        ApplyParaDeltaCmd(&delta, Description(kStrParagraphAlignment), &paragraphs);
    }
}

// Reduces each range to one value and checks that they agree. For art text the value says whether
// it has the asked alignment, not which one it has. Two art ranges aligned 1 and 2 give 1 and 0
// for button 1, hence indeterminate, but 0 and 0 for button 3, hence clear. Art text beside
// paragraph text never agrees, as -1 matches neither 0 nor 1.
void TextCmdHelper::UpdateAlignmentOf(CCmdUI* ui, int alignment)
{
    CSelection* selection = GetSelection();
    StoryRoot* root = GetStoryRoot();
    // -1 for a paragraph range: its paragraphs decide.
    constexpr int kParagraph = -1;
    // This value stands for "no range seen yet" and lies outside the three that a range can give.
    int agreed = -2;
    if (selection) {
        for (const CLogRange& range : selection->GetRanges()) {
            BaseLayout* layout = LayoutOf(root, range);
            const int value = layout && layout->ArtisticAlignOveridesPara()
                                  ? (layout->GetArtisticAlignType() == alignment ? 1 : 0)
                                  : kParagraph;
            if (agreed == -2)
                agreed = value;
            else if (agreed != value) {
                ui->SetCheck(2);
                return;
            }
        }
    }
    // Past this point the ranges were all paragraph text, or there were none, so the paragraph
    // attributes settle it.
    if (agreed == 0 || agreed == 1) {
        ui->SetCheck(agreed);
        return;
    }
    const Kernel::CPtr<CParaAttsRange> range = GetParaAttsRange();
    const CAttKey key(ParaInt::Alignment);
    if (!range || range->IsEmpty() || range->IsMixed(key))
        ui->SetCheck(2);
    else
        ui->SetCheck(range->Get(key).GetInt() == alignment ? 1 : 0);
}

void TextCmdHelper::ChangeLevel(int direction)
{
    CSelection* selection = GetSelection();
    DornelDoc* document = GetDocument();
    if (!selection || !document || !selection->HasPosition())
        return;
    // Mode 2 is used when stepping back from a list level above the style's own. With a style that
    // gives level 0 and a paragraph at level 2, 2 is greater than 0 and the mode is 2. If the
    // style itself gives level 2, the mode stays 1. A style that sets no level counts as 0. The
    // paragraph tested is the range's reference, and its result serves the whole selection.
    int mode = 1;
    if (direction < 0) {
        // Below the level its style gives, a paragraph steps back by its own
        // list level first.
        const Kernel::CPtr<CParaAttsRange> range = GetParaAttsRange();
        CStyleSheet* sheet = GetStyleSheet();
        if (range && range->GetReference() && sheet) {
            const CParaAtts* reference = range->GetReference();
            const CStyle* style = sheet->Get(reference->Get(ParaString::StyleName));
            CAttValue styleLevel;
            const int defined = style && style->GetParaAttsDelta().Get(CAttKey(ParaInt::ListLevel), styleLevel)
                                    ? styleLevel.GetInt()
                                    : 0;
            if (reference->Get(ParaInt::ListLevel) > defined)
                mode = 2;
        }
    }
    CmdTransaction transaction(document, CString());
    transaction.DoCmd(Kernel::CPtr<VCCmd>(new CCmdIndentMore(direction < 0 ? mode : 1, direction)), selection);
    // Comes after the command, so the styles recorded are those the selection has once its level
    // is changed.
    RecordUsedStyles();
    transaction.FastUpdate();
}

// Opens the dialog on the current attributes and applies what it returns as one transaction.
// Nothing is recorded if the dialog cannot be made, is cancelled, or returns no real change.
void TextCmdHelper::ShowAttributesDialog(int startPage)
{
    DornelDoc* document = GetDocument();
    CSelection* selection = GetSelection();
    if (!document || !selection || !selection->HasPosition())
        return;
    std::unique_ptr<ITextFormatDlg> dialog(TextCmdDialogs::Create<ITextFormatDlg>("TextFormatDlg"));
    if (!dialog)
        return;
    dialog->SetContext(document, startPage);
    if (const Kernel::CPtr<CParaAttsRange> paragraphs = selection->GetParaAttsRange())
        dialog->SetParaAttsRange(*paragraphs);
    if (const Kernel::CPtr<CGlyphAttsRange> glyphs = selection->GetGlyphAttsRange())
        dialog->SetGlyphAttsRange(*glyphs);
    dialog->SetWebText(IsHtmlFrameStory());
    if (!dialog->Run(GetDialogParent()))
        return;
    const Kernel::CPtr<const CGlyphAttsDelta> glyph = dialog->GetGlyphChanges();
    Kernel::CPtr<const CParaAttsDelta> para = dialog->GetParaChanges();
    // The dialog forces glyph integer 6 whenever it takes a page's changes;
    // alone it is no change of the user's and records no step.
    bool glyphChanged = false;
    if (glyph)
        for (const auto& entry : glyph->GetEntries())
            glyphChanged = glyphChanged || entry.Key() != CAttKey(GlyphInt::Forced);
    const bool paraChanged = para && !para->IsEmpty();
    if (!glyphChanged && !paraChanged)
        return;
    // When both kinds changed, the step takes the paragraph description.
    CmdTransaction transaction(document, Description(paraChanged ? kStrParagraphFormatting : kStrTextFormatting));
    if (paraChanged) {
        CAttValue restart;
        // With restart and centring set over three paragraphs, the first paragraph gets both, and
        // then all three get the centring alone. Applying the full delta to the selection would
        // ask each paragraph to restart.
        if (para->Get(CAttKey(ParaBool::RestartNumbering), restart) && restart.GetBool()) {
            // Restarting numbering belongs to the first paragraph only.
            CSelection first(*selection, false);
            first.Select(selection->gbegin(), SelectMode::Paragraph);
            transaction.DoCmd(Kernel::CPtr<VCCmd>(new CCmdApplyParaDelta(para.get())), &first);
            // The dialog's delta is const, so the entry is removed from a copy, which then
            // replaces it for the call below.
            CParaAttsDelta rest(*para);
            rest.Remove(CAttKey(ParaBool::RestartNumbering));
            para = rest.GetImmutable();
        }
        ApplyParaDeltaCmd(para.get(), CString());
    }
    if (glyphChanged)
        ApplyGlyphDeltaCmd(glyph.get(), CString());
    transaction.FastUpdate();
}

namespace {

// Whether the list attributes are a list of the set's kind.
bool HasListOf(const ListPresetSet& presets, const CListAtts* lists)
{
    return lists && !lists->IsNone() && presets.IsOfKind(lists);
}

} // namespace

// The range's reference paragraph decides for the whole selection. If it already has a list of
// this kind, the list is taken off with preset 0. Otherwise preset 1 puts one on, replacing a list
// of another kind.
void TextCmdHelper::ToggleList(int kind)
{
    const Kernel::CPtr<CParaAttsRange> range = GetParaAttsRange();
    const CParaAtts* reference = range && !range->IsEmpty() ? range->GetReference() : nullptr;
    if (!reference)
        return;
    const ListPresetSet presets(kind);
    const auto* lists = dynamic_cast<const CListAtts*>(reference->Get(ParaAtt::List));
    Kernel::CPtr<CParaAttsDelta> delta;
    if (HasListOf(presets, lists)) {
        delta = Kernel::CPtr<CParaAttsDelta>(new CParaAttsDelta(*presets.GetPreset(0)));
        // The indent is worked out from the paragraph as it was, one step back, and overrides
        // whatever the preset holds.
        delta->Add(ParaInt::LeftIndent, CCmdIndentMore::GetNewLeftIndent(*reference, -1, 0));
        delta->Add(ParaInt::FirstIndent, 0);
    } else {
        delta = Kernel::CPtr<CParaAttsDelta>(new CParaAttsDelta(*presets.GetPreset(1)));
        const bool hadNoList = !lists || lists->IsNone();
        // A paragraph that had no list moves in by one step. Changing from bullets to numbers
        // passes 0, since the text is already indented for a list.
        const int indent = CCmdIndentMore::GetNewLeftIndent(*reference, hadNoList ? 1 : 0);
        delta->Add(ParaInt::LeftIndent, indent);
        // The level the change leaves the paragraph at takes the new indent.
        CAttValue levelValue;
        // The preset's level wins if it sets one; otherwise the paragraph keeps its own, so that
        // is the level whose indent has to match.
        const int level = delta->Get(CAttKey(ParaInt::ListLevel), levelValue) ? levelValue.GetInt()
                                                                             : reference->Get(ParaInt::ListLevel);
        CAttValue listValue;
        if (delta->Get(CAttKey(ParaAtt::List), listValue))
            if (const auto* made = dynamic_cast<const CListAtts*>(listValue.GetAtt()))
                if (const CListAtt* atLevel = made->GetAt(level);
                    atLevel && atLevel->GetType() != ParaList::None && atLevel->GetLeftIndent() != indent) {
                    // The preset's list attributes are const, so both the set and the one level
                    // are copied before the indent is changed. The other levels keep their own
                    // indents.
                    Kernel::CPtr<CListAtts> copy(new CListAtts(*made));
                    Kernel::CPtr<CListAtt> moved(new CListAtt(*atLevel));
                    moved->SetLeftIndent(indent);
                    copy->SetAt(level, moved.get());
                    delta->Add(ParaAtt::List, Kernel::CPtr<const CAtt>(copy.get()));
                }
    }
    ApplyParaDeltaCmd(delta.get(), CString());
}

// Mixed lists are shown as indeterminate before the kind is looked at, since the reference
// paragraph speaks for the whole range only when the range agrees.
void TextCmdHelper::UpdateList(CCmdUI* ui, int kind)
{
    const Kernel::CPtr<CParaAttsRange> range = GetParaAttsRange();
    if (!range || range->IsEmpty()) {
        ui->Enable(FALSE);
        return;
    }
    ui->Enable(TRUE);
    if (range->IsMixed(CAttKey(ParaAtt::List))) {
        ui->SetCheck(2);
        return;
    }
    const ListPresetSet presets(kind);
    ui->SetCheck(HasListOf(presets, dynamic_cast<const CListAtts*>(range->GetReference()->Get(ParaAtt::List))) ? 1 : 0);
}

// Tells whether a style should go to paragraphs or to characters. An empty or missing selection
// counts as whole, and so does a range from glyph 0 of one paragraph to glyph 0 of a later one. A
// single range that starts or stops inside a paragraph makes the answer false.
bool TextCmdHelper::IsEmptyOrWholeParagraphs() const
{
    CSelection* selection = GetSelection();
    if (!selection || selection->IsEmpty())
        return true;
    for (const CLogRange& range : selection->GetRanges()) {
        const CLogPos& from = range.GetFrom();
        const CLogPos& to = range.GetTo();
        if (from.GetIGlyph() != 0)
            return false;
        // The end is the start of a paragraph, or the end of the last.
        const CParagraph* last = to.GetParagraph();
        // In the last paragraph the final glyph need not be selected: with a size of 6, an end at
        // index 5 is enough.
        const bool atEnd = to.GetIGlyph() == 0 || (last && to.IsLastParagraph() && to.GetIGlyph() >= last->size() - 1);
        if (!atEnd)
            return false;
    }
    return true;
}

// A style in the sheet states its own kind. For a name not yet there, the selection decides which
// kind it would be.
bool TextCmdHelper::IsParagraphStyle(const CString& name) const
{
    CStyleSheet* sheet = GetStyleSheet();
    if (const CStyle* style = sheet ? sheet->Get(name) : nullptr)
        return style->IsPara();
    return IsEmptyOrWholeParagraphs();
}

// Returns the open group for a preview, which the caller then owns, and null once a style is
// really applied or when there is no document or selection.
CmdTransaction* TextCmdHelper::ApplyNamedStyle(const CString& name, bool preview)
{
    DornelDoc* document = GetDocument();
    CSelection* selection = GetSelection();
    if (!document || !selection)
        return nullptr;
    CStyleSheet* sheet = GetStyleSheet();
    // Settled before the style may be created, so the new style and the delta that applies it are
    // of the same kind.
    const bool paragraph = IsParagraphStyle(name);
    auto group = std::make_unique<CmdTransaction>(document, Description(kStrApplyStyle));
    // Typing an unknown name makes a style of that name from the selection, in the same
    // transaction as its use.
    if (sheet && !sheet->Get(name) && selection->HasPosition())
        group->DoCmd(Kernel::CPtr<VCCmd>(new CCmdSetStyle(name, paragraph)), selection);
    if (paragraph) {
        CParaAttsDelta delta;
        delta.Add(ParaString::StyleName, name);
        ApplyParaDelta(&delta, preview, group.get());
    } else {
        CGlyphAttsDelta delta;
        delta.Add(GlyphString::CharStyleName, name);
        ApplyGlyphDelta(&delta, preview, group.get());
    }
    if (preview)
        return group.release();
    RecordUsedStyles();
    return nullptr;
}

// Works by applying the default styles. Part of a paragraph gets just the default character style,
// so the paragraph around it keeps its own style.
CmdTransaction* TextCmdHelper::ClearFormatting(bool preview)
{
    DornelDoc* document = GetDocument();
    CStyleSheet* sheet = GetStyleSheet();
    if (!document || !sheet)
        return nullptr;
    auto group = std::make_unique<CmdTransaction>(document, Description(kStrClearFormatting));
    if (IsEmptyOrWholeParagraphs()) {
        CParaAttsDelta delta;
        delta.Add(ParaString::StyleName, sheet->GetDefaultParaStyleName());
        ApplyParaDelta(&delta, true, group.get());
    }
    CGlyphAttsDelta delta;
    delta.Add(GlyphString::CharStyleName, sheet->GetDefaultCharStyleName());
    ApplyGlyphDelta(&delta, true, group.get());
    return preview ? group.release() : nullptr;
}

// Null deltas stand for applying the styles again without setting anything new. As in
// ClearFormatting, paragraphs are included only when they are selected whole.
CmdTransaction* TextCmdHelper::ReapplyStyles(bool preview)
{
    DornelDoc* document = GetDocument();
    if (!document)
        return nullptr;
    auto group = std::make_unique<CmdTransaction>(document, Description(kStrReapplyStyles));
    if (IsEmptyOrWholeParagraphs())
        ApplyParaDelta(nullptr, preview, group.get());
    ApplyGlyphDelta(nullptr, preview, group.get());
    return preview ? group.release() : nullptr;
}

CmdTransaction* TextCmdHelper::ApplyStyleByName(const CString& name, bool preview)
{
    // Done before the name is examined, so pointing at an empty entry or at "More..." also takes
    // away the preview of the entry before it.
    AbandonPreview();
    // An empty box names no style (and no new style may be made without one).
    if (name.IsEmpty())
        return nullptr;
    if (name == Description(kStrMore)) {
        // Pointing at "More..." does nothing; choosing it opens the palette.
        if (!preview)
            if (ITextCmdServices* services = ITextCmdServices::Get())
                services->SendMainWindowCommand(kTextStylePalette);
        return nullptr;
    }
    // The command entries are known by their text alone. They have to be caught before
    // ApplyNamedStyle, which would take the text for an unknown style and create it.
    if (name == Description(kStrClearFormatting))
        return ClearFormatting(preview);
    if (name == Description(kStrReapplyStyles))
        return ReapplyStyles(preview);
    return ApplyNamedStyle(name, preview);
}

// A character style other than the default takes precedence over the paragraph style. If the
// character style is mixed or is the default, the paragraph style is tried. When that is mixed
// too, the name is left empty and the result is false.
bool TextCmdHelper::GetCurrentStyleName(CString& name) const
{
    name = CString();
    CStyleSheet* sheet = GetStyleSheet();
    const Kernel::CPtr<CGlyphAttsRange> glyphs = GetGlyphAttsRange();
    const CAttKey charStyle(GlyphString::CharStyleName);
    if (glyphs && !glyphs->IsEmpty() && !glyphs->IsMixed(charStyle)) {
        const CString current = glyphs->Get(GlyphString::CharStyleName);
        if (!sheet || current != sheet->GetDefaultCharStyleName())
            name = current;
    }
    if (name.IsEmpty()) {
        const Kernel::CPtr<CParaAttsRange> paragraphs = GetParaAttsRange();
        if (paragraphs && !paragraphs->IsEmpty() && !paragraphs->IsMixed(CAttKey(ParaString::StyleName)))
            name = paragraphs->Get(ParaString::StyleName);
    }
    return !name.IsEmpty();
}

void TextCmdHelper::RecordUsedStyles()
{
    DornelDoc* document = GetDocument();
    RecommendedTextStyles* recommended = document ? document->GetRecommendedTextStyles() : nullptr;
    if (!recommended)
        return;
    if (const Kernel::CPtr<CGlyphAttsRange> glyphs = GetGlyphAttsRange(); glyphs && !glyphs->IsEmpty())
        recommended->AddUsedStyle(glyphs->Get(GlyphString::CharStyleName));
    if (const Kernel::CPtr<CParaAttsRange> paragraphs = GetParaAttsRange(); paragraphs && !paragraphs->IsEmpty())
        recommended->AddUsedStyle(paragraphs->Get(ParaString::StyleName));
}

// The first range speaks for the whole selection. Text without auto-fit gives exactly 1.0, which
// is why IsTextScaled can compare without a tolerance.
double TextCmdHelper::GetTextScale() const
{
    CSelection* selection = GetSelection();
    if (!selection || !selection->HasPosition() || selection->GetRangeCount() == 0)
        return 1.0;
    BaseLayout* layout = LayoutOf(GetStoryRoot(), selection->GetRange(0));
    if (!layout || layout->GetTextAutoFit() == TextAutoFit::None)
        return 1.0;
    return layout->GetAutoFitScale();
}

bool TextCmdHelper::IsTextScaled() const
{
    return GetTextScale() != 1.0;
}

CmdTransaction* TextCmdHelper::ApplyFont(const VCFont& font, bool preview)
{
    AbandonPreview();
    DornelDoc* document = GetDocument();
    if (!document)
        return nullptr;
    CGlyphAttsDelta delta;
    delta.Add(GlyphString::FontName, font.GetFaceName());
    // Windows weighs the character set and the pitch and family, as well as the face name, when it
    // matches a font, so they travel with the name.
    delta.Add(GlyphInt::CharSet, int(font.GetLogFont().lfCharSet));
    delta.Add(GlyphInt::PitchAndFamily, int(font.GetLogFont().lfPitchAndFamily));
    auto group = std::make_unique<CmdTransaction>(document, Description(kStrFont));
    ApplyGlyphDelta(&delta, preview, group.get());
    // A preview keeps its transaction open through the returned group. Only a real choice goes on
    // to the recent fonts, so pointing along the list does not fill them.
    if (preview)
        return group.release();
    if (ITextCmdServices* services = ITextCmdServices::Get())
        services->AddRecentFont(font.GetFaceName());
    return nullptr;
}

CmdTransaction* TextCmdHelper::ApplyFontSize(double size, bool preview)
{
    AbandonPreview();
    DornelDoc* document = GetDocument();
    // Written as a negated test so that NaN is refused along with zero and negative sizes.
    if (!document || !(size > 0))
        return nullptr;
    // The scale is read after the preview is abandoned, so it belongs to the text as it stood and
    // not to the size last pointed at.
    const bool scaled = IsTextScaled();
    const double scale = GetTextScale() > 0 ? GetTextScale() : 1.0;
    // Sizes are 1000 per point; a typed size rounds to whole points, halves up.
    const double points = scaled ? size : size / scale;
    // A size of 10.5 gives floor(11.0), so 11 points, stored as 11000, and 10.4 gives 10. A size
    // of 0.4 gives 0 and is refused below.
    const int rounded = int(std::floor(points + 0.5));
    // A size under half a point would make the text vanish.
    if (rounded < 1)
        return nullptr;
    auto group = std::make_unique<CmdTransaction>(document, Description(kStrFontSize));
    {
        // The scope ends before ApplyGlyphDelta opens its own, because the inner one would switch
        // the owner's flag off on leaving.
        UpdatingAttributes updating(m_pOwner, preview);
        CSelection* selection = GetSelection();
        // Fitted text gets the auto-fit command ahead of the size, in the same group, so a preview
        // carries both.
        if (scaled && selection && selection->HasPosition())
            group->DoCmd(Kernel::CPtr<VCCmd>(new CCmdAutoFit(true)), selection);
    }
    CGlyphAttsDelta delta;
    delta.Add(GlyphInt::Size, rounded * 1000);
    ApplyGlyphDelta(&delta, preview, group.get());
    return preview ? group.release() : nullptr;
}

void TextCmdHelper::PreviewFont(const VCFont& font)
{
    // ApplyFont abandons the earlier preview before it builds the new one, so two previews are not
    // stacked. The new group is then handed over as pending, or null if nothing could be
    // previewed.
    SetPendingGroup(ApplyFont(font, true));
}

void TextCmdHelper::ChooseFont(const VCFont& font)
{
    AbandonPreview();
    ApplyFont(font, false);
}

void TextCmdHelper::PreviewFontSize(double size)
{
    SetPendingGroup(ApplyFontSize(size, true));
}

void TextCmdHelper::ChooseFontSize(double size)
{
    AbandonPreview();
    ApplyFontSize(size, false);
}

void TextCmdHelper::PreviewStyle(const CString& name)
{
    SetPendingGroup(ApplyStyleByName(name, true));
}

void TextCmdHelper::ChooseStyle(const CString& name)
{
    AbandonPreview();
    // With preview false every path of ApplyStyleByName returns null, so no group is left pending
    // after a choice.
    SetPendingGroup(ApplyStyleByName(name, false));
}

void TextCmdHelper::CloseComboList()
{
    AbandonPreview();
}

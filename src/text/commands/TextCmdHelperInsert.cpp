// The insertion commands of the text command helper: special characters,
// breaks, the page-number field, symbols and taking links off text.
#include "commands/CmdTransaction.h"
#include "commands/InsertPageNumberGlyphCmd.h"
#include "document/DornelDoc.h"
#include "document/text/StoryRoot.h"
#include "model/text/GlyphFieldPageNumber.h"
#include "model/text/HyperLinkAttProxy.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CGlyphAttsRange.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/cmds/CCmdInsertGlyphs.h"
#include "platform/story/cmds/CCmdInsertText.h"
#include "platform/story/glyphs/CGlyphFactory.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "text/commands/InsertSymbol.h"
#include "text/commands/TextCmdHelper.h"
#include "text/commands/TextCmdHelperOwner.h"

using namespace Story;

namespace {

struct SpecialCharacter
{
    UINT id;
    char32_t character;
};

constexpr SpecialCharacter kSpecialCharacters[] = {
    {34624, 0x2008}, {34626, 0x2007}, {34627, 0x201D}, {34628, 0x2021}, {34629, 0x201C}, {34633, 0x2002},
    {34635, 0x0027}, {34649, 0x0022}, {34661, 0x2011}, {34662, 0x00A0}, {34684, 0x2019}, {34685, 0x2018},
    {34688, 0x2022}, {34689, 0x00A9}, {34690, 0x2020}, {34691, 0x2014}, {34692, 0x2003}, {34693, 0x2013},
    {34695, 0x00AE}, {34700, 0x2122}, {34707, 0x200B},
};

struct BreakEntry
{
    UINT id;
    UINT description;
    int type;
    // Only frames that flow into columns, frames and pages break them.
    bool framesOnly;
};

constexpr BreakEntry kBreaks[] = {
    {34620, 3434, 1, true},
    {34621, 3435, 100, true},
    {34622, 3436, 0, false},
    {34623, 3437, 2, true},
};

enum : UINT
{
    kInsertPageNumber = 34668,
    kRemoveHyperlink = 34966,
    kSymbolPicker = 20222,
    kStrRemoveHyperlink = 1698,
};

constexpr int kSymbolChosen = 262;

// The hyperlink a glyph state carries; null for none.
const CHyperLinkAtt* LinkAt(const CLogPos& pos)
{
    CParagraph* paragraph = pos.GetParagraph();
    if (!paragraph || pos.GetIGlyph() < 0 || pos.GetIGlyph() >= paragraph->size())
        return nullptr;
    const CGlyphAtts* atts = (*paragraph)[pos.GetIGlyph()].GetAtts();
    return atts ? dynamic_cast<const CHyperLinkAtt*>(atts->Get(GlyphAtt::HyperLink)) : nullptr;
}

bool SameLink(const CHyperLinkAtt* a, const CHyperLinkAtt* b)
{
    return a && b && (a == b || *a == *b);
}

// The position one glyph back, across paragraph ends; the same at the start.
CLogPos Previous(const CLogPos& pos)
{
    if (pos.GetIGlyph() > 0)
        return CLogPos(pos.GetStory(), pos.GetIPara(), pos.GetIGlyph() - 1);
    if (pos.GetIPara() == 0)
        return pos;
    const int para = pos.GetIPara() - 1;
    return CLogPos(pos.GetStory(), para, pos.GetStory()->GetParagraph(para)->size() - 1);
}

CLogPos Next(const CLogPos& pos)
{
    CParagraph* paragraph = pos.GetParagraph();
    if (pos.GetIGlyph() + 1 < paragraph->size())
        return CLogPos(pos.GetStory(), pos.GetIPara(), pos.GetIGlyph() + 1);
    if (pos.IsLastParagraph())
        return pos;
    return CLogPos(pos.GetStory(), pos.GetIPara() + 1, 0);
}

} // namespace

void TextCmdHelper::MapInsertionCommands()
{
    CMessageMap& map = GetMessageMap();
    for (const SpecialCharacter& special : kSpecialCharacters) {
        const char32_t character = special.character;
        map.OnCommandEx(special.id, [this, character](UINT) {
            InsertCharacter(character);
            return true;
        });
        map.OnUpdate(special.id, [](CCmdUI* ui) { ui->Enable(TRUE); });
    }
    for (const BreakEntry& entry : kBreaks) {
        const BreakEntry item = entry;
        map.OnCommandEx(item.id, [this, item](UINT) { return InsertBreak(item.type, item.description); });
        map.OnUpdate(item.id, [this, item](CCmdUI* ui) {
            ui->Enable(!item.framesOnly || (!IsHtmlFrameStory() && IsFrameOrNoObject()));
        });
    }

    map.OnCommand(kInsertPageNumber, [this] {
        CSelection* selection = GetSelection();
        DornelDoc* document = GetDocument();
        if (!document || !selection || !selection->HasPosition())
            return;
        CmdTransaction transaction(document, CString());
        transaction.DoCmd(
            Kernel::CPtr<VCCmd>(new InsertPageNumberGlyphCmd(Kernel::CPtr<GlyphFieldPageNumber>(new GlyphFieldPageNumber))),
            selection);
        transaction.FastUpdate();
    });
    map.OnUpdate(kInsertPageNumber, [this](CCmdUI* ui) {
        DornelDoc* document = GetDocument();
        ui->Enable(GetSelection() && document && document->GetDocMode() == 0);
    });

    map.OnCommandEx(kRemoveHyperlink, [this](UINT) { return RemoveHyperlink(); });
    map.OnUpdate(kRemoveHyperlink, [this](CCmdUI* ui) {
        if (!IsTextObjectEditing()) {
            ui->ContinueRouting();
            return;
        }
        const Kernel::CPtr<CGlyphAttsRange> range = GetGlyphAttsRange();
        const CAttKey key(GlyphAtt::HyperLink);
        const auto* link = range && !range->IsEmpty() && !range->IsMixed(key)
                               ? dynamic_cast<const CHyperLinkAtt*>(range->Get(GlyphAtt::HyperLink))
                               : nullptr;
        ui->Enable(link && link->GetType() != GlyphHyperLink::None);
    });

    map.OnNotify(kSymbolPicker, kSymbolChosen, [this](CmdNotifyInfo& info) {
        if (auto* symbol = static_cast<const InsertSymbol*>(info.m_pData))
            InsertSymbolFromPicker(*symbol);
        info.m_lResult = 1;
    });
}

void TextCmdHelper::InsertCharacter(char32_t character)
{
    CSelection* selection = GetSelection();
    DornelDoc* document = GetDocument();
    if (!document || !selection || !selection->HasPosition())
        return;
    CmdTransaction transaction(document, CString());
    transaction.DoCmd(Kernel::CPtr<VCCmd>(new CCmdInsertText(character, 1, false)), selection);
    transaction.FastUpdate();
}

bool TextCmdHelper::InsertBreak(int type, UINT description)
{
    const CString text = LoadResString(description);
    if (text.IsEmpty())
        return false;
    CSelection* selection = GetSelection();
    DornelDoc* document = GetDocument();
    if (!document || !selection || !selection->HasPosition())
        return true;
    CmdTransaction transaction(document, text);
    transaction.DoCmd(Kernel::CPtr<VCCmd>(new CCmdInsertGlyphs(CGlyphFactory::GetInstance().GetBreak(type), true)),
                      selection);
    transaction.FastUpdate();
    return true;
}

void TextCmdHelper::InsertSymbolFromPicker(const InsertSymbol& symbol)
{
    CSelection* selection = GetSelection();
    DornelDoc* document = GetDocument();
    if (!document || !selection || !selection->HasPosition())
        return;
    // The caret carries no attributes of its own inside text, so the face
    // goes onto the inserted character; both are one step.
    CGlyphAttsDelta font;
    font.Add(GlyphString::FontName, symbol.m_strFaceName);
    font.Add(GlyphInt::CharSet, 1);
    font.Add(GlyphInt::PitchAndFamily, 0);
    CmdTransaction transaction(document, CString());
    transaction.DoCmd(Kernel::CPtr<VCCmd>(new CCmdInsertText(symbol.m_character, 1, true)), selection);
    ApplyGlyphDelta(&font, false, &transaction, selection);
    selection->SetCaret(selection->gend());
    transaction.FastUpdate();
}

void TextCmdHelper::ExtendSelectionToHyperlink()
{
    CSelection* selection = GetSelection();
    const Kernel::CPtr<CGlyphAttsRange> range = GetGlyphAttsRange();
    if (!selection || !range || range->IsEmpty() || range->IsMixed(CAttKey(GlyphAtt::HyperLink)))
        return;
    const auto* link = dynamic_cast<const CHyperLinkAtt*>(range->Get(GlyphAtt::HyperLink));
    if (!link || link->IsNone())
        return;
    CLogPos from = selection->gbegin();
    CLogPos to = selection->gend();
    const CLogPos storyStart(from.GetStory(), 0, 0);
    bool moved = false;
    while (from != storyStart) {
        const CLogPos before = Previous(from);
        if (!SameLink(LinkAt(before), link))
            break;
        from = before;
        moved = true;
    }
    while (SameLink(LinkAt(to), link)) {
        const CLogPos after = Next(to);
        if (after == to)
            break;
        to = after;
        moved = true;
    }
    if (moved)
        selection->SetRange(from, to);
}

bool TextCmdHelper::RemoveHyperlink()
{
    if (!IsTextObjectEditing())
        return false;
    CSelection* selection = GetSelection();
    if (!selection || !selection->HasPosition() || !GetTextObject())
        return true;
    if (selection->GetRangeCount() == 1 && !m_pOwner->HasObjectSelection())
        ExtendSelectionToHyperlink();
    const Kernel::CPtr<CGlyphAttsRange> range = GetGlyphAttsRange();
    if (!range || range->IsEmpty() || range->IsMixed(CAttKey(GlyphAtt::HyperLink)))
        return true;
    const auto* link = dynamic_cast<const CHyperLinkAtt*>(range->Get(GlyphAtt::HyperLink));
    if (!link)
        return true;
    Kernel::CPtr<HyperLinkAttProxy> none(new HyperLinkAttProxy(*link));
    none->SetType(GlyphHyperLink::None);
    CGlyphAttsDelta delta;
    delta.Add(GlyphAtt::HyperLink, Kernel::CPtr<const CAtt>(none.get()));
    const CString description = LoadResString(kStrRemoveHyperlink);
    CmdTransaction transaction(GetDocument(), description);
    ApplyGlyphDeltaCmd(&delta, description);
    transaction.FastUpdate();
    return true;
}

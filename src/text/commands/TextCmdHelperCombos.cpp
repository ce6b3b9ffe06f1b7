// The font, size and style combos of the text toolbar: what they show for
// the selection, and their live preview while their lists are open.
#include "document/DornelDoc.h"
#include "document/text/StoryRoot.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/VCUnit.h"
#include "platform/gdi/fonts/VCFont.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsRange.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/style/RecommendedTextStyles.h"
#include "settings/AppAttributesMgr.h"
#include "text/commands/ITextCmdServices.h"
#include "text/commands/ITextToolbarCombo.h"
#include "text/commands/TextCmdHelper.h"
#include "text/commands/TextCmdHelperOwner.h"

using namespace Story;

namespace {

enum : UINT
{
    kFontCombo = 35108,
    kSizeCombo = 35111,
    kStyleCombo = 35112,
};

// The combos' notification codes.
enum : int
{
    kPointedChanged = 256,
    kChosen = 100,
    kListClosed = 8,
    kListOpening = 7,
    kFocusLost = 4,
};

constexpr UINT kStrAuto = 1296;

} // namespace

// The update handlers rewrite a combo from the selection, while the notifications go the other
// way, from the combo to a preview or a real change. The handlers hold the helper by plain
// pointer, so it has to outlive its map.
void TextCmdHelper::MapComboCommands()
{
    CMessageMap& map = GetMessageMap();
    map.OnUpdate(kFontCombo, [this](CCmdUI* ui) { UpdateFontCombo(ui); });
    map.OnUpdate(kSizeCombo, [this](CCmdUI* ui) { UpdateSizeCombo(ui); });
    map.OnUpdate(kStyleCombo, [this](CCmdUI* ui) { UpdateStyleCombo(ui); });

    for (UINT id : {kFontCombo, kSizeCombo, kStyleCombo}) {
        map.OnNotify(id, kPointedChanged, [this, id](CmdNotifyInfo&) { OnComboPointed(id); });
        // The focus goes back to the view after the choice is read and applied. Until it leaves
        // the combo, the update handlers leave the combo's text alone.
        map.OnNotify(id, kChosen, [this, id](CmdNotifyInfo&) {
            OnComboChosen(id);
            FocusView();
        });
        // A list can close with nothing chosen, so a preview left over from pointing is ended
        // here.
        map.OnNotify(id, kListClosed, [this](CmdNotifyInfo&) {
            AbandonPreview();
            FocusView();
        });
    }
    map.OnNotify(kStyleCombo, kListOpening, [this](CmdNotifyInfo&) { FillStyleCombo(); });
    map.OnNotify(kStyleCombo, kFocusLost, [this](CmdNotifyInfo&) { RecordUsedStyles(); });
}

void TextCmdHelper::FocusView()
{
    if (ITextCmdServices* services = ITextCmdServices::Get())
        services->FocusView(m_pOwner->GetView());
}

void TextCmdHelper::UpdateFontCombo(CCmdUI* ui)
{
    ui->Enable(TRUE);
    ITextToolbarCombo* combo = ITextToolbarCombo::Find(kFontCombo);
    // A combo with the focus may hold half-typed text, which an update would overwrite.
    if (!combo || combo->HasFocus())
        return;
    const Kernel::CPtr<CGlyphAttsRange> range = GetGlyphAttsRange();
    // With no single font to show, the box is blanked, but not while the list is open, where
    // dropping the selected item would lose the reader's place.
    if (!range || range->IsEmpty() || range->IsMixed(CAttKey(GlyphString::FontName))) {
        if (!combo->IsDroppedDown()) {
            combo->SetEditText(CString());
            combo->SelectNone();
            combo->SetEditOutput(false);
        }
        return;
    }
    combo->SetEditOutput(true);
    if (combo->IsDroppedDown())
        return;
    const CString face = range->Get(GlyphString::FontName);
    DornelDoc* document = GetDocument();
    VCFontMap* fonts = document ? document->GetFontMap() : nullptr;
    // The second argument is false when there is no document or no font map to ask.
    combo->SelectItem(face, fonts && fonts->IsEmbedded(face));
}

void TextCmdHelper::UpdateSizeCombo(CCmdUI* ui)
{
    ui->Enable(TRUE);
    ITextToolbarCombo* combo = ITextToolbarCombo::Find(kSizeCombo);
    if (!combo || combo->HasFocus())
        return;
    DornelDoc* document = GetDocument();
    // The unit is set before ShowSize, so the size appears in the document's text units, or in
    // points when there is no document.
    combo->SetUnit(document ? document->GetTextUnits() : int(VCUnit::Points));
    if (combo->GetItemCount() > 0 && combo->GetItemText(0) == LoadResString(kStrAuto))
        combo->DeleteItem(0);
    const Kernel::CPtr<CGlyphAttsRange> range = GetGlyphAttsRange();
    const double scale = GetTextScale();
    // A stored size of 12000 in text fitted at a scale of 0.5 shows as 6 points. A scale of zero
    // or less blanks the box, as mixed sizes do.
    if (range && !range->IsEmpty() && !range->IsMixed(CAttKey(GlyphInt::Size)) && scale > 0) {
        // Sizes are 1000 to the point; the combo shows what the reader sees.
        combo->ShowSize(range->Get(GlyphInt::Size) / 1000.0 * scale);
        return;
    }
    combo->SetEditText(CString());
    combo->SelectNone();
}

void TextCmdHelper::UpdateStyleCombo(CCmdUI* ui)
{
    ui->Enable(TRUE);
    ITextToolbarCombo* combo = ITextToolbarCombo::Find(kStyleCombo);
    if (!combo || combo->HasFocus())
        return;
    CString name;
    if (!GetCurrentStyleName(name)) {
        combo->SetEditText(CString());
        combo->SelectNone();
        return;
    }
    // FillStyleCombo runs as the list opens and may add just the recommended styles, so the
    // selection's style can be absent here. It is added first, so that there is an item to select.
    if (!combo->HasItem(name))
        combo->AddItem(name, IsParagraphStyle(name), GetStyleSheet());
    combo->SelectItem(name);
}

void TextCmdHelper::FillStyleCombo()
{
    ITextToolbarCombo* combo = ITextToolbarCombo::Find(kStyleCombo);
    CStyleSheet* sheet = GetStyleSheet();
    if (!combo || !sheet)
        return;
    // This stays false when there are no application attributes. A document without recommended
    // styles falls back to the whole sheet.
    bool showAll = false;
    if (AppAttributesMgr* attributes = GetAppAttributes())
        attributes->Get(CString(u"Show All Text Styles"), showAll);
    combo->ClearItems(sheet);
    DornelDoc* document = GetDocument();
    RecommendedTextStyles* recommended = document ? document->GetRecommendedTextStyles() : nullptr;
    const std::vector<const CStyle*> styles =
        showAll || !recommended ? sheet->GetStyles() : recommended->GetStyles();
    for (const CStyle* style : styles)
        combo->AddItem(style->GetName(), style->IsPara(), sheet);
    CString current;
    if (GetCurrentStyleName(current))
        combo->SelectItem(current);
}

void TextCmdHelper::OnComboPointed(UINT id)
{
    ITextToolbarCombo* combo = ITextToolbarCombo::Find(id);
    if (!combo)
        return;
    // Styles skip the hover test below. An empty entry still ends the earlier preview, because
    // ApplyStyleByName abandons it before looking at the name.
    if (id == kStyleCombo) {
        PreviewStyle(combo->GetEntryText(true));
        return;
    }
    if (!combo->IsHotHover()) {
        AbandonPreview();
        return;
    }
    if (id == kFontCombo) {
        VCFont font;
        // An entry that yields no font leaves the current preview as it is.
        if (combo->GetEntryFont(font, true))
            PreviewFont(font);
    } else {
        double points = 0;
        if (combo->ReadSize(points, true))
            PreviewFontSize(points);
    }
}

void TextCmdHelper::OnComboChosen(UINT id)
{
    ITextToolbarCombo* combo = ITextToolbarCombo::Find(id);
    if (!combo)
        return;
    if (id == kFontCombo) {
        VCFont font;
        if (combo->GetEntryFont(font, false))
            ChooseFont(font);
    } else if (id == kSizeCombo) {
        // A size that cannot be read is ignored.
        double points = 0;
        if (combo->ReadSize(points, false))
            ChooseFontSize(points);
    } else {
        // The text goes on unchecked, unlike a font or size: ApplyStyleByName turns away an empty
        // name and picks out the entries that are commands.
        ChooseStyle(combo->GetEntryText(false));
    }
}

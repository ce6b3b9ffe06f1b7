/*
 * Applies styles, fills, transparency and line styles to a selection, and reports what the
 * selection has in common. Each apply method first settles the level it works at: whole objects, a
 * range of text, or cells of a table. It then runs the matching commands through a CmdTransaction,
 * one for the whole call. Tables and other objects take different commands, so mixed selections
 * are split before they are changed. The getters answer null when the objects do not agree, and
 * the panel report hands out copies of the fills.
 */
#include "commands/SelectionAttributes.h"

#include <memory>
#include <vector>

#include "commands/CmdTransaction.h"
#include "commands/ISelectionAttributesPanel.h"
#include "commands/objects/LineStyleSelectionCmd.h"
#include "commands/styles/ObStyleCmd.h"
#include "commands/tables/TableFormatCmd.h"
#include "commands/objects/TransparencySelectionCmd.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/styles/ObStyle.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "model/styles/ObStyleAtt.h"
#include "model/styles/ObStyleAtt_Text_GlyphAtts.h"
#include "model/styles/ObStyleAtt_Text_ParaAtts.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/attributes/ColourAtt.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/cmds/CCmdApplyParaDelta.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/selection/CSelection.h"
#include "platform/table/CSelection.h"

namespace {
constexpr UINT IDS_APPLY_OBJECT_STYLE = 1525;
constexpr UINT IDS_OBJECT_TRANSPARENCY = 1733;
} // namespace

SelectionAttributes::SelectionAttributes(Selection& selection, int objectLevelMode)
    : m_selection(selection), m_nObjectLevelMode(objectLevelMode)
{
}

SelectionAttributes::~SelectionAttributes() = default;

bool SelectionAttributes::AppliesToObjects() const
{
    // A nonzero mode forces object level, whatever the selection itself says.
    return m_nObjectLevelMode != 0 || m_selection.IsObjectLevel();
}

bool SelectionAttributes::HasTextRange() const
{
    const Story::CSelection* text = m_selection.GetTextSelection();
    if (!text || text->IsEmpty())
        return false;
    const Table::CSelection* cells = m_selection.GetTableSelection();
    // A selection of several cells counts as cells, not text: 2 by 1 cells give 2 and answer
    // false, while a single cell still lets its text range count.
    return !cells || cells->GetRange().GetWidth() * cells->GetRange().GetHeight() <= 1;
}

void SelectionAttributes::ApplyObjectStyle(ObStyle* style)
{
    auto* document = dynamic_cast<DornelDoc*>(m_selection.GetDocument());
    if (!style || !document)
        return;
    CmdTransaction transaction(document, LoadResString(IDS_APPLY_OBJECT_STYLE));
    // The objects as they stand before the first command changes the
    // selection.
    std::vector<DrawObject*> objects;
    // Later steps walk this list and not the selection, which the commands may alter.
    for (int i = 0; i < m_selection.GetCount(); ++i)
        if (DrawObject* object = m_selection.GetAt(i))
            objects.push_back(object);
    {
        // Each object's attribute commands ask for the wrap of its spread.
        DornelDoc::TextWrapDeferral wraps(*document);
        // Plain objects in a row take a style of object-wise attributes
        // together: one command for each attribute, not one per object.
        const bool together = TakesStyleTogether(*style);
        Selection run(m_selection.GetDocument());
        for (DrawObject* object : objects) {
            // Objects with text, and art text, need handling of their own and end the run.
            if (together && !object->HasText() && !dynamic_cast<ArtTextObject*>(object)) {
                run.AddObject(object);
                continue;
            }
            // The waiting run goes first, which keeps the objects' order. For plain A and B, text
            // T and plain C, the commands reach A and B together, then T, then C.
            if (!run.IsEmpty())
                RunStyleCommands(run, *style, false, false, true, transaction);
            // Starting afresh keeps objects already styled out of the next run.
            run = Selection(m_selection.GetDocument());
            ApplyObjectStyleTo(*object, *style, transaction);
        }
        // The loop only flushes a run when another kind of object follows, so a run at the end is
        // still waiting here.
        if (!run.IsEmpty())
            RunStyleCommands(run, *style, false, false, true, transaction);
    }
    transaction.FullUpdate(false);
}

Kernel::CPtr<ObStyle> SelectionAttributes::CreateObjectStyle() const
{
    // An empty selection has no look to take, so the result is a null pointer.
    if (m_selection.IsEmpty())
        return {};
    return Kernel::CPtr<ObStyle>(new ObStyle(&m_selection, AppliesToObjects()));
}

bool SelectionAttributes::TakesStyleTogether(const ObStyle& style)
{
    // The kinds whose commands treat each object on its own (a fill or
    // line fitted to each object's box) or that have no object command.
    for (int i = 0; i < style.GetAttributeCount(); ++i) {
        const ObStyleAtt* attribute = style.GetAttribute(i);
        if (!attribute)
            continue;
        // One attribute of another kind, such as a warp, is enough to have every object styled
        // singly. A style without attributes passes.
        switch (attribute->GetKindId()) {
        case ObStyleKind::BrushFill:
        case ObStyleKind::BrushTransparency:
        case ObStyleKind::LineFill:
        case ObStyleKind::LineTransparency:
        case ObStyleKind::LineStyle:
        case ObStyleKind::GlyphAtts:
        case ObStyleKind::ParaAtts:
            break;
        default:
            return false;
        }
    }
    return true;
}

void SelectionAttributes::ApplyObjectStyleTo(DrawObject& object, ObStyle& style, CmdTransaction& transaction)
{
    // Object level overrides this: text objects then take the style's object attributes as well.
    const bool textLevel = object.HasText() && !AppliesToObjects();
    const bool artText = dynamic_cast<ArtTextObject*>(&object) != nullptr;
    // Text goes first, while the object is certain to be the one in the selection; a warp below
    // may replace it.
    if (object.HasText())
        ApplyTextAttributes(object, style, transaction);
    Selection single(m_selection.GetDocument(), &object);
    RunStyleCommands(single, style, textLevel, artText, false, transaction);
}

void SelectionAttributes::RunStyleCommands(Selection& targets, ObStyle& style, bool textLevel, bool artText,
                                           bool together, CmdTransaction& transaction)
{
    for (int i = 0; i < style.GetAttributeCount(); ++i) {
        const ObStyleAtt* attribute = style.GetAttribute(i);
        if (!attribute)
            continue;
        // At text level a BrushFill is skipped, but a Warp or any kind from FilterEffect upwards
        // passes, so the order of the kind values matters. Otherwise everything passes except the
        // BrushFill of art text.
        const int kind = attribute->GetKindId();
        // Text keeps its own fill; in text, only warps and effects reach
        // the object.
        if (textLevel ? !(kind == ObStyleKind::Warp || kind >= ObStyleKind::FilterEffect)
                      : (artText && kind == ObStyleKind::BrushFill))
            continue;
        // An attribute may yield no command for these targets, and is then passed over.
        Kernel::CPtr<SelectionCmd> command(attribute->CreateSelectionCommand(style, &targets));
        if (!command)
            continue;
        transaction.DoSelectionCmd(command, &targets);
        // A command may put new objects in place of its own (a warp); the
        // kinds taken together keep theirs.
        if (const Selection* own = command->GetSelection(); own && !together)
            targets = *own;
    }
    // A temporary style (one from the clipboard that no sheet holds) gives
    // its look, not itself.
    const bool keepsStyle = !textLevel && !style.IsTemporary();
    // The style itself is set last, on the targets as the attribute commands left them. Text level
    // and temporary styles pass null in its place.
    const ObStyleCmd::Targets which = together ? ObStyleCmd::EveryObject : ObStyleCmd::SingleObject;
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new ObStyleCmd(keepsStyle ? &style : nullptr, which)),
                               &targets);
}

void SelectionAttributes::ApplyTextAttributes(DrawObject& object, const ObStyle& style, CmdTransaction& transaction)
{
    const auto* glyphs = dynamic_cast<const ObStyleAtt_Text_GlyphAtts*>(style.FindAttribute(ObStyleKind::GlyphAtts));
    const auto* paras = dynamic_cast<const ObStyleAtt_Text_ParaAtts*>(style.FindAttribute(ObStyleKind::ParaAtts));
    // An attribute can be present with nothing defined in it, and no command is run for that.
    const bool takesGlyphs = glyphs && glyphs->HasAnyDefined(style);
    const bool takesParas = paras && paras->HasAnyDefined(style);
    if (!takesGlyphs && !takesParas)
        return;
    // The selected text, or all the object's text at object level.
    Story::CSelection all;
    // The object's whole text is used at object level, and also when there is no text selection or
    // only a caret.
    Story::CSelection* text = m_selection.GetTextSelection();
    if (AppliesToObjects() || !text || !text->HasPosition() || text->IsEmpty()) {
        object.AddTextToSelection(&all, 255);
        // The pointer refers to the local selection, which therefore has to be declared outside
        // this block.
        text = &all;
    }
    if (takesGlyphs) {
        Story::CGlyphAttsDelta delta;
        glyphs->FillGlyphDelta(style, &delta);
        transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdApplyGlyphDelta(&delta)), text);
    }
    if (takesParas) {
        Story::CParaAttsDelta delta;
        paras->FillParaDelta(style, &delta);
        transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdApplyParaDelta(&delta)), text);
    }
}

void SelectionAttributes::ReportToPanel(ISelectionAttributesPanel& panel, int colourTarget) const
{
    // An empty selection and one that cannot show fills both report no fills; only the last
    // argument, false here and true below, tells them apart.
    if (m_selection.IsEmpty()) {
        panel.OnSelectionAttributes(nullptr, nullptr, nullptr, false, colourTarget, false);
        return;
    }
    // One object that disables the fill controls does so for the whole selection.
    for (int i = 0; i < m_selection.GetCount(); ++i)
        if (const DrawObject* object = m_selection.GetAt(i); object && object->DisablesFillControls()) {
            panel.OnSelectionAttributes(nullptr, nullptr, nullptr, false, colourTarget, true);
            return;
        }
    bool fromHighlight = false;
    const VorelGDI::CFill* background = GetBackgroundFill(fromHighlight);
    const VorelGDI::CFill* line = GetLine().GetFill();
    const VorelGDI::CFill* text = GetTextFill();
    if (!background && !line && !text) {
        panel.OnSelectionAttributes(nullptr, nullptr, nullptr, false, colourTarget, true);
        return;
    }
    const bool singleArtText =
        m_selection.GetCount() == 1 && dynamic_cast<const ArtTextObject*>(m_selection.GetAt(0)) != nullptr;
    // Copies: applying a colour from the panel may replace these very fills.
    const auto copy = [](const VorelGDI::CFill* fill) {
        return std::unique_ptr<VorelGDI::CFill>(fill ? fill->Clone() : nullptr);
    };
    const std::unique_ptr<VorelGDI::CFill> backgroundShown = copy(background);
    const std::unique_ptr<VorelGDI::CFill> lineShown = copy(line);
    const std::unique_ptr<VorelGDI::CFill> textShown = copy(text);
    // The copies die when this method returns, so the panel must clone any fill it wants to keep.
    panel.OnSelectionAttributes(backgroundShown.get(), lineShown.get(), textShown.get(),
                                fromHighlight || singleArtText, colourTarget, false);
}

const VorelGDI::CFill* SelectionAttributes::GetCommonTransparency() const
{
    // Every fill is compared with the first object's. An empty selection, an object without
    // transparency or one that differs gives null. The result still belongs to the first object.
    const VorelGDI::CFill* common = nullptr;
    for (int i = 0; i < m_selection.GetCount(); ++i) {
        const VorelGDI::CFill* own = m_selection.GetAt(i)->GetBrushTransparency();
        if (!own)
            return nullptr;
        if (!common)
            common = own;
        else if (!(*common == *own))
            return nullptr;
    }
    return common;
}

TableObject* SelectionAttributes::GetCellLevelTable() const
{
    // Cells are only addressed when one table is selected alone and the selection is not at object
    // level.
    if (AppliesToObjects() || m_selection.GetCount() != 1)
        return nullptr;
    return dynamic_cast<TableObject*>(m_selection.GetAt(0));
}

Table::CRange SelectionAttributes::GetCellRange(TableObject& table) const
{
    CTableProxy* cells = table.GetTable();
    if (!cells)
        return Table::CRange();
    const Table::CSelection* selected = m_selection.GetTableSelection();
    // Selected cells count only for the table they lie in. Any other table, or an empty cell
    // range, is taken whole.
    if (GetCellLevelTable() == &table && selected && !selected->GetRange().IsEmpty()) {
        Table::CRange range = selected->GetRange();
        // The selection may reach past the table: rows 2 to 6 of a table whose last row is 4
        // become rows 2 to 4.
        range.Clip(cells->GetCellRange());
        return range;
    }
    return cells->GetCellRange();
}

void SelectionAttributes::ExecuteTableCmd(TableObject& table, SelectionCmd* command, CmdTransaction& transaction)
{
    // The command is held from here on, so callers pass a newly made one and do not delete it.
    Kernel::CPtr<SelectionCmd> held(command);
    Selection only(m_selection.GetDocument(), &table);
    // The table selection has to exist before its range can be set on the next line.
    only.EnsureTableSelection();
    // The range comes from the original selection, as the new one holds only the table.
    only.GetTableSelection()->SetRange(GetCellRange(table));
    transaction.DoSelectionCmd(held, &only);
}

bool SelectionAttributes::ApplyCellFill(const VorelGDI::CFill& fill)
{
    TableObject* table = GetCellLevelTable();
    auto* document = dynamic_cast<DornelDoc*>(m_selection.GetDocument());
    // False tells the caller that nothing was changed because the selection is not at cell level.
    if (!table || !document)
        return false;
    CmdTransaction transaction(document, CString());
    auto* command = new TableFormatCmd(GetCellRange(*table), &fill, nullptr, {}, {}, 0);
    // Only the fill part is marked, so the null transparency passed above is not taken as a
    // change. ApplyTransparency marks the opposite part.
    command->SetFillParts(true, false);
    ExecuteTableCmd(*table, command, transaction);
    return true;
}

void SelectionAttributes::ApplyTransparency(const VorelGDI::CFill& transparency, const CRect& reference)
{
    auto* document = dynamic_cast<DornelDoc*>(m_selection.GetDocument());
    if (!document || m_selection.IsEmpty())
        return;
    // Text comes first, then whole objects; what remains is split into tables and other objects.
    if (HasTextRange() && !AppliesToObjects()) {
        const VorelGDI::CFill* current = GetTransparency();
        ApplyTextAtt(m_selection.GetTextSelection(), &transparency, reference, Story::GlyphAtt::Transparency,
                     !current || current->IsNone());
        return;
    }
    const auto objectsCmd = [&] {
        return Kernel::CPtr<SelectionCmd>(new TransparencySelectionCmd(&transparency, reference));
    };
    if (AppliesToObjects()) {
        CmdTransaction transaction(document, CString());
        transaction.DoSelectionCmd(objectsCmd(), &m_selection);
        return;
    }
    CmdTransaction transaction(document, LoadResString(IDS_OBJECT_TRANSPARENCY));
    std::vector<TableObject*> tables;
    Selection others(m_selection.GetDocument());
    SplitTables(tables, others);
    // Each table gets its own command with its own cell range, all inside the one transaction.
    for (TableObject* table : tables) {
        auto* command = new TableFormatCmd(GetCellRange(*table), nullptr, &transparency, {}, {}, 0);
        command->SetFillParts(false, true);
        ExecuteTableCmd(*table, command, transaction);
    }
    if (!others.IsEmpty())
        transaction.DoSelectionCmd(objectsCmd(), &others);
}

const VorelGDI::CLineStyle* SelectionAttributes::GetCommonLineStyle() const
{
    const VorelGDI::CLineStyle* common = nullptr;
    for (int i = 0; i < m_selection.GetCount(); ++i) {
        const VorelGDI::CLineStyle& own = m_selection.GetAt(i)->GetEffectiveLineStyle();
        // The address of the first object's own style is kept, so the result is valid only as long
        // as that style is. An empty selection gives null.
        if (!common)
            common = &own;
        else if (*common != own)
            return nullptr;
    }
    return common;
}

void SelectionAttributes::ApplyLineStyle(const VorelGDI::CLineStyle& lineStyle, unsigned mask)
{
    auto* document = dynamic_cast<DornelDoc*>(m_selection.GetDocument());
    if (!document || m_selection.IsEmpty())
        return;
    // This is read before any command runs, since the commands may make the line visible. All the
    // branches below get the same answer.
    const bool invisibleBefore = !GetLine().IsVisible();
    // The command names the step, so that width changes in a row merge.
    CmdTransaction transaction(document, CString());
    if (HasTextRange() && !AppliesToObjects()) {
        ApplyTextLineStyle(m_selection.GetTextSelection(), lineStyle, mask, invisibleBefore, transaction);
        return;
    }
    std::vector<TableObject*> tables;
    Selection others(m_selection.GetDocument());
    SplitTables(tables, others);
    const Table::CSelection* cells = m_selection.GetTableSelection();
    // With cells selected, only the first table is changed and the other objects are left as they
    // are.
    if (cells && !cells->GetRange().IsEmpty() && !tables.empty()) {
        ApplyTableLineStyle(*tables.front(), lineStyle, mask, invisibleBefore, transaction);
        return;
    }
    for (TableObject* table : tables)
        ApplyTableLineStyle(*table, lineStyle, mask, invisibleBefore, transaction);
    if (!others.IsEmpty())
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(
                                       new LineStyleSelectionCmd(lineStyle, nullptr, mask, nullptr, invisibleBefore)),
                                   &others);
    // At object level the text inside the objects takes the line style too, after the objects
    // themselves.
    if (AppliesToObjects()) {
        Story::CSelection all;
        for (int i = 0; i < m_selection.GetCount(); ++i)
            if (DrawObject* object = m_selection.GetAt(i))
                object->AddTextToSelection(&all, 255);
        // Objects without text leave this selection without a position, and then no text command
        // is run.
        if (all.HasPosition())
            ApplyTextLineStyle(&all, lineStyle, mask, invisibleBefore, transaction);
    }
}

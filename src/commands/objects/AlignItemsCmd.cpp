/*
 * Aligns or distributes the selected objects, spread by spread, against a reference rectangle,
 * with one mode for each axis. Redo records the positions first, then works out a shift per object
 * from its world box and applies it as a translation in spread space. The spaced modes take their
 * shifts from tables made by BuildOffsets, the others directly from the edges or centres. Undo
 * puts the recorded positions back instead of reversing the shifts.
 */
#include "commands/objects/AlignItemsCmd.h"

#include <optional>

#include "commands/SelectionHints.h"
#include "commands/objects/TransformSelectionCmd.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "platform/common/ResourceStrings.h"
#include "platform/geom/V2DLtTranslate.h"

IMPLEMENT_DYNAMIC(AlignItemsCmd, SelectionCmd)

namespace {
constexpr UINT IDS_ALIGN_OBJECTS = 1518;

CRect UnionOfPages(const Spread& spread, bool margins)
{
    return margins ? spread.GetMarginsRect() : spread.GetPagesRect();
}
} // namespace

AlignItemsCmd::AlignItemsCmd(int horizontalMode, int verticalMode, int reference)
    : m_nHorizontalMode(horizontalMode), m_nVerticalMode(verticalMode), m_nReference(reference)
{
}

AlignItemsCmd::~AlignItemsCmd() = default;

CString AlignItemsCmd::GetDescription(int) const
{
    return LoadResString(IDS_ALIGN_OBJECTS);
}

void AlignItemsCmd::Do(Selection* selection)
{
    if (!selection)
        return;
    SetSelection(*selection);
    Redo();
}

// Lines the objects up from the lowest left or top edge, with the spacing between neighbours, and
// stores each one's shift under its selection index, not its sorted rank. With left edges 100 and
// 40, widths 20 and 30 and spacing 10, start is 40, the second object stays at 0 and the first
// gets 80 - 100 = -20.
AlignItemsCmd::OffsetTable AlignItemsCmd::BuildOffsets(const Selection& selection, bool horizontal, int spacing)
{
    OffsetTable table;
    const int count = selection.GetCount();
    table.offsets.assign(static_cast<std::size_t>(count), 0.0);
    std::vector<int> order;
    std::vector<CRect> boxes;
    for (int i = 0; i < count; ++i) {
        order.push_back(i);
        boxes.push_back(selection.GetAt(i)->GetWorldBBox());
    }
    auto key = [&](int i) { return horizontal ? boxes[i].left : boxes[i].top; };
    // Selection sort: ties keep the earlier object first.
    for (int i = 0; i < count; ++i) {
        int smallest = i;
        for (int j = i + 1; j < count; ++j) {
            if (key(order[j]) < key(order[smallest]))
                smallest = j;
        }
        std::swap(order[i], order[smallest]);
    }
    if (count == 0)
        return table;
    table.start = key(order[0]);
    double position = table.start;
    for (int index : order) {
        table.offsets[static_cast<std::size_t>(index)] = position - key(index);
        position += spacing + (horizontal ? boxes[index].Width() : boxes[index].Height());
    }
    return table;
}

// A logo spread overrides the reference mode. For margins (1) and page (2), a negative page index
// falls back to the rectangle of the whole spread.
CRect AlignItemsCmd::Reference(Selection& selection, Spread* spread, int pageIndex) const
{
    if (m_pLogoSpread)
        return m_pLogoSpread->GetPageRectChecked(0);
    switch (m_nReference) {
    case 0:
        return selection.GetBoundsOnSpread(spread, V2DLtGeneral());
    case 1:
        return pageIndex < 0 ? UnionOfPages(*spread, true) : spread->GetMarginRect(pageIndex);
    case 2:
        return pageIndex < 0 ? UnionOfPages(*spread, false) : spread->GetPageRectChecked(pageIndex);
    case 3:
        return UnionOfPages(*spread, false);
    default:
        return CRect();
    }
}

void AlignItemsCmd::Redo()
{
    Selection* stored = GetSelection();
    if (!stored || stored->IsEmpty())
        return;
    UpdateViews(SelectionHint::BeforeChange);
    // Must run before anything moves, since Undo restores exactly what is captured here.
    m_Positions.CaptureSelection(*stored, true);

    std::optional<OffsetTable> across;
    std::optional<OffsetTable> down;
    // Modes 8 and 7 use the preset spacing, so their tables are built once; modes 9 and 10 derive
    // the spacing inside the spread loop.
    if (m_nHorizontalMode == 8)
        across = BuildOffsets(*stored, true, m_nHorizontalSpacing);
    if (m_nVerticalMode == 7)
        down = BuildOffsets(*stored, false, m_nVerticalSpacing);
    // Asked of a copy: the answer sorts the selection into page order.
    const int pageIndex = Selection(*stored).GetFirstPageIndex();

    for (Spread* spread = stored->GetFirstSpread(); spread; spread = stored->GetNextSpread(spread)) {
        // The spread numbered -1 takes part only when objects align to the selection's own bounds.
        if (spread->GetSpreadNumber() == -1 && m_nReference != 0)
            continue;
        const CRect reference = Reference(*stored, spread, pageIndex);
        auto distribute = [&](bool horizontal, int& spacing, std::optional<OffsetTable>& table) {
            double total = 0;
            int count = 0;
            for (DrawObject* o = stored->GetFirstObjectOnSpread(spread); o; o = stored->GetNextObjectOnSpread(o)) {
                const CRect box = o->GetWorldBBox();
                total += horizontal ? box.Width() : box.Height();
                ++count;
            }
            if (count > 1) {
                const double room = horizontal ? reference.Width() : reference.Height();
                // The room left over is shared among the gaps and cut to a whole number: 200 wide
                // with objects totalling 100 and three of them gives 100 / 2 = 50. Objects wider
                // than the room give a negative spacing and overlap.
                spacing = static_cast<int>((room - total) / (count - 1));
                table = BuildOffsets(*stored, horizontal, spacing);
            }
        };
        if (m_nHorizontalMode == 9)
            distribute(true, m_nHorizontalSpacing, across);
        if (m_nVerticalMode == 10)
            distribute(false, m_nVerticalSpacing, down);

        // The list is gathered in full before any object on the spread is moved.
        std::vector<DrawObject*> objects;
        for (DrawObject* o = stored->GetFirstObjectOnSpread(spread); o; o = stored->GetNextObjectOnSpread(o))
            objects.push_back(o);
        for (DrawObject* object : objects) {
            const CRect box = object->GetWorldBBox();
            // The offset tables are indexed by place in the stored selection, so its order must
            // not change after BuildOffsets has run.
            const auto index = static_cast<std::size_t>(stored->IndexOf(object));
            double dx = 0;
            double dy = 0;
            switch (m_nHorizontalMode) {
            case 1: dx = reference.left - box.left; break;
            case 3: dx = reference.right - box.right; break;
            // Centres are matched: a reference from 0 to 100 and a box from 10 to 30 give 50 - 20
            // = 30.
            case 5: dx = (reference.left + reference.right) * 0.5 - (box.left + box.right) * 0.5; break;
            case 8:
            case 9:
                if (across)
                    dx = reference.left - across->start + across->offsets[index];
                break;
            default: break;
            }
            switch (m_nVerticalMode) {
            case 2: dy = reference.top - box.top; break;
            case 4: dy = reference.bottom - box.bottom; break;
            case 6: dy = (reference.top + reference.bottom) * 0.5 - (box.top + box.bottom) * 0.5; break;
            case 7:
            case 10:
                if (down)
                    dy = reference.top - down->start + down->offsets[index];
                break;
            default: break;
            }
            // An object already in place is not transformed at all.
            if (dx != 0 || dy != 0)
                TransformSelectionCmd::ApplyInSpreadSpace(*object, V2DLtTranslate(dx, dy));
        }
    }
    UpdateViews(SelectionHint::AfterChange);
    UpdateViews(SelectionHint::Moved);
    UpdateViews(SelectionHint::TextWrap);
}

void AlignItemsCmd::Undo()
{
    if (!GetSelection())
        return;
    UpdateViews(SelectionHint::BeforeChange);
    // Restores the positions taken by the latest Redo, which captures them afresh on each run.
    m_Positions.RestoreAll(true);
    UpdateViews(SelectionHint::AfterChange);
    UpdateViews(SelectionHint::Moved);
    UpdateViews(SelectionHint::TextWrap);
}

// The pointer tool's keys: nudging, resizing by keyboard, deleting and
// stepping through the objects.
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/CMainFrame.h"
#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/DeleteCmd.h"
#include "commands/objects/TransformSelectionCmd.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/WarpObject.h"
#include "platform/common/VCUnit.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/ui/services/KeyState.h"
#include "tools/SelectTool.h"

namespace {

constexpr UINT kTab = 9;
constexpr UINT kEnd = 35;
constexpr UINT kHome = 36;
constexpr UINT kLeft = 37;
constexpr UINT kUp = 38;
constexpr UINT kRight = 39;
constexpr UINT kDown = 40;
constexpr UINT kDelete = 46;
constexpr UINT kPlus = 43;
constexpr UINT kMinus = 45;
constexpr UINT kOne = 49;
constexpr UINT kTwo = 50;
constexpr UINT kBringToFront = 34049;
constexpr UINT kForwardOne = 34053;
constexpr UINT kSendToBack = 34063;
constexpr UINT kBackOne = 34048;
constexpr LONG kHintSelectionChanged = 3;
// Document units a document length is counted in.
constexpr int kDocumentUnit = 5;

// Polls the key as it is at this moment, not as it was when the message was queued. The top bit of
// the returned SHORT means "down", so a held key reads as negative.
bool ShiftHeld()
{
    return GetAsyncKeyState(VK_SHIFT) < 0;
}

// The coordinate moved by k nudge distances, rounded.
LONG NudgeCoordinate(LONG value, int k, int distance)
{
    // Both amounts carry the same unit, so the sum is value plus k times distance: 1000 with k =
    // -2 and a distance of 100 gives 800. Only the final result is rounded, so a large repeat
    // count adds no rounding error per step.
    VCUnit coordinate(double(value), kDocumentUnit);
    const VCUnit nudge(double(distance), kDocumentUnit);
    coordinate.SetValue(coordinate.GetValue() + nudge.GetValue(kDocumentUnit) * k);
    return LONG(std::lround(coordinate.GetValue()));
}

DrawObject* AsObject(Tree* tree)
{
    return dynamic_cast<DrawObject*>(tree);
}

DrawObject* FirstObject(Tree* parent)
{
    // A null parent yields no object, and children that are not DrawObjects are stepped over
    // rather than ending the search.
    for (Tree* child = parent ? parent->GetFirstChild() : nullptr; child; child = child->GetNextSibling())
        if (DrawObject* object = AsObject(child))
            return object;
    return nullptr;
}

DrawObject* LastObject(Tree* parent)
{
    for (Tree* child = parent ? parent->GetLastChild() : nullptr; child; child = child->GetPreviousSibling())
        if (DrawObject* object = AsObject(child))
            return object;
    return nullptr;
}

DrawObject* Sibling(DrawObject* object, bool back)
{
    for (Tree* next = back ? object->GetPreviousSibling() : object->GetNextSibling(); next;
         next = back ? next->GetPreviousSibling() : next->GetNextSibling())
        if (DrawObject* found = AsObject(next))
            return found;
    return nullptr;
}

// A layer Tab may enter: it has objects, shows and is not locked.
bool IsUsable(Layer* layer)
{
    // A layer without a LayerInfo counts as shown and unlocked; only an info that says otherwise
    // rules it out.
    const LayerInfo* info = layer ? layer->GetInfo() : nullptr;
    return layer && FirstObject(layer) && !(info && (!info->m_Visible || info->m_Locked));
}

std::vector<Layer*> UsableLayers(Spread* spread)
{
    std::vector<Layer*> layers;
    for (Layer* layer = spread ? spread->GetNextLayer() : nullptr; layer; layer = spread->GetNextLayer(layer))
        if (IsUsable(layer))
            layers.push_back(layer);
    return layers;
}

// The first object of the spread's first usable layer, or the last of its last.
DrawObject* SpreadEnd(Spread* spread, bool last)
{
    // A null spread gives an empty list and so no object. Each usable layer holds at least one
    // object, so the lookup below finds one.
    const std::vector<Layer*> layers = UsableLayers(spread);
    if (layers.empty())
        return nullptr;
    return last ? LastObject(layers.back()) : FirstObject(layers.front());
}

// Tab from the last object of a layer: into the next usable layer, round
// to the spread's first (Shift: backwards, round to its last).
DrawObject* AcrossLayers(Layer* from, bool back)
{
    auto* spread = dynamic_cast<Spread*>(from->GetSpread());
    const std::vector<Layer*> layers = UsableLayers(spread);
    // Every layer is kept here, usable or not, because the starting layer may itself be hidden or
    // locked and its place in the order is still needed.
    std::vector<Layer*> all;
    for (Layer* layer = spread ? spread->GetNextLayer() : nullptr; layer; layer = spread->GetNextLayer(layer))
        all.push_back(layer);
    const auto at = std::find(all.begin(), all.end(), from);
    if (at != all.end()) {
        if (!back) {
            // The walk starts one past the current layer, so that layer can only come up again
            // through the wrap at the end.
            for (auto it = at + 1; it != all.end(); ++it)
                if (IsUsable(*it))
                    return FirstObject(*it);
        } else {
            // The iterator is decremented before it is read: the first layer tested is the one
            // before the current one, and the loop stops once the first layer has been tested.
            for (auto it = at; it != all.begin();)
                if (IsUsable(*--it))
                    return LastObject(*it);
        }
    }
    // Reached when nothing usable lies further on. With layers A, B (locked) and C, Tab from C
    // finds none after it and lands on A's first object. If the current layer is the only usable
    // one, the step wraps inside it.
    return SpreadEnd(spread, back);
}

// A WarpObject is refused even where it passes the group cast, so Tab wrapping, Home, End and the
// 1 and 2 keys treat only ordinary groups as containers to move within.
bool IsPlainGroup(const Tree* tree)
{
    return dynamic_cast<const GroupObject*>(tree) && !dynamic_cast<const WarpObject*>(tree);
}

} // namespace

void SelectTool::OnKeyDown(UINT key, UINT repeat, UINT)
{
    // Handled ahead of the drag test below because SelectByKey makes that test itself.
    if (key == kEnd || key == kHome) {
        SelectByKey(key);
        return;
    }
    if (IsDragging())
        return;
    // The four arrow codes run from 37 to 40 without a gap, so one range test covers them.
    if (key >= kLeft && key <= kDown)
        Nudge(key, repeat);
    else if (key == kDelete)
        DeleteSelection();
}

void SelectTool::OnKeyUp(UINT, UINT, UINT)
{
    // The release of any key ends the bracket, not just that of the arrow that opened it.
    CloseNudgeBracket();
}

void SelectTool::OnChar(UINT character, UINT, UINT)
{
    SelectByKey(character);
}

void SelectTool::CloseNudgeBracket()
{
    // Runs on every key release, mostly with nothing open; the flag pairs each EndViewUpdate with
    // exactly one BeginViewUpdate.
    if (!m_bNudgeBracketOpen)
        return;
    // Cleared before the update ends, so a nested call finds nothing left to close.
    m_bNudgeBracketOpen = false;
    EndViewUpdate();
}

void SelectTool::DeleteSelection()
{
    Selection* selection = GetSelection();
    if (!selection || selection->IsEmpty())
        return;
    Kernel::CPtr<DeleteCmd> command(new DeleteCmd(true));
    command->Execute(selection, true);
}

// Moves the selection by the arrow's distance, or with Shift resizes a single object from its
// top-left corner. The repeat count multiplies the distance, so one message standing for three
// repeats moves three nudges.
void SelectTool::Nudge(UINT key, UINT count)
{
    Selection* selection = GetSelection();
    DornelView* view = GetDornelView();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    if (!selection || !document || selection->IsEmpty() || selection->HasLockedObjects())
        return;
    // Opened by the first press and left open while the key repeats; CloseNudgeBracket ends it.
    // The flag keeps repeated key messages from nesting further updates.
    if (!m_bNudgeBracketOpen) {
        BeginViewUpdate();
        m_bNudgeBracketOpen = true;
    }
    CmdTransaction transaction(document, true, CString());
    const bool horizontal = key == kLeft || key == kRight;
    const int k = (key == kLeft || key == kUp) ? -int(count) : int(count);
    const int distance = document->GetNudgeDistance();
    if (!ShiftHeld()) {
        // The leading edge of the whole selection is nudged and the difference becomes the offset,
        // so all objects shift equally: left edge 1000, k = 3 and distance 50 give 1150, an offset
        // of 150.
        const CRect bounds = selection->GetBoundsOnSpread(selection->GetFirstSpread(), V2DLtGeneral());
        const LONG from = horizontal ? bounds.left : bounds.top;
        const LONG by = NudgeCoordinate(from, k, distance) - from;
        Kernel::CPtr<TransformSelectionCmd> move(new TransformSelectionCmd(
            TransformSelectionCmd::Move, V2DLtTranslate(horizontal ? by : 0, horizontal ? 0 : by), true));
        move->SetUpdateAnchor(true);
        transaction.DoSelectionCmd(move, selection);
        return;
    }
    DrawObject* single = selection->GetSingleObject();
    // Resizing needs exactly one object, and one that allows scaling along the arrow's axis.
    if (!single || !(horizontal ? selection->CanScaleWidth() : selection->CanScaleHeight()))
        return;
    CRect box(single->GetBBox(true));
    box.NormalizeRect();
    const LONG width = box.Width(), height = box.Height();
    // Only the arrow's axis changes here. With a distance of 20, a width of 30 and Left gives 10,
    // which is under one nudge and is turned down further on.
    LONG newWidth = horizontal ? NudgeCoordinate(width, k, distance) : width;
    LONG newHeight = horizontal ? height : NudgeCoordinate(height, k, distance);
    CSize natural;
    // A rotated object also keeps its aspect. For 200 by 100 and a nudge of 20 to the right, the
    // width becomes 220 and the height 220 * 100 / 200 = 110. The tests for positive sides prevent
    // a division by zero.
    if ((single->PrefersProportionalResize(natural) || single->GetWorldTransform().GetRotation() != 0) && width > 0 &&
        height > 0) {
        // The other side follows, kept to the old aspect.
        if (horizontal)
            newHeight = LONG(std::lround(double(newWidth) * height / width));
        else
            newWidth = LONG(std::lround(double(newHeight) * width / height));
    }
    // Below one nudge the object would flatten or turn inside out.
    if (newWidth < distance || newHeight < distance)
        return;
    // The top-left corner stays put in the object's own coordinates, so growth shows at the right
    // and bottom edges.
    const CRect target(box.left, box.top, box.left + newWidth, box.top + newHeight);
    V2DLtGeneral matrix(target, box);
    const V2DLtGeneral toSpread = single->GetWorldTransform();
    // The resize was worked out on the unrotated box. Wrapping it between the inverse world
    // transform and the world transform makes it act along the object's own sides even when the
    // object is turned.
    if (toSpread.IsInvertible())
        matrix = toSpread.GetInverse() + matrix + toSpread;
    Kernel::CPtr<TransformSelectionCmd> resize(
        new TransformSelectionCmd(TransformSelectionCmd::Resize, matrix, true));
    resize->SetUpdateAnchor(true);
    transaction.DoSelectionCmd(resize, selection);
}

// Picks one object to select from the key and the current selection, and returns true only if it
// selected something. An empty selection is accepted, which lets Tab start from nothing; a
// selection below object level is not.
bool SelectTool::SelectByKey(UINT code)
{
    DornelView* view = GetDornelView();
    Selection* selection = GetSelection();
    if (!view || !selection || IsDragging() || (!selection->IsEmpty() && !selection->IsObjectLevel()))
        return false;
    const bool shift = ShiftHeld();
    DrawObject* chosen = nullptr;
    if (selection->GetCount() == 1) {
        DrawObject* object = selection->GetAt(0);
        Tree* parent = object->GetParent();
        auto* layer = dynamic_cast<Layer*>(parent);
        auto* spread = dynamic_cast<Spread*>(object->GetSpread());
        switch (code) {
        case kTab:
            // Neighbours under the same parent come first. Past the last one, an object on a layer
            // goes on to another layer, while one in a plain group wraps within the group; under
            // any other parent nothing is chosen.
            chosen = Sibling(object, shift);
            if (!chosen && layer)
                chosen = AcrossLayers(layer, shift);
            else if (!chosen && IsPlainGroup(parent))
                chosen = shift ? LastObject(parent) : FirstObject(parent);
            break;
        case kHome:
        case kEnd:
            if (layer)
                chosen = SpreadEnd(spread, code == kEnd);
            else if (IsPlainGroup(parent))
                chosen = code == kEnd ? LastObject(parent) : FirstObject(parent);
            break;
        case kPlus:
        case kMinus:
            // Plus and minus restack through the frame's commands and leave the selection as it
            // is, hence the false return even when a command was sent.
            if (!selection->HasGroupedOrInlineObjects())
                if (CMainFrame* frame = GetMainFrame())
                    frame->OnCmdMsg(code == kPlus ? (shift ? kBringToFront : kForwardOne)
                                                  : (shift ? kSendToBack : kBackOne),
                                    CN_COMMAND);
            return false;
        case kOne:
            // Steps down into a group, and the 2 key steps back up to the parent.
            if (IsPlainGroup(object))
                chosen = FirstObject(object);
            break;
        case kTwo:
            if (IsPlainGroup(parent))
                chosen = static_cast<DrawObject*>(parent);
            break;
        default:
            return false;
        }
    } else {
        // 0 stands for the first end, 1 for the last, and -1 for a key that does not navigate.
        int direction = -1;
        if (code == kTab)
            direction = shift ? 1 : 0;
        else if (code == kHome || code == kEnd)
            direction = code == kEnd ? 1 : 0;
        if (direction < 0)
            return false;
        // With nothing selected the search covers the current spread; with several objects the
        // selection shrinks to one of its own members.
        if (selection->IsEmpty())
            chosen = SpreadEnd(view->GetCurrentSpread(), direction == 1);
        else
            chosen = direction == 1 ? selection->GetAt(0) : selection->GetAt(selection->GetCount() - 1);
    }
    if (!chosen)
        return false;
    view->SelectObject(chosen, true);
    // The current tool is asked for after selecting, instead of using this object, so that the
    // level is set on whichever SelectTool is active by then.
    if (auto* current = dynamic_cast<SelectTool*>(view->GetCurrentTool()))
        current->SetObjectLevel(true, true);
    if (DornelDoc* document = view->GetDornelDoc())
        document->UpdateAllViews(nullptr, kHintSelectionChanged, view->GetSelection());
    return true;
}

/*
 * Reorders objects by taking them out of the object tree and inserting them elsewhere among its
 * children. Do stores the selection and runs Redo, which picks one routine by kind; these routines
 * work out the moves from the tree as it stands at that moment. Whatever they move goes through
 * TakeOut, which adds a record to m_Connections, and Undo reconnects those records. m_bFirstRun is
 * true only during the run started by the first Do, which keeps the clearing of overlap warnings
 * out of later runs.
 */
#include "commands/objects/ArrangeSelectionCmd.h"

#include <algorithm>
#include <vector>

#include "commands/SelectionHints.h"
#include "commands/web/WebExportInfoCmd.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/commands/Connection.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(ArrangeSelectionCmd, SelectionCmd)

namespace {
// Indexed by kind, so the order must follow the Kind enum: SendToLayer (6) reads the last entry,
// 2167. GetDescription checks that range before indexing.
constexpr UINT kDescriptions[] = {2161, 2162, 2163, 2164, 2165, 2166, 2167};
// The site checker's overlap warning, cleared by bringing an object up.
constexpr DWORD kOverlapWarning = 16;

// The nearest group around the object, else its layer.
DrawObject* ContainerOf(DrawObject* object)
{
    if (DrawObject* group = object->GetParentGroup())
        return group;
    return object->GetLayer();
}

DrawObject* PreviousDrawObject(DrawObject* object)
{
    return dynamic_cast<DrawObject*>(object->FindPreviousOfClass(RUNTIME_CLASS(DrawObject), false, false));
}

DrawObject* NextDrawObject(DrawObject* object)
{
    return dynamic_cast<DrawObject*>(object->FindNextOfClass(RUNTIME_CLASS(DrawObject), false, false));
}
} // namespace

ArrangeSelectionCmd::ArrangeSelectionCmd(int kind) : m_nKind(kind)
{
}

ArrangeSelectionCmd::ArrangeSelectionCmd(int kind, DrawObject* target) : m_nKind(kind), m_pTargetObject(target)
{
}

ArrangeSelectionCmd::ArrangeSelectionCmd(LayerInfo* targetLayer) : m_nKind(SendToLayer), m_pTargetLayer(targetLayer)
{
}

ArrangeSelectionCmd::~ArrangeSelectionCmd() = default;

CString ArrangeSelectionCmd::GetDescription(int) const
{
    if (m_nKind < 0 || m_nKind > SendToLayer)
        return CString();
    return LoadResString(kDescriptions[m_nKind]);
}

void ArrangeSelectionCmd::Do(Selection* selection)
{
    if (!selection)
        return;
    SetSelection(*selection);
    // The flag is lowered only after this call, because ToEnd and ForwardOne read it while they
    // run.
    Redo();
    m_bFirstRun = false;
}

void ArrangeSelectionCmd::TakeOut(DrawObject* object)
{
    m_Connections.Add(new Connection(object, true));
}

void ArrangeSelectionCmd::MoveAfter(DrawObject* anchor, const std::vector<DrawObject*>& objects)
{
    for (DrawObject* object : objects) {
        TakeOut(object);
        anchor->InsertAfter(object);
        anchor = object;
    }
}

void ArrangeSelectionCmd::ToEnd(Selection& selection, bool back)
{
    const int count = selection.GetCount();
    for (int n = 0; n < count; ++n) {
        // The walk direction keeps the objects' relative order. To the back, A, B, C are inserted
        // as first child in the order C, B, A, which leaves A, B, C; to the front they are
        // appended in the order A, B, C.
        DrawObject* object = selection.GetAt(back ? count - 1 - n : n);
        // Looked up while the object is still in the tree, since its group or layer is where it
        // goes back in. An object with neither is left alone.
        DrawObject* container = ContainerOf(object);
        if (!container)
            continue;
        // Cleared through a step of its own inside this one, so only the
        // first run asks; Redo replays that step.
        if (!back && m_bFirstRun)
            ClearObjectWebErrorAction(*object, kOverlapWarning);
        TakeOut(object);
        if (back)
            container->InsertFirstChild(object);
        else
            container->AppendChild(object);
    }
}

// Moves the first selected object of each spread one step back and gathers the spread's other
// selected objects right after it. From X, A, Y, B with A and B selected, A goes before X and B
// after A, giving A, B, X, Y.
void ArrangeSelectionCmd::BackOne(Selection& selection)
{
    for (Spread* spread = selection.GetFirstSpread(); spread; spread = selection.GetNextSpread(spread)) {
        DrawObject* first = selection.GetFirstObjectOnSpread(spread);
        DrawObject* previous = first ? PreviousDrawObject(first) : nullptr;
        if (!previous)
            continue;
        std::vector<DrawObject*> others;
        for (DrawObject* o = selection.GetNextObjectOnSpread(first); o; o = selection.GetNextObjectOnSpread(o))
            others.push_back(o);
        // The first object moves only among its siblings, so it never leaves its group or layer
        // here. If the previous object has another parent, the first one stays put and the others
        // still gather after it.
        if (previous->GetParent() == first->GetParent()) {
            TakeOut(first);
            previous->InsertBefore(first);
        }
        MoveAfter(first, others);
    }
}

// The mirror of BackOne, measured from the last selected object: the whole selection of the spread
// lands after the object that follows it. From A, X, B, Y with A and B selected, the anchor is Y
// and the result is X, Y, A, B.
void ArrangeSelectionCmd::ForwardOne(Selection& selection)
{
    for (Spread* spread = selection.GetFirstSpread(); spread; spread = selection.GetNextSpread(spread)) {
        DrawObject* last = selection.GetLastObjectOnSpread(spread);
        DrawObject* next = last ? NextDrawObject(last) : nullptr;
        if (!next)
            continue;
        DrawObject* first = selection.GetFirstObjectOnSpread(spread);
        if (m_bFirstRun)
            ClearObjectWebErrorAction(*first, kOverlapWarning);
        if (next->GetParent() != last->GetParent())
            return;
        // Listed in full before the first move, so that the walk does not run over a tree that is
        // being changed.
        std::vector<DrawObject*> objects;
        for (DrawObject* o = first; o; o = selection.GetNextObjectOnSpread(o))
            objects.push_back(o);
        MoveAfter(next, objects);
    }
}

void ArrangeSelectionCmd::InFrontOf(Selection& selection)
{
    if (!m_pTargetObject)
        return;
    auto* spread = dynamic_cast<Spread*>(m_pTargetObject->GetSpread());
    if (!spread)
        return;
    // Only objects on the target's own spread are moved; selected objects on other spreads stay
    // where they are.
    std::vector<DrawObject*> objects;
    for (DrawObject* o = selection.GetFirstObjectOnSpread(spread); o; o = selection.GetNextObjectOnSpread(o))
        objects.push_back(o);
    DrawObject* anchor = m_pTargetObject;
    for (DrawObject* object : objects) {
        // An object cannot be inserted after itself, so one that is the current anchor is passed
        // over.
        if (object == anchor)
            continue;
        TakeOut(object);
        // A layer as target takes the first object as its first child. That object then becomes
        // the anchor, so the next ones follow it as siblings and the order is kept.
        if (dynamic_cast<Layer*>(anchor))
            anchor->InsertFirstChild(object);
        else
            anchor->InsertAfter(object);
        anchor = object;
    }
}

// Works on the first spread of the selection only. Nothing moves unless the target is in that
// spread's list of layers and has a layer there.
void ArrangeSelectionCmd::ToLayer(Selection& selection)
{
    Spread* spread = selection.GetFirstSpread();
    if (!spread || !m_pTargetLayer)
        return;
    std::vector<LayerInfo*> infos;
    spread->GetLayerInfos(infos);
    const auto target = std::find(infos.begin(), infos.end(), m_pTargetLayer.get());
    if (target == infos.end())
        return;
    Layer* targetLayer = spread->FindLayer(m_pTargetLayer.get());
    if (!targetLayer)
        return;
    std::vector<DrawObject*> below;
    std::vector<DrawObject*> objects;
    for (DrawObject* o = selection.GetFirstObjectOnSpread(spread); o; o = selection.GetNextObjectOnSpread(o))
        objects.push_back(o);
    for (DrawObject* object : objects) {
        auto* layer = dynamic_cast<Layer*>(object->GetLayer());
        if (!layer || layer == targetLayer)
            continue;
        const auto own = std::find(infos.begin(), infos.end(), layer->GetInfo());
        // Compares places in the spread's layer list. With layers L0, L1, L2 and target L1, an
        // object from L2 is appended after the target's children, while one from L0 is held back
        // and put in before them.
        if (own > target) {
            TakeOut(object);
            targetLayer->AppendChild(object);
            targetLayer->InvalidateBounds(DrawObject::InvalidateDelay);
        } else {
            below.push_back(object);
        }
    }
    // Walked backwards because each insertion goes to the front: for P, Q, first Q and then P goes
    // in, which leaves P, Q.
    for (auto it = below.rbegin(); it != below.rend(); ++it) {
        TakeOut(*it);
        targetLayer->InsertFirstChild(*it);
        targetLayer->InvalidateBounds(DrawObject::InvalidateDelay);
    }
}

void ArrangeSelectionCmd::Redo()
{
    Selection* stored = GetSelection();
    if (!stored)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    // Drops the records of an earlier run, so that Undo reconnects only what this run takes out.
    m_Connections.Clear(false);
    stored->Validate();
    switch (m_nKind) {
    case SendToBack:
        ToEnd(*stored, true);
        break;
    case BringToFront:
        ToEnd(*stored, false);
        break;
    case SendBackOne:
        BackOne(*stored);
        break;
    case BringForwardOne:
        ForwardOne(*stored);
        break;
    case PlaceInFrontOf:
        InFrontOf(*stored);
        break;
    case SendToLayer:
        ToLayer(*stored);
        break;
    default:
        break;
    }
    UpdateViews(SelectionHint::AfterChange);
}

void ArrangeSelectionCmd::Undo()
{
    if (!GetSelection())
        return;
    UpdateViews(SelectionHint::BeforeChange);
    m_Connections.ReconnectAll();
    UpdateViews(SelectionHint::AfterChange);
}

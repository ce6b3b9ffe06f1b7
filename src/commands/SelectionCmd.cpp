/*
 * Gives commands on selected objects their stored selection, their default answers and the tree
 * operations they share. Execute hands the command and a selection to a transaction; SetSelection
 * stores the private copy that ChangeSelected, UpdateViews and the single-object getters read. The
 * default Undo, Redo and Merge do nothing, so a subclass that changes objects has to supply its
 * own Undo and Redo. The static helpers work on the selection passed to them and leave the stored
 * copy alone.
 */
#include "commands/SelectionCmd.h"

#include <algorithm>
#include <new>
#include <typeinfo>

#include "commands/CmdTransaction.h"
#include "commands/SelectionHints.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/IDornelDoc.h"
#include "model/ObjectNesting.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/commands/TreeConnection.h"
#include "model/pictures/PictureObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CException.h"

IMPLEMENT_DYNAMIC(SelectionCmd, Story::CCmd)

SelectionCmd::SelectionCmd() = default;

SelectionCmd::SelectionCmd(const Selection& selection)
{
    // Qualified because a virtual call from a constructor cannot reach a subclass override anyway.
    SelectionCmd::SetSelection(selection);
}

SelectionCmd::~SelectionCmd() = default;

CString SelectionCmd::GetDescription(int) const
{
    return LoadResString(1710);
}

bool SelectionCmd::IsEdit() const
{
    return true;
}

bool SelectionCmd::IsSelectOnly() const
{
    return false;
}

bool SelectionCmd::CanUndo() const
{
    return true;
}

bool SelectionCmd::CanRepeat(CObject*) const
{
    return false;
}

bool SelectionCmd::CanMerge(const VCCmd* other) const
{
    // The C++ class too: subclasses without a run-time class of their own
    // share their base's, and CanMergeWith may cast the other to its own.
    if (!other || other == this || other->GetRuntimeClass() != GetRuntimeClass() ||
        typeid(*other) != typeid(*this))
        return false;
    const auto* command = dynamic_cast<const SelectionCmd*>(other);
    // Compares the selections by value, since each command holds its own copy and the pointers
    // always differ. A command without a copy merges with nothing.
    if (!command || !m_pSelection || !command->m_pSelection || *m_pSelection != *command->m_pSelection)
        return false;
    return CanMergeWith(*command);
}

// Merging stays off until a subclass overrides this, and such a subclass needs its own Merge too,
// as the inherited one is empty.
bool SelectionCmd::CanMergeWith(const SelectionCmd&) const
{
    return false;
}

bool SelectionCmd::CanClone() const
{
    return false;
}

void SelectionCmd::Undo()
{
}

void SelectionCmd::Redo()
{
}

void SelectionCmd::Merge(VCCmd*)
{
}

Story::CCmd* SelectionCmd::BaseClone() const
{
    return nullptr;
}

void SelectionCmd::Do(Story::CSelection*)
{
}

void SelectionCmd::SetSelection(const Selection& selection)
{
    // Copied before the old copy is freed: the argument may be that copy.
    // Out of memory, the command is left without a copy rather than with a
    // stale one.
    std::unique_ptr<Selection> copy;
    try {
        copy = std::make_unique<Selection>(selection);
    } catch (const std::bad_alloc&) {
        m_pSelection.reset();
        throw;
    }
    // Reached only once the copy succeeded; the move frees the old copy, after which the argument
    // may dangle.
    m_pSelection = std::move(copy);
}

DrawObject* SelectionCmd::GetSingleObject() const
{
    return m_pSelection ? m_pSelection->GetSingleObject() : nullptr;
}

PictureObject* SelectionCmd::GetSinglePicture() const
{
    // A dynamic_cast of null gives null, so an absent object needs no separate test.
    return dynamic_cast<PictureObject*>(GetSingleObject());
}

void SelectionCmd::UpdateViews(LONG hint, Selection* selection)
{
    if (!m_bUpdateViews)
        return;
    // A selection passed in takes precedence over the stored copy, and its document is the one
    // notified.
    Selection* target = selection ? selection : m_pSelection.get();
    if (!target || !target->GetDocument())
        return;
    target->GetDocument()->UpdateAllViews(nullptr, hint, target);
}

bool SelectionCmd::ChangeSelected(const std::function<void(DrawObject&, int)>& change,
                                  const std::function<void(Selection&)>& afterAll)
{
    Selection* selection = GetSelection();
    if (!selection)
        return false;
    // Without an explicit selection the hint carries the stored copy, so the views hear about the
    // same objects the loop changes.
    UpdateViews(SelectionHint::BeforeChange);
    // The index is the position in the selection, not a running count: with a null entry at 1, the
    // callback gets 0 and then 2.
    for (int i = 0; i < selection->GetCount(); ++i) {
        if (DrawObject* object = selection->GetAt(i))
            change(*object, i);
    }
    // Runs before the closing hint, so that the views redraw with this last step already included.
    if (afterAll)
        afterAll(*selection);
    UpdateViews(SelectionHint::AfterChange);
    return true;
}

void SelectionCmd::Execute(Selection* selection, bool record)
{
    if (!selection)
        throw CInvalidArgException(u"no selection to act on");
    // The cast also yields null for a document of another class, so both cases are refused before
    // a transaction exists.
    auto* document = dynamic_cast<DornelDoc*>(selection->GetDocument());
    if (!document)
        throw CInvalidArgException(u"the selection belongs to no document");
    CmdTransaction transaction(document, record, CString());
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(this), selection);
}

void SelectionCmd::ReplaceObjectsOnSpread(std::vector<std::unique_ptr<TreeConnection>>* connections,
                                          DrawObject* first, Selection& selection, Spread* spread,
                                          DrawObject* replacement)
{
    if (!replacement)
        throw CInvalidArgException(u"no object to put in place of the selection");
    // A first object given by the caller is used as it is; only the removal loop below is bound to
    // the selection.
    if (!first)
        first = selection.GetFirstObjectOnSpread(spread);
    if (!first)
        return;
    if (first->GetAnchorPlaceHolder())
        throw CInvalidArgException(u"objects anchored in text cannot be replaced");
    // Adds the levels above the insertion point to the replacement's own height. It comes before
    // the tree is touched, so a throw here leaves everything as it was.
    ObjectNesting::CheckFits(ObjectNesting::LevelsAbove(first), ObjectNesting::Height(replacement));

    // Counts the whole selection, not just this spread: with one object here and one on another
    // spread, no settings are copied.
    if (selection.GetCount() == 1)
        replacement->CopyWebFormSettingsFrom(first, true, true);
    replacement->SetAttachedToBottom(first->IsAttachedToBottom());
    // Inserted while the first object is still in the tree, because its place there is what
    // positions the replacement.
    first->InsertAfter(replacement);

    // The next object is found before this one leaves the tree (and so its
    // spread).
    for (DrawObject* object = selection.GetFirstObjectOnSpread(spread); object;) {
        DrawObject* next = selection.GetNextObjectOnSpread(object);
        // The list takes ownership of each connection, in selection order. Without a list the
        // object is merely unlinked and no record of its place is kept here.
        if (connections)
            connections->push_back(std::unique_ptr<TreeConnection>(object->Disconnect()));
        else
            object->Unlink();
        object = next;
    }
    replacement->InvalidateBounds(250);
}

void SelectionCmd::ForEachObjectUnder(DrawObject& object, const std::function<void(DrawObject&)>& visit)
{
    // The object is visited before its children are read, so children added by the callback are
    // visited too. The callback must not unlink the object it is given, or the walk loses its next
    // sibling.
    visit(object);
    for (Tree* child = object.GetFirstChild(); child; child = child->GetNextSibling()) {
        // A child that is not a drawable is skipped together with everything below it.
        if (auto* drawable = dynamic_cast<DrawObject*>(child))
            ForEachObjectUnder(*drawable, visit);
    }
}

Selection SelectionCmd::OutermostOf(const Selection& selection)
{
    Selection outermost(selection.GetDocument());
    for (int i = 0; i < selection.GetCount(); ++i) {
        DrawObject* object = selection.GetAt(i);
        bool carried = false;
        // Climbs through all ancestors, not just the parent. With group G holding A, and A, G and
        // B selected, A is dropped and the result is G, B; A would also go if G were its
        // grandparent.
        for (const DrawObject* up = object->GetParentDrawObject(); up && !carried; up = up->GetParentDrawObject())
            carried = selection.Contains(up);
        if (!carried)
            outermost.AddObject(object);
    }
    return outermost;
}

std::vector<Spread*> SelectionCmd::SpreadsOf(const Selection& selection)
{
    std::vector<Spread*> spreads;
    for (int i = 0; i < selection.GetCount(); ++i) {
        DrawObject* object = selection.GetAt(i);
        DrawObject* top = object ? object->GetSpread() : nullptr;
        // A class test, not a cast: moves ask this of thousands of objects.
        auto* spread = top && top->IsKindOf(RUNTIME_CLASS(Spread)) ? static_cast<Spread*>(top) : nullptr;
        // The linear search keeps the spreads in order of first appearance, and objects that lie
        // on no spread add nothing.
        if (spread && std::find(spreads.begin(), spreads.end(), spread) == spreads.end())
            spreads.push_back(spread);
    }
    return spreads;
}

// The earlier list has to be taken with SpreadsOf before the objects move. If it was S1, S2 and
// the objects now lie on S2 alone, only S1 is recomputed.
void SelectionCmd::UpdateWrapOfSpreadsLeft(const std::vector<Spread*>& before, const Selection& selection)
{
    const std::vector<Spread*> now = SpreadsOf(selection);
    for (Spread* spread : before) {
        if (std::find(now.begin(), now.end(), spread) == now.end())
            spread->UpdateTextWrap(nullptr);
    }
}

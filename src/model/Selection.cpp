/*
 * Holds an ordered list of pointers to drawing objects, plus a map counting how often each occurs,
 * and answers geometry, order and permission questions about them as a unit. List, counts and
 * last-added pointer change together in the collecting and removing helpers; the public calls
 * around those also drop cached bounds, pending transform and rotation centre. With exactly one
 * object, most geometry is asked of that object; with several, the selection's own cached state
 * answers. Walks from spread to spread need the list sorted, which GetFirstSpread does, so some
 * plain questions reorder the list. Nothing here deletes the objects.
 */
#include "model/Selection.h"
#include "model/BoxPoint.h"

#include <algorithm>
#include <functional>

#include "model/DrawObject.h"
#include "model/IDornelDoc.h"
#include "model/IDornelView.h"
#include "model/IObjectDuplicator.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/ModelServices.h"
#include "model/SelectionVisitor.h"
#include "model/Spread.h"
#include "model/shapes/ThreeDObject.h"
#include "model/shapes/WarpObject.h"
#include "platform/common/VCAssertFailed.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/kernel/IDocument.h"
#include "platform/mfc/CException.h"
#include "platform/story/selection/CSelection.h"
#include "platform/table/CSelection.h"

// Creation by runtime class needs a default constructor, so both classes must keep one.
IMPLEMENT_DYNCREATE(BaseSelection, CObject)
IMPLEMENT_DYNCREATE(Selection, BaseSelection)

namespace {

// Shared by every selection, so that a walk over one spread's run is
// linear; only the user-interface thread walks.
int g_nNextOnSpreadIndex = -1;

// Null covers three cases: no object, no spread, and a top node that is not a Spread. Callers
// therefore need a single test before using spread numbers.
const Spread* SpreadOf(const DrawObject* object)
{
    // A class test rather than a cast: sorts and wrap updates ask this of
    // every selected object.
    const DrawObject* top = object ? object->GetSpread() : nullptr;
    return top && top->IsKindOf(RUNTIME_CLASS(Spread)) ? static_cast<const Spread*>(top) : nullptr;
}

// Objects without a spread first, then by spread number (special spreads,
// numbered -1, before the document's).
int CompareSpreads(const DrawObject* a, const DrawObject* b)
{
    const Spread* sa = SpreadOf(a);
    const Spread* sb = SpreadOf(b);
    // With one spread missing, the difference puts the object without one first: a without and b
    // with gives 0 - 1 = -1. Both missing gives 0, a tie.
    if (!sa || !sb)
        return (sa ? 1 : 0) - (sb ? 1 : 0);
    const int na = sa->GetSpreadNumber();
    const int nb = sb->GetSpreadNumber();
    return na < nb ? -1 : (na > nb ? 1 : 0);
}

// A null node gives false, because a dynamic_cast of null is null, so callers may pass the parent
// of an object that has none.
bool IsThreeD(const Tree* node)
{
    return dynamic_cast<const ThreeDObject*>(node) != nullptr;
}

bool IsNamed(const DrawObject* object, const char* className)
{
    return DrawObject::IsKindOfNamed(object, className);
}

// Whether objects are of the named class or one derived from it. The
// answer for the last class asked is kept: a selection of thousands of
// objects holds few classes, and the name test walks the class chain.
class NamedClassTest
{
public:
    // Keeps the pointer and not a copy of the name, so the string must outlive the test; the
    // callers here pass literals.
    explicit NamedClassTest(const char* className) : m_className(className) {}
    bool operator()(const DrawObject* object)
    {
        const CRuntimeClass* cls = object ? object->GetRuntimeClass() : nullptr;
        // The asked flag is needed because the remembered class starts as null: without it a first
        // call with a null object would match and return an answer that was never worked out.
        if (!m_bAsked || cls != m_pLastClass) {
            m_pLastClass = cls;
            m_bAnswer = IsNamed(object, m_className);
            m_bAsked = true;
        }
        return m_bAnswer;
    }

private:
    const char* m_className;
    const CRuntimeClass* m_pLastClass = nullptr;
    bool m_bAsked = false;
    bool m_bAnswer = false;
};

bool InsideGroup(const DrawObject* object)
{
    return object->GetOutermostGroup(nullptr) != nullptr;
}

bool HasInlineAnchor(const DrawObject* object)
{
    return object->GetAnchorPlaceHolder() != nullptr;
}

// Inside a form: not a form itself, but enclosed by one.
const DrawObject* EnclosingForm(const DrawObject* object)
{
    if (IsNamed(object, "WebFormObject"))
        return nullptr;
    return object->GetWebFormObject();
}


// Passed to UnionOnSpread as a plain int, where a value that is neither the visible nor the path
// kind means the bounding box.
enum BoxKind
{
    kBoundingBox,
    kVisibleBox,
    kPathBox,
};

} // namespace

Selection::Selection(IDornelDoc* document) : m_pDocument(document)
{
}

// A null object is refused by AddObject and leaves the selection empty.
Selection::Selection(IDornelDoc* document, DrawObject* object) : m_pDocument(document)
{
    AddObject(object, false);
}

Selection::Selection(const Selection& other) : BaseSelection()
{
    *this = other;
}

Selection& Selection::operator=(const Selection& other)
{
    if (this == &other)
        return *this;
    // The list and its counts as they stand: adding each object again would
    // grow and rehash the counts all the way up.
    m_Objects = other.m_Objects;
    m_MemberCounts = other.m_MemberCounts;
    // Derived from the copied list instead of copied: after AddObjectAtFront the source remembers
    // its front object, while the copy remembers its back one.
    m_pLastAdded = m_Objects.empty() ? nullptr : m_Objects.back();
    m_pDocument = other.m_pDocument;
    m_bObjectLevel = other.m_bObjectLevel;
    m_bWholeTable = other.m_bWholeTable;
    // A range is created here only when the source has one to give. Otherwise an existing one is
    // emptied in place and not destroyed, which operator== treats the same as having none.
    if (other.m_pTableSelection && !other.m_pTableSelection->IsEmpty()) {
        EnsureTableSelection();
        *m_pTableSelection = *other.m_pTableSelection;
    } else if (m_pTableSelection) {
        m_pTableSelection->SetEmpty();
    }
    if (other.m_pTextSelection && other.m_pTextSelection->HasPosition()) {
        EnsureTextSelection();
        *m_pTextSelection = *other.m_pTextSelection;
    } else if (m_pTextSelection) {
        m_pTextSelection->SetNoPosition();
    }
    m_bHasCentre = other.m_bHasCentre;
    m_bBoundsValid = other.m_bBoundsValid;
    m_PendingTransform = other.m_PendingTransform;
    m_CachedBounds = other.m_CachedBounds;
    m_Centre = other.m_Centre;
    return *this;
}

Selection::~Selection() = default;

DrawObject* Selection::GetAt(int index) const
{
    // An index outside the list gives null, so the -1 returned by IndexOf can be passed straight
    // in.
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_Objects[static_cast<std::size_t>(index)];
}

int Selection::IndexOf(const DrawObject* object) const
{
    // Asking for membership first spares the linear search for absent objects. For an object added
    // twice, the position found is that of its first occurrence.
    if (!IsSelected(object))
        return -1;
    const auto it = std::find(m_Objects.begin(), m_Objects.end(), object);
    return it == m_Objects.end() ? -1 : static_cast<int>(it - m_Objects.begin());
}

DrawObject* Selection::GetSingleObject() const
{
    return m_Objects.size() == 1 ? m_Objects.front() : nullptr;
}

// What this clears depends on the list at the moment of the call. With exactly one object
// selected, ResetRotationCentre clears the centre stored in that object; otherwise just the
// selection's own flag goes. Moving the call before or after a change of the list therefore
// changes whose centre is lost.
void Selection::ResetMembershipState()
{
    ResetRotationCentre();
    ResetCachedState();
}

// Returns the new index, or -1 when nothing was added. The reset comes first, so it happens even
// when the object is then refused.
int Selection::AddObject(DrawObject* object, bool force)
{
    ResetMembershipState();
    return AddCollectedObject(object, force);
}

void Selection::AddObjectAtFront(DrawObject* object)
{
    if (!object || IsSelected(object))
        return;
    ResetMembershipState();
    AddCollectedObjectAtFront(object);
}

// Adds without touching bounds, pending transform or centre, so a caller adding this way must
// reset them itself, as AddObject does. Force skips the membership test and lets the same object
// in twice; null is refused either way.
int Selection::AddCollectedObject(DrawObject* object, bool force)
{
    if (!object || (!force && IsSelected(object)))
        return -1;
    m_pLastAdded = object;
    m_Objects.push_back(object);
    CountIn(object);
    return GetCount() - 1;
}

void Selection::AddCollectedObjectAtFront(DrawObject* object)
{
    if (!object || IsSelected(object))
        return;
    m_pLastAdded = object;
    // Inserting at the front moves the other entries up by one, so indices obtained earlier no
    // longer fit.
    m_Objects.insert(m_Objects.begin(), object);
    CountIn(object);
}

void Selection::ClearCollected()
{
    m_Objects.clear();
    m_MemberCounts.clear();
    m_pLastAdded = nullptr;
}

void Selection::CountIn(const DrawObject* object)
{
    ++m_MemberCounts[object];
}

// The entry goes when the count reaches zero. An object added twice by force has count 2; removing
// one occurrence leaves 1, matching the one still in the list.
void Selection::CountOut(const DrawObject* object)
{
    const auto it = m_MemberCounts.find(object);
    if (it != m_MemberCounts.end() && --it->second == 0)
        m_MemberCounts.erase(it);
}

// False only when no selected object is an ancestor or a descendant of
// this one; the descendants are searched while they are fewer than the
// selected objects, so that a large group costs no more than the list.
bool Selection::MayHoldRelativeOf(const DrawObject* object) const
{
    // Nodes that are not drawing objects are passed over and do not end the climb, so a selected
    // ancestor above them is still found.
    for (const Tree* parent = object->GetParent(); parent; parent = parent->GetParent())
        if (const auto* drawable = dynamic_cast<const DrawObject*>(parent); drawable && IsSelected(drawable))
            return true;
    std::vector<const Tree*> pending{object};
    std::size_t budget = m_Objects.size();
    while (!pending.empty()) {
        const Tree* node = pending.back();
        pending.pop_back();
        for (const Tree* child = node->GetFirstChild(); child; child = child->GetNextSibling()) {
            // Running out of budget answers true, meaning "perhaps": with 3 selected objects, the
            // fourth descendant looked at ends the search. The caller must then make the exact
            // test itself.
            if (budget-- == 0)
                return true;
            if (const auto* drawable = dynamic_cast<const DrawObject*>(child); drawable && IsSelected(drawable))
                return true;
            // Pushed whether or not it is a drawing object, since drawing objects may lie beneath
            // it.
            pending.push_back(child);
        }
    }
    return false;
}

// The index must be valid. The pointer is compared and counted out before the erase, after which
// the slot holds another object or none. Cached state is left to the caller, so that a loop of
// removals can reset once.
void Selection::RemoveAt(std::size_t index)
{
    if (m_Objects[index] == m_pLastAdded)
        m_pLastAdded = nullptr;
    CountOut(m_Objects[index]);
    m_Objects.erase(m_Objects.begin() + static_cast<std::ptrdiff_t>(index));
}

// Takes out the first occurrence and returns the index it had. When the object is not selected it
// returns -1 and leaves the cached state alone.
int Selection::RemoveObject(DrawObject* object)
{
    const int index = IndexOf(object);
    if (index < 0)
        return -1;
    RemoveAt(static_cast<std::size_t>(index));
    ResetMembershipState();
    return index;
}

void Selection::RemoveObjects(const Selection& objects)
{
    // Removing a selection from itself would erase from the list the loop below is walking and
    // invalidate its iterators, so that case becomes a Clear.
    if (&objects == this) {
        Clear();
        return;
    }
    for (DrawObject* object : objects.m_Objects)
        RemoveObject(object);
    ResetMembershipState();
}

bool Selection::RemoveObjectsOnLayer(const Layer* layer)
{
    bool removed = false;
    // Walks from the back so that an erase shifts just the entries already looked at. The test
    // before the decrement ends the loop at zero without the unsigned index wrapping into the
    // body.
    for (std::size_t i = m_Objects.size(); i-- > 0;) {
        if (m_Objects[i]->GetLayer() == layer) {
            RemoveAt(i);
            removed = true;
        }
    }
    if (removed)
        ResetMembershipState();
    return removed;
}

bool Selection::Clear()
{
    if (m_Objects.empty())
        return false;
    // The list must be emptied before the reset. Done the other way round, a selection of one
    // object would have that object's own rotation centre cleared merely because it was
    // deselected.
    ClearCollected();
    ResetMembershipState();
    return true;
}

// Returns whether the selection changed. Replace empties the list first, toggle removes an object
// that is already selected, and without either an object already selected stays as it is.
bool Selection::Select(DrawObject* object, bool replace, bool toggle, bool sort)
{
    bool changed = false;
    if (replace) {
        // Replacing a lone object with itself changes nothing, even when toggle is set, and keeps
        // its rotation centre.
        if (m_Objects.size() == 1 && m_Objects.front() == object)
            return false;
        changed = Clear();
    } else if (IsInsideThreeD()) {
        // Adding to the shape inside a 3-D object selects the 3-D object.
        DrawObject* inner = m_Objects.front();
        auto* threeD = inner->GetParentDrawObject();
        RemoveObject(inner);
        // When the object asked for is the 3-D object itself, it is left for the code below to
        // add. Adding it here would make it count as selected already, and with toggle set it
        // would be removed again at once.
        if (threeD != object)
            AddObject(threeD, false);
    }
    if (!IsSelected(object)) {
        // A null object adds nothing; with replace the call amounts to a Clear, and the result
        // says whether there was something to clear.
        if (!object)
            return changed;
        // Three tests from cheap to costly. An object with no children, group or inline anchor
        // skips the search; MayHoldRelativeOf then rules out most of the remaining work; the loop
        // makes the exact check. After replace the list is empty, so there are no relatives to
        // look for.
        if (!replace && (object->GetFirstChild() || InsideGroup(object) || HasInlineAnchor(object)) &&
            MayHoldRelativeOf(object)) {
            // A group and its members are never selected together.
            for (std::size_t i = m_Objects.size(); i-- > 0;) {
                DrawObject* other = m_Objects[i];
                if (other->HasAncestor(object) || object->HasAncestor(other))
                    RemoveObject(other);
            }
        }
        // Forced because membership has just been ruled out, which saves a second test.
        AddObject(object, true);
        changed = true;
    } else if (toggle) {
        RemoveObject(object);
        changed = true;
    }
    if (!changed)
        return false;
    if (sort)
        SortBySpread();
    // AddObject reset the state before the object went in; this reset sees the final list. If one
    // object is now selected, its own rotation centre is cleared.
    ResetMembershipState();
    return changed;
}

// A null spread takes the objects of the source whatever spread they are on. Those already
// selected are not added twice.
void Selection::AddObjectsOnSpread(const Selection& source, const Spread* spread)
{
    ResetMembershipState();
    for (DrawObject* object : source.m_Objects)
        if (!spread || object->GetSpread() == spread)
            AddObject(object, false);
    SortBySpread();
}

bool Selection::ContainsAnyOf(const Selection* other) const
{
    if (m_Objects.empty() || !other)
        return false;
    // The list is known not to be empty here, so a selection always shares an object with itself.
    if (other == this)
        return true;
    return std::any_of(other->m_Objects.begin(), other->m_Objects.end(),
                       [this](const DrawObject* object) { return IsSelected(object); });
}

void Selection::SetLabel(const CString& text)
{
    for (DrawObject* object : m_Objects)
        object->SetLabel(text);
}

void Selection::SortBySpread()
{
    // The order of CompareSpreads, with each object's spread looked up once
    // rather than at every comparison: the lookup climbs the tree.
    struct Keyed
    {
        bool onSpread;
        int spreadNumber;
        DrawObject* object;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(m_Objects.size());
    for (DrawObject* object : m_Objects) {
        const Spread* spread = SpreadOf(object);
        // The number 0 for an object without a spread is a filler: the flag is compared first, so
        // it never meets a real number. A list with spreads 2, none, -1, 0 comes out as none, -1,
        // 0, 2.
        keyed.push_back({spread != nullptr, spread ? spread->GetSpreadNumber() : 0, object});
    }
    const auto before = [](const Keyed& a, const Keyed& b) {
        return a.onSpread != b.onSpread ? !a.onSpread : a.spreadNumber < b.spreadNumber;
    };
    // GetFirstSpread calls this each time, so a list already in order returns without being
    // rewritten.
    if (std::is_sorted(keyed.begin(), keyed.end(), before))
        return;
    // Stable, so objects on the same spread keep their relative order. Cached bounds and centre
    // stay as they are, since membership has not changed.
    std::stable_sort(keyed.begin(), keyed.end(), before);
    for (std::size_t i = 0; i < keyed.size(); ++i)
        m_Objects[i] = keyed[i].object;
}

void Selection::SortIntoPageOrder()
{
    // Spread order decides first, and the page index breaks ties within a spread. Two objects
    // without a spread count as equal and keep their order, there being no spread to ask for a
    // page.
    std::stable_sort(m_Objects.begin(), m_Objects.end(), [](DrawObject* a, DrawObject* b) {
        const int bySpread = CompareSpreads(a, b);
        if (bySpread != 0 || !SpreadOf(a))
            return bySpread < 0;
        auto* spread = const_cast<Spread*>(SpreadOf(a));
        return spread->GetPageIndexOfObject(a, false) < spread->GetPageIndexOfObject(b, false);
    });
}

// Not const, because it sorts the list. Null comes back for an empty selection and also when an
// object without a spread is selected, as such objects sort to the front.
Spread* Selection::GetFirstSpread()
{
    if (m_Objects.empty())
        return nullptr;
    SortBySpread();
    return const_cast<Spread*>(SpreadOf(m_Objects.front()));
}

// Finds the run of the given spread and returns the spread of the first object after it, so the
// list must be sorted, normally by GetFirstSpread. For spreads 1, 1, 2, asking after 1 gives 2 and
// asking after 2 gives null. Unsorted as 1, 2, 1, the answers would alternate and a loop would not
// end.
Spread* Selection::GetNextSpread(const Spread* spread) const
{
    auto it = std::find_if(m_Objects.begin(), m_Objects.end(),
                           [spread](const DrawObject* object) { return object->GetSpread() == spread; });
    if (it == m_Objects.end())
        return nullptr;
    it = std::find_if(it, m_Objects.end(),
                      [spread](const DrawObject* object) { return object->GetSpread() != spread; });
    return it == m_Objects.end() ? nullptr : const_cast<Spread*>(SpreadOf(*it));
}

DrawObject* Selection::GetFirstObjectOnSpread(const Spread* spread) const
{
    for (DrawObject* object : m_Objects)
        if (object->GetSpread() == spread)
            return object;
    return nullptr;
}

DrawObject* Selection::GetLastObjectOnSpread(const Spread* spread) const
{
    for (auto it = m_Objects.rbegin(); it != m_Objects.rend(); ++it)
        if ((*it)->GetSpread() == spread)
            return *it;
    return nullptr;
}

DrawObject* Selection::GetNextObjectOnSpread(const DrawObject* object) const
{
    int index = g_nNextOnSpreadIndex;
    // The shared index is just a hint, possibly left by another selection or an older list. It is
    // used when it is in range and its entry is the object asked about; otherwise IndexOf searches
    // for the position.
    if (index < 0 || index >= GetCount() || m_Objects[static_cast<std::size_t>(index)] != object)
        index = IndexOf(object);
    if (index < 0)
        return nullptr;
    // Searched forward, so that a list not sorted by spread still yields
    // every object of the spread; after sorting this is the next entry.
    const DrawObject* spread = object->GetSpread();
    for (int i = index + 1; i < GetCount(); ++i) {
        DrawObject* next = m_Objects[static_cast<std::size_t>(i)];
        if (next->GetSpread() == spread) {
            g_nNextOnSpreadIndex = i;
            return next;
        }
    }
    return nullptr;
}

int Selection::CountObjectsOnSpread(const Spread* spread) const
{
    return static_cast<int>(std::count_if(m_Objects.begin(), m_Objects.end(),
                                           [spread](const DrawObject* object) { return object->GetSpread() == spread; }));
}

// Sorts the list through GetFirstSpread, and gives 0 whenever that returns null.
int Selection::CountSpreads()
{
    int count = 0;
    for (Spread* spread = GetFirstSpread(); spread; spread = GetNextSpread(spread))
        ++count;
    return count;
}

bool Selection::SpansSpreads()
{
    Spread* first = GetFirstSpread();
    return first && GetNextSpread(first) != nullptr;
}

// Fewer than two objects give false. A missing spread is compared like the others, so two objects
// without one count as being on the same spread.
bool Selection::AllOnDifferentSpreads() const
{
    if (m_Objects.size() < 2)
        return false;
    std::vector<const DrawObject*> spreads;
    for (const DrawObject* object : m_Objects) {
        const DrawObject* spread = object->GetSpread();
        if (std::find(spreads.begin(), spreads.end(), spread) != spreads.end())
            return false;
        spreads.push_back(spread);
    }
    return true;
}

// Leaves the list in page order as a lasting effect. An empty selection throws; a first object
// without a spread gives -1.
int Selection::GetFirstPageIndex()
{
    if (m_Objects.empty())
        AfxThrowInvalidArgException();
    SortIntoPageOrder();
    DrawObject* first = m_Objects.front();
    auto* spread = const_cast<Spread*>(SpreadOf(first));
    return spread ? spread->GetPageIndexOfObject(first, false) : -1;
}

void Selection::MoveContainersLast()
{
    NamedClassTest isMergeArea("MergeArea");
    // find_if takes its predicate by value, so std::ref keeps the remembered class in the one test
    // object instead of in a copy.
    const auto mergeArea = std::find_if(m_Objects.begin(), m_Objects.end(), std::ref(isMergeArea));
    if (mergeArea != m_Objects.end())
        std::rotate(mergeArea, mergeArea + 1, m_Objects.end());
    NamedClassTest isForm("WebFormObject");
    // Run after the merge area has moved, so forms end up behind it. Form, area, a, b first
    // becomes form, a, b, area and then a, b, area, form; the stable partition keeps the remaining
    // order.
    std::stable_partition(m_Objects.begin(), m_Objects.end(), [&isForm](const DrawObject* o) { return !isForm(o); });
}

// Adds local transforms from the object outward and stops before the ancestor, whose own transform
// is not included. The climb also ends at the root or at the first node that is not a drawing
// object, so an ancestor not on the path does not loop.
V2DLtGeneral Selection::GetTransformToAncestor(const DrawObject* object, const Tree* ancestor)
{
    V2DLtGeneral transform;
    for (const Tree* node = object; node && node != ancestor; node = node->GetParent()) {
        const auto* drawable = dynamic_cast<const DrawObject*>(node);
        if (!drawable)
            break;
        transform += drawable->GetLocalTransform();
    }
    return transform;
}

CRect Selection::GetBounds()
{
    if (m_Objects.empty())
        return CRect(0, 0, 0, 0);
    // A single object's box is worked out anew on each call and never cached, so changes to the
    // object show at once.
    if (DrawObject* single = GetSingleObject()) {
        CRect box = single->GetBBox(true);
        GetTransformToAncestor(single, single->GetSpread()).ApplyTo(static_cast<RECT&>(box));
        // A transform that turns or mirrors can swap the edges; normalizing puts left before right
        // and top before bottom again.
        box.NormalizeRect();
        return box;
    }
    if (!m_bBoundsValid) {
        // Covers the objects on the first object's spread; those on other spreads do not enlarge
        // the box.
        m_CachedBounds = GetBoundsOnSpread(SpreadOf(m_Objects.front()), V2DLtGeneral());
        m_bBoundsValid = true;
    }
    return m_CachedBounds;
}

CRect Selection::UnionOnSpread(const Spread* spread, const V2DLtGeneral& transform, int kind) const
{
    VCRect result;
    for (DrawObject* object = GetFirstObjectOnSpread(spread); object; object = GetNextObjectOnSpread(object)) {
        VCRect box = kind == kVisibleBox ? object->GetVisibleBBox(true)
                     : kind == kPathBox  ? object->GetPathBBox(true)
                                         : object->GetBBox(true);
        // A box without area is left out, so that its position does not stretch the union.
        if (box.IsDefault() || box.IsRectEmpty())
            continue;
        V2DLtGeneral toSpread = object->GetWorldTransform();
        // The caller's transform is added after the object's world transform, so it acts on
        // coordinates already outside the object.
        toSpread += transform;
        toSpread.ApplyTo(static_cast<RECT&>(box));
        box.Normalize();
        result.Union(box);
    }
    // If no box took part, the union is still in its default state and callers get a zero
    // rectangle instead.
    return result.IsDefault() ? CRect(0, 0, 0, 0) : CRect(result);
}

CRect Selection::GetBoundsOnSpread(const Spread* spread, const V2DLtGeneral& transform) const
{
    return UnionOnSpread(spread, transform, kBoundingBox);
}

CRect Selection::GetBoundsOnSpreadEx(const Spread* spread, const V2DLtGeneral& transform) const
{
    return UnionOnSpread(spread, transform, kVisibleBox);
}

CRect Selection::GetPathBoundsOnSpread(const Spread* spread, const V2DLtGeneral& transform) const
{
    return UnionOnSpread(spread, transform, kPathBox);
}

// For several objects this is the pending transform followed by that of the first spread, and
// asking sorts the list.
V2DLtGeneral Selection::GetTransform()
{
    if (DrawObject* single = GetSingleObject())
        return single->GetWorldTransform();
    V2DLtGeneral transform = m_PendingTransform;
    if (Spread* spread = GetFirstSpread())
        transform += spread->GetWorldTransform();
    return transform;
}

V2DLtGeneral Selection::GetPendingTransform() const
{
    return m_Objects.size() < 2 ? V2DLtGeneral() : m_PendingTransform;
}

// Ignored unless at least two objects are selected, to match GetPendingTransform, which then
// answers with a default transform.
void Selection::SetPendingTransform(const V2DLtGeneral& transform)
{
    if (m_Objects.size() > 1)
        m_PendingTransform = transform;
}

void Selection::ResetCachedState()
{
    // The old rectangle stays in place but is not used; GetBounds rebuilds it on the next call
    // with several objects.
    m_bBoundsValid = false;
    m_PendingTransform.SetToIdentity();
}

bool Selection::HasCachedBounds() const
{
    return m_Objects.size() != 1 && m_bBoundsValid;
}

// GetBounds returns this rectangle for two or more objects until the state is reset. For one
// object it is ignored.
void Selection::SetCachedBounds(const CRect& bounds)
{
    m_CachedBounds = bounds;
    m_bBoundsValid = true;
}

const V2DLtScale& Selection::GetScale() const
{
    if (DrawObject* single = GetSingleObject())
        return single->GetScale();
    // Returned by reference, so the value must outlive the call; hence the static.
    static const V2DLtScale identity;
    return identity;
}

bool Selection::HasRotationCentre() const
{
    if (DrawObject* single = GetSingleObject())
        return single->HasRotationCentre();
    return m_bHasCentre;
}

void Selection::SetRotationCentre(const CPoint& point)
{
    if (DrawObject* single = GetSingleObject()) {
        CPoint local = point;
        // A lone object stores its centre in its own coordinates, so the point is taken back
        // through the inverse of its world transform. With several objects the point is kept as
        // given.
        single->GetWorldTransform().GetInverse().ApplyTo(static_cast<POINT&>(local));
        single->SetRotationCentre(local);
        return;
    }
    m_Centre = point;
    m_bHasCentre = true;
}

void Selection::ResetRotationCentre()
{
    if (DrawObject* single = GetSingleObject()) {
        single->ClearRotationCentre();
        return;
    }
    m_bHasCentre = false;
}

CPoint Selection::GetRotationCentre()
{
    if (DrawObject* single = GetSingleObject()) {
        CPoint centre = single->GetRotationCentre();
        GetTransformToAncestor(single, single->GetSpread()).ApplyTo(static_cast<POINT&>(centre));
        return centre;
    }
    // Without a set centre the middle of the bounds is used, and the flag stays off, so the answer
    // keeps following the bounds on later calls.
    if (!m_bHasCentre)
        m_Centre = GetBounds().CenterPoint();
    return m_Centre;
}

void Selection::TransformRotationCentre(const V2DLtBase& transform)
{
    // A centre that was not set needs no transforming, as it is derived from the bounds when asked
    // for.
    if (m_Objects.size() > 1 && m_bHasCentre)
        transform.ApplyTo(static_cast<POINT&>(m_Centre));
}

// Codes 0 to 8 name points of the box and 9 the rotation centre; others give (-1, -1).
CPoint Selection::GetAnchorPoint(int code)
{
    if (code == 9)
        return GetRotationCentre();
    if (code < 0 || code > 8)
        return CPoint(-1, -1);
    if (DrawObject* single = GetSingleObject()) {
        // The point is picked on the object's own box and then transformed, so for a turned object
        // it lies on the turned box and not on the upright one that GetBounds returns.
        CPoint point = GetBoxPoint(single->GetBBox(true), code);
        GetTransformToAncestor(single, GetFirstSpread()).ApplyTo(static_cast<POINT&>(point));
        return point;
    }
    return GetBoxPoint(GetBounds(), code);
}

// The inverse of SetRotationCentreAnchor: 10 means no centre is set, 0 to 8 the box point it
// coincides with, and 9 a centre elsewhere.
int Selection::GetRotationCentreAnchor()
{
    if (!HasRotationCentre())
        return 10;
    const CPoint centre = GetRotationCentre();
    // The order settles ties. On a very small box several points can fall on the same coordinates,
    // and the first code listed wins, so 4 goes before the rest.
    for (int code : {4, 0, 5, 2, 8, 3, 6, 1, 7})
        if (GetAnchorPoint(code) == centre)
            return code;
    return 9;
}

// Expects 0 to 10. Code 10 drops the centre and 9 leaves it where it is; a code outside the range
// would put the centre at (-1, -1), the answer GetAnchorPoint gives for it.
void Selection::SetRotationCentreAnchor(int code)
{
    if (code == 10)
        ResetRotationCentre();
    else if (code != 9)
        SetRotationCentre(GetAnchorPoint(code));
}

bool Selection::IsRotationCentreAtAnchor()
{
    // Also true when no centre is set, because the code is then 10.
    return GetRotationCentreAnchor() != 9;
}

// Created on first need, so the pointer may be null and other methods test it before use.
void Selection::EnsureTextSelection()
{
    if (!m_pTextSelection)
        m_pTextSelection = std::make_unique<Story::CSelection>();
}

void Selection::EnsureTableSelection()
{
    if (!m_pTableSelection)
        m_pTableSelection = std::make_unique<Table::CSelection>();
}

bool Selection::IsObjectLevel() const
{
    // The flag decides just for an empty selection or a lone object that is not a group; several
    // objects count as object level regardless.
    if (m_bObjectLevel || m_Objects.size() > 1)
        return true;
    const DrawObject* single = GetSingleObject();
    return single && single->IsGroup();
}

bool Selection::CanTransformAll() const
{
    // Besides giving the answer for an empty selection, this protects the front() call at the end.
    if (m_Objects.empty())
        return true;
    if (!ShareParent())
        return false;
    if (!std::all_of(m_Objects.begin(), m_Objects.end(), [](DrawObject* o) { return o->CanRotate(); }))
        return false;
    // Testing the first object's parent is enough, because ShareParent has shown that the others
    // have the same one.
    return !IsThreeD(m_Objects.front()->GetParent());
}

bool Selection::CanTransformOnOneSpread() const
{
    if (!CanTransformAll())
        return false;
    return std::all_of(m_Objects.begin(), m_Objects.end(), [this](const DrawObject* o) {
        return o->GetSpread() == m_Objects.front()->GetSpread();
    });
}

bool Selection::CanResizeFreely() const
{
    for (DrawObject* object : m_Objects) {
        if (!object->CanResizeFreely())
            return false;
        // A rotated object can be resized freely on its own but not as one of several. Returning
        // here skips nothing, since with a size of 1 there is no further object.
        if (object->GetLocalTransform().GetRotation() != 0.0)
            return m_Objects.size() == 1;
    }
    return true;
}

namespace {

// Empty: true; one object: its answer; several: any object's.
template <typename Test> bool AnyCan(const std::vector<DrawObject*>& objects, Test test)
{
    return objects.empty() || std::any_of(objects.begin(), objects.end(), test);
}

bool AnyHtmlTextBelow(const Tree* node)
{
    for (const Tree* child = node->GetFirstChild(); child; child = child->GetNextSibling()) {
        const auto* drawable = dynamic_cast<const DrawObject*>(child);
        if (drawable && (drawable->IsHtmlText() || AnyHtmlTextBelow(drawable)))
            return true;
    }
    return false;
}

} // namespace

bool Selection::CanHaveFill() const
{
    return AnyCan(m_Objects, [](const DrawObject* o) { return o->CanHaveFill(); });
}

bool Selection::CanHaveTransparency() const
{
    return AnyCan(m_Objects, [](const DrawObject* o) { return o->CanHaveTransparency(); });
}

bool Selection::CanHaveLine() const
{
    return AnyCan(m_Objects, [](const DrawObject* o) { return o->CanHaveLineAndBorder(); });
}

bool Selection::AllCanHaveLine() const
{
    return std::all_of(m_Objects.begin(), m_Objects.end(), [](const DrawObject* o) { return o->CanHaveLineAndBorder(); });
}

bool Selection::AllHtmlText() const
{
    // Empty gives false here, unlike AllCanHaveLine, where all_of over an empty list gives true.
    return !m_Objects.empty() &&
           std::all_of(m_Objects.begin(), m_Objects.end(), [](const DrawObject* o) { return o->IsHtmlText(); });
}

bool Selection::AnyHtmlText() const
{
    return std::any_of(m_Objects.begin(), m_Objects.end(), [](const DrawObject* o) {
        // Children are searched only for groups; another kind of object answers for itself alone.
        return o->IsHtmlText() || (o->IsGroup() && AnyHtmlTextBelow(o));
    });
}

bool Selection::HasLockedObjects() const
{
    return std::any_of(m_Objects.begin(), m_Objects.end(), [](const DrawObject* o) { return o->IsLocked(); });
}

bool Selection::HasInlineObjects() const
{
    return std::any_of(m_Objects.begin(), m_Objects.end(), HasInlineAnchor);
}

bool Selection::HasGroupedOrInlineObjects() const
{
    return std::any_of(m_Objects.begin(), m_Objects.end(),
                       [](const DrawObject* o) { return InsideGroup(o) || HasInlineAnchor(o); });
}

bool Selection::IsInsideThreeD() const
{
    const DrawObject* single = GetSingleObject();
    return single && IsThreeD(single->GetParent());
}

bool Selection::IsSingleOnSpecialSpread() const
{
    const Spread* spread = SpreadOf(GetSingleObject());
    return spread && spread->GetSpreadNumber() == -1;
}

bool Selection::ShareParent() const
{
    // front() is reached only from inside the test, which does not run for an empty list, so empty
    // gives true. Objects without a parent count as sharing one.
    return std::all_of(m_Objects.begin(), m_Objects.end(),
                       [this](const DrawObject* o) { return o->GetParent() == m_Objects.front()->GetParent(); });
}

bool Selection::SelectsAllSiblings() const
{
    if (!ShareParent())
        return false;
    if (m_Objects.empty())
        return true;
    const Tree* parent = m_Objects.front()->GetParent();
    int children = 0;
    // Without a parent the count stays 0, so a selection that is not empty answers false. With a
    // parent of 3 children, selecting 2 gives false and selecting 3 gives true.
    if (parent)
        for (const Tree* child = parent->GetFirstChild(); child; child = child->GetNextSibling())
            ++children;
    return GetCount() == children;
}

// True when some objects are inside a form and others outside, or when two different forms enclose
// them. A form itself counts as outside, since EnclosingForm gives null for it.
bool Selection::MixesWebForms() const
{
    bool seenOutside = false;
    bool seenInside = false;
    const DrawObject* form = nullptr;
    for (const DrawObject* object : m_Objects) {
        if (const DrawObject* enclosing = EnclosingForm(object)) {
            if (seenOutside || (seenInside && enclosing != form))
                return true;
            seenInside = true;
            form = enclosing;
        } else {
            if (seenInside)
                return true;
            seenOutside = true;
        }
    }
    return false;
}

bool Selection::AllGroupable() const
{
    return std::none_of(m_Objects.begin(), m_Objects.end(), [](const DrawObject* o) {
        return dynamic_cast<const WarpObject*>(o->GetParent()) || IsNamed(o, "MergeArea") || HasInlineAnchor(o);
    });
}

bool Selection::CanGroup()
{
    // Rejects an empty selection and one holding an object without a spread. It also sorts the
    // list, which is why this question is not const.
    if (!GetFirstSpread())
        return false;
    if (SpansSpreads() || MixesWebForms() || IsInsideThreeD() || !AllGroupable())
        return false;
    // Objects already in a group may be grouped again when they share a parent and leave a sibling
    // out: 2 of 3 members pass, while 3 of 3 are refused, as the new group would hold just what
    // the old one does.
    if (HasGroupedOrInlineObjects() && (!ShareParent() || SelectsAllSiblings()))
        return false;
    return true;
}

DrawObject* Selection::GetMergeArea() const
{
    for (DrawObject* object : m_Objects)
        if (DrawObject* area = object->GetMergeArea())
            return area;
    return nullptr;
}

bool Selection::CanScaleWidth() const
{
    DrawObject* single = GetSingleObject();
    // A path at most 1 wide is refused. This limit applies to a lone object; an empty or multiple
    // selection passes.
    return !single || single->GetPathBBox(true).Width() > 1;
}

bool Selection::CanScaleHeight() const
{
    DrawObject* single = GetSingleObject();
    return !single || single->GetPathBBox(true).Height() > 1;
}

bool Selection::PrefersProportionalResize(CSize& size) const
{
    DrawObject* single = GetSingleObject();
    return single && single->PrefersProportionalResize(size);
}

DWORD Selection::GetLayerColour() const
{
    // There is no first object to ask in an empty selection, so it throws; callers must check
    // beforehand.
    if (m_Objects.empty())
        AfxThrowInvalidArgException();
    return m_Objects.front()->GetLayerColour();
}

void Selection::InvalidatePreviews()
{
    for (DrawObject* object : m_Objects)
        object->InvalidatePreview(0);
}

namespace {

// Counts the node itself and its descendants, so a group of two simple shapes gives 3.
// UpdatePreviews uses the number as its limit of tries.
int CountDrawables(const Tree* node)
{
    int count = 1;
    for (const Tree* child = node->GetFirstChild(); child; child = child->GetNextSibling())
        count += CountDrawables(child);
    return count;
}

} // namespace

void Selection::UpdatePreviews()
{
    int dpi = 96;
    // Without an attributes manager the 96 set above remains in force.
    if (VCAttributesMgr* attributes = ModelServices::GetAppAttributes())
        attributes->Get(CString(u"Effect Screen DPI"), dpi);
    for (DrawObject* object : m_Objects) {
        // Each call brings one stale part up to date; a preview held back by
        // its delay would never be, so the tries are bounded by the parts.
        for (int tries = CountDrawables(object); tries > 0 && !object->IsPreviewUpToDate(); --tries)
            object->UpdatePreview(dpi, false);
    }
}

void Selection::UpdateTextWrap()
{
    for (const auto& [spread, object] : GetWrapSpreads())
        spread->UpdateTextWrap(object);
}

std::vector<std::pair<Spread*, DrawObject*>> Selection::GetWrapSpreads() const
{
    // A spread recomputes its whole wrap whichever object changed, so each
    // goes once; it is told of a wrapping object when it has one, so that a
    // master still passes the change on to its pages.
    std::vector<std::pair<Spread*, DrawObject*>> spreads;
    for (DrawObject* object : m_Objects) {
        if (HasInlineAnchor(object))
            continue;
        auto* spread = const_cast<Spread*>(SpreadOf(object));
        if (!spread)
            continue;
        auto seen = std::find_if(spreads.begin(), spreads.end(), [spread](const auto& entry) { return entry.first == spread; });
        // For objects X without wrap, then Y and Z with wrap on one spread, X is entered first, Y
        // replaces it, and Z changes nothing because the entry already wraps.
        if (seen == spreads.end())
            spreads.emplace_back(spread, object);
        else if (seen->second->GetWrapOutline().IsNoWrap() && !object->GetWrapOutline().IsNoWrap())
            seen->second = object;
    }
    return spreads;
}

void Selection::AddTextToSelection(Story::CSelection* text, int flags)
{
    for (DrawObject* object : m_Objects)
        object->AddTextToSelection(text, flags);
}

// Uses the duplicator when there is one that handles this document, and copying through properties
// otherwise. The target must be another selection, as both ways clear it before reading this one.
bool Selection::DuplicateInto(Selection& copies) const
{
    IObjectDuplicator* duplicator = IObjectDuplicator::Get();
    if (!duplicator || !duplicator->Handles(m_pDocument))
        return CopyPropertiesInto(copies);
    copies.Clear();
    copies.m_pDocument = m_pDocument;
    return duplicator->DuplicateObjects(copies, *this, m_pDocument);
}

bool Selection::CopyPropertiesInto(Selection& copies) const
{
    copies.Clear();
    copies.m_pDocument = m_pDocument;
    // The document answers the pass's services (export names, progress)
    // when it offers them.
    VCClassPropertySession pass(dynamic_cast<IDocument*>(m_pDocument));
    VCClassProperty* root = pass.GetRoot();
    // Each object is written as an item under the root and read back below as a new object, so a
    // copy carries what the object puts into its properties.
    for (DrawObject* object : m_Objects)
        root->AddChild(u"_item")->PutObject(object->GetOutputRuntimeClassName(), object);
    QVector<IClassProperty*> items;
    root->GetChildren(u"_item", items);
    for (IClassProperty* item : items) {
        IPropHandler* taken = nullptr;
        if (!item->TakeObject(taken, RUNTIME_CLASS(DrawObject)) || !taken)
            continue;
        auto* copy = dynamic_cast<DrawObject*>(taken);
        if (!copy) {
            // The object has already been taken out of the item, so one of the wrong type is
            // handed back for disposal before moving on.
            item->DiscardObject(taken);
            continue;
        }
        copies.AddObject(copy, true);
    }
    // False when an object could not be copied; the target then still holds the copies that
    // succeeded.
    return copies.GetCount() == GetCount();
}

void Selection::Validate()
{
    // The list is saved because the visitor works on this selection directly. The inner block ends
    // the visitor's life before the comparison, so changes made by its destructor count too.
    const std::vector<DrawObject*> before = m_Objects;
    {
        SelectionVisitor visitor(*this);
        if (m_pDocument)
            visitor.VisitDocument(m_pDocument);
    }
    ForgetStateIfChanged(before);
}

// The comparison includes order, so the same objects in another order also lose the state. The
// flag is cleared directly because ResetRotationCentre would, for a single object, clear the
// object's own centre.
void Selection::ForgetStateIfChanged(const std::vector<DrawObject*>& before)
{
    // Only the selection's own state: an object's centre is the document's.
    if (m_Objects == before)
        return;
    m_bHasCentre = false;
    ResetCachedState();
}

void Selection::ValidateForView(IDornelView* view)
{
    // A missing view is reported and the selection stays as it was, since there is no current
    // spread to check against.
    if (!view) {
        VCAssertFailed("Verify failed", "Selection::ValidateForView", "Selection", 418);
        return;
    }
    const std::vector<DrawObject*> before = m_Objects;
    {
        SelectionVisitor visitor(*this);
        // Visits the view's current spread and the document's special spread 0, not the whole
        // document as Validate does. Either may be missing and is then skipped.
        if (Spread* current = view->GetCurrentSpread())
            visitor.VisitSpread(current);
        if (m_pDocument)
            if (Spread* pasteboard = m_pDocument->GetSpecialSpread(0))
                visitor.VisitSpread(pasteboard);
    }
    ForgetStateIfChanged(before);
}

// Compares the objects in order, the table and text ranges and the object level flag. Document,
// bounds, pending transform and rotation centre do not take part.
bool Selection::operator==(const Selection& other) const
{
    if (m_Objects != other.m_Objects)
        return false;
    // A missing range and an empty one count as equal, because the ranges are compared only if at
    // least one side has something in it. If one side has a range and the other has no table
    // selection at all, they differ.
    const bool tableRange = (m_pTableSelection && !m_pTableSelection->IsEmpty()) ||
                            (other.m_pTableSelection && !other.m_pTableSelection->IsEmpty());
    if (tableRange &&
        (!m_pTableSelection || !other.m_pTableSelection || !(*m_pTableSelection == *other.m_pTableSelection)))
        return false;
    const bool textRange = (m_pTextSelection && m_pTextSelection->HasPosition()) ||
                           (other.m_pTextSelection && other.m_pTextSelection->HasPosition());
    if (textRange && (!m_pTextSelection || !other.m_pTextSelection || *m_pTextSelection != *other.m_pTextSelection))
        return false;
    return m_bObjectLevel == other.m_bObjectLevel;
}

#pragma once

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/mfc/CObject.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"

class DrawObject;
class IDornelDoc;
class IDornelView;
class Layer;
class Spread;
class Tree;
class V2DLtBase;
namespace Story {
class CSelection;
}
namespace Table {
class CSelection;
}

// The data-free base of the view's selection, made by its run-time class.
class BaseSelection : public CObject
{
    DECLARE_DYNCREATE(BaseSelection)
};

// The objects an edit acts on, in selection order, with the document they
// belong to, plus what belongs to the selection as a whole: a text range, a
// cell range, the object-level flag and, for several objects, a rotation
// centre, a pending transform and cached bounds. The objects are not owned.
// Every change of membership forgets the centre, the pending transform and
// the cached bounds (for one object, its own custom centre).
class Selection : public BaseSelection
{
    DECLARE_DYNCREATE(Selection)

public:
    explicit Selection(IDornelDoc* document = nullptr);
    Selection(IDornelDoc* document, DrawObject* object);
    Selection(const Selection& other);
    Selection& operator=(const Selection& other);
    ~Selection() override;

    IDornelDoc* GetDocument() const { return m_pDocument; }

    // Membership.
    int GetCount() const { return static_cast<int>(m_Objects.size()); }
    bool IsEmpty() const { return m_Objects.empty(); }
    // Null for an index out of range.
    DrawObject* GetAt(int index) const;
    // -1 when absent or null.
    int IndexOf(const DrawObject* object) const;
    bool IsSelected(const DrawObject* object) const { return m_MemberCounts.contains(object); }
    bool Contains(const DrawObject* object) const { return IsSelected(object); }
    // The object when exactly one is selected, else null.
    DrawObject* GetSingleObject() const;
    // The object added last (null after Clear or when it left the selection).
    DrawObject* GetLastAdded() const { return m_pLastAdded; }

    // Appends the object; refused (-1) for null, or when the object is
    // already selected unless forced. Resets even when refused.
    int AddObject(DrawObject* object, bool force = false);
    // Puts the object in front; nothing when it is already selected.
    void AddObjectAtFront(DrawObject* object);
    // The same for a copy or a collection of hits: every rotation centre
    // and the cached state are left alone, so gathering a second object
    // does not forget the first one's own centre.
    int AddCollectedObject(DrawObject* object, bool force = false);
    void AddCollectedObjectAtFront(DrawObject* object);
    // Empties the list the same way, before it is gathered again.
    void ClearCollected();
    // -1 when absent, else the index it had.
    int RemoveObject(DrawObject* object);
    void RemoveObjects(const Selection& objects);
    // Whether any object on the layer was removed.
    bool RemoveObjectsOnLayer(const Layer* layer);
    // False (nothing changes) when already empty. Text and table ranges stay.
    bool Clear();
    // The update of the view and the tools: replace or add, toggle, sort by
    // spread. True when the selection changed.
    bool Select(DrawObject* object, bool replace, bool toggle, bool sort);
    // The source's objects on the spread (all of them for null), sorted.
    void AddObjectsOnSpread(const Selection& source, const Spread* spread);
    bool ContainsAnyOf(const Selection* other) const;
    // The "Label" of every object; not undoable.
    void SetLabel(const CString& text);

    // Order and spreads. Both sorts are stable and keep the selection order
    // of objects that compare equal.
    void SortBySpread();
    void SortIntoPageOrder();
    // Null when empty; sorts by spread first.
    Spread* GetFirstSpread();
    Spread* GetNextSpread(const Spread* spread) const;
    DrawObject* GetFirstObjectOnSpread(const Spread* spread) const;
    DrawObject* GetLastObjectOnSpread(const Spread* spread) const;
    // The next object after this one on the same spread, else null.
    DrawObject* GetNextObjectOnSpread(const DrawObject* object) const;
    int CountObjectsOnSpread(const Spread* spread) const;
    int CountSpreads();
    bool SpansSpreads();
    bool AllOnDifferentSpreads() const;
    // The index of the page under the first object within its spread; the
    // selection must not be empty (CInvalidArgException).
    int GetFirstPageIndex();
    // The first selected merge area, then every selected form, to the end.
    void MoveContainersLast();

    // Geometry, in spread coordinates.
    static V2DLtGeneral GetTransformToAncestor(const DrawObject* object, const Tree* ancestor);
    CRect GetBounds();
    CRect GetBoundsOnSpread(const Spread* spread, const V2DLtGeneral& transform) const;
    CRect GetBoundsOnSpreadEx(const Spread* spread, const V2DLtGeneral& transform) const;
    CRect GetPathBoundsOnSpread(const Spread* spread, const V2DLtGeneral& transform) const;
    V2DLtGeneral GetTransform();
    V2DLtGeneral GetPendingTransform() const;
    // Kept only when more than one object is selected.
    void SetPendingTransform(const V2DLtGeneral& transform);
    void ResetCachedState();
    bool HasCachedBounds() const;
    void SetCachedBounds(const CRect& bounds);
    const V2DLtScale& GetScale() const;

    // Rotation centre: for one object the object's own, else the selection's.
    bool HasRotationCentre() const;
    void SetRotationCentre(const CPoint& point);
    void ResetRotationCentre();
    CPoint GetRotationCentre();
    void TransformRotationCentre(const V2DLtBase& transform);
    // Box anchors: 0-3 edge middles (top, bottom, left, right), 4-7 corners
    // (top-left, top-right, bottom-left, bottom-right), 8 the centre, 9 the
    // rotation centre; (-1, -1) for any other code.
    CPoint GetAnchorPoint(int code);
    // 10 without a centre; the code of the box point the centre lies on; 9
    // when it lies on none.
    int GetRotationCentreAnchor();
    // 10 resets the centre, 9 does nothing, others move it to the anchor.
    void SetRotationCentreAnchor(int code);
    bool IsRotationCentreAtAnchor();

    // Text and table ranges, made on demand and owned.
    void EnsureTextSelection();
    void EnsureTableSelection();
    Story::CSelection* GetTextSelection() const { return m_pTextSelection.get(); }
    Table::CSelection* GetTableSelection() const { return m_pTableSelection.get(); }
    void SetObjectLevel(bool objectLevel) { m_bObjectLevel = objectLevel; }
    // A table's cells all selected at once: the select tool counts it as
    // several objects.
    void SetWholeTable(bool wholeTable) { m_bWholeTable = wholeTable; }
    bool IsWholeTable() const { return m_bWholeTable; }
    // Attributes go to whole objects: flagged, several objects, or a group.
    bool IsObjectLevel() const;

    // Queries.
    bool CanTransformAll() const;
    bool CanTransformOnOneSpread() const;
    bool CanResizeFreely() const;
    bool CanHaveFill() const;
    bool CanHaveTransparency() const;
    bool CanHaveLine() const;
    bool AllCanHaveLine() const;
    bool AllHtmlText() const;
    bool AnyHtmlText() const;
    bool HasLockedObjects() const;
    bool HasInlineObjects() const;
    bool HasGroupedOrInlineObjects() const;
    bool IsInsideThreeD() const;
    bool IsSingleOnSpecialSpread() const;
    bool ShareParent() const;
    bool SelectsAllSiblings() const;
    bool MixesWebForms() const;
    bool AllGroupable() const;
    bool CanGroup();
    DrawObject* GetMergeArea() const;
    bool CanScaleWidth() const;
    bool CanScaleHeight() const;
    bool PrefersProportionalResize(CSize& size) const;
    // The first object's layer colour; the selection must not be empty.
    DWORD GetLayerColour() const;

    // Bulk operations.
    // Marks every selected object's preview stale (delay 0).
    void InvalidatePreviews();
    // Rebuilds every selected object's stale preview now, at the application
    // setting "Effect Screen DPI" (default 96).
    void UpdatePreviews();
    void UpdateTextWrap();
    // Each spread whose wrap the selected objects take part in, once, with
    // a wrapping object of it where there is one (objects in text excluded).
    std::vector<std::pair<Spread*, DrawObject*>> GetWrapSpreads() const;
    void AddTextToSelection(Story::CSelection* text, int flags);
    // Independent copies of the selected objects, as a paste makes them,
    // into the other selection (which is emptied first and takes this
    // document). The copies belong to the caller; an object that cannot be
    // read back is left out. True when every object was copied.
    bool DuplicateInto(Selection& copies) const;
    // The same through one plain property pass: each copy keeps every field
    // of its original (anchors, styles) as it stands.
    bool CopyPropertiesInto(Selection& copies) const;

    // Keeps the objects still in the document and on visible layers, in
    // document order.
    void Validate();
    // The same over the view's current spread and the pasteboard only.
    void ValidateForView(IDornelView* view);

    // Same objects in the same order, equal non-empty ranges and the same
    // object-level flag.
    bool operator==(const Selection& other) const;
    bool operator!=(const Selection& other) const { return !(*this == other); }

private:
    void ResetMembershipState();
    void ForgetStateIfChanged(const std::vector<DrawObject*>& before);
    void RemoveAt(std::size_t index);
    void CountIn(const DrawObject* object);
    void CountOut(const DrawObject* object);
    bool MayHoldRelativeOf(const DrawObject* object) const;
    CRect UnionOnSpread(const Spread* spread, const V2DLtGeneral& transform, int kind) const;

    IDornelDoc* m_pDocument = nullptr;
    std::vector<DrawObject*> m_Objects;
    // How often each object stands in m_Objects (a forced add may repeat
    // one), so that membership checks do not search the list.
    std::unordered_map<const DrawObject*, int> m_MemberCounts;
    DrawObject* m_pLastAdded = nullptr;
    std::unique_ptr<Story::CSelection> m_pTextSelection;
    std::unique_ptr<Table::CSelection> m_pTableSelection;
    bool m_bObjectLevel = false;
    bool m_bWholeTable = false;
    bool m_bHasCentre = false;
    CPoint m_Centre;
    bool m_bBoundsValid = false;
    CRect m_CachedBounds;
    V2DLtGeneral m_PendingTransform;
};

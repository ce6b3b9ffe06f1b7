#pragma once

#include <vector>

#include "platform/geom/V2DLtGeneral.h"
#include "platform/mfc/CObject.h"

class DrawObject;
class IDornelDoc;
class Spread;

// The objects a view has selected, in selection order, with the document
// they belong to. The objects are not owned. Commands keep their own copy,
// so a copy carries everything that equality compares.
class Selection : public CObject
{
    DECLARE_DYNAMIC(Selection)

public:
    explicit Selection(IDornelDoc* document = nullptr);
    Selection(IDornelDoc* document, DrawObject* object);
    Selection(const Selection& other);
    Selection& operator=(const Selection& other);
    ~Selection() override;

    IDornelDoc* GetDocument() const { return m_pDocument; }

    // Empties the selection (the document stays).
    void Clear();
    // Appends the object; refused (-1) for null, or when the object is
    // already selected unless forced. The object becomes the last added.
    int AddObject(DrawObject* object, bool force = false);
    // Puts the object in front; nothing when it is already selected.
    void InsertFirst(DrawObject* object);
    // Removes every object of the other selection from this one.
    void RemoveObjects(const Selection& objects);

    int GetCount() const { return static_cast<int>(m_Objects.size()); }
    bool IsEmpty() const { return m_Objects.empty(); }
    // Null for an index out of range.
    DrawObject* GetAt(int index) const;
    // -1 when absent or null.
    int IndexOf(const DrawObject* object) const;
    bool Contains(const DrawObject* object) const { return IndexOf(object) >= 0; }
    // The object when exactly one is selected, else null.
    DrawObject* GetSingleObject() const;
    // The object added last (null after Clear or when it left the selection).
    DrawObject* GetLastAdded() const { return m_pLastAdded; }

    // The first selected object on the spread (in selection order), null
    // when none; the walk goes on with GetNextObjectOnSpread.
    DrawObject* GetFirstObjectOnSpread(const Spread* spread) const;
    // The next selected object after this one on the same spread; null at
    // the end or when the object is not selected.
    DrawObject* GetNextObjectOnSpread(const DrawObject* object) const;

    int GetFlags() const { return m_nFlags; }
    void SetFlags(int flags) { m_nFlags = flags; }

    // The transform shared by a selection of several objects.
    const V2DLtGeneral& GetGroupTransform() const { return m_GroupTransform; }
    // Replaces it when more than one object is selected; otherwise nothing.
    void SetGroupTransform(const V2DLtGeneral& transform);

    // Deep-copies the selected objects, in order, through one property pass
    // into the other selection (which is emptied first and takes this
    // document). The copies belong to the caller; an object that cannot be
    // read back is left out.
    void DuplicateInto(Selection& copies) const;

    // Marks every selected object's preview stale (delay 0).
    void InvalidatePreviews();
    // Rebuilds every selected object's stale preview now, at the application
    // setting "Effect Screen DPI" (default 96).
    void UpdatePreviews();

    // Same objects in the same order and the same flags.
    bool operator==(const Selection& other) const;
    bool operator!=(const Selection& other) const { return !(*this == other); }

private:
    IDornelDoc* m_pDocument = nullptr;
    std::vector<DrawObject*> m_Objects;
    DrawObject* m_pLastAdded = nullptr;
    int m_nFlags = 0;
    V2DLtGeneral m_GroupTransform;
};

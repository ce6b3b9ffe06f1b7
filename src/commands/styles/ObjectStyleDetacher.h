#pragma once

#include <vector>

#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAttBools.h"

class DrawObject;
class Selection;

// Detaches the selected objects, and every object inside them, from their
// object styles, and can give the styles back. Kept by value inside the
// commands that set attributes by hand, so that such an edit breaks the
// link to a style that defines the attribute.
//
// Objects are visited children first (each child before its parent,
// siblings in order), selected objects in selection order. Restore relies
// on the tree under the selected objects being the same as when Detach
// captured (undo guarantees that).
class ObjectStyleDetacher
{
public:
    // Every kind counts; with detachAll, every visited object loses its
    // style whatever the style defines.
    explicit ObjectStyleDetacher(bool detachAll);
    // Only styles defining this kind count.
    explicit ObjectStyleDetacher(int kind);
    // Only styles defining one of these kinds count.
    explicit ObjectStyleDetacher(const ObStyleAttBools& kinds);
    virtual ~ObjectStyleDetacher();

    ObjectStyleDetacher(const ObjectStyleDetacher& other);
    ObjectStyleDetacher& operator=(const ObjectStyleDetacher& other);

    // With capture, first records each visited object's style (null for
    // none); then removes the style when detach all is set or the style
    // defines one of the kinds.
    void Detach(Selection* selection, bool capture);
    // Gives visited object n the style recorded n-th.
    void Restore(Selection* selection);

    // The kinds for which a style counts.
    void ClearKinds() { m_Kinds.Clear(); }
    void SetKind(int kind) { m_Kinds.Add(kind); }
    // Every kind from first to last inclusive.
    void SetKinds(int first, int last) { m_Kinds.AddRange(first, last); }
    void SetAllKinds() { m_Kinds.AddAll(); }
    const ObStyleAttBools& GetKinds() const { return m_Kinds; }

    bool GetDetachAll() const { return m_bDetachAll; }
    void SetDetachAll(bool detachAll) { m_bDetachAll = detachAll; }
    const std::vector<ObStylePtr>& GetSavedStyles() const { return m_SavedStyles; }

private:
    // Every object in visiting order.
    static void CollectObjects(Selection* selection, std::vector<DrawObject*>& objects);

    std::vector<ObStylePtr> m_SavedStyles;
    ObStyleAttBools m_Kinds;
    bool m_bDetachAll = false;
};

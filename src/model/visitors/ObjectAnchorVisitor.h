#pragma once

#include <vector>

#include "model/visitors/Visitor.h"
#include "platform/mfc/CString.h"

// Lists the drawables a walk reaches that carry an anchor name, in walk
// order: the named targets of a page that navigation can lead to. With a
// wanted name, the walk stops at the first object of that name, which is
// then the only one listed. A name of blanks only is no name.
class ObjectAnchorVisitor : public Visitor
{
public:
    ObjectAnchorVisitor() = default;
    explicit ObjectAnchorVisitor(const CString& wantedName) : WantedName(wantedName) {}

    int VisitDrawObject(DrawObject* object) override;
    // Starts the list afresh.
    int VisitDocument(IDornelDoc* document) override;

    int GetCount() const { return int(Anchors.size()); }
    DrawObject* GetObject(int index) const;
    // The first listed object after `after` (from the start when null)
    // whose anchor name is the name exactly, other than `ignore`; null when
    // none.
    DrawObject* FindOther(const CString& name, const DrawObject* after, const DrawObject* ignore) const;
    bool HasOther(const CString& name, const DrawObject* after, const DrawObject* ignore) const
    {
        return FindOther(name, after, ignore) != nullptr;
    }

    std::vector<DrawObject*> Anchors;
    CString WantedName;
};

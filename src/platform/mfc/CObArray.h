#pragma once

#include <vector>

#include "platform/mfc/CArray.h"

// An array of object pointers; it does not own the objects.
class CObArray : public CArray<CObject*, CObject*>
{
    DECLARE_SERIAL(CObArray)

public:
    CObArray() = default;

    // The count, then each object with CArchive::WriteObject. Loading
    // replaces the content with new objects of the element class, which the
    // caller (or an owning array) then owns; a reference back to an object
    // read earlier, such as an element listed twice, is refused. When loading
    // fails, the content stays and what was read is freed.
    void Serialize(CArchive& ar) override;

protected:
    virtual const CRuntimeClass* GetElementClass() const { return RUNTIME_CLASS(CObject); }
    // The elements a load replaced; an array that owns its elements frees them.
    virtual void ReleaseReplaced(std::vector<CObject*>& replaced) { replaced.clear(); }
};

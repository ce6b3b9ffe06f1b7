#pragma once

#include "platform/mfc/CArray.h"

// An array of object pointers; it does not own the objects unless a derived
// array says so.
class CObArray : public CArray<CObject*, CObject*>
{
    DECLARE_SERIAL(CObArray)

public:
    CObArray() = default;

    // The count, then each object with CArchive::WriteObject (so objects met
    // twice are stored once). Loading replaces the content; when it fails
    // the content stays. An owning array takes only new objects, frees what
    // it read when a later element fails and frees the elements it replaced.
    void Serialize(CArchive& ar) override;

protected:
    virtual bool OwnsElements() const { return false; }
    // Elements of another class are refused before they are made.
    virtual const CRuntimeClass* GetElementClass() const { return RUNTIME_CLASS(CObject); }
};

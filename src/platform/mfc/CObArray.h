#pragma once

#include "platform/mfc/CArray.h"

// An array of object pointers; it does not own the objects.
class CObArray : public CArray<CObject*, CObject*>
{
    DECLARE_SERIAL(CObArray)

public:
    CObArray() = default;

    // The count, then each object with CArchive::WriteObject (so objects met
    // twice are stored once). Loading replaces the content.
    void Serialize(CArchive& ar) override;
};

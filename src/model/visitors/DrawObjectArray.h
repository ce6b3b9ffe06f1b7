#pragma once

#include "platform/mfc/CObArray.h"

class DrawObject;

// The ordered list in which sets of drawables are handed around. It never
// owns its objects: emptying or destroying it frees only the storage.
class DrawObjectArray : public CObArray
{
    DECLARE_SERIAL(DrawObjectArray)

public:
    DrawObjectArray() = default;
    ~DrawObjectArray() override = default;

    // Typed access; GetAt throws for an index out of range, as the array does.
    DrawObject* GetAt(INT_PTR index) const;
    DrawObject* operator[](INT_PTR index) const { return GetAt(index); }
    void SetAt(INT_PTR index, DrawObject* object) { CObArray::SetAt(index, AsObject(object)); }
    void SetAtGrow(INT_PTR index, DrawObject* object) { CObArray::SetAtGrow(index, AsObject(object)); }
    INT_PTR Add(DrawObject* object) { return CObArray::Add(AsObject(object)); }
    void InsertAt(INT_PTR index, DrawObject* object, INT_PTR count = 1)
    {
        CObArray::InsertAt(index, AsObject(object), count);
    }
    INT_PTR Append(const DrawObjectArray& source) { return CObArray::Append(source); }
    void Copy(const DrawObjectArray& source) { CObArray::Copy(source); }

private:
    static CObject* AsObject(DrawObject* object);
};

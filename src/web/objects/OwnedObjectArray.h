#pragma once

#include "platform/mfc/CArchive.h"
#include "platform/mfc/CObArray.h"

// An archive array of objects of one class that it owns: reading takes only
// new objects of the class (or derived), and the array deletes its objects
// when it is cleared or destroyed.
template <typename T> class OwnedObjectArray : public CObArray
{
public:
    OwnedObjectArray() = default;
    OwnedObjectArray(const OwnedObjectArray&) = delete;
    OwnedObjectArray& operator=(const OwnedObjectArray&) = delete;
    ~OwnedObjectArray() override { DeleteAll(); }

    T* At(int index) const { return static_cast<T*>(GetAt(index)); }
    // Takes the object.
    void Append(T* object) { Add(object); }
    // Deletes every object when asked to; always empties the array.
    void Clear(bool deleteObjects)
    {
        if (deleteObjects)
            DeleteAll();
        RemoveAll();
    }
    // The archive's array form; a null entry read is dropped, so that every
    // element is an object.
    void Serialize(CArchive& ar) override
    {
        CObArray::Serialize(ar);
        if (!ar.IsLoading())
            return;
        for (INT_PTR i = GetSize() - 1; i >= 0; --i)
            if (!GetAt(i))
                RemoveAt(i);
    }

protected:
    bool OwnsElements() const override { return true; }
    const CRuntimeClass* GetElementClass() const override { return RUNTIME_CLASS(T); }

private:
    void DeleteAll()
    {
        for (int i = 0; i < GetSize(); ++i)
            delete static_cast<T*>(GetAt(i));
        RemoveAll();
    }
};

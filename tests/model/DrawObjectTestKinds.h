#pragma once

// Stand-ins for drawable kinds that later parts of the model bring, shared by
// the drawable's behaviour tests. They carry the run-time class names the
// base looks for, and are registered nowhere, so the real kinds are not
// disturbed; their own namespace keeps them apart from the real classes.

#include <map>
#include <vector>

#include "model/DrawObject.h"
#include "model/IDornelDoc.h"

namespace DrawObjectKinds {

// Counts destructions per id, so tests can see that each object goes once.
extern std::map<int, int> g_destroyed;

class CountedObject : public DrawObject
{
    DECLARE_DYNAMIC(CountedObject)

public:
    explicit CountedObject(int id) : m_id(id) {}
    // A copy's id is the original's plus 1000.
    CountedObject(const CountedObject& other) : DrawObject(other), m_id(other.m_id + 1000) {}
    ~CountedObject() override { ++g_destroyed[m_id]; }
    DrawObject* Clone() const override { return new CountedObject(*this); }

    int m_id;
};

class GroupObject : public DrawObject
{
    DECLARE_DYNAMIC(GroupObject)

public:
    bool IsEmpty() const override
    {
        for (const Tree* child = GetFirstChild(); child; child = child->GetNextSibling()) {
            if (child->IsKindOf(RUNTIME_CLASS(DrawObject)))
                return false;
        }
        return true;
    }
};

class PictureObject : public DrawObject
{
    DECLARE_DYNAMIC(PictureObject)
};

class BitmapObject : public PictureObject
{
    DECLARE_DYNAMIC(BitmapObject)
};

class TestDocument : public IDornelDoc
{
public:
    void UpdateAllViews(CView*, LONG hint, CObject*) override { m_hints.push_back(hint); }
    void RepairWebDirectories(DrawObject* object) override { m_repaired.push_back(object); }

    std::vector<LONG> m_hints;
    std::vector<DrawObject*> m_repaired;
};

class TestSpread : public DrawObject
{
    DECLARE_DYNAMIC(TestSpread)

public:
    explicit TestSpread(IDornelDoc* document = nullptr) : m_pDocument(document) {}
    DrawObject* GetSpread() override { return this; }
    const DrawObject* GetSpread() const override { return this; }
    IDornelDoc* GetDocument() override { return m_pDocument; }
    const IDornelDoc* GetDocument() const override { return m_pDocument; }
    DrawObject* GetLayer() override { return nullptr; }

    IDornelDoc* m_pDocument;
};

class WebFormObject : public DrawObject
{
    DECLARE_DYNAMIC(WebFormObject)

public:
    DrawObject* GetWebFormObject() override { return this; }
    const DrawObject* GetWebFormObject() const override { return this; }
};

// The placement ids of the object's HTML code items, in order.
std::vector<int> Placements(const DrawObject& object);

} // namespace DrawObjectKinds

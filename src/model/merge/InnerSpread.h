#pragma once

#include "model/Spread.h"

// A spread held inside a drawable: its own layers of child objects and its
// own layout, placed on a page like any object. Repeating areas and web
// forms build on it. Its own spread and layer are the ones it lies on.
class InnerSpread : public Spread
{
    DECLARE_SERIAL(InnerSpread)

public:
    explicit InnerSpread(IDornelDoc* document = nullptr);
    ~InnerSpread() override;

    // Stores the document in the spread part.
    virtual void SetDocument(IDornelDoc* document);

    int Accept(VisitorObject* visitor) override;
    DrawObject* GetSpread() override { return DrawObject::GetSpread(); }
    const DrawObject* GetSpread() const override { return DrawObject::GetSpread(); }
    // The layer the inner spread lies on, as hit tests look for it.
    DrawObject* GetLayer() override { return DrawObject::GetLayer(); }
    const DrawObject* GetLayer() const override { return DrawObject::GetLayer(); }
    DrawObject* GetInnerSpread() override { return this; }
    const DrawObject* GetInnerSpread() const override { return this; }
    // The box is the object's own rectangle (origin to its size), which an
    // empty spread would otherwise lack, united with its content's boxes.
    void RecalcBoundingBoxes() override;

    // Whether any inner spread is alive in the program: while none is, a
    // search of a spread's objects for one can be left out.
    static bool AnyAlive();

private:
    // Counts the inner spreads alive, however they were made.
    struct AliveCount
    {
        AliveCount();
        AliveCount(const AliveCount&);
        AliveCount& operator=(const AliveCount&) { return *this; }
        ~AliveCount();
    };
    AliveCount m_alive;
};

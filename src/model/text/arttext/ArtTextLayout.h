#pragma once

#include "model/text/BaseLayout.h"

class ArtTextObject;

// The layout of an artistic text object's story: one column, artistic
// composition. It tells the object when its text is composed or undone and
// turns the engine's redraw requests into redraws of the object's area.
class ArtTextLayout : public BaseLayout
{
    DECLARE_SERIAL(ArtTextLayout)
public:
    ArtTextLayout();
    explicit ArtTextLayout(ArtTextObject* owner);
    ~ArtTextLayout() override = default;

    // Not owned; null for a layout read before its object attached, or a
    // copy's.
    ArtTextObject* GetOwner() const { return m_pOwner; }
    void SetOwner(ArtTextObject* owner) { m_pOwner = owner; }

    DrawObject* GetObjectForColumn(Story::CColumn* column, void* unused) override;
    // The rectangle through the owner's scale, as the owner draws it.
    void InvalidateColumnArea(void* view, int a, int b, Story::CColumn* column, const CRect& rect) override;
    void OnUncompose() override;
    // An owner that pushes other text away has its wrap outline rebuilt and
    // the text around it laid out again.
    void OnComposed(Story::CColumn* column) override;

    // Schema 0: the engine's layout, then the owner as a reference to the
    // object being read.
    void Serialize(CArchive& ar) override;
    // The engine's properties only: the object that reads the layout
    // brings the story, or asks for the placeholder story when it has none.
    bool SetProperties(IClassProperty* node) override;
    void EnsureStory(IClassProperty* source);
    const char* GetOutputRuntimeClassName() const override { return "ArtTextLayout"; }

protected:
    // The class the owner read from a file must have.
    virtual const CRuntimeClass* GetOwnerClass() const;

private:
    ArtTextObject* m_pOwner = nullptr;
};

#pragma once

#include "model/text/BaseLayout.h"

// The layout of a footnote or endnote story. It keeps nothing of its own
// and forwards to the program layout that owns the note.
class NoteLayout : public BaseLayout
{
    DECLARE_DYNAMIC(NoteLayout)
public:
    NoteLayout() = default;
    // Not owned; null for none.
    explicit NoteLayout(BaseLayout* owner) : m_pOwner(owner) {}

    BaseLayout* GetOwner() const { return m_pOwner; }
    void SetOwner(BaseLayout* owner) { m_pOwner = owner; }

    void InvalidateColumnArea(void* view, int a, int b, Story::CColumn* column, const CRect& rect) override;
    void OnUncompose() override;
    void OnComposed(Story::CColumn* column) override;
    DrawObject* GetObjectForColumn(Story::CColumn* column, void* unused) override;
    Kernel::CPtr<Story::CWrapShape> GetConvertedWrapShape(Story::CColumn* a, Story::CColumn* b,
                                                          Story::CWrapShape* shape) override;
    // A new note layout with the same owner; null when memory runs out.
    Kernel::CPtr<NoteLayout> BaseClone() const;

private:
    BaseLayout* m_pOwner = nullptr;
};

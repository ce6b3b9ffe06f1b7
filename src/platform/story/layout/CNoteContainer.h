#pragma once

#include <memory>

namespace Story {

class CLayout;
class CNotePlacer;

// What a column is to the footnotes set at its foot: the owner of the note
// placer that shows them. The column's copies hold no notes of their own.
class CNoteContainer
{
public:
    CNoteContainer();
    CNoteContainer(const CNoteContainer&);
    CNoteContainer& operator=(const CNoteContainer&) = delete;
    virtual ~CNoteContainer();

    // Null until a composition set a footnote in the column.
    CNotePlacer* GetNotePlacer() const { return m_placer.get(); }

protected:
    // The placer, made for the layout on first use.
    CNotePlacer& UseNotePlacer(CLayout& layout);
    // Takes the notes away while the column is still whole.
    void ReleaseNotePlacer();

private:
    std::unique_ptr<CNotePlacer> m_placer;
};

} // namespace Story

#pragma once

#include <vector>

#include "platform/gdi/bitmaps/IImageAdjustments.h"
#include "platform/mfc/Types.h"

namespace VorelGDI {

// A draw mode that changes nothing and notes the colours drawn while it is
// pushed: each flat colour of a pen, brush or text once, in the order first
// drawn. Pictures are noted as pictures (their pixels need every process
// plate), not colour by colour. With darkest detection on it also keeps the
// darkest colour drawn.
class CDrawModeColourCount : public IImageAdjustments
{
public:
    explicit CDrawModeColourCount(bool findDarkest = false) : m_bFindDarkest(findDarkest) {}

    void FindDarkest(bool find) { m_bFindDarkest = find; }
    bool IsFindingDarkest() const { return m_bFindDarkest; }
    int UsedColours() const { return int(m_Colours.size()); }
    // The colour word of the i-th colour noted; 0 outside the list.
    DWORD GetUsedCol(int index) const;
    // The darkest colour noted (by luminance), when detection is on and
    // something was drawn.
    bool HasDarkest() const { return m_bHasDarkest; }
    DWORD GetDarkest() const { return m_Darkest; }
    // A picture was drawn.
    bool HasPictures() const { return m_bPictures; }
    void Reset();

    void AdjustImage(QImage& image) const override;

private:
    void Note(DWORD colour) const;

    bool m_bFindDarkest;
    mutable std::vector<DWORD> m_Colours;
    mutable bool m_bPictures = false;
    mutable bool m_bHasDarkest = false;
    mutable DWORD m_Darkest = 0;
};

} // namespace VorelGDI

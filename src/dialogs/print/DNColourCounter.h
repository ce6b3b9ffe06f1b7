#pragma once

#include <vector>

#include "platform/mfc/Types.h"

class BasePaginate;
class DornelDoc;

// The colours the printed sheets use, for the print dialog's separations:
// every sheet of a paginator drawn once, coarsely, through a counting draw
// mode.
class DNColourCounter
{
public:
    // Counts the sheets' colours anew; answers how many there are.
    int CountColours(const BasePaginate& paginator, DornelDoc* document, bool findDarkest);
    int GetCount() const { return int(m_Colours.size()); }
    // Colour words (0x00BBGGRR) in the order first drawn.
    const std::vector<DWORD>& GetColours() const { return m_Colours; }
    // The counting draw mode's flag: the darkest colour was looked for and
    // found.
    bool HasDarkest() const { return m_bDarkest; }
    // A picture was drawn: its pixels are not counted, and need every
    // process plate.
    bool HasPictures() const { return m_bPictures; }
    DWORD GetDarkest() const { return m_Darkest; }

private:
    std::vector<DWORD> m_Colours;
    bool m_bDarkest = false;
    bool m_bPictures = false;
    DWORD m_Darkest = 0;
};

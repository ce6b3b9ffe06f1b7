#pragma once

#include <QByteArray>

#include "platform/gdi/render/CVectorRC.h"
#include "platform/mfc/CRect.h"

namespace VorelGDI {

// A render context that records what is drawn into it as a Windows metafile
// or an enhanced metafile. The area (world units) is what the picture shows;
// the logical rectangle is that area in the metafile's own units, of which
// unitsPerInch make an inch. Filled shapes become paths (polygons in a
// Windows metafile, which has no curves), flat fills solid brushes, lines
// solid pens of their width; gradient and picture fills are drawn as
// bitmaps at the raster resolution, clipped to their shape in an enhanced
// metafile (a Windows metafile, having no clip paths, takes the fill's
// flat colour for a gradient).
class CWindowsMetaFileRC : public CVectorRC
{
public:
    CWindowsMetaFileRC(bool enhanced, const CRect& area, const CRect& logical, int unitsPerInch, int options = 0);

    bool IsEnhanced() const { return m_bEnhanced; }
    // Whether the area and the logical rectangle can make a metafile: both
    // not empty, the logical one within the 16-bit coordinates a Windows
    // metafile holds.
    bool IsValid() const;
    // The resolution bitmaps are drawn at (dots per inch).
    void SetRasterResolution(int dpi) { m_nRasterDpi = dpi; }

    // The metafile of everything drawn so far; empty when it is not valid.
    QByteArray Close() const;

private:
    QByteArray CloseEnhanced() const;
    QByteArray CloseWindows() const;

    bool m_bEnhanced;
    CRect m_area;
    CRect m_logical;
    int m_nUnitsPerInch;
    int m_nRasterDpi = 96;
};

} // namespace VorelGDI

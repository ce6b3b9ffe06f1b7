#pragma once

#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"

namespace VorelGDI {
class CRenderContextStack;
}

// The document's dot grid: whether it shows, its spacing with its
// subdivisions, how it is drawn and where it starts.
class CSnapGrid
{
public:
    explicit CSnapGrid(int version = 1) : m_nVersion(version) {}

    int GetVersion() const { return m_nVersion; }

    // Draws the grid over the rectangle (the context's units) when it is
    // visible: lines, dots or crosses, major ones in the full colour.
    void Draw(VorelGDI::CRenderContextStack& rc, const CRect& rect) const;
    // The lines of one axis over [start, end]: the first, how many and the
    // step between them, never closer than a tenth of a screen inch.
    void GetAxisLines(double& first, int& count, double& step, int start, int end, int origin,
                      const VorelGDI::CRenderContextStack& rc) const;
    // The same with the smallest step given; a gap below 1 has no lines.
    void GetAxisLinesForStep(double& first, int& count, double& step, int start, int end, int origin,
                             int minimumStep) const;
    // Whether the line at p is a major one, counted from the origin.
    bool IsMajor(double p, int origin, double step) const;

    bool m_bVisible = false;
    // The spacing in document units, divided into that many steps.
    double m_dGap = 0.0;
    int m_nSubdivisions = 1;
    int m_nStyle = 0;
    int m_nColour = 0;
    bool m_bToBack = false;
    CPoint m_origin;

private:
    int m_nVersion;
};

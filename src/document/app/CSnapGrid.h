#pragma once

#include "platform/mfc/CPoint.h"

// The document's dot grid: whether it shows, its spacing with its
// subdivisions, how it is drawn and where it starts.
class CSnapGrid
{
public:
    explicit CSnapGrid(int version = 1) : m_nVersion(version) {}

    int GetVersion() const { return m_nVersion; }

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

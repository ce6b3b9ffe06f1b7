#pragma once

#include <QByteArray>

#include "platform/mfc/CRect.h"

namespace VorelGDI {

// The parts of an EPS file: a text EPS, or the binary form whose header
// locates the PostScript and its optional WMF and TIFF previews. The parts
// are views into the file's bytes, valid while they are.
struct EpsFile
{
    QByteArray postScript;
    QByteArray metafile;
    QByteArray tiff;
    // Where the PostScript starts in the file.
    qsizetype postScriptOffset = 0;

    // False when the bytes are no EPS, a preview section of the header
    // passes the end of the file, or there is no PostScript. PostScript
    // whose section passes the end is left empty when there is a preview.
    static bool Split(const QByteArray& file, EpsFile& parts);
    // The first "%%BoundingBox:" comment at a line's start holding four
    // numbers, in points, fractions widened to whole points.
    static bool FindBoundingBox(const QByteArray& postScript, CRect& box);
};

} // namespace VorelGDI

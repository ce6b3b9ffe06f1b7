#pragma once

#include <QByteArray>

namespace VorelGDI {

class CLtBitmap;

// A bitmap as a separated (CMYK) 8-bit TIFF in strips, the colours through
// the program's ink mapper, stating the resolution; what CCMYKBitmap reads.
// Empty for an invalid bitmap. Transparency is lost over white.
QByteArray EncodeCMYKTiff(const CLtBitmap& bitmap);

} // namespace VorelGDI

#pragma once

#include <QByteArray>
#include <QSize>

#include "platform/kernel/CPtr.h"

namespace VorelGDI {

class CLtBitmap;

// Decodes a picture at a power-of-two reduction: level n gives 1 / 2^n of
// each side (rounded up, at least one pixel). JPEG files are reduced while
// they decode (the codec's scaled decoding, up to 1/8, the rest resampled);
// other formats decode whole and are resampled. Pictures whose claimed size
// is over the bitmap limits, or whose reduced size the decode budget does
// not allow for a file of that size, are refused.
class SubsampledDecode
{
public:
    // Null for bytes no reader takes, damaged data or a refused size; the
    // picture's full pixel size in fullSize when the header reads.
    static Kernel::CPtr<CLtBitmap> Load(const QByteArray& bytes, int level, QSize* fullSize = nullptr);
    // The size level n gives for a picture of that size.
    static QSize ReducedSize(const QSize& full, int level);
};

} // namespace VorelGDI

#pragma once

#include <memory>

#include <QImage>

#include "platform/gdi/render/COptions.h"

class QPainter;
class QRectF;

namespace Texture {

// Turns border-art tiles into pixels of the destination format and paints
// them scaled into place. Made by CreateTexturer; usable once Init has
// accepted a set of options.
class CTextureBase
{
public:
    enum Architecture : int
    {
        ArchitectureDefault = 0
    };

    // A texturer for the architecture; null for one this build does not
    // have.
    static std::unique_ptr<CTextureBase> CreateTexturer(int architecture = ArchitectureDefault);

    CTextureBase(const CTextureBase&) = delete;
    CTextureBase& operator=(const CTextureBase&) = delete;
    virtual ~CTextureBase() = default;

    // False, and the texturer not usable, unless the source format is a
    // known one and both destination formats are 2 or 3 and agree.
    bool Init(const COptions& options);
    bool IsInitialised() const { return m_bInitialised; }
    const COptions& GetOptions() const { return m_options; }

    // The tile in the destination format: opaque for format 2, with its
    // alpha (premultiplied) for 3. A null image without Init.
    QImage Prepare(const QImage& tile) const;
    // Paints a prepared tile stretched onto the rectangle of the painter's
    // coordinates.
    void PaintTile(QPainter& painter, const QImage& prepared, const QRectF& rect) const;

protected:
    CTextureBase() = default;

private:
    COptions m_options;
    bool m_bInitialised = false;
};

} // namespace Texture

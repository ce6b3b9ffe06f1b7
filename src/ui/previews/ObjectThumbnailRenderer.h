#pragma once

#include <QColor>
#include <QImage>
#include <QTransform>

#include <memory>

#include "platform/mfc/CRect.h"

class DrawObject;
class VCFontMap;

namespace VorelGDI {
class CBitmapRC;
}

// Renders objects into pictures of one fixed size: the object's box is
// fitted into the picture keeping its proportions, on the background
// colour. The Objects panel's row thumbnails and its hover preview are
// made this way.
class ObjectThumbnailRenderer
{
public:
    ObjectThumbnailRenderer(int width, int height);
    ~ObjectThumbnailRenderer();
    ObjectThumbnailRenderer(const ObjectThumbnailRenderer&) = delete;
    ObjectThumbnailRenderer& operator=(const ObjectThumbnailRenderer&) = delete;

    void SetFontMap(const VCFontMap* fonts);
    // The object's picture; a null object or one without extent gives the
    // background alone.
    QImage Render(DrawObject* object, const QColor& background);
    // The object's earlier picture drawn again only where the changed world
    // box falls, the rest kept: what a whole render gives, at the cost of
    // the objects there. A null picture when the object's box is no longer
    // the fitted one the earlier picture was made on (render it whole).
    QImage RenderWithin(DrawObject* object, const QColor& background, const QImage& earlier, const CRect& fitted,
                        const CRect& changed);

    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }

private:
    // Document units to the picture's pixels for an object of that box.
    QTransform FitOf(const CRect& box) const;
    // Into the context's bitmap: the object on the background, only the
    // objects touching the given pixels when there are any.
    void Draw(DrawObject* object, const QColor& background, const CRect& box, const QRect* within);

    int m_nWidth;
    int m_nHeight;
    std::unique_ptr<VorelGDI::CBitmapRC> m_pContext;
};

#pragma once

#include <QColor>
#include <QImage>

#include <memory>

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

    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }

private:
    int m_nWidth;
    int m_nHeight;
    std::unique_ptr<VorelGDI::CBitmapRC> m_pContext;
};

#pragma once

#include <memory>

#include "platform/story/layout/FontHandleTable.h"
#include "platform/story/layout/FontProvider.h"

namespace VorelGDI {
class VCFontFace;
}

namespace Story {

// Fonts of this machine: faces chosen through Qt's font database (a missing
// face falls back to its free stand-in, at last DejaVu Sans) and shaped by
// HarfBuzz on the same font's tables, through the shaping cache that drawing
// shares. Metrics are the face's Windows ascent and descent and its
// underline and strike-out strokes, scaled to the size.
class QtHarfBuzzFontProvider : public FontProvider
{
public:
    // A face is chosen again once fonts have been installed or removed
    // since: the handle then gives the new face's metrics.
    FontHandle ResolveRequest(const FontRequest& request) override;
    FontMetrics GetMetrics(FontHandle font) const override;
    ShapedRun Shape(QStringView text, FontHandle font, const ShapeOptions& options) override;

    // The provider the program's layouts compose with (UI thread only).
    static QtHarfBuzzFontProvider& GetShared();

    // The metrics a request gets, straight from its face; keeps nothing, so
    // any thread may ask.
    static FontMetrics GetRequestMetrics(const FontRequest& request);

    // The family a handle really draws with; empty for a foreign handle.
    QString GetFamily(FontHandle font) const;

private:
    struct Font
    {
        FontRequest request;
        std::shared_ptr<const VorelGDI::VCFontFace> face;
        FontMetrics metrics;
    };
    static Font MakeFont(const FontRequest& request);
    static FontMetrics ScaleMetrics(const FontRequest& request, const VorelGDI::VCFontFace& face);

    FontHandleTable<Font> m_fonts;
};

} // namespace Story

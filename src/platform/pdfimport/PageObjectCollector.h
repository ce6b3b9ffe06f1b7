#pragma once

#include <OutputDev.h>

#include <QTransform>

#include <map>
#include <memory>
#include <vector>

#include "platform/pdfimport/PageObjects.h"

class GfxFont;
class GfxPath;

namespace VorelPdfImport {

class CErrorHandler;

// Poppler's output device that keeps what a page draws as page objects
// instead of drawing it: paths with their paints, pictures with their
// placement, characters gathered into runs, lines and columns, and one
// group for each clip. What it cannot keep is reported as an error type.
// A page holding more than the budget is cut short there.
class PageObjectCollector : public OutputDev
{
public:
    // The most a page may hold before the rest is left out: pixels of its
    // pictures, points of its paths and characters.
    static constexpr qint64 kLargestPicturePixels = qint64(8) << 20;
    static constexpr qint64 kLargestPagePixels = qint64(16) << 20;
    static constexpr qint64 kLargestPagePoints = qint64(1) << 20;
    static constexpr qint64 kLargestPageObjects = 50000;
    // Larger embedded font programs are not kept.
    static constexpr qint64 kLargestFontProgram = qint64(16) << 20;

    // The trim box, in points of PDF user space, places the page's origin.
    PageObjectCollector(const QRectF& trimBox, CErrorHandler* errors);
    ~PageObjectCollector() override;

    std::unique_ptr<CGroup> TakePage() { return std::move(m_page); }
    bool IsCutShort() const { return m_bCutShort; }

    bool upsideDown() override { return true; }
    bool useDrawChar() override { return true; }
    bool interpretType3Chars() override { return false; }
    bool useShadedFills(int type) override;
    void startPage(int pageNum, GfxState* state, XRef* xref) override;
    void saveState(GfxState* state) override;
    void restoreState(GfxState* state) override;
    void stroke(GfxState* state) override;
    void fill(GfxState* state) override;
    void eoFill(GfxState* state) override;
    void clip(GfxState* state) override;
    void eoClip(GfxState* state) override;
    void clipToStrokePath(GfxState* state) override;
    void beginTextObject(GfxState* state) override;
    void endTextObject(GfxState* state) override;
    void drawChar(GfxState* state, double x, double y, double dx, double dy, double originX, double originY,
                  CharCode code, int nBytes, const Unicode* u, int uLen) override;
    void drawImageMask(GfxState* state, Object* ref, Stream* str, int width, int height, bool invert,
                       bool interpolate, bool inlineImg) override;
    void drawImage(GfxState* state, Object* ref, Stream* str, int width, int height, GfxImageColorMap* colorMap,
                   bool interpolate, const int* maskColors, bool inlineImg) override;
    void drawMaskedImage(GfxState* state, Object* ref, Stream* str, int width, int height,
                         GfxImageColorMap* colorMap, bool interpolate, Stream* maskStr, int maskWidth,
                         int maskHeight, bool maskInvert, bool maskInterpolate) override;
    void drawSoftMaskedImage(GfxState* state, Object* ref, Stream* str, int width, int height,
                             GfxImageColorMap* colorMap, bool interpolate, Stream* maskStr, int maskWidth,
                             int maskHeight, GfxImageColorMap* maskColorMap, bool maskInterpolate) override;
    void setSoftMask(GfxState* state, const double* bbox, bool alpha, Function* transferFunc,
                     GfxColor* backdropColor) override;
    void updateBlendMode(GfxState* state) override;

private:
    void Report(int type);
    void ReportOnce(int type);
    bool Spend(qint64 points, qint64 pixels);
    QTransform UserToPage(const GfxState* state) const;
    void AddPath(GfxState* state, bool fill, bool evenOdd, bool stroke);
    void AddClip(GfxState* state, bool evenOdd);
    void AddPicture(GfxState* state, QImage image);
    QImage ReadImage(Stream* str, int width, int height, GfxImageColorMap* colorMap, const int* maskColors);
    QImage ReadMask(Stream* str, int width, int height, bool invert, GfxImageColorMap* maskColorMap);
    void EndColumn();
    std::shared_ptr<const QByteArray> FontProgram(GfxFont& font);

    CErrorHandler* m_pErrors;
    QRectF m_trimBox;
    QTransform m_deviceToPage;
    std::unique_ptr<CGroup> m_page;
    // The group objects go into now, and the group of each saved state.
    CGroup* m_pCurrent = nullptr;
    std::vector<CGroup*> m_saved;
    std::unique_ptr<CColumn> m_column;
    qint64 m_nPoints = 0;
    qint64 m_nPixels = 0;
    qint64 m_nObjects = 0;
    bool m_bCutShort = false;
    std::vector<int> m_reported;
    XRef* m_pXRef = nullptr;
    // The embedded programs read, by the font's object number.
    std::map<int, std::shared_ptr<const QByteArray>> m_programs;
};

} // namespace VorelPdfImport

// The export steps of the filter manager: what the export information asks
// of a rendered bitmap before a filter writes it.
#include "platform/gdi/bitmaps/FilterManager.h"

#include <QImage>
#include <QPainter>
#include <QSaveFile>

#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/bitmaps/CMYKTiffWriter.h"

namespace VorelGDI {

namespace {

// The formats whose files keep transparent pixels.
bool HoldsAlpha(const ImportFilter& filter)
{
    // A name missing from this list makes CreateExportBitmap lay transparent pixels on white, even
    // when the export information asks to keep alpha.
    const CString name = filter.GetName();
    return name == CString(u"png") || name == CString(u"tiff") || name == CString(u"webp") ||
           name == CString(u"gif");
}

} // namespace

Kernel::CPtr<CLtBitmap> FilterManager::CreateExportBitmap(const CLtBitmap& bitmap, tagExportInfo& info,
                                                          bool holdsAlpha) const
{
    if (!bitmap.IsValid())
        return nullptr;
    // Unpremultiplied 32-bit pixels let the loop below compare and write each one as a single
    // QRgb. scanLine detaches shared data, so the caller's bitmap keeps its pixels.
    QImage image = bitmap.GetImage().convertToFormat(QImage::Format_ARGB32);
    bool transparent = bitmap.IsTransparent();
    if (info.HasTransparentColour()) {
        // A COLORREF holds red in its low byte, where a QRgb holds blue, so the channels are
        // rebuilt one by one: 0x0000FF gives red 255, green 0, blue 0.
        const QRgb key = qRgb(int(info.crTransparent & 0xFF), int(info.crTransparent >> 8 & 0xFF),
                              int(info.crTransparent >> 16 & 0xFF));
        bool found = false;
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                // Only fully opaque pixels can match; a half-transparent pixel of the same colour
                // keeps its alpha.
                if (qAlpha(line[x]) == 255 && (line[x] & 0xFFFFFFu) == (key & 0xFFFFFFu)) {
                    line[x] = 0;
                    found = true;
                }
            }
        }
        if (found)
            transparent = true;
        else
            info.dwOptions &= ~DWORD(tagExportInfo::TransparentColourSet);
    }
    // This follows the colour search, so pixels just made transparent also end up white when alpha
    // cannot be kept.
    if (transparent && (!info.KeepsAlpha() || !holdsAlpha)) {
        QImage opaque(image.size(), QImage::Format_RGB32);
        opaque.fill(Qt::white);
        QPainter painter(&opaque);
        painter.drawImage(0, 0, image);
        painter.end();
        image = opaque;
        transparent = false;
    }
    Kernel::CPtr<CLtBitmap> out(new CLtBitmap(image));
    if (!out->IsValid())
        return nullptr;
    out->SetTransparent(transparent);
    out->SetResolution(bitmap.GetXResolution(), bitmap.GetYResolution());
    return out;
}

bool FilterManager::WritesCMYK(const ImportFilter& filter)
{
    return !filter.IsProgramFilter() && filter.GetName() == CString(u"tiff");
}

bool FilterManager::SaveExport(const CLtBitmap& bitmap, const ImportFilter& filter, const CString& path) const
{
    // A copy, because CreateExportBitmap may clear the transparent colour bit and one picture must
    // not change the filter's stored settings.
    tagExportInfo info = filter.GetExportInfo();
    if (info.IsCMYK() && WritesCMYK(filter)) {
        const QByteArray bytes = EncodeCMYKTiff(bitmap);
        QSaveFile file(path.ToQString());
        // The tests run left to right: an empty encoding stops before the file is opened, and a
        // short write never reaches commit(), without which QSaveFile leaves an existing file
        // alone.
        return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
               file.commit();
    }
    Kernel::CPtr<CLtBitmap> exported = CreateExportBitmap(bitmap, info, HoldsAlpha(filter));
    return exported && WriteBitmapFile(*exported, CString(filter.GetExtensions().value(0)), path);
}

} // namespace VorelGDI

/*
 * Holds a raster picture and plays it stretched into a rectangle. The picture arrives from disk
 * through FromDisk, or from an archive or property node by way of a temporary CLtBitmap, which
 * does the checking and passes its image and resolution to TakePicture. Storing goes the other way
 * through ToBitmap. QImage counts resolution in dots per metre and CLtBitmap in dots per inch, so
 * both paths convert.
 */
#include "platform/gdi/CGDIMetafile.h"

#include <QImageReader>
#include <QPainter>

#include <cmath>

#include "platform/gdi/CLtBitmap.h"
#include "platform/mfc/CArchive.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CGDIMetafile, VCObject, 1)
IMPLEMENT_SERIAL(CMetafile, CGDIMetafile, 1)

namespace {

constexpr double kMetresPerInch = 0.0254;

int DotsPerInch(int dotsPerMetre)
{
    // Rounding makes the round trip stable: 96 dpi is kept as 3780 dots per metre, and 3780 *
    // 0.0254 = 96.01 comes back as 96.
    return static_cast<int>(std::lround(dotsPerMetre * kMetresPerInch));
}

int DotsPerMetre(int dotsPerInch)
{
    return static_cast<int>(std::lround(dotsPerInch / kMetresPerInch));
}

bool FitsABitmap(const QSize& size)
{
    // The area is taken in long long, so that multiplying the sides cannot overflow an int.
    return size.width() > 0 && size.height() > 0 && size.width() <= CLtBitmap::MaxSide &&
           size.height() <= CLtBitmap::MaxSide &&
           static_cast<long long>(size.width()) * size.height() <= CLtBitmap::MaxPixels;
}

} // namespace

CGDIMetafile* CGDIMetafile::Clone() const
{
    return new CGDIMetafile(*this);
}

bool CGDIMetafile::HasContent() const
{
    return !m_picture.isNull();
}

RECT CGDIMetafile::GetFrame() const
{
    return RECT{0, 0, m_picture.width(), m_picture.height()};
}

int CGDIMetafile::GetUnitsPerInch() const
{
    const int dpi = DotsPerInch(m_picture.dotsPerMeterX());
    return dpi > 0 ? dpi : CLtBitmap::DefaultResolution;
}

void CGDIMetafile::Play(QPainter& painter, const QRectF& rect) const
{
    // A zero side would make the transform singular; negative sides pass and mirror.
    if (!HasContent() || rect.width() == 0 || rect.height() == 0)
        return;
    // Placed by a transform rather than a target rectangle, so that a
    // rectangle with reversed edges mirrors the picture.
    const QTransform before = painter.transform();
    // A picture 200 wide played at left 50 with width -100 is scaled by -0.5, so x runs from 50 to
    // -50.
    const QTransform place =
        QTransform::fromScale(rect.width() / m_picture.width(), rect.height() / m_picture.height()) *
        QTransform::fromTranslate(rect.left(), rect.top());
    painter.setTransform(place * before);
    painter.drawImage(QPointF(0, 0), m_picture);
    painter.setTransform(before);
}

CLtBitmap CGDIMetafile::ToBitmap() const
{
    CLtBitmap bitmap(m_picture);
    const int dpi = GetUnitsPerInch();
    const int yDpi = DotsPerInch(m_picture.dotsPerMeterY());
    // SetResolution throws below 1 dpi, so a missing vertical resolution borrows the horizontal
    // one, which GetUnitsPerInch keeps positive.
    bitmap.SetResolution(dpi, yDpi > 0 ? yDpi : dpi);
    return bitmap;
}

void CGDIMetafile::TakePicture(const CLtBitmap& bitmap)
{
    m_picture = bitmap.GetImage();
    if (!m_picture.isNull()) {
        m_picture.setDotsPerMeterX(DotsPerMetre(bitmap.GetXResolution()));
        m_picture.setDotsPerMeterY(DotsPerMetre(bitmap.GetYResolution()));
    }
}

void CGDIMetafile::Serialize(CArchive& ar)
{
    // The picture's own form number goes first, so that the bitmap form
    // can grow without the metafile's schema following it.
    if (ar.IsStoring()) {
        const UINT schema = CLtBitmap::GetCurrentFormSchema();
        ar << DWORD(schema);
        ToBitmap().SerializeForm(ar, schema);
        return;
    }
    DWORD schema = 0;
    ar >> schema;
    CLtBitmap read;
    read.SerializeForm(ar, schema);
    TakePicture(read);
}

bool CGDIMetafile::GetProperties(IClassProperty* node)
{
    return ToBitmap().GetProperties(node);
}

bool CGDIMetafile::SetProperties(IClassProperty* node)
{
    CLtBitmap read;
    if (!read.SetProperties(node))
        return false;
    TakePicture(read);
    return true;
}

bool CMetafile::FromDisk(const CString& path)
{
    // Cleared first, so that each failure below leaves the picture empty.
    m_picture = QImage();
    if (path.IsEmpty())
        return false;
    QImageReader reader(path.ToQString());
    // The size is known from the header: a picture the stored forms would
    // refuse is not decoded at all.
    if (!FitsABitmap(reader.size()))
        return false;
    QImage image;
    // The decoded size is checked too, as it need not match what the header announced.
    if (!reader.read(&image) || !FitsABitmap(image.size()))
        return false;
    m_picture = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return !m_picture.isNull();
}

CGDIMetafile* CMetafile::Clone() const
{
    return new CMetafile(*this);
}

CArchive& operator>>(CArchive& ar, CGDIMetafile*& metafile)
{
    metafile = static_cast<CGDIMetafile*>(ar.ReadNewObject(RUNTIME_CLASS(CGDIMetafile)));
    return ar;
}

} // namespace VorelGDI

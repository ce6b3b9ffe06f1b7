#include "platform/gdi/CGDIMetafile.h"

#include <QPainter>

#include "platform/mfc/CArchive.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CGDIMetafile, VCObject, 1)
IMPLEMENT_SERIAL(CMetafile, CGDIMetafile, 1)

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
    const int dpi = qRound(m_picture.dotsPerMeterX() * 0.0254);
    return dpi > 0 ? dpi : 96;
}

void CGDIMetafile::Play(QPainter& painter, const QRectF& rect) const
{
    if (HasContent())
        painter.drawImage(rect, m_picture);
}

void CGDIMetafile::Serialize(CArchive& ar)
{
    VCObject::Serialize(ar);
}

bool CGDIMetafile::GetProperties(IClassProperty*)
{
    return true;
}

bool CGDIMetafile::SetProperties(IClassProperty*)
{
    return true;
}

bool CMetafile::FromDisk(const CString& path)
{
    m_picture = QImage();
    return !path.IsEmpty() && m_picture.load(path.ToQString());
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

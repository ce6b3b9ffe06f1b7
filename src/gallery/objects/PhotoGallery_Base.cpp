/*
 * Keeps the rectangle of a gallery style and writes its preview page to disk. WritePreviewHtml
 * takes the page's bytes from BuildPreviewHtml, which yields none here, and deals only with the
 * folder and the file.
 */
#include "gallery/objects/PhotoGallery_Base.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "model/AttributeRows.h"
#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(PhotoGallery_Base, VCObject, 0)

const AttributeTable<PhotoGallery_Base>& PhotoGallery_Base::GetAttributeTable()
{
    using namespace Attr;
    using Self = PhotoGallery_Base;
    static const AttributeTable<Self> table(RUNTIME_CLASS(PhotoGallery_Base), nullptr,
                                            Field(&Self::m_galleryRect, u"GalleryRect", Rect{}, CRect(),
                                                  Property | Copied));
    return table;
}

// Members are copied by name, so a new field needs an entry here as well as a row in the table.
PhotoGallery_Base::PhotoGallery_Base(const PhotoGallery_Base& other)
    : VCObject(other), PropertyExchangeHandler(other), m_galleryRect(other.m_galleryRect)
{
}

QByteArray PhotoGallery_Base::BuildPreviewHtml(const PhotoGalleryObject&, bool, bool) const
{
    return {};
}

bool PhotoGallery_Base::WritePreviewHtml(const PhotoGalleryObject& gallery, const CString& path, bool scrolling,
                                         bool black) const
{
    const QString target = path.ToQString();
    // QSaveFile does not create folders; if this fails, the open below fails and the caller gets
    // false.
    QDir().mkpath(QFileInfo(target).absolutePath());
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(BuildPreviewHtml(gallery, scrolling, black));
    // The target is replaced only here, so after a failed write the previous page remains and the
    // result is false.
    return file.commit();
}

void PhotoGallery_Base::SetGalleryWidth(int, int newWidth)
{
    // The left edge stays put: left 20 and a new width of 300 give right 320.
    m_galleryRect.right = m_galleryRect.left + newWidth;
}

void PhotoGallery_Base::SetGalleryHeight(int, int newHeight)
{
    m_galleryRect.bottom = m_galleryRect.top + newHeight;
}

bool PhotoGallery_Base::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}

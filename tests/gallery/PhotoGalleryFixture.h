#pragma once

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

#include "document/gallery/CacheFolder.h"
#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/PhotoGalleryObject.h"
#include "support/TempDir.h"

class DornelDoc;

// Real photos for the galleries: JPEGs of their own colours, each with a
// mark of its own so that no two share a checksum.
inline QByteArray GalleryPhotoJpeg(const QSize& size, int seed)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(qRgb((seed * 37) % 256, (seed * 91) % 256, 120));
    for (int x = 0; x < size.width() / 3; ++x)
        image.setPixel(x, (seed * 7) % size.height(), qRgb(255, 255, 255));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return jpeg;
}

// A gallery cache root of its own for the test's life.
struct GalleryCacheRoot
{
    GalleryCacheRoot()
    {
        QDir().mkpath(dir.File(QStringLiteral("cache")));
        CacheFolder::SetRoot(CString(dir.File(QStringLiteral("cache"))));
    }
    ~GalleryCacheRoot() { CacheFolder::SetRoot(CString()); }

    // A photo of the folder, written; its path.
    QString WritePhoto(const QString& name, const QSize& size, int seed)
    {
        const QString path = dir.File(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(GalleryPhotoJpeg(size, seed));
        return path;
    }

    // Adds photos at positions 1 to count (captions given in order, else
    // "Photo n") to the gallery's set and waits until their pictures are
    // cached and exported.
    void AddPhotos(PhotoGalleryObject& gallery, int count, const QStringList& captions = {},
                   const QSize& size = QSize(800, 600), DornelDoc* document = nullptr)
    {
        AddPhotos(gallery.GetImageSet(), count, captions, size, document);
    }
    void AddPhotos(CGalleryObject* set, int count, const QStringList& captions = {},
                   const QSize& size = QSize(800, 600), DornelDoc* document = nullptr)
    {
        if (!set->IsInitialised())
            set->Init(document);
        const int first = set->GetImageCount();
        for (int i = 1; i <= count; ++i) {
            const int position = first + i;
            const QString path = WritePhoto(QStringLiteral("photo%1.jpg").arg(position), size, position);
            auto image = std::make_unique<CGalleryImage>(nullptr, CString(path), position, position);
            image->SetCaption(CString(i - 1 < captions.size() ? captions[i - 1] : QStringLiteral("Photo %1").arg(position)));
            image->SetRegenFlags(CGalleryImage::kBuildRecord);
            set->InsertImage(std::move(image));
            set->EnqueueLoad(set->GetImage(set->GetImageCount() - 1), true);
        }
        set->WaitForLoad();
    }

    TempDir dir;
};

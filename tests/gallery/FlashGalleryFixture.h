#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <cstdlib>

#include "PhotoGalleryFixture.h"
#include "support/ScopedRegistryFiles.h"

// The Flash template folders of tests/data/gallery (stand-in players, our
// own templates) named by the installation's registry, and a cache root of
// the test's own.
struct FlashGalleryFolders
{
    static QString Data(const QString& relative)
    {
        const char* data = std::getenv("TESSARY_TEST_DATA");
        return QString::fromLocal8Bit(data ? data : "tests/data") + QStringLiteral("/gallery/") + relative;
    }

    FlashGalleryFolders()
        : registry([](VCRegistry& install) {
              install.Set(u"Directories", u"GalleryDirOriginalFlash", Data(QStringLiteral("flash")));
              install.Set(u"Directories", u"GalleryDirSlideShowPro", Data(QStringLiteral("slideshow")));
          })
    {
    }

    ScopedRegistryFiles registry;
    GalleryCacheRoot root;
};

inline QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// xmllint's verdict on the file: empty when it is well-formed XML.
inline QString XmlLintErrors(const QString& path)
{
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path});
    if (!lint.waitForFinished(20000))
        return QStringLiteral("xmllint did not finish");
    if (lint.exitStatus() == QProcess::NormalExit && lint.exitCode() == 0)
        return QString();
    return QString::fromUtf8(lint.readAllStandardError()) + QStringLiteral(" in ") + path;
}

// A Flash gallery on a template of the fixture folders, its set holding
// count photos at positions 1 to count.
template <typename FlashGallery>
void SetUpFlashGallery(FlashGallery& gallery, FlashGalleryFolders& folders, const CString& templateName, int count,
                       const QStringList& captions, const QSize& size, DornelDoc* document = nullptr)
{
    gallery.GetGalleryObject()->Init(document);
    gallery.LoadTemplate(templateName, document, true);
    folders.root.AddPhotos(gallery.GetGalleryObject(), count, captions, size, document);
}

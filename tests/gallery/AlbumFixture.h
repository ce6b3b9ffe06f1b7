/*
 * Sets up the surroundings of the album tests and gives them helpers for paths, raw files and JPEG
 * pictures, all below one temporary folder. TearDown runs before the members are destroyed, so the
 * collection is emptied while that folder and the registry files still exist.
 */
#pragma once

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include "gallery/albums/AlbumCollection.h"
#include "support/ScopedRegistryFiles.h"
#include "support/TempDir.h"

// An albums folder of the test's own, named by the user's registry, and
// an empty collection before and after.
class AlbumFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir().mkpath(AlbumsFolder());
        ScopedRegistryFiles::User().Set(CString(u"Directories"), CString(u"AlbumsDir"), CString(AlbumsFolder()));
        // The collection is a singleton that outlives each test; it is emptied once the registry
        // already names the new folder.
        AlbumCollection::Instance().Clear();
    }
    void TearDown() override { AlbumCollection::Instance().Clear(); }

    QString AlbumsFolder() const { return m_dir.File(QStringLiteral("albums")); }
    QString AlbumFile(const QString& name) const { return AlbumsFolder() + u'/' + name + QStringLiteral(".alb"); }
    QString Pictures() const { return m_dir.Path(); }

    static void WriteFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        // A fatal assertion needs a void function and leaves only this helper; the calling test
        // goes on with the failure recorded.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        // A file that cannot be opened gives the same empty bytes as an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString Picture(const QString& name, int width = 40, int height = 30) const
    {
        const QString path = m_dir.File(name);
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        EXPECT_TRUE(image.save(path, "JPEG"));
        return path;
    }
    QStringList AlbumFiles() const
    {
        return QDir(AlbumsFolder()).entryList({QStringLiteral("*.alb")}, QDir::Files, QDir::Name);
    }

    ScopedRegistryFiles m_registry;
    TempDir m_dir;
};

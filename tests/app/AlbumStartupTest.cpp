/*
 * Runs the program from start to exit on a folder holding one album file, and checks when the
 * albums are loaded and what is written back. The count is taken inside the main frame's factory,
 * and the folder is read again after exit.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "AppTestSupport.h"
#include "app/CMainFrame.h"
#include "gallery/albums/AlbumCollection.h"
#include "gallery/albums/CAlbum.h"

namespace {

// Albums are there before the main window, which shows them in its media
// bar, and reach the disk at exit before anything else can fail.
TEST(AlbumStartupTest, AlbumsLoadBeforeTheMainFrameAndAreSavedAtExit)
{
    AppTestEnvironment env;
    const QString folder = env.m_dir.File(QStringLiteral("albums"));
    QDir().mkpath(folder);
    env.User().Set(CString(u"Directories"), CString(u"AlbumsDir"), CString(folder));
    {
        // The block closes the file, so its text is on disk before the program starts.
        QFile file(folder + QStringLiteral("/Trip.alb"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<album><image filename=\"/a.jpg\" flags=\"1\"/></album>");
    }
    auto app = env.MakeApp();
    unsigned albumsAtFrame = 0;
    // Replacing the factory catches the count just before the frame is constructed.
    app->GetServices().makeMainFrame = [&albumsAtFrame] {
        albumsAtFrame = AlbumCollection::Instance().GetCount();
        return std::make_unique<CMainFrame>();
    };
    ASSERT_TRUE(app->InitInstance());
    EXPECT_EQ(albumsAtFrame, 2u) << "the temporary album and Trip";
    IAlbum* trip = AlbumCollection::Instance().FindByName(CString(u"Trip"));
    ASSERT_NE(trip, nullptr);
    trip->SetName(CString(u"Journey"));
    trip->AddImage(CString(u"/b.jpg"), 0);
    app->ExitInstance();
    // The exact list also proves that Trip.alb is gone after the rename and that the temporary
    // album left no file.
    EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.alb")}, QDir::Files), QStringList{"Journey.alb"});
    QFile file(folder + QStringLiteral("/Journey.alb"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(),
              "<album><image filename=\"/a.jpg\" flags=\"1\"/><image filename=\"/b.jpg\" flags=\"0\"/></album>");
    // The collection is a single instance shared by the process, so it is emptied for later tests.
    AlbumCollection::Instance().Clear();
}

} // namespace

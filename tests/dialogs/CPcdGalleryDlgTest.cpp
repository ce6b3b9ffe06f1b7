/*
 * Tests the gallery dialog and its thumbnail list against a function table whose entries are
 * replaced by fakes. The fakes are lambdas without captures, so they reach the data of the running
 * test through one global pointer, which the fixture sets and clears. The dialog opens the
 * overview, and the list selects an image and loads its thumbnail on demand. Rows count from 0 and
 * images from 1, so row 2 is image 3.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <cstring>
#include <vector>

#include "dialogs/CPcdGalleryDlg.h"
#include "dialogs/DNMcGalleryLb.h"
#include "platform/ui/services/DialogService.h"
#include "support/MetafileWriter.h"

namespace {

// The overview of a disc of five images, each thumbnail a small picture.
struct FakeOverview
{
    QByteArray openedPath;
    int16_t count = 5;
    // Image numbers in the order they were selected. The last one is the current image, which the
    // load and name functions use, so one must be selected before either is called.
    std::vector<int16_t> selected;
    std::vector<int16_t> resolutions;
    int loads = 0;
    int closed = 0;
};
// Must point at a live object whenever a function of the table runs.
FakeOverview* g_overview = nullptr;

// Each function returns 0 for success, and the handle it is given is ignored.
void FillTable(PhotoCDLibrary& library)
{
    library.PCDOopen = [](const char* path, PhotoCDLibrary::Handle* overview) -> int16_t {
        g_overview->openedPath = path;
        *overview = 9;
        return 0;
    };
    library.PCDOsetResolution = [](PhotoCDLibrary::Handle, int16_t resolution) -> int16_t {
        g_overview->resolutions.push_back(resolution);
        return 0;
    };
    library.PCDOgetCount = [](PhotoCDLibrary::Handle, int16_t* count) -> int16_t {
        *count = g_overview->count;
        return 0;
    };
    library.PCDOsetSelect = [](PhotoCDLibrary::Handle, int16_t image) -> int16_t {
        g_overview->selected.push_back(image);
        return 0;
    };
    // The memory comes from new[] and must go back through PCDfreeBitmap, which uses the matching
    // delete[]. The red part of the picture depends on the image number, 60 for image 3, so
    // different images give different thumbnails.
    library.PCDOloadImage = [](PhotoCDLibrary::Handle, uint8_t** memory, int32_t* bytes) -> int16_t {
        ++g_overview->loads;
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(qRgb(20 * g_overview->selected.back(), 100, 50));
        const QByteArray dib = MetafileWriter::Dib(image);
        *memory = new uint8_t[size_t(dib.size())];
        std::memcpy(*memory, dib.constData(), size_t(dib.size()));
        *bytes = int32_t(dib.size());
        return 0;
    };
    library.PCDfreeBitmap = [](uint8_t* memory) -> int16_t {
        delete[] memory;
        return 0;
    };
    // Builds the name from the current image, for example "IMG0003.PCD" when image 3 was selected
    // last.
    library.PCDOgetFriend = [](PhotoCDLibrary::Handle, char* name, int32_t size) -> int16_t {
        std::snprintf(name, size_t(size), "IMG%04d.PCD", int(g_overview->selected.back()));
        return 0;
    };
    library.PCDOclose = [](PhotoCDLibrary::Handle) -> int16_t {
        ++g_overview->closed;
        return 0;
    };
}

// Gives each test its own counters and a filled table, and makes the global pointer valid for
// exactly that test.
class CPcdGalleryDlgTest : public ::testing::Test
{
protected:
    CPcdGalleryDlgTest()
    {
        g_overview = &m_overview;
        FillTable(m_library);
    }
    ~CPcdGalleryDlgTest() override { g_overview = nullptr; }

    FakeOverview m_overview;
    PhotoCDLibrary m_library;
};

} // namespace

TEST_F(CPcdGalleryDlgTest, TheThirdThumbnailPicksTheThirdImage)
{
    {
        ScriptedDialogs script;
        // An ASSERT in here leaves only the callback and not the test, so the checks after DoModal
        // still run.
        script.AnswerOK([](QWidget& window) {
            auto& dialog = static_cast<CPcdGalleryDlg&>(window);
            EXPECT_EQ(window.windowTitle(), QStringLiteral("Kodak PhotoCD Gallery"));
            ASSERT_EQ(dialog.GetGallery()->count(), 5);
            dialog.GetGallery()->setCurrentRow(2);
        });
        CPcdGalleryDlg dialog(m_library, CString(u"/media/cdrom/PHOTO_CD/OVERVIEW.PCD"));
        // The constructor already opens the overview, before the dialog is shown.
        EXPECT_EQ(m_overview.openedPath, QByteArray("/media/cdrom/PHOTO_CD/OVERVIEW.PCD"));
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(m_overview.resolutions, std::vector<int16_t>{0});
        ASSERT_FALSE(m_overview.selected.empty());
        // Thumbnails also select images while they load, so only the last selection tells which
        // image was picked.
        EXPECT_EQ(m_overview.selected.back(), 3);
        EXPECT_EQ(dialog.GetFileName(), CString(u"IMG0003.PCD"));
        // The overview stays open after OK and is closed when the dialog is destroyed, which is
        // why the dialog lives in an inner block.
        EXPECT_EQ(m_overview.closed, 0);
    }
    EXPECT_EQ(m_overview.closed, 1);
}

TEST_F(CPcdGalleryDlgTest, CancelPicksNothing)
{
    ScriptedDialogs script;
    script.Answer(IDCANCEL, [](QWidget& window) { static_cast<CPcdGalleryDlg&>(window).GetGallery()->setCurrentRow(1); });
    CPcdGalleryDlg dialog(m_library, CString(u"/media/cdrom/PHOTO_CD/OVERVIEW.PCD"));
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The file name is still the path given to the constructor, even though a row was made current
    // before the cancel.
    EXPECT_EQ(dialog.GetFileName(), CString(u"/media/cdrom/PHOTO_CD/OVERVIEW.PCD"));
}

TEST_F(CPcdGalleryDlgTest, ThumbnailsLoadOnceAndOnlyForImagesTheOverviewHas)
{
    PhotoCDLibrary::Handle overview = 9;
    DNMcGalleryLb gallery(m_library, &overview);
    gallery.Fill(5);
    const QImage second = gallery.GetThumbnail(1);
    ASSERT_FALSE(second.isNull());
    EXPECT_EQ(second.size(), QSize(8, 6));
    // Item 1 asks for image 2, and Fill alone has selected nothing.
    EXPECT_EQ(m_overview.selected, std::vector<int16_t>{2});
    // The second request returns the same picture without another load, as the count below
    // confirms.
    EXPECT_EQ(gallery.GetThumbnail(1), second);
    EXPECT_EQ(m_overview.loads, 1);
    // The overview now holds three: the fifth item is not loaded.
    m_overview.count = 3;
    EXPECT_TRUE(gallery.GetThumbnail(4).isNull());
    EXPECT_FALSE(gallery.IsLoaded(4));
    // Item 9 was never filled in. Like item 4, whose image 5 lies beyond the count of three, it
    // gives a null picture and causes no load.
    EXPECT_TRUE(gallery.GetThumbnail(9).isNull());
    EXPECT_EQ(m_overview.loads, 1);
    gallery.ResetContent();
    EXPECT_EQ(gallery.count(), 0);
    // Emptying the list also forgets which items were loaded.
    EXPECT_FALSE(gallery.IsLoaded(1));
}

TEST_F(CPcdGalleryDlgTest, WithoutTheToolkitTheGalleryIsEmpty)
{
    // The table is left unfilled, so the dialog has no functions to call. OK still works, and the
    // file name stays the path it was given.
    PhotoCDLibrary missing;
    ScriptedDialogs script;
    script.AnswerOK([](QWidget& window) { EXPECT_EQ(static_cast<CPcdGalleryDlg&>(window).GetGallery()->count(), 0); });
    CPcdGalleryDlg dialog(missing, CString(u"/media/cdrom/PHOTO_CD/OVERVIEW.PCD"));
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetFileName(), CString(u"/media/cdrom/PHOTO_CD/OVERVIEW.PCD"));
}

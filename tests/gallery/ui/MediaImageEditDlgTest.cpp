/*
 * Drives the photo edit sheet and its star control with Qt events, then reopens the JPEG with
 * Exiv2 to see what was stored. The fixture points the albums directory at a temporary folder and
 * reloads the shared album collection, and a helper supplies a tagged photo from an album in it.
 * In the sheet tests a callback is queued before DoModal and runs against the open window, so
 * checks on the outcome come after DoModal returns.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QApplication>
#include <QMouseEvent>
#include <QThread>
#include <QTreeWidget>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#pragma GCC diagnostic pop

#include "gallery/albums/AlbumCollection.h"
#include "gallery/albums/CAlbum.h"
#include "gallery/albums/IImageTagList.h"
#include "gallery/ui/CImageEditTagsDlg.h"
#include "gallery/ui/CImageRatingWnd.h"
#include "gallery/ui/CTagListWnd.h"
#include "gallery/ui/MediaImageEditDlg.h"
#include "platform/imagemeta/XmpMetaData.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogService.h"
#include "support/ScopedRegistryFiles.h"
#include "support/TempDir.h"

namespace {

// sendEvent delivers at once and does not take ownership, so both events can live on the stack and
// the caller can check the effect on its next line.
void KeyClick(QWidget* widget, Qt::Key key, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

void Click(QWidget* widget, const QPoint& at)
{
    // The release passes NoButton as its held buttons, because Qt leaves the button just released
    // out of that state; the press includes it.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

class MediaImageEditDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The setting goes in before Load, so the collection loads with the temporary folder as
        // its albums directory.
        ScopedRegistryFiles::User().Set(CString(u"Directories"), CString(u"AlbumsDir"),
                                        CString(m_dir.File(QStringLiteral("albums"))));
        // The collection is a single instance shared by the tests in this process, so it is
        // emptied before each one as well as after.
        AlbumCollection::Instance().Clear();
        ASSERT_TRUE(AlbumCollection::Instance().Load());
    }
    void TearDown() override { AlbumCollection::Instance().Clear(); }

    // A photo tagged sea and sky with three stars, in an album whose cache
    // has read it.
    IAlbumImage* TaggedPhoto()
    {
        m_strPath = m_dir.File(QStringLiteral("photo.jpg"));
        QImage image(60, 40, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        EXPECT_TRUE(image.save(m_strPath, "JPEG"));
        ImageMeta::XmpMetaData xmp;
        xmp.SetTags({QStringLiteral("sea"), QStringLiteral("sky")});
        xmp.m_nRating = 3;
        // Saved after the JPEG exists and before the album gets the image, so that the album reads
        // a file that already carries the tags.
        EXPECT_TRUE(xmp.Save(m_strPath));
        CAlbum* album = AlbumCollection::Instance().CreateAlbum();
        album->SetName(CString(u"Coast"));
        AlbumCollection::Instance().Add(album);
        album->AddImage(CString(m_strPath), 1);
        QElapsedTimer timer;
        timer.start();
        // The tags may be null or empty until the file has been read, so this polls every 10 ms
        // for up to 20 seconds. It runs no event loop while waiting. On a timeout it still returns
        // the image, and the caller's own expectations then fail.
        while (timer.elapsed() < 20000) {
            IImageTagList* tags = album->GetImage(0)->GetTags();
            if (tags && tags->GetCount() > 0)
                break;
            QThread::msleep(10);
        }
        return album->GetImage(0);
    }

    static QStringList Rows(const CTagListWnd& list)
    {
        QStringList rows;
        for (int i = 0; i < list.count(); ++i)
            rows.push_back(list.item(i)->text());
        return rows;
    }

    // Members are built before SetUp and destroyed after TearDown, so the temporary folder
    // outlives the final Clear.
    ScopedRegistryFiles m_registry;
    TempDir m_dir;
    QString m_strPath;
};

TEST_F(MediaImageEditDlgTest, RowsStarsAndKeysThenSeaSkyAndOneStarSavedIntoThePhoto)
{
    IAlbumImage* image = TaggedPhoto();
    MediaImageEditDlg sheet(image);
    ScriptedDialogs script;
    script.AnswerOK([this](QWidget& window) {
        auto& dialog = static_cast<MediaImageEditDlg&>(window);
        EXPECT_EQ(dialog.GetPageCount(), 3);
        EXPECT_EQ(dialog.GetPage(0)->GetCaption().ToQString(), u"XMP");
        EXPECT_EQ(dialog.GetPage(1)->GetCaption().ToQString(), u"IPTC");
        EXPECT_EQ(dialog.GetPage(2)->GetCaption().ToQString(), u"Exif");
        auto* tags = static_cast<CImageEditTagsDlg*>(dialog.GetPage(0));
        CTagListWnd& list = *tags->GetTagList();
        EXPECT_EQ(Rows(list), (QStringList{"sea", "sky", "<Add a tag>"}));
        // Row 2 is the placeholder, so the sheet opens ready for a new tag to be typed.
        EXPECT_EQ(list.currentRow(), 2);
        EXPECT_EQ(tags->GetRatingWnd()->GetRating(), 3);

        // Delete on the placeholder does nothing; typing starts its edit.
        KeyClick(&list, Qt::Key_Delete);
        EXPECT_EQ(list.count(), 3);
        KeyClick(&list, Qt::Key_B, QStringLiteral("b"));
        // The editor is a child of the list's viewport, already holding the letter that opened it.
        auto* editor = list.viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text(), u"b");
        editor->setText(QStringLiteral("boat"));
        // Accepting puts the new tag in front of the placeholder, which stays last.
        list.AcceptEdit();
        EXPECT_EQ(Rows(list), (QStringList{"sea", "sky", "boat", "<Add a tag>"}));
        // Backspace on boat removes it; the row before is selected.
        list.SelectOnly(2);
        KeyClick(&list, Qt::Key_Backspace);
        EXPECT_EQ(Rows(list), (QStringList{"sea", "sky", "<Add a tag>"}));
        EXPECT_EQ(list.currentRow(), 1);

        // The first star.
        Click(tags->GetRatingWnd(), QPoint(CImageRatingWnd::kLeft + 5, 10));
        // The photo came with three stars, so a rating of 1 can only come from the click.
        EXPECT_EQ(tags->GetRatingWnd()->GetRating(), 1);
    });
    ASSERT_EQ(sheet.DoModal(), IDOK);
    // Zero remaining shows that the callback, with its checks, was really used.
    EXPECT_EQ(script.GetRemaining(), 0);

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    Exiv2::Image::AutoPtr photo = Exiv2::ImageFactory::open(m_strPath.toStdString());
#pragma GCC diagnostic pop
    // Opening the image does not parse its metadata; the lookups below need this call first.
    photo->readMetadata();
    const auto subject = photo->xmpData().findKey(Exiv2::XmpKey("Xmp.dc.subject"));
    // An assertion rather than an expectation, since the end iterator must not be dereferenced.
    ASSERT_NE(subject, photo->xmpData().end());
    ASSERT_EQ(subject->count(), 2);
    EXPECT_EQ(subject->toString(0), "sea");
    EXPECT_EQ(subject->toString(1), "sky");
    const auto rating = photo->xmpData().findKey(Exiv2::XmpKey("Xmp.xmp.Rating"));
    ASSERT_NE(rating, photo->xmpData().end());
    EXPECT_EQ(rating->toString(), "1");
}

TEST_F(MediaImageEditDlgTest, StarsUnderThePointer)
{
    // Each star is 20 pixels wide and the first starts at x 10. So 29 is still star 1, 30 is star
    // 2, and 109 gives (109 - 10) / 20 + 1 = 5. Anything left of 10 is 0, and 500 is held at 5.
    const struct
    {
        int x, rating;
    } rows[] = {{0, 0}, {9, 0}, {10, 1}, {29, 1}, {30, 2}, {109, 5}, {500, 5}};
    for (const auto& row : rows)
        EXPECT_EQ(CImageRatingWnd::RatingAt(row.x), row.rating) << row.x;
}

TEST_F(MediaImageEditDlgTest, TheItemPagesListTheirKeysOnly)
{
    IAlbumImage* image = TaggedPhoto();
    MediaImageEditDlg sheet(image);
    ScriptedDialogs script;
    script.AnswerCancel([](QWidget& window) {
        auto& dialog = static_cast<MediaImageEditDlg&>(window);
        ASSERT_TRUE(dialog.SetActivePage(2));
        auto* exif = dialog.GetPage(2)->findChild<QTreeWidget*>();
        ASSERT_NE(exif, nullptr);
        for (int i = 0; i < exif->topLevelItemCount(); ++i)
            EXPECT_TRUE(exif->topLevelItem(i)->text(0).startsWith(u"Exif.", Qt::CaseInsensitive));
        // Leaves the IPTC page active when the sheet closes; the second sheet below must open on
        // it even though this one is cancelled.
        ASSERT_TRUE(dialog.SetActivePage(1));
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    // It opens again on the page last shown.
    MediaImageEditDlg again(image);
    ScriptedDialogs second;
    second.AnswerCancel([](QWidget& window) {
        EXPECT_EQ(static_cast<MediaImageEditDlg&>(window).GetActiveIndex(), 1);
    });
    again.DoModal();
}

} // namespace

/*
 * Runs the two picture selector dialogs against a small picture library on disk, with a script
 * answering in place of a user. A Library is set up before any dialog is made, because the root
 * folder is a class-wide setting of each dialog type. Every answer is queued before DoModal, which
 * carries it out, and the picture the dialog holds is checked after it has closed.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>

#include "support/TempDir.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/ui/DialogService.h"
#include "ui/BitmapSelectorDlg.h"

namespace {

// A library with two categories: "Stone" holds two pictures (one of them
// half transparent) and a file that claims to be a picture but is not;
// "Wood" holds one.
class Library
{
public:
    // The prefixes a, b and c give the files a fixed order by name: in Stone, index 0 is the 8 by
    // 6 grey picture, 1 the red one and 2 the unreadable file.
    Library()
    {
        QDir root(m_dir.Path());
        root.mkpath(QStringLiteral("Stone"));
        root.mkpath(QStringLiteral("Wood"));
        QImage grey(8, 6, QImage::Format_ARGB32);
        grey.fill(qRgba(128, 128, 128, 100));
        grey.save(root.filePath(QStringLiteral("Stone/a-grey.png")));
        QImage red(4, 4, QImage::Format_RGB32);
        red.fill(qRgb(255, 0, 0));
        red.save(root.filePath(QStringLiteral("Stone/b-red.png")));
        QFile broken(root.filePath(QStringLiteral("Stone/c-broken.png")));
        broken.open(QIODevice::WriteOnly);
        broken.write("not a picture");
        broken.close();
        red.save(root.filePath(QStringLiteral("Wood/plank.png")));
        BitmapSelectorDlg::SetLibraryRoot(m_dir.Path());
        ReflectionMapSelectorDlg::SetLibraryRoot(m_dir.Path());
    }
    // The roots are static and outlive this object, so without the reset a later test would still
    // be given this library's path.
    ~Library()
    {
        BitmapSelectorDlg::SetLibraryRoot(QString());
        ReflectionMapSelectorDlg::SetLibraryRoot(QString());
    }

private:
    TempDir m_dir;
};

// Makes the step a script performs in the open dialog; a negative index leaves that choice
// untouched. The category goes first, because the picture index counts within it. The cast is
// unchecked, so use this only for dialogs derived from BitmapSelectorBaseDlg.
ScriptedDialogs::Action Select(int category, int picture)
{
    return [category, picture](QWidget& window) {
        auto& dlg = static_cast<BitmapSelectorBaseDlg&>(window);
        if (category >= 0)
            dlg.SetCategory(category);
        if (picture >= 0)
            dlg.SetSelection(picture);
    };
}

} // namespace

TEST(BitmapSelectorDlg, OkHoldsThePickedPicture)
{
    Library library;
    ScriptedDialogs script;
    BitmapSelectorDlg dlg(nullptr, nullptr);
    script.AnswerOK(Select(-1, 0));
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetCategories(), (QStringList{QStringLiteral("Stone"), QStringLiteral("Wood")}));
    // The unreadable file counts as well: it is listed, and fails only when its picture is asked
    // for.
    EXPECT_EQ(dlg.GetPictures().size(), 3);
    Kernel::CPtr<VorelGDI::CLtBitmap> bitmap = dlg.GetChosenBitmap();
    ASSERT_NE(bitmap.get(), nullptr);
    EXPECT_EQ(bitmap->GetWidth(), 8);
    EXPECT_EQ(bitmap->GetHeight(), 6);
    // Bitmap effects take the picture opaque.
    EXPECT_EQ(qAlpha(bitmap->GetPixel(0, 0)), 255);
}

TEST(BitmapSelectorDlg, NothingPickedOrUnreadableGivesNone)
{
    Library library;
    ScriptedDialogs script;
    {
        BitmapSelectorDlg dlg(nullptr, nullptr);
        script.AnswerOK();
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.GetChosenBitmap().get(), nullptr);
    }
    {
        // Switching categories clears the pick.
        BitmapSelectorDlg dlg(nullptr, nullptr);
        script.AnswerOK([](QWidget& window) {
            auto& d = static_cast<BitmapSelectorBaseDlg&>(window);
            d.SetSelection(1);
            d.GetCategoryList()->activated(1);
        });
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.GetCategory(), 1);
        EXPECT_EQ(dlg.GetSelection(), -1);
        EXPECT_EQ(dlg.GetChosenBitmap().get(), nullptr);
    }
    {
        BitmapSelectorDlg dlg(nullptr, nullptr);
        script.AnswerOK(Select(-1, 2));
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.GetChosenBitmap().get(), nullptr);
    }
    {
        BitmapSelectorDlg dlg(nullptr, nullptr);
        // Picture 1 is readable, so only the cancel can account for the missing bitmap.
        script.AnswerCancel(Select(-1, 1));
        ASSERT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(dlg.GetChosenBitmap().get(), nullptr);
    }
}

TEST(ReflectionMapSelectorDlg, MapsAreMadeFullyOpaque)
{
    Library library;
    ScriptedDialogs script;
    ReflectionMapSelectorDlg dlg(nullptr, nullptr);
    script.AnswerOK(Select(0, 0));
    ASSERT_EQ(dlg.DoModal(), IDOK);
    Kernel::CPtr<VorelGDI::CLtBitmap> bitmap = dlg.GetChosenBitmap();
    ASSERT_NE(bitmap.get(), nullptr);
    EXPECT_EQ(bitmap->GetBitsPerPixel(), 32);
    EXPECT_EQ(qAlpha(bitmap->GetPixel(3, 3)), 255);
}

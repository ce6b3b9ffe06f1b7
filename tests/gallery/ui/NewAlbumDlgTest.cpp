/*
 * Runs the album dialog through making, managing, sorting and adding a folder, and checks the
 * album collection afterwards. The fixture gives each test an empty albums folder and a reloaded
 * collection, and its helpers add ready-made albums and read the dialog's list as text. Queued
 * callbacks stand in for the user: they must be registered before the call that opens the dialog,
 * and the resulting album is examined once that call has returned.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "gallery/albums/AlbumCollection.h"
#include "gallery/albums/CAlbum.h"
#include "gallery/ui/CMediaBar.h"
#include "gallery/ui/CNewAlbumDlg.h"
#include "import/DNFilterManager.h"
#include "platform/ui/VUIBrowseForFolder.h"
#include "model/resources/IAlbumImage.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogService.h"
#include "support/ScopedRegistryFiles.h"
#include "support/TempDir.h"

namespace {

class NewAlbumDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_strFolder = m_dir.File(QStringLiteral("albums"));
        // The folder is created and entered in the settings before Load, which then starts from an
        // empty directory.
        QDir().mkpath(m_strFolder);
        ScopedRegistryFiles::User().Set(CString(u"Directories"), CString(u"AlbumsDir"), CString(m_strFolder));
        AlbumCollection::Instance().Clear();
        ASSERT_TRUE(AlbumCollection::Instance().Load());
    }
    void TearDown() override { AlbumCollection::Instance().Clear(); }

    // Each pair is a path and its flags. Flag 1 is a picture the dialog shows as Embed; without it
    // the row reads Link.
    IAlbum* Album(const char16_t* name, const std::vector<std::pair<const char16_t*, unsigned>>& images)
    {
        CAlbum* album = AlbumCollection::Instance().CreateAlbum();
        album->SetName(CString(name));
        for (const auto& [path, flags] : images)
            album->AddImage(CString(path), flags);
        AlbumCollection::Instance().Add(album);
        return album;
    }
    // Returns the first row whose File name cell matches exactly, or null when there is none.
    // Callers use the result unchecked, so ask only for files known to be listed.
    static QTreeWidgetItem* Row(QTreeWidget& list, const QString& file)
    {
        for (int i = 0; i < list.topLevelItemCount(); ++i)
            if (list.topLevelItem(i)->text(CNewAlbumDlg::FileNameColumn) == file)
                return list.topLevelItem(i);
        return nullptr;
    }
    // Reads the rows in their displayed order, so comparing the result checks the sorting as well
    // as the content.
    static QStringList Column(const QTreeWidget& list, int column)
    {
        QStringList texts;
        for (int i = 0; i < list.topLevelItemCount(); ++i)
            texts.push_back(list.topLevelItem(i)->text(column));
        return texts;
    }

    ScopedRegistryFiles m_registry;
    TempDir m_dir;
    QString m_strFolder;
};

TEST_F(NewAlbumDlgTest, ANewAlbumIsProposedAsTheFirstFreeUntitled)
{
    // With 1 and 2 taken, the proposed name has to be Untitled3.
    Album(u"Untitled1", {});
    Album(u"Untitled2", {});
    ScriptedDialogs script;
    script.AnswerOK([](QWidget& window) {
        auto& dialog = static_cast<CNewAlbumDlg&>(window);
        EXPECT_EQ(dialog.windowTitle(), u"New Album");
        EXPECT_EQ(dialog.GetNameEdit()->text(), u"Untitled3");
        EXPECT_TRUE(dialog.GetOkButton()->isEnabled());
        // Names OK refuses.
        for (const char* refused : {"", "All Albums", "Untitled1", "Temporary Album"}) {
            // Untitled1 is refused because it is listed. "All Albums" and "Temporary Album" are
            // refused although this test adds no albums by those names.
            dialog.GetNameEdit()->setText(QString::fromLatin1(refused));
            EXPECT_FALSE(dialog.GetOkButton()->isEnabled()) << refused;
        }
        dialog.GetNameEdit()->setText(QStringLiteral("Harbour"));
        EXPECT_TRUE(dialog.GetOkButton()->isEnabled());
        // Added in reverse on purpose: /photos/ sorts before /zoo/, so a.jpg must come out first.
        dialog.AddPictureRow(CString(u"/zoo/b.jpg"), false, true);
        dialog.AddPictureRow(CString(u"/photos/a.jpg"), true, false);
        EXPECT_EQ(Column(*dialog.GetList(), CNewAlbumDlg::FileNameColumn), (QStringList{"a.jpg", "b.jpg"}));
        EXPECT_EQ(Column(*dialog.GetList(), CNewAlbumDlg::PlacementColumn), (QStringList{"Link", "Embed"}));
    });
    CNewAlbumDlg dialog(nullptr);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    IAlbum* made = AlbumCollection::Instance().FindByName(CString(u"Harbour"));
    ASSERT_NE(made, nullptr);
    // The dialog hands back the very object the collection lists, not a copy.
    EXPECT_EQ(dialog.GetAlbum(), made);
    ASSERT_EQ(made->GetImageCount(), 2u);
    // The two booleans given to AddPictureRow become flags: the first sets 2 and the second sets
    // 1. So a.jpg (true, false) has 2 and b.jpg (false, true) has 1.
    EXPECT_EQ(made->FindImage(CString(u"/photos/a.jpg"))->GetFlags(), 2u);
    EXPECT_EQ(made->FindImage(CString(u"/zoo/b.jpg"))->GetFlags(), 1u);
    EXPECT_FALSE(QFile::exists(m_strFolder + QStringLiteral("/Untitled3.cache"))) << "its cache moved with the name";
}

TEST_F(NewAlbumDlgTest, ManagingChangesExactlyWhatWasChangedAndCancelNothing)
{
    IAlbum* trip = Album(u"Trip", {{u"/p/a.jpg", 1}, {u"/p/b.jpg", 1}, {u"/p/c.jpg", 1}, {u"/p/d.jpg", 1}});
    // The same steps serve both the cancelled and the accepted run, so the answer is the only
    // difference. The check for four rows also shows, on the second run, that the cancelled one
    // removed nothing.
    const auto manage = [](QWidget& window) {
        auto& dialog = static_cast<CNewAlbumDlg&>(window);
        EXPECT_EQ(dialog.windowTitle(), u"Manage Album");
        QTreeWidget& list = *dialog.GetList();
        ASSERT_EQ(list.topLevelItemCount(), 4);
        // Two rows that are not adjacent are selected, and a single OnRemove must take both.
        Row(list, "a.jpg")->setSelected(true);
        Row(list, "c.jpg")->setSelected(true);
        dialog.OnRemove();
        EXPECT_EQ(Column(list, CNewAlbumDlg::FileNameColumn), (QStringList{"b.jpg", "d.jpg"}));
        // A File name cell opens nothing; a Placement cell the choice.
        dialog.OnCellClicked(Row(list, "d.jpg"), CNewAlbumDlg::FileNameColumn);
        EXPECT_FALSE(dialog.GetPlacementCombo()->isVisible());
        dialog.OnCellClicked(Row(list, "d.jpg"), CNewAlbumDlg::PlacementColumn);
        // isVisibleTo asks whether the combo would show if the list did, so the answer does not
        // depend on the window being on screen.
        EXPECT_TRUE(dialog.GetPlacementCombo()->isVisibleTo(&list));
        // Entry 1 of the choice is Link. It takes d.jpg from flags 1 to 0, as checked after OK.
        dialog.OnPlacementChosen(1);
        EXPECT_EQ(Row(list, "d.jpg")->text(CNewAlbumDlg::PlacementColumn), u"Link");
        // Only the letter case of the name.
        dialog.GetNameEdit()->setText(QStringLiteral("TRIP"));
        // OK stays enabled even though the collection holds an album whose name differs only in
        // case, because that album is the one being managed.
        EXPECT_TRUE(dialog.GetOkButton()->isEnabled());
    };
    {
        // The block ends the first script and dialog before the second pair is set up.
        ScriptedDialogs script;
        script.AnswerCancel(manage);
        CNewAlbumDlg dialog(trip);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(trip->GetImageCount(), 4u) << "Cancel changes nothing";
        EXPECT_EQ(trip->FindImage(CString(u"/p/d.jpg"))->GetFlags(), 1u);
    }
    ScriptedDialogs script;
    script.AnswerOK(manage);
    CNewAlbumDlg dialog(trip);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetAlbum(), trip);
    EXPECT_EQ(trip->GetName(), u"Trip") << "a change of letter case alone is not taken";
    ASSERT_EQ(trip->GetImageCount(), 2u);
    EXPECT_EQ(trip->FindImage(CString(u"/p/b.jpg"))->GetFlags(), 1u);
    EXPECT_EQ(trip->FindImage(CString(u"/p/d.jpg"))->GetFlags(), 0u);
    // Only Trip was added here, so one of the two counted entries is not this test's own. A
    // leftover working copy would make it three.
    EXPECT_EQ(AlbumCollection::Instance().GetCount(), 2u) << "the working copy is not listed";
}

TEST_F(NewAlbumDlgTest, ThePathHeaderClickedTwiceSortsDescending)
{
    // The capital C shows that letter case is ignored: by character code /C/ would come before
    // /a/.
    IAlbum* album = Album(u"Mixed", {{u"/b/x.jpg", 1}, {u"/a/y.jpg", 1}, {u"/C/z.jpg", 1}});
    ScriptedDialogs script;
    script.AnswerCancel([](QWidget& window) {
        auto& dialog = static_cast<CNewAlbumDlg&>(window);
        QTreeWidget& list = *dialog.GetList();
        EXPECT_EQ(Column(list, CNewAlbumDlg::PathColumn), (QStringList{"/a/", "/b/", "/C/"}));
        // Path is already the sort column when the dialog opens, so a single click on it reverses
        // the order.
        dialog.OnColumnClicked(CNewAlbumDlg::PathColumn);
        EXPECT_TRUE(dialog.IsDescending());
        EXPECT_EQ(Column(list, CNewAlbumDlg::PathColumn), (QStringList{"/C/", "/b/", "/a/"}));
        // Another column keeps the direction.
        dialog.OnColumnClicked(CNewAlbumDlg::FileNameColumn);
        // By path the descending order would be z, x, y, so this result shows the rows were sorted
        // again by file name.
        EXPECT_EQ(Column(list, CNewAlbumDlg::FileNameColumn), (QStringList{"z.jpg", "y.jpg", "x.jpg"}));
    });
    CNewAlbumDlg dialog(album);
    dialog.DoModal();
}

TEST_F(NewAlbumDlgTest, TheMediaBarsNewAlbumShowsTheAlbumMade)
{
    CMediaBar bar;
    ScriptedDialogs script;
    script.AnswerOK([](QWidget& window) {
        static_cast<CNewAlbumDlg&>(window).GetNameEdit()->setText(QStringLiteral("Coast"));
    });
    // Opens the dialog modally and returns after the scripted OK, so the combo can be checked
    // straight away.
    bar.OnCreateAlbum();
    EXPECT_EQ(bar.GetAlbumCombo()->currentText(), u"Coast");
    EXPECT_TRUE(bar.GetManageButton()->isEnabled());
    // The .alb file is looked for only after an explicit save, and is named after the album.
    AlbumCollection::Instance().SaveAll();
    EXPECT_TRUE(QFile::exists(m_strFolder + QStringLiteral("/Coast.alb")));
}

// Add Folder lists the folder's pictures; a new album the user has not
// named takes the folder's name, with a number when that is taken, once.
TEST_F(NewAlbumDlgTest, AddFolderNamesANewAlbumAfterTheFolderUntilTheUserNamesIt)
{
    DNFilterManager filters;
    // Takes the folder's own name in advance, so the dialog has to fall back to Coast1.
    Album(u"Coast", {});
    const QString folder = m_dir.File(QStringLiteral("Coast"));
    QDir().mkpath(folder);
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    picture.save(folder + QStringLiteral("/shore.png"), "PNG");
    struct Row
    {
        // Null means the user types nothing and the proposed name is left alone. Inside this test
        // Row is this struct and hides the fixture's helper.
        const char* typed;
        const char16_t* named;
    };
    // Both passes share one collection, so Coast1 from the first is still listed during the
    // second. A further row without typing would find that name taken too.
    const Row rows[] = {{nullptr, u"Coast1"}, {"Mine", u"Mine"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed ? row.typed : "not typed");
        CNewAlbumDlg dialog(nullptr);
        ScriptedDialogs script;
        script.AnswerOK([&](QWidget& window) {
            auto& self = static_cast<CNewAlbumDlg&>(window);
            if (row.typed) {
                // Selecting the proposed name first makes the first letter replace it.
                self.GetNameEdit()->selectAll();
                for (const QChar letter : QString::fromLatin1(row.typed)) {
                    // Letters arrive as key events because QLineEdit emits textEdited for typing
                    // but not for setText, which is how a user's edit differs from one made by
                    // code. The key code can be 0, as the edit inserts the event's text.
                    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter));
                    QCoreApplication::sendEvent(self.GetNameEdit(), &key);
                }
            }
            // A second script, made while the dialog's own callback is running, answers the folder
            // chooser that OnAddFolder opens. Each answer is queued just before the call that uses
            // it.
            ScriptedDialogs browse;
            browse.AnswerOK(
                [&](QWidget& chooser) { static_cast<VUIBrowseForFolder&>(chooser).SetFolder(CString(folder)); });
            self.OnAddFolder();
            // A second folder renames nothing.
            browse.AnswerOK(
                [&](QWidget& chooser) { static_cast<VUIBrowseForFolder&>(chooser).SetFolder(CString(m_dir.Path())); });
            self.OnAddFolder();
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        ASSERT_NE(dialog.GetAlbum(), nullptr);
        EXPECT_EQ(dialog.GetAlbum()->GetName(), CString(row.named));
        // The second folder is the parent of the first, so one image means shore.png was not
        // listed twice.
        ASSERT_EQ(dialog.GetAlbum()->GetImageCount(), 1u);
        EXPECT_EQ(dialog.GetAlbum()->GetImage(0)->GetPath().ToQString(), folder + QStringLiteral("/shore.png"));
    }
}

} // namespace

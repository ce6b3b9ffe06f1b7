/*
 * Drives the whole media bar panel: choosing, renaming and deleting albums, adding pictures by
 * dialog, folder, drop or click, searching, sorting, the context menus and the automatic filling
 * of picture frames. Tests call the panel's handlers directly or send it events, then compare the
 * album, the grid and the buttons. File dialogs, folder browsers, message boxes and drags are
 * answered by scripts, which have to be set up before the handler that needs them. Albums and
 * application settings are shared by the process, so the fixture reloads the albums for each test
 * and tests that change a setting write it again at the end.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>

#include <memory>
#include <string>
#include <vector>

#include "TaggedImage.h"
#include "commands/CmdTransaction.h"
#include "dialogs/PictureImportDlg.h"
#include "document/DornelDoc.h"
#include "gallery/albums/CAlbum.h"
#include "gallery/ui/CNewAlbumDlg.h"
#include "gallery/ui/MediaBarOLEDropTarget.h"
#include "import/DNFilterManager.h"
#include "model/Layer.h"
#include "model/ModelServices.h"
#include "model/Spread.h"
#include "model/pictures/PictureObject.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/VCCmdStack.h"
#include "platform/ui/VUIBrowseForFolder.h"
#include "platform/ui/services/DesktopService.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/DragDropService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "settings/AppAttributesMgr.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"

#include "gallery/albums/AlbumCollection.h"
#include "gallery/ui/CMediaBar.h"
#include "gallery/ui/MediaBarGrid.h"
#include "model/resources/IAlbum.h"
#include "platform/common/VCFileDialog.h"
#include "platform/ui/VUISpotlightBox.h"
#include "support/ScopedRegistryFiles.h"
#include "support/TempDir.h"
#include "ui/panels/DNDockDialogBase.h"

namespace {

// Answers the file dialog with the paths given, as the user choosing them.
struct ChosenFiles : VCFileDialog::IRunner
{
    int Run(VCFileDialog& dialog) override
    {
        ++asked;
        // Recorded so that a test can check that several files may be chosen at once.
        multiple = dialog.HasFlag(OFN_ALLOWMULTISELECT);
        // Embedding and resolution belong to the picture import dialog; for another file dialog
        // the cast gives null and just the paths are answered.
        if (auto* picture = dynamic_cast<PictureImportDlg*>(&dialog)) {
            picture->SetEmbed(embed);
            picture->SetUseResolution(at96Dpi);
        }
        dialog.SetResults(paths);
        return 1;
    }
    std::vector<CString> paths;
    int asked = 0;
    bool multiple = false;
    bool embed = true;
    bool at96Dpi = false;
};

class MediaBarPanelTest : public ::testing::Test
{
protected:
    // The order matters: the albums folder is set first, the album file is written into it, and
    // then the collection loads it. The test's runner goes in last, with the earlier one kept for
    // TearDown.
    void SetUp() override
    {
        const QString folder = m_dir.File(QStringLiteral("albums"));
        ScopedRegistryFiles::User().Set(CString(u"Directories"), CString(u"AlbumsDir"), CString(folder));
        AlbumCollection::Instance().Clear();
        QDir().mkpath(folder);
        QFile file(folder + QStringLiteral("/Trip.alb"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Picture creates the JPEG while this line is put together, so the file named in the album
        // exists by the time it is loaded. The XML gives no album name; Trip comes from the file's
        // name.
        file.write("<album><image filename=\"" + Picture("boat.jpg").toUtf8() + "\" flags=\"1\"/></album>");
        file.close();
        ASSERT_TRUE(AlbumCollection::Instance().Load());
        m_pPrevious = VCFileDialog::SetRunner(&m_files);
    }
    void TearDown() override
    {
        // The runner points at a member of this fixture, so the earlier one must be back before
        // the fixture is destroyed.
        VCFileDialog::SetRunner(m_pPrevious);
        AlbumCollection::Instance().Clear();
    }
    // Writes a real 40 x 30 JPEG on every call. The same name gives the same path again.
    QString Picture(const char* name)
    {
        const QString path = m_dir.File(QString::fromLatin1(name));
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        image.save(path, "JPEG");
        return path;
    }
    static QStringList Entries(const QComboBox& combo)
    {
        QStringList entries;
        for (int i = 0; i < combo.count(); ++i)
            entries.push_back(combo.itemText(i));
        return entries;
    }

    ScopedRegistryFiles m_registry;
    TempDir m_dir;
    ChosenFiles m_files;
    VCFileDialog::IRunner* m_pPrevious = nullptr;
};

TEST_F(MediaBarPanelTest, ThePanelFactoryMakesItOnTheTemporaryAlbum)
{
    // The base pointer owns the panel, and the cast below merely looks at it. A wrong class name
    // in the factory would show as a null bar.
    std::unique_ptr<DNDockDialogBase> made(DNDockDialogBase::Create("CMediaBar", {}));
    auto* bar = dynamic_cast<CMediaBar*>(made.get());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetCommandId(), 38013u);
    EXPECT_EQ(Entries(*bar->GetAlbumCombo()), (QStringList{"All Albums", "Temporary Album", "Trip"}));
    EXPECT_EQ(bar->GetAlbumCombo()->currentText(), u"Temporary Album");
    EXPECT_EQ(bar->GetCurrentAlbum(), AlbumCollection::Instance().GetTemporaryAlbum());
    EXPECT_TRUE(bar->GetAddImageButton()->isEnabled());
    EXPECT_FALSE(bar->GetSortButton()->isEnabled()) << "no pictures to sort";
    // Laid out in its pane: the strip left of the album buttons, under the
    // search box.
    bar->resize(800, 170);
    bar->show();
    bar->RepositionControls();
    const QRect strip = bar->GetGrid()->geometry();
    EXPECT_TRUE(bar->GetGrid()->isVisible());
    EXPECT_GT(strip.width(), 600) << strip.width();
    EXPECT_GT(strip.height(), 100) << strip.height();
    EXPECT_LT(strip.right(), bar->GetNewAlbumButton()->geometry().left());
    EXPECT_GT(strip.top(), bar->GetSearchBox()->geometry().bottom());
}

TEST_F(MediaBarPanelTest, AllAlbumsShowsEveryPictureAndAddsNone)
{
    CMediaBar bar;
    bar.SelectAlbumByName(CString(u"All Albums"));
    EXPECT_EQ(bar.GetCurrentAlbum(), nullptr);
    EXPECT_EQ(bar.GetGrid()->GetItemCount(), 1);
    EXPECT_FALSE(bar.GetAddImageButton()->isEnabled());
    EXPECT_FALSE(bar.GetRemoveImageButton()->isEnabled());
    EXPECT_TRUE(bar.GetSortButton()->isEnabled());
    // Called directly although its button is disabled: the handler itself must refuse, so the file
    // dialog is not asked for.
    bar.OnAddImages();
    EXPECT_EQ(m_files.asked, 0);
}

TEST_F(MediaBarPanelTest, AddedPicturesShowFilterAndGoAgain)
{
    {
        // The block ends this panel's life before the next is made, so that the album shown later
        // must have been kept outside the panel.
        CMediaBar bar;
        m_files.paths = {CString(Picture("sea.jpg")), CString(Picture("sky.jpg"))};
        bar.OnAddImages();
        EXPECT_EQ(m_files.asked, 1);
        EXPECT_TRUE(m_files.multiple);
        IAlbum* temporary = AlbumCollection::Instance().GetTemporaryAlbum();
        ASSERT_EQ(temporary->GetImageCount(), 2u);
        EXPECT_EQ(temporary->GetImage(0)->GetFlags(), 1u) << "embedded when placed";
        // The import options end up in the picture's flags: 1 for embedding, 2 for 96 dpi. Here
        // embedding is off and 96 dpi on, which gives 2.
        m_files.paths = {CString(Picture("sun.jpg"))};
        m_files.embed = false;
        m_files.at96Dpi = true;
        bar.OnAddImages();
        ASSERT_EQ(temporary->GetImageCount(), 3u);
        EXPECT_EQ(temporary->GetImage(2)->GetFlags(), 2u) << "linked, at 96 dpi";
        // The picture is taken out of the album behind the panel's back, so the grid has to be
        // refilled by hand before it is counted.
        temporary->RemoveImage(temporary->GetImage(2)->GetPath());
        bar.RefillGrid();
        EXPECT_EQ(bar.GetGrid()->GetItemCount(), 2);

        // Capitals in the search still find sky.jpg, and clearing the box brings both pictures
        // back. Neither step needs a call to refill.
        bar.GetSearchBox()->setText(QStringLiteral("SKY"));
        EXPECT_EQ(bar.GetGrid()->GetItemCount(), 1);
        bar.GetSearchBox()->clear();
        EXPECT_EQ(bar.GetGrid()->GetItemCount(), 2);

        bar.GetGrid()->SelectItem(0);
        EXPECT_TRUE(bar.GetRemoveImageButton()->isEnabled() || bar.GetGrid()->GetSelectedCount() == 1);
        // Removal works on the grid's selection, hence the SelectItem before it. Album and grid
        // must both drop to one picture.
        bar.OnRemoveImages();
        EXPECT_EQ(temporary->GetImageCount(), 1u);
        EXPECT_EQ(bar.GetGrid()->GetItemCount(), 1);

        // The choice is made just before the panel is destroyed, and the next panel has to start
        // with it.
        bar.SelectAlbumByName(CString(u"Trip"));
    }
    // The album shown is shown again.
    CMediaBar again;
    EXPECT_EQ(again.GetAlbumCombo()->currentText(), u"Trip");
    EXPECT_EQ(again.GetGrid()->GetItemCount(), 1);
}

// The Tags menu offers each keyword or description once, cut to 100
// characters and trimmed, sorted ignoring case; other keys and blank
// values are not offered.
TEST_F(MediaBarPanelTest, TheTagsMenuOffersEachValueOnceCutAndSorted)
{
    const std::u16string longValue(150, u'w');
    // The key in small letters still counts as a keyword, while the camera model is left out. The
    // value of three spaces is blank after trimming and gives no entry.
    TaggedImage first(u"/a.jpg", Tags({{u"Iptc.Application2.Keywords", u"sea"},
                                       {u"iptc.application2.keywords", u"Beach"},
                                       {u"Exif.Image.Model", u"Camera"},
                                       {u"XMP", u"   "},
                                       {u"Exif.Photo.UserComment", longValue.c_str()}}));
    // "  alps " is trimmed, and "sea" is already offered by the first picture, so it appears once.
    // "Beach" and "beach" differ in case and both stay, although sorting ignores case. The value
    // with an empty key is dropped.
    TaggedImage second(u"/b.jpg", Tags({{u"Iptc.Application2.LocationName", u"  alps "},
                                        {u"Exif.Image.Description", u"sea"},
                                        {u"", u"no key"},
                                        {u"Iptc.Application2.Subject", u"beach"}}));
    // A picture with no tag list must be passed over without adding anything.
    TaggedImage untagged(u"/c.jpg", std::nullopt);
    const std::vector<CString> values = CMediaBar::CollectTagValues({&first, &second, &untagged});
    std::vector<std::u16string> offered;
    for (const CString& value : values)
        offered.push_back(value.ToQString().toStdU16String());
    const std::vector<std::u16string> expected = {u"alps", u"Beach", u"beach", u"sea",
                                                  std::u16string(100, u'w')};
    EXPECT_EQ(offered, expected);
}

// A chosen item joins the search text after a space; the stars give rating
// terms.
TEST_F(MediaBarPanelTest, ATagsChoiceJoinsTheSearchText)
{
    CMediaBar bar;
    const std::vector<CString> values = {CString(u"blue sky")};
    struct Row
    {
        const char16_t* before;
        UINT item;
        const char16_t* after;
    };
    // Trailing spaces are cut before one space and the new term are added, and an empty box gets
    // no leading space. Small numbers count the values from 1, so item 1 is "blue sky", while 7
    // lies past the end of a list of one and changes nothing.
    const Row rows[] = {
        {u"beach", 34958, u"beach :rating>3"}, {u"", 34959, u":rating=5"},
        {u"sea   ", 34955, u"sea :rating>0"},  {u"sea", 1, u"sea blue sky"},
        {u"sea", 7, u"sea"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QString::fromStdU16String(row.before).toStdString());
        bar.GetSearchBox()->SetText(CString(row.before));
        bar.ApplyTagsChoice(row.item, values);
        EXPECT_EQ(bar.GetSearchBox()->text(), QString::fromStdU16String(row.after));
    }
    // The menu is built without being shown and belongs to the caller, hence the unique_ptr.
    std::unique_ptr<QMenu> menu(bar.BuildTagsMenu());
    ASSERT_FALSE(menu->actions().isEmpty());
    QMenu* rating = menu->actions().front()->menu();
    ASSERT_NE(rating, nullptr);
    std::vector<UINT> ids;
    for (QAction* action : rating->actions())
        ids.push_back(action->data().toUInt());
    // Listed from five stars down to one. 34959 gave ":rating=5" above and 34955 ":rating>0".
    EXPECT_EQ(ids, (std::vector<UINT>{34959, 34958, 34957, 34956, 34955}));
}

// Deleting the first album of the list leaves no entry chosen, and the
// strip then shows every album; deleting another chooses the entry above.
TEST_F(MediaBarPanelTest, DeletingTheFirstAlbumLeavesNoneChosen)
{
    // Abbey sorts before the fixed entry All Albums, which makes it the first in the list, the
    // case under test.
    IAlbum* abbey = AlbumCollection::Instance().CreateAlbum();
    abbey->SetName(CString(u"Abbey"));
    abbey->AddImage(CString(Picture("abbey.jpg")), 0);
    AlbumCollection::Instance().Add(abbey);
    CMediaBar bar;
    // Filled again explicitly, so that the list surely holds the album just added.
    bar.FillAlbumCombo();
    ASSERT_EQ(Entries(*bar.GetAlbumCombo()).front(), u"Abbey");
    bar.SelectAlbumByName(CString(u"Abbey"));

    ScriptedMessageBoxes boxes;
    // Each answer is queued right before the call that asks. The first is No and must leave the
    // album in place.
    boxes.Answer(IDNO);
    bar.OnDeleteAlbum();
    EXPECT_EQ(AlbumCollection::Instance().FindByName(CString(u"Abbey")), abbey) << "kept on No";

    boxes.Answer(IDYES);
    bar.OnDeleteAlbum();
    ASSERT_EQ(boxes.GetShown().size(), 2u);
    EXPECT_EQ(boxes.GetShown()[1].text.ToQString(), u"Do you want to delete album Abbey?");
    EXPECT_EQ(AlbumCollection::Instance().FindByName(CString(u"Abbey")), nullptr);
    EXPECT_EQ(Entries(*bar.GetAlbumCombo()), (QStringList{"All Albums", "Temporary Album", "Trip"}));
    // There is no entry above the first one, so no index is chosen and no album is current. The
    // grid then shows the pictures of all albums, as it does for All Albums.
    EXPECT_EQ(bar.GetAlbumCombo()->currentIndex(), -1);
    EXPECT_EQ(bar.GetCurrentAlbum(), nullptr);
    EXPECT_EQ(bar.GetGrid()->GetItemCount(), 1) << "every album's pictures: Trip's one";

    // Trip is the last of three entries, so after its deletion the one above it, the temporary
    // album, is chosen.
    bar.SelectAlbumByName(CString(u"Trip"));
    boxes.Answer(IDYES);
    bar.OnDeleteAlbum();
    EXPECT_EQ(bar.GetAlbumCombo()->currentText(), u"Temporary Album");
    EXPECT_EQ(bar.GetCurrentAlbum(), AlbumCollection::Instance().GetTemporaryAlbum());
}

// An empty temporary album asks to be clicked; an album whose pictures the
// filter hides all says so.
TEST_F(MediaBarPanelTest, TheStripsEmptyTextFollowsTheAlbum)
{
    CMediaBar bar;
    EXPECT_EQ(bar.GetGrid()->GetEmptyText(),
              u"Click here to add photos to a temporary album.\n\nDrag photos from here onto your page.");
    // Trip still shows its one picture here. The text depends on the album chosen, not on whether
    // the grid is empty at the moment.
    bar.SelectAlbumByName(CString(u"Trip"));
    EXPECT_EQ(bar.GetGrid()->GetEmptyText(), u"There are no images in this album that match your filter.");
    bar.GetSearchBox()->SetText(CString(u"nothing-like-this"));
    EXPECT_EQ(bar.GetGrid()->GetItemCount(), 0);
    EXPECT_EQ(bar.GetGrid()->GetEmptyText(), u"There are no images in this album that match your filter.");
}

// Files from the desktop dropped on the strip: folders and files no filter
// reads are passed over; the rest join the album shown, embedded when
// small; nothing joins while every album is shown.
TEST_F(MediaBarPanelTest, FilesDroppedOnTheStripJoinTheAlbumShown)
{
    DNFilterManager filters;
    CMediaBar bar;
    bar.resize(800, 170);
    bar.show();
    bar.RepositionControls();
    const QString folder = m_dir.File(QStringLiteral("folder"));
    QDir().mkpath(folder);
    const QString text = m_dir.File(QStringLiteral("notes.txt"));
    {
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("no picture");
    }
    const QString small = Picture("small.jpg");
    // This pattern compresses badly, so the PNG goes over the low limit set below, while the plain
    // JPEG stays under it.
    QImage noise(300, 300, QImage::Format_RGB32);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
            noise.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x ^ y) % 256));
    const QString large = m_dir.File(QStringLiteral("large.png"));
    noise.save(large, "PNG");
    // The limit decides between flag 1, embedded, and flag 0, linked. It is an application-wide
    // setting and is set to 256 at the end of the test.
    GetAppAttributes()->Set(CString(u"Picture Import Suggest Embed Size"), 4);

    struct Row
    {
        QStringList files;
        DROPEFFECT effect;
        std::vector<std::pair<QString, unsigned>> added;
    };
    // The rows build on one another, since the album is not emptied between them. In the last row
    // small.jpg is already there from the row before, so just the large picture is added, though
    // the drop still counts as a copy.
    const Row rows[] = {
        {{folder}, DROPEFFECT_NONE, {}},
        {{text}, DROPEFFECT_NONE, {}},
        {{folder, small}, DROPEFFECT_COPY, {{small, 1u}}},
        {{large, text, small}, DROPEFFECT_COPY, {{large, 0u}}},
    };
    IAlbum* temporary = AlbumCollection::Instance().GetTemporaryAlbum();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.files.join(u',').toStdString());
        // New pictures are appended, so the count from before the drop is also the index of the
        // first one added.
        const unsigned before = temporary->GetImageCount();
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& path : row.files)
            urls.push_back(QUrl::fromLocalFile(path));
        data.setUrls(urls);
        const QPoint inside = bar.GetGrid()->viewport()->rect().center();
        std::vector<DROPEFFECT> feedback;
        // Both the feedback while dragging and the effect of the finished drop are checked. A drop
        // with nothing usable must be refused during the drag already.
        const DROPEFFECT done = ScriptedDrag::Deliver(bar.GetGrid()->viewport(), &data, DROPEFFECT_COPY,
                                                      {{inside}, {inside}}, true, &feedback);
        ASSERT_FALSE(feedback.empty());
        EXPECT_EQ(feedback.back(), row.effect);
        EXPECT_EQ(done, row.effect);
        ASSERT_EQ(temporary->GetImageCount(), before + row.added.size());
        for (std::size_t i = 0; i < row.added.size(); ++i) {
            IAlbumImage* image = temporary->GetImage(unsigned(before + i));
            EXPECT_EQ(image->GetPath().ToQString(), row.added[i].first);
            EXPECT_EQ(image->GetFlags(), row.added[i].second);
        }
    }
    EXPECT_EQ(bar.GetGrid()->GetItemCount(), 2) << "the strip shows what joined";

    // With every album shown there is no single album to receive the files, and they must not land
    // in the temporary one either.
    bar.SelectAlbumByName(CString(u"All Albums"));
    QMimeData another;
    another.setUrls({QUrl::fromLocalFile(Picture("another.jpg"))});
    const QPoint inside = bar.GetGrid()->viewport()->rect().center();
    EXPECT_EQ(ScriptedDrag::Deliver(bar.GetGrid()->viewport(), &another, DROPEFFECT_COPY, {{inside}, {inside}}, true),
              DROPEFFECT_NONE);
    EXPECT_EQ(temporary->GetImageCount(), 2u);
    GetAppAttributes()->Set(CString(u"Picture Import Suggest Embed Size"), 256);
}

// A document with empty picture frames, as the panel's document.
class MediaBarOnDocument : public CMediaBar
{
public:
    explicit MediaBarOnDocument(DornelDoc& document) : m_document(document) {}
    DornelDoc* GetDocument() override { return &m_document; }

private:
    DornelDoc& m_document;
};

// Auto flow fills the empty frames with the strip's pictures as one step
// and tells how it ended: frames left empty, pictures left over, or
// nothing when both ran out together.
TEST_F(MediaBarPanelTest, AutoFlowFillsTheFramesAndTellsTheBalance)
{
    DNFilterManager filters;
    // The global setting points at a local object and is set to null at the end, before that
    // object goes.
    ModelServices::SetFilterManager(&filters);
    struct Row
    {
        int frames;
        int pictures;
        std::vector<UINT> shown;
        const char16_t* text;
    };
    // The smaller number is what gets filled: 3 frames and 1 picture leave 2 frames, 1 frame and 3
    // pictures leave 2 pictures. With 2 and 2 nothing is left and no message appears.
    const Row rows[] = {
        {3, 1, {3734}, u"1 frame(s) filled with images, 2 frame(s) unfilled."},
        {1, 3, {3735}, u"1 frame(s) filled with images, 2 image(s) unused."},
        {2, 2, {}, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.frames << " frames, " << row.pictures << " pictures");
        // Every row works on a new document, so its undo stack and frames start from the same
        // state.
        DocumentFixture site;
        DornelDoc& document = site.GetDocument();
        for (int i = 0; i < row.frames; ++i) {
            auto* frame = new PictureObject;
            frame->SetSize(CSize(72000, 72000));
            document.GetSpread(0)->GetNextLayer()->AddObject(frame, true);
        }
        IAlbum* temporary = AlbumCollection::Instance().GetTemporaryAlbum();
        // The temporary album outlives the row, so pictures from the row before must go first or
        // the counts would be wrong.
        temporary->RemoveAll();
        for (int i = 0; i < row.pictures; ++i)
            temporary->AddImage(CString(Picture(("flow" + std::to_string(i) + ".jpg").c_str())), 1);
        // Built after the frames and pictures are in place, and declared after the document
        // fixture, so it is also destroyed before it.
        MediaBarOnDocument bar(document);
        bar.SelectAlbumByName(temporary->GetName());
        ASSERT_EQ(bar.GetGrid()->GetItemCount(), row.pictures);
        // The dump and the undo size are taken just before the flow; the checks below measure
        // against these two.
        const std::string before = DocumentDump::DumpDocument(document);
        const int steps = document.GetCmdStack()->UndoSize();
        ScriptedMessageBoxes boxes;
        bar.OnAutoFlow();
        EXPECT_EQ(boxes.GetShownIds(), row.shown);
        if (row.text) {
            ASSERT_EQ(boxes.GetShown().size(), 1u);
            EXPECT_EQ(boxes.GetShown()[0].text.ToQString(), QString::fromStdU16String(row.text));
        }
        // One undo step, however many frames were filled: in the last row two frames still add
        // just one.
        EXPECT_EQ(document.GetCmdStack()->UndoSize(), steps + 1);
        int used = 0;
        for (unsigned i = 0; i < temporary->GetImageCount(); ++i)
            used += bar.GetGrid()->IsUsed(temporary->GetImage(i)->GetPath()) ? 1 : 0;
        // Asks the grid about each of the album's pictures by path, so with 1 frame and 3 pictures
        // exactly one is marked.
        EXPECT_EQ(used, std::min(row.frames, row.pictures)) << "the marks follow the flow";
        ASSERT_TRUE(document.GetCmdStack()->Undo());
        const std::string undone = DocumentDump::DumpDocument(document);
        // Undo must bring back the document up to the last "resources" section, which is left out
        // of the comparison. If a dump had no such section, rfind would find nothing and the whole
        // text would be compared.
        EXPECT_EQ(undone.substr(0, undone.rfind("\nresources ")), before.substr(0, before.rfind("\nresources ")));
    }
    ModelServices::SetFilterManager(nullptr);
}

// The temporary album shows Add To in Manage's place; every album shown
// leaves Manage in sight but disabled and no adding.
TEST_F(MediaBarPanelTest, TheButtonsFollowTheAlbumShown)
{
    CMediaBar bar;
    bar.resize(800, 170);
    // The panel must be shown, because isVisible is false for any child of a hidden window.
    bar.show();
    struct Row
    {
        const char16_t* album;
        bool manageShown, manageEnabled, addToShown, adding;
    };
    const Row rows[] = {
        {u"Temporary Album", false, false, true, true},
        {u"Trip", true, true, false, true},
        {u"All Albums", true, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QString::fromStdU16String(row.album).toStdString());
        bar.SelectAlbumByName(CString(row.album));
        EXPECT_EQ(bar.GetManageButton()->isVisible(), row.manageShown);
        EXPECT_EQ(bar.GetManageButton()->isEnabled(), row.manageEnabled);
        EXPECT_EQ(bar.GetAddToButton()->isVisible(), row.addToShown);
        EXPECT_EQ(bar.GetAddImageButton()->isEnabled(), row.adding);
        EXPECT_EQ(bar.GetAddFolderButton()->isEnabled(), row.adding);
    }
}

// A click on the empty temporary album asks for pictures; with every
// album shown it first chooses the temporary album.
TEST_F(MediaBarPanelTest, AClickOnTheEmptyTemporaryAlbumAddsPictures)
{
    CMediaBar bar;
    bar.resize(800, 170);
    bar.show();
    m_files.paths = {CString(Picture("clicked.jpg"))};
    bar.OnGridClick();
    EXPECT_EQ(m_files.asked, 1);
    EXPECT_EQ(bar.GetGrid()->GetItemCount(), 1);
    // The album now holds a picture, so a click in the strip must not open the file dialog again.
    bar.OnGridClick();
    EXPECT_EQ(m_files.asked, 1) << "no longer empty";

    // Emptied directly in the album, and then another entry is chosen, so the grid is filled anew
    // from the current state.
    AlbumCollection::Instance().GetTemporaryAlbum()->RemoveAll();
    bar.SelectAlbumByName(CString(u"All Albums"));
    bar.OnGridClick();
    EXPECT_EQ(bar.GetAlbumCombo()->currentText(), u"Temporary Album");
    EXPECT_EQ(m_files.asked, 2);

    // A real click in the empty strip.
    AlbumCollection::Instance().GetTemporaryAlbum()->RemoveAll();
    bar.SelectAlbumByName(CString(u"Temporary Album"));
    ASSERT_EQ(bar.GetGrid()->GetItemCount(), 0);
    // Mouse events of a scrolling widget arrive at its viewport, so press and release are sent
    // there and not to the grid.
    QWidget* strip = bar.GetGrid()->viewport();
    const QPoint centre = strip->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, strip->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, strip->mapToGlobal(centre), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(strip, &press);
    QCoreApplication::sendEvent(strip, &release);
    // Two earlier requests came from direct calls; the third proves that a real press and release
    // reach the same handler.
    EXPECT_EQ(m_files.asked, 3);
}

// Add Folder takes the folder's picture files, not its sub-folders',
// embedded when small; Remove All empties the album once agreed.
TEST_F(MediaBarPanelTest, AddFolderTakesTheFoldersPicturesAndRemoveAllEmpties)
{
    DNFilterManager filters;
    const QString folder = m_dir.File(QStringLiteral("holiday"));
    QDir().mkpath(folder + QStringLiteral("/inner"));
    // Side 300 gives a file over the embedding limit and side 8 one below it, both with the same
    // pattern.
    auto write = [](const QString& path, int side) {
        QImage noise(side, side, QImage::Format_RGB32);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                noise.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x ^ y) % 256));
        noise.save(path, "PNG");
    };
    write(folder + QStringLiteral("/big.png"), 300);
    write(folder + QStringLiteral("/small.png"), 8);
    // Lies one level deeper and would be picked up if sub-folders were searched.
    write(folder + QStringLiteral("/inner/deeper.png"), 8);
    QFile notes(folder + QStringLiteral("/notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("text");
    notes.close();
    GetAppAttributes()->Set(CString(u"Picture Import Suggest Embed Size"), 4);
    // The browser should open at the folder stored here, and the folder chosen afterwards replaces
    // it.
    GetAppAttributes()->Set(CString(u"MediaBar Add Folder"), CString(m_dir.Path()));

    CMediaBar bar;
    bar.SelectAlbumByName(CString(u"Trip"));
    ScriptedDialogs script;
    // Filled inside the callback, since the browser can be asked for its starting folder just
    // while it is open.
    QString startedAt;
    script.AnswerOK([&](QWidget& window) {
        auto& browser = static_cast<VUIBrowseForFolder&>(window);
        startedAt = browser.GetInitialFolder().ToQString();
        browser.SetFolder(CString(folder));
    });
    bar.OnAddFolder();
    EXPECT_EQ(startedAt, m_dir.Path());
    CString stored;
    GetAppAttributes()->Get(CString(u"MediaBar Add Folder"), stored);
    EXPECT_EQ(stored.ToQString(), folder);
    IAlbum* trip = AlbumCollection::Instance().FindByName(CString(u"Trip"));
    // One picture was in Trip from the start, and big.png and small.png join it. The notes and the
    // deeper picture stay out.
    ASSERT_EQ(trip->GetImageCount(), 3u);
    EXPECT_EQ(trip->GetImage(1)->GetPath().ToQString(), folder + QStringLiteral("/big.png"));
    EXPECT_EQ(trip->GetImage(1)->GetFlags(), 0u);
    EXPECT_EQ(trip->GetImage(2)->GetPath().ToQString(), folder + QStringLiteral("/small.png"));
    EXPECT_EQ(trip->GetImage(2)->GetFlags(), 1u);
    EXPECT_EQ(bar.GetGrid()->GetItemCount(), 3);

    ScriptedMessageBoxes boxes;
    // Two rounds, No and then Yes. Both show the same question, and the pictures go after the
    // second.
    boxes.Answer(IDNO);
    bar.OnRemoveAll();
    EXPECT_EQ(trip->GetImageCount(), 3u);
    boxes.Answer(IDYES);
    bar.OnRemoveAll();
    EXPECT_EQ(boxes.GetShownIds(), (std::vector<UINT>{5031, 5031}));
    EXPECT_EQ(trip->GetImageCount(), 0u);
    EXPECT_EQ(bar.GetGrid()->GetItemCount(), 0);
    GetAppAttributes()->Set(CString(u"Picture Import Suggest Embed Size"), 256);
}

// Add To moves the temporary album's pictures into another album, or into
// a new one made with them; the search text is cleared.
TEST_F(MediaBarPanelTest, AddToMovesTheTemporaryPicturesIntoAnAlbum)
{
    CMediaBar bar;
    IAlbum* temporary = AlbumCollection::Instance().GetTemporaryAlbum();
    // The album is changed directly, so selecting it below lets the grid pick up the two pictures.
    temporary->AddImage(CString(Picture("one.jpg")), 1);
    temporary->AddImage(CString(Picture("two.jpg")), 0);
    bar.SelectAlbumByName(temporary->GetName());
    bar.GetSearchBox()->SetText(CString(u"o"));

    std::unique_ptr<QMenu> menu(bar.BuildAddToMenu());
    QStringList items;
    for (QAction* action : menu->actions())
        items.push_back(action->isSeparator() ? QStringLiteral("-") : action->text());
    // New Album is choice 1, and the albums that can receive pictures follow from 2. The temporary
    // album is not offered to itself.
    EXPECT_EQ(items, (QStringList{"New Album", "-", "Trip"}));

    // Choice 2 is Trip. Its one picture and the two moved make three, the source is left empty,
    // and the panel switches to the target.
    bar.ApplyAddToChoice(2);
    IAlbum* trip = AlbumCollection::Instance().FindByName(CString(u"Trip"));
    EXPECT_EQ(trip->GetImageCount(), 3u);
    EXPECT_EQ(temporary->GetImageCount(), 0u);
    EXPECT_EQ(bar.GetAlbumCombo()->currentText(), u"Trip");
    EXPECT_TRUE(bar.GetSearchBox()->text().isEmpty());

    temporary->AddImage(CString(Picture("three.jpg")), 1);
    // The panel went over to Trip with the first move, so the temporary album has to be chosen
    // again before its picture can be moved.
    bar.SelectAlbumByName(temporary->GetName());
    ScriptedDialogs script;
    int rows = -1;
    script.AnswerOK([&](QWidget& window) {
        auto& dialog = static_cast<CNewAlbumDlg&>(window);
        // The row count is taken while the dialog is open and checked after the run.
        rows = dialog.GetList()->topLevelItemCount();
        dialog.GetNameEdit()->setText(QStringLiteral("Coast"));
    });
    bar.ApplyAddToChoice(1);
    EXPECT_EQ(rows, 1) << "the dialog lists the pictures it takes";
    IAlbum* coast = AlbumCollection::Instance().FindByName(CString(u"Coast"));
    ASSERT_NE(coast, nullptr);
    EXPECT_EQ(coast->GetImageCount(), 1u);
    EXPECT_EQ(temporary->GetImageCount(), 0u);
    EXPECT_EQ(bar.GetAlbumCombo()->currentText(), u"Coast");
}

// Closed while every album was shown, the panel comes back on the
// temporary album.
TEST_F(MediaBarPanelTest, AllAlbumsShownAtCloseComesBackAsTheTemporaryAlbum)
{
    {
        // The block destroys the panel with All Albums chosen. Unlike Trip in the earlier test,
        // that choice must not be restored.
        CMediaBar bar;
        bar.SelectAlbumByName(CString(u"All Albums"));
    }
    CMediaBar again;
    EXPECT_EQ(again.GetAlbumCombo()->currentText(), u"Temporary Album");
}

// The rename edit over the combo refuses reserved, empty and taken names
// and stays open; a free name renames the album; Escape leaves it as it
// was.
TEST_F(MediaBarPanelTest, RenamingInPlaceRefusesNamesThatCannotBe)
{
    CMediaBar bar;
    bar.resize(800, 170);
    bar.show();
    IAlbum* coast = AlbumCollection::Instance().CreateAlbum();
    coast->SetName(CString(u"Coast"));
    AlbumCollection::Instance().Add(coast);
    // Coast was added after the panel was built, so the list is filled again before it is used.
    bar.FillAlbumCombo();
    bar.SelectAlbumByName(CString(u"Trip"));
    // Sends the key straight to the rename edit, so the result does not depend on which widget has
    // the focus.
    auto press = [&](int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(bar.GetRenameEdit(), &event);
    };
    // The four cases are two reserved names, an empty one and one taken by another album. Escape
    // closes the edit after each, so the next round starts with the old name again.
    for (const char16_t* refused : {u"All Albums", u"Temporary Album", u"", u"Coast"}) {
        SCOPED_TRACE(QString::fromStdU16String(refused).toStdString());
        bar.OnRenameAlbum();
        ASSERT_TRUE(bar.GetRenameEdit()->isVisible());
        // The old name is selected in full, so typing would replace it.
        EXPECT_EQ(bar.GetRenameEdit()->selectedText(), u"Trip");
        EXPECT_FALSE(bar.GetAlbumCombo()->isVisible());
        bar.GetRenameEdit()->setText(QString::fromStdU16String(refused));
        press(Qt::Key_Return);
        EXPECT_TRUE(bar.GetRenameEdit()->isVisible()) << "stays open";
        press(Qt::Key_Escape);
        EXPECT_FALSE(bar.GetRenameEdit()->isVisible());
        EXPECT_TRUE(bar.GetAlbumCombo()->isVisible());
        EXPECT_EQ(bar.GetAlbumCombo()->currentText(), u"Trip");
    }
    bar.OnRenameAlbum();
    bar.GetRenameEdit()->setText(QStringLiteral("Journey"));
    // The Enter key of the number pad must commit too; the loop above used Return.
    press(Qt::Key_Enter);
    EXPECT_FALSE(bar.GetRenameEdit()->isVisible());
    EXPECT_EQ(bar.GetAlbumCombo()->currentText(), u"Journey");
    // The renamed album moves to its new place in the sorted list, between Coast and Temporary
    // Album.
    EXPECT_EQ(Entries(*bar.GetAlbumCombo()), (QStringList{"All Albums", "Coast", "Journey", "Temporary Album"}));
    EXPECT_NE(AlbumCollection::Instance().FindByName(CString(u"Journey")), nullptr);
    EXPECT_EQ(AlbumCollection::Instance().FindByName(CString(u"Trip")), nullptr);
}

// The album menu greys what cannot change the temporary album or every
// album; the picture menu follows the cell clicked and the selection, and
// offers the tag editor for JPEG files only.
TEST_F(MediaBarPanelTest, TheContextMenusFollowTheAlbumAndTheCell)
{
    CMediaBar bar;
    bar.resize(800, 170);
    bar.show();
    bar.RepositionControls();
    // Collects the command numbers that can be chosen, in menu order. Separators and greyed items
    // are left out, so the lists below test order and state together.
    auto enabled = [](QMenu& menu) {
        std::vector<UINT> ids;
        for (QAction* action : menu.actions())
            if (!action->isSeparator() && action->isEnabled())
                ids.push_back(action->data().toUInt());
        return ids;
    };
    struct ComboRow
    {
        const char16_t* album;
        std::vector<UINT> enabled;
    };
    const ComboRow comboRows[] = {
        {u"Temporary Album", {34034}},
        {u"All Albums", {34034}},
        {u"Trip", {34034, 34036, 34037, 34035}},
    };
    for (const ComboRow& row : comboRows) {
        SCOPED_TRACE(QString::fromStdU16String(row.album).toStdString());
        bar.SelectAlbumByName(CString(row.album));
        std::unique_ptr<QMenu> menu(bar.BuildComboMenu());
        EXPECT_EQ(enabled(*menu), row.enabled);
    }
    bar.SelectAlbumByName(CString(u"All Albums"));
    // Built for a point in the strip while every album is shown: whatever lies under it, one
    // command is left.
    std::unique_ptr<QMenu> overAll(bar.BuildGridMenu(QPoint(5, 5)));
    EXPECT_EQ(enabled(*overAll), (std::vector<UINT>{34034}));

    IAlbum* temporary = AlbumCollection::Instance().GetTemporaryAlbum();
    temporary->AddImage(CString(Picture("first.jpg")), 1);
    const QString png = m_dir.File(QStringLiteral("second.png"));
    QImage(10, 10, QImage::Format_RGB32).save(png, "PNG");
    temporary->AddImage(CString(png), 1);
    bar.SelectAlbumByName(temporary->GetName());
    ASSERT_EQ(bar.GetGrid()->GetItemCount(), 2);
    // The cell positions are asked from the grid after it was laid out and filled, not worked out
    // here.
    const QPoint onFirst = bar.GetGrid()->GetItemRect(0).center();
    const QPoint onSecond = bar.GetGrid()->GetItemRect(1).center();
    // Two pixels from the bottom right corner, far from the two cells at the start of the strip.
    // The assertion makes sure that no cell is hit there.
    const QPoint offCells(bar.GetGrid()->viewport()->width() - 2, bar.GetGrid()->viewport()->height() - 2);
    ASSERT_EQ(bar.GetGrid()->HitTest(offCells), -1);

    // Building the menu has side effects: it remembers the cell under the point and selects it,
    // which later commands rely on.
    std::unique_ptr<QMenu> onJpeg(bar.BuildGridMenu(onFirst));
    EXPECT_EQ(bar.GetMenuCell(), 0);
    EXPECT_EQ(bar.GetGrid()->GetSelectedItems(), std::vector<int>{0}) << "the cell clicked is selected";
    EXPECT_EQ(enabled(*onJpeg), (std::vector<UINT>{34029, 34030, 34031, 34033, 34032}));
    std::unique_ptr<QMenu> onPng(bar.BuildGridMenu(onSecond));
    EXPECT_EQ(enabled(*onPng), (std::vector<UINT>{34029, 34031, 34033, 34032})) << "no tags for PNG";
    std::unique_ptr<QMenu> nowhere(bar.BuildGridMenu(offCells));
    // With no cell under the point, the commands for one picture go: 34030, 34031 and 34033 are
    // missing.
    EXPECT_EQ(enabled(*nowhere), (std::vector<UINT>{34029, 34032}));

    // Locate opens the picture's folder; Manage Tags the tag editor; both
    // forget the cell.
    bar.BuildGridMenu(onFirst)->deleteLater();
    ScriptedDesktop desktop;
    bar.OnMenuCommand(34031);
    ASSERT_EQ(desktop.GetCalls().size(), 1u);
    EXPECT_EQ(desktop.GetCalls()[0].url, QUrl::fromLocalFile(m_dir.Path()));
    EXPECT_EQ(bar.GetMenuCell(), -1);
    // The first command cleared the remembered cell, so the same command now has nothing to act
    // on.
    bar.OnMenuCommand(34031);
    EXPECT_EQ(desktop.GetCalls().size(), 1u) << "no cell, nothing opened";
    // The cell was forgotten, so it has to be picked again before the tag editor can open for it.
    bar.BuildGridMenu(onFirst)->deleteLater();
    ScriptedDialogs script;
    script.AnswerCancel();
    bar.OnMenuCommand(34030);
    ASSERT_EQ(script.GetShown().size(), 1u);
    EXPECT_EQ(script.GetShown()[0], u"MediaImageEditDlg");
}

// The Sort menu checks the order in force; a dismissed menu, or any other
// command, keeps album order.
TEST_F(MediaBarPanelTest, TheSortMenuChecksTheOrderInForce)
{
    CMediaBar bar;
    IAlbum* temporary = AlbumCollection::Instance().GetTemporaryAlbum();
    // Added out of alphabetical order on purpose, so that album order and name order can be told
    // apart.
    for (const char* name : {"c.jpg", "a.jpg", "b.jpg"})
        temporary->AddImage(CString(Picture(name)), 1);
    bar.RefillGrid();
    auto shown = [&bar] {
        QStringList names;
        for (int i = 0; i < bar.GetGrid()->GetItemCount(); ++i)
            names.push_back(QFileInfo(bar.GetGrid()->GetCellImage(i)->GetPath().ToQString()).fileName());
        return names;
    };
    // Makes a new menu on each call, as the check marks are those of the order in force when the
    // menu is built.
    auto checked = [&bar] {
        std::unique_ptr<QMenu> menu(bar.BuildSortMenu());
        std::vector<UINT> ids;
        for (QAction* action : menu->actions())
            if (action->isChecked())
                ids.push_back(action->data().toUInt());
        return ids;
    };
    EXPECT_TRUE(checked().empty());
    bar.OnSort(35043);
    EXPECT_EQ(shown(), (QStringList{"a.jpg", "b.jpg", "c.jpg"}));
    EXPECT_EQ(checked(), std::vector<UINT>{35043});
    // 0 is what a dismissed menu gives. It clears the order kept, so the next menu has no check
    // mark.
    bar.OnSort(0);
    EXPECT_EQ(bar.GetSortCommand(), 0u);
    EXPECT_TRUE(checked().empty());
    // Refilled so that the grid takes the pictures from the album again, with no order left to
    // apply.
    bar.RefillGrid();
    EXPECT_EQ(shown(), (QStringList{"c.jpg", "a.jpg", "b.jpg"})) << "album order";
}

} // namespace

// The Resource page on the real Site Manager: its filters, columns and
// sorting, and the operations that embed, link and update resources.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QBuffer>
#include <QHeaderView>
#include <QImage>
#include <QImageReader>
#include <QPushButton>
#include <QAbstractItemModel>
#include <QTest>

#include "ResourceSite.h"
#include "SiteManagerSite.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/ReplaceObjectInPlace.h"
#include "document/text/StoryNavigator.h"
#include "model/webinfo/IWebEditHost.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/resources/SoundResource.h"
#include "model/Spread.h"
#include "model/pictures/BitmapObject.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceManager.h"
#include "model/resources/ResourceOutputPair.h"
#include "platform/common/VCCmdStack.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/ui/services/FileDialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/TempDir.h"
#include "web/sitemanager/ui/ResTypeComboEx.h"
#include "web/sitemanager/ui/WebSiteManager.h"
#include "web/sitemanager/ui/WebSiteManagerResource.h"
#include "web/sitemanager/ui/WebSiteManagerResourceListCtrl.h"
#include "dialogs/WebTreeComboEx.h"

using namespace ResourceSite;
using List = WebSiteManagerResourceListCtrl;

namespace {

// Handed to the dialog as the page to open. It has to select the page that OpenResources::Page
// casts to.
constexpr int kResourcePageType = 15;

// Opens the dialog on the resource page for the life of the object and reads its rows as plain
// strings. The tests put their resources into the document before building one, so that the first
// fill finds them.
struct OpenResources
{
    explicit OpenResources(SiteManagerSite& site) : dialog(&site.GetDocument(), nullptr, 0, kResourcePageType)
    {
        dialog.InitDialog();
        dialog.show();
        QApplication::processEvents();
    }
    // The cast is unchecked, so this holds only while the resource page is the current one. The
    // first test asserts the page's id for that reason.
    WebSiteManagerResource& Page() { return *static_cast<WebSiteManagerResource*>(dialog.GetCurrentPage()); }
    List& Rows() { return *Page().GetResourceList(); }
    // Rows come in the order shown, without the blank rows at the end. Tests that don't care about
    // the order sort the result before comparing.
    std::vector<QString> Column(int column)
    {
        std::vector<QString> texts;
        for (int row = 0; row < Rows().GetRowCount(false); ++row)
            texts.push_back(Rows().GetItemText(row, column).ToQString());
        return texts;
    }
    // Matches the whole cell text, including a use count: a picture used three times is found as
    // "logo.png (3)" and not as "logo.png". Gives the first match, or -1 when no row has the name.
    int RowNamed(const QString& name)
    {
        for (int row = 0; row < Rows().GetRowCount(false); ++row)
            if (Rows().GetItemText(row, List::NameColumn).ToQString() == name)
                return row;
        return -1;
    }
    WebSiteManager dialog;
};

// The dialog and its resource page keep remembered state beyond a single dialog. It is cleared
// before and after each test, so that a filter chosen in one can't hide rows in another.
class ResourcePage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WebSiteManager::ResetRemembered();
        WebSiteManagerResource::ResetRemembered();
    }
    void TearDown() override
    {
        WebSiteManager::ResetRemembered();
        WebSiteManagerResource::ResetRemembered();
    }

    // A PNG file in the folder.
    QString WriteFile(const QString& name, const QByteArray& bytes)
    {
        // Opening for writing empties a file that is already there, which the update tests use to
        // change the contents behind a linked path. The bytes are written as given and need not be
        // a picture.
        const QString path = dir.File(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return path;
    }
    // Sets the modification time relative to now, so a file counts as changed even when it was
    // rewritten within the clock's resolution. Opening for reading and writing leaves the contents
    // alone. A failed ASSERT in here ends this helper but not the test that called it.
    static void Touch(const QString& path, int seconds)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(seconds),
                                     QFileDevice::FileModificationTime));
    }

    // gtest builds a new fixture for each test, so tests can use the same file names without
    // meeting each other's files.
    TempDir dir;
};

} // namespace

TEST_F(ResourcePage, APictureOnThreePagesShowsThreeCountedRowsAndThePageFilterNarrowsThem)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    // One resource is placed on three pages. The list gives a row to each use and puts the number
    // of uses behind the name, hence three equal rows.
    Kernel::CPtr<VorelGDI::BitmapResource> shared =
        Embedded(document, PngBytes(10, 8, 50), QStringLiteral("logo.png"));
    for (int page : {0, 1, 2})
        AddPicture(document.GetSpread(page), shared.get());
    // A resource with a single use shows its bare name, which sets it apart from the counted rows.
    AddPicture(document.GetSpread(3), Embedded(document, PngBytes(4, 4, 9), QStringLiteral("own.png")).get());

    OpenResources open(site);
    ASSERT_EQ(open.dialog.GetCurrentPage()->GetID(), WebSiteManagerResource::kTemplateId);
    std::vector<QString> names = open.Column(List::NameColumn);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<QString>{u"logo.png (3)"_qs, u"logo.png (3)"_qs, u"logo.png (3)"_qs,
                                           u"own.png"_qs}));
    EXPECT_EQ(open.Rows().GetItemCount(), 4 + List::BlankRowCount) << "two blank rows end the list";
    // Row 0 may be either picture, as the order isn't fixed here. Both are embedded and tiny, so
    // the same cells are expected for either.
    EXPECT_EQ(open.Rows().GetItemText(0, List::PlacementColumn).ToQString(), u"Embedded");
    EXPECT_EQ(open.Rows().GetItemText(0, List::SizeColumn).ToQString(), u"1K");

    // The fourth page: only its own picture.
    WebTreeComboEx& pages = *open.Page().GetPageCombo();
    // The entry is looked up by its text, trimmed so that any indentation in the tree doesn't
    // matter. If it isn't there, the -1 stops the test before an invalid index is chosen.
    int deep = -1;
    for (int i = 0; i < pages.count(); ++i)
        if (pages.itemText(i).trimmed() == u"Deep")
            deep = i;
    ASSERT_GE(deep, 0);
    pages.setCurrentIndex(deep);
    EXPECT_EQ(open.Column(List::NameColumn), std::vector<QString>{u"own.png"_qs});
    EXPECT_EQ(pages.itemText(pages.count() - 1), u"Pasteboard");
}

TEST_F(ResourcePage, ImagesAddFivePictureColumnsAndEachTypeKeepsItsWidths)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    BitmapObject* picture = AddPicture(
        document.GetSpread(0), Embedded(document, PngBytes(30, 20, 80), QStringLiteral("wide.png")).get());
    // The box is taken from the object itself, so the placed size expected below follows the
    // document and is not a fixed number.
    const VCRect box = picture->GetBBox(true);
    OpenResources open(site);
    List& list = open.Rows();
    ResTypeComboEx& types = *open.Page().GetTypeCombo();
    EXPECT_EQ(list.GetColumnCount(), 6);

    types.setCurrentIndex(ResTypeComboEx::Images);
    // The six common columns stay in place and the picture columns follow them, so the new
    // headings are read from index 6 to 10.
    ASSERT_EQ(list.GetColumnCount(), 11);
    const QAbstractItemModel* model = list.model();
    std::vector<QString> headings;
    for (int c = 6; c < 11; ++c)
        headings.push_back(model->headerData(c, Qt::Horizontal).toString());
    EXPECT_EQ(headings, (std::vector<QString>{u"Size in memory"_qs, u"Native Width"_qs, u"Native Height"_qs,
                                              u"Placed Width"_qs, u"Placed Height"_qs}));
    EXPECT_EQ(list.GetItemText(0, List::NativeWidthColumn).ToQString(), u"30px");
    EXPECT_EQ(list.GetItemText(0, List::NativeHeightColumn).ToQString(), u"20px");
    // There are 750 document units to a pixel here, so a box 22500 units wide would show as
    // "30px".
    EXPECT_EQ(list.GetItemText(0, List::PlacedWidthColumn).ToQString(),
              QStringLiteral("%1px").arg(qRound(box.Width() / 750.0)));
    // 30 * 20 pixels at 3 bytes each make 1800 bytes, about 1.76K, which is shown as 2K.
    EXPECT_EQ(list.GetItemText(0, List::MemoryColumn).ToQString(), u"2K") << "30 by 20 at 24 bits";
    // The width is changed while Images is chosen. Under All the same column must still have its
    // 100, and on return to Images the 133 must come back, so widths are kept per type and not per
    // column.
    list.setColumnWidth(List::TypeColumn, 133);

    types.setCurrentIndex(ResTypeComboEx::All);
    EXPECT_EQ(list.GetColumnCount(), 6);
    EXPECT_EQ(list.columnWidth(List::TypeColumn), 100);
    types.setCurrentIndex(ResTypeComboEx::Images);
    EXPECT_EQ(list.columnWidth(List::TypeColumn), 133);
    // A column that was never resized still has the default width after the switch there and back.
    EXPECT_EQ(list.columnWidth(List::MemoryColumn), 100);

    // Media holds no picture.
    types.setCurrentIndex(ResTypeComboEx::Media);
    EXPECT_EQ(list.GetRowCount(false), 0);
}

TEST_F(ResourcePage, SiteShowsTheIconWhateverPageIsChosenAndDisablesThePageCombo)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    Kernel::CPtr<FileResource> icon(new FileResource);
    // The false leaves the icon linked to its file, which the Placement column is expected to show
    // below.
    icon->Create(CString(WriteFile(u"favicon.ico"_qs, QByteArray(300, 'i'))), false, nullptr);
    // The icon belongs to the document and not to a page, so a page filter has nothing to match it
    // against.
    document.SetFavIcon(ResourceOutputPair(Kernel::CPtr<VorelGDI::DocResource>(icon.get()), nullptr));
    AddPicture(document.GetSpread(1), Embedded(document, PngBytes(3, 3, 1), QStringLiteral("pic.png")).get());
    OpenResources open(site);
    // The filter is set to a page without uses first. The list is then empty, so the icon's row
    // that appears afterwards can only come from the change of type.
    open.Page().GetPageCombo()->setCurrentIndex(2);
    EXPECT_EQ(open.Rows().GetRowCount(false), 0) << "neither use lies on the first master";
    open.Page().GetTypeCombo()->setCurrentIndex(ResTypeComboEx::Site);
    EXPECT_FALSE(open.Page().GetPageCombo()->isEnabled());
    // The picture on the second page must stay out too: Site lists what belongs to the site, not
    // whatever the page filter had hidden.
    EXPECT_EQ(open.Column(List::TypeColumn), std::vector<QString>{u"Site Favourites Icon"_qs});
    EXPECT_EQ(open.Column(List::PlacementColumn), std::vector<QString>{u"Linked"_qs});
    EXPECT_EQ(open.Column(List::StatusColumn), std::vector<QString>{u"OK"_qs});
}

TEST_F(ResourcePage, SortingKeepsBlankRowsLastAndPutsEmbeddedFirst)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    // The linked file's name falls between the two embedded ones. Sorting by name therefore puts
    // it in the middle and sorting by placement puts it at an end, so the two orders can't be
    // mistaken for each other.
    AddPicture(document.GetSpread(0),
               Linked(document, WriteFile(u"b-linked.png"_qs, PngBytes(5, 5, 2))).get());
    AddPicture(document.GetSpread(0),
               Embedded(document, PngBytes(5, 5, 3), QStringLiteral("c-embedded.png")).get());
    AddPicture(document.GetSpread(0),
               Embedded(document, PngBytes(50, 50, 4), QStringLiteral("a-embedded.png")).get());
    OpenResources open(site);
    List& list = open.Rows();
    const struct
    {
        int column;
        bool ascending;
        std::vector<QString> names;
    } cases[] = {
        {List::NameColumn, true, {u"a-embedded.png"_qs, u"b-linked.png"_qs, u"c-embedded.png"_qs}},
        {List::NameColumn, false, {u"c-embedded.png"_qs, u"b-linked.png"_qs, u"a-embedded.png"_qs}},
        {List::PlacementColumn, true, {u"c-embedded.png"_qs, u"a-embedded.png"_qs, u"b-linked.png"_qs}},
        {List::PlacementColumn, false, {u"b-linked.png"_qs, u"c-embedded.png"_qs, u"a-embedded.png"_qs}},
    };
    for (const auto& c : cases) {
        list.SortByColumn(c.column, c.ascending);
        std::vector<QString> names = open.Column(List::NameColumn);
        if (c.column == List::PlacementColumn) {
            // Equal placements keep no particular order: compare the kinds.
            const bool embeddedFirst = c.ascending;
            // Embedded comes first when ascending, so the linked picture is last, at index 2. When
            // descending it is first, at index 0.
            EXPECT_EQ(names[embeddedFirst ? 2 : 0], u"b-linked.png") << c.column << c.ascending;
        } else {
            EXPECT_EQ(names, c.names) << c.column << c.ascending;
        }
        // The blank rows are not sorted with the others: the last two items stay empty in either
        // direction, even where empty text would sort first.
        EXPECT_TRUE(list.GetItemText(list.GetItemCount() - 1, 0).IsEmpty());
        EXPECT_TRUE(list.GetItemText(list.GetItemCount() - 2, 0).IsEmpty());
    }
}

TEST_F(ResourcePage, EmbeddingALinkedPictureWhoseFileIsGoneIsRefused)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    const QString path = WriteFile(u"gone.png"_qs, PngBytes(6, 6, 6));
    Kernel::CPtr<VorelGDI::BitmapResource> linked = Linked(document, path);
    BitmapObject* picture = AddPicture(document.GetSpread(0), linked.get());
    OpenResources open(site);
    List& list = open.Rows();
    // The file goes away after the resource was loaded and the list filled, so the status below is
    // "Missing since loaded" and the list still has a row to work on.
    ASSERT_TRUE(QFile::remove(path));
    ScriptedMessageBoxes boxes;
    const int steps = site.UndoCount();
    {
        // SetPlacement works inside a transaction of its caller. The block closes it before the
        // document and the rows are checked.
        CmdTransaction transaction(&document, CString(u"Modify Resource"));
        EXPECT_FALSE(list.SetPlacement(0, true, transaction));
    }
    ASSERT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_TRUE(boxes.GetShown()[0].text.ToQString().endsWith(
        u"This file could not be found and so could not be embedded."));
    // The same resource object must still be in place, not an equal copy.
    EXPECT_EQ(picture->GetResource(), linked.get());
    // The rows are shown again so that the cells reflect the missing file and not what was found
    // when the page opened.
    list.ShowRows();
    EXPECT_EQ(list.GetItemText(0, List::PlacementColumn).ToQString(), u"Linked");
    EXPECT_EQ(list.GetItemText(0, List::StatusColumn).ToQString(), u"Missing since loaded");
    // Once the loss is known, the cell and the command are both disabled, so the failure above
    // can't be reached again from the refreshed row.
    EXPECT_FALSE(list.GetRowCells(0)[List::PlacementColumn].enabled) << "a missing file cannot be embedded";
    EXPECT_FALSE(list.IsCommandEnabled(List::CmdMakeEmbedded, 0));
    (void)steps;
}

TEST_F(ResourcePage, EmbeddingAndLinkingAreEachOneStepThatUndoRestores)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    const QString path = WriteFile(u"photo.png"_qs, PngBytes(7, 5, 120));
    Kernel::CPtr<VorelGDI::BitmapResource> linked = Linked(document, path);
    BitmapObject* picture = AddPicture(document.GetSpread(0), linked.get());
    OpenResources open(site);
    List& list = open.Rows();
    // Later counts are relative to this one, so steps already on the stack make no difference.
    const int steps = site.UndoCount();

    list.RunCommand(List::CmdMakeEmbedded, 0);
    // Embedding puts another resource in the picture's place and leaves the linked one as it was.
    // That is why undo can bring back the very same object, and why the use counts move from 1 to
    // 0 and from 0 to 1.
    ASSERT_NE(picture->GetResource(), linked.get());
    EXPECT_TRUE(picture->GetResource()->IsEmbedded());
    EXPECT_EQ(site.UndoCount(), steps + 1);
    EXPECT_EQ(list.GetItemText(0, List::PlacementColumn).ToQString(), u"Embedded");
    EXPECT_EQ(list.GetUseCount(picture->GetResource()), 1);
    EXPECT_EQ(list.GetUseCount(linked.get()), 0);

    // The file has not changed since it was embedded: linking asks nothing.
    ScriptedMessageBoxes boxes;
    list.RunCommand(List::CmdMakeLinked, 0);
    EXPECT_TRUE(boxes.GetShown().empty());
    EXPECT_FALSE(picture->GetResource()->IsEmbedded());
    EXPECT_EQ(site.UndoCount(), steps + 2);
    EXPECT_EQ(list.GetItemText(0, List::PlacementColumn).ToQString(), u"Linked");

    // The steps come back in reverse order: the first undo returns to the embedded resource, the
    // second to the original linked one, compared by pointer.
    document.GetCmdStack()->Undo();
    EXPECT_TRUE(picture->GetResource()->IsEmbedded());
    document.GetCmdStack()->Undo();
    EXPECT_EQ(picture->GetResource(), linked.get());
}

TEST_F(ResourcePage, LinkingAPictureWhoseFileChangedOffersThreeChoicesAndCancelChangesNothing)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    const QString path = WriteFile(u"changed.png"_qs, PngBytes(7, 5, 33));
    Kernel::CPtr<VorelGDI::BitmapResource> embedded(new VorelGDI::BitmapResource);
    // The resource is created embedded straight from the path, so there is a source file whose
    // time can be compared when it is linked again. Having been made by hand, it must also be
    // added to the document's resources.
    ASSERT_TRUE(embedded->Create(CString(path), true, nullptr));
    document.GetResourceManager()->AddResource(embedded.get());
    BitmapObject* picture = AddPicture(document.GetSpread(0), embedded.get());
    // Five minutes ahead of now puts the file clearly later than the moment of embedding.
    Touch(path, 300);
    OpenResources open(site);
    const int steps = site.UndoCount();
    ScriptedMessageBoxes boxes;
    // Answers have to be queued before the command runs, because the box is answered while the
    // command is still inside it.
    boxes.Answer(IDCANCEL);
    open.Rows().RunCommand(List::CmdMakeLinked, 0);
    ASSERT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_TRUE(boxes.GetShown()[0].text.ToQString().startsWith(
        u"The source file for the resource appears to have been changed since the resource was embedded."));
    // Cancel must leave both the resource and the undo stack alone; an empty step would make the
    // next undo appear to do nothing.
    EXPECT_EQ(picture->GetResource(), embedded.get());
    EXPECT_EQ(site.UndoCount(), steps) << "a cancelled change leaves no step";

    // "Link" takes the changed file.
    boxes.Answer(IDYES);
    open.Rows().RunCommand(List::CmdMakeLinked, 0);
    // The picture now refers to the file on disk, under the same path it was embedded from.
    EXPECT_FALSE(picture->GetResource()->IsEmbedded());
    EXPECT_EQ(picture->GetResource()->GetFileName().ToQString(), path);
}

TEST_F(ResourcePage, UpdatingRowsThatShareAnUpToDateFileAsksOnceAndNoChangesNothing)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    const QString path = WriteFile(u"shared.png"_qs, PngBytes(8, 8, 40));
    Kernel::CPtr<VorelGDI::BitmapResource> linked = Linked(document, path);
    std::vector<BitmapObject*> pictures;
    // The three pictures share one resource, so there are three rows but a single file to ask
    // about.
    for (int page : {0, 1, 2})
        pictures.push_back(AddPicture(document.GetSpread(page), linked.get()));
    OpenResources open(site);
    List& list = open.Rows();
    // The ticks are written straight into the cells, past the usual handling of a click. The tick
    // count and the page buttons must therefore be brought up to date by hand, or the update
    // button would not follow.
    for (int row = 0; row < 3; ++row)
        list.GetRowCells(row)[List::TickColumn].value = 1;
    list.UpdateTickCount(true);
    open.Page().EnablePageButtons(true);
    EXPECT_TRUE(open.dialog.GetPageButton(WebSiteManager::kButton3)->isEnabled());
    const int steps = site.UndoCount();

    ScriptedMessageBoxes boxes;
    // A single answer is queued for three ticked rows. Asking per row would show three boxes, and
    // the count below would be 3.
    boxes.Answer(IDNO);
    QTest::mouseClick(open.dialog.GetPageButton(WebSiteManager::kButton3), Qt::LeftButton);
    ASSERT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_TRUE(
        boxes.GetShown()[0].text.ToQString().contains(u"This linked resource appears to be up to date."));
    for (BitmapObject* picture : pictures)
        EXPECT_EQ(picture->GetResource(), linked.get());
    EXPECT_EQ(site.UndoCount(), steps);

    // Changed on disk: all three take the reloaded picture in one step.
    WriteFile(u"shared.png"_qs, PngBytes(12, 9, 41));
    // The new time lies ahead of the one seen at loading, so the file no longer counts as up to
    // date and the question is skipped.
    Touch(path, 200);
    // The -1 names no single row, so the update covers the ticked ones, here all three.
    list.Update(-1);
    EXPECT_EQ(boxes.GetShown().size(), 1u) << "a changed file is not asked about";
    EXPECT_EQ(site.UndoCount(), steps + 1);
    // All three pictures must end up with the same new resource. Reloading per row would give
    // three copies, each with a use count of 1 and not 3.
    VorelGDI::DocResource* fresh = pictures[0]->GetResource();
    EXPECT_NE(fresh, linked.get());
    for (BitmapObject* picture : pictures)
        EXPECT_EQ(picture->GetResource(), fresh);
    EXPECT_EQ(list.GetUseCount(fresh), 3);
    int width = 0;
    int height = 0;
    // The size comes from the reloaded picture: 12 pixels wide, where the first version of the
    // file had 8.
    ASSERT_TRUE(list.GetRowItem(0)->GetNativeSize(width, height));
    EXPECT_EQ(width, 12);
    // A single undo restores all three pictures, which shows that the update was grouped into one
    // step.
    document.GetCmdStack()->Undo();
    for (BitmapObject* picture : pictures)
        EXPECT_EQ(picture->GetResource(), linked.get());
}

// A linked file that no longer reads leaves the picture as it was, reports
// the error, and leaves nothing half-made in the document's resources: the
// document still walks and saves.
TEST_F(ResourcePage, AnUpdateFromAFileThatNoLongerReadsLeavesTheDocumentWhole)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    const QString path = WriteFile(u"broken.png"_qs, PngBytes(8, 8, 70));
    Kernel::CPtr<VorelGDI::BitmapResource> linked = Linked(document, path);
    BitmapObject* picture = AddPicture(document.GetSpread(0), linked.get());
    OpenResources open(site);
    // Taken before the failed update, so that a resource added for the reload and not removed
    // again would show as a higher count.
    const int resourcesBefore = document.GetResourceManager()->GetCount();
    WriteFile(u"broken.png"_qs, QByteArray("this is no picture at all"));
    // Without the later time the file could pass for up to date, and the one box shown might be
    // that question and not the error.
    Touch(path, 100);

    ScriptedMessageBoxes boxes;
    boxes.Answer(IDOK);
    open.Rows().Update(0);
    ASSERT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_TRUE(boxes.GetShown()[0].text.ToQString().endsWith(u"There was an error updating this resource."));
    EXPECT_EQ(picture->GetResource(), linked.get());
    EXPECT_EQ(document.GetResourceManager()->GetCount(), resourcesBefore);
    // A slot may hold no resource and is passed over. Those that are there must have a file name,
    // which a half-made one would lack.
    for (int i = 0; i < document.GetResourceManager()->GetCount(); ++i)
        if (VorelGDI::DocResource* resource = document.GetResourceManager()->GetAt(i))
            EXPECT_FALSE(resource->GetFileName().IsEmpty());
    // The list is filled again from the document, so the single row found here doesn't rest on
    // what the page had cached.
    open.Rows().InitForDocument(&document, nullptr, false);
    EXPECT_EQ(open.Rows().GetRowCount(false), 1);
    EXPECT_TRUE(document.OnSaveDocument(CString(dir.File(u"after.tsy"_qs))));
}

namespace {

// The editors behind the rows: an object's editor puts a picture of another
// resource in the object's place as one step; a page's sheet counts its
// openings.
struct PictureSwappingEditors : IWebEditHost
{
    PictureSwappingEditors(DornelDoc& document, VorelGDI::BitmapResource* other)
        : document(document), other(other)
    {
        // Registers itself as the one host for the whole program, and the destructor sets that
        // back to none. Only one may exist at a time, and it must be declared before the dialog
        // that uses it so that it is destroyed after it.
        IWebEditHost::Set(this);
    }
    ~PictureSwappingEditors() override { IWebEditHost::Set(nullptr); }
    bool HasEditor(Editor) const override { return true; }
    bool ShowObject(StoryNavigator*, DrawObject*) override { return true; }
    bool ShowSpread(StoryNavigator*, Spread*) override { return true; }
    bool GoToPosition(StoryNavigator*, const Story::CLogPos&) override { return true; }
    bool OpenEditor(StoryNavigator*, Request& request) override
    {
        // The request is recorded before anything can return, so a cancelled opening is counted as
        // well.
        editors.push_back(request.editor);
        // A cancelled edit also returns true, as the editor did open. What sets it apart is that
        // request.made is left untouched.
        if (request.editor != Editor::ObjectInPlace || !request.object || cancel)
            return true;
        auto* replacement = new BitmapObject(other);
        replacement->SetTransform(V2DLtGeneral(V2DLtTranslate(72000, 72000)));
        // The swap brings its own transaction, which makes it the one undo step the test counts;
        // the list must not add another.
        CmdTransaction transaction(&document, CString(u"Replace Picture"));
        ReplaceObjectInPlace(transaction, document, *request.object, replacement);
        // Reports the object now standing in the old one's place, so that the caller can move its
        // rows over to it.
        request.made = replacement;
        return true;
    }
    UINT GetEditCommandId(const DrawObject*) const override { return 0; }
    void PostCommand(UINT) override {}
    std::unique_ptr<StoryNavigator> MakeNavigator(DornelDoc*) override { return nullptr; }

    DornelDoc& document;
    // Used only when an object is swapped, so it may be null for tests that open just a page's
    // sheet. It is a plain pointer, and the test has to keep the resource alive.
    VorelGDI::BitmapResource* other;
    bool cancel = false;
    std::vector<Editor> editors;
};

} // namespace

// Edit opens the editor of the selected row's source. A picture swapped
// there for another gives its row the new picture, with no row left of the
// old one and the other uses untouched, and the swap is one undo step. A
// cancelled editor leaves the rows as they were. Without editors the button
// stays disabled.
TEST_F(ResourcePage, EditOpensTheRowsEditorAndItsRowsFollowTheEdit)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    Kernel::CPtr<VorelGDI::BitmapResource> logo = Embedded(document, PngBytes(10, 8, 50), u"logo.png"_qs);
    Kernel::CPtr<VorelGDI::BitmapResource> photo = Embedded(document, PngBytes(6, 6, 20), u"photo.png"_qs);
    Kernel::CPtr<VorelGDI::BitmapResource> chart = Embedded(document, PngBytes(7, 5, 90), u"chart.png"_qs);
    AddPicture(document.GetSpread(0), logo.get());
    AddPicture(document.GetSpread(1), photo.get());
    {
        // The first dialog lives in its own block, so it is closed before the editors are
        // registered and the second one opens with them in place.
        OpenResources open(site);
        QPushButton* edit = open.dialog.GetPageButton(WebSiteManager::kButton2);
        ASSERT_TRUE(edit);
        open.Rows().SelectCell(open.RowNamed(u"logo.png"_qs), List::TypeColumn);
        EXPECT_FALSE(edit->isEnabled()) << "no editors: no edit";
        EXPECT_FALSE(open.Rows().IsCommandEnabled(List::CmdEdit, open.RowNamed(u"logo.png"_qs)));
    }

    // Declared before the dialog, so the editors are still registered while the dialog is being
    // destroyed.
    PictureSwappingEditors editors(document, chart.get());
    OpenResources open(site);
    QPushButton* edit = open.dialog.GetPageButton(WebSiteManager::kButton2);
    const std::vector<QString> before = open.Column(List::NameColumn);
    open.Rows().SelectCell(open.RowNamed(u"logo.png"_qs), List::TypeColumn);
    ASSERT_TRUE(edit->isEnabled());

    editors.cancel = true;
    const int steps = site.UndoCount();
    QTest::mouseClick(edit, Qt::LeftButton);
    // Exactly one opening is recorded, and for a picture it is the editor that works on the object
    // in place.
    EXPECT_EQ(editors.editors, std::vector<IWebEditHost::Editor>{IWebEditHost::Editor::ObjectInPlace});
    EXPECT_EQ(open.Column(List::NameColumn), before) << "a cancelled edit changes no row";
    EXPECT_EQ(site.UndoCount(), steps);

    editors.cancel = false;
    // The row is selected again by name, so the second click doesn't depend on the selection the
    // cancelled edit left behind.
    open.Rows().SelectCell(open.RowNamed(u"logo.png"_qs), List::TypeColumn);
    QTest::mouseClick(edit, Qt::LeftButton);
    std::vector<QString> names = open.Column(List::NameColumn);
    std::sort(names.begin(), names.end());
    // The row of the logo is gone and one for the chart has come; the photo on the other page
    // keeps its row.
    EXPECT_EQ(names, (std::vector<QString>{u"chart.png"_qs, u"photo.png"_qs}));
    EXPECT_EQ(open.Rows().GetUseCount(logo.get()), 0);
    EXPECT_EQ(open.Rows().GetUseCount(chart.get()), 1);
    EXPECT_EQ(site.UndoCount(), steps + 1);

    // What the list shows is what a fresh walk of the document finds.
    std::vector<QString> walked;
    // The part before the first colon of a description is taken as the name, so "chart.png:x"
    // would give "chart.png".
    for (const QString& row : Describe(document))
        walked.push_back(row.section(u':', 0, 0));
    EXPECT_EQ(walked.size(), 2u);
    // Filling the list afresh must give the same names as the rows adjusted after the edit. A
    // difference would mean that the adjustment and the document had drifted apart.
    open.Rows().InitForDocument(&document, nullptr, false);
    std::vector<QString> refilled = open.Column(List::NameColumn);
    std::sort(refilled.begin(), refilled.end());
    EXPECT_EQ(refilled, names);
}

// A page's background sound leads to the page's sheet; the context menu's
// Edit runs the same operation.
TEST_F(ResourcePage, ABackgroundSoundsEditOpensItsPagesSheet)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    const QString path = WriteFile(u"tune.wav"_qs, QByteArray("RIFF....WAVEfmt "));
    // The runtime class asks for a sound resource, the kind the page's properties are given below.
    auto tune = document.GetResourceManager()->FindOrImportResource(CString(path), true,
                                                                    RUNTIME_CLASS(SoundResource));
    ASSERT_TRUE(tune);
    WebOutputFile output;
    // The sound hangs on the page's properties and not on a drawn object, so there is no object to
    // edit in place and the request goes to the page's sheet.
    document.GetSpread(1)->GetPageProperties()->SetSound(ResourceOutputPair(tune, &output));
    PictureSwappingEditors editors(document, nullptr);
    OpenResources open(site);
    const int row = open.RowNamed(u"tune.wav"_qs);
    ASSERT_GE(row, 0);
    ASSERT_TRUE(open.Rows().IsCommandEnabled(List::CmdEdit, row));
    open.Rows().RunCommand(List::CmdEdit, row);
    EXPECT_EQ(editors.editors, std::vector<IWebEditHost::Editor>{IWebEditHost::Editor::PageSheet});
    // The sheet changed nothing, so the row must still be there once and under the same name.
    EXPECT_EQ(open.Column(List::NameColumn), std::vector<QString>{u"tune.wav"_qs});
}

// "Save file as" writes the resource to the file chosen; Yes to using the
// new file links the picture to it in one step, No leaves the document as
// it was.
TEST_F(ResourcePage, SavingAPictureOffersItsFormatsAndWritesWhatTheNameSays)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    const QByteArray png = PngBytes(9, 7, 120);
    AddPicture(document.GetSpread(0), Embedded(document, png, u"drawn.png"_qs).get());
    OpenResources open(site);
    WebResourceListItem* item = open.Rows().GetRowItem(0);
    ASSERT_TRUE(item);

    // One row per file name typed into the dialog. The suffix decides the format written, and a
    // name with an unknown suffix, such as plain.data, keeps the picture's own format and so its
    // exact bytes.
    const struct
    {
        const char16_t* name;
        const char* format; // as read back; null: no file
        bool sameBytes;
    } cases[] = {
        {u"same.png", "png", true},   {u"other.jpg", "jpeg", false}, {u"other.bmp", "bmp", false},
        {u"other.gif", "gif", false}, {u"plain.data", "png", true},
        // Icons are read but not written: no PNG bytes behind an .ico name.
        {u"icon.ico", nullptr, false},
    };
    for (const auto& c : cases) {
        const QString path = dir.File(QString::fromUtf16(c.name));
        SCOPED_TRACE(path.toStdString());
        // Both scripts are new in each round, so their counts start from nothing and one case
        // can't use up another's answer.
        ScriptedFileDialogs files;
        files.AnswerPath(CString(path));
        ScriptedMessageBoxes boxes;
        // Goes in as the resource's present name and comes back as the path written when the save
        // succeeds.
        CString fileName = item->GetResource()->GetFileName();
        const bool saved = open.Rows().SaveResourceAs(*item, fileName);

        ASSERT_EQ(files.GetAsked().size(), 1u);
        const VCFileDialog& asked = files.GetAsked()[0];
        EXPECT_EQ(asked.GetTitle(), CString(u"Save Resource"));
        std::vector<QString> offered;
        for (const VCFileDialog::Filter& filter : asked.GetFilters())
            offered.push_back(filter.description.ToQString());
        // Four picture formats and the entry for all files make at least five. The first four and
        // the last are compared, and entries between them are left open.
        ASSERT_GE(offered.size(), 5u);
        EXPECT_EQ(std::vector<QString>(offered.begin(), offered.begin() + 4),
                  (std::vector<QString>{u"PNG files"_qs, u"JPEG files"_qs, u"GIF files"_qs, u"BMP files"_qs}));
        EXPECT_EQ(offered.back(), u"All Files (*.*)"_qs);
        EXPECT_EQ(asked.GetSelectedFilterIndex(), 0) << "the picture's own format is chosen";

        // The icon case must fail with an error box and leave no file behind; the others must
        // succeed without a box.
        EXPECT_EQ(saved, c.format != nullptr);
        if (!c.format) {
            EXPECT_FALSE(QFile::exists(path));
            ASSERT_EQ(boxes.GetShown().size(), 1u);
            EXPECT_TRUE(boxes.GetShown()[0].text.ToQString().endsWith(u"There was an error saving this resource."_qs));
            // The remaining checks read the written file, and there is none in this case.
            continue;
        }
        EXPECT_TRUE(boxes.GetShown().empty());
        EXPECT_EQ(fileName.ToQString(), path);
        // The file is read back to test its contents and not just its name: plain.data has no
        // picture suffix, so "png" can only come from its bytes.
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), QByteArray(c.format));
        EXPECT_EQ(reader.read().size(), QSize(9, 7));
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        // Keeping the format copies the stored bytes unchanged, while another format means
        // encoding the picture again. The comparison has to come out false for those.
        EXPECT_EQ(written.readAll() == png, c.sameBytes);
    }
    EXPECT_EQ(site.UndoCount(), 0) << "saving a copy changes nothing in the document";
}

TEST_F(ResourcePage, ALinkedJpegIsOfferedAsJpegAndCopiedWhenKeptSo)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    // JPEG is lossy, so encoding the picture a second time could alter its bytes. Equal bytes
    // therefore point to a plain copy of the file.
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(qRgb(200, 40, 40));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "JPEG"));
    AddPicture(document.GetSpread(0), Linked(document, WriteFile(u"photo.jpg"_qs, jpeg)).get());
    OpenResources open(site);
    WebResourceListItem* item = open.Rows().GetRowItem(0);
    ASSERT_TRUE(item);
    for (const char16_t* name : {u"kept.jpg", u"turned.png"}) {
        const QString path = dir.File(QString::fromUtf16(name));
        ScriptedFileDialogs files;
        files.AnswerPath(CString(path));
        CString fileName = item->GetResource()->GetFileName();
        ASSERT_TRUE(open.Rows().SaveResourceAs(*item, fileName)) << path.toStdString();
        // Index 1 is JPEG in the order PNG, JPEG, GIF, BMP. The choice follows the picture's
        // present format and not the name it will be given, so it is the same in both rounds.
        EXPECT_EQ(files.GetAsked()[0].GetSelectedFilterIndex(), 1);
        // A linked picture's dialog starts in the folder of its file. The path is cleaned first,
        // so that a trailing separator makes no difference.
        EXPECT_EQ(QDir::cleanPath(files.GetAsked()[0].GetInitialDir().ToQString()).toStdString(),
                  dir.Path().toStdString());
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        // kept.jpg must equal the source byte for byte, while turned.png must differ from it and
        // read back as PNG.
        EXPECT_EQ(bytes == jpeg, path.endsWith(u".jpg"_qs)) << path.toStdString();
        EXPECT_EQ(QImageReader(path).format(), path.endsWith(u".jpg"_qs) ? QByteArray("jpeg") : QByteArray("png"));
    }
}

TEST_F(ResourcePage, SaveFileAsWritesTheFileAndYesLinksThePictureToIt)
{
    // Each answer gets its own site, but both rounds share the fixture's folder. The copies are
    // named apart so that a file left from Yes can't pass for one written under No.
    for (const int answer : {IDYES, IDNO}) {
        SCOPED_TRACE(answer == IDYES ? "Yes" : "No");
        SiteManagerSite site;
        DornelDoc& document = site.GetDocument();
        const QByteArray bytes = PngBytes(9, 7, 120);
        const QString path = WriteFile(u"drawn.png"_qs, bytes);
        Kernel::CPtr<VorelGDI::BitmapResource> linked = Linked(document, path);
        BitmapObject* picture = AddPicture(document.GetSpread(0), linked.get());
        OpenResources open(site);
        const QString copy = dir.File(answer == IDYES ? u"copy-yes.png"_qs : u"copy-no.png"_qs);
        ScriptedFileDialogs files;
        files.AnswerPath(CString(copy));
        ScriptedMessageBoxes boxes;
        // This answers the question whether to use the new file. The path is answered separately
        // by the file dialog script.
        boxes.Answer(answer);
        const int steps = site.UndoCount();
        ASSERT_TRUE(open.Rows().IsCommandEnabled(List::CmdSaveFileAs, 0));
        open.Rows().RunCommand(List::CmdSaveFileAs, 0);

        // The copy is expected under either answer, as the answer decides only what the document
        // refers to and not whether the file is written.
        QFile written(copy);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << "the file is written";
        EXPECT_EQ(written.readAll(), bytes);
        ASSERT_EQ(boxes.GetShown().size(), 1u);
        EXPECT_TRUE(boxes.GetShown()[0].text.ToQString().endsWith(
            u"Do you want to use the newly-saved file as the location of this resource?"_qs));
        ASSERT_EQ(files.GetAsked().size(), 1u);
        EXPECT_EQ(files.GetAsked()[0].GetTitle(), CString(u"Save Resource"));
        VorelGDI::DocResource* now = picture->GetResource();
        if (answer == IDYES) {
            ASSERT_TRUE(now);
            // The picture gets a resource that points to the copy. It takes over the one use, and
            // the former resource drops to none.
            EXPECT_EQ(now->GetFileName().ToQString(), copy);
            EXPECT_FALSE(now->IsEmbedded()) << "the placement stays";
            EXPECT_EQ(site.UndoCount(), steps + 1);
            EXPECT_EQ(open.Rows().GetUseCount(now), 1);
            EXPECT_EQ(open.Rows().GetUseCount(linked.get()), 0);
            // The change of location is an ordinary step, so undo returns the former resource
            // object. The copy on disk is not checked after it.
            document.GetCmdStack()->Undo();
            EXPECT_EQ(picture->GetResource(), linked.get());
        } else {
            // With No the copy is merely a file on disk: the picture keeps its resource and the
            // undo stack doesn't grow.
            EXPECT_EQ(now, linked.get());
            EXPECT_EQ(site.UndoCount(), steps);
        }
    }
}

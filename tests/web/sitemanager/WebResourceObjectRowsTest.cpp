// The files that rollovers, drawing-program rollovers, pop-up rollovers,
// videos and applets hold themselves: one row each on the Resource page,
// with its file, size and page, and a replace that is one undoable step of
// the object's own edit command.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>

#include <functional>
#include <map>

#include "ResourceSite.h"
#include "SiteManagerSite.h"
#include "commands/CmdTransaction.h"
#include "dialogs/WebTreeComboEx.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceManager.h"
#include "platform/common/VCCmdStack.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/TempDir.h"
#include "web/objects/JavaAppletObject.h"
#include "web/objects/PVRolloverObject.h"
#include "web/objects/PopupRolloverDrawObject.h"
#include "web/objects/PopupRolloverObject.h"
#include "web/objects/RolloverObject.h"
#include "web/objects/VideoObject.h"
#include "web/sitemanager/WebResourceListItemJavaAppletClass.h"
#include "web/sitemanager/WebResourceListItemJavaAppletResource.h"
#include "web/sitemanager/WebResourceListItemPVRolloverResource.h"
#include "web/sitemanager/WebResourceListItemPopupRolloverResource.h"
#include "web/sitemanager/WebResourceListItemRolloverResource.h"
#include "web/sitemanager/WebResourceListItemVideoResource.h"
#include "web/sitemanager/WebResourceUpdateVisitor.h"
#include "web/sitemanager/ui/WebSiteManager.h"
#include "web/sitemanager/ui/WebSiteManagerResource.h"
#include "web/sitemanager/ui/WebSiteManagerResourceListCtrl.h"

using namespace ResourceSite;
using List = WebSiteManagerResourceListCtrl;

namespace {

// Passed as the dialog's last argument so that it opens on the Resource page, which
// OpenResources::Page relies on for its cast.
constexpr int kResourcePageType = 15;

// Gives the object a size and a position before adding it to the spread's layer, and returns the
// same pointer in its own type so that it can be stored in one statement. The test does not delete
// the object after handing it over.
template <class T>
T* Place(Spread* spread, T* object)
{
    object->SetSize(CSize(72000, 36000));
    object->SetTransform(V2DLtGeneral(V2DLtTranslate(72000, 72000)));
    spread->GetNextLayer()->AddObject(object, true);
    return object;
}

// On "About": a rollover with two state pictures, a drawing-program
// rollover with one file, a pop-up rollover with both pictures, a video with
// one file and an applet with its class and one companion file. Each file
// is embedded from a real file of its own size.
struct ObjectSite
{
    ObjectSite()
    {
        DornelDoc& document = site.GetDocument();
        Spread* about = site.SpreadNamed(QStringLiteral("About"));
        rollover = Place(about, new RolloverObject);
        // Fills the states Normal and 2 and sets no picture for state 1, so the rollover accounts
        // for two rows. The other tests address the same two pictures as states 0 and 2.
        rollover->SetStateImage(RolloverObject::Normal,
                                Embedded(document, PngBytes(12, 8, 10), u"normal.png"_qs).get());
        rollover->SetStateImage(2, Embedded(document, PngBytes(12, 8, 70), u"down.png"_qs).get());
        drawn = Place(about, new PVRolloverObject);
        drawn->GetRolloverResources().Add(File(u"button.js"_qs, 2500));
        popup = Place(about, new PopupRolloverObject);
        popup->SetImage(Embedded(document, PngBytes(9, 9, 40), u"own.png"_qs).get());
        popup->GetPopupDrawObject().SetImage(Embedded(document, PngBytes(20, 10, 90), u"pops.png"_qs).get());
        video = Place(about, new VideoObject);
        video->GetVideoResources().Add(File(u"clip.mp4"_qs, 5000));
        applet = Place(about, new JavaAppletObject);
        // Takes the resource as a pointer to its base type. The temporary that File returns lives
        // until the end of the statement, so the resource is still held while the new CPtr takes
        // hold of it.
        applet->SetClassResource(Kernel::CPtr<VorelGDI::DocResource>(File(u"Clock.class"_qs, 1500).get()));
        applet->GetJavaResources().Add(File(u"face.gif"_qs, 800));
        // Comes last, so that placing the objects does not count as a change to the document.
        document.SetModifiedFlag(false);
    }

    // Writes a file of exactly the given length, makes an embedded resource from it and registers
    // that with the document. The file is closed before Create reads it, so all its bytes are on
    // disk. EXPECT is used because ASSERT cannot stand in a function that returns a value.
    Kernel::CPtr<FileResource> File(const QString& name, int bytes)
    {
        const QString path = dir.File(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray(bytes, 'x'));
        out.close();
        Kernel::CPtr<FileResource> resource(new FileResource);
        EXPECT_TRUE(resource->Create(CString(path), true, nullptr));
        site.GetDocument().GetResourceManager()->AddResource(resource.get());
        return resource;
    }

    // The folder is declared before the site, and both before the object pointers, so they are
    // ready when the constructor body calls File. Destruction runs the other way round: the
    // document goes first and its source files after it.
    TempDir dir;
    SiteManagerSite site;
    RolloverObject* rollover = nullptr;
    PVRolloverObject* drawn = nullptr;
    PopupRolloverObject* popup = nullptr;
    VideoObject* video = nullptr;
    JavaAppletObject* applet = nullptr;
};

// Opens the dialog on the Resource page and reads its rows as text. Page and Rows ask the dialog
// again at every call, so they are valid as long as the Resource page is the current one.
struct OpenResources
{
    explicit OpenResources(SiteManagerSite& site) : dialog(&site.GetDocument(), nullptr, 0, kResourcePageType)
    {
        dialog.InitDialog();
        dialog.show();
        QApplication::processEvents();
    }
    WebSiteManagerResource& Page() { return *static_cast<WebSiteManagerResource*>(dialog.GetCurrentPage()); }
    List& Rows() { return *Page().GetResourceList(); }
    // Per shown row: "class|name|type|size".
    std::vector<QString> Shown()
    {
        // The rows are sorted, so the result does not depend on the order in which the list shows
        // them. A row without an item gets an empty class name and still counts towards the total.
        std::vector<QString> rows;
        for (int row = 0; row < Rows().GetRowCount(false); ++row) {
            const WebResourceListItem* item = Rows().GetRowItem(row);
            rows.push_back(QString::fromLatin1(item ? item->GetRuntimeClass()->m_lpszClassName : "") + u'|' +
                           Rows().GetItemText(row, List::NameColumn).ToQString() + u'|' +
                           Rows().GetItemText(row, List::TypeColumn).ToQString() + u'|' +
                           Rows().GetItemText(row, List::SizeColumn).ToQString());
        }
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    // Entries are compared without the blanks around them, so an indented page name matches too.
    // If no entry has the name, the choice stays as it was.
    void ChoosePage(const QString& name)
    {
        WebTreeComboEx& pages = *Page().GetPageCombo();
        for (int i = 0; i < pages.count(); ++i)
            if (pages.itemText(i).trimmed() == name)
                pages.setCurrentIndex(i);
        QApplication::processEvents();
    }
    WebSiteManager dialog;
};

// Both classes keep remembered state that outlives a dialog, so both are reset around every test.
// TearDown runs even when an ASSERT has ended the test early, which a reset on the test's last
// line would not.
class ObjectRows : public ::testing::Test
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
};

// The use named by the object's description and, after a blank, its HTML id
// (each placed object has one), once.
QString Usage(const char* format, DrawObject* object)
{
    // An empty ID would still give a text, but one ending in a blank, so it is reported here and
    // not only as a row that does not match.
    EXPECT_FALSE(object->GetObjectID().IsEmpty());
    // The format's %1 is replaced by the description, a blank and the ID, so "Class file for %1"
    // ends in both parts.
    return QString::fromLatin1(format).arg(object->GetDescription().ToQString() + u' ' +
                                           object->GetObjectID().ToQString());
}

} // namespace

// Compares the four plain files with complete rows, size included, and the four pictures by name,
// class and use. The page filter then shows where all of them belong.
TEST_F(ObjectRows, EachKindListsOneRowWithItsFileSizeAndPage)
{
    ObjectSite objects;
    OpenResources open(objects.site);
    const std::vector<QString> expected = [&] {
        // Sizes are rounded up to whole K: 800 bytes show as 1K, 1500 as 2K, 2500 as 3K and 5000
        // as 5K.
        std::vector<QString> rows = {
            u"WebResourceListItemJavaAppletClass|Clock.class|"_qs + Usage("Class file for %1", objects.applet) +
                u"|2K"_qs,
            u"WebResourceListItemJavaAppletResource|face.gif|"_qs +
                Usage("Resource file for %1", objects.applet) + u"|1K"_qs,
            u"WebResourceListItemPVRolloverResource|button.js|"_qs +
                Usage("Additional file for %1", objects.drawn) + u"|3K"_qs,
            u"WebResourceListItemVideoResource|clip.mp4|"_qs + Usage("Resource file for %1", objects.video) +
                u"|5K"_qs,
        };
        return rows;
    }();
    const std::vector<QString> shown = open.Shown();
    // Every expected row is searched for separately, because the list also holds the picture rows.
    // A failure prints all the rows shown, one to a line.
    for (const QString& row : expected)
        EXPECT_NE(std::find(shown.begin(), shown.end(), row), shown.end())
            << row.toStdString() << "\n" << QStringList(shown.begin(), shown.end()).join(u'\n').toStdString();

    // The pictures: two states of the rollover, both of the pop-up.
    std::map<QString, QString> usages;
    // Cuts each row at the bars: part 1, the name, becomes the key, and parts 0 and 2, the class
    // and the use, become the value. Part 3, the size, is dropped, so the pictures are checked
    // without it. The names must differ, as a second row with the same name would replace the
    // first.
    for (const QString& row : shown)
        usages[row.section(u'|', 1, 1)] = row.section(u'|', 0, 0) + u'|' + row.section(u'|', 2, 2);
    EXPECT_EQ(usages[u"normal.png"_qs],
              u"WebResourceListItemRolloverResource|"_qs + Usage("Additional file for %1", objects.rollover));
    EXPECT_EQ(usages[u"down.png"_qs],
              u"WebResourceListItemRolloverResource|"_qs + Usage("Additional file for %1", objects.rollover));
    EXPECT_EQ(usages[u"own.png"_qs],
              u"WebResourceListItemPopupRolloverResource|"_qs + Usage("Normal Image for %1", objects.popup));
    EXPECT_EQ(usages[u"pops.png"_qs],
              u"WebResourceListItemPopupRolloverResource|"_qs + Usage("Over Image for %1", objects.popup));
    // Four plain files, two rollover states and two pop-up pictures make eight. This also rules
    // out a row for the rollover state that was given no picture.
    EXPECT_EQ(shown.size(), 8u);

    // Every row lies on "About" and on no other page.
    open.ChoosePage(u"About"_qs);
    EXPECT_EQ(open.Shown().size(), 8u);
    open.ChoosePage(u"Home"_qs);
    EXPECT_TRUE(open.Shown().empty());
}

// Replacing the applet's companion file or its class is one "Edit Java
// Applet" step that undo takes back; the fresh row is the same use.
TEST_F(ObjectRows, ReplacingAnAppletsFilesIsOneStepOfItsEditCommand)
{
    // Runs the same sequence for the companion file and for the class: replace, compare what the
    // applet holds, count the steps, look at the fresh row, then undo.
    ObjectSite objects;
    DornelDoc& document = objects.site.GetDocument();
    // The old resources are held in CPtr for the whole test. The cases keep plain pointers to
    // them, which must still be valid when they are compared after the replace and the undo.
    Kernel::CPtr<FileResource> oldClass(static_cast<FileResource*>(objects.applet->GetResource().get()));
    Kernel::CPtr<FileResource> oldFace = objects.applet->GetJavaResources().GetAt(0);
    Kernel::CPtr<FileResource> newFace = objects.File(u"smile.gif"_qs, 300);
    Kernel::CPtr<FileResource> newClass = objects.File(u"Watch.class"_qs, 900);

    // The row and the held resource are functions and not values: the row is created when its case
    // runs, and the applet is asked anew after the replace and again after the undo. The two
    // resource pointers are borrowed from the CPtr variables above.
    struct Case
    {
        const char* name;
        std::function<WebResourceListItem*()> row;
        FileResource* replacement;
        std::function<VorelGDI::DocResource*()> held;
        FileResource* before;
    };
    const std::vector<Case> cases = {
        {"companion file",
         [&] { return new WebResourceListItemJavaAppletResource(&document, objects.applet, 0); }, newFace.get(),
         [&] { return objects.applet->GetJavaResources().GetAt(0).get(); }, oldFace.get()},
        {"class file", [&] { return new WebResourceListItemJavaAppletClass(&document, objects.applet); },
         newClass.get(), [&] { return objects.applet->GetResource().get(); }, oldClass.get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<WebResourceListItem> row(c.row());
        const int steps = objects.site.UndoCount();
        // Collects the rows that Replace reports as new. It is declared outside the transaction's
        // block so that it can be read after the transaction has ended.
        WebResourceUpdateVisitor fresh(&document);
        {
            // The transaction is closed by the end of this block, so the step count and the undo
            // below deal with a finished command.
            CmdTransaction transaction(&document, CString(u"Modify Resource"));
            row->Replace(transaction, c.replacement, fresh);
        }
        EXPECT_EQ(c.held(), c.replacement);
        EXPECT_EQ(objects.site.UndoCount(), steps + 1);
        // Must hold before front is called, as an empty collection has no first row.
        ASSERT_EQ(fresh.GetRows().size(), 1u);
        // The two rows are the same use although the resource has been replaced, so the comparison
        // does not rest on which file is held.
        EXPECT_TRUE(fresh.GetRows().front()->IsSameAs(row.get()));
        EXPECT_EQ(fresh.GetRows().front()->GetResource(), c.replacement);
        document.GetCmdStack()->Undo();
        // Compares addresses, so undo must bring back the very same resource and not a new one
        // with equal content.
        EXPECT_EQ(c.held(), c.before);
    }
}

// The file-only kinds take no picture; the picture kinds take one, and
// another state's or index's row is another use.
TEST_F(ObjectRows, ReplaceTakesWhatEachKindHoldsAndRowsKeepTheirKey)
{
    // Tries a video, a pop-up and a rollover in turn on the same site. Each replace runs in a
    // transaction of its own, and the result is read from the row or from the object itself.
    ObjectSite objects;
    DornelDoc& document = objects.site.GetDocument();
    Kernel::CPtr<VorelGDI::BitmapResource> picture = Embedded(document, PngBytes(5, 5, 5), u"new.png"_qs);
    Kernel::CPtr<FileResource> file = objects.File(u"other.mp4"_qs, 100);

    WebResourceListItemVideoResource clip(&document, objects.video, 0);
    // Replace needs a visitor to report to. One is shared by all calls here, and what it collects
    // is not looked at.
    WebResourceUpdateVisitor ignored(&document);
    {
        CmdTransaction transaction(&document, CString(u"Modify Resource"));
        clip.Replace(transaction, picture.get(), ignored);
    }
    // Nothing is reported for a resource of the wrong kind. The row simply goes on showing what
    // the video held.
    EXPECT_NE(clip.GetResource(), picture.get()) << "a video's list takes files only";
    {
        CmdTransaction transaction(&document, CString(u"Modify Resource"));
        clip.Replace(transaction, file.get(), ignored);
    }
    EXPECT_EQ(clip.GetResource(), file.get());
    // Takes back the replace with the file. The row object is not rebuilt, yet it shows the
    // earlier file again, so GetResource follows the video's present state.
    document.GetCmdStack()->Undo();
    EXPECT_NE(clip.GetResource(), file.get()) << "undo gives the video its file back";

    // Index 1 is the picture shown over the object, which is stored in the pop-up's inner draw
    // object. That is why the result is read there and not from the pop-up itself.
    WebResourceListItemPopupRolloverResource over(&document, objects.popup, 1);
    {
        CmdTransaction transaction(&document, CString(u"Modify Resource"));
        over.Replace(transaction, picture.get(), ignored);
    }
    EXPECT_EQ(objects.popup->GetPopupDrawObject().GetPopupResource(), picture.get());
    EXPECT_TRUE(over.CanResample());
    int width = 0, height = 0;
    // The row must be able to give a placed size. The two values are passed in to be filled, but
    // their amounts are not compared with anything.
    EXPECT_TRUE(over.GetPlacedSize(width, height));

    WebResourceListItemRolloverResource normal(&document, objects.rollover, 0);
    WebResourceListItemRolloverResource down(&document, objects.rollover, 2);
    // A second row object with the same object and state as the first, to show that IsSameAs
    // compares what a row stands for and not its address.
    WebResourceListItemRolloverResource normalAgain(&document, objects.rollover, 0);
    EXPECT_TRUE(normal.IsSameAs(&normalAgain));
    EXPECT_FALSE(normal.IsSameAs(&down));
    {
        CmdTransaction transaction(&document, CString(u"Modify Resource"));
        down.Replace(transaction, picture.get(), ignored);
    }
    EXPECT_EQ(objects.rollover->GetStateResource(2), picture.get());
    // State 0 must keep its own picture, which shows that the replace reached the state named by
    // the row and not the rollover as a whole.
    EXPECT_NE(objects.rollover->GetStateResource(0), picture.get());

    // Outside the list there is nothing to show.
    WebResourceListItemPVRolloverResource beyond(&document, objects.drawn, 5);
    // The drawing-program rollover holds one file, at index 0, so index 5 lies past the end. The
    // row can still be created and gives null as its resource.
    EXPECT_EQ(beyond.GetResource(), nullptr);
}

// The authoring commands that keep gallery files in order: pictures
// embedded under their bare names, and the check of pictures that are
// gone.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>

#include "app/cmdtargets/WizardModeCmdTarget.h"
#include "document/DornelDoc.h"
#include "document/designgallery/GalleryArchive.h"
#include "document/designgallery/GalleryCategory.h"
#include "document/designgallery/GalleryItem.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/pictures/BitmapObject.h"
#include "model/resources/ResourceManager.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "document/designgallery/GalleryTestDesigns.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/ui/services/DialogService.h"
#include "support/TempDir.h"
#include "ui/panels/CWizardModeGalleryDlg.h"

namespace {

// Hands the path back so that a caller can create and name a picture in one expression. A failed
// save marks the test as failed but does not stop it, since ASSERT cannot be used in a function
// that returns a value.
QString WritePng(const QString& path)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
}

// A gallery file of one design per picture, each picture linked to its
// file.
void WriteGallery(const QString& path, const QStringList& pictures)
{
    // The document only gives the pictures a spread and layer to stand on while the designs are
    // made. It goes away with this function, and the archive is what remains.
    DornelDoc document;
    auto* spread = new Spread(&document, 0);
    spread->InsertPage(new Page(0, 0, 612000, 792000), nullptr, -1);
    document.GetSpreads().Add(spread);
    Kernel::CPtr<GalleryCategory> category(new GalleryCategory(CString(u"Pictures")));
    for (const QString& picture : pictures) {
        Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
        ASSERT_TRUE(resource->LinkFile(CString(picture), nullptr)) << picture.toStdString();
        document.GetResourceManager()->AddResource(resource.get());
        auto* object = new BitmapObject(resource.get());
        object->FitToRect(CRect(36000, 36000, 72000, 72000), false);
        spread->GetNextLayer()->AddObject(object, true);
        // A new selection for each picture holds that object alone, so each design gets one
        // picture and not all those placed so far.
        Selection selection(&document);
        selection.AddObject(object, true);
        // The design is named after the file without folder or last extension: art/leaf.png gives
        // "leaf". The check's log later prints this name in brackets.
        Kernel::CPtr<GalleryItem> item(new GalleryItem(CString(QFileInfo(picture).completeBaseName())));
        ASSERT_TRUE(item->AddSelection(selection));
        category->AddItem(item.get());
    }
    // Saving keeps the pictures as links; the normalising test confirms that by reading back full
    // paths before it starts. An ASSERT that fails in this helper leaves the helper, not the
    // calling test.
    ASSERT_TRUE(SaveCategoryArchive(CString(path), *category, &document));
}

// The file names of every design's pictures, and whether each is embedded.
std::vector<std::pair<QString, bool>> PicturesOf(const QString& path)
{
    // Declared before the category and therefore destroyed after it, so the document outlives the
    // objects loaded against it. Just names and flags leave the function.
    DornelDoc scratch;
    std::vector<std::pair<QString, bool>> pictures;
    Kernel::CPtr<GalleryCategory> category = LoadCategoryArchive(CString(path), &scratch);
    EXPECT_TRUE(category) << path.toStdString();
    // The failed EXPECT does not end the function, so a file that could not be loaded has to leave
    // here, before the category is used. The caller then gets an empty list.
    if (!category)
        return pictures;
    // Pictures come out in the order of the designs, which the callers' expected lists rely on.
    // Objects that are not bitmaps, and bitmaps without a resource, are passed over.
    for (int i = 0; i < category->GetItemCount(); ++i)
        for (DrawObject* object : category->GetItem(i)->GetObjects())
            if (auto* bitmap = dynamic_cast<BitmapObject*>(object); bitmap && bitmap->GetResource())
                pictures.emplace_back(bitmap->GetResource()->GetFileName().ToQString(),
                                      bitmap->GetResource()->IsEmbedded());
    return pictures;
}

TEST(GalleryMaintenance, NormalisingEmbedsEachPictureUnderItsBareName)
{
    TempDir dir;
    QDir().mkpath(dir.File(QStringLiteral("art/deeper")));
    const QString leaf = WritePng(dir.File(QStringLiteral("art/leaf.png")));
    const QString stone = WritePng(dir.File(QStringLiteral("art/stone.png")));
    const QString gallery = dir.File(QStringLiteral("art/deeper/Nature.gallery"));
    WriteGallery(gallery, {leaf, stone});
    // Pins the starting state of full paths and no embedding. Without it the test could pass on a
    // gallery that was embedded from the beginning.
    ASSERT_EQ(PicturesOf(gallery), (std::vector<std::pair<QString, bool>>{{leaf, false}, {stone, false}}));

    // The gallery lies one level below the folder passed in, so a count of 1 shows that subfolders
    // are searched and that the PNG files are not counted.
    EXPECT_EQ(WizardModeCmdTarget::NormaliseGalleries(dir.File(QStringLiteral("art"))), 1);
    EXPECT_EQ(PicturesOf(gallery), (std::vector<std::pair<QString, bool>>{{QStringLiteral("leaf.png"), true},
                                                                        {QStringLiteral("stone.png"), true}}));
    // The pictures now travel inside the file.
    QFile::remove(leaf);
    QFile::remove(stone);
    DornelDoc scratch;
    Kernel::CPtr<GalleryCategory> category = LoadCategoryArchive(CString(gallery), &scratch);
    ASSERT_TRUE(category);
    auto* bitmap = dynamic_cast<BitmapObject*>(category->GetItem(0)->GetObjects().front());
    ASSERT_NE(bitmap, nullptr);
    // Both PNG files are deleted by now, so the data has to come from the gallery itself. The bare
    // name and the embedded flag alone would not show that the bytes were written.
    EXPECT_GT(bitmap->GetResource()->GetDataSize(), 0);
}

// Only a file holding a Flash design is shown, so that its previews can be
// made again before it is written back.
TEST(GalleryMaintenance, NormalisingShowsEachFileWithAFlashDesignForItsPreviews)
{
    TempDir dir;
    // The first pass writes Plain.gallery with one ordinary design. The second writes
    // Movies.gallery with an ordinary design followed by a Flash one, which is why the Flash
    // design is item 1 further down.
    for (const bool flash : {false, true}) {
        Kernel::CPtr<GalleryCategory> category(new GalleryCategory(CString(u"Set")));
        category->AddItem(GalleryTest::Design(u"Plain"));
        if (flash)
            category->AddItem(GalleryTest::StoredFlashDesign(u"Movie"));
        ASSERT_TRUE(SaveCategoryArchive(CString(dir.File(flash ? QStringLiteral("Movies.gallery")
                                                                 : QStringLiteral("Plain.gallery"))),
                                        *category, nullptr));
    }
    QString shownFile;
    ScriptedDialogs dialogs;
    // Plays the user's part while the dialog is up. OnTimer is called directly after OnGenerate,
    // so the still does not depend on a real timer firing before the dialog is answered.
    dialogs.AnswerOK([&shownFile](QWidget& window) {
        auto& previews = dynamic_cast<CWizardModeGalleryDlg&>(window);
        shownFile = previews.GetFileLabel()->text();
        previews.OnGenerate();
        previews.OnTimer();
    });
    // Both files count as normalised, although just one dialog is shown and its label names
    // Movies.gallery.
    EXPECT_EQ(WizardModeCmdTarget::NormaliseGalleries(dir.Path()), 2);
    EXPECT_EQ(dialogs.GetShown().size(), 1u);
    EXPECT_EQ(shownFile, QStringLiteral("Gallery File: ") + dir.File(QStringLiteral("Movies.gallery")));
    // The still made in the dialog is the one written.
    DornelDoc scratch;
    Kernel::CPtr<GalleryCategory> read = LoadCategoryArchive(CString(dir.File(QStringLiteral("Movies.gallery"))), &scratch);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->GetItemCount(), 2);
    ASSERT_TRUE(read->GetItem(1)->IsFlash());
    const Kernel::CPtr<VorelGDI::CLtBitmap> still = read->GetItem(1)->GetPreview(false);
    ASSERT_TRUE(still);
    EXPECT_EQ(still->GetImage().size(), QSize(100, 100));
}

TEST(GalleryMaintenance, TheCheckListsEachPictureThatIsGone)
{
    TempDir dir;
    const QString kept = WritePng(dir.File(QStringLiteral("kept.png")));
    const QString lost = WritePng(dir.File(QStringLiteral("lost.png")));
    // Both pictures must exist while the gallery is written, because WriteGallery asserts that
    // each can be linked. The loss is therefore staged afterwards.
    WriteGallery(dir.File(QStringLiteral("Set.gallery")), {kept, lost});
    ASSERT_TRUE(QFile::remove(lost));
    // One folder serves as both arguments, so the logs are looked for beside the gallery.
    ASSERT_TRUE(WizardModeCmdTarget::CheckGalleries(dir.Path(), dir.Path()));
    QFile check(dir.File(QString::fromLatin1(WizardModeCmdTarget::kCheckLog)));
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    // The whole log is compared, so an entry for kept.png would fail the test. A line holds the
    // gallery's file name, the design in brackets, the linked path and a CR LF ending.
    EXPECT_EQ(QString::fromUtf8(check.readAll()),
              QStringLiteral("Missing Image - Set.gallery(lost): %1\r\n").arg(lost));
    EXPECT_TRUE(QFile::exists(dir.File(QString::fromLatin1(WizardModeCmdTarget::kFontsLog))));
}

// Two spreads with the same picture are saved as Marks.tsy in the folder Logos. The command turns
// them into Logos.gallery in that folder, with the category named after the folder and the design
// checked here after the site file.
TEST(GalleryMaintenance, EmbeddingMakesOneGalleryOfTheFoldersSites)
{
    TempDir dir;
    const QString folder = dir.File(QStringLiteral("Logos"));
    QDir().mkpath(folder);
    // The picture lies beside the Logos folder and not in it, so the site is the one file there
    // when the command starts.
    const QString picture = WritePng(dir.File(QStringLiteral("mark.png")));
    {
        // The block ends the document's life before the command runs, so the gallery has to be
        // made from the saved site.
        DornelDoc document;
        for (int i = 0; i < 2; ++i) {
            auto* spread = new Spread(&document, i);
            spread->InsertPage(new Page(0, 0, 612000, 792000), nullptr, -1);
            document.GetSpreads().Add(spread);
            Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
            ASSERT_TRUE(resource->LinkFile(CString(picture), nullptr));
            document.GetResourceManager()->AddResource(resource.get());
            auto* object = new BitmapObject(resource.get());
            object->FitToRect(CRect(36000, 36000, 72000, 72000), false);
            spread->GetNextLayer()->AddObject(object, true);
        }
        document.SetQuiet(true);
        ASSERT_TRUE(document.SavePackageFile(CString(folder + QStringLiteral("/Marks.tsy"))));
    }
    std::vector<CString> missing;
    ASSERT_TRUE(WizardModeCmdTarget::EmbedAllResources(folder, missing));
    // The linked file is still in place, so there is nothing to report as missing.
    EXPECT_TRUE(missing.empty());
    const QString gallery = folder + QStringLiteral("/Logos.gallery");
    DornelDoc scratch;
    Kernel::CPtr<GalleryCategory> category = LoadCategoryArchive(CString(gallery), &scratch);
    ASSERT_TRUE(category);
    EXPECT_EQ(category->GetName(), CString(u"Logos"));
    ASSERT_EQ(category->GetItemCount(), 2) << "a design per spread";
    EXPECT_EQ(category->GetItem(1)->GetName(), CString(u"Marks"));
    // PicturesOf loads the archive again with a scratch document of its own, so the flags are
    // those stored on disk. The name serves the failure message.
    for (const auto& [name, embedded] : PicturesOf(gallery))
        EXPECT_TRUE(embedded) << name.toStdString();
}

} // namespace

// The model's questions and messages about resources, shown through the
// program's message-box service and file dialog and answered by their
// scripts.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include "platform/mfc/StringFormat.h"
#include "model/DrawObject.h"
#include "model/IDornelDoc.h"
#include "model/IFilterManager.h"
#include "model/ModelServices.h"
#include "model/resources/ResourceManager.h"
#include "model/resources/SoundResource.h"
#include "model/ui/ResourcePromptsService.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/FilterManager.h"
#include "platform/mfc/CDocument.h"
#include "platform/story/glyphs/CMailMergeProvider.h"
#include "platform/ui/services/FileDialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/TempDir.h"

namespace {

// A document with just enough behind it to own a resource manager: view updates and web directory
// repairs do nothing, so changes to the store can be checked without windows.
class StoreDocument : public CDocument, public IDornelDoc
{
public:
    void UpdateAllViews(CView*, LONG, CObject*) override {}
    void RepairWebDirectories(DrawObject*) override {}
    ResourceManager* GetResourceManager() override { return &m_resources; }

    ResourceManager m_resources{this};
};

// The service installed for the model as the application installs it.
class InstalledPrompts
{
public:
    // The registration is a plain pointer to the member, so the destructor takes it back before
    // m_service is destroyed.
    InstalledPrompts() { IResourcePrompts::Set(&m_service); }
    ~InstalledPrompts() { IResourcePrompts::Set(nullptr); }

private:
    ResourcePromptsService m_service;
};

// Creates the missing parent folders first, so a path such as found/moved.wav works in an empty
// folder. A failed open is recorded as a test failure without stopping the test. The bytes are
// written out when the caller continues, because the QFile closes as it leaves scope.
CString WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return CString(path);
}

constexpr UINT kLocateQuestion = ResourceManager::kLocateStyle | MB_ICONQUESTION;

} // namespace

// Runs the whole path for one missing link: the store finds the file absent, the box asks, Yes
// opens the dialog, and the path chosen there becomes the resource's file name.
TEST(ResourcePromptsServiceTest, MissingFilesAreLocatedThroughTheMessageBoxAndFileDialog)
{
    InstalledPrompts installed;
    VorelGDI::FilterManager pictures;
    TempDir dir;
    const CString moved = WriteFile(dir.File("found/moved.wav"), "sound");
    StoreDocument doc;
    ResourceManager& store = doc.m_resources;
    Kernel::CPtr<VorelGDI::DocResource> gone(new SoundResource);
    // The second argument asks for a link and not an embedded copy. Create succeeds although the
    // file is absent, which gives the store something to locate.
    ASSERT_TRUE(gone->Create(CString(u"/nowhere/lost.wav"), false, nullptr));
    store.AddResource(gone.get());

    ScriptedMessageBoxes boxes;
    ScriptedFileDialogs dialogs;
    // Both answers are queued before the call, since the box and the dialog are answered while
    // LocateMissingResources runs.
    boxes.Answer(IDYES);
    dialogs.AnswerPath(moved);
    store.LocateMissingResources(true);
    EXPECT_EQ(gone->GetFileName(), moved);

    ASSERT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_EQ(boxes.GetShown()[0].stringId, ResourceManager::IdsCannotFindLinkedFile);
    EXPECT_EQ(boxes.GetShown()[0].type, kLocateQuestion);
    CString expected;
    expected.Format(LoadResString(ResourceManager::IdsCannotFindLinkedFile), CString(u"/nowhere/lost.wav"));
    EXPECT_EQ(boxes.GetShown()[0].text, expected);

    ASSERT_EQ(dialogs.GetAsked().size(), 1u);
    const VCFileDialog& asked = dialogs.GetAsked()[0];
    EXPECT_TRUE(asked.IsOpenDialog());
    // The dialog is seeded from the missing path: /nowhere/lost.wav gives the folder /nowhere/
    // with its final slash, the name lost.wav and the extension wav without a dot.
    EXPECT_EQ(asked.GetDefaultExtension(), CString(u"wav"));
    EXPECT_EQ(asked.GetFileName(), CString(u"lost.wav"));
    EXPECT_TRUE(asked.HasFlag(OFN_FILEMUSTEXIST));
    EXPECT_EQ(asked.GetTitle(), LoadResString(ResourceManager::IdsSelectFileName));
    EXPECT_EQ(asked.GetInitialDir(), CString(u"/nowhere/"));
    // The filters are the filter manager's for the extension.
    VCFileDialog reference(true);
    reference.AddFormattedFilterString(pictures.GetImportFilter(u"wav"));
    ASSERT_EQ(asked.GetFilters().size(), reference.GetFilters().size());
    for (std::size_t i = 0; i < reference.GetFilters().size(); ++i) {
        EXPECT_EQ(asked.GetFilters()[i].description, reference.GetFilters()[i].description);
        EXPECT_EQ(asked.GetFilters()[i].patterns, reference.GetFilters()[i].patterns);
    }
}

TEST(ResourcePromptsServiceTest, AnswersHoldAsTheyShould)
{
    InstalledPrompts installed;
    StoreDocument doc;
    ResourceManager& store = doc.m_resources;
    // Each row asks twice. Yes to all shows one box and answers the second question from the
    // remembered choice; Cancel counts as No for this file and is not remembered.
    struct Case
    {
        int answer;
        bool locates;
        // Asked again for the next file.
        bool asksAgain;
    };
    const Case cases[] = {
        {IDYES, true, true},
        {IDNO, false, true},
        {IDCANCEL, false, true},
        {IDYESTOALL, true, false},
        {IDNOTOALL, false, false},
    };
    for (const Case& c : cases) {
        // One store serves the whole table, so a remembered answer has to be dropped first.
        // Otherwise the Yes to all of the fourth row would answer for the fifth, and its box would
        // not be shown.
        store.ClearPromptState();
        ScriptedMessageBoxes boxes;
        boxes.Answer(c.answer);
        EXPECT_EQ(store.AskToLocate(u"first"), c.locates) << c.answer;
        // A second answer is queued just where a second box is due, so that GetRemaining ends at 0
        // and a question too few shows up.
        if (c.asksAgain)
            boxes.Answer(c.answer);
        EXPECT_EQ(store.AskToLocate(u"second"), c.locates) << c.answer;
        EXPECT_EQ(boxes.GetShown().size(), c.asksAgain ? 2u : 1u) << c.answer;
        EXPECT_EQ(boxes.GetRemaining(), 0) << c.answer;
    }

    // Skipping asks for no file; cancelling the dialog chooses none.
    store.ClearPromptState();
    ScriptedMessageBoxes boxes;
    ScriptedFileDialogs dialogs;
    CString chosen;
    boxes.Answer(IDNO);
    EXPECT_FALSE(store.BrowseForFile(u"/x/y.wav", chosen));
    EXPECT_TRUE(dialogs.GetAsked().empty());
    boxes.Answer(IDYES);
    dialogs.AnswerCancel();
    EXPECT_FALSE(store.BrowseForFile(u"/x/y.wav", chosen));
    EXPECT_EQ(dialogs.GetAsked().size(), 1u);
    EXPECT_TRUE(chosen.IsEmpty());
}

// ---------------------------------------------------------------------------
// Pictures of data-merge fields

namespace {

// Imports picture files as bitmap resources of the store, as the program's
// filters do for raster pictures.
class BitmapImport : public IFilterManager
{
public:
    Kernel::CPtr<VorelGDI::DocResource> ImportResource(const CString& path, ResourceManager* resources,
                                                       bool embed) override
    {
        Kernel::CPtr<VorelGDI::DocResource> picture(new VorelGDI::BitmapResource);
        // A picture joins the store only after Create has succeeded, so a file that cannot be read
        // leaves no resource behind. The store may be null, and the picture is then just returned.
        if (!picture->Create(path, embed, nullptr))
            return nullptr;
        if (resources)
            resources->AddResource(picture.get());
        return picture;
    }
    Kernel::CPtr<VorelGDI::DocResource> ImportResourceFromMemory(const QByteArray&, ResourceManager*) override
    {
        return nullptr;
    }
};

// A data source of one text field, kept in a file of the test's folder.
class FolderSource : public Story::CMailMergeProvider
{
public:
    explicit FolderSource(const CString& file) : CMailMergeProvider(file) {}
    bool IsOpen() const override { return true; }
    // Gives the same value for whatever field is asked, so the test moves to its next case by
    // assigning m_value.
    CString GetFieldValue(const CString&) override { return m_value; }

    CString m_value;
};

} // namespace

TEST(ResourcePromptsServiceTest, EmbeddedMergePicturesAreShownWithTheirPath)
{
    InstalledPrompts installed;
    VorelGDI::FilterManager pictures;
    BitmapImport import;
    VCAttributesMgr attributes;
    ModelServices::SetFilterManager(&import);
    ModelServices::SetAppAttributes(&attributes);
    attributes.Set(u"Picture Import Embed", true);

    TempDir dir;
    const CString sourceFile = WriteFile(dir.File("data/list.csv"), "Photo\nphoto.png\n");
    QImage image(5, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(dir.File("data/photo.png"), "PNG"));
    // The same valid image also lies one level above the data folder, so its refusal below is due
    // to its place and not its content.
    ASSERT_TRUE(image.save(dir.File("outside.png"), "PNG"));
    WriteFile(dir.File("data/readme.png"), "plain text, named as a picture\n");

    StoreDocument doc;
    FolderSource source(sourceFile);
    DrawObject object;
    object.SetIsMergeField(true);
    object.SetMergeField(u"Photo");

    struct Case
    {
        const char16_t* value;
        bool imported;
    };
    // The three refused values fail for different reasons: no such file, a file whose content is
    // no picture, and a path that leaves the data source's folder.
    const Case cases[] = {
        {u"photo.png", true},
        {u"missing.png", false},
        {u"readme.png", false},
        {u"../outside.png", false},
    };
    for (const Case& c : cases) {
        ScriptedMessageBoxes boxes;
        source.m_value = c.value;
        const Kernel::CPtr<VorelGDI::DocResource> got = object.ImportMergeFieldPicture(&doc.m_resources, &source);
        EXPECT_EQ(got != nullptr, c.imported) << CString(c.value).ToQString().toStdString();
        if (!c.imported) {
            EXPECT_TRUE(boxes.GetShown().empty());
            continue;
        }
        ASSERT_TRUE(got->IsEmbedded());
        ASSERT_EQ(boxes.GetShown().size(), 1u);
        // Only the buttons are compared; the mask drops the icon bits.
        EXPECT_EQ(boxes.GetShown()[0].type & MB_TYPEMASK, MB_OK);
        EXPECT_TRUE(boxes.GetShown()[0].text.ToQString().contains(dir.File("data/photo.png")));
    }

    // A linked picture stays the user's file: nothing to tell.
    attributes.Set(u"Picture Import Embed", false);
    ScriptedMessageBoxes quiet;
    source.m_value = u"photo.png";
    EXPECT_TRUE(object.ImportMergeFieldPicture(&doc.m_resources, &source));
    EXPECT_TRUE(quiet.GetShown().empty());

    // Both registered objects are locals of this test, so the pointers are cleared before they go
    // out of scope.
    ModelServices::SetFilterManager(nullptr);
    ModelServices::SetAppAttributes(nullptr);
}

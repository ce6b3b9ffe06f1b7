/*
 * Runs the bitmap and reflection-map pickers, and the category name dialog they open, on a gallery
 * whose registry files and folders lie in a temporary directory. The fixture writes the pictures,
 * points the registry at them and loads m_gallery, which the pickers of a test share. A test
 * queues its answers in ScriptedDialogs before the dialog opens; their actions work the controls
 * from inside DoModal, and the results are read after it returns. PicksFiles takes the place of
 * the file dialog, and PictureHints counts what the document announces.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>

#include <optional>
#include <vector>

#include "dialogs/BitmapSelectorDlg.h"
#include "dialogs/CategoryNameDlg.h"
#include "document/DornelDoc.h"
#include "document/IDornelDocListener.h"
#include "model/CFillBitmapThumbnail.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCFileDialog.h"
#include "platform/common/files/VCFileName.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/bitmaps/FilterManager.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "ui/AppFillTableBitmap.h"

namespace {

// The file dialog's user: picks the paths, or cancels with none.
class PicksFiles : public VCFileDialog::IRunner
{
public:
    // Puts itself in as the runner for all file dialogs and keeps the one it replaces, which the
    // destructor puts back. Objects of this class must therefore end in the reverse order of their
    // making, as nested scopes do.
    explicit PicksFiles(std::vector<CString> paths)
        : m_paths(std::move(paths)), m_pPrevious(VCFileDialog::SetRunner(this))
    {
    }
    ~PicksFiles() override { VCFileDialog::SetRunner(m_pPrevious); }
    int Run(VCFileDialog& dialog) override
    {
        // Cancelled runs are counted too.
        ++runs;
        if (m_paths.empty())
            return IDCANCEL;
        // The results must be in the dialog before IDOK is returned, as the caller reads them
        // next. One run hands over all the paths together.
        dialog.SetResults(m_paths);
        return IDOK;
    }
    int runs = 0;

private:
    std::vector<CString> m_paths;
    // Not owned, only kept to be put back.
    VCFileDialog::IRunner* m_pPrevious;
};

// How often the document told of the gallery's pictures.
class PictureHints : public IDornelDocListener
{
public:
    // The document must outlive this listener, whose destructor still calls it. The tests declare
    // the fixture first for that reason.
    explicit PictureHints(DornelDoc& document) : m_document(document) { m_document.AddListener(this); }
    ~PictureHints() override { m_document.RemoveListener(this); }
    void OnDocumentUpdate(CView*, LONG hint, CObject*) override
    {
        // Other hints are passed over, so the count stands for picture changes alone.
        if (hint == BitmapSelectorBaseDlg::kHintPictures)
            ++count;
    }
    int count = 0;

private:
    DornelDoc& m_document;
};

// A gallery on folders of the test's own: the installation has "Stone"
// (empty) and "Wood" with oak (a red 8 x 6 picture, half transparent);
// the user has "Wood" too, with birch (blue 4 x 4). The pictures' files
// lie in the gallery's picture folders.
class BitmapSelector : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // One filter manager is enough for the process. One that is already there is left alone,
        // and only one made here goes away with the fixture.
        if (!VorelGDI::FilterManager::GetInstance())
            m_filters.emplace();
        // Remembered for TearDown, since the variable belongs to the whole process and later tests
        // see it too.
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", m_dir.File(QStringLiteral("config")).toUtf8());
        QFile install(m_dir.File(QStringLiteral("install.txt")));
        ASSERT_TRUE(install.open(QIODevice::WriteOnly));
        // Every string is written with its length in front, so the first entry starts with "string
        // 18:BMTHUMBNAILROOTDIR", just as the key line has 11 for Directories.
        const auto entry = [](const QString& name, const QString& value) {
            return QStringLiteral("string %1:%2 %3:%4\n").arg(name.size()).arg(name).arg(value.size()).arg(value);
        };
        install.write((QStringLiteral("tessary-registry 1\nkey 11:Directories\n") +
                       entry(QStringLiteral("BMTHUMBNAILROOTDIR"), Folder("thumbs")) +
                       entry(QStringLiteral("BMRELATIVEROOTDIR"), Folder("pictures")))
                          .toUtf8());
        // Closed so that the text is on disk before the registry is pointed at the file.
        install.close();
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")),
                                            m_dir.File(QStringLiteral("install.txt")));
        // A bare folder is enough to make a category, here one without pictures.
        QDir().mkpath(Folder("thumbs/Stone"));
        // The alpha of 100 matters later: the reflection-map picker has to turn it into 255.
        m_oak = Picture("pictures/Wood/oak.png", QSize(8, 6), qRgba(255, 0, 0, 100));
        WriteThumbnail(Folder("thumbs/Wood"), m_oak);
        m_gallery.LoadDefaultConfiguration();
        // These checks hold kStone and kWood to the order in which the gallery lists its
        // categories. If they fail, every index used in the tests is wrong.
        ASSERT_EQ(m_gallery.GetCategoryCount(), 2);
        ASSERT_EQ(m_gallery.GetCategoryName(kWood), CString(u"Wood"));
        // Added through the gallery, not written into the installation's folder like oak, which
        // makes birch the user's picture and so one that can be deleted.
        ASSERT_TRUE(m_gallery.AddFill(CString(Picture("mine/birch.png", QSize(4, 4), qRgb(0, 0, 255))), false, kWood));
        m_gallery.Reset();
    }
    void TearDown() override
    {
        // The run's own folder first, so that the default is its file, not
        // one in this test's folder.
        qputenv("XDG_CONFIG_HOME", m_oldConfig);
        // The registry is a single instance for the process, so without this later tests would go
        // on reading this test's files.
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }

    QString Folder(const char* name) const { return m_dir.File(QString::fromLatin1(name)); }
    // Writes a one-colour PNG and returns its path. The format keeps the alpha of the colour, and
    // the folder is made first because QImage::save does not create it.
    QString Picture(const char* name, QSize size, QRgb colour) const
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(colour);
        const QString path = m_dir.File(QString::fromLatin1(name));
        QDir().mkpath(QFileInfo(path).absolutePath());
        image.save(path, "PNG");
        return path;
    }
    // Stores the thumbnail under the picture's name with the dot turned into an underscore, so
    // oak.png becomes oak_png.thm. The ASSERT macros need a void function and leave only this
    // helper when they fail.
    void WriteThumbnail(const QString& folder, const QString& source)
    {
        CFillBitmapThumbnail thumbnail(0, false, VCFileName(), VCFileName());
        ASSERT_TRUE(thumbnail.SetAbsoluteFileName(VCFileName(CString(source))));
        const QFileInfo name(source);
        ASSERT_TRUE(thumbnail.SaveToFile(
            CString(QDir(folder).filePath(name.completeBaseName() + u'_' + name.suffix() + QStringLiteral(".thm")))));
    }
    // The titles of the pictures the swatch shows, in order.
    static QStringList Shown(const BitmapSelectorBaseDlg& dlg)
    {
        // The titles are read from the items' tool tips.
        QStringList titles;
        for (int row = 0; row < dlg.GetSwatch()->count(); ++row)
            titles << dlg.GetSwatch()->item(row)->toolTip();
        return titles;
    }
    // Valid only for the picker windows. The category name dialog needs its own cast.
    static BitmapSelectorBaseDlg& Dlg(QWidget& window) { return static_cast<BitmapSelectorBaseDlg&>(window); }

    static constexpr int kStone = 0;
    static constexpr int kWood = 1;
    std::optional<VorelGDI::FilterManager> m_filters;
    TempDir m_dir;
    QByteArray m_oldConfig;
    // Declared after m_filters and m_dir, so it is destroyed before both.
    AppFillTableBitmap m_gallery;
    QString m_oak;
};

} // namespace

TEST_F(BitmapSelector, OkReadsThePickedPictureAsEachPickerWantsIt)
{
    ScriptedDialogs script;
    {
        BitmapSelectorDlg dlg(nullptr, nullptr, &m_gallery);
        script.AnswerOK([](QWidget& window) {
            EXPECT_EQ(Dlg(window).GetCategoryList()->count(), 2);
            Dlg(window).SetCategory(kWood);
            EXPECT_EQ(Shown(Dlg(window)), (QStringList{QStringLiteral("oak.png"), QStringLiteral("birch.png")}))
                << "the installation's first, then the user's";
            Dlg(window).SetSelection(0);
        });
        ASSERT_EQ(dlg.DoModal(), IDOK);
        Kernel::CPtr<VorelGDI::CLtBitmap> bitmap = dlg.GetChosenBitmap();
        ASSERT_NE(bitmap.get(), nullptr);
        EXPECT_EQ(bitmap->GetWidth(), 8) << "the picture itself, not its thumbnail";
        // The bitmap picker gives 24 bits per pixel although oak was saved with alpha; the
        // reflection-map picker below gives 32 for the same file.
        EXPECT_EQ(bitmap->GetBitsPerPixel(), 24);
    }
    {
        ReflectionMapSelectorDlg dlg(nullptr, nullptr, &m_gallery);
        script.AnswerOK([](QWidget& window) {
            Dlg(window).SetCategory(kWood);
            Dlg(window).SetSelection(0);
        });
        ASSERT_EQ(dlg.DoModal(), IDOK);
        Kernel::CPtr<VorelGDI::CLtBitmap> map = dlg.GetChosenBitmap();
        ASSERT_NE(map.get(), nullptr);
        EXPECT_EQ(map->GetBitsPerPixel(), 32);
        EXPECT_EQ(qAlpha(map->GetPixel(3, 3)), 255) << "maps are made fully opaque";
    }
    // The picture's file gone: the bitmap picker falls back on the
    // gallery's own copy, the reflection-map picker gives none.
    ASSERT_TRUE(QFile::remove(m_oak));
    {
        BitmapSelectorDlg dlg(nullptr, nullptr, &m_gallery);
        script.AnswerOK([](QWidget& window) {
            Dlg(window).SetCategory(kWood);
            Dlg(window).SetSelection(0);
        });
        ASSERT_EQ(dlg.DoModal(), IDOK);
        ASSERT_NE(dlg.GetChosenBitmap().get(), nullptr);
        // Only the presence of a picture is checked, as the copy need not have oak's size of 8 x
        // 6.
        EXPECT_GT(dlg.GetChosenBitmap()->GetWidth(), 0);
    }
    {
        ReflectionMapSelectorDlg dlg(nullptr, nullptr, &m_gallery);
        script.AnswerOK([](QWidget& window) {
            Dlg(window).SetCategory(kWood);
            Dlg(window).SetSelection(0);
        });
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.GetChosenBitmap().get(), nullptr);
    }
}

TEST_F(BitmapSelector, NothingPickedGivesNoneAndTheTableIsLeftAsFound)
{
    // The starting state that each case must give back: Stone, with no pictures.
    m_gallery.LoadFolder(CString(u"Stone"), false);
    ScriptedDialogs script;
    const std::vector<std::pair<int, ScriptedDialogs::Action>> cases = {
        // OK with no pick.
        {IDOK, {}},
        // Another category clears the pick.
        {IDOK,
         [](QWidget& window) {
             Dlg(window).SetCategory(kWood);
             Dlg(window).SetSelection(1);
             // The signal is emitted by hand, as Qt sends activated only for a user's choice and
             // not when the index is set from code.
             Dlg(window).GetCategoryList()->activated(kStone);
             EXPECT_EQ(Dlg(window).GetSelection(), -1);
         }},
        // Cancel after a pick.
        {IDCANCEL,
         [](QWidget& window) {
             // The dialog is left while it shows Wood with its two pictures, so the table has to
             // be put back to Stone on the way out.
             Dlg(window).SetCategory(kWood);
             Dlg(window).SetSelection(1);
         }},
    };
    for (const auto& [result, action] : cases) {
        {
            // The block ends the dialog before the table is looked at.
            BitmapSelectorDlg dlg(nullptr, nullptr, &m_gallery);
            script.Answer(result, action);
            ASSERT_EQ(dlg.DoModal(), result);
            EXPECT_EQ(dlg.GetChosenBitmap().get(), nullptr);
        }
        EXPECT_EQ(m_gallery.GetCurrentCategory(), CString(u"Stone")) << "the table shows what it showed";
        EXPECT_EQ(m_gallery.GetCount(), 0);
    }
}

TEST_F(BitmapSelector, AddStopsAtTheFirstRefusedPictureAndKeepsThoseBefore)
{
    const CString pine(Picture("new/pine.png", QSize(5, 5), qRgb(0, 128, 0)));
    // Has a picture's name but plain text inside, so the gallery refuses it. It stands between two
    // good files to show where the batch stops.
    QFile broken(m_dir.File(QStringLiteral("new/broken.png")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    const CString ash(Picture("new/ash.png", QSize(5, 5), qRgb(90, 90, 90)));
    DocumentFixture fixture;
    PictureHints hints(fixture.GetDocument());
    ScriptedDialogs script;
    ScriptedMessageBoxes boxes;
    {
        // Must be in place while the dialog runs, since AddPictures asks it for the files.
        PicksFiles user({pine, CString(broken.fileName()), ash});
        BitmapSelectorDlg dlg(&fixture.GetDocument(), nullptr, &m_gallery);
        script.AnswerCancel([](QWidget& window) {
            // Pine is in the gallery by now, but the swatch still shows oak and birch. Setting the
            // category again fills it anew, and then pine appears as the third. Ash came after the
            // refused file and was never tried.
            Dlg(window).SetCategory(kWood);
            Dlg(window).AddPictures();
            EXPECT_EQ(Shown(Dlg(window)).size(), 2) << "the swatch is not filled again after a refusal";
            Dlg(window).SetCategory(kWood);
            EXPECT_EQ(Shown(Dlg(window)),
                      (QStringList{QStringLiteral("oak.png"), QStringLiteral("birch.png"), QStringLiteral("pine.png")}));
        });
        dlg.DoModal();
        EXPECT_EQ(user.runs, 1);
    }
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{BitmapSelectorBaseDlg::kAddFailedMessage});
    // A batch that ends in a refusal sends no picture hint, even though pine was taken.
    EXPECT_EQ(hints.count, 0);

    // Every picture taken: the swatch shows them and the document is told.
    {
        PicksFiles user({ash});
        BitmapSelectorDlg dlg(&fixture.GetDocument(), nullptr, &m_gallery);
        script.AnswerCancel([](QWidget& window) {
            Dlg(window).SetCategory(kWood);
            Dlg(window).AddPictures();
            // Oak, birch, the pine kept from the first dialog, and ash. Cancelling a picker does
            // not take back the pictures added in it.
            EXPECT_EQ(Shown(Dlg(window)).size(), 4);
            EXPECT_TRUE(Shown(Dlg(window)).contains(QStringLiteral("ash.png")));
        });
        dlg.DoModal();
    }
    // Still the one message from the first batch.
    EXPECT_EQ(boxes.GetShownIds().size(), 1u);
    EXPECT_EQ(hints.count, 1);
}

TEST_F(BitmapSelector, DeleteTakesOnlyTheUsersPictureAndKeepsThePickedIndex)
{
    DocumentFixture fixture;
    PictureHints hints(fixture.GetDocument());
    ScriptedDialogs script;
    ScriptedMessageBoxes boxes;
    BitmapSelectorDlg dlg(&fixture.GetDocument(), nullptr, &m_gallery);
    // The script confirms the dialog after the deletions, so the pick left at index 1 is what OK
    // has to deal with.
    script.AnswerOK([&](QWidget& window) {
        BitmapSelectorBaseDlg& d = Dlg(window);
        d.SetCategory(kWood);
        // Index 0 is oak, the installation's picture. Its refusal shows a message, leaves the
        // swatch alone and sends no hint.
        d.SetSelection(0);
        d.DeletePicture();
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{AppFillTableBitmap::kCannotDeleteFill});
        EXPECT_EQ(Shown(d).size(), 2) << "the installation's picture stays";
        EXPECT_EQ(hints.count, 0);
        // Birch, the user's own, goes without a message and with one hint.
        d.SetSelection(1);
        d.DeletePicture();
        EXPECT_EQ(Shown(d), QStringList{QStringLiteral("oak.png")});
        EXPECT_EQ(hints.count, 1);
        EXPECT_EQ(d.GetSelection(), 1) << "the index is kept, and no fill holds it now";
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // One picture is left and the index is 1, so OK finds no fill there and gives no bitmap.
    EXPECT_EQ(dlg.GetChosenBitmap().get(), nullptr);
    EXPECT_TRUE(QDir(Folder("config")).entryList({QStringLiteral("birch*")}, QDir::Files).isEmpty());
    // Loads the category again, so that the count comes from the files and not from the table's
    // earlier state.
    m_gallery.LoadFolder(CString(u"Wood"), true);
    EXPECT_EQ(m_gallery.GetCount(), 1) << "the thumbnail's file went too";
}

TEST_F(BitmapSelector, CategoriesAreAddedAndDeletedWithTheirChecks)
{
    ScriptedDialogs script;
    ScriptedMessageBoxes boxes;
    BitmapSelectorDlg dlg(nullptr, nullptr, &m_gallery);
    // The outer action goes on queuing answers while it runs. Each must be there before the call
    // that opens the next dialog or box.
    script.AnswerCancel([&](QWidget& window) {
        BitmapSelectorBaseDlg& d = Dlg(window);
        // Cancelled, nothing is added; a name that would climb out of the
        // gallery's folder is refused; a good one becomes the category shown.
        script.AnswerCancel();
        d.AddCategory();
        EXPECT_EQ(d.GetCategoryList()->count(), 2);
        script.AnswerOK([](QWidget& name) {
            auto& dialog = static_cast<CategoryNameDlg&>(name);
            dialog.GetEdit()->setText(QStringLiteral(".."));
            // The first accept is refused and the dialog stays open, so the text can be replaced.
            // The script's own OK then confirms "Marble".
            dialog.accept();
            dialog.GetEdit()->setText(QStringLiteral("Marble"));
        });
        d.AddCategory();
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{CategoryNameDlg::kInvalidNameMessage});
        ASSERT_EQ(d.GetCategoryList()->count(), 3);
        // The new category comes after Stone and Wood, at index 2, and is selected.
        EXPECT_EQ(d.GetCategory(), 2);
        EXPECT_EQ(d.GetCategoryList()->currentText(), QStringLiteral("Marble"));
        EXPECT_TRUE(QDir(m_gallery.GetUserThumbFolder().ToQString()).exists(QStringLiteral("Marble")));

        // No asks twice; the installation's Wood is refused; Marble goes.
        boxes.Answer(IDNO);
        d.DeleteCategory();
        EXPECT_EQ(d.GetCategoryList()->count(), 3);
        d.SetCategory(kWood);
        // The Yes answers the question, and the refusal comes after it, so the refusal is the last
        // id shown.
        boxes.Answer(IDYES);
        d.DeleteCategory();
        EXPECT_EQ(boxes.GetShownIds().back(), AppFillTableBitmap::kCannotDeleteCategory);
        EXPECT_EQ(d.GetCategoryList()->count(), 3);
        d.SetCategory(2);
        boxes.Answer(IDYES);
        d.DeleteCategory();
        EXPECT_EQ(d.GetCategoryList()->count(), 2);
        // With the shown category gone, the picker goes back to the first one.
        EXPECT_EQ(d.GetCategory(), 0);
        EXPECT_FALSE(QDir(m_gallery.GetUserThumbFolder().ToQString()).exists(QStringLiteral("Marble")));
    });
    dlg.DoModal();
    // Nothing left over means that every expected dialog and question did appear.
    EXPECT_EQ(script.GetRemaining(), 0);
    EXPECT_EQ(boxes.GetRemaining(), 0);
}

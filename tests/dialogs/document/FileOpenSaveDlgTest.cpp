// The open and save dialogs of documents, driven by the scripted runner on
// real files: what the preview pane shows for each kind of path, the
// remembered folder, type and box, and the moves to and from the user's
// templates folder when the file type changes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "document/DocSaveDlg.h"
#include "document/DornelDoc.h"
#include "document/FileOpenDlg.h"
#include "document/TemplatesFolderMove.h"
#include "platform/common/files/VCFFBitmapPreview.h"
#include "platform/common/files/VCFFDocBase.h"
#include "platform/common/files/VCFFStorage.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/FileDialogService.h"
#include "platform/ui/services/FilePreviewGetter.h"
#include "settings/AppAttributesMgr.h"
#include "support/TempDir.h"
#include "support/document/PackageDocument.h"

namespace {

// A picture of a single colour, so one pixel or one compare tells which preview came back.
QImage Picture(QRgb colour)
{
    QImage picture(24, 16, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// Writes a storage file with nothing in it but the preview, put there by StoragePreview in write
// mode. A null picture gives a storage file that has no preview to show.
void WriteStorageWithPreview(const QString& path, const QImage& picture)
{
    VCFFStorage storage;
    VCFFBitmapPreview preview;
    preview.SetBitmap(picture);
    VCFFDocBase::StoragePreview(storage, VCFFStorage::kModeWrite, preview);
    ASSERT_TRUE(storage.SaveToFile(CString(path)));
}

// The file is closed as QFile goes out of scope, so the bytes are on disk when the caller goes on.
void WriteText(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

CString Setting(const char16_t* key)
{
    CString value;
    GetAppAttributes()->Get(CString(key), value);
    return value;
}

// The settings the dialogs use, put back after each test.
class FileDialogSettings : public ::testing::Test
{
protected:
    // GetAppAttributes hands out settings shared by the whole test program. They get known values
    // before each test, and again through TearDown so that nothing carries over to other tests.
    void SetUp() override
    {
        GetAppAttributes()->Set(CString(u"File Load Location"), CString());
        GetAppAttributes()->Set(CString(u"File Save Location"), CString());
        // The open filter is stored one higher than its index: 1 here is the first type, and
        // choosing index 2 stores 3.
        GetAppAttributes()->Set(CString(u"File Open Filter"), 1);
        GetAppAttributes()->Set(CString(u"File Open Template Untitled"), true);
    }
    void TearDown() override { SetUp(); }

    // The Open command's types: sites, templates ("tst", the program's
    // template extension), all files.
    static void AddOpenTypes(VCFileDialog& dialog)
    {
        // The order counts: the tests pass these positions as type indexes, 0 for sites, 1 for
        // templates, 2 for all files. The template type also lists *.tsy, but its first pattern
        // supplies the extension.
        dialog.AddFilter(CString(u"Site (*.tsy)"), CString(u"*.tsy"));
        dialog.AddFilter(CString(u"Template (*.tst)"), CString(u"*.tst;*.tsy"));
        dialog.AddFilter(CString(u"All Files (*.*)"), CString(u"*.*"));
    }

    TempDir m_folder;
};

} // namespace

TEST_F(FileDialogSettings, ThePaneShowsTheStoredPictureOfEachPathWithoutLoadingIt)
{
    const QImage stored = Picture(qRgb(200, 30, 30));
    // Two kinds of file carry a picture: a storage file here, and a package saved by a document
    // below.
    WriteStorageWithPreview(m_folder.File(QStringLiteral("older.tsy")), stored);
    {
        DornelDoc document;
        document.SetQuiet(true);
        BuildPackageDocument(document, 1, QStringLiteral("preview"));
        ASSERT_TRUE(document.SavePackageFile(CString(m_folder.File(QStringLiteral("site.tsy")))));
    }
    WriteText(m_folder.File(QStringLiteral("notes.tsy")), "no preview here");
    WriteStorageWithPreview(m_folder.File(QStringLiteral("bare.tsy")), QImage());

    struct Case
    {
        QString path;
        bool shown;
    };
    // Besides files without a picture, the pane gets what a file name box can hold: wildcards, two
    // quoted names at once, or a folder. Those must give a null image too.
    const Case cases[] = {
        {m_folder.File(QStringLiteral("older.tsy")), true},
        {m_folder.File(QStringLiteral("site.tsy")), true},
        {m_folder.File(QStringLiteral("notes.tsy")), false},
        {m_folder.File(QStringLiteral("bare.tsy")), false},
        {m_folder.File(QStringLiteral("missing.tsy")), false},
        {m_folder.File(QStringLiteral("*.tsy")), false},
        {m_folder.File(QStringLiteral("site?.tsy")), false},
        {QStringLiteral("\"%1\" \"%2\"").arg(m_folder.File(QStringLiteral("site.tsy")),
                                             m_folder.File(QStringLiteral("older.tsy"))),
         false},
        {m_folder.Path(), false},
        {QString(), false},
    };
    for (const Case& each : cases) {
        const QImage preview = FileOpenDlg::MakePreview(CString(each.path));
        EXPECT_EQ(!preview.isNull(), each.shown) << each.path.toStdString();
    }
    // The picture survives writing and reading pixel for pixel.
    EXPECT_EQ(FileOpenDlg::MakePreview(CString(m_folder.File(QStringLiteral("older.tsy")))), stored);
}

TEST_F(FileDialogSettings, APreviewIsGivenUpOnceTheUserPointsAtAnotherFile)
{
    const QString older = m_folder.File(QStringLiteral("older.tsy"));
    WriteStorageWithPreview(older, Picture(qRgb(0, 90, 0)));
    QImage made;
    std::thread worker([&] {
        // Set inside the worker because the check belongs to the calling thread. It answers true
        // from the start, so MakePreview gives up and returns a null image.
        VCFileDialog::SetNewerPreviewCheck([] { return true; });
        made = FileOpenDlg::MakePreview(CString(older));
    });
    worker.join();
    EXPECT_TRUE(made.isNull());
    // The check is the worker's own: this thread still makes it.
    EXPECT_FALSE(VCFileDialog::IsNewerPreviewRequested());
    EXPECT_FALSE(FileOpenDlg::MakePreview(CString(older)).isNull());
}

TEST_F(FileDialogSettings, TenQuickRequestsShowAtMostTheLastPreviewAndStoppingWaitsForTheWorker)
{
    // The render callback runs on the getter's worker while the test thread looks on, so the list
    // is locked and the counters are atomic.
    std::mutex lock;
    std::vector<QString> made;
    std::atomic<int> ready{0};
    std::atomic<bool> inside{false};
    {
        // An inner block, so that the getter is destroyed, and its worker waited for, before the
        // checks that follow the block.
        FilePreviewGetter getter(
            [&](const CString& path) {
                inside = true;
                // A render takes at least 20 ms, so the ten requests pile up behind the first one.
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                std::lock_guard guard(lock);
                made.push_back(path.ToQString());
                inside = false;
                // The blue value carries the file's last digit: file9 gives 9 * 20 = 180.
                return Picture(qRgb(0, 0, path.ToQString().right(1).toInt() * 20));
            },
            [&] { ++ready; });
        for (int i = 0; i < 10; ++i)
            getter.RequestPreview(CString(QStringLiteral("file%1").arg(i)));
        std::optional<QImage> taken;
        // Polls for at most 500 * 10 ms, about five seconds, before the test gives up.
        for (int wait = 0; wait < 500 && !taken; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            taken = getter.TakePreview();
        }
        ASSERT_TRUE(taken);
        EXPECT_EQ(taken->pixel(0, 0), qRgb(0, 0, 9 * 20));
        // Renders overtaken by a newer request must not be announced.
        EXPECT_LE(ready.load(), 1);
        getter.RequestPreview(CString(u"file1"));
        // Waits until file1's render is running, so that the destructor meets a busy worker. The
        // flag was cleared before file9's picture was returned, so it cannot be left over from
        // that one.
        while (!inside)
            std::this_thread::yield();
    }
    // The getter is gone only once the render it was in had finished.
    EXPECT_FALSE(inside);
    std::lock_guard guard(lock);
    EXPECT_EQ(made.back(), QStringLiteral("file1"));
    // One early file whose render had already begun, then file9 and file1.
    EXPECT_LE(made.size(), 3u);
}

TEST_F(FileDialogSettings, TheOpenDialogRemembersItsFolderTypeAndStartsThere)
{
    const QString site = m_folder.File(QStringLiteral("site.tsy"));
    WriteText(site, "x");
    // The temp root differs from m_folder, so a newly stored folder can be told from the starting
    // one.
    GetAppAttributes()->Set(CString(u"File Load Location"), CString(QDir::tempPath()));
    ScriptedFileDialogs script;
    {
        FileOpenDlg dialog(nullptr, true);
        AddOpenTypes(dialog);
        script.AnswerCancel();
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(script.GetAsked().back().GetInitialDir(), CString(QDir::tempPath()));
    }
    // Cancelling stores nothing.
    EXPECT_EQ(Setting(u"File Load Location"), CString(QDir::tempPath()));
    {
        FileOpenDlg dialog(nullptr, true);
        AddOpenTypes(dialog);
        // Index 2 is chosen, which the setting keeps as 3 and a new dialog turns back into 2.
        script.AnswerPath(CString(site), 2);
        ASSERT_EQ(dialog.DoModal(), IDOK);
    }
    EXPECT_EQ(Setting(u"File Load Location"), CString(m_folder.Path()));
    int filter = 0;
    GetAppAttributes()->Get(CString(u"File Open Filter"), filter);
    EXPECT_EQ(filter, 3);
    EXPECT_EQ(FileOpenDlg(nullptr, true).GetSelectedFilterIndex(), 2);
    // A stored 0 also means the first type; taking one off must not give -1.
    GetAppAttributes()->Set(CString(u"File Open Filter"), 0);
    EXPECT_EQ(FileOpenDlg(nullptr, true).GetSelectedFilterIndex(), 0);

    // A caller's key is both the start and where the folder goes.
    GetAppAttributes()->Set(CString(u"Text Style Import Location"), CString(QDir::tempPath()));
    {
        FileOpenDlg dialog(nullptr, false);
        dialog.SetLocationKey(CString(u"Text Style Import Location"));
        script.AnswerPath(CString(site));
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(script.GetAsked().back().GetInitialDir(), CString(QDir::tempPath()));
    }
    EXPECT_EQ(Setting(u"Text Style Import Location"), CString(m_folder.Path()));
    EXPECT_EQ(Setting(u"File Load Location"), CString(m_folder.Path()));
    // The fixture resets its own four settings only, so this key is cleared here.
    GetAppAttributes()->Set(CString(u"Text Style Import Location"), CString());
}

TEST_F(FileDialogSettings, TheTemplateTypeGoesToMyTemplatesAndBack)
{
    const CString templates = TemplatesFolderMove::GetTemplatesFolder();
    EXPECT_TRUE(templates.ToQString().endsWith(QStringLiteral("/My Templates")));
    const CString start(m_folder.Path());
    const QString elsewhere = m_folder.File(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    const QString site = m_folder.File(QStringLiteral("site.tsy"));
    WriteText(site, "x");
    GetAppAttributes()->Set(CString(u"File Load Location"), start);

    ScriptedFileDialogs script;
    FileOpenDlg dialog(nullptr, true);
    dialog.ShowOpenAsUntitled(true);
    AddOpenTypes(dialog);
    // The extension comes from the first pattern without its "*.": "*.tst;*.tsy" gives "tst". An
    // index past the list, such as 7, is answered with an empty string and not an error.
    EXPECT_EQ(dialog.GetFilterExtension(0), CString(u"tsy"));
    EXPECT_EQ(dialog.GetFilterExtension(1), CString(u"tst"));
    EXPECT_EQ(dialog.GetFilterExtension(2), CString(u""));
    EXPECT_EQ(dialog.GetFilterExtension(7), CString());
    EXPECT_TRUE(dialog.IsTemplateType(1));
    EXPECT_FALSE(dialog.IsTemplateType(0));

    // ChangeType takes the type index and, optionally, the folder the user has browsed to by then.
    // Each call adds one entry to GetFoldersShown, which is compared as a whole sequence below.
    script.ChangeType(1);             // template type: to the templates, the box from the setting
    script.ChangeType(0);             // back where it came from, box cleared
    script.ChangeType(1);
    script.ClickCheckBox(false);      // stored at once for templates
    script.ChangeType(2, CString(elsewhere)); // browsed elsewhere first: stays there
    script.ChangeType(1);
    // Leaving the templates returns to the folder shown before them, which is now elsewhere rather
    // than start.
    script.ChangeType(0);
    script.AnswerPath(CString(site), 0);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    const std::vector<CString> expected = {templates, start, templates, CString(elsewhere), templates,
                                           CString(elsewhere)};
    EXPECT_EQ(script.GetFoldersShown(), expected);
    EXPECT_TRUE(QFileInfo(templates.ToQString()).isDir());
    // Starts as the opposite of what is expected, so the read has to change it.
    bool untitled = true;
    GetAppAttributes()->Get(CString(u"File Open Template Untitled"), untitled);
    EXPECT_FALSE(untitled);
    EXPECT_FALSE(dialog.GetOpenAsUntitled());

    // Without the box the type changes nothing: it stays where the last
    // file was opened.
    FileOpenDlg plain(nullptr, false);
    AddOpenTypes(plain);
    script.ChangeType(1);
    script.AnswerCancel();
    plain.DoModal();
    EXPECT_EQ(script.GetFoldersShown().back(), start);
}

TEST_F(FileDialogSettings, TheOpenDialogStartsWithTheTemplateBoxWhenTheTemplateTypeWasLast)
{
    // 2 is the template type at index 1, and the fixture sets the untitled setting to true, so the
    // box opens ticked without any type change.
    GetAppAttributes()->Set(CString(u"File Open Filter"), 2);
    ScriptedFileDialogs script;
    FileOpenDlg dialog(nullptr, true);
    dialog.ShowOpenAsUntitled(true);
    AddOpenTypes(dialog);
    script.AnswerCancel();
    dialog.DoModal();
    EXPECT_TRUE(script.GetAsked().back().IsChecked());
}

TEST_F(FileDialogSettings, ChoosingASaveTypeGivesTheNameItsExtension)
{
    DocSaveDlg dialog(false, CString(u"tsy"), CString(u"Holiday.txt"), OFN_OVERWRITEPROMPT);
    dialog.AddFilter(CString(u"Site (*.tsy)"), CString(u"*.tsy"));
    // Blanks around a pattern are dropped, so this gives ".tst". Further down "*.we!rd" is cut at
    // the "!" to ".we", and "*.*" gives a bare ".".
    dialog.AddFilter(CString(u"Template (*.tst)"), CString(u" *.tst "));
    dialog.AddFilter(CString(u"Zip Archive (*.zip)"), CString(u"*.zip"));
    dialog.AddFilter(CString(u"All Files (*.*)"), CString(u"*.*"));
    dialog.AddFilter(CString(u"Odd"), CString(u"*.we!rd"));
    struct Case
    {
        int filter;
        const char16_t* typed;
        const char16_t* extension;
        const char16_t* name;
    };
    // The bare "." takes the name's own extension away: Holiday.tsy becomes Holiday. The dot in
    // my.folder belongs to the path and is left alone. Index 9 is past the last type and behaves
    // like the bare dot.
    const Case cases[] = {
        {0, u"Holiday.txt", u".tsy", u"Holiday.tsy"},
        {1, u"Holiday.tsy", u".tst", u"Holiday.tst"},
        {2, u"Holiday", u".zip", u"Holiday.zip"},
        {3, u"Holiday.tsy", u".", u"Holiday"},
        {4, u"Holiday.tsy", u".we", u"Holiday.we"},
        {0, u"my.folder/Holiday", u".tsy", u"my.folder/Holiday.tsy"},
        {0, u"", u".tsy", u""},
        {9, u"Holiday.tsy", u"", u"Holiday"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(dialog.GetTypeExtension(each.filter), CString(each.extension)) << each.filter;
        CString name(each.typed);
        CString folder(m_folder.Path());
        // OnTypeChange works on a copy, so every row starts from a dialog whose type has not been
        // changed yet.
        DocSaveDlg fresh = dialog;
        fresh.OnTypeChange(each.filter, name, folder);
        EXPECT_EQ(name, CString(each.name)) << each.filter << " " << CString(each.typed).ToQString().toStdString();
    }
}

TEST_F(FileDialogSettings, TheSaveDialogShowsMyTemplatesForTheTemplateTypeAndStoresItsFolder)
{
    const CString templates = TemplatesFolderMove::GetTemplatesFolder();
    const CString start(m_folder.Path());
    const QString elsewhere = m_folder.File(QStringLiteral("elsewhere"));
    GetAppAttributes()->Set(CString(u"File Save Location"), start);
    ScriptedFileDialogs script;
    // One script serves a save dialog first and an open dialog second. Its lists go on growing, so
    // entries 0 to 3 are the save dialog's and 4 to 7 the open one's.
    for (const bool open : {false, true}) {
        DocSaveDlg dialog(open, CString(u"tsy"), CString(u"Holiday.tsy"), OFN_OVERWRITEPROMPT);
        dialog.AddFilter(CString(u"Site (*.tsy)"), CString(u"*.tsy"));
        dialog.AddFilter(CString(u"Template (*.tst)"), CString(u"*.tst"));
        EXPECT_EQ(dialog.GetInitialDir(), start);
        script.ChangeType(1);
        script.ChangeType(0);
        script.ChangeType(1);
        // Browsing away while the template type is on drops the way back to start: the dialog
        // stays in elsewhere.
        script.ChangeType(0, CString(elsewhere));
        script.AnswerCancel();
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    }
    const std::vector<CString> shown(script.GetFoldersShown());
    const std::vector<CString> expected = {templates, start, templates, CString(elsewhere),
                                           // An open dialog never changes folders.
                                           start, start, start, CString(elsewhere)};
    EXPECT_EQ(shown, expected);
    // The name follows the type: .tst on the change to templates, .tsy on the way back.
    EXPECT_EQ(script.GetNamesShown()[0], CString(u"Holiday.tst"));
    EXPECT_EQ(script.GetNamesShown()[1], CString(u"Holiday.tsy"));
    EXPECT_EQ(Setting(u"File Save Location"), start);

    // The default document folder is where the first other type returns
    // to from the templates it started in.
    DocSaveDlg dialog(false, CString(u"tsy"), CString(u"Holiday.tst"), OFN_OVERWRITEPROMPT);
    dialog.AddFilter(CString(u"Site (*.tsy)"), CString(u"*.tsy"));
    dialog.SetInitialDir(templates);
    dialog.SetDefaultDocDir(CString(elsewhere));
    script.ChangeType(0);
    script.AnswerPath(CString(m_folder.File(QStringLiteral("saved.tsy"))));
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(script.GetFoldersShown().back(), CString(elsewhere));
    // saved.tsy lies in m_folder, so that folder is stored and not elsewhere, which was shown
    // last.
    EXPECT_EQ(Setting(u"File Save Location"), start);
}

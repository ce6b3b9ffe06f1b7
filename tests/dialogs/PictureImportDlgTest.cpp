/*
 * Tests the picture import dialog and its animated GIF variant: what they take from the settings
 * when built, how the embed box follows the file pointed at, and what is written back after OK or
 * Cancel. The settings are written first, since the dialog reads them in its constructor. A User
 * is then installed as the runner, DoModal hands it the dialog, and the checks compare the dialog
 * with the stored settings. One test runs a real Qt window through FileDialogService instead. The
 * fixture supplies the temporary folder and names the settings that the tests touch.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QListView>
#include <QTest>
#include <QTimer>

#include <optional>

#include "dialogs/AnimatedGIFImportDlg.h"
#include "dialogs/PictureImportDlg.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/gdi/bitmaps/FilterManager.h"
#include "platform/kernel/CVariant.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/FileDialogService.h"
#include "settings/AppAttributesMgr.h"
#include "support/KeptAppSettings.h"
#include "support/TempDir.h"

namespace {

const CString kTypeKey(u"Picture Import Type");
// The settings that the tests write through SetSetting, handed to KeptAppSettings in the fixture.
// A test that writes a further setting needs its key here too.
const char16_t* const kKeys[] = {u"Picture Import Embed",   u"Picture Import Type",  u"Picture Import Location",
                                 u"Picture Use Resolution", u"Picture Import Raster", u"Picture Import Suggest Embed Size"};

// Returns whatever Get leaves in value, so the default matters. A check for a stored 0 passes 96,
// because T() would give 0 even if Get had written nothing.
template <typename T>
T Setting(const char16_t* key, T value = T())
{
    GetAppAttributes()->Get(CString(key), value);
    return value;
}

template <typename T>
void SetSetting(const char16_t* key, const T& value)
{
    GetAppAttributes()->Set(CString(key), value);
}

// Plays the user at the dialog: sets the boxes as clicks would and picks
// the paths (none is Cancel).
class User : public VCFileDialog::IRunner
{
public:
    // Installs itself as the runner and keeps the one it replaces. A User must therefore outlive
    // the DoModal it answers, and nested ones must end in reverse order.
    User() : m_pPrevious(VCFileDialog::SetRunner(this)) {}
    ~User() override { VCFileDialog::SetRunner(m_pPrevious); }

    std::vector<CString> paths;
    // Whether the user points at the first path in the list (the dialog is
    // told of it) or types it.
    bool pointed = true;
    // A click on Embed that leaves it so.
    std::optional<bool> embed;
    // An empty optional leaves the box as the dialog set it; false is a real choice, to untick.
    std::optional<bool> at96Dpi;
    std::optional<bool> raster;
    // What the dialog showed when it opened.
    std::optional<VCFileDialog> asked;

    // Called from DoModal in place of a window. The order is that of a user: point at a file,
    // click Embed, set the other boxes, then OK or Cancel.
    int Run(VCFileDialog& dialog) override
    {
        asked = dialog;
        // The selection comes before the click, so that the click has a size-based suggestion to
        // override.
        if (pointed && !paths.empty())
            dialog.OnSelectionChange(paths.front());
        if (embed) {
            // A click has two parts: the new state of the box and the notice that the user made
            // it. SetChecked alone would not tell the dialog whose choice it was.
            dialog.SetChecked(*embed);
            dialog.OnCheckBoxClicked(*embed);
        }
        // The extra boxes are known by their text and set by their index. A hidden box has an
        // empty text, so it matches neither string and stays as it is.
        const auto& boxes = dialog.GetExtraCheckBoxes();
        for (int i = 0; i < int(boxes.size()); ++i) {
            if (at96Dpi && boxes[size_t(i)].text == LoadResString(4597))
                dialog.SetExtraChecked(i, *at96Dpi);
            if (raster && boxes[size_t(i)].text == LoadResString(4596))
                dialog.SetExtraChecked(i, *raster);
        }
        // Decided after the boxes were set, so a cancelled run has changed choices that must not
        // reach the settings.
        if (paths.empty())
            return IDCANCEL;
        dialog.SetResults(paths);
        return IDOK;
    }

private:
    VCFileDialog::IRunner* m_pPrevious;
};

class PictureImportDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Makes a filter manager just when none exists yet; the optional then destroys it along
        // with the fixture.
        if (!VorelGDI::FilterManager::GetInstance())
            own.emplace();
    }

    // A file of that many bytes in the test's folder.
    CString FileOfSize(const QString& name, qint64 size)
    {
        // The content is filler, as the tests depend on the size alone. A folder in the name must
        // exist already, because QFile does not create it. The file is closed on return, so its
        // full size is on disk before a dialog sees it.
        const QString path = dir.File(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, 'x'));
        return CString(path);
    }

    std::optional<VorelGDI::FilterManager> own;
    KeptAppSettings kept{std::span<const char16_t* const>(kKeys)};
    TempDir dir;
};

TEST_F(PictureImportDlgTest, StartsFromTheSettingsAndStoresOnlyOnOk)
{
    SetSetting(u"Picture Import Embed", false);
    SetSetting(u"Picture Import Type", -1);
    SetSetting(u"Picture Use Resolution", 96);
    SetSetting(u"Picture Import Raster", false);
    SetSetting(u"Picture Import Location", CString(dir.Path()));
    const CString picture = FileOfSize(QStringLiteral("photo.png"), 10);
    {
        PictureImportDlg dialog(true, CString(), CString(), OFN_FILEMUSTEXIST, true, 0, kTypeKey);
        // Guards the subtraction below, which needs at least two filters to give a valid index.
        ASSERT_GE(dialog.GetFilters().size(), 2u);
        // Nothing remembered: the filter before the last (all pictures).
        EXPECT_EQ(dialog.GetSelectedFilterIndex(), int(dialog.GetFilters().size()) - 2);
        EXPECT_FALSE(dialog.GetEmbed()) << "link is the first choice";
        EXPECT_TRUE(dialog.GetUseResolution()) << "96 dpi";
        EXPECT_FALSE(dialog.GetPlaceAsRaster());
        EXPECT_EQ(dialog.GetCheckBoxText(), LoadResString(2318));
        EXPECT_TRUE(dialog.GetPreviewMaker()) << "the preview is on by default";
        EXPECT_EQ(dialog.GetInitialDir(), CString(dir.Path()));
        User user;
        user.at96Dpi = false;
        user.raster = true;
        // The user changed both boxes before cancelling, so the unchanged settings below show that
        // Cancel drops the changes.
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(Setting<int>(u"Picture Use Resolution"), 96) << "Cancel stores nothing";
        EXPECT_FALSE(Setting<bool>(u"Picture Import Raster"));
    }
    {
        PictureImportDlg dialog(true, CString(), CString(), OFN_FILEMUSTEXIST, true, 0, kTypeKey);
        User user;
        user.paths = {picture};
        user.at96Dpi = false;
        user.raster = true;
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_FALSE(dialog.GetUseResolution());
        EXPECT_TRUE(dialog.GetPlaceAsRaster());
        EXPECT_EQ(Setting<int>(u"Picture Use Resolution", 96), 0) << "native dpi is stored as 0";
        EXPECT_TRUE(Setting<bool>(u"Picture Import Raster"));
        // Kept counted from 1, as the platform dialog counts them.
        EXPECT_EQ(Setting<int>(u"Picture Import Type"), int(dialog.GetFilters().size()) - 1);
        EXPECT_EQ(QDir(Setting<CString>(u"Picture Import Location").ToQString()), QDir(dir.Path()));
    }
    {
        // The remembered choices come back.
        PictureImportDlg dialog(true, CString(), CString(), OFN_FILEMUSTEXIST, true, 0, kTypeKey);
        EXPECT_FALSE(dialog.GetUseResolution());
        EXPECT_TRUE(dialog.GetPlaceAsRaster());
        // The setting counts from 1 and the index from 0. With 5 filters, index 3 is stored as 4
        // and comes back as 3.
        EXPECT_EQ(dialog.GetSelectedFilterIndex(), int(dialog.GetFilters().size()) - 2);
    }
}

// The size-based suggestion sets the box for the file pointed at until the
// user chooses by hand; a typed name leaves the box as it shows; only a
// choice by hand (or with the suggestion off) is stored.
TEST_F(PictureImportDlgTest, SuggestsEmbeddingSmallPicturesUntilTheUserChooses)
{
    struct Case
    {
        const char* what;
        // The largest size to embed, in kilobytes; -1 turns the suggestion off.
        int threshold;
        qint64 bytes;
        bool pointed;
        // The state a click leaves Embed in; nullopt means that the user did not touch it.
        std::optional<bool> clicked;
        bool embed;
        // In each row this is the opposite of embed, so a store shows up as a changed setting and
        // a missing store as the old one.
        bool storedBefore;
        bool storedAfter;
        // A click turns the suggestion off for good, which shows as -1 here.
        int suggestAfter;
    };
    // The size is taken in whole kilobytes: 263167 is 256 * 1024 + 1023 and still counts as 256,
    // while 263168 is 257 * 1024 and is over the threshold.
    const Case cases[] = {
        {"256 whole kilobytes are embedded, nothing stored", 256, 263167, true, std::nullopt, true, false, false, 256},
        {"one byte more is linked, nothing stored", 256, 263168, true, std::nullopt, false, true, true, 256},
        {"a click on Embed is the user's and is stored", 256, 263168, true, true, true, false, true, -1},
        {"a small file unticked by a click is linked", 256, 10, true, false, false, true, false, -1},
        {"a typed name keeps the box as it shows", 256, 10, false, std::nullopt, false, true, true, 256},
        {"with the suggestion off the choice stands and is stored", -1, 10, true, std::nullopt, false, true, false,
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetSetting(u"Picture Import Suggest Embed Size", c.threshold);
        SetSetting(u"Picture Import Embed", c.storedBefore);
        PictureImportDlg dialog(true, CString(), CString(), OFN_FILEMUSTEXIST, true, 0, kTypeKey);
        // The box starts unticked whatever storedBefore says, so a tick at the end comes from the
        // suggestion or the click.
        dialog.SetEmbed(false);
        User user;
        // The name is reused in each round; opening for writing truncates the old file, so the
        // size is exactly that of the row.
        user.paths = {FileOfSize(QStringLiteral("p.png"), c.bytes)};
        user.pointed = c.pointed;
        user.embed = c.clicked;
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.GetEmbed(), c.embed);
        EXPECT_EQ(dialog.GetSuggestEmbedSize(), c.suggestAfter);
        EXPECT_EQ(Setting<bool>(u"Picture Import Embed"), c.storedAfter);
    }
}

// In the program's own window: the file pointed at in the list ticks
// Embed when it is small and unticks it when it is large, so that the box
// shows what OK will do; once the user clicks the box, the click stands.
TEST_F(PictureImportDlgTest, TheWindowShowsTheSuggestionAndTheUsersClickStands)
{
    SetSetting(u"Picture Import Suggest Embed Size", 256);
    SetSetting(u"Picture Import Embed", true);
    SetSetting(u"Picture Import Location", CString(dir.Path()));
    const CString small = FileOfSize(QStringLiteral("small.png"), 10);
    // 300 kilobytes against a threshold of 256, so this file is to be linked.
    FileOfSize(QStringLiteral("large.png"), 300 * 1024);
    PictureImportDlg dialog(true, CString(), CString(), OFN_FILEMUSTEXIST, true, 0, kTypeKey);
    dialog.SetEmbed(false);
    std::vector<std::pair<const char*, bool>> shown;
    // DoModal blocks, so the steps are queued beforehand and run once the window's own event loop
    // is turning. The captured locals are still alive then, as DoModal has not returned.
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        auto* list = window->findChild<QListView*>(QStringLiteral("listView"));
        auto* box = window->findChild<QCheckBox*>(QStringLiteral("FileDialogCheckBox"));
        // Searches the folder shown in the list for an exact name and gives an invalid index when
        // it is not there.
        const auto row = [list](const QString& name) {
            const QModelIndexList found = list->model()->match(list->model()->index(0, 0, list->rootIndex()),
                                                               Qt::DisplayRole, name, 1, Qt::MatchExactly);
            return found.isEmpty() ? QModelIndex() : found.front();
        };
        // Qt fills the file list in the background, hence the wait. The null checks come first
        // because row uses the list. On failure the window is rejected, as DoModal would otherwise
        // not return.
        if (!list || !box || !QTest::qWaitFor([&] { return row(QStringLiteral("large.png")).isValid(); }, 20000)) {
            window->reject();
            return;
        }
        // Moves the current row as a click in the list would, then lets pending events run so that
        // the box is up to date when it is read.
        const auto point = [&](const QString& name) {
            list->setCurrentIndex(row(name));
            QCoreApplication::processEvents();
        };
        point(QStringLiteral("small.png"));
        shown.emplace_back("a small file ticks Embed", box->isChecked());
        point(QStringLiteral("large.png"));
        shown.emplace_back("a large one unticks it", !box->isChecked());
        point(QStringLiteral("small.png"));
        // The suggestion has just ticked the box again, so this click unticks it. Going to the
        // large file and back would tick it once more if the suggestion were still at work.
        box->click();
        point(QStringLiteral("large.png"));
        point(QStringLiteral("small.png"));
        shown.emplace_back("the user's untick stands", !box->isChecked());
        // The file pointed at last is the one chosen.
        QMetaObject::invokeMethod(window, "accept");
    });
    FileDialogService service;
    VCFileDialog::IRunner* previous = VCFileDialog::SetRunner(&service);
    const int result = dialog.DoModal();
    // Put back before the assertions: a failed ASSERT leaves the test at once, and the runner
    // would still point at the local service.
    VCFileDialog::SetRunner(previous);
    ASSERT_EQ(result, IDOK);
    ASSERT_EQ(shown.size(), 3u) << "the window listed the files";
    for (const auto& [what, held] : shown)
        EXPECT_TRUE(held) << what;
    EXPECT_EQ(dialog.GetPathName(), small);
    EXPECT_FALSE(dialog.GetEmbed()) << "linked, as the box showed";
    EXPECT_EQ(dialog.GetSuggestEmbedSize(), -1);
    // The default is true, so a false here must have been stored.
    EXPECT_FALSE(Setting<bool>(u"Picture Import Embed", true)) << "the user's choice is stored";
}

TEST_F(PictureImportDlgTest, HiddenChoicesAreNotShownButTheRestIsStillStored)
{
    SetSetting(u"Picture Import Embed", false);
    // With the suggestion off a visible choice would be stored, as the table above shows, so an
    // unchanged Embed setting below is due to the hidden box.
    SetSetting(u"Picture Import Suggest Embed Size", -1);
    PictureImportDlg dialog(true, CString(), CString(), OFN_FILEMUSTEXIST | OFN_ALLOWMULTISELECT, true,
                            PictureImportDlg::HideEmbed | PictureImportDlg::HideResolution |
                                PictureImportDlg::HideRaster,
                            kTypeKey);
    EXPECT_TRUE(dialog.GetCheckBoxText().IsEmpty());
    for (const VCFileDialog::ExtraCheckBox& box : dialog.GetExtraCheckBoxes())
        EXPECT_TRUE(box.text.IsEmpty()) << "hidden boxes have no text";
    // Both start as true, so the false values below must have been written by the call.
    bool shown = true;
    bool enabled = true;
    dialog.GetEmbedOptionState(shown, enabled);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(enabled);
    // The caller's preset is not the user's choice.
    dialog.SetEmbed(true);
    dialog.SetUseResolution(false);
    QDir(dir.Path()).mkdir(QStringLiteral("first"));
    const CString first = FileOfSize(QStringLiteral("first/a.png"), 5);
    const CString second = FileOfSize(QStringLiteral("b.png"), 5);
    User user;
    user.paths = {first, second};
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(dialog.HasMultipleFiles());
    // Starts with an entry of its own to show that GetPathNames appends and does not clear the
    // vector.
    std::vector<CString> paths{CString(u"kept")};
    dialog.GetPathNames(paths);
    EXPECT_EQ(paths, (std::vector<CString>{CString(u"kept"), first, second}));
    EXPECT_FALSE(Setting<bool>(u"Picture Import Embed"));
    EXPECT_EQ(Setting<int>(u"Picture Use Resolution", 96), 0);
    EXPECT_EQ(QDir(Setting<CString>(u"Picture Import Location").ToQString()),
              QDir(dir.File(QStringLiteral("first"))))
        << "the folder of the first chosen file";
}

TEST_F(PictureImportDlgTest, TheAnimatedGifDialogRemembersOnlyItsFolder)
{
    // Registries of the test's own.
    VCAppRegistry::Instance()->SetFiles(dir.File(QStringLiteral("user.txt")), dir.File(QStringLiteral("install.txt")));
    VCRegistry* registry = VCAppRegistry::User();
    ASSERT_NE(registry, nullptr);
    const CString section = LoadResString(4865);
    registry->Set(section, CString(u"AnimatedGifDir"), CString(dir.Path()));
    // A marker that the GIF dialog must neither open in nor overwrite, as its folder is kept in
    // the registry.
    SetSetting(u"Picture Import Location", CString(u"/elsewhere"));
    QDir(dir.Path()).mkdir(QStringLiteral("gifs"));
    const CString gif = FileOfSize(QStringLiteral("gifs/moving.gif"), 20);
    {
        AnimatedGIFImportDlg dialog(true, CString(), CString(), OFN_FILEMUSTEXIST);
        EXPECT_EQ(dialog.GetTitle(), LoadResString(3415));
        ASSERT_EQ(dialog.GetFilters().size(), 2u);
        EXPECT_EQ(dialog.GetFilters()[0].patterns, CString(u"*.gif"));
        EXPECT_EQ(dialog.GetInitialDir(), CString(dir.Path()));
        EXPECT_FALSE(dialog.GetCheckBoxText().IsEmpty()) << "embed or link is still asked";
        for (const VCFileDialog::ExtraCheckBox& box : dialog.GetExtraCheckBoxes())
            EXPECT_TRUE(box.text.IsEmpty());
        User user;
        user.paths = {gif};
        ASSERT_EQ(dialog.DoModal(), IDOK);
    }
    EXPECT_EQ(QDir(registry->GetString(section, CString(u"AnimatedGifDir")).ToQString()),
              QDir(dir.File(QStringLiteral("gifs"))));
    EXPECT_EQ(Setting<CString>(u"Picture Import Location"), CString(u"/elsewhere"));
    // Done last, because the registry above is read until here; later tests get the default files
    // again.
    VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
}

} // namespace

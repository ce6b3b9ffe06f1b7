// The Sound page: a page without sound, a missing file said and not
// attached, the extension question (Cancel keeps the page with the rows not
// yet written still changed), and the footer's folder for rows with sound.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>

#include "SiteManagerSite.h"
#include "model/Spread.h"
#include "model/resources/ResourceManager.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/resources/SoundResource.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/gdi/DocResource.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/TempDir.h"
#include "web/publish/ui/WebDirBrowserDlg.h"
#include "web/publish/ui/WebFileTreeCtrl.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerSound.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerSoundListCtrl.h"
#include "web/sitemanager/ui/WebSiteManager.h"

namespace {

using Sound = WebPageManagerSoundListCtrl;

// Writes sixteen bytes that begin like a WAV header, with no sound data after them. The content is
// the same whatever the name, so "tune.wav" and "song.mp3" differ in name and extension only. The
// file is closed when the QFile goes out of scope, before the caller uses the path.
CString WriteFile(const TempDir& dir, const QString& name)
{
    QFile file(dir.File(name));
    file.open(QIODevice::WriteOnly);
    file.write("RIFF....WAVEfmt ");
    return CString(dir.File(name));
}

// Attaches a sound straight to the page's properties, without the dialog or a command. An empty
// output name leaves the output to be called after the sound file, as "tune.wav" in the first test
// shows. ASSERT_TRUE needs a void function and returns from this helper only, so the calling test
// goes on.
void GiveSound(DornelDoc& document, int spread, const CString& path, const CString& outputName)
{
    auto resource = document.GetResourceManager()->FindOrImportResource(path, true, RUNTIME_CLASS(SoundResource));
    ASSERT_TRUE(resource);
    WebOutputFile output;
    output.SetExplicitName(outputName);
    document.GetSpread(spread)->GetPageProperties()->SetSound(ResourceOutputPair(resource, &output));
}

// The document member must stay declared before the dialog: members are initialised in the order
// of declaration, and the dialog is built from the document's address.
struct OpenPage
{
    explicit OpenPage(SiteManagerSite& site) : document(site.GetDocument()), dialog(&document, nullptr, 0, 5)
    {
        dialog.InitDialog();
        dialog.show();
        QApplication::processEvents();
        list = static_cast<WebPageManagerSound*>(dialog.GetCurrentPage())->GetSoundList();
    }
    int RowOf(int spreadIndex) const
    {
        for (int row = 0; row < list->GetRowCount(false); ++row)
            if (document.GetSpreadIndex(list->GetRowSpread(row), false) == spreadIndex)
                return row;
        return -1;
    }
    // As a choice in the row's sound file combo would.
    void Choose(int spreadIndex, const CString& path)
    {
        // The spread must have a row, because the index is used unchecked. The sound is switched
        // first and the cell marked as modified after it, and the tests then leave the page to
        // have the choice written.
        const int row = RowOf(spreadIndex);
        list->SwitchSound(row, true, path);
        list->GetRowCells(row)[Sound::SoundFileColumn].modified = 1;
    }
    DornelDoc& document;
    WebSiteManager dialog;
    Sound* list = nullptr;
};

// Looks the sound up in the document at every call, so a check made after a page change sees what
// is stored then.
const ResourceOutputPair& SoundOf(DornelDoc& document, int spread)
{
    return document.GetSpread(spread)->GetPageProperties()->GetSound();
}

} // namespace

TEST(WebPageSoundListTest, APageWithoutSoundShowsNoneWithItsOptionsGreyedAndEmbedTicked)
{
    WebSiteManager::ResetRemembered();
    SiteManagerSite site;
    TempDir files;
    // Gives spread 1 a sound, so the list has a row with one beside the row of spread 0 without
    // one.
    GiveSound(site.GetDocument(), 1, WriteFile(files, QStringLiteral("tune.wav")), CString());
    OpenPage open(site);
    const int home = open.RowOf(0);
    const CellState* cells = open.list->GetRowCells(home);
    EXPECT_EQ(open.list->GetItemText(home, Sound::SoundFileColumn).ToQString(), u"None");
    EXPECT_EQ(open.list->GetItemText(home, Sound::ExportColumn).ToQString(), u"None");
    EXPECT_EQ(cells[Sound::EmbedColumn].value, 1);
    // IncludeColumn is left out of this list, as this loop covers the cells that depend on the
    // page having a sound.
    for (int column : {Sound::SoundFileColumn, Sound::LoopColumn, Sound::EmbedColumn, Sound::ExportColumn})
        EXPECT_FALSE(cells[column].enabled) << column;
    const int about = open.RowOf(1);
    EXPECT_EQ(open.list->GetRowCells(about)[Sound::IncludeColumn].value, 1);
    EXPECT_EQ(open.list->GetItemText(about, Sound::ExportColumn).ToQString(), u"tune.wav");
    WebSiteManager::ResetRemembered();
}

TEST(WebPageSoundListTest, AMissingSoundFileIsSaidAndNotAttached)
{
    WebSiteManager::ResetRemembered();
    SiteManagerSite site;
    TempDir files;
    // This is a path inside the temporary folder at which no file is written, so loading it has to
    // fail.
    const CString gone(files.File(QStringLiteral("gone.wav")));
    OpenPage open(site);
    open.Choose(1, gone);
    // Must exist before the page is left, because the message appears during that change. No
    // answer is queued, and the test reads just the ID and the text.
    ScriptedMessageBoxes messages;
    open.dialog.SelectPageById(20657);
    ASSERT_EQ(messages.GetShownIds(), std::vector<UINT>{Sound::IDS_FAILED_TO_LOAD});
    EXPECT_TRUE(messages.GetShown()[0].text.ToQString().contains(u"gone.wav"));
    EXPECT_FALSE(SoundOf(open.document, 1).GetResource());
    // A file that fails to load does not hold the user back: the other page opens, unlike after
    // Cancel at the extension question.
    EXPECT_EQ(open.dialog.GetCurrentPage()->GetID(), 20657u);
    WebSiteManager::ResetRemembered();
}

// Three rows are changed so that the one in the middle raises a question. Cancel there splits the
// write: spread 1 is done, while spreads 2 and 3 must stay as they were and keep their marks, so
// that a second attempt can finish them.
TEST(WebPageSoundListTest, CancelAtTheExtensionQuestionKeepsThePageAndTheUnwrittenRows)
{
    WebSiteManager::ResetRemembered();
    SiteManagerSite site;
    TempDir files;
    DornelDoc& document = site.GetDocument();
    const CString wav = WriteFile(files, QStringLiteral("tune.wav"));
    const CString mp3 = WriteFile(files, QStringLiteral("song.mp3"));
    // The explicit output name is what causes the question. Choosing "song.mp3" later clashes with
    // the .wav ending of "tune.wav", and the message proposes "tune.mp3". The rows of spreads 1
    // and 3 have no such name.
    GiveSound(document, 2, wav, CString(u"tune.wav"));
    OpenPage open(site);
    open.Choose(1, wav);  // written before the question
    open.Choose(2, mp3);  // asked about: its output is named .wav
    open.Choose(3, wav);  // after the question
    {
        // The block ends this script of answers before the second one is created for the OK round.
        ScriptedMessageBoxes messages;
        messages.Answer(IDCANCEL);
        open.dialog.SelectPageById(20657);
        ASSERT_EQ(messages.GetShownIds(), std::vector<UINT>{Sound::IDS_EXTENSION_MISMATCH});
        EXPECT_TRUE(messages.GetShown()[0].text.ToQString().contains(u"tune.mp3"));
    }
    EXPECT_EQ(open.dialog.GetCurrentPage()->GetID(), WebPageManagerSound::kTemplateId) << "the user stays";
    EXPECT_TRUE(SoundOf(document, 1).GetResource()) << "the row before was written";
    // The old file is still attached, so the new sound was not stored before the question was
    // answered.
    EXPECT_EQ(SoundOf(document, 2).GetResource()->GetFileName(), wav);
    EXPECT_FALSE(SoundOf(document, 3).GetResource());
    // These marks carry the pending choices over to the next attempt. Nothing is chosen again
    // before the second page change.
    EXPECT_TRUE(open.list->GetRowCells(open.RowOf(2))[Sound::SoundFileColumn].modified);
    EXPECT_TRUE(open.list->GetRowCells(open.RowOf(3))[Sound::SoundFileColumn].modified);

    // OK renames the output and writes the rest.
    ScriptedMessageBoxes messages;
    messages.Answer(IDOK);
    open.dialog.SelectPageById(20657);
    EXPECT_EQ(open.dialog.GetCurrentPage()->GetID(), 20657u);
    ASSERT_TRUE(SoundOf(document, 2).GetResource());
    EXPECT_TRUE(SoundOf(document, 2).GetResource()->GetFileName().ToQString().endsWith(u"song.mp3"));
    // The output keeps its own base name and takes the new ending. It becomes "tune.mp3" and not
    // "song.mp3", although the attached file is "song.mp3".
    EXPECT_EQ(SoundOf(document, 2).GetOutputFile().GetName().ToQString(), u"tune.mp3");
    EXPECT_TRUE(SoundOf(document, 3).GetResource());
    WebSiteManager::ResetRemembered();
}

// Ticks every row but gives a sound to spread 1 alone, then picks a folder from the footer. The
// rows without a sound have no output to move and must still show "None".
TEST(WebPageSoundListTest, TheFootersFolderMovesOnlyTheTickedRowsThatHaveASound)
{
    WebSiteManager::ResetRemembered();
    SiteManagerSite site;
    TempDir files;
    DornelDoc& document = site.GetDocument();
    // The pointer is kept because it serves twice: to find the folder in the chooser's tree, and
    // at the end to check that the output lies in this very directory.
    auto* media = new WebSiteDirectory(document.GetWebRootDir(), CString(u"media"));
    const CString wav = WriteFile(files, QStringLiteral("tune.wav"));
    GiveSound(document, 1, wav, CString());
    OpenPage open(site);
    for (int row = 0; row < open.list->GetRowCount(false); ++row)
        open.list->GetRowCells(row)[Sound::PageColumn].value = 1;
    {
        ScriptedDialogs dialogs;
        dialogs.AnswerOK([media](QWidget& window) {
            // The cast to a reference throws if another kind of window opens, so the answer cannot
            // be given to the wrong dialog unnoticed.
            auto& chooser = dynamic_cast<WebDirBrowserDlg&>(window);
            chooser.GetTree()->setCurrentItem(chooser.GetTree()->FindFolderItem(media));
        });
        open.list->OnDialogChangeMsg(Sound::ExportColumn, nullptr);
        EXPECT_EQ(dialogs.GetRemaining(), 0);
    }
    // The doubled backslash is one character in the text: the cell shows the folder, a backslash
    // and the file name.
    EXPECT_EQ(open.list->GetItemText(open.RowOf(1), Sound::ExportColumn).ToQString(), u"media\\tune.wav");
    EXPECT_EQ(open.list->GetItemText(open.RowOf(0), Sound::ExportColumn).ToQString(), u"None");
    const int steps = site.UndoCount();
    open.dialog.SelectPageById(20657);
    EXPECT_EQ(site.UndoCount(), steps + 1);
    EXPECT_EQ(SoundOf(document, 1).GetOutputFile().GetDirectory(document.GetWebRootDir()), media);
    EXPECT_FALSE(SoundOf(document, 0).GetResource());
    WebSiteManager::ResetRemembered();
}

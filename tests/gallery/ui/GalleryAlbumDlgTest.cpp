// The gallery's album dialog and an album's music dialog.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include "gallery/objects/CGalleryObject.h"
#include "gallery/ui/dialogs/CAlbumListCtrl.h"
#include "gallery/ui/dialogs/CGalleryAlbumDlg.h"
#include "gallery/ui/dialogs/CGalleryAlbumMusicDlg.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"

namespace {

TEST(GalleryAlbumDlg, TheCountIsHeldFrom1To24)
{
    CGalleryObject imageSet;
    imageSet.EnableAlbums(true);
    imageSet.SetNumAlbums(3);
    CGalleryAlbumDlg dialog(imageSet);
    dialog.InitDialog();
    ASSERT_EQ(dialog.GetList()->topLevelItemCount(), 3);
    // Typed values outside the range move to the nearest end, 30 to 24 and 0 to 1, while 7 stays.
    // The edit box is rewritten to the held count and the list gets as many rows.
    for (auto [typed, count] : {std::pair{"30", 24}, std::pair{"0", 1}, std::pair{"7", 7}}) {
        dialog.GetCountEdit()->setText(QString::fromLatin1(typed));
        dialog.OnCountEdited();
        EXPECT_EQ(dialog.GetCount(), count) << typed;
        EXPECT_EQ(dialog.GetCountEdit()->text(), QString::number(count)) << typed;
        EXPECT_EQ(dialog.GetList()->topLevelItemCount(), count) << typed;
    }
    // The last round leaves seven albums. Rows count from 0 and the default titles from 1, so row
    // 6 shows Album_7.
    EXPECT_EQ(dialog.GetList()->GetCellText(6, 0), QStringLiteral("Album_7"));
}

TEST(GalleryAlbumDlg, ADuplicateTitleInOtherCapitalsIsRefused)
{
    CGalleryObject imageSet;
    imageSet.EnableAlbums(true);
    imageSet.SetNumAlbums(2);
    imageSet.GetAlbum(0).SetTitle(u"Harbour");
    CGalleryAlbumDlg dialog(imageSet);
    dialog.InitDialog();
    // Has to exist before the edit ends: it takes the message box that the refusal brings up and
    // keeps its id, so nothing blocks the test.
    ScriptedMessageBoxes boxes;
    dialog.GetList()->EditCell(1, CGalleryAlbumDlg::ColTitle);
    dialog.GetList()->GetEditControl()->setText(QStringLiteral("HARBOUR"));
    // Ends the cell edit, which is when the title is compared with the others; the row then shows
    // its former title again.
    dialog.GetList()->TidyControls();
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{2102});
    EXPECT_EQ(dialog.GetList()->GetCellText(1, 0), QStringLiteral("Album_2"));

    // This edit is not ended by hand. The click on the enable box has to take the typed text over
    // before the list is disabled, or "Beach" would be lost.
    dialog.GetList()->EditCell(1, CGalleryAlbumDlg::ColTitle);
    dialog.GetList()->GetEditControl()->setText(QStringLiteral("Beach"));
    dialog.GetEnableBox()->click();
    EXPECT_FALSE(dialog.IsEnabled());
    EXPECT_FALSE(dialog.GetList()->isEnabled());
    dialog.GetEnableBox()->click();
    EXPECT_EQ(dialog.GetList()->GetCellText(1, 0), QStringLiteral("Beach"))
        << "switching off keeps the titles";

    // A second, untouched gallery receives the result, so every value checked on it must have come
    // from the dialog.
    CGalleryObject applied;
    dialog.ApplyTo(applied);
    EXPECT_TRUE(applied.AreAlbumsEnabled());
    EXPECT_EQ(applied.GetNumAlbums(), 2);
    EXPECT_EQ(applied.GetAlbum(1).GetTitle().ToQString(), QStringLiteral("Beach"));
}

TEST(GalleryAlbumMusicDlg, UntickingClearsTheFileAndTheCaption)
{
    QTemporaryDir dir;
    const QString tune = dir.filePath("tune.mp3");
    QFile file(tune);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The tune stays an empty file; the test needs a path that exists and no sound.
    file.close();
    for (bool ticked : {true, false}) {
        CGalleryAlbumMusicDlg dialog(CString(tune), u"Waves");
        ScriptedDialogs dialogs;
        // The action runs while the dialog is open, and the dialog is then closed with OK. The
        // results are therefore read after the modal run has returned.
        dialogs.AnswerOK([&](QWidget&) {
            EXPECT_TRUE(dialog.GetCaptionEdit()->isEnabled());
            dialog.GetAddMusicBox()->setChecked(ticked);
            // Called by hand because setChecked does not emit clicked, so a handler tied to that
            // signal would not run.
            dialog.UpdateControls();
            EXPECT_EQ(dialog.GetCaptionEdit()->isEnabled(), ticked);
        });
        ASSERT_EQ(DialogService::RunModal(dialog), IDOK);
        CString chosen;
        CString caption;
        dialog.GetResult(chosen, caption);
        EXPECT_EQ(chosen.ToQString(), ticked ? tune : QString());
        EXPECT_EQ(caption.ToQString(), ticked ? QStringLiteral("Waves") : QString());
    }
}

} // namespace

// The label, music and media dialogs of the gallery settings, offscreen
// through the dialog and message services.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "gallery/ui/dialogs/CFlashPhotoGalleryMusicDlg.h"
#include "gallery/ui/dialogs/CGallerySlideMediaDlg.h"
#include "gallery/ui/dialogs/CGalleryTextLabelDlg.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/VUIEditableListCtrl.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/FileDialogService.h"
#include "platform/ui/services/MessageBoxService.h"

namespace {

TEST(GalleryTextLabelDlg, TwelveLabelsKeepNineAndACommaIsStripped)
{
    // Twelve labels come in, with an empty field after b. Skipping that field puts c in row 2, and
    // the nine rows then end at i, so j, k and l are dropped.
    CGalleryTextLabelDlg dialog(u"a,b,,c,d,e,f,g,h,i,j,k,l", CGalleryTextLabelDlg::GalleryLabels);
    ScriptedDialogs dialogs;
    dialogs.AnswerOK([&](QWidget&) {
        VUIEditableListCtrl& list = *dialog.GetList();
        ASSERT_EQ(list.topLevelItemCount(), 9);
        EXPECT_EQ(list.GetCellText(2, 0), QStringLiteral("c")) << "an empty field gives no label";
        EXPECT_EQ(list.GetCellText(0, 1), QStringLiteral("Used for the left button in the album screen"));
        list.EditCell(1, 0);
        // The text stays in the open cell editor, so the expected result also depends on OK taking
        // over an unfinished edit. A comma separates labels in the joined string; left in, it
        // would make two labels out of this one when the string is next split.
        list.GetEditControl()->setText(QStringLiteral(" Next, please "));
    });
    ASSERT_EQ(DialogService::RunModal(dialog), IDOK);
    EXPECT_EQ(dialog.GetText().ToQString(), QStringLiteral("a,Next please,c,d,e,f,g,h,i"));
}

TEST(GalleryTextLabelDlg, TheEightTooltipsOfAJavaScriptGalleryAreTrimmed)
{
    // Only two entries are filled, yet the list must show eight rows. The dialog gets the address
    // of this array and writes the result back into it, so the array has to outlive the dialog.
    CGalleryTextLabelDlg::Tooltips tooltips{u"Back", u"Previous"};
    CGalleryTextLabelDlg dialog(&tooltips);
    ScriptedDialogs dialogs;
    dialogs.AnswerOK([&](QWidget&) {
        VUIEditableListCtrl& list = *dialog.GetList();
        ASSERT_EQ(list.topLevelItemCount(), 8);
        EXPECT_EQ(list.GetCellText(7, 1), QStringLiteral("Appears over the thumbnail forward button"));
        list.EditCell(7, 0);
        list.GetEditControl()->setText(QStringLiteral("  More, pictures "));
    });
    ASSERT_EQ(DialogService::RunModal(dialog), IDOK);
    EXPECT_EQ(tooltips[0].ToQString(), QStringLiteral("Back"));
    EXPECT_EQ(tooltips[7].ToQString(), QStringLiteral("More, pictures")) << "tooltips may hold commas";
}

TEST(FlashPhotoGalleryMusicDlg, AMissingFileAsksAndUntickingClears)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("gone.mp3");
    {
        CFlashPhotoGalleryMusicDlg dialog{CString(missing)};
        ScriptedMessageBoxes boxes;
        // The answers are used in order: Cancel meets the click made inside the script, OK meets
        // the scripted IDOK that follows it. That is why 1111 is expected twice.
        boxes.Answer(IDCANCEL);
        boxes.Answer(IDOK);
        ScriptedDialogs dialogs;
        dialogs.Answer(IDOK, [&](QWidget&) {
            EXPECT_TRUE(dialog.GetAddMusicBox()->isChecked());
            // The button is looked up by object name, which is the decimal text of its command ID.
            QPushButton* ok = dialog.findChild<QPushButton*>(QString::number(IDOK));
            ASSERT_NE(ok, nullptr);
            ok->click();
            EXPECT_FALSE(dialog.IsEnded()) << "Cancel keeps the dialog open";
        });
        ASSERT_EQ(DialogService::RunModal(dialog), IDOK);
        EXPECT_EQ(boxes.GetShownIds(), (std::vector<UINT>{1111, 1111}));
        EXPECT_TRUE(boxes.GetShown()[0].text.ToQString().contains(missing));
        EXPECT_TRUE(dialog.GetMusicFile().IsEmpty()) << "OK goes on without music";
    }
    // An empty file is enough here, since the path only has to exist.
    const QString present = dir.filePath("tune.mp3");
    QFile file(present);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    for (bool ticked : {true, false}) {
        CFlashPhotoGalleryMusicDlg dialog{CString(present)};
        ScriptedDialogs dialogs;
        dialogs.AnswerOK([&](QWidget&) {
            dialog.GetAddMusicBox()->setChecked(ticked);
            // Calling setChecked from code emits no clicked signal, so the controls are refreshed
            // explicitly before the edit's state is checked.
            dialog.UpdateControls();
            EXPECT_EQ(dialog.GetFileEdit()->isEnabled(), ticked);
        });
        ASSERT_EQ(DialogService::RunModal(dialog), IDOK);
        // Both rounds start from the same valid path, so an empty result in the second comes from
        // the cleared tick alone. A null QString compares equal to an empty one.
        EXPECT_EQ(dialog.GetMusicFile().ToQString(), ticked ? present : QString()) << ticked;
    }
}

TEST(GallerySlideMediaDlg, AnAddressIsAskedForAndRememberedFirst)
{
    for (auto [type, warning] : {std::pair{1, 2780u}, std::pair{2, 2779u}}) {
        CGallerySlideMediaDlg dialog(0, CString());
        ScriptedMessageBoxes boxes;
        ScriptedDialogs dialogs;
        // The init-capture copies type because C++17 lambdas cannot capture a structured binding
        // directly.
        dialogs.Answer(IDOK, [&, type = type](QWidget&) { dialog.GetChoice(type)->click(); });
        // With no address entered, RunModal must not return IDOK: the warning for the chosen type
        // is recorded and the run ends in a logic_error.
        EXPECT_THROW(DialogService::RunModal(dialog), std::logic_error);
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{warning});
    }
    // Each round uses a new dialog object, so the remembered addresses must live outside the
    // dialog. Six are entered to overflow the list of five: feed6 ends up first, feed2 last, and
    // feed1 falls out.
    for (int i = 1; i <= 6; ++i) {
        CGallerySlideMediaDlg dialog(1, CString(QStringLiteral("https://example.org/feed%1.xml").arg(i)));
        ScriptedDialogs dialogs;
        dialogs.AnswerOK();
        ASSERT_EQ(DialogService::RunModal(dialog), IDOK);
        EXPECT_EQ(dialog.GetMediaType(), 1);
        EXPECT_EQ(dialog.GetUrl().ToQString(), QStringLiteral("https://example.org/feed%1.xml").arg(i));
    }
    CGallerySlideMediaDlg next(0, CString());
    // Initialising without a modal run is enough to fill the box, which holds the history even
    // while type 0 keeps it disabled.
    next.InitDialog();
    EXPECT_TRUE(next.GetChoice(0)->isChecked());
    EXPECT_FALSE(next.GetRssBox()->isEnabled());
    ASSERT_EQ(next.GetRssBox()->count(), 5);
    EXPECT_EQ(next.GetRssBox()->itemText(0), QStringLiteral("https://example.org/feed6.xml"));
    EXPECT_EQ(next.GetRssBox()->itemText(4), QStringLiteral("https://example.org/feed2.xml"));
}

} // namespace

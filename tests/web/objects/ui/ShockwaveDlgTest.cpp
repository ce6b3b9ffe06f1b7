// The Flash dialog and its parameter dialog, offscreen with scripted
// dialogs and file choosers: the movie object they make or edit, and what
// they refuse.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include "../../../platform/common/SwfFixture.h"
#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceHelpers.h"
#include "model/resources/ResourceManager.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/FileDialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/VUIDlgUtils.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "web/objects/MediaObjectLink.h"
#include "web/objects/VideoObject.h"
#include "web/objects/VideoParamPair.h"
#include "web/objects/ui/CShockwaveParamDlg.h"
#include "web/objects/ui/ShockwaveDlg.h"

namespace {

// Finds the OK button by its object name, which is the decimal text of IDOK. The click is handled
// before this returns, so callers can check the messages on the next line.
void PressOk(QWidget& dialog)
{
    dialog.findChild<QPushButton*>(QString::number(IDOK))->click();
}

void Click(ShockwaveDlg& dialog, UINT id)
{
    // The cast is unchecked, so the id must belong to a push button. The check box helpers below
    // rely on their ids in the same way.
    static_cast<QPushButton*>(dialog.GetControl(id))->click();
}

bool Enabled(ShockwaveDlg& dialog, UINT id)
{
    return dialog.GetControl(id)->isEnabled();
}

bool Checked(ShockwaveDlg& dialog, UINT id)
{
    return static_cast<QCheckBox*>(dialog.GetControl(id))->isChecked();
}

void SetChecked(ShockwaveDlg& dialog, UINT id, bool on)
{
    static_cast<QCheckBox*>(dialog.GetControl(id))->setChecked(on);
}

// The next parameter dialog gets the pair.
void AnswerPair(ScriptedDialogs& script, const QString& name, const QString& value)
{
    // Copies name and value into the callback, because it runs later, when the parameter dialog
    // opens, and the references passed in may be dead by then. Call this before the click that
    // opens that dialog.
    script.AnswerOK([=](QWidget& window) {
        auto& pair = static_cast<CShockwaveParamDlg&>(window);
        pair.GetNameEdit()->setText(name);
        pair.GetValueEdit()->setText(value);
    });
}

// Gives each row as name=value in list order, so an empty value shows as "empty=" and one
// comparison covers names, values and order.
QStringList Rows(QTreeWidget* list)
{
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        rows << list->topLevelItem(i)->text(0) + u'=' + list->topLevelItem(i)->text(1);
    return rows;
}

class ShockwaveDlgTest : public ::testing::Test
{
protected:
    // Gives each test its own registry files, so a remembered path cannot come from another test
    // or from the user's own settings.
    void SetUp() override
    {
        VCAppRegistry::Instance()->SetFiles(registryDir.File("user/registry.txt"),
                                            registryDir.File("install/registry.txt"));
    }
    void TearDown() override
    {
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }

    // Replaces any file of the same name, so a test can write one again after deleting it. The
    // QFile closes on return, so the bytes are on disk before the caller uses the path.
    CString Write(const char* name, const QByteArray& bytes)
    {
        QFile file(files.File(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return CString(files.File(name));
    }
    // A header alone is enough of a movie for these tests; it gives a size of 550 by 400.
    CString Movie(const char* name = "movie.swf") { return Write(name, MakeSwfHeader(550, 400, false)); }

    DornelDoc& Doc() { return fixture.GetDocument(); }

    TempDir registryDir;
    TempDir files;
    DocumentFixture fixture;
};

} // namespace

// Covers a new movie from the defaults to the finished object. The callback checks the starting
// values, lets OK fail twice, then fills in the movie, a file and two parameters.
TEST_F(ShockwaveDlgTest, ANewMovieTakesItsFileParametersAndTheDefaultDisplay)
{
    const CString movie = Movie();
    const CString sound = Write("loop.mp3", "sound");
    ShockwaveDlg dialog(&Doc(), nullptr);
    ScriptedDialogs script;
    ScriptedMessageBoxes boxes;
    ScriptedFileDialogs chooser;
    script.AnswerOK([&](QWidget& window) {
        EXPECT_EQ(static_cast<QComboBox*>(dialog.GetControl(ShockwaveDlg::IDC_QUALITY))->currentText(), "High");
        EXPECT_EQ(static_cast<QComboBox*>(dialog.GetControl(ShockwaveDlg::IDC_ALIGNMENT))->currentText(), "Center");
        EXPECT_EQ(static_cast<QComboBox*>(dialog.GetControl(ShockwaveDlg::IDC_SCALE))->currentText(), "ShowAll");
        EXPECT_TRUE(Checked(dialog, ShockwaveDlg::IDC_START));
        EXPECT_TRUE(Checked(dialog, ShockwaveDlg::IDC_LIVE_CONNECT));
        EXPECT_FALSE(Checked(dialog, ShockwaveDlg::IDC_LOOP));
        EXPECT_TRUE(Checked(dialog, ShockwaveDlg::IDC_EMBED_MOVIE));
        // A refused OK leaves the dialog open, so the callback can go on: first with no path at
        // all, then with gone.swf, which is never written.
        PressOk(window);
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{ShockwaveDlg::IDS_NO_MOVIE}) << "no path";
        dialog.GetFileCombo()->setEditText(files.File("gone.swf"));
        PressOk(window);
        EXPECT_EQ(boxes.GetShownIds().back(), UINT(ShockwaveDlg::IDS_FILE_MISSING));
        chooser.AnswerPath(movie);
        Click(dialog, ShockwaveDlg::IDC_BROWSE);
        EXPECT_EQ(dialog.GetFileCombo()->currentText(), movie.ToQString());
        chooser.AnswerPaths({sound});
        Click(dialog, ShockwaveDlg::IDC_ADD_FILES);
        EXPECT_EQ(dialog.GetFileList()->item(0)->text(), QStringLiteral("loop.mp3"));
        // Queued while the main dialog's own callback is running; the click below opens the
        // parameter dialog and uses up this answer. The markup and quotes in the value must come
        // through unchanged, both in the list and in the object.
        AnswerPair(script, QStringLiteral("quality"), QStringLiteral("<b>'x'</b>"));
        Click(dialog, ShockwaveDlg::IDC_ADD_PARAM);
        AnswerPair(script, QStringLiteral("empty"), QString());
        Click(dialog, ShockwaveDlg::IDC_ADD_PARAM);
        EXPECT_EQ(Rows(dialog.GetParamList()), (QStringList{"quality=<b>'x'</b>", "empty="}));
        // Entry 2 of the scale box is the one that gives ScaleExactFit in the object below.
        static_cast<QComboBox*>(dialog.GetControl(ShockwaveDlg::IDC_SCALE))->setCurrentIndex(2);
        SetChecked(dialog, ShockwaveDlg::IDC_START, false);
        SetChecked(dialog, ShockwaveDlg::IDC_TRANSPARENT, true);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    std::unique_ptr<VideoObject> made(dialog.CreateObject());
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->GetIsShockwaveFile());
    ASSERT_TRUE(made->GetMediaFile());
    EXPECT_EQ(made->GetMediaFile()->GetFileName(), movie);
    EXPECT_TRUE(made->GetMediaFile()->IsEmbedded());
    // The icon must be the very bitmap object that GetSwfPlaceholderBitmap returns, not a copy of
    // it.
    EXPECT_EQ(made->GetIconResource(), GetSwfPlaceholderBitmap().get());
    EXPECT_EQ(made->GetDisplayType(), 4) << "not started on load";
    EXPECT_TRUE(made->GetIsTransparentBackground());
    EXPECT_EQ(made->GetShockScaleMode(), VideoObject::ScaleExactFit);
    EXPECT_EQ(made->GetShockQuality(), VideoObject::QualityHigh);
    ASSERT_EQ(made->GetParamCount(), 2);
    EXPECT_EQ(made->GetParam(0)->GetValue().ToQString(), QStringLiteral("<b>'x'</b>"));
    EXPECT_TRUE(made->GetParam(1)->GetValue().IsEmpty()) << "an empty value is allowed";
    ASSERT_EQ(made->GetVideoResources().GetSize(), 1);
    EXPECT_EQ(made->GetVideoResources()[0]->GetFileName(), sound);
    // Only the accepted movie is remembered; gone.swf, which was refused on the way, must not be
    // in the history.
    EXPECT_EQ(VUIDlgUtils::LoadHistory(CString(u"Web"), CString(u"SWFHistory%d")), std::vector<CString>{movie});
}

// Starts from the parameters a, b and c, checks the buttons for five selections, then deletes and
// edits rows. The dialog is cancelled, so the object must come out as it went in.
TEST_F(ShockwaveDlgTest, AParameterNeedsANameAndTheButtonsFollowTheSelection)
{
    VideoObject movie;
    movie.SetIsShockwaveFile(true);
    for (const char* name : {"a", "b", "c"})
        movie.AddParam(new VideoParamPair(CString(QString::fromLatin1(name)), CString(u"1")));
    ShockwaveDlg dialog(&Doc(), &movie);
    ScriptedDialogs script;
    ScriptedMessageBoxes boxes;
    script.AnswerCancel([&](QWidget&) {
        QTreeWidget* list = dialog.GetParamList();
        // Each entry lists the selected rows and the buttons they should enable. Editing and
        // moving need exactly one row: row 0 cannot go up and row 2, the last, cannot go down.
        // With rows 0 and 2 selected, just deleting is left.
        const struct
        {
            std::vector<int> rows;
            bool edit, remove, up, down;
        } states[] = {
            {{}, false, false, false, false},
            {{0}, true, true, false, true},
            {{1}, true, true, true, true},
            {{2}, true, true, true, false},
            {{0, 2}, false, true, false, false},
        };
        for (const auto& state : states) {
            SCOPED_TRACE(state.rows.size());
            // setSelected can add to a selection, so the previous entry's rows must be cleared
            // first.
            list->clearSelection();
            for (int row : state.rows)
                list->topLevelItem(row)->setSelected(true);
            EXPECT_EQ(Enabled(dialog, ShockwaveDlg::IDC_EDIT_PARAM), state.edit);
            EXPECT_EQ(Enabled(dialog, ShockwaveDlg::IDC_DELETE_PARAM), state.remove);
            EXPECT_EQ(Enabled(dialog, ShockwaveDlg::IDC_PARAM_UP), state.up);
            EXPECT_EQ(Enabled(dialog, ShockwaveDlg::IDC_PARAM_DOWN), state.down);
        }
        // Relies on the last table entry, which leaves rows 0 and 2 selected; deleting them takes
        // a and c and leaves b. An entry added after it would change what is deleted here.
        Click(dialog, ShockwaveDlg::IDC_DELETE_PARAM);
        EXPECT_EQ(Rows(list), QStringList{"b=1"}) << "both selected rows go";
        list->topLevelItem(0)->setSelected(true);
        // An empty name is refused and the name gets the focus back.
        script.AnswerOK([&](QWidget& window) {
            auto& pair = static_cast<CShockwaveParamDlg&>(window);
            EXPECT_EQ(pair.GetNameEdit()->text(), QStringLiteral("b"));
            pair.GetNameEdit()->clear();
            // This OK comes from inside the callback and is refused for the empty name. Once the
            // callback has typed a new name, the scripted OK closes the parameter dialog.
            PressOk(window);
            EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{CShockwaveParamDlg::IDS_NAME_MISSING});
            pair.GetNameEdit()->setText(QStringLiteral("renamed"));
        });
        Click(dialog, ShockwaveDlg::IDC_EDIT_PARAM);
        EXPECT_EQ(Rows(list), QStringList{"renamed=1"});
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The list on screen was down to one renamed row, yet the object still has its three
    // parameters, so the dialog must work on a copy of them.
    EXPECT_EQ(movie.GetParamCount(), 3) << "the dialog changes nothing of the object";
}

// The movie's data is held in the document, so the dialog must accept a path whose file is gone as
// long as the path is not changed.
TEST_F(ShockwaveDlgTest, AnEmbeddedMovieWhoseFileWentIsKeptWhenThePathStays)
{
    const CString path = Movie("kept.swf");
    // Imported with embedding on, while the file still exists; it may be removed only after this.
    Kernel::CPtr<VorelGDI::DocResource> stored =
        Doc().GetResourceManager()->FindOrImportResource(path, true, RUNTIME_CLASS(FileResource));
    ASSERT_TRUE(stored);
    VideoObject movie;
    movie.SetIsShockwaveFile(true);
    movie.SetShockAlignment(VideoObject::AlignBottomRight);
    MediaObjectLink::LinkToFile(movie, stored.get());
    ASSERT_TRUE(QFile::remove(path.ToQString()));
    ShockwaveDlg dialog(&Doc(), &movie);
    ScriptedDialogs script;
    // The callback reads the controls and changes none, because keeping the stored movie depends
    // on the path staying as it was.
    script.AnswerOK([&](QWidget&) {
        EXPECT_EQ(dialog.GetFileCombo()->currentText(), path.ToQString());
        EXPECT_EQ(static_cast<QComboBox*>(dialog.GetControl(ShockwaveDlg::IDC_ALIGNMENT))->currentText(),
                  "BottomRight");
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    std::unique_ptr<VideoObject> made(dialog.CreateObject());
    ASSERT_TRUE(made);
    // Compares pointers: the new object must use the same stored resource, not a second import of
    // it.
    EXPECT_EQ(made->GetMediaFile(), stored.get()) << "the embedded movie is reused";
    EXPECT_EQ(made->GetShockAlignment(), VideoObject::AlignBottomRight);
}

// Adds two files and deletes one of them behind the dialog's back. In the linked pass OK is
// refused until the missing file is taken off the list; in the embedded pass OK goes through and
// the file is dropped with a message.
TEST_F(ShockwaveDlgTest, MissingLinkedFilesAreListedAndMissingEmbeddedOnesLeftOut)
{
    const CString movie = Movie();
    const CString kept = Write("kept.txt", "data");
    for (const bool embed : {false, true}) {
        SCOPED_TRACE(embed);
        ShockwaveDlg dialog(&Doc(), nullptr);
        ScriptedDialogs script;
        ScriptedMessageBoxes boxes;
        ScriptedFileDialogs chooser;
        script.AnswerOK([&](QWidget& window) {
            dialog.GetFileCombo()->setEditText(movie.ToQString());
            // gone.txt is written again in each pass, because the chooser has to return a file
            // that exists. It is removed after being added, so it is listed but missing.
            chooser.AnswerPaths({kept, Write("gone.txt", "data")});
            Click(dialog, ShockwaveDlg::IDC_ADD_FILES);
            QFile::remove(files.File("gone.txt"));
            SetChecked(dialog, ShockwaveDlg::IDC_EMBED_FILES, embed);
            // Leaves the callback, not the test; the scripted OK then follows with the missing
            // file still in the list.
            if (embed)
                return;
            PressOk(window);
            // ASSERT, because the next line reads the first message and there has to be one.
            ASSERT_EQ(boxes.GetShownIds(), std::vector<UINT>{ShockwaveDlg::IDS_FILES_MISSING});
            const QString text = boxes.GetShown()[0].text.ToQString();
            EXPECT_TRUE(text.endsWith(files.File("gone.txt") + QStringLiteral("\r\n"))) << text.toStdString();
            EXPECT_FALSE(text.contains(QStringLiteral("kept.txt")));
            // The test selects no row itself, so this deletes whatever the dialog has selected.
            // The result below holds kept.txt alone, so that has to be gone.txt.
            Click(dialog, ShockwaveDlg::IDC_DELETE_FILE);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        std::unique_ptr<VideoObject> made(dialog.CreateObject());
        ASSERT_TRUE(made);
        ASSERT_EQ(made->GetVideoResources().GetSize(), 1);
        EXPECT_EQ(made->GetVideoResources()[0]->GetFileName(), kept);
        // Checked after CreateObject, so a message shown while the object is made counts too. The
        // linked pass ends on the refusal, the embedded pass on the failed load.
        EXPECT_EQ(boxes.GetShownIds().back(),
                  UINT(embed ? ShockwaveDlg::IDS_FAILED_TO_LOAD : ShockwaveDlg::IDS_FILES_MISSING));
    }
}

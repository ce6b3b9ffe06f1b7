/*
 * Tests file dialogs on two levels. At the upper one DoModal hands a VCFileDialog to whichever
 * runner is installed, and ScriptedFileDialogs takes that place to answer from a queue and keep
 * copies of what was asked. At the lower one FileDialogService turns the same description into a
 * QFileDialog: Configure alone lets a test inspect the window, while Run blocks, so a timer set
 * beforehand acts as the user inside its event loop. Several tests find Qt's inner widgets by
 * object name, and folder listings and previews arrive late, so these are waited for.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <QApplication>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/FileDialogService.h"
#include "platform/ui/services/FilePreviewPane.h"
#include "support/TempDir.h"

namespace {

// Pairs of description and patterns, parted by bars and closed by a double bar. Filters count from
// 0, so 1 is All Pictures and 2 is All Files.
const CString kPictureFilter(u"PNG files (*.png)|*.png|All Pictures|*.png;*.jpg;*.jpeg|All Files (*.*)|*.*||");

CString MakeFile(const TempDir& dir, const QString& name)
{
    QFile file(dir.File(name));
    // An ASSERT cannot be used in a function that returns a value, so a failed open is reported
    // and the test goes on.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    return CString(dir.File(name));
}

// Runs the event loop until the condition holds; false after the time.
template <typename Condition>
bool WaitFor(Condition condition, int milliseconds = 10000)
{
    QElapsedTimer clock;
    clock.start();
    // The condition is looked at before the clock, so one that already holds returns true without
    // running any events.
    while (!condition()) {
        if (clock.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

} // namespace

TEST(FileDialog, ScriptedAnswersAreChosenAndWhatWasAskedIsRecorded)
{
    TempDir dir;
    const CString picture = MakeFile(dir, QStringLiteral("found.png"));
    ScriptedFileDialogs script;
    // Answers are used in the order they were queued: the first DoModal gets the path with filter
    // 1, the second the cancel.
    script.AnswerPath(picture, 1);
    script.AnswerCancel();

    // The extension is given with its dot but recorded without it, as png.
    VCFileDialog open(true, CString(u".png"), CString(u"missing.png"), OFN_FILEMUSTEXIST, kPictureFilter);
    open.SetTitle(CString(u"Select file name"));
    open.SetInitialDir(CString(dir.Path() + '/'));
    ASSERT_EQ(open.DoModal(), IDOK);
    EXPECT_EQ(open.GetPathName(), picture);
    EXPECT_EQ(open.GetSelectedFilterIndex(), 1);

    VCFileDialog second(true);
    EXPECT_EQ(second.DoModal(), IDCANCEL);
    EXPECT_TRUE(second.GetPathName().IsEmpty());
    EXPECT_EQ(script.GetRemaining(), 0);

    ASSERT_EQ(script.GetAsked().size(), 2u);
    const VCFileDialog& asked = script.GetAsked()[0];
    EXPECT_TRUE(asked.IsOpenDialog());
    EXPECT_EQ(asked.GetDefaultExtension(), CString(u"png"));
    EXPECT_EQ(asked.GetFileName(), CString(u"missing.png"));
    // Comparing with the plain number also holds OFN_FILEMUSTEXIST to its Windows value, 0x1000.
    EXPECT_EQ(asked.GetFlags(), DWORD(4096));
    EXPECT_EQ(asked.GetTitle(), CString(u"Select file name"));
    EXPECT_EQ(asked.GetInitialDir(), CString(dir.Path() + '/'));
    ASSERT_EQ(asked.GetFilters().size(), 3u);
    EXPECT_EQ(asked.GetFilters()[1].description, CString(u"All Pictures"));
    EXPECT_EQ(asked.GetFilters()[1].patterns, CString(u"*.png;*.jpg;*.jpeg"));
    // The copy shows the dialog as it opened, before the answer.
    EXPECT_TRUE(asked.GetResults().empty());
}

TEST(FileDialog, ScriptsRefuseWhatTheWindowWouldRefuse)
{
    TempDir dir;
    const CString absent(dir.File(QStringLiteral("absent.png")));
    ScriptedFileDialogs script;

    // An open dialog that requires an existing file never closes on a
    // missing one; a save dialog takes a new name.
    script.AnswerPath(absent);
    VCFileDialog mustExist(true, CString(), CString(), OFN_FILEMUSTEXIST | OFN_HIDEREADONLY);
    // The refusal is an exception and not a cancel, so a test that scripts an impossible answer
    // cannot pass unnoticed.
    EXPECT_THROW(mustExist.DoModal(), std::logic_error);
    script.AnswerPath(absent);
    VCFileDialog save(false);
    EXPECT_EQ(save.DoModal(), IDOK);
    EXPECT_EQ(save.GetPathName(), absent);

    // One path only, unless the dialog takes several.
    const CString a = MakeFile(dir, QStringLiteral("a.png"));
    const CString b = MakeFile(dir, QStringLiteral("b.png"));
    // The same two paths are queued twice: the dialog without OFN_ALLOWMULTISELECT refuses them,
    // the one with it takes both.
    script.AnswerPaths({a, b});
    VCFileDialog single(true);
    EXPECT_THROW(single.DoModal(), std::logic_error);
    script.AnswerPaths({a, b});
    VCFileDialog multiple(true, CString(), CString(), OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST);
    ASSERT_EQ(multiple.DoModal(), IDOK);
    EXPECT_EQ(multiple.GetResults(), (std::vector<CString>{a, b}));
    // With several results, GetPathName gives the first.
    EXPECT_EQ(multiple.GetPathName(), a);

    // Nothing queued is a fault of the test, not a hang.
    VCFileDialog unanswered(true);
    // Four answers were queued and four dialogs have run, so a refused answer counts as used too.
    EXPECT_THROW(unanswered.DoModal(), std::logic_error);
}

TEST(FileDialog, NestedScriptsAnswerInTurnAndNoRunnerCancels)
{
    // The test needs a start without a runner; one left installed by another test would answer the
    // first dialog.
    ASSERT_EQ(VCFileDialog::GetRunner(), nullptr);
    VCFileDialog dialog(false);
    // Without a runner DoModal returns IDCANCEL at once instead of waiting for a user.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    {
        ScriptedFileDialogs outer;
        // The dialog is a save dialog, so the scripted paths need not exist.
        outer.AnswerPath(CString(u"/tmp/outer.txt"));
        {
            ScriptedFileDialogs inner;
            inner.AnswerPath(CString(u"/tmp/inner.txt"));
            // The inner script is asked while it lives, and its end puts the outer one back. The
            // same dialog runs twice, and the second path replaces the first.
            ASSERT_EQ(dialog.DoModal(), IDOK);
            EXPECT_EQ(dialog.GetPathName(), CString(u"/tmp/inner.txt"));
        }
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.GetPathName(), CString(u"/tmp/outer.txt"));
    }
    EXPECT_EQ(VCFileDialog::GetRunner(), nullptr);
}

TEST(FileDialog, FilterTextsBecomeQtFilters)
{
    struct Case
    {
        const char16_t* text;
        QStringList expected;
    };
    // Semicolons become spaces and blanks around patterns go, so "*.png; *.jpg" turns into "*.png
    // *.jpg". The pattern *.* becomes a single star, which also matches names without a dot.
    const Case cases[] = {
        // The description stands whole before the real patterns.
        {u"PNG files (*.png)|*.png||", {"PNG files (*.png) (*.png)"}},
        {u"Pictures (*.png)|*.png;*.gif||", {"Pictures (*.png) (*.png *.gif)"}},
        {u"All Pictures|*.png; *.jpg|All Files (*.*)|*.*||", {"All Pictures (*.png *.jpg)", "All Files (*.*) (*)"}},
        // Reading stops at the empty description; a lone text is dropped.
        {u"Text|*.txt||Later|*.later||", {"Text (*.txt)"}},
        {u"Dangling", {}},
        {u"", {}},
    };
    for (const Case& c : cases) {
        VCFileDialog dialog(true, CString(), CString(), 0, CString(c.text));
        EXPECT_EQ(FileDialogService::NameFilters(dialog), c.expected) << QString::fromUtf16(c.text).toStdString();
    }
}

TEST(FileDialog, TheWindowIsSetUpFromTheDialog)
{
    TempDir dir;
    struct Case
    {
        bool open;
        DWORD flags;
        QFileDialog::FileMode mode;
        bool confirmOverwrite;
    };
    // ExistingFile and ExistingFiles come from the flags: an open dialog without OFN_FILEMUSTEXIST
    // gets AnyFile, as a save dialog does. The overwrite question follows OFN_OVERWRITEPROMPT
    // alone.
    const Case cases[] = {
        {true, OFN_FILEMUSTEXIST, QFileDialog::ExistingFile, false},
        {true, OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST, QFileDialog::ExistingFiles, false},
        {true, OFN_HIDEREADONLY, QFileDialog::AnyFile, false},
        {false, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, QFileDialog::AnyFile, true},
        {false, OFN_HIDEREADONLY, QFileDialog::AnyFile, false},
    };
    for (const Case& c : cases) {
        VCFileDialog dialog(c.open, CString(u"png"), CString(u"picture.png"), c.flags, kPictureFilter);
        dialog.SetTitle(CString(u"Select file name"));
        dialog.SetInitialDir(CString(dir.Path()));
        // Counted from 0, this picks the third filter, All Files.
        dialog.SetSelectedFilter(2);
        QFileDialog window;
        // Keeps Qt's own dialog in use, so that the settings do not depend on a platform's native
        // one.
        window.setOption(QFileDialog::DontUseNativeDialog);
        FileDialogService::Configure(window, dialog);
        EXPECT_EQ(window.acceptMode(), c.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        EXPECT_EQ(window.fileMode(), c.mode);
        // Qt's option says when not to ask, hence the negation.
        EXPECT_EQ(!window.testOption(QFileDialog::DontConfirmOverwrite), c.confirmOverwrite);
        EXPECT_EQ(window.defaultSuffix(), QStringLiteral("png"));
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Select file name"));
        // Both sides go through absolutePath, so a difference in spelling alone does not fail the
        // test.
        EXPECT_EQ(window.directory().absolutePath(), QDir(dir.Path()).absolutePath());
        EXPECT_EQ(window.nameFilters().size(), 3);
        // The window names the filter by its description as shown, without the "(*)" that
        // NameFilters puts after it.
        EXPECT_EQ(window.selectedNameFilter(), QStringLiteral("All Files (*.*)"));
    }
}

// The type box shows each description as the caller wrote it, whole, and
// chooses files by the real patterns: a filter of many patterns, or a long
// description, is not cut by the box.
TEST(FileDialog, TheTypeBoxShowsTheDescriptionsWhole)
{
    TempDir dir;
    MakeFile(dir, QStringLiteral("a.png"));
    MakeFile(dir, QStringLiteral("b.gif"));
    MakeFile(dir, QStringLiteral("c.txt"));
    // The cases that could be cut short: a description that already holds a pattern, a short one
    // with sixteen patterns, and one far longer than its single pattern.
    const CString filter(u"PNG files (*.png)|*.png|"
                         u"All Pictures|*.png;*.jpg;*.jpeg;*.jpe;*.jfif;*.gif;*.bmp;*.dib;*.tif;*.tiff;*.ico;*.webp;"
                         u"*.tga;*.wmf;*.emf;*.pcd|"
                         u"Pictures in every format the program reads, placed as they are on the page|*.gif|"
                         u"All Files (*.*)|*.*||");
    const QStringList shown = {"PNG files (*.png)", "All Pictures",
                               "Pictures in every format the program reads, placed as they are on the page",
                               "All Files (*.*)"};
    VCFileDialog dialog(true, CString(u"png"), CString(), OFN_FILEMUSTEXIST, filter);
    dialog.SetInitialDir(CString(dir.Path()));
    // The widths are thus measured in a window that carries an extra control as well.
    dialog.SetCheckBox(CString(u"Embed Picture"), false);
    for (int selected = 0; selected < int(shown.size()); ++selected) {
        SCOPED_TRACE(selected);
        dialog.SetSelectedFilter(selected);
        QFileDialog window;
        FileDialogService::Configure(window, dialog);
        window.show();
        // The box gets its real width once the window is shown and laid out; measured earlier, the
        // width would mean nothing.
        QCoreApplication::processEvents();
        // This is the object name Qt uses inside its own dialog, so a missing box ends the test
        // before the pointer is used.
        auto* types = window.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        QStringList items;
        for (int i = 0; i < types->count(); ++i)
            items << types->itemText(i);
        EXPECT_EQ(items, shown);
        EXPECT_EQ(types->currentText(), shown[selected]);
        EXPECT_EQ(types->currentIndex(), selected);
        // QComboBox fills its style option in a protected method, so the test builds one by hand.
        // The style then gives the edit field alone, without arrow and frame, which is the room
        // the text really has.
        QStyleOptionComboBox option;
        option.initFrom(types);
        option.editable = types->isEditable();
        option.frame = types->hasFrame();
        const QRect field =
            types->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, types);
        EXPECT_GE(field.width(), types->fontMetrics().horizontalAdvance(types->currentText()))
            << types->currentText().toStdString();
    }
    // The files listed follow the chosen type's real patterns.
    const std::pair<int, QStringList> listed[] = {{0, {"a.png"}}, {1, {"a.png", "b.gif"}}, {2, {"b.gif"}},
                                                  {3, {"a.png", "b.gif", "c.txt"}}};
    // Filter 2 speaks of every format but has *.gif as its pattern, so b.gif alone must be listed:
    // the patterns decide, not the description.
    for (const auto& [selected, files] : listed) {
        SCOPED_TRACE(selected);
        dialog.SetSelectedFilter(selected);
        QFileDialog window;
        FileDialogService::Configure(window, dialog);
        auto* model = window.findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        const auto names = [&] {
            QStringList names;
            // The folder's index is looked up on each call, because the model goes on loading
            // between two polls.
            const QModelIndex folder = model->index(dir.Path());
            for (int row = 0; row < model->rowCount(folder); ++row)
                names << model->index(row, 0, folder).data().toString();
            names.sort();
            return names;
        };
        // The model reads the folder in the background, so the names are polled until they match;
        // after the time the message shows what was listed last.
        EXPECT_TRUE(WaitFor([&] { return names() == files; })) << names().join(u' ').toStdString();
    }
}

// The preview pane follows the file chosen in the window: the picture the
// dialog's maker gives, "No Preview" when it gives none, and of quick
// choices only the last one's.
TEST(FileDialog, ThePreviewPaneShowsThePictureOfTheFileChosenLast)
{
    TempDir dir;
    const CString withPicture = MakeFile(dir, QStringLiteral("with.tsy"));
    const CString without = MakeFile(dir, QStringLiteral("without.tsy"));
    const CString slow = MakeFile(dir, QStringLiteral("slow.tsy"));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // Both values are shared between the test's thread and the one that makes previews, so they
    // are atomic.
    std::atomic<bool> slowMayEnd{false};
    std::atomic<int> made{0};
    VCFileDialog dialog(true, CString(u"tsy"), CString(), OFN_FILEMUSTEXIST);
    // The maker must run off the UI thread: for slow.tsy it spins until slowMayEnd is set, and the
    // test's own thread sets that later. Called on that thread, it would hang.
    dialog.SetPreviewMaker([&](const CString& path) {
        // Counted on entry, before the wait, so a higher count means that a preview has begun, not
        // that it is done.
        ++made;
        if (path == slow)
            while (!slowMayEnd)
                std::this_thread::yield();
        return path == without ? QImage() : picture;
    });
    QFileDialog window;
    FileDialogService::Configure(window, dialog);
    auto* pane = window.findChild<FilePreviewPane*>();
    ASSERT_NE(pane, nullptr) << "a dialog with a preview maker has a pane";

    // The signal is emitted by hand in place of a click in the file list. The pane must say that
    // it is loading straight away, before any result is in.
    emit window.currentChanged(withPicture.ToQString());
    EXPECT_EQ(pane->text(), QStringLiteral("Loading Preview"));
    ASSERT_TRUE(WaitFor([&] { return !pane->GetShownPreview().isNull(); }));
    EXPECT_EQ(pane->GetShownPreview(), picture);
    EXPECT_FALSE(pane->pixmap().isNull());

    emit window.currentChanged(without.ToQString());
    // A null image from the maker is an answer too, shown as "No Preview".
    ASSERT_TRUE(WaitFor([&] { return pane->text() == QStringLiteral("No Preview"); }));
    EXPECT_TRUE(pane->GetShownPreview().isNull());

    // The slow file's picture is being made when the user moves on: only
    // the later file's result is shown.
    const int before = made;
    // Two previews have been made by now, so the slow file brings the count to 3 and the file
    // after it to 4.
    emit window.currentChanged(slow.ToQString());
    ASSERT_TRUE(WaitFor([&] { return made.load() == before + 1; }));
    emit window.currentChanged(without.ToQString());
    // Released after the newer choice is made, so the slow picture is finished when it is already
    // out of date.
    slowMayEnd = true;
    ASSERT_TRUE(WaitFor([&] { return made.load() == before + 2; }));
    ASSERT_TRUE(WaitFor([&] { return pane->text() == QStringLiteral("No Preview"); }));
    // This condition cannot come true, so the call just runs events for 100 ms: time for a late
    // picture to arrive and be noticed. Its false result is expected.
    WaitFor([] { return false; }, 100);
    EXPECT_TRUE(pane->GetShownPreview().isNull()) << "the slow file's picture never shows";

    // A dialog without a maker has no pane.
    VCFileDialog plain(true);
    QFileDialog other;
    FileDialogService::Configure(other, plain);
    EXPECT_EQ(other.findChild<FilePreviewPane*>(), nullptr);
}

// The dialog's check box is shown with its state, and what the user left
// it at is the dialog's after OK.
TEST(FileDialog, TheCheckBoxIsShownAndItsStateComesBack)
{
    TempDir dir;
    const CString file = MakeFile(dir, QStringLiteral("site.tsy"));
    VCFileDialog dialog(true, CString(u"tsy"), CString(), OFN_FILEMUSTEXIST);
    dialog.SetInitialDir(CString(dir.Path()));
    dialog.SetCheckBox(CString(u"Open as untitled"), false);
    bool seen = false;
    // Set before Run, which blocks until the window closes; the timer fires inside Run's event
    // loop, when the window is the active modal one.
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        auto* box = window->findChild<QCheckBox*>();
        if (!box) {
            // Without a box there is nothing to test, but the window must still be closed, or Run
            // would not return.
            window->reject();
            return;
        }
        // The state is noted before the box is ticked, and checked after Run has returned.
        seen = box->text() == QStringLiteral("Open as untitled") && !box->isChecked();
        box->setChecked(true);
        window->selectFile(file.ToQString());
        // QFileDialog declares accept as protected, so the slot is called by its name.
        QMetaObject::invokeMethod(window, "accept");
    });
    FileDialogService service;
    ASSERT_EQ(service.Run(dialog), IDOK);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(dialog.IsChecked());
    EXPECT_EQ(dialog.GetResults(), std::vector<CString>{file});

    VCFileDialog plain(true);
    QFileDialog window;
    FileDialogService::Configure(window, plain);
    EXPECT_EQ(window.findChild<QCheckBox*>(), nullptr);
}

// A box that a rule holds disabled shows its state for that case and the
// user's own again once allowed; OK gives back the user's own. A box
// without text is not shown.
TEST(FileDialog, ARuledBoxShowsItsDisabledStateAndKeepsTheUsersOwn)
{
    TempDir dir;
    const CString file = MakeFile(dir, QStringLiteral("photo.png"));
    VCFileDialog dialog(true, CString(), CString(), OFN_FILEMUSTEXIST);
    dialog.SetInitialDir(CString(dir.Path()));
    // The rule is given the name typed and a number it ignores here; the box is allowed while the
    // name ends in .wmf.
    const auto onlyWmf = [](const CString& typed, int) { return typed.ToQString().endsWith(QStringLiteral(".wmf")); };
    // AddCheckBox returns the box's index, by which IsExtraChecked is asked later. This one has no
    // text and starts ticked.
    const int hidden = dialog.AddCheckBox(CString(), true);
    // Two states are kept apart: the user's own starts unticked, while WhileDisabled::Checked is
    // what is shown when the rule says no.
    const int ruled = dialog.AddCheckBox(CString(u"Place as raster"), false, onlyWmf,
                                         VCFileDialog::WhileDisabled::Checked);
    {
        QFileDialog window;
        FileDialogService::Configure(window, dialog);
        EXPECT_EQ(window.findChildren<QCheckBox*>().size(), 1) << "the box without text is not shown";
        auto* box = window.findChild<QCheckBox*>();
        auto* name = window.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(box, nullptr);
        ASSERT_NE(name, nullptr);
        // No name is typed yet, so the rule refuses and the box shows the disabled state.
        EXPECT_FALSE(box->isEnabled());
        EXPECT_TRUE(box->isChecked()) << "shown ticked while it cannot be changed";
        name->setText(QStringLiteral("chart.wmf"));
        EXPECT_TRUE(box->isEnabled());
        EXPECT_FALSE(box->isChecked()) << "the user's own state comes back";
        box->setChecked(true);
        // The name goes to one the rule refuses and back to an allowed one; the tick made at
        // chart.wmf must survive that detour.
        name->setText(QStringLiteral("photo.png"));
        name->setText(QStringLiteral("other.wmf"));
        EXPECT_TRUE(box->isChecked()) << "the user's new state is kept";
    }
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        // photo.png does not end in .wmf, so the box is disabled at the moment of OK.
        window->selectFile(file.ToQString());
        QMetaObject::invokeMethod(window, "accept");
    });
    FileDialogService service;
    ASSERT_EQ(service.Run(dialog), IDOK);
    // The tick set in the first window did not reach the dialog, as that window was not accepted;
    // the user's own state is still the false it was added with.
    EXPECT_FALSE(dialog.IsExtraChecked(ruled)) << "disabled at OK: the user's own, not the one shown";
    EXPECT_TRUE(dialog.IsExtraChecked(hidden)) << "a hidden box keeps its state";
}

namespace {

// Answers each type change with another name and folder, as the document
// dialogs do.
class TypeAnswering : public VCFileDialog
{
public:
    TypeAnswering() : VCFileDialog(false, CString(u"tsy"), CString(u"Holiday.txt"), 0) {}
    void OnTypeChange(int filter, CString& fileName, CString& folder) override
    {
        // Name and folder are passed in and out by the same references, so they must be recorded
        // before the answers overwrite them.
        told.push_back({filter, fileName, folder});
        fileName = CString(u"Holiday.tsy");
        folder = answerFolder;
    }
    struct Told
    {
        int filter;
        CString name;
        CString folder;
    };
    std::vector<Told> told;
    CString answerFolder;
};

} // namespace

// Picking a file type tells the dialog the type, the name typed and the
// folder shown; the window then shows the name and the folder it answers.
TEST(FileDialog, ATypeChangeShowsTheNameAndFolderTheDialogAnswers)
{
    TempDir dir;
    const QString start = dir.File(QStringLiteral("start"));
    const QString answered = dir.File(QStringLiteral("answered"));
    // Both folders have to exist, since the window starts in one and is sent to the other.
    ASSERT_TRUE(QDir().mkpath(start));
    ASSERT_TRUE(QDir().mkpath(answered));
    TypeAnswering dialog;
    dialog.AddFormattedFilterString(kPictureFilter);
    dialog.SetInitialDir(CString(start));
    dialog.answerFolder = CString(answered);
    QString nameShown;
    QString folderShown;
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        // Qt names the filter chosen in the box by the text the box shows.
        auto* types = window->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        // Setting the index in code is not a user's pick to Qt, and the dialog does not announce
        // it, so filterSelected is emitted by hand on the next line.
        types->setCurrentIndex(2);
        emit window->filterSelected(types->currentText());
        if (auto* name = window->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            nameShown = name->text();
        // Name and folder are read while the window is still open, because Run's window is out of
        // reach once it has returned.
        folderShown = window->directory().absolutePath();
        window->reject();
    });
    FileDialogService service;
    EXPECT_EQ(service.Run(dialog), IDCANCEL);
    // One pick gives one question: putting the answered name and folder into the window must not
    // ask again.
    ASSERT_EQ(dialog.told.size(), 1u);
    EXPECT_EQ(dialog.told[0].filter, 2);
    EXPECT_EQ(dialog.told[0].name, CString(u"Holiday.txt"));
    EXPECT_EQ(dialog.told[0].folder, CString(start));
    // The chosen type is kept in the dialog even though the window was cancelled.
    EXPECT_EQ(dialog.GetSelectedFilterIndex(), 2);
    EXPECT_EQ(nameShown, QStringLiteral("Holiday.tsy"));
    EXPECT_EQ(folderShown, answered);
}

// A name typed picks its file without making it the list's current one:
// the pane follows the name too.
TEST(FileDialog, ThePaneShowsThePictureOfANameTyped)
{
    TempDir dir;
    const CString withPicture = MakeFile(dir, QStringLiteral("with.tsy"));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    VCFileDialog dialog(true, CString(u"tsy"), CString(), OFN_FILEMUSTEXIST);
    // The typed name has no folder, so it is this one that completes it.
    dialog.SetInitialDir(CString(dir.Path()));
    // The lambda holds picture and withPicture by reference, so both are declared before the
    // window and outlive it. It compares full paths, so a bare name handed on unchanged would give
    // no picture.
    dialog.SetPreviewMaker([&](const CString& path) { return path == withPicture ? picture : QImage(); });
    QFileDialog window;
    FileDialogService::Configure(window, dialog);
    auto* pane = window.findChild<FilePreviewPane*>();
    auto* name = window.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(pane, nullptr);
    ASSERT_NE(name, nullptr);
    // textEdited is Qt's signal for typing, which setText does not send; it is emitted here
    // without changing the field, so the pane must work from the text in the signal or the current
    // file would stay unset.
    emit name->textEdited(QStringLiteral("with.tsy"));
    ASSERT_TRUE(WaitFor([&] { return !pane->GetShownPreview().isNull(); }));
    EXPECT_EQ(pane->GetShownPreview(), picture);
}

// The sound, video and hosted-video dialogs, offscreen with scripted
// dialogs and file choosers: what they accept, what they refuse, and the
// objects they make or edit.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include "model/Hyperlink.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceHelpers.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCFileDialog.h"
#include "platform/common/VCRegistry.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/FileDialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "platform/ui/VUIDlgUtils.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "web/objects/SoundObject.h"
#include "web/objects/VideoObject.h"
#include "web/objects/YoutubeObject.h"
#include "web/objects/ui/SoundDlg.h"
#include "web/objects/ui/VideoDlg.h"
#include "web/objects/ui/WebYoutubeDlg.h"

namespace {

// Comparing as std::string lets the expected values be plain literals and prints both sides
// readably when a check fails.
std::string Utf8(const CString& text)
{
    return text.ToQString().toStdString();
}

// Presses the dialog's OK as the user would; a refusal leaves it open.
void PressOk(QWidget& dialog)
{
    // The dialogs give a button its numeric id as object name, so it is found by that number
    // written as text. The click goes through the button's own handler, checks and messages
    // included.
    dialog.findChild<QPushButton*>(QString::number(IDOK))->click();
}

// Points the program's registry at files in a temporary folder, so that histories and remembered
// types of the real user neither reach the dialogs nor get changed by them. A test starts with
// empty histories, which is why it can compare a whole list with the one file it chose.
class MediaDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VCAppRegistry::Instance()->SetFiles(registryDir.File("user/registry.txt"),
                                            registryDir.File("install/registry.txt"));
    }
    void TearDown() override
    {
        // The registry is one object for the whole program. Without this step later tests would go
        // on with files in a folder that is removed with this test.
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }

    // The content is no real sound or film. The dialogs take it all the same, so what matters to
    // them here is that the file exists and how its name ends.
    CString File(const char* name)
    {
        QFile file(files.File(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("media");
        return CString(files.File(name));
    }

    TempDir registryDir;
    TempDir files;
    // Declared last and so destroyed first, while the folder with the files that its resources
    // name is still there.
    DocumentFixture fixture;
};

} // namespace

// The id follows "v=" in a link and ends at "&" or "#"; in embed code it follows "/v/" and ends at
// "?". Other text is taken as the id itself once the spaces around it are gone, but a space, a
// slash or a dot inside makes it invalid, and the id comes back empty.
TEST(WebYoutubeDlgParse, TheIdComesFromALinkEmbedCodeOrItself)
{
    // Sizes count 750 units to a pixel. A link says nothing of a size and gives 0 by 0; embed code
    // gives its own, 480 * 750 by 385 * 750. A bare id gets 425 by 344 pixels, which is 318750 by
    // 258000, and a border adds 20 pixels each way: 333750 by 273000. Refused text gets the same
    // default size. The last row is not seen as a link, because the host is compared with its
    // letter case.
    const struct
    {
        const char* typed;
        bool border;
        const char* id;
        CSize size;
    } rows[] = {
        {"http://www.youtube.com/watch?v=oGKQZY-uHMI&feature=related", false, "oGKQZY-uHMI", CSize(0, 0)},
        {"https://youtube.com/watch?v=abc_1#t=30", false, "abc_1", CSize(0, 0)},
        {"<object width=\"480\" height=\"385\"><param name=\"movie\" value=\"http://www.youtube.com/v/Xy-1?fs=1\">",
         false, "Xy-1", CSize(480 * 750, 385 * 750)},
        {"  oGKQZY-uHMI  ", false, "oGKQZY-uHMI", CSize(318750, 258000)},
        {"oGKQZY-uHMI", true, "oGKQZY-uHMI", CSize(333750, 273000)},
        {"two words", false, "", CSize(318750, 258000)},
        {"a/b", false, "", CSize(318750, 258000)},
        {"a.b", false, "", CSize(318750, 258000)},
        {"http://www.YouTube.com/watch?v=abc", false, "", CSize(318750, 258000)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        CString id;
        CSize size;
        WebYoutubeDlg::ParseAddress(CString(QString::fromUtf8(row.typed)), row.border, id, size);
        EXPECT_EQ(Utf8(id), row.id);
        EXPECT_EQ(size, row.size);
    }
}

TEST_F(MediaDialogsTest, TheYoutubeDialogRefusesTextWithoutAnIdAndSizesANewPlayer)
{
    WebYoutubeDlg dialog(&fixture.GetDocument(), nullptr);
    ScriptedDialogs script;
    ScriptedMessageBoxes boxes;
    script.AnswerOK([&](QWidget& window) {
        EXPECT_FALSE(dialog.GetColourButton(0)->isEnabled()) << "no border: no colours";
        dialog.GetCheck(WebYoutubeDlg::IDC_BORDER)->setChecked(true);
        EXPECT_TRUE(dialog.GetColourButton(1)->isEnabled());
        dialog.GetCheck(WebYoutubeDlg::IDC_AUTOPLAY)->setChecked(true);
        // The spaces make this no id, so OK shows one message and the dialog stays open with the
        // text selected, ready to be typed over.
        dialog.GetAddressEdit()->setText(QStringLiteral("not an id"));
        PressOk(window);
        ASSERT_EQ(boxes.GetShown().size(), 1u);
        EXPECT_EQ(dialog.GetAddressEdit()->selectedText(), QStringLiteral("not an id")) << "the text is selected";
        dialog.GetAddressEdit()->setText(QStringLiteral("<embed src=\"http://www.youtube.com/v/Q1w2\" "
                                                        "width=\"480\" height=\"385\">"));
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    std::unique_ptr<YoutubeObject> video(dialog.CreateObject());
    EXPECT_EQ(Utf8(video->GetYoutubeId()), "Q1w2");
    EXPECT_TRUE(video->GetAutoPlay() && video->GetBorder());
    // The embed code's size is taken as it stands: 480 * 750 is 360000 and 385 * 750 is 288750.
    // The border is on but adds nothing here, unlike with a bare id.
    EXPECT_EQ(video->GetDefaultSize(), CSize(360000, 288750));
}

TEST_F(MediaDialogsTest, EditingAHostedVideoKeepsItsSizeAndTakesTheOptions)
{
    YoutubeObject old;
    old.SetYoutubeId(CString(u"first"));
    old.SetShowInfo(false);
    // A size of its own, 100 by 80 pixels at 750 units each, so that it cannot be mistaken for the
    // default of a new player.
    old.FitToRect(CRect(0, 0, 75000, 60000), false);
    WebYoutubeDlg dialog(&fixture.GetDocument(), &old);
    ScriptedDialogs script;
    script.AnswerOK([&](QWidget&) {
        EXPECT_EQ(dialog.GetAddressEdit()->text(), QStringLiteral("first"));
        EXPECT_FALSE(dialog.GetCheck(WebYoutubeDlg::IDC_SHOW_INFO)->isChecked());
        // A link gives the size 0 by 0, so if the edit took the size from the address, the width
        // check below would fail.
        dialog.GetAddressEdit()->setText(QStringLiteral("http://www.youtube.com/watch?v=second"));
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    std::unique_ptr<YoutubeObject> video(dialog.CreateObject());
    // Just the id has changed. The information bar stays off because the old object had it off,
    // and options nobody turned on are left out of the text.
    EXPECT_EQ(Utf8(video->GetPlayerParameters()), "second&showinfo=0&fs=1");
    EXPECT_EQ(video->GetBBox(true).Width(), 75000) << "the copy keeps the edited object's size";
}

// A new video starts as a file shown by an icon. Starting by itself makes sense for a film that
// plays within the page, so that box comes on with the inline choice, while the choice of a
// picture goes off.
TEST_F(MediaDialogsTest, ANewVideoTakesItsFileAndTheDisplayTheRadiosSay)
{
    const CString film = File("film.wmv");
    VideoDlg dialog(&fixture.GetDocument(), nullptr);
    ScriptedDialogs script;
    script.AnswerOK([&](QWidget&) {
        EXPECT_TRUE(dialog.GetFileRadio()->isChecked());
        EXPECT_FALSE(dialog.GetUrlCombo()->isEnabled());
        EXPECT_FALSE(dialog.GetStartCheck()->isEnabled()) << "icons first";
        ScriptedFileDialogs chooser;
        chooser.AnswerPath(film);
        dialog.findChild<QPushButton*>(QString::number(VideoDlg::kTexts.browse))->click();
        EXPECT_EQ(dialog.GetFileCombo()->currentText(), film.ToQString());
        dialog.GetDisplayRadio(MediaObjectDlg::DisplayInline)->click();
        EXPECT_TRUE(dialog.GetStartCheck()->isEnabled());
        EXPECT_FALSE(dialog.GetPictureCombo()->isEnabled());
        dialog.GetStartCheck()->setChecked(true);
        dialog.GetLoopCheck()->setChecked(true);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // Inline and "start" are two controls in the dialog but one value in the object: together they
    // give a display type of their own.
    EXPECT_EQ(dialog.GetDisplayType(), MediaInlineStartOnLoad);
    std::unique_ptr<VideoObject> video(dialog.CreateObject());
    ASSERT_TRUE(video);
    ASSERT_TRUE(video->GetMediaFile());
    EXPECT_EQ(video->GetMediaFile()->GetFileName(), film);
    EXPECT_TRUE(video->GetIsLoop());
    // Both inline types share one placeholder, so the picture asked for here is that of
    // MediaInline. The pointers are compared, which works because the function hands out the same
    // bitmap again.
    EXPECT_EQ(video->GetIconResource(), GetVideoPlaceholderBitmap(MediaInline).get());
    // OK puts the chosen path into the history of files. The list holds just this one, as SetUp
    // began with a new registry.
    EXPECT_EQ(VUIDlgUtils::LoadHistory(CString(u"Web"), CString(u"VideoHistory%d")), std::vector<CString>{film});
}

TEST_F(MediaDialogsTest, AMissingFileKeepsTheDialogOpenAndAnAddressNeedsNoFile)
{
    VideoDlg dialog(&fixture.GetDocument(), nullptr);
    ScriptedDialogs script;
    ScriptedMessageBoxes boxes;
    script.AnswerOK([&](QWidget& window) {
        // The path is in the test's own folder, where no such file was made, so the first OK must
        // fail.
        dialog.GetFileCombo()->setEditText(files.File("gone.avi"));
        PressOk(window);
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{MediaObjectDlg::IDS_FILE_MISSING});
        // With an address there is no file to look for and no icon to choose, so both groups go
        // off. The OK that follows succeeds although the box for the file still names the missing
        // one.
        dialog.GetUrlRadio()->click();
        EXPECT_TRUE(dialog.GetUrlCombo()->isEnabled());
        EXPECT_FALSE(dialog.GetFileCombo()->isEnabled());
        EXPECT_FALSE(dialog.GetDisplayRadio(MediaObjectDlg::DisplayIcon)->isEnabled());
        dialog.GetUrlCombo()->setEditText(QStringLiteral("http://example.com/film.mp4"));
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    std::unique_ptr<VideoObject> video(dialog.CreateObject());
    ASSERT_TRUE(video && video->GetHyperlink());
    EXPECT_EQ(video->GetDisplayType(), MediaUrl);
    EXPECT_EQ(video->GetHyperlink()->GetType(), Hyperlink::InternetPage);
    EXPECT_EQ(Utf8(video->GetVideoUrl()), "http://example.com/film.mp4");
    // Note the space: "Video History" is the list of addresses and "VideoHistory" the list of
    // files. Spelling them alike would mix the two.
    EXPECT_EQ(VUIDlgUtils::LoadHistory(CString(u"Web"), CString(u"Video History%d")).size(), 1u)
        << "the video's addresses are kept under their own name";
}

// The old sound is published as "clip.wav". Choosing an MP3 would leave that name with the wrong
// ending, so the dialog proposes "clip.mp3" and asks. Cancel leaves the dialog open with nothing
// taken; OK accepts the new name.
TEST_F(MediaDialogsTest, TheOutputNameMustKeepTheSoundsExtension)
{
    const CString song = File("song.mp3");
    Kernel::CPtr<FileResource> old(new FileResource);
    ASSERT_TRUE(old->Create(File("clip.wav"), false, nullptr));
    SoundObject sound(old.get(), nullptr);
    WebOutputFile output;
    output.SetExplicitName(CString(u"clip.wav"));
    // The name is read from the object's hyperlink, so it must be there before SetObject hands the
    // sound to the dialog.
    sound.GetHyperlink()->SetOutputFile(output);
    SoundDlg dialog(&fixture.GetDocument(), nullptr);
    dialog.SetObject(&sound);
    ScriptedDialogs script;
    ScriptedMessageBoxes boxes;
    // Answers are used in the order they were queued: Cancel meets the press inside the answer
    // below, OK the one the script makes after it.
    boxes.Answer(IDCANCEL);
    boxes.Answer(IDOK);
    script.AnswerOK([&](QWidget& window) {
        dialog.GetFileCombo()->setEditText(song.ToQString());
        PressOk(window);
        ASSERT_EQ(boxes.GetShown().size(), 1u) << "cancel keeps the dialog open";
        EXPECT_TRUE(boxes.GetShown()[0].text.ToQString().contains(QStringLiteral("clip.mp3")));
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(Utf8(dialog.GetOutputFile().GetName()), "clip.mp3");
    std::unique_ptr<SoundObject> edited(dialog.CreateObject());
    ASSERT_TRUE(edited && edited->GetSoundFile());
    EXPECT_EQ(edited->GetSoundFile()->GetFileName(), song);
    // The new name has to reach the link of the finished object and not just the dialog, since the
    // object is what remains.
    EXPECT_EQ(Utf8(edited->GetHyperlink()->GetOutputFile().GetName()), "clip.mp3");
}

// The display type MediaUrl alone makes the dialog open on the address. After the edit the address
// stands in two places, the sound's own field and its link, and both must have the new one.
TEST_F(MediaDialogsTest, ASoundEditedIntoAnAddressKeepsItsAddressAndLinksToIt)
{
    SoundObject sound;
    sound.SetDisplayType(MediaUrl);
    sound.SetSoundUrl(CString(u"http://example.com/old.mp3"));
    SoundDlg dialog(&fixture.GetDocument(), nullptr);
    dialog.SetObject(&sound);
    ScriptedDialogs script;
    script.AnswerOK([&](QWidget&) {
        EXPECT_TRUE(dialog.GetUrlRadio()->isChecked());
        EXPECT_EQ(dialog.GetUrlCombo()->currentText(), QStringLiteral("http://example.com/old.mp3"));
        dialog.GetUrlCombo()->setEditText(QStringLiteral("http://example.com/new.mp3"));
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    std::unique_ptr<SoundObject> edited(dialog.CreateObject());
    ASSERT_TRUE(edited && edited->GetHyperlink());
    EXPECT_EQ(Utf8(edited->GetHyperlink()->GetURL()), "http://example.com/new.mp3");
    EXPECT_EQ(Utf8(edited->GetSoundUrl()), "http://example.com/new.mp3");
    EXPECT_EQ(edited->GetIconResource(), GetSoundPlaceholderBitmap(MediaUrl).get());
}

// Beside each of the three icon radios stands the picture that choice puts
// on the page, for sounds and for videos.
TEST_F(MediaDialogsTest, EachIconRadioShowsItsPicture)
{
    SoundDlg sound(&fixture.GetDocument(), nullptr);
    VideoDlg video(&fixture.GetDocument(), nullptr);
    // Builds the controls without running the dialog, so nothing has to be answered and the labels
    // can be looked at straight away.
    ASSERT_TRUE(sound.InitDialog());
    ASSERT_TRUE(video.InitDialog());
    // The dialog is held by reference because a QWidget cannot be copied. Both dialogs are
    // declared before the rows and so outlive them.
    struct Row
    {
        const char* name;
        QWidget& dialog;
        UINT firstPicture;
        std::function<Kernel::CPtr<VorelGDI::BitmapResource>(int)> placeholder;
    };
    // The labels are numbered one after another: 20631 to 20633 for the sound and 20634 to 20636
    // for the video. The same index from 0 to 2 picks the label and the type of the placeholder.
    const Row rows[] = {
        {"sound", sound, 20631, [](int type) { return GetSoundPlaceholderBitmap(type); }},
        {"video", video, 20634, [](int type) { return GetVideoPlaceholderBitmap(type); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<QImage> shown;
        for (int i = 0; i < 3; ++i) {
            const auto* picture = row.dialog.findChild<QLabel*>(QString::number(row.firstPicture + UINT(i)));
            ASSERT_NE(picture, nullptr) << i;
            const QImage image = picture->pixmap().toImage();
            ASSERT_FALSE(image.isNull()) << i;
            // Held by name, because the plain pointer taken from it on the next lines would
            // otherwise point into a bitmap that may be gone.
            const Kernel::CPtr<VorelGDI::BitmapResource> placeholder = row.placeholder(i);
            ASSERT_TRUE(placeholder);
            const auto* pixels = dynamic_cast<const VorelGDI::CLtBitmap*>(placeholder->GetBitmap(true).get());
            ASSERT_NE(pixels, nullptr);
            EXPECT_EQ(image.size(), pixels->GetImage().size()) << i;
            // Brought to one format, so that the comparisons after the loop are about the pixels
            // and not about how they are stored.
            shown.push_back(image.convertToFormat(QImage::Format_ARGB32));
        }
        EXPECT_NE(shown[0], shown[1]);
        EXPECT_NE(shown[1], shown[2]);
    }
}

// The file Browse's types: the sound's fixed list; the video's from the
// installation's "VideoTypes", then one filter of all those types (each
// pattern once) and every file. The remembered type is selected at first.
TEST_F(MediaDialogsTest, BrowseOffersTheMediaTypesThenAllOfThemThenEveryFile)
{
    using Values = std::vector<std::pair<const char16_t*, const char16_t*>>;
    struct Row
    {
        const char* name;
        bool video;
        Values installTypes;
        const char16_t* lastType; // remembered from an earlier Browse; null for none
        std::vector<std::pair<QString, QString>> filters;
        int selected;
    };
    const std::pair<QString, QString> everyFile{QStringLiteral("All Files (*.*)"), QStringLiteral("*.*")};
    // In the first row "*.AVI" repeats "*.avi" but for its case, so the combined filter drops it
    // while the MPEG filter keeps it as written. That combined filter, index 2, is selected when
    // no type is remembered. With "AVI Files" remembered the index is 0. Without installed types
    // there is nothing to combine, and every file is the one choice left. The sound's row needs no
    // list, as it is checked by itself below.
    const Row rows[] = {
        {"video types, one pattern listed twice",
         true,
         {{u"AVI Files", u"*.avi"}, {u"MPEG Files", u"*.mpg;*.mpeg;*.AVI"}},
         nullptr,
         {{QStringLiteral("AVI Files"), QStringLiteral("*.avi")},
          {QStringLiteral("MPEG Files"), QStringLiteral("*.mpg;*.mpeg;*.AVI")},
          {QStringLiteral("All Video Files"), QStringLiteral("*.avi;*.mpg;*.mpeg")},
          everyFile},
         2},
        {"video, the type used last",
         true,
         {{u"AVI Files", u"*.avi"}},
         u"AVI Files",
         {{QStringLiteral("AVI Files"), QStringLiteral("*.avi")},
          {QStringLiteral("All Video Files"), QStringLiteral("*.avi")},
          everyFile},
         0},
        {"no video types installed", true, {}, nullptr, {everyFile}, 0},
        {"sound", false, {}, nullptr, {}, 6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The installation's registry is read only: its file is written first.
        VCRegistry install(0);
        for (const auto& [type, patterns] : row.installTypes)
            ASSERT_TRUE(install.Set(CString(u"VideoTypes"), CString(type), CString(patterns)));
        // Each row has its own files, named after it, so the types of one row cannot show up in
        // the next. The folder has to be made first, because opening a file does not create it.
        QFile installFile(registryDir.File(QStringLiteral("install/%1.txt").arg(row.name)));
        QDir().mkpath(QFileInfo(installFile).path());
        ASSERT_TRUE(installFile.open(QIODevice::WriteOnly));
        installFile.write(install.WriteText());
        // Closed before SetFiles names it, or the registry could read a file whose text is still
        // in the buffer.
        installFile.close();
        VCAppRegistry::Instance()->SetFiles(registryDir.File(QStringLiteral("user/%1.txt").arg(row.name)),
                                            installFile.fileName());
        // This must come after SetFiles, to go into this row's user file, and before Browse, which
        // looks for the remembered type.
        if (row.lastType)
            VCAppRegistry::User()->Set(CString(u"Import/Export Options"), CString(u"LastVideoType"),
                                       CString(row.lastType));
        std::unique_ptr<MediaObjectDlg> dialog;
        if (row.video)
            dialog = std::make_unique<VideoDlg>(&fixture.GetDocument(), nullptr);
        else
            dialog = std::make_unique<SoundDlg>(&fixture.GetDocument(), nullptr);
        ASSERT_TRUE(dialog->InitDialog());
        ScriptedFileDialogs chooser;
        // Cancel is enough: the test wants to see what the chooser was offered, not what it
        // returns.
        chooser.AnswerCancel();
        const UINT browse = row.video ? VideoDlg::kTexts.browse : SoundDlg::kTexts.browse;
        dialog->findChild<QPushButton*>(QString::number(browse))->click();
        ASSERT_EQ(chooser.GetAsked().size(), 1u);
        const VCFileDialog& asked = chooser.GetAsked()[0];
        std::vector<std::pair<QString, QString>> shown;
        for (const VCFileDialog::Filter& filter : asked.GetFilters())
            shown.emplace_back(filter.description.ToQString(), filter.patterns.ToQString());
        if (row.video) {
            EXPECT_EQ(shown, row.filters);
        } else {
            // The sound's list is fixed, so its length and its last filter are checked. That last
            // one, index 6 of seven, takes in all supported formats and is the one selected at
            // first.
            ASSERT_EQ(shown.size(), 7u);
            EXPECT_EQ(shown.back(),
                      std::make_pair(QStringLiteral("All Supported Formats"),
                                     QStringLiteral("*.wav;*.wave;*.aif;*.aiff;*.aifc;*.au;*.mid;*.mp3;*.wma")));
        }
        EXPECT_EQ(asked.GetSelectedFilterIndex(), row.selected);
    }
}

// An edited sound or video shown by a built-in picture gets the picture of
// its display type, whatever picture the old object held; the user's own
// picture (type 3) is never built in.
TEST_F(MediaDialogsTest, AnEditedCopyShowsTheBuiltInPictureOfItsDisplayType)
{
    const CString clip = File("clip.wav");
    const CString film = File("film.avi");
    // The six types that have a built-in picture. MediaPicture is left out because it stands for
    // the user's own, and the check below expects nothing built in for it.
    const int types[] = {MediaIcon1, MediaIcon2, MediaIcon3, MediaInline, MediaInlineStartOnLoad, MediaUrl};
    for (const bool video : {false, true}) {
        // Both functions take a type and return a bitmap, so one pointer lets the same checks run
        // for sounds and for videos.
        const auto builtIn = video ? GetVideoPlaceholderBitmap : GetSoundPlaceholderBitmap;
        EXPECT_FALSE(builtIn(MediaPicture)) << video;
        EXPECT_EQ(builtIn(MediaInline), builtIn(MediaInlineStartOnLoad)) << video;
        for (const int type : types) {
            SCOPED_TRACE((video ? "video " : "sound ") + std::to_string(type));
            Kernel::CPtr<FileResource> media(new FileResource);
            ASSERT_TRUE(media->Create(video ? film : clip, false, nullptr));
            // A stale picture: the one of another type.
            const Kernel::CPtr<VorelGDI::BitmapResource> stale = builtIn(type == MediaIcon1 ? MediaIcon2 : MediaIcon1);
            const CString address(u"http://example.com/media");
            DrawObject* made = nullptr;
            if (video) {
                VideoObject old(media.get(), stale.get());
                old.SetDisplayType(type);
                old.SetVideoUrl(address);
                // A video has a flag of its own for being an address, beside the display type. The
                // sound below has just the type, so there one call less is needed.
                old.SetIsVideoUrl(type == MediaUrl);
                VideoDlg dialog(&fixture.GetDocument(), nullptr);
                dialog.SetObject(&old);
                ScriptedDialogs script;
                script.AnswerOK();
                ASSERT_EQ(dialog.DoModal(), IDOK);
                // The pointer is kept outside this block because the dialog and the old object end
                // with it. The copy must stand without them when its picture is read.
                made = dialog.CreateObject();
            } else {
                SoundObject old(media.get(), stale.get());
                old.SetDisplayType(type);
                old.SetSoundUrl(address);
                SoundDlg dialog(&fixture.GetDocument(), nullptr);
                dialog.SetObject(&old);
                ScriptedDialogs script;
                script.AnswerOK();
                ASSERT_EQ(dialog.DoModal(), IDOK);
                made = dialog.CreateObject();
            }
            std::unique_ptr<DrawObject> copy(made);
            ASSERT_TRUE(copy);
            // The casts are unchecked and follow the same flag that decided which object was made.
            const VorelGDI::DocResource* shown = video ? static_cast<VideoObject*>(copy.get())->GetIconResource()
                                                       : static_cast<SoundObject*>(copy.get())->GetIconResource();
            // Without this check a missing picture on both sides would compare equal, null with
            // null, and the test would pass with nothing shown.
            ASSERT_TRUE(builtIn(type));
            EXPECT_EQ(shown, builtIn(type).get());
        }
    }
}

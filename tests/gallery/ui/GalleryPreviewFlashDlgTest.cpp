// The Flash photo gallery's preview page, offscreen, on the fixture
// template folder: the settings area made from the template, values written
// back, styles switched, and the notice of the missing player.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "gallery/FlashGalleryFixture.h"
#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/FlashGalleryXml.h"
#include "gallery/objects/FlashPhotoGalleryObject.h"
#include "gallery/ui/dialogs/CFlashPhotoGalleryMusicDlg.h"
#include "gallery/ui/dialogs/CGalleryPreviewFlashDlg.h"
#include "gallery/ui/dialogs/GalleryColourText.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/common/files/VCFileName.h"
#include "platform/ui/grids/CGridCtrl.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"
#include "support/web/AttackStrings.h"

namespace {

// A gallery with its template loaded and the preview page open on it. The page holds the gallery's
// address, so it is declared last and destroyed first, and the folders outlive both.
struct FlashPage
{
    FlashPage()
    {
        gallery.GetGalleryObject()->Init(nullptr);
        // The template and the two photos are in place before InitDialog, because the page makes
        // its controls from the parameters the gallery holds at that moment.
        gallery.LoadTemplate(FlashPhotoGalleryObject::GetDefaultTemplate(), nullptr, true);
        folders.root.AddPhotos(gallery.GetGalleryObject(), 2, {}, QSize(80, 60));
        page = std::make_unique<CGalleryPreviewFlashDlg>(nullptr, &gallery);
        page->resize(700, 520);
        page->InitDialog();
        page->show();
        QApplication::processEvents();
    }

    // Finds a parameter's place in the template by its label, or gives -1 when no parameter
    // carries it. The page keeps its controls, labels and music buttons in the same order, so one
    // index serves all three lists.
    int IndexOf(const char16_t* label) const
    {
        const auto& params = gallery.GetParamTemplate().GetParams();
        for (std::size_t i = 0; i < params.size(); ++i)
            if (params[i].key == CString(label))
                return int(i);
        return -1;
    }
    CString Value(const char16_t* label) const { return gallery.GetParamTemplate().GetValue(CString(label)); }
    // Reads the file from disk on each call, so a test sees what the last store wrote, not what
    // the template holds in memory.
    QByteArray DataFile() const
    {
        return FileBytes((gallery.GetGalleryObject()->GetExportFolder() + gallery.GetParamFileName()).ToQString());
    }

    FlashGalleryFolders folders;
    FlashPhotoGalleryObject gallery;
    std::unique_ptr<CGalleryPreviewFlashDlg> page;
};

} // namespace

TEST(GalleryPreviewFlashDlg, EachParameterGetsTheControlOfItsKindSetFromItsValue)
{
    FlashPage fixture;
    CGalleryPreviewFlashDlg& page = *fixture.page;
    ASSERT_EQ(page.GetKinds().size(), 8u);
    EXPECT_EQ(page.GetStyleGrid()->GetItemCount(), 2);
    EXPECT_EQ(page.GetStyleGrid()->GetCurrentItem(), 0);
    // The dynamic_cast gives null for a control of another class, so the assertion after it checks
    // the kind of control as well as its presence.
    auto* autoplay = dynamic_cast<QCheckBox*>(page.GetControls()[std::size_t(fixture.IndexOf(u"Autoplay"))]);
    ASSERT_TRUE(autoplay);
    EXPECT_TRUE(autoplay->isChecked());
    // The separate label of a check box row is hidden.
    EXPECT_TRUE(page.GetLabels()[std::size_t(fixture.IndexOf(u"Autoplay"))]->isHidden());
    auto* delay = dynamic_cast<VUIUnitSpinningEdit*>(page.GetControls()[std::size_t(fixture.IndexOf(u"Delay"))]);
    ASSERT_TRUE(delay);
    EXPECT_EQ(delay->text(), QStringLiteral("4"));
    auto* colour = dynamic_cast<VUIColourButton*>(page.GetControls()[std::size_t(fixture.IndexOf(u"Background Colour"))]);
    ASSERT_TRUE(colour);
    // 51, 102 and 153 are 0x33, 0x66 and 0x99, the parts of the 0x336699 that the storing test
    // expects back.
    EXPECT_EQ(VorelGDI::GetRedOf(colour->GetColour()), 51);
    EXPECT_EQ(VorelGDI::GetGreenOf(colour->GetColour()), 102);
    EXPECT_EQ(VorelGDI::GetBlueOf(colour->GetColour()), 153);
    const std::size_t music = std::size_t(fixture.IndexOf(u"Music"));
    // A music row leaves its place in the control list null and fills the same place in the button
    // list, so code that walks the controls must allow for null.
    EXPECT_EQ(page.GetControls()[music], nullptr);
    ASSERT_TRUE(page.GetMusicButtons()[music]);
    EXPECT_EQ(page.GetMusicButtons()[music]->text(), QStringLiteral("None"));
    // A kind the page does not know shows its label only.
    EXPECT_EQ(page.GetControls()[std::size_t(fixture.IndexOf(u"Effect"))], nullptr);
    EXPECT_TRUE(page.IsFlashMissing());
    EXPECT_TRUE(page.GetNoFlashNotice()->isVisible());
    EXPECT_TRUE(page.GetPreviewFrame()->geometry().contains(page.GetNoFlashNotice()->geometry().center()));
}

TEST(GalleryPreviewFlashDlg, StoringWritesEveryValueBackAndRewritesTheDataFile)
{
    FlashPage fixture;
    CGalleryPreviewFlashDlg& page = *fixture.page;
    auto* title = dynamic_cast<QLineEdit*>(page.GetControls()[std::size_t(fixture.IndexOf(u"Title"))]);
    ASSERT_TRUE(title);
    // The spaces at both ends test the trimming, the ampersand and the quotes test the escaping.
    title->setText(QStringLiteral("  Sea & \"sand\"  "));
    dynamic_cast<QCheckBox*>(page.GetControls()[std::size_t(fixture.IndexOf(u"Autoplay"))])->setChecked(false);
    dynamic_cast<VUIUnitSpinningEdit*>(page.GetControls()[std::size_t(fixture.IndexOf(u"Delay"))])->setText("7");
    page.StoreParameters();
    // Typed text is stored as attribute text, trimmed; the field shows it
    // as typed.
    EXPECT_EQ(fixture.Value(u"Title"), CString(u"Sea &amp; &quot;sand&quot;"));
    EXPECT_EQ(fixture.Value(u"Autoplay"), CString(u"false"));
    EXPECT_EQ(fixture.Value(u"Delay"), CString(u"7"));
    // From here on the values were not edited. The colour comes back in the same form, the speed
    // with six decimals, and Effect, which has no control to read from, must keep its text.
    EXPECT_EQ(fixture.Value(u"Background Colour"), CString(u"0x336699"));
    EXPECT_EQ(fixture.Value(u"Speed"), CString(u"0.500000"));
    EXPECT_EQ(fixture.Value(u"Effect"), CString(u"fade"));
    const QByteArray data = fixture.DataFile();
    // The raw bytes are searched, so the entities must stand in the file itself.
    EXPECT_TRUE(data.contains("Title=\"Sea &amp; &quot;sand&quot;\"")) << data.toStdString();
    EXPECT_TRUE(data.contains("Autoplay=\"false\""));
    page.BuildParameterControls();
    // The field is looked up again because rebuilding may have replaced the one that title points
    // to. It now shows plain characters, without the outer spaces.
    EXPECT_EQ(dynamic_cast<QLineEdit*>(page.GetControls()[std::size_t(fixture.IndexOf(u"Title"))])->text(),
              QStringLiteral("Sea & \"sand\""));
    // Stored again unchanged, the text stays byte for byte.
    page.StoreParameters();
    // Text escaped a second time without being decoded first would show here as &amp;amp;.
    EXPECT_EQ(fixture.Value(u"Title"), CString(u"Sea &amp; &quot;sand&quot;"));
}

TEST(GalleryPreviewFlashDlg, AnotherStyleBringsItsOwnSettingsAndTheSameStyleNothing)
{
    FlashPage fixture;
    CGalleryPreviewFlashDlg& page = *fixture.page;
    QWidget* before = page.GetControls()[0];
    // The page is told of a choice although the style is the same. Finding the same widget pointer
    // afterwards proves that the controls were not rebuilt.
    page.OnStyleSelected();
    EXPECT_EQ(page.GetControls()[0], before);
    // As the grid tells of a click on the second style.
    page.GetStyleGrid()->SelectItem(1);
    // The selection was set from code, so the test makes the page's call itself.
    page.OnStyleSelected();
    EXPECT_EQ(fixture.gallery.GetTemplateName(), CString(u"Modern"));
    // The count falls from eight to two, so nothing of the former style's settings is left over.
    ASSERT_EQ(page.GetKinds().size(), 2u);
    // "True" is not "true": it shows unchecked and is written back false.
    auto* autoplay = dynamic_cast<QCheckBox*>(page.GetControls()[0]);
    ASSERT_TRUE(autoplay);
    EXPECT_FALSE(autoplay->isChecked());
    page.StoreParameters();
    EXPECT_EQ(fixture.Value(u"Autoplay"), CString(u"false"));
}

TEST(GalleryPreviewFlashDlg, AttackTextsTypedAsAStringKeepTheDataFileWellFormed)
{
    FlashPage fixture;
    CGalleryPreviewFlashDlg& page = *fixture.page;
    auto* title = dynamic_cast<QLineEdit*>(page.GetControls()[std::size_t(fixture.IndexOf(u"Title"))]);
    ASSERT_TRUE(title);
    // One field pointer serves all the texts, which relies on StoreParameters leaving the controls
    // in place.
    for (const QString& attack : AttackStrings()) {
        title->setText(attack);
        page.StoreParameters();
        const QString path =
            (fixture.gallery.GetGalleryObject()->GetExportFolder() + fixture.gallery.GetParamFileName()).ToQString();
        EXPECT_EQ(XmlLintErrors(path), QString()) << attack.toStdString();
        // The settings are attributes to the player: read as an element's,
        // they stay well-formed too.
        const QByteArray data = FileBytes(path);
        // The settings sit in a processing instruction, whose content an XML parser does not check
        // as attributes. The test therefore cuts them out and puts them into an element.
        const qsizetype start = data.indexOf("<?playerSettings");
        const qsizetype end = data.indexOf("?>", start);
        ASSERT_GE(start, 0);
        const QString element = fixture.folders.root.dir.File(QStringLiteral("settings.xml"));
        QFile file(element);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The 16 is the length of "<?playerSettings". For <?playerSettings Title="x"?> at the
        // start of the data, end is 26, so the 10 bytes from 16 on are taken and the file reads
        // <settings Title="x"/>.
        file.write("<settings" + data.mid(start + 16, end - start - 16) + "/>");
        // Closed before the check, so that the buffered bytes are on disk when the file is read.
        file.close();
        EXPECT_EQ(XmlLintErrors(element), QString()) << attack.toStdString();
    }
}

TEST(GalleryPreviewFlashDlg, TwoMusicRowsShowAndWriteTheGallerysOneMusicFile)
{
    FlashGalleryFolders folders;
    FlashPhotoGalleryObject gallery;
    gallery.GetGalleryObject()->Init(nullptr);
    gallery.LoadTemplate(FlashPhotoGalleryObject::GetDefaultTemplate(), nullptr, true);
    // Replaces the loaded template's parameters with two music rows. This has to come before the
    // page is initialised, since the rows are made then.
    gallery.GetParamTemplate().SetText(
        CString(u"<?playerSettings Intro=\"[{Intro music|MUSIC|||}]\" Loop=\"[{Loop music|MUSIC|||}]\"?>"));
    CGalleryPreviewFlashDlg page(nullptr, &gallery);
    page.resize(700, 520);
    page.InitDialog();
    ASSERT_EQ(page.GetMusicButtons().size(), 2u);
    const QString song = folders.root.dir.File(QStringLiteral("song.mp3"));
    QFile file(song);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("ID3");
    file.close();
    {
        ScriptedDialogs dialogs;
        // The script plays the user: it fills in the dialog and then answers OK. The cast holds
        // because the music button opens this one dialog.
        dialogs.AnswerOK([&song](QWidget& window) {
            auto& music = static_cast<CFlashPhotoGalleryMusicDlg&>(window);
            music.GetAddMusicBox()->setChecked(true);
            music.GetFileEdit()->setText(song);
        });
        page.OnMusicButton();
    }
    // The expected text comes from the same file title helper for buttons and values, so neither
    // may show the full path.
    const QString title = VCFileName::GetFileTitle(CString(song)).ToQString();
    for (QPushButton* button : page.GetMusicButtons())
        EXPECT_EQ(button->text(), title);
    // The template now holds the two music parameters and no others, so each value has to match.
    for (const auto& param : gallery.GetParamTemplate().GetParams())
        EXPECT_EQ(param.value.ToQString(), title) << param.key.ToQString().toStdString();
    // OK with no file: no music, "None" on both, both values empty.
    {
        ScriptedDialogs dialogs;
        dialogs.AnswerOK([](QWidget& window) {
            auto& music = static_cast<CFlashPhotoGalleryMusicDlg&>(window);
            // Only the file name is cleared and the box is left alone: an empty name is enough to
            // mean no music.
            music.GetFileEdit()->clear();
        });
        page.OnMusicButton();
    }
    EXPECT_TRUE(gallery.GetMusicFile().IsEmpty());
    for (QPushButton* button : page.GetMusicButtons())
        EXPECT_EQ(button->text(), QStringLiteral("None"));
    for (const auto& param : gallery.GetParamTemplate().GetParams())
        EXPECT_TRUE(param.value.IsEmpty());
}

TEST(GalleryColourText, ColoursReadAndWriteAsThePlayersHexText)
{
    const COLORREF colour = GalleryColourText::HexTextToColour(CString(u"0xFF8000"));
    EXPECT_EQ(VorelGDI::GetRedOf(colour), 255);
    EXPECT_EQ(VorelGDI::GetGreenOf(colour), 128);
    EXPECT_EQ(VorelGDI::GetBlueOf(colour), 0);
    EXPECT_EQ(GalleryColourText::ColourToHexText(colour), CString(u"0xff8000"));
    // The 0x in front is optional when reading, while writing puts it there and uses lower case
    // digits.
    EXPECT_EQ(GalleryColourText::HexTextToColour(CString(u"336699")), VorelGDI::MakeColourWord(0x33, 0x66, 0x99));
    // Text that is no hex number reads as 0, which is black.
    EXPECT_EQ(GalleryColourText::HexTextToColour(CString(u"blue")), COLORREF(0));
}

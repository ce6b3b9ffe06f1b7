// Every line of the attack corpus typed into the gallery editor's controls
// — captions in their cells and the footer, find and replace, the caption
// format, album titles and descriptions, an album's music caption and the
// slide show's media address — then the gallery finished and published:
// each published page or gallery file is well formed and holds the text
// exactly as typed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <memory>

#include "gallery/FlashGalleryFixture.h"
#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/FlashPhotoGalleryObject.h"
#include "gallery/objects/FlashSlideGalleryObject.h"
#include "gallery/objects/PhotoGalleryObject.h"
#include "gallery/ui/dialogs/CAlbumListCtrl.h"
#include "gallery/ui/dialogs/CGalleryAlbumDlg.h"
#include "gallery/ui/dialogs/CGalleryAlbumMusicDlg.h"
#include "gallery/ui/dialogs/CGalleryDlg.h"
#include "gallery/ui/dialogs/CGalleryFindDlg.h"
#include "gallery/ui/dialogs/CGalleryImportDlg.h"
#include "gallery/ui/dialogs/CGalleryListCtrl.h"
#include "gallery/ui/dialogs/CGallerySelectDlg.h"
#include "gallery/ui/dialogs/CGallerySlideMediaDlg.h"
#include "gallery/ui/dialogs/CGalleryTagDlg.h"
#include "gallery/ui/dialogs/CTagFormatCombo.h"
#include "gallery/ui/slideshow/CGalleryPreviewSlideShowDlg.h"
#include "gallery/ui/slideshow/CGallerySlideAlbum1Tab.h"
#include "gallery/ui/slideshow/CGallerySlideExportTab.h"
#include "gallery/ui/slideshow/CGallerySlideTabCtrl.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/RoundTrip.h"
#include "support/web/AttackStrings.h"
#include "support/web/BrowserDom.h"
#include "support/web/HtmlValidation.h"
#include "web/export/TextExportFixture.h"
#include "web/export/visitors/HTMLExportVisitor.h"
#include "web/sitemanager/ui/tools/WebToolsFooterCtrl.h"
#include "web/sitemanager/ui/tools/WebToolsListEditors.h"

namespace {

// The caller owns the dialog and must keep `edited` alive while it is open. With no edited object,
// the dialog takes a kind on its type page; with one, it works on that gallery.
std::unique_ptr<CGalleryDlg> OpenEditor(DornelDoc& document, DrawObject* edited = nullptr)
{
    auto editor = std::make_unique<CGalleryDlg>(&document, edited);
    editor->InitDialog();
    editor->show();
    QApplication::processEvents();
    return editor;
}

void Publish(TextExportFixture& page, DrawObject& object)
{
    HTMLExportVisitor visitor(&page.exporter, 1);
    object.Accept(&visitor);
}

// Turns the exporter's web path for images into a real folder under the fixture's output, where
// the tests look for the published XML files.
QString ImagesFolder(TextExportFixture& page)
{
    return page.out.File(page.exporter.GetCurrentPath(HTMLExport::PathImagesWeb).ToQString());
}

// The editor's result finished, stored as a document stores it and read
// back, the copy read placed on the fixture's page and published. The
// result itself is kept until the test ends, as the document it came from
// would keep it.
DrawObject* FinishAndPublish(CGalleryDlg& editor, TextExportFixture& page, std::unique_ptr<DrawObject>& kept)
{
    // The caption test arrives here on the images page and the slide show tests are already on
    // page 2, so the extra step is taken only when needed.
    if (editor.GetPage() == 1)
        editor.OnNext();
    EXPECT_EQ(editor.GetPage(), 2);
    // The timer's handler is called directly, so the test does not have to wait for the event loop
    // before the final OnNext closes the dialog with IDOK.
    editor.OnFinishTimer();
    editor.OnNext();
    EXPECT_EQ(editor.result(), IDOK);
    // TakeResult hands over a raw pointer. It goes into the caller's unique_ptr, which outlives
    // this function and so keeps the original beside the copy that gets published.
    kept.reset(editor.TakeResult());
    if (!kept)
        return nullptr;
    // The copy is released from its smart pointer because it goes to the page's layer below. The
    // same pointer is returned for the tests to ask for file names.
    DrawObject* result = PropertyRoundTrip<DrawObject>(*kept, false, &page.fixture.GetDocument()).release();
    EXPECT_NE(result, nullptr) << "the stored gallery reads back";
    if (!result)
        return nullptr;
    page.fixture.GetDocument().GetSpreadOfPage(0)->GetNextLayer()->AddObject(result, true);
    // Only slide shows need this step, and it comes before Publish. The returned address is
    // dropped, so the call is made for its effect alone.
    if (auto* slides = dynamic_cast<FlashSlideGalleryObject*>(result))
        slides->GetPreviewUrl(&page.fixture.GetDocument());
    Publish(page, *result);
    return result;
}

// What a script string literal of the published page reads as.
QString ScriptLiteral(const QString& literal)
{
    // One pass from left to right, so an escaped backslash is used up together with its partner:
    // the three characters \\n read as a backslash and an n, not as a line break.
    QString text;
    for (int i = 0; i < literal.size(); ++i) {
        // A backslash that ends the literal has nothing to escape and is kept as it is.
        if (literal[i] != u'\\' || i + 1 == literal.size()) {
            text += literal[i];
            continue;
        }
        const QChar kind = literal[++i];
        const int digits = kind == u'x' ? 2 : kind == u'u' ? 4 : 0;
        if (digits) {
            // The digits start after the kind letter, and i is left on the last of them for the
            // loop to step past. In \x3cb, i stands on x, "3c" gives <, i moves to c and the next
            // round reads b. Digits that are not hexadecimal give a null character, which then
            // shows up as a difference.
            text += QChar(literal.mid(i + 1, digits).toUShort(nullptr, 16));
            i += digits;
        } else if (kind == u'n') {
            text += u'\n';
        } else if (kind == u'r') {
            text += u'\r';
        } else {
            // Other escapes stand for the character after the backslash, such as a quote or the
            // backslash itself.
            text += kind;
        }
    }
    return text;
}

// Markup text with the five character references the captions use read back.
QString MarkupText(QString text)
{
    // Only these exact spellings are read back. A reference written in another form stays as it is
    // and makes the comparison fail.
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    // The ampersand has to come last. A typed &lt; is published as &amp;lt; and must read back as
    // &lt;; replacing &amp; first would let the step for &lt; turn it into a bare <.
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

// The captions of the JavaScript gallery's image array, as the browser reads them.
QStringList ScriptCaptions(const QString& head)
{
    // The caption is the fifth argument. Its group takes plain characters or a backslash with the
    // character after it, so an escaped quote does not end the match early. An entry of another
    // shape is skipped and shows up as a missing line. The "re" delimiter is needed because the
    // pattern itself contains a bracket followed by a quote.
    static const QRegularExpression entry(
        QStringLiteral(R"re(new tz_galleryimage\("[^"]*", \d+, \d+, "[^"]*", "((?:[^"\\]|\\.)*)"\);)re"));
    // Script escapes are undone before markup references, since the browser's script engine reads
    // the literal before its value is used as markup: \x26lt; becomes &lt; and then <.
    QStringList captions;
    for (auto it = entry.globalMatch(head); it.hasNext();)
        captions << MarkupText(ScriptLiteral(it.next().captured(1)));
    return captions;
}

// Each element's text of the given name, or its attribute's value when one is named.
QStringList XmlValues(const QString& path, const QString& element, const QString& attribute = {})
{
    // The reader also reports its end after a parse error, so a broken file returns only the
    // values found before the error.
    QStringList values;
    QXmlStreamReader xml(FileBytes(path));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != element)
            continue;
        // An element without the wanted attribute adds nothing, while an empty attribute adds an
        // empty line, so the two cases differ in the comparison.
        if (attribute.isEmpty())
            values << xml.readElementText();
        else if (xml.attributes().hasAttribute(attribute))
            values << xml.attributes().value(attribute).toString();
    }
    return values;
}

// A list as one line a text, for readable differences.
std::string Lines(const QStringList& texts)
{
    return texts.join(u'\n').toStdString();
}

// Four rows for each text: typed into the caption cell, typed into the
// footer with the row marked, put in by Replace All, and made by the
// caption format on the marked row. The captions expected, in row order.
QStringList TypeCaptions(CGalleryDlg& editor, GalleryCacheRoot& root, const QStringList& texts)
{
    // The editor must be on its images page with an empty list, because rows are addressed from 0:
    // the text at index 2 uses rows 8 to 11.
    CGalleryListCtrl& list = *editor.GetImagesPage()->GetList();
    for (int row = 0; row < 4 * texts.size(); ++row) {
        const QString path = root.dir.File(QStringLiteral("typed%1.jpg").arg(row + 1));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(GalleryPhotoJpeg(QSize(60, 45), row + 1));
        // The photo is closed, and so fully written, before the list is given its path.
        file.close();
        list.AddRow(CString(path));
    }
    editor.GetImageSet()->WaitForLoad();
    editor.UpdateButtons();
    auto* footer = dynamic_cast<QLineEdit*>(list.GetFooter()->GetFooterControl(ColumnKind::Edit, 1));
    EXPECT_NE(footer, nullptr);
    // The footer and the caption format act on marked rows, so each mark is cleared right after
    // use. If row 1 stayed marked, the second text typed into the footer for row 5 would overwrite
    // row 1 too.
    const auto mark = [&list](int row, bool on) { list.GetRowCells(row)[0].value = on ? 1 : 0; };
    QStringList expected;
    for (int i = 0; i < texts.size(); ++i) {
        const QString& text = texts[i];
        const int row = 4 * i;
        list.OpenCellEditor(row, CGalleryListCtrl::ColCaption);
        list.GetInPlaceEdit()->setText(text);
        list.CommitEditors();

        mark(row + 1, true);
        footer->setText(text);
        // The handler is called by hand, so the test does not depend on which signals setText
        // sends.
        list.OnEditChangeMsg(CGalleryListCtrl::ColCaption, footer);
        mark(row + 1, false);

        // A word no other caption holds, replaced by the text.
        const QString slot = QStringLiteral("slot%1z").arg(i);
        // The closing z keeps the words apart: slot1z is not found inside slot10z, whereas slot1
        // would be found inside slot10.
        list.OpenCellEditor(row + 2, CGalleryListCtrl::ColCaption);
        list.GetInPlaceEdit()->setText(slot);
        list.CommitEditors();
        editor.OnFind();
        CGalleryFindDlg& find = *editor.GetFindDialog();
        // Replace All works on the whole list, so only the unique word limits it to this one row.
        find.GetFindBox()->setEditText(slot);
        find.GetReplaceBox()->setEditText(text);
        find.OnReplaceAll();

        mark(row + 3, true);
        {
            // The answer must be registered before OnFormat opens the dialog. The count of
            // remaining answers then proves that the dialog really appeared.
            ScriptedDialogs dialogs;
            dialogs.AnswerOK([&text](QWidget& window) {
                auto& format = static_cast<CGalleryTagDlg&>(window);
                format.GetModeButton(2)->setChecked(true);
                format.GetFormatBox()->setEditText(text);
            });
            editor.OnFormat();
            EXPECT_EQ(dialogs.GetRemaining(), 0);
        }
        mark(row + 3, false);
        // Four entries for each text keep the index equal to the row: row 6 is the third way of
        // typing the text at index 1, and expected[6] is that text.
        expected << text << text << text << text;
    }
    // The find dialog exists here because the calling test refuses an empty corpus, so OnFind has
    // run at least once.
    editor.GetFindDialog()->hide();
    return expected;
}

} // namespace

TEST(GalleryEditorPublishAttack, TypedCaptionsArePublishedExactlyByBothKinds)
{
    const QStringList attacks = AttackStrings();
    // With an empty corpus the lists compared below would both be empty and the test would pass
    // without checking anything.
    ASSERT_FALSE(attacks.isEmpty());
    for (const int kind : {int(CGalleryDlg::FlashKind), int(CGalleryDlg::JavaScriptKind)}) {
        SCOPED_TRACE(kind);
        // Declared before the editor so that it is destroyed after it, and the photo files outlast
        // the dialog that loads them.
        FlashGalleryFolders folders;
        TextExportFixture page;
        auto editor = OpenEditor(page.fixture.GetDocument());
        editor->GetTypePage()->SetGalleryType(kind);
        editor->OnNext();
        ASSERT_EQ(editor->GetPage(), 1);
        const QStringList expected = TypeCaptions(*editor, folders.root, attacks);
        // Checking the captions in the editor first separates a fault in typing from one in
        // storing or publishing.
        for (int i = 0; i < expected.size(); ++i)
            ASSERT_EQ(editor->GetImageSet()->GetImage(i)->GetCaption().ToQString(), expected[i]) << i;
        std::unique_ptr<DrawObject> kept;
        DrawObject* result = FinishAndPublish(*editor, page, kept);
        ASSERT_NE(result, nullptr);
        if (kind == CGalleryDlg::FlashKind) {
            auto* flash = static_cast<FlashPhotoGalleryObject*>(result);
            const QString data = QDir(ImagesFolder(page)).filePath(flash->GetParamFileName().ToQString());
            // Each XML file in the folder is checked, not just the one that holds the captions.
            for (const QString& name :
                 QDir(ImagesFolder(page)).entryList({QStringLiteral("*.xml")}, QDir::Files))
                EXPECT_EQ(XmlLintErrors(QDir(ImagesFolder(page)).filePath(name)), QString());
            EXPECT_EQ(Lines(XmlValues(data, QStringLiteral("slideNode"))), Lines(expected));
            EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("flash.html"))));
            continue;
        }
        EXPECT_EQ(Lines(ScriptCaptions(page.head.Text)), Lines(expected));
        // The exporter keeps the ready code apart from the head text. It is added here, before the
        // page is written, so that the browser runs the gallery's start-up code as well.
        const QString ready = page.exporter.GetPageScripts().documentReadyCode.ToQString();
        page.head.Text +=
            QStringLiteral("<script type=\"text/javascript\">\r\n$(document).ready(function() {\r\n") +
            ready + QStringLiteral("\r\n})\r\n</script>\r\n");
        const QString path = page.WritePage(QStringLiteral("gallery.html"));
        EXPECT_TRUE(IsValidHtml401(path));
        const QString dom = DumpDomWithChromium(path);
        // An empty dump means that the browser delivered no page, and the title check would then
        // say nothing about scripts.
        ASSERT_FALSE(dom.isEmpty());
        EXPECT_EQ(DomTitle(dom), QStringLiteral("text")) << "no typed script ran";
    }
}

namespace {

// A slide show of its own photos on the fixture's page, ready to be edited.
struct EditedSlideShow
{
    explicit EditedSlideShow(TextExportFixture& page, int photos)
    {
        // These flags are shared by all instances of the dialog, so they are cleared here and
        // again in the destructor; neither an earlier nor a later test is affected.
        CGalleryPreviewSlideShowDlg::SetProgramFlags(false, false);
        DornelDoc& document = page.fixture.GetDocument();
        gallery.GetGalleryObject()->Init(&document);
        gallery.LoadTemplate(CString(u"Default"), &document, true);
        folders.root.AddPhotos(gallery.GetGalleryObject(), photos, {}, QSize(60, 45), &document);
    }
    ~EditedSlideShow() { CGalleryPreviewSlideShowDlg::SetProgramFlags(false, false); }

    // The editor on the slide show's settings pages.
    std::unique_ptr<CGalleryDlg> OpenSettings(TextExportFixture& page)
    {
        // The editor holds a pointer to the gallery member, so this object must outlive it. For a
        // slide show, OnNext goes from the first page straight to page 2.
        auto editor = OpenEditor(page.fixture.GetDocument(), &gallery);
        EXPECT_EQ(editor->GetGalleryKind(), CGalleryDlg::SlideShowKind);
        editor->OnNext();
        EXPECT_EQ(editor->GetPage(), 2);
        return editor;
    }
    template <typename Tab> Tab& Page(CGalleryDlg& editor, CGallerySlideTabCtrl::Page which)
    {
        // The Tab type must match the page asked for, as CGallerySlideAlbum1Tab does for Album1.
        auto* slides = dynamic_cast<CGalleryPreviewSlideShowDlg*>(editor.GetPreviewPage());
        EXPECT_NE(slides, nullptr);
        return *dynamic_cast<Tab*>(slides->GetTabCtrl()->GetPage(which));
    }

    // Members are destroyed in reverse order, so the gallery goes before the folders that hold its
    // photos.
    FlashGalleryFolders folders;
    FlashSlideGalleryObject gallery;
};

} // namespace

TEST(GalleryEditorPublishAttack, TypedAlbumTextsArePublishedExactly)
{
    const QStringList attacks = AttackStrings();
    ASSERT_FALSE(attacks.isEmpty());
    // Each text needs an album of its own, so the corpus must fit within the dialog's limit.
    ASSERT_LE(attacks.size(), CGalleryAlbumDlg::kMaxAlbums);
    TextExportFixture page;
    EditedSlideShow show(page, int(attacks.size()));
    const QString tune = show.folders.root.dir.File(QStringLiteral("tune.mp3"));
    QFile file(tune);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("ID3 stand-in");
    file.close();
    auto editor = show.OpenSettings(page);
    // One photo in each album.
    for (int i = 0; i < attacks.size(); ++i)
        editor->GetImageSet()->GetImage(i)->SetAlbumId(i);
    // Titles differ in more than their capitals, as the dialog asks.
    const auto title = [&attacks](int i) { return QStringLiteral("%1 %2").arg(i + 1).arg(attacks[i]); };
    // Answers are used in the order they are added: first the album dialog's, then one music
    // dialog for each row. The music dialogs open while the album answer is still running.
    ScriptedDialogs dialogs;
    // Counts the music dialogs as they open. The answers run after the loop that adds them has
    // ended, so they cannot refer to its index; rows are visited in order, so the count matches
    // the row.
    int music = 0;
    dialogs.AnswerOK([&](QWidget& window) {
        auto& albums = static_cast<CGalleryAlbumDlg&>(window);
        // A click toggles the box, so it is made only when albums are still off.
        if (!albums.IsEnabled())
            albums.GetEnableBox()->click();
        albums.GetCountEdit()->setText(QString::number(attacks.size()));
        // Applies the count so that the list has a row for each album before its cells are edited.
        albums.OnCountEdited();
        CAlbumListCtrl& list = *albums.GetList();
        for (int i = 0; i < attacks.size(); ++i) {
            list.EditCell(i, CGalleryAlbumDlg::ColTitle);
            // The title puts the number in first and the typed text last, so a %1 inside the text
            // is not taken as a placeholder.
            list.GetEditControl()->setText(title(i));
            list.TidyControls();
            list.EditCell(i, CGalleryAlbumDlg::ColDescription);
            list.GetEditControl()->setText(attacks[i]);
            list.TidyControls();
            albums.ChooseMusic(i); // the row's music button
        }
    });
    for (int i = 0; i < attacks.size(); ++i)
        dialogs.AnswerOK([&](QWidget& window) {
            auto& dialog = static_cast<CGalleryAlbumMusicDlg&>(window);
            dialog.GetAddMusicBox()->setChecked(true);
            dialog.GetFileEdit()->setText(tune);
            // The controls are brought in line with the ticked box and the chosen file before the
            // caption is typed.
            dialog.UpdateControls();
            dialog.GetCaptionEdit()->setText(attacks[music++]);
        });
    ScriptedMessageBoxes boxes;
    show.Page<CGallerySlideAlbum1Tab>(*editor, CGallerySlideTabCtrl::Album1).OnAlbumSettings();
    EXPECT_EQ(dialogs.GetRemaining(), 0);
    EXPECT_TRUE(boxes.GetShown().empty()) << "no title was refused";

    std::unique_ptr<DrawObject> kept;
    DrawObject* result = FinishAndPublish(*editor, page, kept);
    ASSERT_NE(result, nullptr);
    auto& slides = static_cast<FlashSlideGalleryObject&>(*result);
    const QString images = ImagesFolder(page);
    const QString data = QDir(images).filePath(slides.GetGalleryFileName().ToQString());
    EXPECT_EQ(XmlLintErrors(data), QString());
    QStringList titles;
    for (int i = 0; i < attacks.size(); ++i)
        titles << title(i);
    EXPECT_EQ(Lines(XmlValues(data, QStringLiteral("album"), QStringLiteral("title"))), Lines(titles));
    EXPECT_EQ(Lines(XmlValues(data, QStringLiteral("album"), QStringLiteral("description"))), Lines(attacks));
    EXPECT_EQ(Lines(XmlValues(data, QStringLiteral("album"), QStringLiteral("audioCaption"))),
              Lines(attacks));
    for (const QString& name : QDir(images).entryList({QStringLiteral("*.xml")}, QDir::Files))
        EXPECT_EQ(XmlLintErrors(QDir(images).filePath(name)), QString());
    EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("albums.html"))));
}

TEST(GalleryEditorPublishAttack, ATypedMediaAddressIsPublishedExactly)
{
    // A slide show has a single media address, so each text gets a fresh page, show and editor.
    for (const QString& attack : AttackStrings()) {
        SCOPED_TRACE(attack.toStdString());
        TextExportFixture page;
        EditedSlideShow show(page, 1);
        auto editor = show.OpenSettings(page);
        ScriptedDialogs dialogs;
        dialogs.AnswerOK([&attack](QWidget& window) {
            auto& media = static_cast<CGallerySlideMediaDlg&>(window);
            // The radio button is found by its object name, which is its control number written as
            // text.
            media.findChild<QRadioButton*>(QString::number(CGallerySlideMediaDlg::IDC_RSS))->setChecked(true);
            media.GetRssBox()->setEditText(attack);
        });
        show.Page<CGallerySlideExportTab>(*editor, CGallerySlideTabCtrl::General).OnMedia();
        ASSERT_EQ(dialogs.GetRemaining(), 0);
        std::unique_ptr<DrawObject> kept;
        DrawObject* result = FinishAndPublish(*editor, page, kept);
        ASSERT_NE(result, nullptr);
        auto& slides = static_cast<FlashSlideGalleryObject&>(*result);
        const QString media =
            QDir(ImagesFolder(page))
                .filePath(FlashSlideGalleryObject::MakeMediaFileName(slides.GetParamFileName()).ToQString());
        EXPECT_EQ(XmlLintErrors(media), QString());
        // Exactly one value is expected; a second nativeParams element with this attribute would
        // add a line and fail. The whole file is printed on failure.
        EXPECT_EQ(Lines(XmlValues(media, QStringLiteral("nativeParams"), QStringLiteral("xmlFilePath"))),
                  attack.toStdString())
            << FileBytes(media).toStdString();
        EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("media.html"))));
    }
}

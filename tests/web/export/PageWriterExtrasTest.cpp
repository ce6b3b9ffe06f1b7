/*
 * Exports small documents to temporary folders and reads the pages back as text, to check two
 * things the page writer adds around the content: the background picture in the body style and the
 * saved-from comment in the head. Each test first prepares the state the export looks at, a colour
 * scheme on the document or an application host, then runs the export in a chosen mode and
 * searches the markup. The host is registered globally through IDocumentHost, so it has to be in
 * place before the export runs and stay alive until it ends.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include <memory>

#include "document/DornelDoc.h"
#include "document/IDocumentHost.h"
#include "model/ColourScheme.h"
#include "model/Spread.h"
#include "model/pictures/BitmapObjectTestSupport.h"
#include "model/settings/WebBackgroundImageInfo.h"
#include "model/webinfo/WebExportWarningList.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "support/web/HtmlValidation.h"
#include "web/export/HTMLExport.h"

namespace {

// A file that cannot be opened reads as an empty string, just like an empty page. The preview and
// wizard tests therefore assert that the page is not empty before they rely on something being
// absent from it.
QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Page numbers count from zero: page 0 comes out as index.html and page 2 as page3.html. The
// result is that of ExportSite, and callers assert it before reading any page.
bool Export(DornelDoc& document, const std::vector<int>& pages, const QString& folder, int mode)
{
    HTMLExport exporter(&document, pages, {});
    exporter.SetMode(mode);
    HTMLExportRequest request;
    request.OutputFolder = CString(folder);
    return exporter.ExportSite(request);
}

// The site's scheme with a picture background of the image.
void SetBackgroundPicture(DornelDoc& document, const QImage& image, int repeat, int position, int attachment)
{
    Kernel::CPtr<ColourScheme> scheme(new ColourScheme);
    scheme->SetTransparentPageBackground(false);
    const auto picture = BitmapTests::Embedded(image);
    scheme->SetPictureBackground(picture.get());
    // This is a reference into the scheme, so the setters below change the scheme itself. They run
    // before the document is given the scheme, so it never receives one that is half set.
    WebBackgroundImageInfo& info = scheme->GetPictureBackgroundInfo();
    info.SetRepeat(repeat);
    info.SetPosition(position);
    info.SetAttachment(attachment);
    document.SetColourScheme(scheme.get(), 1);
}

TEST(PageWriterExtrasTest, TheSchemesBackgroundPictureIsWrittenOnceAndNamedInEveryBodyStyle)
{
    struct Case
    {
        int repeat, position, attachment;
        // The exact run of three declarations expected in the body style, compared as a whole, so
        // their order and the closing semicolon count too.
        const char* css;
    };
    const Case cases[] = {
        {WebBackgroundImageInfo::RepeatXY, WebBackgroundImageInfo::TopLeft, WebBackgroundImageInfo::AttachmentScroll,
         "background-repeat:repeat;background-position:top left;background-attachment:scroll;"},
        {WebBackgroundImageInfo::RepeatNone, WebBackgroundImageInfo::BottomRight,
         WebBackgroundImageInfo::AttachmentFixed,
         "background-repeat:no-repeat;background-position:bottom right;background-attachment:fixed;"},
    };
    const QImage tile = BitmapTests::Photo(40, 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.css);
        DocumentFixture fixture;
        DornelDoc& doc = fixture.GetDocument();
        WebSiteDirectory sub(doc.GetWebRootDir(), CString(u"sub"));
        // Moves the third page into a subfolder, so the two exported pages lie at different depths
        // and need different addresses for the same picture.
        doc.GetSpread(2)->GetPageProperties()->SetDirectory(&sub);
        SetBackgroundPicture(doc, tile, c.repeat, c.position, c.attachment);
        TempDir dir;
        ASSERT_TRUE(Export(doc, {0, 2}, dir.Path(), HTMLExport::ModePublishFolder));
        // Group 1 captures the picture's address and group 2 the three placement declarations. The
        // background colour may be any six lower-case hex digits, as this test does not depend on
        // its value.
        const QRegularExpression style(QStringLiteral("<body text=\"#000000\" style=\"background-color:#[0-9a-f]{6};"
                                                      "background-image:url\\(([^)]*)\\);(background-repeat:[^;]*;"
                                                      "background-position:[^;]*;background-attachment:[^;]*;)"));
        QString first;
        // The order matters: index.html lies at the root, so its address is stored in first, and
        // the page in sub must then repeat it with ../ in front. An address tzimages/a.png on the
        // first page has to be ../tzimages/a.png on the second.
        for (const char* name : {"index.html", "sub/page3.html"}) {
            const QString page = ReadText(dir.File(name));
            const QRegularExpressionMatch match = style.match(page);
            ASSERT_TRUE(match.hasMatch()) << name << ":\n" << page.toStdString();
            EXPECT_EQ(match.captured(2).toStdString(), c.css) << name;
            EXPECT_TRUE(IsValidHtml401(dir.File(name)));
            QString url = match.captured(1);
            if (first.isEmpty()) {
                first = url;
                EXPECT_TRUE(url.startsWith(u"tzimages/"_qs)) << url.toStdString();
            } else {
                // The same file, reached from the folder below.
                EXPECT_EQ(url, u"../"_qs + first);
            }
        }
        // The stored address came from the page at the root, so it also serves as a path relative
        // to the output folder.
        const QImage written(dir.File(first));
        ASSERT_FALSE(written.isNull()) << first.toStdString();
        // QImage equality also depends on the pixel format, and the loaded file may have another
        // than the tile, so both are converted first. The match is exact, so a lossy encoding
        // would fail here.
        EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), tile.convertToFormat(QImage::Format_RGB32));
    }
}

TEST(PageWriterExtrasTest, ObjectPreviewsAndPagesWithoutAPictureHaveNoBackgroundImage)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    TempDir plain;
    ASSERT_TRUE(Export(doc, {0}, plain.Path(), HTMLExport::ModePublishFolder));
    EXPECT_FALSE(ReadText(plain.File("index.html")).contains(u"background-image"_qs));

    // The same document now has a picture, so its absence from the second export comes from the
    // preview mode and not from the scheme.
    SetBackgroundPicture(doc, BitmapTests::Photo(8, 8), WebBackgroundImageInfo::RepeatXY,
                         WebBackgroundImageInfo::TopLeft, WebBackgroundImageInfo::AttachmentScroll);
    TempDir preview;
    ASSERT_TRUE(Export(doc, {0}, preview.Path(), HTMLExport::ModeObjectPreview));
    const QString page = ReadText(preview.File("index.html"));
    ASSERT_FALSE(page.isEmpty());
    EXPECT_FALSE(page.contains(u"background-image"_qs));
}

// The application as the export sees it: wizard mode and its switch.
class WizardHost : public IDocumentHost
{
public:
    // Construction registers the host globally and destruction resets it to null, not to an
    // earlier host, so these objects must not overlap in lifetime.
    WizardHost(bool wizard, bool mark) : m_bWizard(wizard), m_bMark(mark) { IDocumentHost::Set(this); }
    ~WizardHost() override { IDocumentHost::Set(nullptr); }
    bool IsWizardMode() const override { return m_bWizard; }
    bool IsTemplateMode() const override { return false; }
    bool IsMarkOfTheWebOn() const override { return m_bMark; }
    CString GetAuthorNameSetting() const override { return CString(); }
    int AskSaveOverOtherVersion(bool) override { return 2; }

private:
    bool m_bWizard;
    bool m_bMark;
};

TEST(PageWriterExtrasTest, PreviewsInWizardModeCarryTheMarkOfTheWebWhenItsSwitchIsOn)
{
    struct Case
    {
        int mode;
        bool wizard, mark, written;
    };
    // Only the first row expects the comment. Every other row changes just one condition from it:
    // the switch, wizard mode, or the export mode in the last two, so a failing row shows which
    // condition was ignored.
    const Case cases[] = {
        {HTMLExport::ModePreviewPages, true, true, true},
        {HTMLExport::ModePreviewPages, true, false, false},
        {HTMLExport::ModePreviewPages, false, true, false},
        {HTMLExport::ModePublishFolder, true, true, false},
        {HTMLExport::ModePreviewSite, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " wizard " << c.wizard << " mark " << c.mark);
        // Declared before the fixture, the host is destroyed after it and so is registered for the
        // document's whole life.
        WizardHost host(c.wizard, c.mark);
        DocumentFixture fixture;
        TempDir dir;
        ASSERT_TRUE(Export(fixture.GetDocument(), {0}, dir.Path(), c.mode));
        const QString page = ReadText(dir.File("index.html"));
        ASSERT_FALSE(page.isEmpty());
        // Counting also catches a comment written twice. The 0014 is the length of the address
        // after it, as about:internet has 14 characters, and the line must end in CR LF.
        EXPECT_EQ(page.count(u"<!-- saved from url=(0014)about:internet -->\r\n"_qs), c.written ? 1 : 0);
        if (c.written)
            // Inside the head, after its meta tags.
            EXPECT_LT(page.indexOf(u"<title>"_qs), page.indexOf(u"<!-- saved from"_qs));
        EXPECT_TRUE(IsValidHtml401(dir.File("index.html")));
    }
}

} // namespace

// A word linked to a file: the file is copied into the site and the word
// links to the copy; a file that cannot be copied is said in the warnings.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "model/Hyperlink.h"
#include "model/resources/FileResource.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/text/frames/Frame.h"
#include "model/webinfo/WebExportWarningList.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "support/web/HtmlValidation.h"
#include "support/web/SitePublish.h"
#include "web/export/ExportTestFiles.h"
#include "web/export/PageTextObjects.h"

namespace {

// The words from..to of the frame's first paragraph linked to the file, as
// the link dialog's File page leaves them.
void LinkWordsToFile(Frame& frame, int from, int to, const QString& path, bool embed)
{
    Kernel::CPtr<FileResource> file(new FileResource);
    ASSERT_TRUE(file->Create(CString(path), embed, nullptr));
    Hyperlink link;
    link.SetFile(file.get(), CString());
    const Kernel::CPtr<HyperLinkAttProxy> att(new HyperLinkAttProxy(&link));
    Story::CGlyphAttsDelta linked;
    linked.Add(Story::GlyphAtt::HyperLink, Kernel::CPtr<const Story::CAtt>(att.get()));
    frame.GetStory(0)->GetParagraph(0)->ApplyGlyphDelta(from, to, linked);
    frame.Compose();
}

} // namespace

TEST(TextFileLinksTest, AWordLinkedToAFileLinksToItsCopyInTheSite)
{
    TempDir files;
    const QString brochure = QDir(files.Path()).filePath(QStringLiteral("brochure.pdf"));
    WriteAll(brochure, QByteArray("%PDF-1.4 the brochure"));
    const QString gone = QDir(files.Path()).filePath(QStringLiteral("gone.txt"));
    WriteAll(gone, QByteArray("soon deleted"));

    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    Frame* frame = AddTextFrame(document, 0, CRect(40000, 150000, 400000, 200000),
                                QStringLiteral("read our brochure or the notes"));
    LinkWordsToFile(*frame, 9, 17, brochure, true);
    // Linked, not embedded, and then deleted from the disk.
    LinkWordsToFile(*frame, 25, 30, gone, false);
    ASSERT_TRUE(QFile::remove(gone));

    TempDir out;
    WebExportWarningList warnings;
    ASSERT_TRUE(PublishSiteWithWarnings(document, out.Path(), &warnings));
    const QDir folder(out.Path());
    const QString page = QString::fromUtf8(ReadAll(folder.filePath(QStringLiteral("index.html"))));
    EXPECT_TRUE(page.contains(QStringLiteral("<a href=\"brochure.pdf\">brochure</a>"))) << page.toStdString();
    EXPECT_EQ(ReadAll(folder.filePath(QStringLiteral("brochure.pdf"))), QByteArray("%PDF-1.4 the brochure"));
    EXPECT_TRUE(IsValidHtml401(folder.filePath(QStringLiteral("index.html"))));

    // The missing file: the word stays plain text and the publish says why.
    EXPECT_FALSE(page.contains(QStringLiteral(">notes</a>"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("notes")));
    EXPECT_FALSE(folder.exists(QStringLiteral("gone.txt")));
    bool said = false;
    for (const WebExportWarning& warning : warnings)
        said = said || (warning.GetKind() == WebExportWarningList::kRefused &&
                        warning.GetText().ToQString().contains(QStringLiteral("gone.txt")));
    EXPECT_TRUE(said) << "no warning names the file that could not be copied";
}

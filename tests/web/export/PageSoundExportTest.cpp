// A page's background sound as published: its file copied into the output,
// a hidden player that starts with the page and loops as the page says, a
// page that still validates, and a rename reported.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <vector>

#include "../objects/NavSiteFixture.h"
#include "model/Spread.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/webinfo/WebExportWarningList.h"
#include "model/webinfo/WebPageProperties.h"
#include "support/TempDir.h"
#include "support/web/HtmlValidation.h"
#include "support/web/SitePublish.h"

namespace {

using F = NavSiteFixture;

// Writes the bytes to a real file in the folder and builds the resource from that path, so the
// export has a source file with known contents to copy. The name is kept as given, which lets two
// folders supply different sounds under one name.
Kernel::CPtr<VorelGDI::DocResource> SoundFile(TempDir& folder, const char* name, const QByteArray& bytes)
{
    QFile file(folder.File(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing flushes what QFile still buffers, so Create finds the whole file on disk.
    file.close();
    Kernel::CPtr<FileResource> resource(new FileResource());
    EXPECT_TRUE(resource->Create(CString(folder.File(name)), false, nullptr));
    return Kernel::CPtr<VorelGDI::DocResource>(resource.get());
}

// Asks the document for its page file names and gives the path of one page under the output root.
// The two lists run in parallel and are indexed by page, so the page must be a valid index into
// both.
QString PagePath(NavSiteFixture& site, const QString& root, int page)
{
    std::vector<CString> names;
    std::vector<CString> folders;
    site.doc.GetPageFileNames(names, &folders);
    // Folder and name are joined with nothing between them, so a folder entry has to bring its own
    // trailing slash.
    return QDir(root).filePath((folders[page] + names[page]).ToQString());
}

} // namespace

TEST(PageSoundExport, TheSoundIsCopiedAndPlayedHiddenByThePage)
{
    // Each pass builds a new site and new folders, so nothing published for one loop setting can
    // satisfy the checks of the other.
    for (const bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "looping" : "once");
        NavSiteFixture site;
        TempDir sources;
        WebPageProperties* about = site.PageSpread(F::About)->GetPageProperties();
        about->SetSound(ResourceOutputPair(SoundFile(sources, "tune.mp3", "ID3 sound bytes"), nullptr));
        about->SetSoundLoop(loop);

        TempDir out;
        ASSERT_TRUE(PublishSiteOnAllCores(site.doc, out.Path()));
        const QString page = PagePath(site, out.Path(), F::About);
        const QString markup = QString::fromUtf8(ReadAll(page));
        ASSERT_TRUE(markup.contains(QStringLiteral("tune.mp3"))) << markup.toStdString();
        EXPECT_TRUE(markup.contains(QStringLiteral("hidden"))) << "the player is hidden";
        EXPECT_TRUE(IsValidHtml401(page));
        // The copied file stands where the page's address leads.
        const QRegularExpression source(QStringLiteral("['\"]([^'\"]*tune\\.mp3)['\"]"));
        // The pattern accepts either kind of quote, because the player's markup mixes them, and
        // captures the whole address up to the file name: 'media/tune.mp3' would give
        // media/tune.mp3.
        const QRegularExpressionMatch found = source.match(markup);
        ASSERT_TRUE(found.hasMatch());
        // The address is resolved from the folder the page lies in, as a browser would do it, not
        // from the output root.
        const QString copied = QDir(QFileInfo(page).path()).filePath(found.captured(1));
        EXPECT_EQ(ReadAll(copied), QByteArray("ID3 sound bytes"));
        // Started with the page, without controls, looping as the page says.
        EXPECT_TRUE(markup.contains(QStringLiteral("autostart=\"true\"")));
        EXPECT_TRUE(markup.contains(QStringLiteral("<param name='showControls' value=\"false\">")));
        // The value is looked for in both cases, so leaving the attribute out when looping is off
        // would fail too.
        EXPECT_TRUE(markup.contains(loop ? QStringLiteral("loop=\"true\"") : QStringLiteral("loop=\"false\"")));
        // Other pages carry no player.
        EXPECT_FALSE(ReadAll(PagePath(site, out.Path(), F::Welcome)).contains("tune.mp3"));
    }
}

// Two pages whose different sounds carry one name: the second is copied
// under another name, each page plays its own, and the rename is reported.
TEST(PageSoundExport, ASecondSoundOfTheSameNameIsRenamedAndReported)
{
    NavSiteFixture site;
    // One folder cannot hold two files called tune.mp3, so each sound gets a folder of its own.
    TempDir one;
    TempDir two;
    site.PageSpread(F::Welcome)->GetPageProperties()->SetSound(
        ResourceOutputPair(SoundFile(one, "tune.mp3", "first tune"), nullptr));
    site.PageSpread(F::About)->GetPageProperties()->SetSound(
        ResourceOutputPair(SoundFile(two, "tune.mp3", "second tune"), nullptr));
    TempDir out;
    WebExportWarningList warnings;
    ASSERT_TRUE(PublishSiteWithWarnings(site.doc, out.Path(), &warnings));
    // Two sounds with one name make one clash: the first keeps tune.mp3, so a count of two would
    // mean that it was renamed as well.
    ASSERT_EQ(warnings.CountOfKind(WebExportWarningList::kRenamed), 1);
    // The list may hold warnings of other kinds, so only the renames are compared, and only up to
    // the new name, which the test leaves open.
    for (int i = 0; i < warnings.GetCount(); ++i)
        if (warnings.GetAt(i).GetKind() == WebExportWarningList::kRenamed)
            EXPECT_TRUE(warnings.GetAt(i).GetText().ToQString().startsWith(
                QStringLiteral("A background sound file was renamed from tune.mp3 to ")))
                << warnings.GetAt(i).GetText().ToQString().toStdString();
    const QRegularExpression source(QStringLiteral("src=\"([^\"]*)\""));
    QByteArray heard[2];
    const int pages[2] = {F::Welcome, F::About};
    for (int i = 0; i < 2; ++i) {
        const QString page = PagePath(site, out.Path(), pages[i]);
        const QRegularExpressionMatch found = source.match(QString::fromUtf8(ReadAll(page)));
        ASSERT_TRUE(found.hasMatch());
        // The sound is fetched through the page's own address, so the check works whatever new
        // name was chosen, and a page pointing at the other's file would show the wrong bytes.
        heard[i] = ReadAll(QDir(QFileInfo(page).path()).filePath(found.captured(1)));
    }
    EXPECT_EQ(heard[0], QByteArray("first tune"));
    EXPECT_EQ(heard[1], QByteArray("second tune"));
}

/*
 * Exports site resources, linked files and script resources into temporary folders, then compares
 * the files, paths, markup and warnings that result. One path goes through ExportSite, which
 * builds a new exporter for each run, so only the output folder carries over. The other makes
 * direct calls on one exporter, which keeps its warnings and page state between calls. Later
 * assertions there build on what earlier calls left, so the order of the calls matters.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "document/DornelDoc.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/resources/ResourceOutputPairList.h"
#include "model/webinfo/WebEditCommandFileManager.h"
#include "model/webinfo/WebExportWarningList.h"
#include "model/webinfo/WebOutputFile.h"
#include "support/TempDir.h"
#include "web/export/ExportTestFiles.h"
#include "support/document/DocumentFixture.h"
#include "web/export/HTMLExport.h"
#include "web/export/HTMLExportTarget.h"

namespace {

// A resource linked to a file the test writes.
Kernel::CPtr<FileResource> Linked(const QString& path, const QByteArray& bytes)
{
    // The file has to be on disk before Create is asked to link it. A failed Create marks the test
    // as failed but does not stop it, and the resource is still returned.
    WriteAll(path, bytes);
    Kernel::CPtr<FileResource> resource(new FileResource());
    EXPECT_TRUE(resource->Create(CString(path), false, nullptr));
    return resource;
}

void AddSiteResource(DornelDoc& document, Kernel::CPtr<FileResource> resource, const char16_t* name)
{
    // The wanted output name is set apart from the source path, which lets two different sources
    // ask for the same name.
    WebOutputFile output;
    output.SetName(name);
    document.GetSiteResources()->Add(new ResourceOutputPair(resource, &output));
}

bool ExportSite(DornelDoc& document, const QString& folder, int mode, WebExportWarningList& warnings)
{
    // A new exporter for each call means that no names or warnings held by an earlier exporter can
    // influence this run.
    HTMLExport exporter(&document, std::vector<int>{}, {});
    exporter.SetMode(mode);
    HTMLExportRequest request;
    request.OutputFolder = CString(folder);
    const bool result = exporter.ExportSite(request);
    // The warnings belong to the exporter, which ends with this function, so kind and text are
    // added to the caller's list. A list passed to two calls gathers the warnings of both.
    for (const WebExportWarning& warning : exporter.GetWarnings())
        warnings.AddWarning(warning.GetKind(), warning.GetText());
    return result;
}

} // namespace

TEST(HTMLExportResources, SiteResourcesAreCopiedOnceAndClashingNamesRenamed)
{
    TempDir source;
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    // Held in a variable so that both additions below refer to the same resource object. Calling
    // Linked twice would make two resources, which is a different case.
    const auto shared = Linked(source.File("a/shared.css"), "shared");
    AddSiteResource(document, Linked(source.File("a/logo.png"), "first"), u"logo.png");
    AddSiteResource(document, shared, u"shared.css");
    AddSiteResource(document, Linked(source.File("b/logo.png"), "second"), u"logo.png");
    AddSiteResource(document, shared, u"shared.css");

    TempDir out;
    WebExportWarningList warnings;
    ASSERT_TRUE(ExportSite(document, out.Path(), HTMLExport::ModePublishFolder, warnings));
    EXPECT_EQ(ReadAll(out.File("logo.png")), QByteArray("first"));
    EXPECT_EQ(ReadAll(out.File("logo-1.png")), QByteArray("second"));
    EXPECT_EQ(ReadAll(out.File("shared.css")), QByteArray("shared"));
    // Four additions give three files: the two logos differ in content and both stay, while the
    // resource added twice lands once.
    EXPECT_EQ(QDir(out.Path()).entryList(QDir::Files).size(), 3);
    ASSERT_EQ(warnings.GetCount(), 1);
    EXPECT_EQ(warnings.GetAt(0).GetKind(), 2);
    EXPECT_EQ(warnings.GetAt(0).GetText(), CString(u"A Site Resource file was renamed from logo.png to logo-1.png"));

    // A file already in the local publish folder is not copied again; a
    // publish to a folder copies it again.
    WriteAll(out.File("shared.css"), "changed");
    WebExportWarningList again;
    ASSERT_TRUE(ExportSite(document, out.Path(), HTMLExport::ModeLocalPublish, again));
    // The source still holds "shared", so finding "changed" here proves that the local publish
    // left the file alone.
    EXPECT_EQ(ReadAll(out.File("shared.css")), QByteArray("changed"));
    ASSERT_TRUE(ExportSite(document, out.Path(), HTMLExport::ModePublishFolder, again));
    EXPECT_EQ(ReadAll(out.File("shared.css")), QByteArray("shared"));
}

TEST(HTMLExportResources, CopiesWithoutRenamingRefusedNamesAndFailures)
{
    TempDir source;
    TempDir out;
    DocumentFixture fixture;
    HTMLExport exporter(&fixture.GetDocument(), false);
    exporter.SetMode(HTMLExport::ModePublishFolder);
    exporter.SetOutputFolder(CString(out.Path()));
    const WebEditCommandFileManager edit(u"doc.txt");

    // Starts as true so that the check after the first call proves that the call itself sets it to
    // false.
    bool renamed = true;
    // With an empty name argument the file keeps its own name. The source folder "1/" leaves no
    // trace in the result, which is the given folder plus that name: "files/" and "doc.txt".
    EXPECT_EQ(exporter.CopyResourceFile(Linked(source.File("1/doc.txt"), "one").get(), u"files/", false, CString(),
                                        renamed, &edit),
              CString(u"files/doc.txt"));
    EXPECT_FALSE(renamed);
    // The same content again: in place, nothing more.
    EXPECT_EQ(exporter.CopyResourceFile(Linked(source.File("3/doc.txt"), "one").get(), u"files/", false, CString(),
                                        renamed, &edit),
              CString(u"files/doc.txt"));
    EXPECT_FALSE(renamed);
    EXPECT_EQ(exporter.GetWarnings().GetCount(), 0);
    // Other content under the same name, renaming not allowed: overwritten,
    // and said so with the caller's edit action.
    EXPECT_EQ(exporter.CopyResourceFile(Linked(source.File("2/doc.txt"), "two").get(), u"files/", false, CString(),
                                        renamed, &edit),
              CString(u"files/doc.txt"));
    // The flag comes back true although the returned path is unchanged, so a caller cannot read it
    // as meaning that the name differs.
    EXPECT_TRUE(renamed);
    EXPECT_EQ(ReadAll(out.File("files/doc.txt")), QByteArray("two"));
    ASSERT_EQ(exporter.GetWarnings().GetCount(), 1);
    EXPECT_EQ(exporter.GetWarnings().GetAt(0).GetText(), CString(u"The file doc.txt was overwritten"));
    ASSERT_NE(exporter.GetWarnings().GetAt(0).GetCommand(), nullptr);
    // The warning hands out its command through a more general type. The cast checks that it is
    // the file action passed in above, and the assertion after it guards the read of its path.
    const auto* file = dynamic_cast<const WebEditCommandFileManager*>(exporter.GetWarnings().GetAt(0).GetCommand());
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetPath(), CString(u"doc.txt"));

    // Names that would leave the output folder write nothing.
    for (const char16_t* name : {u"../../x.png", u"/etc/x", u"a/../../b.png", u"..\\x.png"})
    {
        // The explicit name takes the place of x.png. The four names try parent steps, an absolute
        // path, parent steps behind a folder, and a backslash; an empty path is how the call
        // reports a refusal.
        EXPECT_TRUE(exporter.CopyResourceFile(Linked(source.File("4/x.png"), "x").get(), CString(), true, name, renamed,
                                              nullptr)
                        .IsEmpty())
            << CString(name).ToUtf8().constData();
    }
    // One for each of the four names. The earlier overwrite warning is still in the list but is of
    // another kind, so it is not counted.
    EXPECT_EQ(exporter.GetWarnings().CountOfKind(WebExportWarningList::kRefused), 4);
    EXPECT_FALSE(QFile::exists(out.File("../x.png")));

    // A linked file that is gone: nothing written, a kind 4 warning.
    const auto missing = Linked(source.File("gone.png"), "gone");
    // Removed only after the resource was created, so that the link is good at first and the
    // failure comes at copying.
    QFile::remove(source.File("gone.png"));
    EXPECT_TRUE(exporter.CopyResourceFile(missing.get(), CString(), true, CString(), renamed, &edit).IsEmpty());
    // The four refused names plus this missing file make five.
    EXPECT_EQ(exporter.GetWarnings().CountOfKind(WebExportWarningList::kRefused), 5);
    EXPECT_TRUE(exporter.CopyResourceFile(nullptr, CString(), true, CString(), renamed, &edit).IsEmpty());
}

TEST(HTMLExportResources, LinkedFilesAndScriptResources)
{
    TempDir source;
    TempDir out;
    DocumentFixture fixture;
    HTMLExport exporter(&fixture.GetDocument(), false);
    exporter.SetMode(HTMLExport::ModePublishFolder);
    exporter.SetOutputFolder(CString(out.Path()));
    exporter.SetCurrentPage(0);
    StringTarget head, body;
    exporter.SetTargets(&head, &body);

    EXPECT_TRUE(exporter.CopyLinkedFile(nullptr).IsEmpty());
    EXPECT_FALSE(exporter.WasFlashFileCopied());
    // The extension is in capitals, so this also shows that the Flash check ignores case and that
    // the copied name keeps its own.
    EXPECT_EQ(exporter.CopyLinkedFile(Linked(source.File("Movie.SWF"), "swf").get()), CString(u"Movie.SWF"));
    EXPECT_TRUE(exporter.WasFlashFileCopied());

    const auto script = Linked(source.File("tool.js"), "var x;");
    EXPECT_TRUE(exporter.IncludeScriptResource(script.get()));
    // A repeated request still reports success but adds no second element, as the comparison with
    // the whole head text shows.
    EXPECT_TRUE(exporter.IncludeScriptResource(script.get()));
    EXPECT_EQ(head.Text, QStringLiteral("<script type=\"text/javascript\" src=\"tool.js\"></script>"));
    EXPECT_EQ(ReadAll(out.File("tool.js")), QByteArray("var x;"));
    // Resetting the page forgets which scripts are linked but leaves the head string as it is, so
    // the count below is one element for each of two pages.
    exporter.ResetPageState();
    EXPECT_TRUE(exporter.IncludeScriptResource(script.get()));
    EXPECT_EQ(head.Text.count(QLatin1String("<script")), 2);
    EXPECT_EQ(exporter.GetWarnings().GetCount(), 0);
}

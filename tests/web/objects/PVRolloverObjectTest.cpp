// Rollovers exported by the drawing program: recognising and importing the
// export, the size its table gives, both stored forms and the folder edit.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <memory>
#include <vector>

#include "../../model/GoldenImage.h"
#include "PVRolloverFixture.h"
#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/resources/FileResource.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/VCCmdStack.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/files/VCFileName.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CWinApp.h"
#include "support/RoundTrip.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "web/objects/EditPVRolloverCmd.h"
#include "web/objects/PVRolloverEditCmd.h"
#include "web/objects/PVRolloverObject.h"

namespace {

// Records the messages the program would show.
class RecordingApp : public CWinApp
{
public:
    // Notes the text first, then lets the base class answer, so the caller still gets the base
    // class's result.
    int DoMessageBox(const CString& prompt, UINT type, UINT promptId) override
    {
        texts.push_back(prompt.ToQString());
        return CWinApp::DoMessageBox(prompt, type, promptId);
    }
    QStringList texts;
};

// Answers the full path, so a call can stand directly inside the CString given to the code under
// test.
QString WriteFile(TempDir& folder, const char* name, const QByteArray& bytes)
{
    const QString path = folder.File(QString::fromLatin1(name));
    WriteAll(path, bytes);
    return path;
}

// Only the title of each path is kept, so expected lists need not know the temporary folder. Order
// and duplicates are preserved, which lets one comparison check both.
QStringList ResourceTitles(const PVRolloverObject& rollover)
{
    QStringList titles;
    for (int i = 0; i < rollover.GetRolloverResources().GetSize(); ++i)
        titles << VCFileName::GetFileTitle(rollover.GetRolloverResources()[i]->GetFileName()).ToQString();
    return titles;
}

} // namespace

TEST(PVRolloverImport, TheExportsBlocksAndEveryNamedFileAreTakenIn)
{
    TempDir folder;
    DocumentFixture fixture;
    // The import is not handed this object; the check on its texts relies on the program finding
    // its application object by itself.
    RecordingApp app;
    const QString path = PVRolloverFixture::WriteExport(folder.Path());
    // Recognition is asserted on its own first, so a failure here is told apart from a failing
    // import.
    ASSERT_TRUE(PVRolloverObject::IsRolloverFile(CString(path)));
    PVRolloverObject rollover;
    ASSERT_TRUE(rollover.ImportRolloverFile(CString(path), &fixture.GetDocument(), true));
    EXPECT_TRUE(app.texts.empty());
    const QString script = rollover.GetHeaderScript().ToQString();
    EXPECT_TRUE(script.startsWith(QStringLiteral("<script type=\"text/javascript\">"))) << script.toStdString();
    // The block ends with the line break after the closing tag: the stop marker on the next line
    // is not part of it. The table's code below is cut the same way.
    EXPECT_TRUE(script.endsWith(QStringLiteral("</script>\r\n"))) << script.toStdString();
    const QString code = rollover.GetCode().ToQString();
    EXPECT_TRUE(code.startsWith(QStringLiteral("<table border=\"0\""))) << code.toStdString();
    EXPECT_TRUE(code.endsWith(QStringLiteral("</table>\r\n"))) << code.toStdString();
    // The object holds the path in the form ToUNC gives, so the plain path has to go through the
    // same conversion before comparing.
    EXPECT_EQ(rollover.GetFileName(), VCFileName::ToUNC(CString(path)));
    // The text names home.png in both onmouseout and src, yet it is listed once, at the place of
    // its first mention. The over picture leads because onmouseover comes earlier in the tag.
    EXPECT_EQ(ResourceTitles(rollover),
              QStringList({QStringLiteral("home_over.png"), QStringLiteral("home.png"),
                           QStringLiteral("contact_over.png"), QStringLiteral("contact.png")}))
        << "each name once, in the order the table names them";
    EXPECT_TRUE(rollover.GetRolloverResources()[0]->IsEmbedded());
    // 120 pixels wide; rows of 30 and 25 pixels.
    EXPECT_EQ(rollover.GetDefaultSize(), CSize(120 * 750, 55 * 750));
}

TEST(PVRolloverImport, OnlyTheProgramsExportsAreRecognised)
{
    // Spelled as in the fixture's text. The rows below join it with the script's start marker to
    // try presence and order separately.
    const QByteArray mark("<meta name=\"generator\" content=\"Vorel Penvale 3.0\">\r\n");
    const QByteArray start("<!-- Begin copying the JavaScript below this line. ---------->\r\n");
    struct Row
    {
        const char* what;
        QByteArray text;
        bool recognised;
    };
    // The third row holds the same mark as the second but is refused, because the script's start
    // marker comes first. The mark alone is enough, with no script or table behind it.
    const Row rows[] = {
        {"the export", PVRolloverFixture::ExportText(), true},
        {"the mark alone", mark, true},
        {"the script before the mark", start + mark, false},
        {"a plain page", QByteArray("<html><body><img src=\"a.png\"></body></html>\r\n"), false},
        {"an empty file", QByteArray(), false},
    };
    TempDir folder;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(PVRolloverObject::IsRolloverFile(CString(WriteFile(folder, "page.html", row.text))), row.recognised);
    }
    // Created after the loop, so the count of one message below belongs to the missing file alone
    // and not to any of the rows.
    RecordingApp app;
    EXPECT_FALSE(PVRolloverObject::IsRolloverFile(CString(folder.File(QStringLiteral("missing.html")))));
    EXPECT_EQ(app.texts.size(), 1) << "the file's error is said";
}

TEST(PVRolloverImport, AnExportWithoutItsMarkersInOrderIsRefused)
{
    const QByteArray text = PVRolloverFixture::ExportText();
    // Each entry is cut from a fresh copy of the text, so every pass lacks exactly one marker. The
    // first and third differ in wording, and removing one leaves the other in place.
    const QByteArray markers[] = {
        "Begin copying the JavaScript below this line. ---------->",
        "<!-- Stop copying the JavaScript above this line.",
        "Begin copying below this line. ---------------------------->",
        "<!-- Stop copying the HTML above this line.",
    };
    TempDir folder;
    DocumentFixture fixture;
    for (const QByteArray& marker : markers) {
        SCOPED_TRACE(marker.constData());
        QByteArray without = text;
        without.replace(marker, "");
        PVRolloverObject rollover;
        // The pictures are not written for this test, but a refusal is expected from the markers
        // before any file matters.
        EXPECT_FALSE(rollover.ImportRolloverFile(CString(WriteFile(folder, "cut.html", without)),
                                                 &fixture.GetDocument(), false));
        // A refused import leaves the object's file list empty, so the caller has no half-filled
        // rollover to tidy up.
        EXPECT_EQ(rollover.GetRolloverResources().GetSize(), 0);
    }
    // The generator mark after the script start.
    QByteArray late = text;
    const QByteArray mark("<meta name=\"generator\" content=\"Vorel Penvale 3.0\">\r\n");
    // The mark is removed before being put back ahead of the closing head tag. Without the removal
    // the first one would still precede the script, and the export would be in order.
    late.replace(mark, "");
    late.replace("</head>", mark + "</head>");
    PVRolloverObject rollover;
    EXPECT_FALSE(rollover.ImportRolloverFile(CString(WriteFile(folder, "late.html", late)), &fixture.GetDocument(),
                                             false));
}

TEST(PVRolloverImport, NamesOutsideTheExportsFolderAreNotRead)
{
    TempDir root;
    // Makes export and export/img below the temporary root. The export sits one level down so that
    // "../secret.png" leads to a real file outside its folder.
    ASSERT_TRUE(QDir(root.Path()).mkpath(QStringLiteral("export/img")));
    const QString exportFolder = root.File(QStringLiteral("export"));
    // The file exists and can be opened, so its absence from the result comes from where it lies
    // and not from a failed read.
    QFile secret(root.File(QStringLiteral("secret.png")));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("private");
    secret.close();
    QFile inFolder(exportFolder + QStringLiteral("/img/b.png"));
    ASSERT_TRUE(inFolder.open(QIODevice::WriteOnly));
    inFolder.write("button");
    inFolder.close();
    QByteArray text = PVRolloverFixture::ExportText();
    // Inserting at the table tag keeps the new names between the HTML markers, inside the block
    // that is searched for pictures.
    const qsizetype table = text.indexOf("<table");
    // Four kinds of name in turn: a relative path climbing out of the folder, an absolute path, a
    // web address and a path into a sub-folder. Only the last one is to be taken in.
    text.insert(table, QByteArray("<img src=\"../secret.png\"><img src=\"") + secret.fileName().toUtf8() +
                           "\"><img src=\"http://127.0.0.1/logo.png\"><img src=\"img/b.png\">\r\n");
    // The HTML is written by hand here, since WriteExport would also put the four pictures beside
    // it and they would join the list.
    const QString path = exportFolder + QStringLiteral("/buttons.html");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();

    DocumentFixture fixture;
    RecordingApp app;
    PVRolloverObject rollover;
    // Names that cannot be taken in do not fail the import; they are reported as messages and the
    // rest goes ahead.
    ASSERT_TRUE(rollover.ImportRolloverFile(CString(path), &fixture.GetDocument(), true));
    EXPECT_EQ(ResourceTitles(rollover), QStringList({QStringLiteral("b.png")}))
        << "the four pictures are missing beside this export; only the one in its sub-folder is there";
    const QString said = app.texts.join(u'\n');
    // The message repeats the name as the HTML spells it, so the relative and the absolute mention
    // of the same file are reported separately.
    EXPECT_TRUE(said.contains(QStringLiteral("Failed to load file ../secret.png"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("Failed to load file ") + secret.fileName())) << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("127.0.0.1"))) << "a web address is no file to take in";
    // Titles alone would not show the folder a file came from, so the full paths are compared as
    // well.
    for (int i = 0; i < rollover.GetRolloverResources().GetSize(); ++i)
        EXPECT_NE(rollover.GetRolloverResources()[i]->GetFileName().ToQString(), secret.fileName());
}

TEST(PVRolloverSize, TheTablesWidthAndRowsGiveTheSize)
{
    // The number is read from the first quoted value at or after the start position, and -1 stands
    // for no quoted value. In the third call position 5 is the space after a="1", so the search
    // skips 1 and finds 22.
    EXPECT_EQ(PVRolloverObject::ReadQuotedNumber(CString(u"width=\"120\""), 0), 120);
    EXPECT_EQ(PVRolloverObject::ReadQuotedNumber(CString(u"width=120"), 0), -1);
    EXPECT_EQ(PVRolloverObject::ReadQuotedNumber(CString(u"a=\"1\" b=\"22\""), 5), 22);
    // Taken from an object without code, so the rows that give no size are compared with the
    // actual default instead of a number copied here.
    const CSize fallback = PVRolloverObject().GetDefaultSize();
    struct Row
    {
        const char* what;
        const char16_t* code;
        CSize pixels; // zero: the drawable default
    };
    // A width or a height alone is not enough and gives the default. In the spanning row, adding
    // every height would give 40 + 20 + 20 + 5 = 85; counting the span once gives 45. In the last
    // row the 9 lies behind the table's end, so the height stays 10 and does not become 19.
    const Row rows[] = {
        {"no width", u"<img src=\"a.png\" height=\"20\">", CSize()},
        {"a picture", u"<img src=\"a.png\" width=\"80\" height=\"20\">", CSize(80, 20)},
        {"width without height", u"<img width=\"80\">", CSize()},
        {"rows", u"<table width=\"100\"><tr><td height=\"10\"></td></tr><tr><td height=\"15\"></td></tr></table>",
         CSize(100, 25)},
        {"a cell spanning two rows counts once",
         u"<table width=\"100\"><tr><td rowspan=\"2\" height=\"40\"></td><td height=\"20\"></td></tr>"
         u"<tr><td height=\"20\"></td></tr><tr><td height=\"5\"></td></tr></table>",
         CSize(100, 45)},
        {"rows after the table", u"<table width=\"100\"><tr><td height=\"10\"></td></tr></table><tr><td height=\"9\">",
         CSize(100, 10)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        PVRolloverObject rollover;
        rollover.SetCode(CString(row.code));
        // A zero width marks a row that expects the default; other rows are turned from pixels
        // into units, 80 by 20 becoming 60000 by 15000.
        const CSize expected = row.pixels.cx ? CSize(row.pixels.cx * 750, row.pixels.cy * 750) : fallback;
        EXPECT_EQ(rollover.GetDefaultSize(), expected);
    }
}

namespace {

// A rollover holding two linked files, its script, source and folder.
void Fill(PVRolloverObject& rollover, TempDir& folder)
{
    rollover.SetCode(CString(u"<table width=\"50\"><tr><td height=\"5\"><img src=\"a.png\"></td></tr></table>"));
    rollover.SetHeaderScript(CString(u"<script type=\"text/javascript\">var x = 1;</script>"));
    rollover.SetFileName(CString(u"/home/user/export/buttons.html"));
    // Set without a closing slash; ExpectFilled looks for "buttons/", so the two strings differ on
    // purpose.
    rollover.GetDirectoryConnection().SetSavedPath(CString(u"buttons"));
    rollover.SetInsertRaw(true);
    // The code above names a.png but not b.png, so finding both after a round trip shows that the
    // list is stored itself and not gathered again from the code.
    for (const char* name : {"a.png", "b.png"}) {
        Kernel::CPtr<FileResource> resource(new FileResource());
        EXPECT_TRUE(resource->Create(CString(WriteFile(folder, name, QByteArray(name))), true, nullptr));
        rollover.GetRolloverResources().Add(resource);
    }
}

// Shared by the archive, property and clone checks, so a field added to Fill and here is tested in
// all of them at once.
void ExpectFilled(const PVRolloverObject& read)
{
    EXPECT_TRUE(read.GetCode().ToQString().contains(QStringLiteral("<img src=\"a.png\">")));
    EXPECT_EQ(read.GetHeaderScript(), CString(u"<script type=\"text/javascript\">var x = 1;</script>"));
    EXPECT_EQ(read.GetFileName(), CString(u"/home/user/export/buttons.html"));
    EXPECT_EQ(read.GetDirectoryConnection().GetSavedPath(), CString(u"buttons/"));
    EXPECT_TRUE(read.GetInsertRaw());
    EXPECT_EQ(ResourceTitles(read), QStringList({QStringLiteral("a.png"), QStringLiteral("b.png")}));
    EXPECT_TRUE(read.GetAnnotationPart().FindAnnotation(PVRolloverObject::kRolloverHeadPlacement))
        << "its head placement is offered";
}

} // namespace

TEST(PVRolloverStoredForms, EveryFieldSurvivesBothFormsAndTheCopy)
{
    TempDir folder;
    PVRolloverObject rollover;
    Fill(rollover, folder);
    PVRolloverObject archived;
    // The same Serialize both writes and reads, the archive's direction deciding. The target is a
    // fresh object, so every value found in it came through the bytes.
    ArchiveRoundTrip([&](CArchive& ar) { rollover.Serialize(ar); }, [&](CArchive& ar) { archived.Serialize(ar); });
    ExpectFilled(archived);
    // Both settings of the property writer must read back to the same object.
    for (bool writesAll : {false, true}) {
        SCOPED_TRACE(writesAll);
        std::unique_ptr<PVRolloverObject> copy = PropertyRoundTrip<PVRolloverObject>(rollover, writesAll);
        ASSERT_TRUE(copy);
        ExpectFilled(*copy);
    }
    // A clone is a full copy with file name and files, unlike CopyFrom further down. The cast is
    // checked because Clone answers the base type.
    std::unique_ptr<DrawObject> clone(rollover.Clone());
    auto* cloned = dynamic_cast<PVRolloverObject*>(clone.get());
    ASSERT_TRUE(cloned);
    ExpectFilled(*cloned);
    // Copying takes the fragment's part only.
    PVRolloverObject other;
    // The raw flag comes across while the file name and the files stay empty: code using CopyFrom
    // has to bring those over separately.
    other.CopyFrom(&rollover);
    EXPECT_TRUE(other.GetInsertRaw());
    EXPECT_TRUE(other.GetFileName().IsEmpty());
    EXPECT_EQ(other.GetRolloverResources().GetSize(), 0);
}

TEST(PVRolloverStoredForms, TheOldestFormTakesItsScriptFromTheHeaderCode)
{
    // The old layout is written by hand, in the order it is read: the schema number, the fragment
    // with its annotations, then the file name. A changed order would make the reader take one
    // field for another.
    const QByteArray bytes = ArchiveBytes([](CArchive& ar) {
        int schema = 0;
        VCFF::SerializeSchema(ar, schema);
        HTMLFragmentObject fragment;
        fragment.SetCode(CString(u"<table></table>"));
        // The annotation has to be added before it is looked up, since the result of
        // FindAnnotation is dereferenced at once to store the text.
        fragment.GetAnnotationPart().AddAnnotation(HTMLFragmentObject::kHeadPlacement);
        *fragment.GetAnnotationPart().FindAnnotation(HTMLFragmentObject::kHeadPlacement) =
            CString(u"<script>old();</script>");
        fragment.Serialize(ar);
        CString name(u"/old/buttons.html");
        VCFF::Serialize(ar, name);
    });
    PVRolloverObject read;
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0);
    EXPECT_EQ(read.GetHeaderScript(), CString(u"<script>old();</script>"));
    // The script is moved and not copied. Either outcome passes here, a removed annotation or one
    // left with no text.
    const CString* header = read.GetAnnotationPart().FindAnnotation(HTMLFragmentObject::kHeadPlacement);
    EXPECT_TRUE(!header || header->IsEmpty()) << "the header code is emptied";
    EXPECT_EQ(read.GetFileName(), CString(u"/old/buttons.html"));
    EXPECT_EQ(read.GetCode(), CString(u"<table></table>"));
}

TEST(PVRolloverFolder, TheEditExchangesTheFolderAndUndoGivesItBack)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    WebSiteDirectory* root = document.GetWebRootDir();
    ASSERT_TRUE(root);
    auto* buttons = new WebSiteDirectory(root, CString(u"buttons"));
    auto* rollover = new PVRolloverObject;
    // 75000 units are 100 pixels, so the object has a real size before it joins the page.
    rollover->FitToRect(CRect(0, 0, 75000, 75000), false);
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(rollover, true);
    // Pins the starting state; the undo check below compares with this same folder.
    EXPECT_EQ(rollover->GetOutputDirectory(&document), root) << "a new rollover publishes into the root";
    {
        // The inner scope ends the transaction before the checks, so the command is complete when
        // the undo stack is looked at.
        CmdTransaction transaction(&document, CString());
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new EditPVRolloverCmd(rollover, buttons)));
    }
    EXPECT_EQ(rollover->GetOutputDirectory(&document), buttons);
    // The saved path has to follow the folder, as it is the text form that the stored rollover
    // keeps.
    EXPECT_EQ(rollover->GetDirectoryConnection().GetSavedPath(), buttons->GetWebPath());
    EXPECT_EQ(document.GetCmdStack()->GetUndoDescription(0, 100), CString(u"Edit Penvale Rollover Object"));
    document.GetCmdStack()->Undo();
    EXPECT_EQ(rollover->GetOutputDirectory(&document), root);
    document.GetCmdStack()->Redo();
    // Redo is checked after undo because the edit exchanges two folders: the command has to hold
    // the right one after each turn, not just the first time.
    EXPECT_EQ(rollover->GetOutputDirectory(&document), buttons);
}

TEST(PVRolloverFiles, OneFileOfTheSelectedRolloverIsReplacedAsOneStep)
{
    TempDir folder;
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    auto* rollover = new PVRolloverObject;
    Fill(*rollover, folder);
    rollover->FitToRect(CRect(0, 0, 75000, 75000), false);
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(rollover, true);
    // One replacement serves all rows. The undo at the end of each pass gives the original list
    // back, so the rows do not build on one another.
    Kernel::CPtr<FileResource> replacement(new FileResource());
    ASSERT_TRUE(replacement->Create(CString(WriteFile(folder, "c.png", "c")), true, nullptr));
    struct Row
    {
        const char* what;
        int index;
        QStringList after;
    };
    // Valid indexes are 0 and 1 for the two files. The rows with 2 and -1 lie just outside on
    // either side and expect the list unchanged.
    const Row rows[] = {
        {"the second file", 1, {QStringLiteral("a.png"), QStringLiteral("c.png")}},
        {"past the end", 2, {QStringLiteral("a.png"), QStringLiteral("b.png")}},
        {"before the start", -1, {QStringLiteral("a.png"), QStringLiteral("b.png")}},
    };
    // A picture is no file of the list.
    {
        Selection selection(&document, rollover);
        QImage image(4, 4, QImage::Format_RGB32);
        Kernel::CPtr<VorelGDI::DocResource> picture(new VorelGDI::BitmapResource);
        // The temporary pointer holds the command until the end of this full statement, so it
        // outlives the Execute call. Index 0 is valid, which leaves the kind of resource as the
        // reason why nothing changes.
        Kernel::CPtr<PVRolloverEditCmd>(new PVRolloverEditCmd(0, picture))->Execute(&selection, true);
        EXPECT_EQ(ResourceTitles(*rollover), QStringList({QStringLiteral("a.png"), QStringLiteral("b.png")}));
        // Takes back this command's step, so the rows below start from the same undo position.
        document.GetCmdStack()->Undo();
    }
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Selection selection(&document, rollover);
        Kernel::CPtr<PVRolloverEditCmd> command(new PVRolloverEditCmd(row.index, replacement));
        command->Execute(&selection, true);
        EXPECT_EQ(ResourceTitles(*rollover), row.after);
        EXPECT_EQ(document.GetCmdStack()->GetUndoDescription(0, 100), CString(u"Edit Penvale Rollover"));
        // Asserted for the out-of-range rows too: even a command that changes nothing leaves one
        // step that can be undone and redone.
        ASSERT_TRUE(document.GetCmdStack()->Undo());
        EXPECT_EQ(ResourceTitles(*rollover), QStringList({QStringLiteral("a.png"), QStringLiteral("b.png")}));
        ASSERT_TRUE(document.GetCmdStack()->Redo());
        EXPECT_EQ(ResourceTitles(*rollover), row.after);
        // Restores a.png and b.png for the next row, as the redo has just put the edit back.
        ASSERT_TRUE(document.GetCmdStack()->Undo());
    }
}

namespace {
// The rows of the image, from top to bottom, that hold dark ink between the
// columns.
std::vector<int> InkedRows(const QImage& image, int x0, int x1)
{
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y)
        for (int x = x0; x < x1; ++x)
            if (qGray(image.pixel(x, y)) < 120) {
                // One dark pixel is enough; leaving the inner loop here lists each row once and
                // keeps the result ascending, which the band count relies on. The column x1 itself
                // is not looked at.
                rows.push_back(y);
                break;
            }
    return rows;
}
} // namespace

TEST(PVRolloverDrawing, TheBoxNamesTheProgramAndTheFileBrokenAtItsFolders)
{
    PVRolloverObject rollover;
    rollover.SetFileName(CString(u"/home/user/buttons/buttons.html"));
    // 120 by 60 pixels at (10, 10).
    rollover.FitToRect(CRect(7500, 7500, 97500, 52500), false);
    // The box covers columns 10 to 129 and rows 10 to 69, which leaves a margin of 10 pixels on
    // each side to show stray drawing.
    QImage image(140, 80, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::lightGray);
    // At 96 dpi one pixel is 750 units, so the rectangle set above falls on whole pixels.
    VorelGDI::CRenderContextStack context(image, 96);
    context.SetDrawMode(VorelGDI::CRenderContext::DrawModePrint);
    // Render draws in the object's own coordinates; the transform puts it at its place on the page
    // and is popped afterwards to keep the stack balanced.
    context.PushWorldTransform(rollover.GetLocalTransform());
    rollover.Render(context);
    context.PopWorldTransform();
    EXPECT_LT(qGray(image.pixel(10, 40)), 160) << "a dark outline";
    // This point lies near the lower edge, between the text and the outline.
    EXPECT_EQ(image.pixel(60, 66), qRgb(255, 255, 255)) << "a white box";
    EXPECT_EQ(image.pixel(3, 3), QColor(Qt::lightGray).rgb()) << "nothing outside it";
    // Ink inside the outline: the title, then the name in at least two
    // lines, each band apart from the next.
    std::vector<int> rows = InkedRows(image, 13, 127);
    // Drops the outline's own rows at top and bottom, keeping 12 to 67. The columns 13 to 126
    // already leave out its sides; otherwise every row would count as ink.
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](int y) { return y <= 11 || y >= 68; }), rows.end());
    // A band is a run of adjoining rows, and each gap starts a new one: rows 15, 16, 17, 25, 26
    // make two. Without any ink the count is 0 and the loop does not run.
    int bands = rows.empty() ? 0 : 1;
    for (size_t i = 1; i < rows.size(); ++i)
        bands += rows[i] > rows[i - 1] + 1 ? 1 : 0;
    EXPECT_GE(bands, 3) << "the title and a name too long for one line";
    ExpectMatchesGolden(image, "pv-rollover.png");
}

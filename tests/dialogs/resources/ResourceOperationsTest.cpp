// The Resources page's commands on a real site and real files: each is one
// "Modify Resource" step that undoes back to the same document, and each
// question answered Cancel or No changes nothing.
#include <gtest/gtest.h>

#include <regex>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTimer>
#include <QCheckBox>
#include <QFileInfo>
#include <QImage>

#include "ResourceManagerSite.h"
#include "dialogs/resources/ResizeImageDlg.h"
#include "dialogs/resources/ResourceColumnType.h"
#include "document/DornelDoc.h"
#include "model/pictures/BitmapObject.h"
#include "model/resources/ResourceManager.h"
#include "model/visitors/ResourceLink.h"
#include "platform/common/VCCmdStack.h"
#include "platform/common/files/VCFileName.h"
#include "platform/ui/VUIBrowseForFolder.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/FileDialogService.h"
#include "platform/common/VCFileDialog.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/document/DocumentDump.h"

using DocumentDump::DumpDocument;
using DocumentDump::SameDump;

namespace {

// The dump without the resource store: an undone step's new resource
// stays listed while the redo step holds it, used by nothing.
std::string Pages(DornelDoc& document)
{
    // Everything from the "resources N" line to the end of the dump is dropped, not just that
    // line, so a comparison through Pages covers only what is dumped ahead of the store.
    const std::string dump = DumpDocument(document);
    static const std::regex store("\\n\\s*resources \\d+\\n");
    std::smatch found;
    // The match begins at the newline before "resources", so the kept text ends without it. A dump
    // with no such line is compared whole.
    return std::regex_search(dump, found, store) ? dump.substr(0, size_t(found.position(0))) : dump;
}

// An embedded picture read from a file that stays beside it.
Kernel::CPtr<VorelGDI::BitmapResource> EmbeddedFromFile(ResourceManagerSite& site, const QString& path)
{
    // The file has to exist at this moment, because Create reads it here; a test that wants a
    // missing source removes the file afterwards. The check is an EXPECT because ASSERT cannot be
    // used in a function that returns a value.
    Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
    EXPECT_TRUE(resource->Create(CString(path), true, nullptr));
    site.Document().GetResourceManager()->AddResource(resource.get());
    return resource;
}

// Rows are looked up when this runs, so call it after the page has been bound to the current
// document and again after a command that may have moved rows.
void SelectNamed(ResourceManagerSite& site, const std::vector<QString>& names)
{
    std::vector<int> rows;
    for (const QString& name : names)
        rows.push_back(site.RowNamed(name));
    site.Page().SelectRows(rows);
}

// A picture without a resource counts as not embedded, so a false result alone does not prove a
// link.
bool IsEmbedded(const BitmapObject* picture)
{
    return picture->GetResource() && picture->GetResource()->IsEmbedded();
}

} // namespace

TEST(ResourceOperationsTest, MakeLinkedOnAnUnchangedFileLinksWithoutAskingAndUndoesAsOneStep)
{
    ResourceManagerSite site;
    const QString path = site.WritePng(u"kept.png"_qs, 16, 16, 10);
    BitmapObject* picture = site.Place(site.Document().GetSpread(0), EmbeddedFromFile(site, path).get());
    // The picture was placed directly in the document, not through the page, so the page is bound
    // again before rows are sought by name.
    site.Rebind();
    const std::string before = Pages(site.Document());
    // The lambda's QFile closes when it returns, so the test holds no handle on the file while the
    // command runs.
    const QByteArray bytes = [&] { QFile f(path); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    SelectNamed(site, {u"kept.png"_qs});
    const int steps = site.UndoCount();
    // No answer is scripted: the object only records, and an empty record proves that nothing was
    // asked.
    ScriptedMessageBoxes boxes;
    site.Page().OnMakeLinked();
    EXPECT_TRUE(boxes.GetShown().empty());
    EXPECT_FALSE(IsEmbedded(picture));
    EXPECT_EQ(VCFileName::GetFileTitle(picture->GetResource()->GetFileName()), CString(u"kept.png"));
    EXPECT_EQ(site.UndoCount(), steps + 1);
    EXPECT_EQ(site.Cell(site.RowNamed(u"kept.png"_qs), RCT_Placement), u"Linked");
    // The same picture pointer is read before and after the undo, so the step has to change the
    // picture in place and restore that same object.
    ASSERT_TRUE(site.Document().GetCmdStack()->Undo());
    EXPECT_PRED_FORMAT2(SameDump, before, Pages(site.Document()));
    EXPECT_TRUE(IsEmbedded(picture));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), bytes) << "the file on disk is untouched";
}

TEST(ResourceOperationsTest, MakeLinkedOnAChangedFileAsksAndCancelChangesNothing)
{
    ResourceManagerSite site;
    const QString path = site.WritePng(u"moved.png"_qs, 16, 16, 10);
    BitmapObject* picture = site.Place(site.Document().GetSpread(0), EmbeddedFromFile(site, path).get());
    // The order matters: the picture was read first and the file's time moved afterwards, so the
    // two no longer agree. Without this line it would be the unchanged case of the test above,
    // which asks nothing.
    ResourceManagerSite::Touch(path, 7200);
    site.Rebind();
    // The full dump is used here, not Pages: a cancelled command leaves no redo step that could
    // hold a resource, so the store must be unchanged too.
    const std::string before = DumpDocument(site.Document());
    SelectNamed(site, {u"moved.png"_qs});
    {
        ScriptedMessageBoxes boxes;
        boxes.Answer(IDCANCEL);
        site.Page().OnMakeLinked();
        // Cancel goes to the question 5059, and a second box, 5067, follows it. With Yes below,
        // 5059 is the only one.
        EXPECT_EQ(boxes.GetShownIds(), (std::vector<UINT>{5059, 5067}));
    }
    EXPECT_TRUE(IsEmbedded(picture));
    EXPECT_PRED_FORMAT2(SameDump, before, DumpDocument(site.Document()));
    {
        // The second run uses the selection made before the first. Its own scope keeps the first
        // run's boxes out of this record.
        ScriptedMessageBoxes boxes;
        boxes.Answer(IDYES);
        site.Page().OnMakeLinked();
        EXPECT_EQ(boxes.GetShownIds(), (std::vector<UINT>{5059}));
    }
    EXPECT_FALSE(IsEmbedded(picture)) << "Link takes the changed file";
}

TEST(ResourceOperationsTest, ThreeMissingSourcesWithSkipAllGiveOneSummaryOfThree)
{
    ResourceManagerSite site;
    std::vector<QString> names;
    for (const char16_t* name : {u"a.png", u"b.png", u"c.png"}) {
        const QString path = site.WritePng(QString::fromUtf16(name), 8, 8, 20);
        site.Place(site.Document().GetSpread(0), EmbeddedFromFile(site, path).get());
        // Removed only after the picture was embedded from it, so each picture has its data but no
        // source to link to.
        QFile::remove(path);
        names.push_back(QString::fromUtf16(name));
    }
    site.Rebind();
    SelectNamed(site, names);
    ScriptedMessageBoxes boxes;
    boxes.Answer(IDCANCEL); // the third button: skip all missing files
    site.Page().OnMakeLinked();
    // One 5085 for three missing files shows that the single answer covered the rest; 5068 is the
    // summary. This is an ASSERT because the second box is indexed next.
    ASSERT_EQ(boxes.GetShownIds(), (std::vector<UINT>{5085, 5068}));
    EXPECT_EQ(boxes.GetShown()[1].text, CString(u"Failed to create 3 link(s)"));
    for (int row = 0; row < site.Page().GetRowCount(); ++row)
        EXPECT_EQ(site.Cell(row, RCT_Placement), u"Embedded");
}

TEST(ResourceOperationsTest, EmbedTakesTheFileAndUndoesAsOneStep)
{
    ResourceManagerSite site;
    site.BuildStandard();
    const std::string before = Pages(site.Document());
    SelectNamed(site, {u"same.png"_qs});
    const int steps = site.UndoCount();
    site.Page().OnEmbed();
    // The row is looked up again, as the list may be ordered differently after the embed.
    const int row = site.RowNamed(u"same.png"_qs);
    ASSERT_GE(row, 0);
    EXPECT_EQ(site.Cell(row, RCT_Placement), u"Embedded");
    EXPECT_EQ(site.UndoCount(), steps + 1);
    ASSERT_TRUE(site.Document().GetCmdStack()->Undo());
    EXPECT_PRED_FORMAT2(SameDump, before, Pages(site.Document()));

    // A missing file cannot be embedded, and says so.
    site.Rebind();
    // The undo ran on the command stack, not through the page, so the row is sought only after the
    // page was bound again.
    SelectNamed(site, {u"gone.png"_qs});
    ScriptedMessageBoxes boxes;
    site.Page().OnEmbed();
    EXPECT_EQ(boxes.GetShownIds(), (std::vector<UINT>{5066}));
    EXPECT_EQ(site.Cell(site.RowNamed(u"gone.png"_qs), RCT_Placement), u"Linked");
}

TEST(ResourceOperationsTest, UpdateAsksWhenUpToDateAndNoLeavesItAlone)
{
    ResourceManagerSite site;
    site.BuildStandard();
    const std::string before = Pages(site.Document());
    SelectNamed(site, {u"same.png"_qs});
    {
        ScriptedMessageBoxes boxes;
        // No answers the question 5058, and the dump afterwards must match the one taken before
        // the click.
        boxes.Answer(IDNO);
        site.Page().OnUpdate();
        EXPECT_EQ(boxes.GetShownIds(), (std::vector<UINT>{5058}));
    }
    EXPECT_PRED_FORMAT2(SameDump, before, Pages(site.Document()));

    // A changed file is read again without a question.
    SelectNamed(site, {u"changed.png"_qs});
    // A fresh recorder with no answers, so the earlier 5058 cannot hide in the empty check below.
    ScriptedMessageBoxes boxes;
    site.Page().OnUpdate();
    EXPECT_TRUE(boxes.GetShown().empty());
    EXPECT_EQ(site.Cell(site.RowNamed(u"changed.png"_qs), RCT_Status), u"OK");
}

TEST(ResourceOperationsTest, RelinkReportsTheMissingFileAndRelinksTheOther)
{
    ResourceManagerSite site;
    site.BuildStandard();
    // The new folder receives a copy of same.png only, so of the two selected rows one can be
    // relinked and the other cannot.
    const QString elsewhere = site.Folder().File(u"elsewhere"_qs);
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ASSERT_TRUE(QFile::copy(site.Folder().File(u"same.png"_qs), elsewhere + u"/same.png"_qs));
    // The copy keeps the original's time, so no question about it.
    QFile copy(elsewhere + u"/same.png"_qs);
    // setFileTime works only on an open file, and the file is closed again before the command
    // reads it.
    ASSERT_TRUE(copy.open(QIODevice::ReadWrite));
    ASSERT_TRUE(copy.setFileTime(QFileInfo(site.Folder().File(u"same.png"_qs)).lastModified(),
                                 QFileDevice::FileModificationTime));
    copy.close();
    SelectNamed(site, {u"same.png"_qs, u"gone.png"_qs});
    ScriptedDialogs dialogs;
    // One folder answer is scripted for two selected rows. The cast relies on the folder browser
    // being the dialog that opens.
    dialogs.AnswerOK([&](QWidget& window) { static_cast<VUIBrowseForFolder&>(window).SetFolder(CString(elsewhere)); });
    ScriptedMessageBoxes boxes;
    site.Page().OnRelink();
    ASSERT_EQ(boxes.GetShownIds(), (std::vector<UINT>{5072}));
    EXPECT_EQ(boxes.GetShown()[0].text, CString(u"gone.png not found in new location"));
    const int row = site.RowNamed(u"same.png"_qs);
    ASSERT_GE(row, 0);
    // The full path is compared, since the old and the new file share the name same.png.
    EXPECT_EQ(site.Page().GetRowLink(row)->Resource->GetFileName(),
              VCFileName::BuildFileName(CString(elsewhere), CString(u"same.png")));
}

TEST(ResourceOperationsTest, SizeOnALinkedBitmapWarnsThenEmbedsAResampledCopy)
{
    ResourceManagerSite site;
    site.BuildStandard();
    SelectNamed(site, {u"same.png"_qs});
    const std::string before = Pages(site.Document());
    ScriptedDialogs dialogs;
    // Only the text is set and no timer is run, so OK arrives while the other fields still wait
    // for their update.
    dialogs.AnswerOK([](QWidget& window) {
        auto& resize = static_cast<ResizeImageDlg&>(window);
        resize.findChild<QLineEdit*>(QString::number(ResizeImageDlg::IDC_WIDTH))->setText(u"40"_qs);
    });
    {
        ScriptedMessageBoxes boxes;
        boxes.Answer(IDCANCEL);
        site.Page().OnSizeLink();
        EXPECT_EQ(boxes.GetShownIds(), (std::vector<UINT>{5046}));
    }
    EXPECT_PRED_FORMAT2(SameDump, before, Pages(site.Document()));

    // The same width is scripted again, so the two runs differ only in the answer to the warning.
    dialogs.AnswerOK([](QWidget& window) {
        auto& resize = static_cast<ResizeImageDlg&>(window);
        resize.findChild<QLineEdit*>(QString::number(ResizeImageDlg::IDC_WIDTH))->setText(u"40"_qs);
    });
    ScriptedMessageBoxes boxes;
    boxes.Answer(IDOK);
    // Counted after the cancelled run, so the one added step belongs to the accepted run alone.
    const int steps = site.UndoCount();
    site.Page().OnSizeLink();
    EXPECT_EQ(site.UndoCount(), steps + 1);
    const std::vector<ResourceLink*> chosen = site.Page().GetSelectedLinks();
    ASSERT_EQ(chosen.size(), 1u);
    const ResourceRowInfo info = site.Page().DescribeResource(*chosen[0]);
    // Width 40 gives height 20, so the picture's 2:1 shape is kept although only the width was
    // typed.
    EXPECT_EQ(info.nNativeWidth, 40);
    EXPECT_EQ(info.nNativeHeight, 20) << "OK right after typing keeps the proportion";
    EXPECT_EQ(info.Placement, CString(u"Embedded"));
    ASSERT_TRUE(site.Document().GetCmdStack()->Undo());
    EXPECT_PRED_FORMAT2(SameDump, before, Pages(site.Document()));
}

TEST(ResourceOperationsTest, ResizeImageDialogFollowsTheLastEditedField)
{
    struct Case
    {
        UINT field;
        const char16_t* typed;
        int width, height, scale;
        bool refused;
    };
    // Each case starts from 400 x 300. Width 200 is 50%, so the height becomes 150; height 600 is
    // 200%, so the width becomes 800. Scale 2000 is brought down to 1000, giving 4000 x 3000.
    // Width 1 would be 0.25%, which is raised to 1%, giving 4 x 3. The last two also show a
    // message.
    const Case cases[] = {
        {ResizeImageDlg::IDC_WIDTH, u"200", 200, 150, 50, false},
        {ResizeImageDlg::IDC_HEIGHT, u"600", 800, 600, 200, false},
        {ResizeImageDlg::IDC_SCALE, u"2000", 4000, 3000, 1000, true},
        {ResizeImageDlg::IDC_WIDTH, u"1", 4, 3, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString());
        ResizeImageDlg dialog(400, 300);
        dialog.InitDialog();
        ScriptedMessageBoxes boxes;
        dialog.findChild<QLineEdit*>(QString::number(c.field))->setText(QString::fromUtf16(c.typed));
        EXPECT_TRUE(dialog.IsUpdatePending());
        // The timer handler is called directly, so the pending update happens now and the test
        // does not wait for real time.
        dialog.OnTimer();
        EXPECT_EQ(!boxes.GetShown().empty(), c.refused);
        EXPECT_EQ(dialog.findChild<QLineEdit*>(QString::number(ResizeImageDlg::IDC_WIDTH))->text().toInt(), c.width);
        EXPECT_EQ(dialog.findChild<QLineEdit*>(QString::number(ResizeImageDlg::IDC_HEIGHT))->text().toInt(), c.height);
        EXPECT_EQ(dialog.findChild<QLineEdit*>(QString::number(ResizeImageDlg::IDC_SCALE))->text().toInt(), c.scale);
    }
    // OK refuses a width below 10 pixels.
    ResizeImageDlg dialog(400, 300);
    dialog.InitDialog();
    dialog.findChild<QLineEdit*>(QString::number(ResizeImageDlg::IDC_WIDTH))->setText(u"1"_qs);
    ScriptedMessageBoxes boxes;
    // OnTimer is not called first, so accept has to deal with the width just typed. The recorder
    // above takes the refusal's message, and the dialog must stay open.
    dialog.accept();
    EXPECT_FALSE(dialog.IsEnded());
}

TEST(ResourceOperationsTest, ReplaceInListOnceModeReplacesEveryUseOnTheChosenPage)
{
    ResourceManagerSite site;
    site.BuildStandard();
    ResourceManPageMain& page = site.Page();
    // With this box checked the three uses of shared.png are one row, so a single selected row has
    // to stand for all of them.
    page.findChild<QCheckBox*>(QString::number(ResourceManPageMain::IDC_LIST_ONCE))->setChecked(true);
    SelectNamed(site, {u"shared.png"_qs});
    const QString fresh = site.WritePng(u"fresh.png"_qs, 33, 22, 120);
    const std::string before = Pages(site.Document());
    const int steps = site.UndoCount();
    {
        ScriptedFileDialogs files;
        files.AnswerPath(CString(fresh));
        page.OnReplace();
        ASSERT_EQ(files.GetAsked().size(), 1u);
        EXPECT_EQ(VCFileName::GetFileTitle(files.GetAsked()[0].GetFileName()), CString(u"shared.png"))
            << "the dialog starts on the replaced file";
    }
    EXPECT_EQ(site.UndoCount(), steps + 1);
    // Unchecked again so that each use has its own row and the names can be counted.
    page.findChild<QCheckBox*>(QString::number(ResourceManPageMain::IDC_LIST_ONCE))->setChecked(false);
    std::vector<QString> names = site.Column(RCT_Name);
    EXPECT_EQ(std::count(names.begin(), names.end(), u"fresh.png"_qs), 3) << "all three uses show the new file";
    EXPECT_EQ(std::count(names.begin(), names.end(), u"shared.png"_qs), 0);
    ASSERT_TRUE(site.Document().GetCmdStack()->Undo());
    EXPECT_PRED_FORMAT2(SameDump, before, Pages(site.Document()));

    // Cancel in the file dialog changes nothing.
    page.Refresh(false);
    // The undo bypassed the page, so the row is selected after the refresh. The dump taken before
    // the replacement is still the right reference, because the undo returned to it.
    SelectNamed(site, {u"own.png"_qs});
    ScriptedFileDialogs files;
    files.AnswerCancel();
    page.OnReplace();
    EXPECT_PRED_FORMAT2(SameDump, before, Pages(site.Document()));
}

TEST(ResourceOperationsTest, ExportProposesEachResourcesOwnNameOneDialogPerRow)
{
    ResourceManagerSite site;
    site.BuildStandard();
    SelectNamed(site, {u"own.png"_qs, u"master.png"_qs});
    const QString target = site.Folder().File(u"exported.png"_qs);
    ScriptedFileDialogs files;
    // The path goes to the first dialog and Cancel to the second. Which resource comes first is
    // left open, hence the sorted names and the two accepted image sizes below.
    files.AnswerPath(CString(target));
    files.AnswerCancel();
    site.Page().OnExport();
    ASSERT_EQ(files.GetAsked().size(), 2u);
    std::vector<QString> proposed;
    for (const VCFileDialog& asked : files.GetAsked())
        proposed.push_back(asked.GetFileName().ToQString());
    std::sort(proposed.begin(), proposed.end());
    EXPECT_EQ(proposed, (std::vector<QString>{u"master.png"_qs, u"own.png"_qs}));
    EXPECT_TRUE(QFileInfo::exists(target));
    EXPECT_TRUE(QImage(target).size() == QSize(8, 8) || QImage(target).size() == QSize(12, 12));
}

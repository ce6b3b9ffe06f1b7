/*
 * Tests the web import in two halves: the settings dialog, which checks its input, stores its
 * choices and starts a progress dialog, and the progress dialog, which lays pages out with the web
 * engine and puts the result into the document. The settings tests reach controls by their numeric
 * ids and answer the progress dialog from a script, so no page is loaded there. The progress tests
 * call InitDialog and then RunImport, and are skipped where the engine cannot start. Settings are
 * kept in the user registry between dialogs, so tests that depend on the content kinds set them
 * explicitly.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QFile>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>

#include <chrono>
#include <thread>

#include "document/DornelDoc.h"
#include "import/ui/WebImportHtmlDlg.h"
#include "import/ui/WebImportHtmlProgressDlg.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/text/frames/Frame.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/htmlparse/HtmlPageLayout.h"
#include "platform/story/text/CStory.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/TempDir.h"
#include "support/WebEngineTestSetup.h"

namespace
{
// A quiet document with the pages a new site starts with, one spread in these tests. The dialogs
// take it as a bare pointer, so the returned owner has to outlive them.
std::unique_ptr<DornelDoc> NewSite()
{
    auto document = std::make_unique<DornelDoc>();
    document->SetQuiet(true);
    document->OnNewDocument();
    return document;
}

// Controls carry their decimal id as object name. The id must belong to a child of just this
// widget type, because findChild gives null for a missing name and for another type alike.
template <typename Widget>
Widget* Control(QWidget& dialog, UINT id)
{
    return dialog.findChild<Widget*>(QString::number(id));
}

// The check boxes of the content kinds. The list has to stay complete: with one kind left ticked,
// the test that turns them all off would no longer reach the message it expects.
const UINT kKindBoxes[] = {24435, 24436, 24430, 24431, 24423, 24428, 24426, 24425, 24427, 24424, 24429};

// Every kind of content on, whatever an earlier dialog stored.
void CheckAllKinds(QWidget& dialog)
{
    for (UINT id : kKindBoxes)
        Control<QCheckBox>(dialog, id)->setChecked(true);
}

TEST(WebImportHtmlDlg, WithNoKindOfContentItSaysSoAndStaysOpen)
{
    auto document = NewSite();
    ScriptedMessageBoxes boxes;
    // Put in place so that a progress dialog, if one were opened, would be recorded; the last
    // check relies on that record being empty.
    ScriptedDialogs dialogs;
    WebImportHtmlDlg dialog(document.get());
    dialog.InitDialog();
    // A source is filled in first, so the missing kinds are the one reason left to refuse the
    // import.
    Control<QComboBox>(dialog, WebImportHtmlDlg::IDC_SOURCE)->setEditText(QStringLiteral("http://127.0.0.1:1/"));
    for (UINT id : kKindBoxes)
        Control<QCheckBox>(dialog, id)->setChecked(false);
    dialog.accept();
    EXPECT_FALSE(dialog.IsEnded());
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{WebImportHtmlDlg::IDS_NO_TYPES});
    // No progress dialog ran.
    EXPECT_TRUE(dialogs.GetShown().empty());
}

// The source is judged without its blanks: three blanks count as empty, while " a.html" is
// accepted in spite of the blank in front. The button has to follow each change of the text.
TEST(WebImportHtmlDlg, ASourceOfBlanksKeepsImportDisabled)
{
    auto document = NewSite();
    WebImportHtmlDlg dialog(document.get());
    dialog.InitDialog();
    auto* ok = Control<QPushButton>(dialog, IDOK);
    auto* source = Control<QComboBox>(dialog, WebImportHtmlDlg::IDC_SOURCE);
    source->setEditText(QStringLiteral("   "));
    EXPECT_FALSE(ok->isEnabled());
    source->setEditText(QStringLiteral(" a.html"));
    EXPECT_TRUE(ok->isEnabled());
}

TEST(WebImportHtmlDlg, SettingsComeBackAndServerScriptIsStoredAsComments)
{
    auto document = NewSite();
    {
        WebImportHtmlDlg dialog(document.get());
        dialog.InitDialog();
        // Starting from all kinds ticked makes the two cleared below the only ones that are off,
        // whatever the registry held before.
        CheckAllKinds(dialog);
        Control<QCheckBox>(dialog, 24424)->setChecked(false);  // Server Side Script
        Control<QCheckBox>(dialog, 24430)->setChecked(false);  // Sound
        Control<QCheckBox>(dialog, WebImportHtmlDlg::IDC_USE_TABLES)->setChecked(true);
        Control<QPushButton>(dialog, WebImportHtmlDlg::IDC_ADVANCED)->click();
        ScriptedDialogs dialogs;
        // The progress dialog that accept opens is cancelled at once. The settings are expected in
        // the registry all the same, so storing them does not depend on the import succeeding.
        dialogs.AnswerCancel();
        Control<QComboBox>(dialog, WebImportHtmlDlg::IDC_SOURCE)->setEditText(QStringLiteral("http://127.0.0.1:1/x.html"));
        dialog.accept();
    }
    VCRegistry* registry = VCAppRegistry::User();
    ASSERT_TRUE(registry);
    // The fallback of -1 is neither 0 nor 1, so a value that was not written cannot pass for a
    // cleared or a ticked box. The server script box 24424 is stored under the name
    // ImportHtml_Comments.
    EXPECT_EQ(registry->GetInt(u"Settings", u"ImportHtml_Comments", -1), 0);
    EXPECT_EQ(registry->GetInt(u"Settings", u"ImportHtml_Sound", -1), 0);
    EXPECT_EQ(registry->GetInt(u"Settings", u"ImportHtml_Text", -1), 1);
    EXPECT_EQ(registry->GetInt(u"Settings", u"ImportHtml_UseTable", -1), 1);
    EXPECT_EQ(registry->GetInt(u"Settings", u"ImportHtml_ShowAdvance", -1), 1);
    EXPECT_EQ(registry->GetString(u"Web", u"ImportHistory1"), CString(u"http://127.0.0.1:1/x.html"));

    // A second dialog on the same document, built after the first is gone, so what it shows has
    // come through the registry.
    WebImportHtmlDlg again(document.get());
    again.InitDialog();
    EXPECT_FALSE(Control<QCheckBox>(again, 24424)->isChecked());
    EXPECT_FALSE(Control<QCheckBox>(again, 24430)->isChecked());
    // A kind that was left ticked, to show that the two cleared boxes did not take the others with
    // them.
    EXPECT_TRUE(Control<QCheckBox>(again, 24436)->isChecked());
    EXPECT_TRUE(again.IsExpanded());
    EXPECT_EQ(Control<QComboBox>(again, WebImportHtmlDlg::IDC_SOURCE)->itemText(0), QStringLiteral("http://127.0.0.1:1/x.html"));
}

TEST(WebImportHtmlDlg, ACancelledImportLeavesItOpen)
{
    auto document = NewSite();
    ScriptedDialogs dialogs;
    dialogs.AnswerCancel();
    WebImportHtmlDlg dialog(document.get());
    dialog.InitDialog();
    // Without any kind ticked, accept would stop at its message and the progress dialog would not
    // be reached.
    CheckAllKinds(dialog);
    Control<QComboBox>(dialog, WebImportHtmlDlg::IDC_SOURCE)->setEditText(QStringLiteral("http://127.0.0.1:1/"));
    dialog.accept();
    // The cancelled import and the end of the dialog are kept apart: the first is noted and the
    // second does not happen, so the user can change the source and try again.
    EXPECT_TRUE(dialog.WasImportCancelled());
    EXPECT_FALSE(dialog.IsEnded());
    EXPECT_EQ(dialogs.GetShown().size(), 1u);
}

// A new dialog is set to a single page, where a depth has no meaning. Choosing the whole site
// switches the field on, with 1 as the smallest depth.
TEST(WebImportHtmlDlg, DepthIsForSitesOnly)
{
    auto document = NewSite();
    WebImportHtmlDlg dialog(document.get());
    dialog.InitDialog();
    auto* depth = Control<QSpinBox>(dialog, WebImportHtmlDlg::IDC_DEPTH);
    EXPECT_FALSE(depth->isEnabled());
    Control<QRadioButton>(dialog, WebImportHtmlDlg::IDC_SITE)->setChecked(true);
    EXPECT_TRUE(depth->isEnabled());
    EXPECT_EQ(depth->minimum(), 1);
    EXPECT_EQ(depth->maximum(), 9999);
}

TEST(WebImportHtmlProgressDlg, PastedHtmlLandsOnTheSpreadAndProblemsAreListed)
{
    // Comes before the first question about the engine, since it has to be in place when the
    // engine starts.
    AllowWebEngineAsRoot();
    if (!HtmlPageLayout::CanStartEngine())
        GTEST_SKIP() << "no engine";
    auto document = NewSite();
    Spread* spread = document->GetSpread(0);
    // The HTML is passed as text and goes onto the given spread. The address is what the relative
    // name missing.png belongs to, and nothing is expected to answer on port 1, so the picture
    // fails.
    WebImportHtmlProgressDlg progress(document.get(), u"http://127.0.0.1:1/page.html",
                                      u"<p>Pasted words</p><img src='missing.png'>", 600, 400, spread);
    progress.InitDialog();
    progress.RunImport();
    int frames = 0;
    // Walks the direct children of the last layer and counts the frames among them. The expected
    // story text ends in a line break, which closes the paragraph.
    for (Tree* node = spread->GetLastLayer()->GetFirstChild(); node; node = node->GetNextSibling())
        if (auto* frame = dynamic_cast<Frame*>(node)) {
            ++frames;
            EXPECT_EQ(frame->GetStory(0)->GetText().ToQString(), QStringLiteral("Pasted words\n"));
        }
    EXPECT_EQ(frames, 1);
    // The picture could not be had: its row, and the finish that shows it.
    ASSERT_TRUE(progress.HasMessages());
    QTreeWidgetItem* row = progress.GetMessageList()->topLevelItem(0);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text(0), QStringLiteral("Missing Image"));
    EXPECT_TRUE(row->text(1).contains(u"missing.png"));
    EXPECT_FALSE(progress.IsEnded());
    // Asks whether the button would be visible if the dialog were shown. The dialog itself is not
    // on screen here, so isVisible would be false in any case.
    EXPECT_TRUE(progress.GetCloseButton()->isVisibleTo(&progress));
    EXPECT_TRUE(progress.windowTitle().startsWith(u"Importing ("));
}

// A local page's heading and paragraph, laid out by the engine, reach the
// page's frames.
TEST(WebImportHtmlProgressDlg, ALocalPageBringsItsHeadingAndParagraph)
{
    AllowWebEngineAsRoot();
    if (!HtmlPageLayout::CanStartEngine())
        GTEST_SKIP() << "no engine";
    TempDir dir;
    const QString path = dir.File(QStringLiteral("index.html"));
    {
        // The inner scope closes the file, so its text is on disk before the import reads it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<!DOCTYPE html><html><head><title>Garden</title></head><body>"
                   "<h1>Spring planting</h1><p>Seeds go in after the last frost.</p></body></html>");
    }
    auto document = NewSite();
    WebImportHtmlProgressDlg progress(document.get(), CString(path), 600, 400, 0, WebImportHtmlProgressDlg::Options());
    progress.InitDialog();
    progress.RunImport();
    // Still one spread: the imported page takes the place of the empty one the new site came with.
    ASSERT_EQ(document->GetSpreadCount(), 1);
    Spread* spread = document->GetSpread(0);
    QString text;
    // GetNextLayer without an argument gives the first layer and with a layer the one after it.
    // All layers are walked, since the test does not say on which of them the text lands.
    for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer))
        for (Tree* node = layer->GetFirstChild(); node; node = node->GetNextSibling())
            if (auto* frame = dynamic_cast<Frame*>(node))
                text += frame->GetStory(0)->GetText().ToQString();
    EXPECT_TRUE(text.contains(u"Spring planting")) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Seeds go in after the last frost.")) << text.toStdString();
    const QString saved = dir.File(QStringLiteral("site.tsy"));
    ASSERT_TRUE(document->SavePackageFile(CString(saved)));
    DornelDoc reopened;
    reopened.SetQuiet(true);
    ASSERT_TRUE(reopened.OnOpenDocument(CString(saved)));
    QString again;
    Spread* page = reopened.GetSpread(reopened.GetSpreadCount() - 1);
    for (Layer* layer = page->GetNextLayer(); layer; layer = page->GetNextLayer(layer))
        for (Tree* node = layer->GetFirstChild(); node; node = node->GetNextSibling())
            if (auto* frame = dynamic_cast<Frame*>(node))
                again += frame->GetStory(0)->GetText().ToQString();
    // Both texts were gathered by the same walk over layers and nodes, so a changed order fails as
    // well as a lost word.
    EXPECT_EQ(again, text) << "the saved site keeps the imported text";
}
// At the end of an import the imported text's faces are checked: a face
// this machine lacks, or characters the face cannot show, give their row.
TEST(WebImportHtmlProgressDlg, TheImportedTextsFacesAreChecked)
{
    AllowWebEngineAsRoot();
    if (!HtmlPageLayout::CanStartEngine())
        GTEST_SKIP() << "no engine";
    struct Case
    {
        const char* body;
        const char* row;  // the description's end, empty for no row
    };
    // The first body is the control: an installed face that has all its characters gives no row.
    // The second names a face the machine lacks. The third keeps the installed face but adds UTF-8
    // characters outside it, which is why the page below declares its charset.
    const Case cases[] = {
        {"<p style=\"font-family:'DejaVu Sans'\">Seeds go in after the frost.</p>", ""},
        {"<p style=\"font-family:'Nowhere Grotesk'\">Seeds go in after the frost.</p>",
         "uses fonts which are no longer available."},
        {"<p style=\"font-family:'DejaVu Sans'\">Seeds \xE4\xB8\xAD\xE6\x96\x87 go in.</p>",
         "uses characters which are not supported by their font."},
    };
    TempDir dir;
    const QString path = dir.File(QStringLiteral("index.html"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("<!DOCTYPE html><html><head><meta charset='utf-8'><title>Garden</title></head><body>") +
                       c.body + "</body></html>");
        }
        auto document = NewSite();
        WebImportHtmlProgressDlg progress(document.get(), CString(path), 600, 400, 0,
                                          WebImportHtmlProgressDlg::Options());
        progress.InitDialog();
        progress.RunImport();
        QStringList rows;
        QTreeWidget* list = progress.GetMessageList();
        // The list may be null, which counts as no rows. Each row is joined as "title /
        // description", so a single string can be checked at both its ends.
        for (int i = 0; list && i < list->topLevelItemCount(); ++i)
            rows << list->topLevelItem(i)->text(0) + QStringLiteral(" / ") + list->topLevelItem(i)->text(1);
        // An empty expected text means no row at all; the checks below would then have no rows[0]
        // to read.
        if (!*c.row) {
            EXPECT_TRUE(rows.isEmpty()) << rows.join(u'\n').toStdString();
            continue;
        }
        ASSERT_EQ(rows.size(), 1) << rows.join(u'\n').toStdString();
        EXPECT_TRUE(rows[0].startsWith(u"Invalid Font / ")) << rows[0].toStdString();
        EXPECT_TRUE(rows[0].endsWith(QString::fromUtf8(c.row))) << rows[0].toStdString();
        EXPECT_FALSE(rows[0].contains(u"%=")) << "the placeholders are expanded";
    }
}
// With the file check on, the site document an upload left beside the
// pages is fetched in their place: no page is imported, and the copy is
// read-only. With it off the same address imports the page.
TEST(WebImportHtmlProgressDlg, TheFileCheckFetchesThePublishedDocumentInsteadOfThePages)
{
    AllowWebEngineAsRoot();
    if (!HtmlPageLayout::CanStartEngine())
        GTEST_SKIP() << "no engine";
    TempDir dir;
    const QString folder = dir.File(QStringLiteral("site"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // The folder as an upload leaves it: a page, the site document, and the text file that lists
    // both of them by name, with tabs between its fields.
    const std::pair<const char*, QByteArray> files[] = {
        {"index.html", "<!DOCTYPE html><html><head><title>Garden</title></head><body><p>Seeds</p></body></html>"},
        {"road.tsy", "the published site document"},
        {"TessaryDb.txt", "TessaryDb 1\n" + QByteArray(40, 'a') + "\t27\tindex.html\n" + QByteArray(40, 'b') +
                              "\t28\troad.tsy\n"}};
    for (const auto& [name, bytes] : files) {
        QFile file(QDir(folder).filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    httplib::Server server;
    server.set_mount_point("/", folder.toStdString());
    // The system picks a free port, which is known before the server listens, so the address can
    // be built without a fixed port that might be taken.
    const int port = server.bind_to_any_port("127.0.0.1");
    // listen_after_bind blocks until the server is stopped, so it needs a thread of its own. The
    // loop below waits until requests can be answered.
    std::thread serving([&server] { server.listen_after_bind(); });
    while (!server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const CString address(QStringLiteral("http://127.0.0.1:%1/index.html").arg(port));
    // The copy is expected in the cache folder and not in the test's temporary one, so it is not
    // removed with the latter.
    const QString copy = QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
                             .filePath(QStringLiteral("Web Import/road.tsy"));

    WebImportHtmlProgressDlg::Options options;
    options.fileCheck = true;
    auto document = NewSite();
    {
        WebImportHtmlProgressDlg progress(document.get(), address, 600, 400, 0, options);
        progress.InitDialog();
        progress.RunImport();
        EXPECT_FALSE(progress.HasMessages());
    }
    ASSERT_EQ(document->GetSpreadCount(), 1);
    // "Home" is the name the new site's page already had. An import would have changed it to the
    // HTML title, as the second run shows with "Garden".
    EXPECT_EQ(document->GetSpread(0)->GetPageProperties()->GetPageName(), CString(u"Home")) << "nothing imported";
    QFile fetched(copy);
    ASSERT_TRUE(fetched.open(QIODevice::ReadOnly)) << copy.toStdString();
    EXPECT_EQ(fetched.readAll(), QByteArray("the published site document"));
    // Its permissions, not whether this user may write it (root may).
    EXPECT_FALSE(QFileInfo(copy).permissions() &
                 (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther))
        << "the copy is read-only";

    options.fileCheck = false;
    {
        WebImportHtmlProgressDlg progress(document.get(), address, 600, 400, 0, options);
        progress.InitDialog();
        progress.RunImport();
    }
    ASSERT_EQ(document->GetSpreadCount(), 1);
    EXPECT_EQ(document->GetSpread(0)->GetPageProperties()->GetPageName(), CString(u"Garden"));
    // Has to come before join, because the serving thread returns from listening once the server
    // has been stopped.
    server.stop();
    serving.join();
}
} // namespace

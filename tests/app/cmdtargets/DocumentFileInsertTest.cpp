#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <string>
#include <vector>

#include "app/cmdtargets/CmdTargetSite.h"
#include "commands/clipboard/IInsertDocumentPrompt.h"
#include "commands/ui/InsertDocumentSizePrompt.h"
#include "dialogs/ResizeDocDlg.h"
#include "document/IPdfPageImport.h"
#include "import/PdfPageImport.h"
#include "model/ui/ResourcePromptsService.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/FileDialogService.h"
#include "support/HandWrittenPdf.h"
#include "support/PdfFiles.h"
#include "support/ScopedRegistryFiles.h"
#include "support/TempDir.h"
#include "support/ThroughQpdf.h"
#include "support/document/PackageDocument.h"

using namespace CmdTargetSite;

namespace {

constexpr UINT kImportPdf = 34670;
constexpr UINT kInsertDocumentFile = 34669;
constexpr UINT kInsertDocument = 1615;

// The fixture site's page view with the program's PDF import and the page
// size dialog installed, in registry files of the test's own.
class DocumentFileInsertTest : public CmdTargetTest
{
protected:
    DocumentFileInsertTest()
    {
        IPdfPageImport::Set(&m_pdf);
        IInsertDocumentPrompt::Set(&m_prompt);
        IResourcePrompts::Set(&m_prompts);
        // New pages name every page, which undo does not take back.
        c.Doc().EnsurePageNames(false);
    }
    ~DocumentFileInsertTest() override
    {
        IResourcePrompts::Set(nullptr);
        IInsertDocumentPrompt::Set(nullptr);
        IPdfPageImport::Set(nullptr);
    }
    QString TwoPagePdf()
    {
        const QString path = m_temp.File(QStringLiteral("flyer.pdf"));
        WriteAll(path, PdfFiles::Write({{{595, 842}, {0, 0, 100, 100}, Qt::red}, {{595, 842}, {0, 0, 50, 50}, Qt::blue}}));
        return path;
    }
    // The command run with the file chosen and the page size dialog
    // answered OK (keeping the site's size); the dialog's template is noted.
    void RunChoosing(UINT id, const QString& path)
    {
        m_files.AnswerPath(CString(path));
        m_dialogs.AnswerOK([this](QWidget& window) {
            auto& dialog = static_cast<ResizeDocDlg&>(window);
            m_templates.push_back(dialog.GetTemplateId());
            dialog.m_nResizeChoice = 0;
        });
        ASSERT_TRUE(c.Run(id));
    }

    Commands c;
    TempDir m_temp;
    ScopedRegistryFiles m_registry;
    PdfPageImport m_pdf;
    InsertDocumentSizePrompt m_prompt;
    ResourcePromptsService m_prompts;
    ScriptedFileDialogs m_files;
    ScriptedDialogs m_dialogs;
    std::vector<UINT> m_templates;
};

} // namespace

// Each command asks for its file with its filters, shows the page size
// dialog of its kind and inserts the file's pages after the current page as
// one step that Undo takes back exactly.
TEST_F(DocumentFileInsertTest, TheChosenFilesPagesGoInAsOneStep)
{
    const QString site = m_temp.File(QStringLiteral("other.tsy"));
    {
        DornelDoc other;
        BuildPackageDocument(other, 2, QStringLiteral("other"));
        ASSERT_TRUE(other.OnSaveDocument(CString(site)));
    }
    const struct
    {
        const char* name;
        UINT id;
        QString path;
        const char16_t* filter;
        const char16_t* patterns;
        UINT dialog;
    } rows[] = {
        {"a PDF file", kImportPdf, TwoPagePdf(), u"Adobe PDF files", u"*.pdf", ResizeDocDlg::IDD_PDF},
        {"a site file", kInsertDocumentFile, site, u"All Tessary files", u"*.tsy;*.dnb;*.pdf",
         ResizeDocDlg::IDD_DOCUMENT},
        {"a PDF file among the documents", kInsertDocumentFile, TwoPagePdf(), u"All Tessary files",
         u"*.tsy;*.dnb;*.pdf", ResizeDocDlg::IDD_DOCUMENT},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(c.Update(row.id).enabled);
        const int pages = c.Doc().GetPageCount();
        const std::string before = DocumentDump::DumpDocument(c.Doc());
        const int steps = c.Stack().UndoSize();
        m_templates.clear();
        const size_t asked = m_files.GetAsked().size();
        RunChoosing(row.id, row.path);
        ASSERT_EQ(m_files.GetAsked().size(), asked + 1);
        const VCFileDialog& chooser = m_files.GetAsked().back();
        ASSERT_EQ(chooser.GetFilters().size(), 1u);
        EXPECT_EQ(chooser.GetFilters()[0].description, CString(row.filter));
        EXPECT_EQ(chooser.GetFilters()[0].patterns, CString(row.patterns));
        EXPECT_EQ(m_templates, std::vector<UINT>{row.dialog});
        EXPECT_EQ(c.Doc().GetPageCount(), pages + 2);
        ASSERT_EQ(c.Stack().UndoSize(), steps + 1);
        EXPECT_EQ(c.Stack().GetUndoDescription(0, 100), LoadResString(kInsertDocument));
        ASSERT_TRUE(c.Stack().Undo());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(c.Doc()));
        EXPECT_TRUE(m_boxes.GetShownIds().empty());
    }
}

// The PDF chooser opens where the last PDF came from and remembers the
// folder of the one chosen; the document chooser keeps to its own.
TEST_F(DocumentFileInsertTest, ThePdfChooserRemembersItsFolder)
{
    ScopedRegistryFiles::User().Set(CString(u"Directories"), CString(u"pdf"), CString(u"/nowhere/earlier"));
    const QString path = TwoPagePdf();
    RunChoosing(kImportPdf, path);
    ASSERT_EQ(m_files.GetAsked().size(), 1u);
    EXPECT_EQ(m_files.GetAsked()[0].GetInitialDir(), CString(u"/nowhere/earlier"));
    EXPECT_EQ(ScopedRegistryFiles::User().GetString(CString(u"Directories"), CString(u"pdf")),
              CString(QDir::toNativeSeparators(QFileInfo(path).absolutePath())));

    m_files.AnswerCancel();
    const std::string before = DocumentDump::DumpDocument(c.Doc());
    const int steps = c.Stack().UndoSize();
    ASSERT_TRUE(c.Run(kInsertDocumentFile));
    EXPECT_EQ(m_files.GetAsked().back().GetInitialDir(), CString());
    EXPECT_EQ(c.Stack().UndoSize(), steps);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(c.Doc()));
}

// A damaged PDF, one that needs a password and a damaged site file are
// refused with their reasons, each said once, and a Cancel of the page size question
// inserts nothing: no step, no change.
TEST_F(DocumentFileInsertTest, ARefusedOrCancelledFileChangesNothing)
{
    const QByteArray good = PdfFiles::Write({{{200, 100}, {0, 0, 100, 100}, Qt::red}});
    const QString pdfFailure = QStringLiteral("Unable to import PDF document:\n\n%1\n");
    const struct
    {
        const char* name;
        UINT id;
        const char* file;
        QByteArray bytes;
        bool cancelSize;
        QString reason; // empty: nothing shown
    } rows[] = {
        {"damaged", kImportPdf, "damaged.pdf", good.left(good.size() / 2), false,
         pdfFailure + QStringLiteral("\nIt seems to be truncated")},
        {"password", kImportPdf, "password.pdf", ThroughQpdf(m_temp, good, {"--encrypt", "secret", "owner", "256"}),
         false, pdfFailure + QStringLiteral("\nIt is not in valid PDF format.")},
        // The open says why, once.
        {"damaged site file", kInsertDocumentFile, "broken.tsy", QByteArray("not a site at all"), false,
         QStringLiteral("Failed to open document.\n\nNot a compound file.")},
        {"size question cancelled", kImportPdf, "good.pdf", good, true, QString()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_FALSE(row.bytes.isEmpty());
        const QString path = m_temp.File(QString::fromLatin1(row.file));
        WriteAll(path, row.bytes);
        const std::string before = DocumentDump::DumpDocument(c.Doc());
        const int steps = c.Stack().UndoSize();
        ScriptedMessageBoxes boxes;
        m_files.AnswerPath(CString(path));
        if (row.cancelSize)
            m_dialogs.AnswerCancel();
        ASSERT_TRUE(c.Run(row.id));
        if (!row.reason.isEmpty()) {
            ASSERT_EQ(boxes.GetShown().size(), 1u);
            EXPECT_EQ(boxes.GetShown()[0].text.ToQString(), row.reason.contains(u'%') ? row.reason.arg(path) : row.reason);
        } else {
            EXPECT_TRUE(boxes.GetShown().empty());
        }
        EXPECT_EQ(c.Stack().UndoSize(), steps);
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(c.Doc()));
    }
}

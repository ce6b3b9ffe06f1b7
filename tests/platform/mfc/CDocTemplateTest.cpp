/*
 * Follows documents from their template to the manager: how a template splits its description
 * string, makes, names, matches and drops documents, and how the manager keeps recent files and
 * finds a document that is already open. The documents are of a small class that judges a path by
 * its ending, so no file is needed on disk. Templates list their open documents by pointer, and a
 * document leaves that list when its open fails, when it is closed or when it is deleted. The
 * recent file list is static and shared by the whole process, so its test clears it before and
 * after use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/mfc/CDocManager.h"
#include "platform/mfc/CDocTemplate.h"
#include "platform/mfc/CDocument.h"
#include "platform/mfc/CMultiDocTemplate.h"

namespace {

// A document whose open succeeds for paths ending in ".good".
class PlainDoc : public CDocument
{
    DECLARE_DYNCREATE(PlainDoc)

public:
    // Looks only at the text of the path, and with case: /tmp/x.bad fails without any file being
    // touched.
    bool OnOpenDocument(const CString& path) override { return path.ToQString().endsWith(QStringLiteral(".good")); }
};

IMPLEMENT_DYNCREATE(PlainDoc, CDocument)

const CString kDocString(u"\nPlain\nPlain File\nPlain (*.pln)\n.pln\nPlain.Document\nPlain Document");

TEST(CDocTemplate, SplitsItsDocumentString)
{
    CMultiDocTemplate docTemplate(7, RUNTIME_CLASS(PlainDoc), kDocString);
    // Newlines separate the fields. The string starts with one, so the window title is empty and
    // Plain is the second field; six newlines give seven fields.
    const std::vector<std::pair<CDocTemplate::DocStringIndex, const char16_t*>> fields = {
        {CDocTemplate::windowTitle, u""},          {CDocTemplate::docName, u"Plain"},
        {CDocTemplate::fileNewName, u"Plain File"}, {CDocTemplate::filterName, u"Plain (*.pln)"},
        {CDocTemplate::filterExt, u".pln"},         {CDocTemplate::regFileTypeId, u"Plain.Document"},
        {CDocTemplate::regFileTypeName, u"Plain Document"}};
    for (const auto& [index, text] : fields) {
        CString field;
        // An empty field that is present, such as the window title, still answers true.
        EXPECT_TRUE(docTemplate.GetDocString(field, index)) << index;
        EXPECT_EQ(field.ToQString(), QString::fromUtf16(text)) << index;
    }
    // This string has only two fields, so asking for the filter extension answers false and must
    // also clear the stale text passed in.
    CMultiDocTemplate shortString(8, RUNTIME_CLASS(PlainDoc), CString(u"\nOnly"));
    CString field(u"stale");
    EXPECT_FALSE(shortString.GetDocString(field, CDocTemplate::filterExt));
    EXPECT_TRUE(field.IsEmpty());
}

TEST(CMultiDocTemplate, NumbersUntitledDocumentsAndDropsFailedOpens)
{
    CMultiDocTemplate docTemplate(7, RUNTIME_CLASS(PlainDoc), kDocString);
    // A null path makes a new untitled document. Its title is the document name with a counter:
    // Plain1, then Plain2.
    CDocument* first = docTemplate.OpenDocumentFile(nullptr);
    CDocument* second = docTemplate.OpenDocumentFile(nullptr);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetTitle().ToQString(), QStringLiteral("Plain1"));
    EXPECT_EQ(second->GetTitle().ToQString(), QStringLiteral("Plain2"));

    const CString bad(u"/tmp/x.bad");
    EXPECT_EQ(docTemplate.OpenDocumentFile(&bad), nullptr);
    // The failed document is gone again, so only the two untitled ones remain.
    EXPECT_EQ(docTemplate.GetDocuments().size(), 2u);

    const CString good(u"/tmp/Some.good");
    CDocument* opened = docTemplate.OpenDocumentFile(&good);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->GetTitle().ToQString(), QStringLiteral("Some.good"));
    EXPECT_EQ(opened->GetDocTemplate(), &docTemplate);

    CDocument* match = nullptr;
    // An open document's path is compared first, without case, and the document comes back through
    // match.
    EXPECT_EQ(docTemplate.MatchDocType(CString(u"/TMP/some.GOOD"), match), CDocTemplate::yesAlreadyOpen);
    EXPECT_EQ(match, opened);
    // No open document has this path, so match is reset to null. The extension equals .pln without
    // case, which makes the file native; .txt below is foreign.
    EXPECT_EQ(docTemplate.MatchDocType(CString(u"/tmp/a.PLN"), match), CDocTemplate::yesAttemptNative);
    EXPECT_EQ(match, nullptr);
    EXPECT_EQ(docTemplate.MatchDocType(CString(u"/tmp/a.txt"), match), CDocTemplate::yesAttemptForeign);

    // Walks a copy, because closing a document takes it out of the list and would upset a loop
    // over the list itself.
    for (CDocument* document : std::vector<CDocument*>(docTemplate.GetDocuments()))
        document->OnCloseDocument();
    EXPECT_TRUE(docTemplate.GetDocuments().empty());
}

TEST(CDocTemplate, ADeletedDocumentLeavesTheList)
{
    CMultiDocTemplate docTemplate(7, RUNTIME_CLASS(PlainDoc), kDocString);
    auto* document = new PlainDoc;
    docTemplate.AddDocument(document);
    ASSERT_EQ(docTemplate.GetDocuments().size(), 1u);
    // The document's destructor has to remove it from the template, or the list would keep a
    // dangling pointer.
    delete document;
    EXPECT_TRUE(docTemplate.GetDocuments().empty());
}

TEST(CDocManager, KeepsRecentFilesOnceMostRecentFirst)
{
    CDocManager::ClearRecentFiles();
    // Adds three paths more than the list can hold, so the oldest must fall off. The newest is
    // /f/18, as i stops at kMaxRecentFiles + 2.
    for (int i = 0; i < CDocManager::kMaxRecentFiles + 3; ++i)
        CDocManager::AddToRecentFileList(CString(QStringLiteral("/f/%1").arg(i)));
    // Differs from /f/5 only in case, so it replaces that entry and moves to the front in its new
    // spelling. The empty path after it is ignored.
    CDocManager::AddToRecentFileList(CString(u"/F/5"));
    CDocManager::AddToRecentFileList(CString());
    const std::vector<CString>& recent = CDocManager::GetRecentFiles();
    ASSERT_EQ(recent.size(), static_cast<size_t>(CDocManager::kMaxRecentFiles));
    EXPECT_EQ(recent[0].ToQString(), QStringLiteral("/F/5"));
    EXPECT_EQ(recent[1].ToQString(), QStringLiteral("/f/18"));
    EXPECT_EQ(std::count_if(recent.begin(), recent.end(),
                            [](const CString& path) { return path.ToQString().compare(QStringLiteral("/f/5"),
                                                                                   Qt::CaseInsensitive) == 0; }),
              1);
    CDocManager::ClearRecentFiles();
}

TEST(CDocManager, AnOpenDocumentIsAnsweredInsteadOfOpeningAgain)
{
    CDocManager manager;
    // Constructing a manager is enough to make it the one that Get() returns.
    EXPECT_EQ(CDocManager::Get(), &manager);
    manager.AddDocTemplate(std::make_unique<CMultiDocTemplate>(7, RUNTIME_CLASS(PlainDoc), kDocString));
    const CString good(u"/tmp/a.good");
    CDocument* opened = manager.OpenDocumentFile(&good);
    ASSERT_NE(opened, nullptr);
    // The second open returns the same pointer, and the template still lists one document.
    EXPECT_EQ(manager.OpenDocumentFile(&good), opened);
    EXPECT_EQ(manager.GetTemplates()[0]->GetDocuments().size(), 1u);
    CString name;
    EXPECT_FALSE(manager.PromptSaveFileName(name, kTitleSave, kSavePromptFlags, false, nullptr));
    opened->OnCloseDocument();
}

} // namespace

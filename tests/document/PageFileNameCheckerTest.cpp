/*
 * Checks when a file name counts as taken by another page. Two pages are given names, one in the
 * root and one in a subfolder, and a table of candidates is put to a single checker while a
 * recording application catches the messages. The last calls cover the wording, a call without a
 * window and a folder that cannot be found.
 */
#include <gtest/gtest.h>

#include <QObject>

#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/site/PageFileNameChecker.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "support/document/DocumentFixture.h"

namespace {

// Records the messages the checker shows.
class RecordingApp : public CWinApp
{
public:
    // Answers at once with IDOK, so no dialog waits for input, and keeps both the id and the
    // finished text.
    int DoMessageBox(const CString& prompt, UINT, UINT promptId) override
    {
        Shown.push_back(promptId);
        Texts.push_back(prompt.ToQString());
        return IDOK;
    }
    std::vector<UINT> Shown;
    std::vector<QString> Texts;
};

} // namespace

TEST(PageFileNameCheckerTest, NamesClashIgnoringCaseOnlyWithinOneFolder)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    WebSiteDirectory* sub = new WebSiteDirectory(doc.GetWebRootDir(), CString(u"sub"));
    doc.GetSpreadOfPage(0)->GetPageProperties()->SetFileName(CString(u"index.html"));
    doc.GetSpreadOfPage(1)->GetPageProperties()->SetFileName(CString(u"news.html"));
    doc.GetSpreadOfPage(1)->GetPageProperties()->SetDirectory(sub);
    // Page 3 names no file of its own: it never clashes.
    const PageFileNameChecker checker(&doc);
    QObject window;
    struct Case
    {
        const char16_t* name;
        // Null stands for the root: the first two rows differ only in this and give the same
        // answer.
        const WebSiteDirectory* folder;
        // Index of the page left out of the comparison. "Index.html" in the root clashes with page
        // 0 when 2 is skipped, but is free when 0 is skipped, as a page may keep its own name.
        int skip;
        bool unique;
    } cases[] = {
        {u"Index.html", nullptr, 2, false},
        {u"Index.html", doc.GetWebRootDir(), 2, false},
        {u"Index.html", sub, 2, true},
        {u"Index.html", nullptr, 0, true},
        {u"NEWS.html", sub, 2, false},
        {u"news.html", nullptr, 2, true},
        {u"news.html", sub, 1, true},
        {u"page3.html", nullptr, 0, true},
    };
    for (const Case& c : cases) {
        // A new recorder for each row, so Shown holds only what this call reported.
        RecordingApp app;
        EXPECT_EQ(checker.IsUnique(&window, c.skip, nullptr, CString(c.name), c.folder), c.unique)
            << QString::fromUtf16(c.name).toStdString() << " skip " << c.skip;
        EXPECT_EQ(app.Shown, c.unique ? std::vector<UINT>{} : std::vector<UINT>{6878});
    }
    RecordingApp app;
    EXPECT_FALSE(checker.IsUnique(&window, 2, nullptr, CString(u"news.HTML"), sub));
    ASSERT_EQ(app.Texts.size(), 1u);
    // The message repeats the name as it was asked for, "news.HTML", not the stored "news.html",
    // and puts the folder before it.
    EXPECT_EQ(app.Texts[0], u"There is already a page that creates the HTML file sub/news.HTML"_qs);
    // Without a window nothing is shown.
    EXPECT_FALSE(checker.IsUnique(nullptr, 2, nullptr, CString(u"index.html"), nullptr));
    EXPECT_EQ(app.Shown.size(), 1u);
    // A page whose folder no longer resolves lies in the root.
    doc.GetSpreadOfPage(1)->GetPageProperties()->GetDirectoryConnection().SetSavedPath(CString(u"gone"));
    // The same question was answered with true in the table, while page 1 still lay in sub.
    EXPECT_FALSE(checker.IsUnique(nullptr, 2, nullptr, CString(u"news.html"), nullptr));
}

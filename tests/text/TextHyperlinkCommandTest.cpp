/*
 * Checks the command that links a word, a range or new text and that edits or removes a link, with
 * a scripted dialog under the real one's class name. The command tells the dialog which link it
 * found, runs it and takes the new link and text from it. Answers go in and observations come out
 * through one global script, which the fixture resets before each test. The tests turn the first
 * paragraph into one address per glyph and compare that list with the expected one, also after
 * undo.
 */
#include <gtest/gtest.h>

#include <vector>

#include "commands/text/ITextHyperlinkDlg.h"
#include "model/text/HyperLinkAttProxy.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CParagraph.h"
#include "TextCmdFixture.h"

namespace {

// What the next hyperlink dialog answers, and what it was given.
struct LinkScript
{
    bool ok = true;
    int type = Story::GlyphHyperLink::Url;
    CString address = CString(u"https://example.org/");
    CString shownText = CString(u"Example");
    // This and the next field are written by the dialog; those above are its answers, set by the
    // test.
    int runs = 0;
    // -1 means that the dialog was given no link at all.
    int currentType = -1;
};
LinkScript g_link;

// The hyperlink dialog as the user leaves it, under the real one's name.
class ScriptedTextHyperlinkDlg : public CObject, public ITextHyperlinkDlg
{
    DECLARE_DYNCREATE(ScriptedTextHyperlinkDlg)
public:
    void SetContext(DornelDoc*, DrawObject*, const Story::CHyperLinkAtt* current) override
    {
        // Keeps the type and not the pointer, so a check after the command doesn't depend on the
        // old link still being there.
        g_link.currentType = current ? current->GetType() : -1;
    }
    bool Run(CView*) override
    {
        ++g_link.runs;
        return g_link.ok;
    }
    HyperLinkAttProxy* CreateTextHyperlink() override
    {
        // A new object on each call, returned as a bare pointer; the dialog keeps no hold on it.
        auto* link = new HyperLinkAttProxy(g_link.type);
        // A type of 0 gets an empty string, whatever address the script holds.
        link->SetString(g_link.type ? g_link.address : CString());
        return link;
    }
    CString GetLinkText() override { return g_link.shownText; }
};
IMPLEMENT_DYNCREATE(ScriptedTextHyperlinkDlg, CObject)

void RegisterScriptedDialog()
{
    // The static is built once, so the renamed class keeps one address for the whole run, and each
    // later call registers that same address.
    static const CRuntimeClass named = [] {
        CRuntimeClass cls = *RUNTIME_CLASS(ScriptedTextHyperlinkDlg);
        cls.m_lpszClassName = "TextHyperlinkDlg";
        return cls;
    }();
    CRuntimeClass::Register(&named);
}

constexpr UINT kHyperlink = 34646;

// The link of each glyph of the first paragraph, "" for none.
std::vector<std::string> Links(TextCmdDocument& doc)
{
    std::vector<std::string> links;
    Story::CParagraph* paragraph = doc.Story()->GetParagraph(0);
    // Leaves out the last glyph, which ends the paragraph and is not part of the text: "alpha beta
    // gamma" gives 16 entries.
    for (int i = 0; i + 1 < paragraph->size(); ++i) {
        const Story::CGlyphAtts* atts = (*paragraph)[i].GetAtts();
        // A glyph may have no attributes, no link or a link that is none; all three count as
        // unlinked.
        const auto* link = atts ? dynamic_cast<const Story::CHyperLinkAtt*>(atts->Get(Story::GlyphAtt::HyperLink))
                                : nullptr;
        links.push_back(link && !link->IsNone() ? link->GetString().ToUtf8().toStdString() : std::string());
    }
    return links;
}

// Builds the list that Links should return: count entries, with the address from "from" up to but
// not including "to". For 16, 6 and 10 it marks the four letters of "beta".
std::vector<std::string> Linked(int count, int from, int to, const std::string& address)
{
    std::vector<std::string> links(count);
    for (int i = from; i < to; ++i)
        links[i] = address;
    return links;
}

class TextHyperlinkCommandTest : public ::testing::Test
{
protected:
    TextHyperlinkCommandTest()
    {
        // The script is global, so without this the answers and counts of one test would reach the
        // next.
        g_link = LinkScript();
        RegisterScriptedDialog();
    }
};

// A caret inside a word links the word; a caret between words brings the
// link's own text, selected; a range is linked as it stands. Each is one
// "Insert Hyperlink" step that Undo takes back to the text before.
TEST_F(TextHyperlinkCommandTest, LinksTheWordTheNewTextOrTheRange)
{
    struct Row
    {
        const char* what;
        int from;
        int to;
        const char16_t* text;
        int linkedFrom;
        int linkedTo;
    };
    // The caret at 8 lies in "beta", which spans 6 to 10. At 5 it stands at the end of "alpha" and
    // still takes 0 to 5. In the last row the seven letters of "Example" go in at 6, so the link
    // covers 6 to 13.
    const Row rows[] = {
        {"caret inside a word", 8, 8, u"alpha beta gamma", 6, 10},
        {"caret at a word's end", 5, 5, u"alpha beta gamma", 0, 5},
        {"a range", 2, 13, u"alpha beta gamma", 2, 13},
        {"between words", 6, 6, u"alpha  beta", 6, 13},
    };
    for (const Row& row : rows) {
        TextCmdDocument doc(row.text);
        const CString before = doc.Text();
        // Between the two blanks no word stands at the caret.
        doc.Select(row.from, row.to);
        ASSERT_TRUE(doc.owner->Update(kHyperlink).IsEnabled()) << row.what;
        ASSERT_TRUE(doc.owner->Command(kHyperlink)) << row.what;
        // At most 0 lets two answers pass: -1 when no link was handed over, and a link of type 0.
        EXPECT_LE(g_link.currentType, 0) << "no link before: " << row.what;
        ASSERT_EQ(doc.Stack().UndoSize(), 1) << row.what;
        EXPECT_EQ(doc.Stack().GetUndoDescription(0, 100), CString(u"Insert Hyperlink")) << row.what;
        // Measured after the command, because the last row grows the text from 11 characters to
        // 18.
        const int length = doc.Text().GetLength();
        EXPECT_EQ(Links(doc), Linked(length, row.linkedFrom, row.linkedTo, "https://example.org/")) << row.what;
        // Made a string so that the letters are compared and not two pointers.
        if (std::string(row.what) == "between words") {
            EXPECT_EQ(doc.Text(), CString(u"alpha Example beta"));
            EXPECT_EQ(doc.owner->m_selection.gbegin().GetIGlyph(), 6);
            EXPECT_EQ(doc.owner->m_selection.gend().GetIGlyph(), 13);
        }
        ASSERT_TRUE(doc.Stack().Undo());
        EXPECT_EQ(doc.Text(), before) << row.what;
        EXPECT_EQ(Links(doc), std::vector<std::string>(before.GetLength())) << row.what;
        // Redo must bring back the inserted text as well as the link, since the length is the one
        // from after the command.
        ASSERT_TRUE(doc.Stack().Redo());
        EXPECT_EQ(Links(doc), Linked(length, row.linkedFrom, row.linkedTo, "https://example.org/")) << row.what;
    }
}

// Inside a linked run the whole run is edited ("Modify Hyperlink") or
// unlinked ("Remove Hyperlink"); no link on unlinked text changes nothing,
// and Cancel changes nothing.
TEST_F(TextHyperlinkCommandTest, EditsOrRemovesTheWholeRun)
{
    struct Row
    {
        const char* what;
        bool linked;
        bool ok;
        int type;
        const char* step;
        const char* address;
    };
    const Row rows[] = {
        {"modify", true, true, Story::GlyphHyperLink::Email, "Modify Hyperlink", "ann@example.org"},
        {"remove", true, true, Story::GlyphHyperLink::None, "Remove Hyperlink", ""},
        {"nothing to remove", false, true, Story::GlyphHyperLink::None, nullptr, ""},
        {"cancel", true, false, Story::GlyphHyperLink::Email, nullptr, "https://old.example/"},
    };
    for (const Row& row : rows) {
        TextCmdDocument doc;
        // The fixture resets the script once per test, not per row. Without this, runs would go on
        // counting and the check for one run would fail from the second row on.
        g_link = LinkScript();
        g_link.ok = row.ok;
        g_link.type = row.type;
        g_link.address = CString(QString::fromUtf8(row.address));
        if (row.linked) {
            doc.Select(6, 10);
            // The link goes straight onto the paragraph, so the undo stack is still empty when the
            // command runs and the step counted below is the command's own.
            Kernel::CPtr<HyperLinkAttProxy> old(new HyperLinkAttProxy(Story::GlyphHyperLink::Url));
            old->SetString(CString(u"https://old.example/"));
            Story::CGlyphAttsDelta delta;
            delta.Add(Story::GlyphAtt::HyperLink, Kernel::CPtr<const Story::CAtt>(old.get()));
            doc.Story()->GetParagraph(0)->ApplyGlyphDelta(6, 10, delta);
        }
        // A bare caret inside "beta": the command has to find the whole run from 6 to 10 by
        // itself.
        doc.Select(7, 7);
        ASSERT_TRUE(doc.owner->Command(kHyperlink)) << row.what;
        EXPECT_EQ(g_link.runs, 1) << row.what;
        // A null step stands for a row that changes nothing. The dialog has still run once by
        // then.
        if (!row.step) {
            EXPECT_EQ(doc.Stack().UndoSize(), 0) << row.what;
            EXPECT_EQ(doc.Text(), CString(u"alpha beta gamma")) << row.what;
            continue;
        }
        EXPECT_EQ(g_link.currentType, int(Story::GlyphHyperLink::Url)) << row.what;
        ASSERT_EQ(doc.Stack().UndoSize(), 1) << row.what;
        EXPECT_EQ(doc.Stack().GetUndoDescription(0, 100), CString(QString::fromUtf8(row.step))) << row.what;
        // In the remove row the address is empty, so the same call expects no link anywhere.
        EXPECT_EQ(Links(doc), Linked(16, 6, 10, row.address)) << row.what;
        ASSERT_TRUE(doc.Stack().Undo());
        EXPECT_EQ(Links(doc), Linked(16, 6, 10, "https://old.example/")) << row.what;
    }
}

} // namespace

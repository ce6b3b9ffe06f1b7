/*
 * Replaces a text in the stories added to the dialog. OnReplace reads and remembers both texts,
 * ReplaceInStories does the work and returns the count, and a results dialog follows if it is set
 * to show. Each story is searched as plain text and then edited by glyph commands in one shared
 * transaction, so the whole run is undone together.
 */
#include "web/sitemanager/ui/WebTextManagerSearchReplaceDlg.h"

#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "platform/story/cmds/CCmdInsertGlyphs.h"
#include "platform/story/glyphs/CGlyphFactory.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"
#include "web/sitemanager/ui/WebSiteManagerSearchReplaceResultsDlg.h"

namespace {

// Makes one glyph per code point, not per UTF-16 unit. A newline becomes a paragraph end and a tab
// its own glyph, so a replacement of "a\nb" splits the paragraph.
std::vector<Kernel::CPtr<const Story::CGlyph>> GlyphsOf(const QString& text)
{
    Story::CGlyphFactory& factory = Story::CGlyphFactory::GetInstance();
    std::vector<Kernel::CPtr<const Story::CGlyph>> glyphs;
    for (char32_t c : text.toUcs4())
        glyphs.push_back(c == U'\n' ? factory.GetEop()
                                    : (c == U'\t' ? factory.GetTab() : factory.GetChar(c)));
    return glyphs;
}

} // namespace

WebTextManagerSearchReplaceDlg::WebTextManagerSearchReplaceDlg(DornelDoc* document, QWidget* parent)
    : WebSiteManagerSearchReplaceDlg(IDD, document, true, u"WebSearchTextParam%d", u"WebReplaceTextParam%d",
                                     parent)
{
}

int WebTextManagerSearchReplaceDlg::ReplaceInStories(const CString& find, const CString& replace)
{
    DornelDoc* document = GetDocument();
    if (!document || find.IsEmpty())
        return 0;
    const QString what = find.ToQString();
    const QString with = replace.ToQString();
    int total = 0;
    CmdTransaction transaction(document, CString(u"Replace Text"));
    for (Story::CStory* story : m_Stories) {
        if (!story)
            continue;
        const QString text = story->GetText().ToQString();
        std::vector<int> found;
        // The search goes on behind each hit, so hits never overlap: "aa" in "aaaa" is found at 0
        // and 2. An empty search text would never advance, which is why it is turned away above.
        for (int at = text.indexOf(what); at >= 0; at = text.indexOf(what, at + int(what.size())))
            found.push_back(at);
        if (found.empty())
            continue;
        total += int(found.size());
        if (text.size() == story->size() - 1) {
            // One character a glyph: each occurrence is replaced where it
            // stands, so the rest of the story keeps its formatting.
            for (auto it = found.rbegin(); it != found.rend(); ++it) {
                Story::CSelection selection(story->ToLogPos(*it), story->ToLogPos(*it + int(what.size())));
                transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdInsertGlyphs(GlyphsOf(with), true)),
                                  &selection);
            }
        } else {
            // Text offsets do not match glyph positions here, so the whole story text is replaced
            // in one go.
            QString changed = text;
            changed.replace(what, with);
            Story::CSelection selection(story->begin(), story->GetLast());
            transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdInsertGlyphs(GlyphsOf(changed), true)),
                              &selection);
        }
    }
    if (total > 0) {
        transaction.FullUpdate(false);
        document->UpdateAllViews(nullptr, HintTextReplaced, nullptr);
    }
    return total;
}

void WebTextManagerSearchReplaceDlg::OnReplace()
{
    CString find;
    CString replace;
    if (!ReadTexts(find, replace))
        return;
    SaveHistories(find, replace);
    const int total = ReplaceInStories(find, replace);
    if (WebSiteManagerSearchReplaceResultsDlg::AlwaysShow()) {
        WebSiteManagerSearchReplaceResultsDlg results(find, total, -1, this);
        results.DoModal();
    }
}

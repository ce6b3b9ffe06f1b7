#pragma once

// A small site built in code for the checker's tests: pages named
// "Home", "About", ... on the first master page, each with a file name of
// its own ("home.html", ...) and linked from the home page, so that a
// plain site reports nothing. The user's registry lives in a temporary
// folder; a scripted host answers the checker's questions.
#include <map>
#include <vector>

#include <QString>

#include "document/DornelDoc.h"
#include "document/text/StoryNavigator.h"
#include "platform/mfc/CRect.h"
#include "support/TempDir.h"
#include "web/sitecheck/ISiteCheckHost.h"

class DrawObject;
class Frame;
class QuickShape;
class Spread;
class WebFormObject;
class WebSiteChecker;

class ScriptedCheckHost : public ISiteCheckHost
{
public:
    int Ask(UINT stringId, const CString& text, UINT type) override;
    bool ReplaceFonts(const std::vector<CString>& fonts, std::map<CString, CString>& replacements) override;
    void BeginProgress(const CString& title, int steps) override;
    bool StepProgress(const CString& text, int step) override;
    void EndProgress() override;

    // Each progress window opened: its title, steps, step texts, and
    // whether it was closed.
    struct ProgressLog
    {
        QString title;
        int steps = 0;
        std::vector<QString> texts;
        bool closed = false;
    };
    std::vector<ProgressLog> progress;
    // Cancel is pressed at this step (0: never).
    int cancelAtStep = 0;

    int answer = 6; // IDYES
    bool fontsOk = true;
    CString replacement = CString(u"DejaVu Sans");
    std::vector<UINT> asked;
    std::vector<std::vector<CString>> fontLists;
};

// A page view stand-in that shows nothing: Edit then only tests again.
class NoViewNavigator : public StoryNavigator
{
public:
    using StoryNavigator::StoryNavigator;
    DrawObject* GetObjectAt(const Story::CLogPos&) override { return nullptr; }
    Story::CLayout* GetStoryLayout(Story::CStory*) override { return nullptr; }
    Story::CLayout* GetCurrentLayout() override { return nullptr; }
    Spread* GetCurrentSpread() override { return nullptr; }
    bool GetCaretScreenPoints(const Story::CLayPos&, CPoint&, CPoint&) override { return false; }
    bool ShowPage(Page*) override { return false; }
    bool ShowObject(DrawObject*) override { return false; }
    bool ShowStory(Story::CStory*) override { return false; }
    bool SelectRange(const Story::CLogPos&, const Story::CLogPos&) override { return false; }
    bool IsRangeHidden(Story::CStory*, const Story::CLogPos&, const Story::CLogPos&) override { return false; }
};

// A named anchor placed in the frame's text, before its third glyph.
void PlaceTextAnchor(Frame* frame, const char16_t* name);

class CheckerSite
{
public:
    explicit CheckerSite(int pages = 3);
    ~CheckerSite();
    CheckerSite(const CheckerSite&) = delete;
    CheckerSite& operator=(const CheckerSite&) = delete;

    DornelDoc& GetDocument() { return m_Document; }
    Spread* Page(int index);
    // Appends the object to the page's layer.
    void Add(int page, DrawObject* object);
    // A text frame in a web-safe face, well inside the page.
    Frame* AddText(int page, const QString& text, const CRect& rect = CRect(36000, 36000, 300000, 100000),
                   const QString& face = QStringLiteral("Arial"));
    // A form with a submit button and an e-mail submission.
    WebFormObject* AddForm(int page, const CRect& rect = CRect(36000, 200000, 300000, 400000));
    void AddToForm(WebFormObject* form, DrawObject* control);
    // A small box placed in the text's first story before glyph at.
    QuickShape* PlaceInText(class TextObject* text, int at);
    // Links glyphs from to to (of the first paragraph) with a text link of
    // the type, outside the undo history.
    void LinkText(Frame* frame, int type, const CString& target, int from = 0, int to = 4);
    // A plain box of the page.
    QuickShape* AddBox(int page, const CRect& rect);
    // A submit button standing on the page, on no form.
    DrawObject* AddLooseSubmitButton(int page);
    // A box linked to the anchor "gone" of page 2, which has none.
    DrawObject* AddLinkToMissingAnchor(int page);
    // Two boxes of the page that both write the id "twin"; answers the first.
    DrawObject* AddTwinIds(int page, DrawObject** second = nullptr);
    // A group published as one picture, holding HTML text it cannot keep.
    DrawObject* AddBadlyOptimisedGroup(int page);
    // Text under a box that is published as part of the background picture.
    Frame* AddCoveredText(int page);
    // A JPEG photo the size of the rectangle (page units) at the page's
    // left, published as PNG.
    class BitmapObject* AddJpegAsPng(int page, int width, int height);
    // A small picture published as PNG, with the site's PNG transparency
    // hack on.
    class BitmapObject* AddPngWithHack(int page);
    // A picture of noise published as PNG: its page alone passes 200 KB.
    class BitmapObject* AddHeavyPicture(int page);
    // Removes the link of those glyphs, outside the undo history.
    void UnlinkText(Frame* frame, int from = 0, int to = 4);
    // Runs a check; the problems stay owned by the returned list.
    void Check(WebSiteChecker& engine);
    // The problems of one kind of the last check.
    std::vector<class WebSiteError*> Of(int kind) const;
    // An HTML page of the site tree, below the home page's node.
    class WebTreeHtmlPage* AddHtmlPage(const CString& title);
    class WebTreeHtmlPage* HtmlPage() const { return m_pHtmlPage; }
    int UndoCount();
    void Undo();
    ScriptedCheckHost& Host() { return m_Host; }

private:
    TempDir m_Dir;
    DornelDoc m_Document;
    ScriptedCheckHost m_Host;
    std::vector<class WebSiteError*> m_Problems;
    class WebTreeHtmlPage* m_pHtmlPage = nullptr;
};

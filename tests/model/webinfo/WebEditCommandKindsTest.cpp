/*
 * Checks the actions that lead from an entry in a web listing to the place where it is edited. An
 * action reaches the page view and the editors through the one host set on IWebEditHost;
 * RecordingHost takes that place and writes down each call to show, move, open or post. A table
 * gives the yes and no answers of each kind with all editors, with none and with no host, and
 * later tests compare the recorded calls in order. The actions point into a Sources object, which
 * has to outlive them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "document/text/StoryNavigator.h"
#include "model/DrawObject.h"
#include "model/Spread.h"
#include "model/links/RSSChannel.h"
#include "model/links/RSSFeed.h"
#include "model/links/RSSFeedType.h"
#include "model/links/RSSItem.h"
#include "model/webinfo/IWebEditHost.h"
#include "model/webinfo/WebEditCommandAnimatedMarqueeObject.h"
#include "model/webinfo/WebEditCommandCurrentAnimatedMarquee.h"
#include "model/webinfo/WebEditCommandDrawObject.h"
#include "model/webinfo/WebEditCommandECommConfig.h"
#include "model/webinfo/WebEditCommandEditHTML.h"
#include "model/webinfo/WebEditCommandEditHTMLGlyphObject.h"
#include "model/webinfo/WebEditCommandExportOptions.h"
#include "model/webinfo/WebEditCommandFileManager.h"
#include "model/webinfo/WebEditCommandFormPropertySheet.h"
#include "model/webinfo/WebEditCommandFormWizard.h"
#include "model/webinfo/WebEditCommandFormatText.h"
#include "model/webinfo/WebEditCommandGlyphObject.h"
#include "model/webinfo/WebEditCommandGlyphObjectExportOptions.h"
#include "model/webinfo/WebEditCommandHtmlId.h"
#include "model/webinfo/WebEditCommandHtmlPage.h"
#include "model/webinfo/WebEditCommandHyperlink.h"
#include "model/webinfo/WebEditCommandImageExportInfo.h"
#include "model/webinfo/WebEditCommandMasterSpread.h"
#include "model/webinfo/WebEditCommandNavBarStyleDocAsset.h"
#include "model/webinfo/WebEditCommandNavTreeDocAsset.h"
#include "model/webinfo/WebEditCommandOffsitePage.h"
#include "model/webinfo/WebEditCommandRSSChannel.h"
#include "model/webinfo/WebEditCommandRSSFeed.h"
#include "model/webinfo/WebEditCommandRSSFeedObject.h"
#include "model/webinfo/WebEditCommandRSSItem.h"
#include "model/webinfo/WebEditCommandRobotsFile.h"
#include "model/webinfo/WebEditCommandSchemeManager.h"
#include "model/webinfo/WebEditCommandSiteProperties.h"
#include "model/webinfo/WebEditCommandSitemapFile.h"
#include "model/webinfo/WebEditCommandSpread.h"
#include "model/webinfo/WebEditCommandStoryHyperlink.h"
#include "model/webinfo/WebEditCommandVorelWebResources.h"
#include "platform/kernel/CRefCount.h"

namespace WebEditKinds {

// Stand-ins carrying the run-time class names that the actions look for;
// registered nowhere, so the real kinds are not disturbed.
class SoundObject : public DrawObject
{
    DECLARE_DYNAMIC(SoundObject)
};
IMPLEMENT_DYNAMIC(SoundObject, DrawObject)

class TextObject : public DrawObject
{
    DECLARE_DYNAMIC(TextObject)
};
IMPLEMENT_DYNAMIC(TextObject, DrawObject)

} // namespace WebEditKinds

namespace {

using Editor = IWebEditHost::Editor;

// Spells a call to OpenEditor as text, such as "edit N at 2" for index 2, N being the editor's
// enum value. The host and the expected lists both use it, so no test depends on the enum's
// numbers.
std::string EditorEvent(Editor editor, int index)
{
    return "edit " + std::to_string(int(editor)) + " at " + std::to_string(index);
}

// The page view and the editors as an action sees them: every call is
// written down, and only the editors given are there.
class RecordingHost : public IWebEditHost
{
public:
    // Being the host lasts exactly as long as this object. The destructor sets null and does not
    // restore an earlier host, so two of these must not be alive at once.
    RecordingHost() { IWebEditHost::Set(this); }
    ~RecordingHost() override { IWebEditHost::Set(nullptr); }

    // While m_bAllEditors is on, the set is not looked at. Turned off with the set empty, no
    // editor is there.
    bool HasEditor(Editor editor) const override { return m_bAllEditors || m_editors.count(editor) > 0; }
    bool ShowObject(StoryNavigator*, DrawObject* object) override
    {
        // Tells the one expected object from any other. With m_pObject left null, every real
        // object is recorded as "show other".
        m_events.push_back(object == m_pObject ? "show object" : "show other");
        return true;
    }
    bool ShowSpread(StoryNavigator*, Spread*) override
    {
        m_events.push_back("show spread");
        return true;
    }
    bool GoToPosition(StoryNavigator*, const Story::CLogPos& position) override
    {
        // Writes only the glyph index, so the position in Sources appears as "go to 4".
        m_events.push_back("go to " + std::to_string(position.GetIGlyph()));
        return true;
    }
    bool OpenEditor(StoryNavigator*, Request& request) override
    {
        m_events.push_back(EditorEvent(request.editor, request.index));
        // Keeps a copy besides the event text, so a test can check the object and index after the
        // action is done.
        m_requests.push_back(request);
        return true;
    }
    // Zero stands for an object without an edit command of its own.
    UINT GetEditCommandId(const DrawObject*) const override { return m_nCommand; }
    void PostCommand(UINT id) override { m_events.push_back("post " + std::to_string(id)); }
    std::unique_ptr<StoryNavigator> MakeNavigator(DornelDoc*) override { return nullptr; }

    bool m_bAllEditors = true;
    std::set<Editor> m_editors;
    UINT m_nCommand = 0;
    DrawObject* m_pObject = nullptr;
    std::vector<std::string> m_events;
    std::vector<Request> m_requests;
};

class CountedAsset : public Kernel::CRefCount
{
public:
    // Reads the count by adding a reference and taking it back, as Release returns what is left.
    // It needs a reference held elsewhere, here the one in Sources; otherwise its own Release
    // would give up the last one.
    long Count() const
    {
        AddRef();
        return Release();
    }
};

// One of each kind, over the same few sources.
struct Sources
{
    DrawObject object;
    WebEditKinds::SoundObject sound;
    WebEditKinds::TextObject text;
    Spread spread;
    RSSFeed feed;
    RSSChannel channel;
    RSSItem item;
    // The plain pointer serves for counting and comparing; the smart pointer below owns the asset.
    // Members are initialised in the order declared, so this one must stay first.
    CountedAsset* asset = new CountedAsset;
    Kernel::CPtr<Kernel::CRefCount> held{asset};
    // Glyph 4 with no story behind it. Actions on inline objects therefore find no object at this
    // position.
    Story::CLogPos position{nullptr, 0, 4};
};

// One kind of action with its expected answers. It stores a function, not a finished action,
// because the action points into a Sources that each test makes for itself; the caller owns what
// the function returns.
struct Row
{
    const char* name;
    std::function<WebEditCommand*(Sources&)> make;
    // CanDisplay, CanEdit, CanEditFromWarnings, CanEditFromFileTree and
    // CanEditResource: with every editor there, then with none.
    const char* answers;
    const char* answersWithoutEditors;
};

// Puts the five answers into one string in a fixed order, so a failure shows them all at once.
// "FTTFF" means no display, editing directly and from warnings, but not from the file tree or as a
// resource.
std::string Answers(const WebEditCommand& command)
{
    std::string out;
    for (bool answer : {command.CanDisplay(), command.CanEdit(), command.CanEditFromWarnings(),
                        command.CanEditFromFileTree(), command.CanEditResource()})
        out += answer ? 'T' : 'F';
    return out;
}

const std::vector<Row>& Rows()
{
    // The first letter is the same in both strings of every row, since showing needs a host but no
    // editor. A few kinds also keep the second letter without editors: an object or marquee line
    // can still be edited, and an RSS channel with part 0 asks for no editor at all. "object" and
    // "object edited in place" use the same action and differ only in the source: the run-time
    // class of the sound turns the fourth answer from F to T.
    static const std::vector<Row> rows = {
        {"scheme manager", [](Sources&) { return new WebEditCommandSchemeManager(nullptr); }, "FTTTT", "FFFFF"},
        {"HTML code", [](Sources& s) { return new WebEditCommandEditHTML(&s.object, &s.object); }, "TTTTT", "TFFFF"},
        {"file manager", [](Sources&) { return new WebEditCommandFileManager(u"a.html"); }, "FTTFF", "FFFFF"},
        {"site properties", [](Sources&) { return new WebEditCommandSiteProperties(0); }, "FTTTT", "FFFFF"},
        {"off-site page", [](Sources&) { return new WebEditCommandOffsitePage(nullptr); }, "FTTTT", "FFFFF"},
        {"text link",
         [](Sources& s) { return new WebEditCommandStoryHyperlink(&s.text, s.position, s.position); }, "TTTTT",
         "TFFFF"},
        {"object", [](Sources& s) { return new WebEditCommandDrawObject(&s.object); }, "TTFFT", "TTFFF"},
        {"object edited in place", [](Sources& s) { return new WebEditCommandDrawObject(&s.sound); }, "TTFTT",
         "TTFFF"},
        {"marquee line", [](Sources& s) { return new WebEditCommandAnimatedMarqueeObject(&s.object, 2); }, "TTFTT",
         "TTFFF"},
        {"object link", [](Sources& s) { return new WebEditCommandHyperlink(&s.object); }, "TTTTT", "TFFFF"},
        {"robots file", [](Sources&) { return new WebEditCommandRobotsFile(nullptr); }, "FTTTF", "FFFFF"},
        {"site map file", [](Sources&) { return new WebEditCommandSitemapFile(nullptr); }, "FTTTF", "FFFFF"},
        {"RSS feed", [](Sources& s) { return new WebEditCommandRSSFeed(u"News", &s.feed); }, "FTTTF", "FFFFF"},
        {"RSS channel link", [](Sources& s) { return new WebEditCommandRSSChannel(&s.channel, 1); }, "FTTTT",
         "FFFFF"},
        {"RSS channel, no part", [](Sources& s) { return new WebEditCommandRSSChannel(&s.channel, 0); }, "FTTTT",
         "FTTTT"},
        {"RSS item enclosure", [](Sources& s) { return new WebEditCommandRSSItem(&s.item, 2); }, "FTTTT", "FFFFF"},
        {"HTML page", [](Sources&) { return new WebEditCommandHtmlPage(nullptr); }, "FTTTF", "FFFFF"},
        {"HTML attributes", [](Sources& s) { return new WebEditCommandHtmlId(&s.object); }, "TTTFF", "TFFFF"},
        {"e-commerce", [](Sources&) { return new WebEditCommandECommConfig; }, "FTTFF", "FFFFF"},
        {"form wizard", [](Sources& s) { return new WebEditCommandFormWizard(&s.object); }, "TTFFF", "TFFFF"},
        {"form sheet", [](Sources& s) { return new WebEditCommandFormPropertySheet(&s.object); }, "TTFFF", "TFFFF"},
        {"text format", [](Sources& s) { return new WebEditCommandFormatText(&s.text, 20147, nullptr); }, "TTFFF",
         "TFFFF"},
        {"current marquee",
         [](Sources& s) { return new WebEditCommandCurrentAnimatedMarquee(nullptr, &s.object, 1); }, "TTFFF",
         "TFFFF"},
        {"page", [](Sources& s) { return new WebEditCommandSpread(&s.spread, 2); }, "TTTTT", "TFFFF"},
        {"master page", [](Sources& s) { return new WebEditCommandMasterSpread(&s.spread); }, "TTTTT", "TFFFF"},
        {"export options", [](Sources& s) { return new WebEditCommandExportOptions(&s.object, 3); }, "TTTTF",
         "TFFFF"},
        {"inline export options",
         [](Sources& s) { return new WebEditCommandGlyphObjectExportOptions(s.position); }, "TTTTF", "TFFFF"},
        // No object at the place: nothing to put another picture in.
        {"inline object", [](Sources& s) { return new WebEditCommandGlyphObject(s.position); }, "TFTFF", "TFFFF"},
        {"inline HTML code", [](Sources& s) { return new WebEditCommandEditHTMLGlyphObject(s.position); }, "TTTTT",
         "TFFFF"},
        {"RSS button", [](Sources& s) { return new WebEditCommandRSSFeedObject(nullptr, &s.object); }, "TTFFT",
         "TFFFF"},
        {"RSS button edited in place", [](Sources& s) { return new WebEditCommandRSSFeedObject(nullptr, &s.sound); },
         "TTFTT", "TFFFF"},
        {"picture export", [](Sources& s) { return new WebEditCommandImageExportInfo(nullptr, &s.object); }, "TTFFT",
         "TFFFF"},
        {"web resources", [](Sources& s) { return new WebEditCommandVorelWebResources(nullptr, &s.sound); },
         "TTFTT", "TFFFF"},
        {"navigation tree", [](Sources& s) { return new WebEditCommandNavTreeDocAsset(nullptr, s.held); }, "FTTTT",
         "FFFFF"},
        {"navigation-bar style",
         [](Sources& s) { return new WebEditCommandNavBarStyleDocAsset(nullptr, s.held); }, "FTTTT", "FFFFF"},
    };
    return rows;
}

TEST(WebEditCommandKindsTest, EachKindAnswersItsTestsAndEditingNeedsTheEditor)
{
    Sources sources;
    for (const Row& row : Rows()) {
        // Made before there is a host, so constructing an action must not need one. The answers
        // follow the host of the moment, which is why one action can give three different sets
        // below.
        const std::unique_ptr<WebEditCommand> command(row.make(sources));
        {
            // Lives only to the end of this block. Its destructor takes the host away, which the
            // last check of the loop relies on.
            RecordingHost host;
            EXPECT_EQ(Answers(*command), row.answers) << row.name;
            // A copy answers the same.
            const std::unique_ptr<WebEditCommand> copy(command->Clone());
            // Compares the dynamic types. A kind that did not override Clone would come back as
            // its base class and fail here.
            EXPECT_EQ(typeid(*copy), typeid(*command)) << row.name;
            EXPECT_EQ(Answers(*copy), row.answers) << row.name;
            host.m_bAllEditors = false;
            EXPECT_EQ(Answers(*command), row.answersWithoutEditors) << row.name;
        }
        // Nothing can be shown or edited without the program's windows.
        EXPECT_EQ(Answers(*command), "FFFFF") << row.name;
    }
}

TEST(WebEditCommandKindsTest, APlainActionAnswersNoAndDoesNothing)
{
    RecordingHost host;
    // The base class itself can be made and cloned. Its defaults refuse everything, and its calls
    // do nothing even though a host with all editors is there.
    WebEditCommand plain;
    EXPECT_EQ(Answers(plain), "FFFFF");
    plain.Display(nullptr);
    plain.Edit(nullptr);
    plain.EditFromFileTree(nullptr);
    const std::unique_ptr<WebEditCommand> copy(plain.Clone());
    EXPECT_EQ(Answers(*copy), "FFFFF");
    EXPECT_TRUE(host.m_events.empty());
}

TEST(WebEditCommandKindsTest, EditShowsTheSourceThenOpensItsEditorAtTheRightPlace)
{
    struct Case
    {
        const char* name;
        std::function<WebEditCommand*(Sources&)> make;
        // The id the host reports as the object's edit command. It matters to the plain object
        // action: 0 ends after showing, another id is posted.
        UINT command;
        std::vector<std::string> events;
    };
    const std::string showObject = "show object";
    // An index of -1 means that no particular page is asked for. With command 34687 the object is
    // shown twice before "post 34687" is recorded, and both calls belong to the expected list. The
    // text format opens its editor only when the object is a text, so on a plain object it stops
    // after showing it.
    const std::vector<Case> cases = {
        {"page at its background",
         [](Sources& s) { return new WebEditCommandSpread(&s.spread, 2); },
         0,
         {"show spread", EditorEvent(Editor::PageSheet, 2)}},
        {"files page of the Site Manager",
         [](Sources&) { return new WebEditCommandFileManager(u"a.html"); },
         0,
         {EditorEvent(Editor::SiteManager, 21)}},
        {"search engine page", [](Sources&) { return new WebEditCommandSitemapFile(nullptr); }, 0,
         {EditorEvent(Editor::SiteProperties, 6)}},
        {"RSS channel, no part", [](Sources& s) { return new WebEditCommandRSSChannel(&s.channel, 0); }, 0, {}},
        {"RSS channel image", [](Sources& s) { return new WebEditCommandRSSChannel(&s.channel, 2); }, 0,
         {EditorEvent(Editor::RSSImage, -1)}},
        {"RSS item link", [](Sources& s) { return new WebEditCommandRSSItem(&s.item, 1); }, 0,
         {EditorEvent(Editor::RSSLink, -1)}},
        {"text link from its start",
         [](Sources& s) { return new WebEditCommandStoryHyperlink(&s.text, s.position, s.position); },
         0,
         {"go to 4", EditorEvent(Editor::TextHyperlink, -1)}},
        {"export options at a page", [](Sources& s) { return new WebEditCommandExportOptions(&s.object, 3); }, 0,
         {showObject, EditorEvent(Editor::ObjectSheet, 3)}},
        {"object without an edit command only selects",
         [](Sources& s) { return new WebEditCommandDrawObject(&s.object); },
         0,
         {showObject}},
        {"object with an edit command posts it",
         [](Sources& s) { return new WebEditCommandDrawObject(&s.object); },
         34687,
         {showObject, showObject, "post 34687"}},
        {"text format on text", [](Sources& s) { return new WebEditCommandFormatText(&s.text, 20147, nullptr); }, 0,
         {"show other", EditorEvent(Editor::TextStyle, 20147)}},
        {"text format on another object",
         [](Sources& s) { return new WebEditCommandFormatText(&s.object, 20147, nullptr); },
         0,
         {showObject}},
        {"inline HTML code", [](Sources& s) { return new WebEditCommandEditHTMLGlyphObject(s.position); }, 0,
         {"go to 4", EditorEvent(Editor::InlineHtmlCode, -1)}},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so the events start empty. Sources comes first because locals are
        // destroyed in reverse: the action goes, then the host, then what the action points to.
        Sources sources;
        RecordingHost host;
        host.m_nCommand = c.command;
        host.m_pObject = &sources.object;
        const std::unique_ptr<WebEditCommand> command(c.make(sources));
        command->Edit(nullptr);
        // The whole list is compared, so an extra call or a changed order fails as well as a
        // missing one.
        EXPECT_EQ(host.m_events, c.events) << c.name;
    }
}

TEST(WebEditCommandKindsTest, AMissingEditorIsNeverOpened)
{
    Sources sources;
    RecordingHost host;
    host.m_bAllEditors = false;
    host.m_pObject = &sources.object;
    WebEditCommandHyperlink link(&sources.object);
    // CanEdit would answer no here, yet Edit may still be called. It has to look for the editor
    // itself before opening it.
    link.Edit(nullptr);
    // Shown, but no dialog.
    EXPECT_EQ(host.m_events, std::vector<std::string>{"show object"});
}

TEST(WebEditCommandKindsTest, ACopyOpensTheSheetAtItsDefaultPageAndNoMarqueeLine)
{
    Sources sources;
    RecordingHost host;
    WebEditCommandExportOptions options(&sources.object, 3);
    // Cloned before either action is edited, so the copy's missing page comes from Clone and not
    // from an earlier Edit.
    const std::unique_ptr<WebEditCommand> copy(options.Clone());
    options.Edit(nullptr);
    copy->Edit(nullptr);
    ASSERT_EQ(host.m_requests.size(), 2u);
    EXPECT_EQ(host.m_requests[0].index, 3);
    // The copy keeps the object but not the page: 3 becomes -1.
    EXPECT_EQ(host.m_requests[1].index, -1);
    EXPECT_EQ(host.m_requests[1].object, &sources.object);

    WebEditCommandAnimatedMarqueeObject marquee(&sources.object, 2);
    const std::unique_ptr<WebEditCommand> marqueeCopy(marquee.Clone());
    marquee.EditFromFileTree(nullptr);
    marqueeCopy->EditFromFileTree(nullptr);
    // The same host goes on recording: two requests from the sheets and two from the marquees make
    // four, so these are at index 2 and 3.
    ASSERT_EQ(host.m_requests.size(), 4u);
    EXPECT_EQ(host.m_requests[2].editor, Editor::MarqueeSheet);
    EXPECT_EQ(host.m_requests[2].index, 2);
    EXPECT_EQ(host.m_requests[3].index, -1);
}

TEST(WebEditCommandKindsTest, AssetActionsHoldTheirAssetWhileTheyLive)
{
    Sources sources;
    // The count taken here already includes the reference in Sources, so the checks below measure
    // only what the actions add.
    const long before = sources.asset->Count();
    auto tree = std::make_unique<WebEditCommandNavTreeDocAsset>(nullptr, sources.held);
    const std::unique_ptr<WebEditCommand> copy(tree->Clone());
    // One reference for the action and one for its clone, each held separately.
    EXPECT_EQ(sources.asset->Count(), before + 2);
    tree.reset();
    // Destroying the original gives back its own reference only; the clone still keeps the asset
    // alive.
    EXPECT_EQ(sources.asset->Count(), before + 1);
    // The cast is unchecked and relies on Clone returning the same kind, which the table test
    // compares for this action too.
    EXPECT_EQ(static_cast<WebEditCommandNavTreeDocAsset&>(*copy).GetAsset(), sources.asset);
}

TEST(WebEditCommandKindsTest, TheFileTreeEditsAnObjectInPlaceAndPagesThroughTheirSheet)
{
    Sources sources;
    RecordingHost host;
    host.m_pObject = &sources.sound;
    WebEditCommandDrawObject sound(&sources.sound);
    sound.EditFromFileTree(nullptr);
    // In place, without showing it first.
    EXPECT_EQ(host.m_events, std::vector<std::string>{EditorEvent(Editor::ObjectInPlace, -1)});

    // Emptied so that the next comparison sees the master page's calls alone.
    host.m_events.clear();
    WebEditCommandMasterSpread master(&sources.spread);
    master.EditFromFileTree(nullptr);
    // Unlike the object in place, a page is shown first, and its sheet then opens without a
    // particular page.
    EXPECT_EQ(host.m_events, (std::vector<std::string>{"show spread", EditorEvent(Editor::MasterPageSheet, -1)}));
}

} // namespace

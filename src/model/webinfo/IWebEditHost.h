#pragma once

#include <memory>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"
#include "platform/story/text/CLogPos.h"

class CObject;
class DornelDoc;
class DrawObject;
class Spread;
class RSSFeed;
class StoryNavigator;
class WebTree;
class WebTreeExternalLink;
struct RSSChannel;
struct RSSItem;
namespace Kernel {
class CRefCount;
} // namespace Kernel

// The road from an edit action (a warning's, a file row's, a resource
// row's) up to the page view and the editors, which live in the windows
// layer above the model: the application installs its host at start-up.
// With none installed nothing can be shown or edited, and the actions say
// so through their tests.
class IWebEditHost
{
public:
    // Each editor an action may open. The host answers which of them the
    // program has; an action whose editor is missing offers no edit.
    enum class Editor
    {
        SchemeDesigner,    // the colour scheme designer
        HtmlCode,          // an object's or table cell's HTML code (owner)
        InlineHtmlCode,    // the HTML code of an object in text
        SiteManager,       // the Site Manager at a page (index)
        SiteProperties,    // the site properties sheet at a page (index)
        OffsiteLink,       // the hyperlink dialog on an off-site link
        TextHyperlink,     // the hyperlink of a text range (from, to)
        ObjectInPlace,     // the editor that edits an object where it stands
        MarqueeSheet,      // a marquee's property sheet at a line (index)
        CurrentMarquee,    // the marquee's sheet, no line preselected
        ObjectHyperlink,   // an object's hyperlink
        RSSFeedManager,    // the feed manager at a feed (name, feed)
        RSSLink,           // the link of an RSS channel or item
        RSSImage,          // an RSS channel's image
        RSSEnclosure,      // an RSS item's enclosure
        HtmlPage,          // the HTML page dialog on a site tree (node)
        HtmlAttributes,    // an object's HTML attributes
        ECommerceWizard,   // the e-commerce configuration
        FormWizard,        // the form wizard at a control
        FormSheet,         // a form's property sheet
        TextStyle,         // the text formatting sheet at a page (index)
        PageSheet,         // the page properties of a spread at a page (index)
        MasterPageSheet,   // the master page sheet at a master spread
        ObjectSheet,       // an object's export options at a page (index)
        InlineObjectSheet, // the export options of the object in text (from)
        InlinePicture,     // another picture for the object in text (from)
        InlineObjectCommand, // a command (index) on the object in text (from); object: the text object
        PictureExportInfo, // a picture's export settings
        RSSFeedObject,     // an RSS subscribe button's settings
        WebService,        // an object of the web-resources service
        NavTreeEditor,     // a navigation tree asset
        NavBarStyleEditor, // a navigation-bar style asset
        StoryEditor,       // the story editor window on a story (from), left open
    };

    // What an action hands to the editor it opens; each editor reads the
    // fields its comment above names.
    struct Request
    {
        Editor editor = Editor::SchemeDesigner;
        DrawObject* object = nullptr;
        Spread* spread = nullptr;
        // What owns the HTML code (an object or a table cell).
        CObject* owner = nullptr;
        WebTree* node = nullptr;
        WebTreeExternalLink* externalLink = nullptr;
        RSSFeed* feed = nullptr;
        RSSChannel* channel = nullptr;
        RSSItem* item = nullptr;
        Kernel::CRefCount* asset = nullptr;
        int index = -1;
        Story::CLogPos from;
        Story::CLogPos to;
        CString name;
        // Set by an editor that replaced the object with another.
        DrawObject* made = nullptr;
    };

    virtual ~IWebEditHost() = default;

    virtual bool HasEditor(Editor editor) const = 0;

    // Display: switch to the object's spread and select it; show a spread's
    // first page; put the text cursor at a place in a story.
    virtual bool ShowObject(StoryNavigator* navigator, DrawObject* object) = 0;
    virtual bool ShowSpread(StoryNavigator* navigator, Spread* spread) = 0;
    virtual bool GoToPosition(StoryNavigator* navigator, const Story::CLogPos& position) = 0;

    // Runs the editor modally and applies its result as undoable commands;
    // true when an editor ran.
    virtual bool OpenEditor(StoryNavigator* navigator, Request& request) = 0;

    // The menu command that edits the object (0 for none), and a command
    // sent to the main window to run later through the command road.
    virtual UINT GetEditCommandId(const DrawObject* object) const = 0;
    virtual void PostCommand(UINT id) = 0;
    // The story editor window: whether it is open on the document, and
    // closing it (its view first takes what is being typed).
    virtual bool IsStoryEditorOpen(DornelDoc*) const { return false; }
    virtual void CloseStoryEditor(DornelDoc*) {}
    // The open story editor's bars brought up to date, as its own idle does.
    virtual void UpdateStoryEditorCmdUI(DornelDoc*) {}

    // A navigator on the document and the main window's page view, for the
    // windows that list actions; null without a view.
    virtual std::unique_ptr<StoryNavigator> MakeNavigator(DornelDoc* document) = 0;

    static IWebEditHost* Get();
    // Not owned; null removes it.
    static void Set(IWebEditHost* host);
};

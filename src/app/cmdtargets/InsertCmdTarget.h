#pragma once

#include <functional>

#include "app/cmdtargets/BaseCmdTarget.h"

class SiteMapNavBarObject;
class CCmdUI;
class DornelDoc;
class DornelView;
class DrawObject;
struct CRuntimeClass;

// The Insert menu and the insertion flyouts: most commands build an object
// and hand it to a placing tool, with which the user then clicks or drags
// it onto the page; the rest change the document at once, in one step.
class InsertCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(InsertCmdTarget)

public:
    InsertCmdTarget();

    // Makes the placing tool current and gives it the object, which it owns
    // from then on; without the tool the object is deleted and the answer
    // is false.
    bool PlaceNewObject(DrawObject* object);
    // The same for a page view that need not be this target's.
    static bool PlaceNewObject(DornelView* view, DrawObject* object);
    // While the placing tool is current with an object of the class (or a
    // class derived from it) to place.
    bool IsPlacingObjectOfClass(const CRuntimeClass* objectClass) const;
    // The object waiting in the placing tool when that is the current tool;
    // null otherwise.
    static DrawObject* GetPlacingObject(Tool* current);
    // A web object's insert command: enabled in a site, checked while an
    // object of the class waits to be placed.
    std::function<void(CCmdUI*)> WebObjectInsertUpdate(const CRuntimeClass* placed);

private:
    void MapTextCommands();
    void MapToolCommands();
    void MapObjectCommands();
    // Java applets and the other web page objects.
    void MapWebObjectCommands();
    // Sounds, videos and hosted videos: their inserts and edits.
    void MapMediaCommands();
    // The site search results area and query box: inserts and edits.
    void MapSiteSearchCommands();
    void MapScriptNavBarCommands();
    void MapMissingCommands();
    // Load Table Preset and Photo CD... (InsertFileCommands.cpp).
    void MapFileObjectCommands();
    // A table kept in an object file by a template author, to be placed.
    void OnLoadTablePreset();
    // The picture the Photo CD overview gives, embedded and placed.
    void OnInsertPhotoCD();
    // From File..., the picture flyouts, Resource Image..., Animated GIF...
    // and Edit Animated GIF.
    void MapPictureImportCommands();
    // Pictures the user picks, placed with the placing tool (into the text
    // at the caret when a text object is the selection); resourceFolder
    // starts in the installed picture folder, animatedGif asks for one
    // animated GIF, wideFilters lets the user pick several files.
    void ImportPictureFiles(bool resourceFolder, bool animatedGif, bool wideFilters);
    // The text editing tool (or one derived from it) is current.
    bool IsTextEditToolCurrent() const;
    // Insert Logo and the logo flyout.
    void MapLogoCommands();
    // Insert > Picture > Select Source and Acquire: the main frame's
    // scanner connection.
    void MapScanCommands();
    // The feed manager, Insert RSS Feed and Edit RSS Feed
    // (InsertRssCommands.cpp).
    void MapRssCommands();
    void OnRssFeedManager();
    void OnInsertRssFeedButton();
    void OnEditRssFeedButton();
    void OnInsertRssReader();
    void OnEditRssReader();
    // Edit Smart Object (InsertSmartObjectCommands.cpp).
    void MapSmartObjectCommands();
    void OnEditSmartObject();
    // Edit Site Map and Convert to Frames (InsertSiteMapCommands.cpp).
    void MapSiteMapCommands();
    SiteMapNavBarObject* GetSelectedSiteMap() const;
    // The site map's settings in their dialog; OK swaps them in as one step.
    void OnEditSiteMap();
    // The site map's frames become ordinary frames on the page, the map
    // goes, as one step.
    void OnConvertSiteMapToFrames();
    // A logo from the logo templates, recoloured, given its texts and
    // pictures, and handed to the logo placing tool.
    void OnInsertLogo();

    // The bar sheet for a new bar, placed at the middle of what the view
    // shows as the step "Navigation Bar".
    void OnInsertNavBar();
    // The photo gallery editor makes a new gallery: a JavaScript one goes
    // on the page at once, a Flash one to the placing tool.
    void OnInsertPhotoGallery();
    // Flash...: the movie sized by its header, handed to the placing tool.
    void OnInsertFlash();

    void OnFillWithPlaceholderText();
    // A text file into the selected frame (or one found on the spread),
    // flowing on where it does not fit, as one step.
    void OnImportText();
    // The drawing program's rollover export, read and placed.
    void OnInsertPVRollover();
    void OnInsertPopupRollover();
    void OnRemoveHyperlink();
    void OnAnchor();
    void OnDisplayPreview();
    void OnPictureFrame(UINT id);
    void OnInsertHtmlCode();
    // The caret stands in a text object that is exported as HTML text.
    bool IsCaretInHtmlText() const;

    // Whether the view has a text caret.
    bool HasCaret() const;
    // A command that makes the tool of the class current; enabled while the
    // tool exists (and, for web tools, in a web document), checked while it
    // is current.
    void MapToolChoice(UINT id, const char* toolClass, bool webOnly);
    bool IsWebDocument() const;

    DornelView* GetPageView() const;
    DornelDoc* GetDornelDocument() const;
};

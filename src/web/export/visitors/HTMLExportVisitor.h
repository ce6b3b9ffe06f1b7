#pragma once

#include <QStringList>
#include <QUuid>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>
#include <vector>

#include "model/visitors/Visitor.h"
#include "platform/common/threads/SpinningRecursiveMutex.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"
#include "platform/story/text/CLogPos.h"
#include "web/export/text/TextExportDecision.h"

class CObject;
class DornelDoc;
class HTMLAnnotationListOwner;
class HTMLExport;
class Hyperlink;
class HyperlinkTree;
class HyperlinkTreeIterator;
class NavBarObject;
class ThemeGraphicNavBarSettings;
class ThemeGraphicTextNavBar;
class WebNavMenuProperties;
class HTMLExportOptimiseVisitor;
class LinkAreaList;
struct PictureOptions;
class WebEditCommand;
class WebExportInfo;
class TextObject;
class TextNavBar;
struct TextNavBarItemLink;
struct TextNavBarOffsets;

namespace Story {
class CColumn;
class CLinePart;
}

namespace VorelGDI {
class CBitmap;
class CBitmapRC;
class CLtBitmap;
class CExportCacheData;
class CRenderContextStack;
class DocResource;
} // namespace VorelGDI

// The per-object writer of a page: the page writer hands it each master
// page and layer, and it writes every object into the exporter's body
// target through the visit operation of the object's class, inside the
// object's positioned div and its HTML code items. Objects that no writer
// publishes as markup are drawn into pictures named by their checksum.
class HTMLExportVisitor : public Visitor
{
public:
    // Render flags of RenderToImageFile.
    enum RenderFlags
    {
        RenderObjectOnly = 0x1,
        RenderToOutputRect = 0x2,
        RenderContextFlag = 0x4,
        RenderPathBounds = 0x10,
        RenderOpaqueWhite = 0x20,
        RenderNotWritten = 0x40
    };
    // Element flags of WriteImageElement (with those of BeginObjectDiv).
    enum ElementFlags
    {
        ElementNoCodeItems = 0x4
    };
    // Group output types.
    enum GroupOutput
    {
        GroupOneByOne = 0,
        GroupOptimised = 1,
        GroupSingleGraphic = 2,
        GroupAsSite = 3
    };

    HTMLExportVisitor(HTMLExport* exporter, int optimisation, DrawObject* form = nullptr,
                      bool forCache = false);
    ~HTMLExportVisitor() override;
    HTMLExportVisitor(const HTMLExportVisitor&) = delete;
    HTMLExportVisitor& operator=(const HTMLExportVisitor&) = delete;

    HTMLExport* GetExporter() const { return m_pExporter; }
    DornelDoc* GetDocument() const { return m_pDocument; }
    int GetOptimisation() const { return m_nOptimisation; }
    bool IsForCache() const { return m_bForCache; }
    DrawObject* GetEnclosingForm() const { return m_pForm; }
    bool IsMapScriptWritten() const { return m_bMapScriptWritten; }
    void SetMapScriptWritten(bool written) { m_bMapScriptWritten = written; }

    // The site's "WebSiteOptimise" setting (1 when the document has none).
    static int GetSiteOptimisation(DornelDoc* document);

    // ---- the walk
    // Every object of the page and of its masters, layer by layer: the
    // layer's master first, then the layer.
    int WalkPage(Spread* page);
    int VisitSpread(Spread* spread) override;
    int VisitNode(Tree* node) override;
    int WalkSubtree(Tree* node) override;

    // ---- the visit operation of each kind
    int VisitDrawObject(DrawObject* object) override;
    int VisitGroupObject(GroupObject* group) override;
    int VisitLogoObject(LogoObject* logo) override;
    int VisitPictureObject(PictureObject* picture) override;
    int VisitBitmapObject(BitmapObject* bitmap) override;
    int VisitSMetaFileObject(SMetaFileObject* metafile) override;
    int VisitMetaFileObject(MetaFileObject* metafile) override;
    int VisitOleObject(OleObject* object) override;
    int VisitQuickShape(QuickShape* shape) override;
    int VisitShapedFrame(ShapedFrame* frame) override;
    int VisitThreeDObject(ThreeDObject* object) override;
    int VisitWarpObject(WarpObject* object) override;
    int VisitPolyCurveObject(PolyCurveObject* curve) override;
    int VisitCurveFrame(CurveFrame* frame) override;
    int VisitPathTextObject(PathTextObject* text) override;
    int VisitThemeGraphicObject(ThemeGraphicObject* object) override;
    // Theme-graphic rollovers and navigation bars
    // (HTMLExportVisitorThemeGraphics.cpp).
    int VisitThemeGraphicObjectRollover(ThemeGraphicObjectRollover* rollover) override;
    int VisitThemeGraphicNavBarObject(ThemeGraphicNavBarObject* bar) override;
    // The graphic drawn in a mouse state (0 off, 1 over) into a file of the
    // site; url is relative to the page. Its values are restored after.
    bool RenderThemeGraphicState(CString& url, ThemeGraphicObject* graphic, int state, const CRect& pixels);
    // The off picture with the swap handlers to the over picture.
    bool WriteThemeGraphicRollover(ThemeGraphicObject* graphic, int flags);
    // One picture button of a bar with pop-up menus, driven by the bar's
    // menu script object; false when the button is off the page.
    bool WriteMenuImageItem(ThemeGraphicNavBarSettings& bar, ThemeGraphicObjectRollover* button, CString& normalUrl,
                            CString& overUrl, const CString& href, const CString& target,
                            const CString& menuVariable, const CString& itemId, const CString& subMenu,
                            bool pngFix);
    // The bar's buttons as rollovers, or as items of its menu script.
    void WriteRolloverBar(ThemeGraphicNavBarSettings& bar);
    void WriteMenuBar(ThemeGraphicNavBarSettings& bar, const CRect& pixels, ThemeGraphicTextNavBar* text);
    // A text bar's items without menus, each linked to its page.
    void WriteTextBarItems(ThemeGraphicNavBarSettings& bar, ThemeGraphicTextNavBar& text);
    // The address and target of a bar's link; nothing for a link that goes
    // nowhere.
    void ResolveBarLink(NavBarObject& bar, HyperlinkTreeIterator& links, HyperlinkTree& entry, CString& href,
                        CString& target);
    // Script menus of navigation bars (HTMLExportVisitorScriptMenus.cpp).
    // Whether any link the iterator yields has a sub-page shown in
    // navigation; the iterator is used up.
    bool HasSubMenus(HyperlinkTreeIterator* links);
    static bool HasShownSubPage(HyperlinkTree* node);
    // "menu_Pn" for the n-th shown link of a menu; empty without a node.
    static CString MakeSubMenuId(HyperlinkTree* node, const CString& menuId, int n);
    // The node's sub-menu and every menu below it, into the head code.
    void WriteScriptSubMenu(DrawObject* bar, const CString& menuVariable, HyperlinkTree* node,
                            const CString& menuId);
    // The two arrows marking items with a sub-menu (normal and highlighted
    // text colour) as pictures of the site; their page-relative addresses.
    void MakeMenuArrowImages(const WebNavMenuProperties& menu, CString& normalUrl, CString& highlightedUrl,
                             bool pointRight);
    int VisitMergeArea(MergeArea* area) override;
    // Text frames, tables and artistic text: HTML text where the text
    // export decision allows, else pictures (with the text over them where
    // only the text can be HTML).
    int VisitFrame(Frame* frame) override;
    // A site map: its generated frames, each as a div of HTML text.
    int VisitSiteMapNavBarObject(SiteMapNavBarObject* map) override;
    // The jump menu: a select element of page links and the script that
    // opens the chosen one (HTMLExportVisitorJumpMenu.cpp).
    int VisitComboboxNavBarObject(ComboboxNavBarObject* bar) override;
    // The node, its sub-pages when shown, and its following siblings, into
    // the three lists; the current node's index into selected.
    struct JumpMenuLinks
    {
        std::vector<CString> hrefs;
        std::vector<CString> targets;
        std::vector<CString> labels;
        int selected = -1;
    };
    void CollectJumpMenuLinks(ComboboxNavBarObject* bar, HyperlinkTree* node, HyperlinkTree* current,
                              JumpMenuLinks& links);
    // The bar's container, scripts, styles, options literal, tree and
    // constructor call (HTMLExportVisitorNavBars.cpp).
    int VisitScriptNavBarObject(ScriptNavBarObject* bar) override;
    // A bar whose buttons are text: its background box once, then each
    // button's item (TextNavBarWriter.cpp).
    void WriteTextNavBarBox(const TextNavBar& bar);
    void WriteTextNavBarItem(const TextNavBar& bar, int button, const TextNavBarItemLink& link,
                             TextNavBarOffsets& offsets, bool withMenus, bool separatorAfter);
    // A picture of a bar's option as an image file of the site, by the
    // option's own export settings, at the wanted pixel size (none: its own
    // size). The written path, empty when nothing was written; a file that
    // took another name is warned about with the action.
    CString ExportOptionImage(VorelGDI::DocResource* resource, const WebExportInfo& info, const CSize* wanted,
                              const WebEditCommand* action, bool& renamed);
    int VisitTableObject(TableObject* table) override;
    int VisitArtTextObject(ArtTextObject* text) override;
    int VisitECommDummyObject(ECommDummyObject* object) override;
    // Web forms and their controls (HTMLExportVisitorForms.cpp).
    int VisitWebFormObject(WebFormObject* form) override;
    int VisitWebFormEditObject(WebFormEditObject* control) override;
    int VisitWebFormCaptchaObject(WebFormCaptchaObject* control) override;
    int VisitWebFormButtonObject(WebFormButtonObject* control) override;
    int VisitWebFormTextAreaObject(WebFormTextAreaObject* control) override;
    int VisitWebFormCheckboxObject(WebFormCheckboxObject* control) override;
    int VisitWebFormRadioObject(WebFormRadioObject* control) override;
    int VisitWebFormFileObject(WebFormFileObject* control) override;
    int VisitWebFormComboboxObject(WebFormComboboxObject* control) override;
    // ---- web page objects (HTMLExportVisitorWebObjects.cpp)
    int VisitIFrameObject(IFrameObject* frame) override;
    int VisitSiteSearchQueryObject(SiteSearchQueryObject* query) override;
    int VisitJavaAppletObject(JavaAppletObject* applet) override;
    int VisitAnimatedMarqueeObject(AnimatedMarqueeObject* marquee) override;
    int VisitHTMLFragmentObject(HTMLFragmentObject* fragment) override;
    int VisitPVRolloverObject(PVRolloverObject* rollover) override;
    int VisitSoundObject(SoundObject* sound) override;
    int VisitVideoObject(VideoObject* video) override;
    int VisitYoutubeObject(YoutubeObject* video) override;
    // A subscribe button: its picture inside the link to its feed; nothing
    // for a feed the site no longer has.
    int VisitRSSFeedObject(RSSFeedObject* button) override;
    // Maps (HTMLExportVisitorMaps.cpp).
    int VisitGoogleMapsObject(GoogleMapsObject* map) override;
    int VisitGoogleAdsenseObject(GoogleAdsenseObject* advert) override;
    // A JavaScript gallery writes its own markup (HTMLExportVisitorGalleries.cpp).
    int VisitPhotoGalleryObject(PhotoGalleryObject* gallery) override;
    // A Flash gallery is a movie whose files it makes first.
    int VisitFlashPhotoGalleryObject(FlashPhotoGalleryObject* gallery) override;
    int VisitFlashSlideGalleryObject(FlashSlideGalleryObject* gallery) override;
    // A picture shown from its address (HTMLExportVisitorRemotePictures.cpp).
    int VisitRemotePictureObject(RemotePictureObject* picture) override;
    // Pop-up rollovers (HTMLExportVisitorPopupRollovers.cpp).
    int VisitPopupRolloverObject(PopupRolloverObject* rollover) override;
    // The picture of a rollover state or pop-up part as a file of the site
    // (its own file when allowed and it suits, else the object drawn),
    // apostrophes percent-encoded; false without a picture.
    bool ExportPopupPart(DrawObject* object, VorelGDI::DocResource* resource, const WebExportInfo& settings,
                         const CRect& pixels, int flags, CString& url, bool allowCopy);
    // Rollover pictures (HTMLExportVisitorRollovers.cpp).
    int VisitRolloverObject(RolloverObject* rollover) override;
    // The state's picture as a file of the site, its path with every
    // apostrophe percent-encoded; false when the state has no picture.
    bool ExportRolloverState(RolloverObject* rollover, const CRect& pixels, int state, CString& url);
    // The event attribute (after a space) that calls the page's picture
    // swap for the named picture.
    static CString SwapAttribute(const char16_t* event, const char16_t* action, const CString& name, UINT codePage);
    // The fragment's own code where it stands; its result.
    int WriteHTMLFragment(HTMLFragmentObject* fragment);

    // ---- the frame's own operations
    // The object's rectangle on the current page in pixels (or of the
    // given document rectangle); false when it lies off the page. With
    // touchOnly a partly visible object keeps its whole rectangle.
    virtual bool GetObjectRect(DrawObject* object, CRect& pixels, const CRect* rect = nullptr,
                               bool touchOnly = false);
    // The object's rectangle (or the document rectangle given) where the
    // page has it, in document units: in the world, but in the object's
    // own place for an object preview or an object in text.
    CRect GetObjectBox(DrawObject* object, const CRect* rect = nullptr) const;
    // The document rectangle clipped to the current page (unclipped with
    // touchOnly) in pixels, at least one pixel wide and high; false when it
    // does not meet the page.
    virtual bool ClipToPage(const CRect& rect, CRect& pixels, bool touchOnly);
    // The rectangle of the object's picture: every page pixel its visible
    // box touches, so that nothing drawn is cut off.
    bool GetPictureRect(DrawObject* object, CRect& pixels);
    // How far below the current page's top, in pixels and not rounded, a
    // point in the object's coordinates lies; false without a page.
    bool GetPagePixelY(DrawObject* object, double x, double y, double& pixels);
    // The objects that show within the rectangle, from the top down to the
    // object itself, in drawing order.
    virtual void CollectObjectsBelow(DrawObject* object, const CRect& rect,
                                     std::vector<DrawObject*>& objects);
    // The text position of the object being written; none here.
    virtual Story::CLogPos GetTextPosition() const;
    // The picture's image element inside the object's positioned div.
    // The placeholder words of an alternative or title text replaced by
    // the object's, page's and site's values, unescaped.
    CString ExpandTextPlaceholders(const CString& text, DrawObject* object, const CRect& pixels);
    // With link areas the picture takes their anchor name, whole-picture
    // link and image map.
    virtual void WriteImageElement(DrawObject* object, const CRect& pixels, const CString& imagePath,
                                   bool pngFixAllowed, int flags, const LinkAreaList* areas = nullptr,
                                   const CString* name = nullptr, const CString* extraAttributes = nullptr);
    // Draws the current page's background into the surface.
    virtual void DrawPageBackground(VorelGDI::CRenderContextStack& surface, DrawObject* object);
    // The context code items are written with.
    virtual CObject* GetCodeItemOwner(CObject* owner);
    virtual DrawObject* GetHostObject(DrawObject* object);
    // Copies the files the object's code items use.
    virtual bool PrepareObjectCode(DrawObject* object);
    virtual bool IsInlineWriter() const;

    // ---- text (HTMLExportVisitorText.cpp)
    // The text export decision for this page; never in optimisation mode 2.
    // Worked out once per object and flags while a page is walked: the
    // merged-run passes and the writer ask again, under the drawing lock.
    bool CanWriteTextAsHtml(DrawObject* object, bool ignoreOwnBox, bool ignoreExportSettings);
    // The frame's positioned div (its fill and border as CSS), nothing for a
    // frame without fill or line, or its picture when CSS cannot draw it;
    // with close the div is closed at once.
    // False when no box was opened (no fill and line, a picture, or off the page).
    bool WriteFrameBox(Frame* frame, DrawObject* owner, bool close);
    // An HTML frame: its div holding its story as flowing HTML.
    void WriteHtmlTextFrame(Frame* frame);
    // One column of a frame, artistic text or table cell in its own
    // positioned div, through the text frame writer.
    void WriteTextColumn(TextObject* object, Story::CColumn* column);
    // How many pixels the div of a column whose first line has no extra
    // leading goes down so that the browser's first baseline falls on the
    // editor's: -1, 0 or 1.
    int GetFirstBaselineShift(TextObject* object, Story::CColumn* column, const Story::CLinePart& line, int divTop);
    // Every column of the text object in order.
    void WriteTextColumns(TextObject* object);
    // An HTML table: its comment, then the table as HTML.
    void WriteTableObject(TableObject* table);
    // The object drawn without its text, and its text as HTML over it.
    void WritePictureUnderText(TextObject* object);
    // The form control the object labels: its parent's HTML id when the
    // object is a form label of it, else empty.
    CString GetLabelledControlId(DrawObject* object) const;
    // Whether the object is a picture acting as a form button; the form it
    // submits or resets, none for a button that runs its own code.
    bool GetActionForm(DrawObject* object, WebFormObject*& form) const;
    // "cursor:pointer;" for such a button, else empty.
    CString GetFormButtonCursorStyle(DrawObject* object) const;
    // Its onclick attribute; nothing for any other object.
    void WriteFormButtonClick(DrawObject* object);
    // The object's code items before (head and body) and after its markup.
    void WriteCodeItemsBefore(DrawObject* object);
    void WriteCodeItemsAfter(DrawObject* object);

    // ---- helpers of every writer
    void WriteObjectComment(const HTMLAnnotationListOwner* owner);
    void WriteIdAttribute(DrawObject* object, bool withName, bool force);
    // Only the name attribute, when the id would be written: for an element
    // inside a div that already carries the id.
    void WriteNameAttribute(DrawObject* object);
    // The object's id escaped for an attribute, empty when it is not
    // written (none, or the write-ids setting says no unless forced).
    CString GetWrittenId(DrawObject* object, bool force) const;
    // The results page's call that fills a site search results frame.
    void WriteSiteSearchCall(SiteSearchObject* search);
    CString GetBorderCss(const DrawObject* object) const;
    // A script name not yet handed out on this page.
    CString MakeScriptName(const CString& name);
    void ClearPageNames()
    {
        m_PageNames.clear();
        m_TextDecisions.clear();
        m_TextWalks.clear();
    }
    // WalkTextOf, once an object for the page walked; a page's own text
    // is walked outside the drawing lock.
    TextWalkAnswers WalkTextOnce(DrawObject* object);
    // The edit action of a warning about the object's export options.
    WebEditCommand* MakeExportOptionsAction(DrawObject* object) const;
    static const CString* GetCentredPageTextAlign(const DrawObject* object);
    static Hyperlink* GetLinkOfSelfOrAncestor(const DrawObject* object);
    // The object's own link as this page is written with it.
    const Hyperlink* GetWrittenLink(const DrawObject* object) const;
    int GetJpegQuality(DrawObject* object) const;
    void AddUniqueFeedUrl(const CString& url);
    const QStringList& GetLinkedFeeds() const { return m_LinkedFeeds; }
    // The end-of-object step.
    void EndObject();

    // ---- picture decisions and drawing
    QUuid GetOutputFormat(const WebExportInfo* settings) const;
    PictureOptions GetPictureOptions(DrawObject* object) const;
    bool IsMergedWithBackground(DrawObject* object) const;
    // The same for an object of the document, outside any page writer.
    static bool IsMergedWithBackground(DornelDoc* document, DrawObject* object);
    std::unique_ptr<VorelGDI::CBitmapRC> CreateSurface(const CRect& pixels, bool alpha, int filter) const;
    void FillTransparentColour(VorelGDI::CBitmapRC& surface, const CRect& pixels) const;
    // Draws the object in its place unless a group above it is drawn as a
    // whole; without text the object's text is left out.
    static void DrawObjectToSurface(VorelGDI::CRenderContextStack& surface, DrawObject* object,
                                    bool withText);
    static DWORD GetResourceChecksum(VorelGDI::DocResource* resource);

    // ---- image files
    // The resource as a file of the site: its source file copied, or a
    // rendering in the options' format. False (path empty) on failure.
    bool ExportResourceImage(CString& path, VorelGDI::DocResource* resource, bool copySource,
                             const PictureOptions& options, bool& renamed, const WebEditCommand* action,
                             bool fillBackground);
    // PNG (32 bits when the bitmap is transparent), JPEG (compression -1 is
    // the site's) or GIF; the folder is made first.
    bool SaveBitmap(const VorelGDI::CLtBitmap& bitmap, const CString& path, const QUuid& format,
                    int jpegCompression) const;
    bool SaveGif(const CString& path, const VorelGDI::CLtBitmap& bitmap, int bitsPerPixel) const;

    // ---- pictures
    bool WritePicture(DrawObject* object, const QUuid& formatOverride, int flags,
                      const CRect* linkRect = nullptr, const CString* readyPath = nullptr,
                      const CString* name = nullptr, const CString* extraAttributes = nullptr);
    // The site path of the written picture, empty after a failure.
    CString RenderToImageFile(DrawObject* object, const CRect* clip, const CRect& output,
                              const PictureOptions& options, int flags, bool& renamed, bool quiet);
    bool WriteAsPicture(DrawObject* object, int flags);
    // renderedWebPath, when given, receives the site path of a picture that
    // was drawn (it stays empty when the resource's own file was used).
    bool WriteResourcePicture(DrawObject* object, CString* renderedWebPath = nullptr);
    // Whether the picture's resource is drawn rather than its own file
    // copied; mergedBehind when it is drawn with what lies under it.
    bool DrawsResourcePicture(DrawObject* object, const CRect& pixels, const PictureOptions& options,
                              bool& mergedBehind);
    int VisitGroup(DrawObject* group);

    // ---- merged runs (HTMLExportVisitorMergedRuns.cpp)
    // Whether page, layer and group walks go through the optimiser.
    bool IsOptimisingWalk() const;
    // Each run the optimiser found: one object through its own visit, more
    // as one picture of the run (with the top object's text over it).
    void WriteMergedRuns(const HTMLExportOptimiseVisitor& optimiser);
    // The links, titles and anchors of the objects that show in the
    // picture (page pixels), in picture pixels.
    void CollectLinkAreas(LinkAreaList& areas, DrawObject* object, const CRect& picture);
    // The frame every control shares around its element.
    int WriteFormControl(WebFormBaseObject* control, const std::function<void(const CRect&)>& writeElement);
    // A control's text as an attribute value or element content: escaped,
    // or, when the control publishes its texts as typed, with only the
    // characters escaped that would end the attribute or element.
    CString FormControlText(WebFormBaseObject* control, const CString& text, const CRect& pixels);
    void WriteFormCommonAttributes(WebFormBaseObject* control, bool name);
    // The applet element with its parameters, after its files are copied;
    // nothing when a file cannot be written (which is reported).
    void WriteJavaApplet(JavaAppletObject* applet);
    // Copies one of the object's files into the site folder (a web path);
    // a file that cannot be written is reported with the message, which
    // takes the object's description and the file's name.
    bool CopyObjectFile(DrawObject* object, VorelGDI::DocResource* resource, const CString& folder,
                        const char16_t* notWritten, CString& written);
    // The imported rollover's table and head script, after its files are
    // copied; nothing of it when a file cannot be written (reported).
    void WritePVRollover(PVRolloverObject* rollover);

    // ---- media players (HTMLExportVisitorMedia.cpp)
    struct MediaFlags
    {
        bool autoStart = false;
        bool loop = false;
        bool transparent = false;
        bool showControls = true;
        bool hidden = false;
        bool fullScreen = false;
    };
    // The object's media (its file copied, or its address) in a positioned
    // div, through the player its extension calls for.
    void WriteMediaObject(DrawObject* object, const MediaFlags& flags, const CString& query);
    // The player for the source; a spread object is the page's own hidden
    // background sound, without id or size. The rectangle is null then.
    void WriteMediaPlayer(CObject* object, const CString& source, const CString& query, MediaFlags flags,
                          const CRect* pixels);
    enum class MediaPlayer
    {
        WindowsMedia,
        QuickTime,
        Real
    };
    void WritePluginPlayer(MediaPlayer player, CObject* object, const CString& source, const MediaFlags& flags,
                           const CRect* pixels);
    void WriteEmbed(CObject* object, const CString& source, const MediaFlags& flags, const CRect* pixels);
    // A Flash movie through the page's version check script; nothing for a
    // spread, without a rectangle or for any object but a video.
    void WriteFlashMovie(CObject* object, const CString& source, const CString& query, const MediaFlags& flags,
                         const CRect* pixels);
    // A movie's companion files copied beside it (a failed copy is
    // reported) and its parameters as the query the movie is given.
    CString MakeVideoQuery(VideoObject* video, const CRect& pixels);

    // ---- image elements
    static CString GetAltText(DornelDoc* document, DrawObject* object, bool useTitle);
    CString GetBackgroundCss(DrawObject* object);
    CString WriteFillImage(DrawObject* object);
    // Saves a picture the export made (at 96 dpi) in the images folder under
    // its checksum name, in the site's picture format; its web path, empty
    // when it could not be written.
    CString SaveGeneratedBitmap(VorelGDI::CLtBitmap& bitmap);

    // Held while a page's objects are written.
    static SpinningRecursiveMutex& GetDrawingLock();
    // SaveBitmap with the drawing lock let go while the file is encoded and
    // written, so that pages encode their pictures at once; meanwhile the
    // file counts as being written.
    bool SaveBitmapOutsideLock(const VorelGDI::CLtBitmap& bitmap, const CString& path, const QUuid& format,
                               int jpegCompression);

protected:
    // The image's title and alternative text (the settings' or the
    // defaults), placeholders expanded, escaped.
    // A picture with link areas takes the title of its whole-picture link.
    void WriteTitleAndAlt(DrawObject* object, const WebExportInfo* settings, const CRect& pixels,
                          const CString* areasTitle = nullptr);
    // Opens the object's link; false when nothing was written.
    bool WriteLinkStart(DrawObject* object, const Hyperlink* link, const CString& extra);
    // A link to the object's own picture: the picture is published as a
    // file of the site and the link leads to it, opening it in a window of
    // its own when the link asks for one. False when the object has no
    // picture or it cannot be published.
    bool PrepareImagePopupLink(DrawObject* object, Hyperlink& link, CString& attributes);
    // The object drawn as its picture, with its comment, code files and
    // progress step.
    int WriteObjectAsPicture(DrawObject* object);

private:
    // The map areas of text drawn into a picture.
    struct FlattenedText;
    // The page walk's hold on the drawing lock; null outside a walk.
    std::unique_lock<SpinningRecursiveMutex>* m_pDrawingHold = nullptr;
    // Runs the work with the walk's drawing lock let go, for work that reads
    // nothing other pages touch. While it runs, the file at writtenPath (none
    // when empty) counts as being written; its write ends before the lock is
    // taken again, as a page holding the lock may wait for that file.
    bool RunOutsideDrawingLock(const CString& writtenPath, const std::function<bool()>& work);
    // Set while the rest of an object's writing reads only what its page
    // owns: work outside the lock then leaves it let go, and the walk takes
    // it again before the next object (the last object of a page never does).
    bool m_bRelockLater = false;
    // Takes the walk's drawing lock again when it was left let go.
    void EnsureDrawingLock();
    // The page being walked: its heights given to the masters it shows.
    Spread* m_pWalkedPage = nullptr;
    void ApplyWalkedPageHeights();
    // Whether the object lies on the page being written itself, not on a
    // master other pages show.
    bool IsOnOwnPage(const DrawObject* object) const;
    // The decoded picture's file under its checksum name, copied from the
    // resource's held bytes, all without the drawing lock: the checksum, the
    // name, the copy and its record read nothing other pages change.
    bool CopyDecodedResource(VorelGDI::DocResource* resource, const VorelGDI::CBitmap& bitmap,
                             const PictureOptions& options, CString& path, bool& renamed);
    // Whether the text object's words and layout belong to the page being
    // written alone, composed, so that its text is written without the lock.
    bool IsTextOwnedByPage(TextObject* object) const;
    void WarnRenamed(DrawObject* object, const CString& from, const CString& path);
    int WriteObjectAsResourcePicture(DrawObject* object);
    // A bitmap through its export cache: the drawn file of the last export
    // is copied into the site while nothing it was drawn from changed.
    void WriteCachedBitmap(BitmapObject* bitmap);

public:
    // The export cache's background work: the bitmap drawn into the
    // cache's folder, as an export would draw it, without any page; true
    // when the cache now holds a current file for it.
    bool WriteBitmapToCache(BitmapObject* bitmap);

private:
    // The cached file copied into the site and its element written; false
    // when it cannot serve.
    bool ReuseCachedBitmap(DrawObject* object, const VorelGDI::CExportCacheData& cache,
                           const PictureOptions& options);
    // The absolute path of a web path of the site, through the exporter's
    // confined path builder.
    bool MakeOutputPath(const CString& webPath, CString& path) const;
    // The file of a picture with that checksum: its generated name, or the
    // user's name resolved against what the site holds; inPlace when that
    // file holds the picture already. False when no path can be made.
    // Without lookAtDisk the file is only joined (HTMLExport::JoinOutputPath):
    // the caller checks it before use.
    bool ChooseImageFile(DWORD checksum, const PictureOptions& options, bool quiet, CString& webPath,
                         CString& file, bool& renamed, bool& inPlace, bool lookAtDisk = true);
    void RecordImageFile(const CString& file, bool written);
    CString GetImagesWebFolder() const;
    DWORD GetTransparentColour() const;

    DornelDoc* m_pDocument;
    HTMLExport* m_pExporter;
    int m_nOptimisation;
    std::vector<DrawObject*>* m_pMergeRun = nullptr;
    // A link the object is written with in place of its own (a subscribe
    // button's feed link). Held here, not set on the object: pages are
    // written on several threads and the object is the document's.
    const DrawObject* m_pLinkedObject = nullptr;
    const Hyperlink* m_pObjectLink = nullptr;
    QStringList m_PageNames;
    // CanWriteTextAsHtml's answers for the page walked (object, flags).
    std::map<std::tuple<const DrawObject*, const Spread*, bool, bool>, bool> m_TextDecisions;
    std::map<const DrawObject*, TextWalkAnswers> m_TextWalks;
    DrawObject* m_pForm;
    QStringList m_LinkedFeeds;
    bool m_bForCache;
    bool m_bMapScriptWritten = false;
    // The picture being drawn leaves out the object's own text (HTML text
    // is written over it).
    bool m_bPictureWithoutText = false;
};

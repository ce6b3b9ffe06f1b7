// Adds this library's run-time classes to the by-name registry. Static
// libraries drop object files nothing references, so registration is an
// explicit call that main and every test's main make.
#include "model/Bookmark.h"
#include "model/BookmarkManager.h"
#include "model/Border.h"
#include "model/CFillBitmapThumbnail.h"
#include "model/ColourScheme.h"
#include "model/CPageHint.h"
#include "model/DrawObject.h"
#include "model/FillBitmap.h"
#include "model/GuidePosition.h"
#include "model/Guides.h"
#include "model/Hyperlink.h"
#include "model/HyperlinkTarget.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/LogoSpread.h"
#include "model/Page.h"
#include "model/PasteboardSpread.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/SpreadRect.h"
#include "model/Tree.h"
#include "model/WrapOutline.h"
#include "model/shapes/WarpObject.h"
#include "model/docmodel/DocModelFolding.h"
#include "model/docmodel/DocModelSpecialFolding.h"
#include "model/forms/NameValueList.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/resources/AnimatedGIFResource.h"
#include "model/resources/FileResource.h"
#include "model/resources/JavaClassResource.h"
#include "model/resources/PdfResource.h"
#include "model/resources/ResourceHelpers.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/resources/SoundResource.h"
#include "model/resources/VideoResource.h"
#include "model/site/WebSiteDocPage.h"
#include "model/text/attributes/ColourAtt.h"
#include "model/text/CStoryProxy.h"
#include "model/text/frames/ColumnProxy.h"
#include "model/text/arttext/ArtTextLayout.h"
#include "model/text/pathtext/PathTextCurve.h"
#include "model/text/pathtext/PathTextLayout.h"
#include "model/text/pathtext/PathTextObject.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableLayout.h"
#include "model/tables/TableObject.h"
#include "model/tables/CalendarAutoFormat.h"
#include "model/tables/CalendarTableObject.h"
#include "model/tables/GlyphFieldCalendarDate.h"
#include "model/tables/GlyphFieldCalendarEvent.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "model/text/fields/GlyphFieldDateTime.h"
#include "model/text/WebGlyphAnchor.h"
#include "model/text/fields/GlyphFieldDocInfo.h"
#include "model/text/fields/GlyphFieldPageNumber.h"
#include "model/text/fields/GlyphFieldUserDetails.h"
#include "model/text/fields/GlyphFieldWebPageInfo.h"
#include "model/text/fields/GlyphFieldWizardString.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/text/attributes/FillAtt.h"
#include "model/text/attributes/LineAtt.h"
#include "model/text/attributes/LineStyleAtt.h"
#include "model/text/attributes/TransparencyAtt.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTree.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/settings/WebBackgroundImageInfo.h"
#include "model/shapes/ArcObject.h"
#include "model/pictures/EPSObject.h"
#include "model/pictures/MetaFileObject.h"
#include "model/pictures/PdfObject.h"
#include "model/pictures/PictureFieldObject.h"
#include "model/pictures/BitmapObject.h"
#include "model/pictures/CalendarObject.h"
#include "model/pictures/PictureObject.h"
#include "model/pictures/SMetaFileObject.h"
#include "model/resources/ResourceHelpers.h"
#include "model/shapes/ConnectorObject.h"
#include "model/shapes/CurveObject.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/ShapedFramePreviewObject.h"
#include "model/text/frames/CurveFrame.h"
#include "model/text/frames/ShapedFrame.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/shapes/QuickShape.h"
#include "model/shapes/ThreeDObject.h"
#include "model/settings/WebBackgroundInfo.h"
#include "model/settings/LineStyleTable.h"
#include "model/settings/TransparencyBitmap.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/webinfo/WebPictureOptions.h"
#include "model/settings/SpreadSecurityAttributes.h"
#include "model/settings/Layout.h"
#include "model/settings/PageSize.h"
#include "model/shapes/DecorationObject.h"
#include "model/shapes/HotSpot.h"
#include "model/shapes/GroupObject.h"
#include "model/logo/LogoObject.h"
#include "model/merge/InnerSpread.h"
#include "model/merge/MergeArea.h"
#include "model/merge/MergeAreaLayoutManager.h"
#include "model/links/ECommActionInfo.h"
#include "model/links/ECommConfigInfo.h"
#include "model/links/ECommOptionInfo.h"
#include "model/links/RSSChannel.h"
#include "model/links/RSSFeed.h"
#include "model/links/RSSItem.h"
#include "model/styles/ObStyle.h"
#include "model/styles/RegisterStyleClasses.h"
#include "model/themegraphics/RegisterThemeGraphicClasses.h"
#include "model/themegraphics/ThemeGraphicMgr.h"
#include "model/visitors/DrawObjectArray.h"
#include "model/webinfo/AnchorInfo.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPopupInfo.h"
#include "model/webinfo/WebSiteDirectoryConnection.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CObject.h"

// Announces the model's classes to the run-time system in one straight run of calls. A class hands
// its run-time record to CRuntimeClass::Register, and many also have GetAttributeTable called,
// with the returned table dropped, so that call counts only for what it does when run. Two helper
// functions register further groups. Towards the end, resource accessors are set by class name;
// each receives a plain DrawObject and casts it to the class it expects. There is no condition,
// early return or answer, so an exception from one step leaves the later steps undone. Code that
// finds these classes by name has to run afterwards.
void RegisterModelClasses()
{
    // RUNTIME_CLASS takes the class itself and not a string, so a misspelt name or a missing
    // header stops the build. A forgotten class does not: everything still compiles and the class
    // is simply absent from the registry. A new class therefore needs both its header above and a
    // Register call here.
    CRuntimeClass::Register(RUNTIME_CLASS(Tree));
    CRuntimeClass::Register(RUNTIME_CLASS(GlyphFieldDateTime));
    // The result is unused on purpose: the call is made for its effect alone, so it is not dead
    // code to be tidied away. It is made on the class, without an object, so no date field has to
    // exist at this point.
    GlyphFieldDateTime::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(WebGlyphAnchor));
    WebGlyphAnchor::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(GlyphFieldDocInfo));
    GlyphFieldDocInfo::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(GlyphFieldPageNumber));
    GlyphFieldPageNumber::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(GlyphFieldUserDetails));
    GlyphFieldUserDetails::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(GlyphFieldWebPageInfo));
    GlyphFieldWebPageInfo::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(GlyphFieldWizardString));
    GlyphFieldWizardString::GetAttributeTable();
    // DrawObject is also the type through which the resource accessors further down receive their
    // objects. The static_casts there compile only while the picture classes derive from it.
    CRuntimeClass::Register(RUNTIME_CLASS(DrawObject));
    DrawObject::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(WrapOutline));
    WrapOutline::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(WarpObject));
    // Registered without a call for a table, unlike its neighbours. Before adding one to such a
    // class, check that it declares its own GetAttributeTable: if it only inherits the function,
    // the qualified call quietly finds the base class's version and asks for that table instead.
    CRuntimeClass::Register(RUNTIME_CLASS(Border));
    Border::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(Hyperlink));
    Hyperlink::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(HyperlinkTarget));
    HyperlinkTarget::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(WebPopupInfo));
    WebPopupInfo::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ECommActionInfo));
    ECommActionInfo::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ECommConfigInfo));
    ECommConfigInfo::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ECommOptionInfo));
    ECommOptionInfo::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(RSSItem));
    RSSItem::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(RSSChannel));
    RSSChannel::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(RSSFeed));
    RSSFeed::GetAttributeTable();
    // Here the two registrations come first and the two tables after them, with the tables of two
    // other classes in between. The pairs are not always adjacent in this function, so search for
    // the class name before concluding that one half is absent.
    CRuntimeClass::Register(RUNTIME_CLASS(Bookmark));
    CRuntimeClass::Register(RUNTIME_CLASS(BookmarkManager));
    Bookmark::GetAttributeTable();
    // The table is requested here, while the class itself is registered much further down with the
    // other resources. CFillBitmapThumbnail on the next line is split in the same way. Whoever
    // removes or renames one of these classes has two separate places to change.
    AnimatedGIFResource::GetAttributeTable();
    CFillBitmapThumbnail::GetAttributeTable();
    BookmarkManager::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(NameValueList));
    CRuntimeClass::Register(RUNTIME_CLASS(WebFormObjectInfo));
    WebFormObjectInfo::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyle));
    // Passes on to a helper that is declared with the style classes. Only ObStyle is named
    // directly here, so look in that helper before adding another style class to this list, or it
    // may end up registered twice.
    RegisterObjectStyleClasses();
    CRuntimeClass::Register(RUNTIME_CLASS(AnchorInfo));
    AnchorInfo::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(WebExportInfo));
    WebExportInfo::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(WebSiteDirectoryConnection));
    WebSiteDirectoryConnection::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(WebOutputFile));
    WebOutputFile::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(WebSiteDirectory));
    WebSiteDirectory::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(WebPageProperties));
    WebPageProperties::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(WebPictureOptions));
    WebPictureOptions::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(SpreadSecurityAttributes));
    SpreadSecurityAttributes::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(WebTree));
    WebTree::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(WebSiteProperties));
    WebSiteProperties::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(WebSiteDocPage));
    CRuntimeClass::Register(RUNTIME_CLASS(WebTreeHtmlPage));
    WebTreeHtmlPage::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(WebTreeExternalLink));
    WebTreeExternalLink::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(LayerInfo));
    LayerInfo::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(Guides));
    Guides::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(CPageHint));
    CPageHint::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(GuidePosition));
    GuidePosition::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(Layer));
    Layer::GetAttributeTable();
    // From here to DecorationObject the classes are registered only, with no table requested.
    // HotSpot, which follows them, is again a class with both calls.
    CRuntimeClass::Register(RUNTIME_CLASS(GroupObject));
    CRuntimeClass::Register(RUNTIME_CLASS(LogoObject));
    CRuntimeClass::Register(RUNTIME_CLASS(InnerSpread));
    CRuntimeClass::Register(RUNTIME_CLASS(MergeArea));
    CRuntimeClass::Register(RUNTIME_CLASS(MergeAreaLayoutManager));
    CRuntimeClass::Register(RUNTIME_CLASS(DecorationObject));
    CRuntimeClass::Register(RUNTIME_CLASS(HotSpot));
    HotSpot::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(Layout));
    CRuntimeClass::Register(RUNTIME_CLASS(PageSize));
    PageSize::GetAttributeTable();
    // DocModel and DocModelMultiple have no header of their own in the include list. Their
    // declarations arrive through another header, the folding ones being the nearest candidates,
    // so trimming the includes can break these lines even though the names of the removed headers
    // never appear here.
    CRuntimeClass::Register(RUNTIME_CLASS(DocModel));
    DocModel::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(DocModelMultiple));
    DocModelMultiple::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(DocModelFolding));
    DocModelFolding::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(DocModelSpecialFolding));
    DocModelSpecialFolding::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(Page));
    CRuntimeClass::Register(RUNTIME_CLASS(Spread));
    CRuntimeClass::Register(RUNTIME_CLASS(PasteboardSpread));
    CRuntimeClass::Register(RUNTIME_CLASS(LogoSpread));
    CRuntimeClass::Register(RUNTIME_CLASS(ThemeGraphicMgr));
    // As with the styles, a helper takes over for the theme graphics; the manager class is
    // registered directly just before it.
    RegisterThemeGraphicClasses();
    CRuntimeClass::Register(RUNTIME_CLASS(SpreadArray));
    CRuntimeClass::Register(RUNTIME_CLASS(SpreadRect));
    CRuntimeClass::Register(RUNTIME_CLASS(DrawObjectArray));
    // The resource classes are registered as a block and their tables follow as a second block.
    // AnimatedGIFResource has no table call in that second block because its table was already
    // requested next to the bookmarks.
    CRuntimeClass::Register(RUNTIME_CLASS(FileResource));
    CRuntimeClass::Register(RUNTIME_CLASS(AnimatedGIFResource));
    CRuntimeClass::Register(RUNTIME_CLASS(JavaClassResource));
    CRuntimeClass::Register(RUNTIME_CLASS(SoundResource));
    CRuntimeClass::Register(RUNTIME_CLASS(VideoResource));
    FileResource::GetAttributeTable();
    JavaClassResource::GetAttributeTable();
    SoundResource::GetAttributeTable();
    VideoResource::GetAttributeTable();
    // The order is reversed for this class: first the table, then the registration. Asking for a
    // table thus does not wait for this function to have registered the class.
    PdfResource::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(PdfResource));
    CRuntimeClass::Register(RUNTIME_CLASS(ResourceOutputPair));
    ResourceOutputPair::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(WebBackgroundImageInfo));
    WebBackgroundImageInfo::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(WebBackgroundInfo));
    WebBackgroundInfo::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(TransparencyBitmap));
    TransparencyBitmap::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(LineStyleTable));
    LineStyleTable::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ColourScheme));
    ColourScheme::GetAttributeTable();
    // Neither bitmap class has a table call beside it. The thumbnail's was made earlier, and
    // FillBitmap has none in this function.
    CRuntimeClass::Register(RUNTIME_CLASS(FillBitmap));
    CRuntimeClass::Register(RUNTIME_CLASS(CFillBitmapThumbnail));
    CRuntimeClass::Register(RUNTIME_CLASS(ColourAtt));
    ColourAtt::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(FillAtt));
    FillAtt::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(LineAtt));
    LineAtt::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(LineStyleAtt));
    LineStyleAtt::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(TransparencyAtt));
    TransparencyAtt::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ColumnProxy));
    // A second record for the same C++ class, obtained from a function of ColumnProxy and not
    // through RUNTIME_CLASS. It is not a repeat of the line above: the two arguments are different
    // expressions, so keep both.
    CRuntimeClass::Register(ColumnProxy::GetEngineNameClass());
    CRuntimeClass::Register(RUNTIME_CLASS(FrameLayout));
    CRuntimeClass::Register(RUNTIME_CLASS(GlyphObject));
    GlyphObject::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(Frame));
    Frame::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ArtTextLayout));
    CRuntimeClass::Register(RUNTIME_CLASS(PathTextLayout));
    CRuntimeClass::Register(RUNTIME_CLASS(PathTextCurve));
    PathTextCurve::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(PathTextObject));
    CRuntimeClass::Register(RUNTIME_CLASS(ArtTextObject));
    ArtTextObject::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(TableObject));
    TableObject::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(CalendarTableObject));
    CRuntimeClass::Register(RUNTIME_CLASS(CalendarAutoFormat));
    CalendarAutoFormat::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(GlyphFieldCalendarDate));
    GlyphFieldCalendarDate::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(GlyphFieldCalendarEvent));
    GlyphFieldCalendarEvent::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(CTableProxy));
    CRuntimeClass::Register(RUNTIME_CLASS(CStoryProxy));
    CStoryProxy::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(PolyCurveObject));
    PolyCurveObject::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ConnectorObject));
    ConnectorObject::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(PictureObject));
    PictureObject::GetAttributeTable();
    // Only the table is requested here. BitmapObject is registered below, beside its own resource
    // accessor.
    BitmapObject::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(MetaFileObject));
    CRuntimeClass::Register(RUNTIME_CLASS(SMetaFileObject));
    CRuntimeClass::Register(RUNTIME_CLASS(EPSObject));
    CRuntimeClass::Register(RUNTIME_CLASS(PdfObject));
    MetaFileObject::GetAttributeTable();
    SMetaFileObject::GetAttributeTable();
    EPSObject::GetAttributeTable();
    PdfObject::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(PictureFieldObject));
    CRuntimeClass::Register(RUNTIME_CLASS(CalendarObject));
    CalendarObject::GetAttributeTable();
    // Sets one accessor for each of the four names, so the third round, for example, passes
    // "EPSObject". The names are plain strings that the compiler cannot check against the classes:
    // renaming a class means changing its string too. A new class derived from PictureObject gets
    // nothing from this loop until its name is listed. The literals live as long as the program,
    // so the pointers stay valid after the loop.
    for (const char* kind : {"MetaFileObject", "SMetaFileObject", "EPSObject", "CalendarObject"})
        SetObjectResourceAccessor(kind, [](const DrawObject* object) {
            // The cast is unchecked, so each name in the list must belong to a class derived from
            // PictureObject. The lambda captures nothing and can be called long after this
            // function has returned.
            return static_cast<const PictureObject*>(object)->GetResource();
        });
    // A picture field needs its own accessor because its resource is reached in two steps: first
    // the inner picture, then that picture's resource.
    SetObjectResourceAccessor("PictureFieldObject", [](const DrawObject* object) {
        // The inner picture is used at once, so the accessor relies on the field having one when
        // it is called.
        return static_cast<const PictureFieldObject*>(object)->GetInnerPicture()->GetResource();
    });
    CRuntimeClass::Register(RUNTIME_CLASS(BitmapObject));
    // The return type is spelled out, so whatever pointer BitmapObject's GetResource gives is
    // converted to a DocResource pointer inside the lambda. The accessors above leave their return
    // type to be deduced.
    SetObjectResourceAccessor("BitmapObject", [](const DrawObject* object) -> VorelGDI::DocResource* {
        // Casting to BitmapObject itself makes the compiler look up GetResource in that class
        // first, which is why bitmaps are not simply a fifth name in the loop.
        return static_cast<const BitmapObject*>(object)->GetResource();
    });
    // The table for ArcObject is requested further down, directly after the one for CurveObject.
    CRuntimeClass::Register(RUNTIME_CLASS(ArcObject));
    CRuntimeClass::Register(RUNTIME_CLASS(QuickShape));
    QuickShape::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ThreeDObject));
    CRuntimeClass::Register(RUNTIME_CLASS(CurveFrame));
    CurveFrame::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(HyperLinkAttProxy));
    HyperLinkAttProxy::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(CurveObject));
    CurveObject::GetAttributeTable();
    ArcObject::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ShapedFrame));
    ShapedFrame::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ShapedFramePreviewObject));
    ShapedFramePreviewObject::GetAttributeTable();
}

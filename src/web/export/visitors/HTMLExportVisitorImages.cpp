// Image elements, alternative texts and fill images.

#include <optional>

#include "model/webinfo/DrawObjectAnnotations.h"
#include "web/export/visitors/HTMLExportVisitor.h"

#include "model/forms/WebFormObjectInfo.h"
#include "web/export/HtmlPlaceholderExpander.h"

#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/links/RSSChannel.h"
#include "model/links/RSSFeed.h"
#include "web/export/PictureDecisions.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPopupInfo.h"
#include "model/webinfo/PictureOptions.h"
#include "model/resources/ResourceHelpers.h"
#include "model/HyperlinkTarget.h"
#include "model/webinfo/WebEditCommandDrawObject.h"
#include "model/webinfo/WebEditCommandHyperlink.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebExportWarningList.h"
#include "model/webinfo/WebPictureOptions.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/render/CAlphaBitmapRC.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/gdi/fills/CTransparencyNone.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/mfc/StringFormat.h"
#include "web/export/BitmapFileName.h"
#include "web/export/HTMLExport.h"
#include "web/export/HTMLExportTarget.h"
#include "web/export/HtmlEscape.h"
#include "web/export/text/HtmlTextHelpers.h"
#include "web/export/LinkAreaList.h"
#include "web/objects/RSSFeedObject.h"

namespace {

// Turns picture objects into img elements with their link, image map, title and alternative text,
// and turns fills into CSS backgrounds. WriteImageElement leads: it opens the object's div, lets
// WriteLinkStart open the anchor, then writes the tag in pieces. For a link of type Image,
// WriteLinkStart first has PrepareImagePopupLink export the picture, so that the address exists
// before the link is resolved. The background runs apart from this, from GetBackgroundCss through
// WriteFillImage to SaveGeneratedBitmap. Markup goes straight to the exporter's targets, so the
// order of the calls is the order of the output.
constexpr int kPlacementHead = 6830;
constexpr int kPlacementPreamble = 6831;
constexpr int kPlacementPostamble = 6832;
constexpr int kPlacementBeforeObject = 6837;
constexpr int kPlacementInTag = 6838;
constexpr int kPlacementInLink = 9806;
constexpr int kSingleGraphic = 2;
// Texts of more glyphs than this are too long to stand for the picture.
constexpr int kMaxAltGlyphs = 256;
// Divides a resource's size to get the pop-up's pixels: 72000 units give 96 pixels.
constexpr int kUnitsPerPixel = 750;
constexpr UINT kSurfaceFailed = 6718;
constexpr UINT kSubmitButtonText = 6797;
constexpr UINT kResetButtonText = 6792;
constexpr int kWarningSurface = 8;

} // namespace

// The optional arguments decide where things go. A non-null areas, even an empty one, replaces the
// object's own link with the whole link of the list. A non-null name is written as the name
// attribute and lets extraAttributes fall to the img tag when no link takes them.
// ElementNoCodeItems in flags holds back the code items this method writes itself.
void HTMLExportVisitor::WriteImageElement(DrawObject* object, const CRect& pixels, const CString& imagePath,
                                          bool pngFixAllowed, int flags, const LinkAreaList* areas,
                                          const CString* name, const CString* extraAttributes)
{
    (void)pngFixAllowed;
    if (!object)
        return;
    HTMLExportTarget* head = m_pExporter->GetPageTarget();
    HTMLExportTarget* body = m_pExporter->GetBodyTarget();
    CObject* context = GetCodeItemOwner(object);
    const bool codeItems = !(flags & ElementNoCodeItems);
    const UINT codePage = m_pExporter->GetCodePage();
    if (codeItems) {
        head->WriteAnnotation(DrawObjectAnnotations::Of(object), kPlacementHead, context, CString(u"\r\n"));
        body->WriteAnnotation(DrawObjectAnnotations::Of(object), kPlacementPreamble, context,
                              CString(u"\r\n"));
    }
    // The div gets the same flags here as in EndObjectDiv at the end, and the two calls have to
    // stay paired: past the null test there is no early return between them.
    m_pExporter->BeginObjectDiv(pixels, DrawObjectAnnotations::Of(object), object, flags,
                                GetFormButtonCursorStyle(object), CString());

    const bool withAreas = areas && !areas->IsEmpty();
    const CString& anchor = withAreas ? areas->GetAnchorName() : object->GetAnchorName();
    if (!anchor.IsEmpty())
        body->WriteFormat(u"<a name=\"%s\"></a>\r\n",
                          EscapeForContext(anchor, EscapeContext::Attribute, codePage));

    // Three results are settled before the img tag is begun and used later: whether an anchor is
    // owed its end tag, attributes waiting for the img tag, and the name for usemap.
    bool openedLink = false;
    CString heldAttributes;
    CString mapName;
    if (withAreas && areas->HasAreas())
        mapName = m_pExporter->WriteImageMap(*areas);
    // A group's link is the picture's own over its members' links.
    const Hyperlink* ownLink = GetLinkOfSelfOrAncestor(object);
    // GetWrittenLink has the say when no link was found or when the link found is the object's
    // own. Only a link that comes from an ancestor is used directly.
    if (!ownLink || ownLink == object->GetHyperlink())
        ownLink = GetWrittenLink(object);
    if (const Hyperlink* link = areas ? areas->GetWholeLink() : ownLink) {
        openedLink = WriteLinkStart(object, link, extraAttributes ? *extraAttributes : CString());
    } else if (name && extraAttributes) {
        // No anchor will carry the extra attributes, so they wait until the img tag is open.
        heldAttributes = *extraAttributes;
    }
    if (codeItems)
        body->WriteAnnotation(DrawObjectAnnotations::Of(object), kPlacementBeforeObject, context,
                              CString(u"\r\n"));

    // The tag stays open after this call. Whatever is written up to the closing ">" below must be
    // an attribute with a leading space. A rectangle 120 wide and 80 high gives width="120"
    // height="80".
    body->WriteFormat(u"<img src=\"%s\" width=\"%d\" height=\"%d\" border=\"0\"",
                      EscapeForContext(m_pExporter->MakeResourceUrl(imagePath), EscapeContext::Url, codePage,
                                       m_pExporter->GetWarnings()),
                      pixels.Width(), pixels.Height());
    if (name) {
        WriteIdAttribute(object, false, false);
        body->WriteFormat(u" name=\"%s\"", EscapeForContext(*name, EscapeContext::Attribute, codePage));
    } else {
        WriteIdAttribute(object, true, false);
    }

    // A group written as one picture speaks for its members.
    WebExportInfo* settings = object->GetWebExportInfo(false);
    // Only the direct parent group is asked. For a picture in an inner group that sits in an outer
    // one, the settings of the outer group play no part here.
    if (DrawObject* group = object->GetParentGroup())
        if (WebExportInfo* groupSettings = group->GetWebExportInfo(false);
            groupSettings && groupSettings->GetTreeOutputType() == kSingleGraphic)
            settings = groupSettings;
    // The whole-picture link's title, when there is one: an anchor alone
    // does not take the picture's own title away.
    WriteTitleAndAlt(object, settings, pixels, withAreas && areas->GetWholeLink() ? &areas->GetWholeText() : nullptr);
    // Written as it stands, without escaping, so the caller has to hand over finished attribute
    // text.
    if (!heldAttributes.IsEmpty())
        body->WriteFormat(u" %s", heldAttributes);
    if (!mapName.IsEmpty())
        body->WriteFormat(u" usemap=\"#%s\"", EscapeForContext(mapName, EscapeContext::Attribute, codePage));
    WriteFormButtonClick(object);
    // The transparency work-around of old browsers was an attribute HTML 4
    // does not have: nothing is written for it; the setting stays.
    if (codeItems)
        body->WriteAnnotationWithPrefix(CString(u" "), DrawObjectAnnotations::Of(object), kPlacementInTag,
                                        context, CString());
    // The link's end tag follows only if WriteLinkStart reported an open anchor; a link that
    // resolved to nothing leaves no stray end tag.
    body->Write(CString(u">"));
    if (openedLink)
        body->Write(CString(u"</a>"));
    m_pExporter->EndObjectDiv(DrawObjectAnnotations::Of(object), flags);
    if (codeItems)
        body->WriteAnnotation(DrawObjectAnnotations::Of(object), kPlacementPostamble, context,
                              CString(u"\r\n"));
}

// Writes both attributes even when their texts are empty. Placeholders are expanded first and the
// result is escaped afterwards, so that inserted values are escaped too.
void HTMLExportVisitor::WriteTitleAndAlt(DrawObject* object, const WebExportInfo* settings, const CRect& pixels,
                                         const CString* areasTitle)
{
    // An alternative text of the user's own counts even when it is empty: with the default
    // switched off and no text, the result is alt="". Without settings, or with the default on,
    // GetAltText supplies the text.
    const CString alt = ExpandTextPlaceholders(
        settings && !settings->GetUseDefaultAltText() ? settings->GetAltText() : GetAltText(m_pDocument, object, true),
        object, pixels);
    // A non-null areasTitle wins even if its string is empty, and it is not expanded. The settings
    // are asked only when the pointer is null.
    const CString title = areasTitle ? *areasTitle
                          : settings ? ExpandTextPlaceholders(settings->GetTitleText(), object, pixels)
                                     : CString();
    const UINT codePage = m_pExporter->GetCodePage();
    m_pExporter->GetBodyTarget()->WriteFormat(u" title=\"%s\" alt=\"%s\"",
                                              EscapeForContext(title, EscapeContext::Attribute, codePage),
                                              EscapeForContext(alt, EscapeContext::Attribute, codePage));
}

// Expands a copy and returns plain text; escaping is left to the caller, since the text may end up
// in an attribute or, through MakeVideoQuery, in an address.
CString HTMLExportVisitor::ExpandTextPlaceholders(const CString& text, DrawObject* object, const CRect& pixels)
{
    CString expanded = text;
    HtmlPlaceholderExpander expander(m_pExporter, m_pDocument);
    expander.SetObjectRect(pixels);
    expander.SetCodePage(m_pExporter->GetCodePage());
    expander.Expand(expanded, DrawObjectAnnotations::Of(object), nullptr, 0,
                    HtmlPlaceholderExpander::PlainText);
    return expanded;
}

// Returns true only when a complete opening tag has been written, and the caller then owes the end
// tag. On false nothing was written to the body here.
bool HTMLExportVisitor::WriteLinkStart(DrawObject* object, const Hyperlink* link, const CString& extra)
{
    CString href, target, attributes;
    WebEditCommandHyperlink command(object);
    if (!link)
        return false;
    // A link to the object's picture leads to the picture's published file.
    std::optional<Hyperlink> picture;
    CString pictureAttributes;
    if (link->GetType() == Hyperlink::Image) {
        // The link is copied because preparing it changes its text; the document's own link stays
        // as it was. The copy lives until the method ends, so link may point to it from here on.
        picture.emplace(*link);
        if (!PrepareImagePopupLink(object, *picture, pictureAttributes))
            picture->SetLinkText(CString());
        link = &*picture;
    }
    // Has to come after the preparation above, which puts the path of the exported file into the
    // link's text.
    m_pExporter->ResolveHyperlink(link, href, target, attributes, &command, false, false);
    // The picture's own attributes go first. Should both parts hold the same attribute, HTML
    // parsers keep the first one.
    if (picture)
        attributes = pictureAttributes + (attributes.IsEmpty() ? CString() : u" " + attributes);
    // The expander is set up by hand because no object rectangle is known here, which
    // ExpandTextPlaceholders would ask for.
    CString title = link->GetTitle();
    if (!title.IsEmpty()) {
        HtmlPlaceholderExpander expander(m_pExporter, m_pDocument);
        expander.SetCodePage(m_pExporter->GetCodePage());
        expander.Expand(title, DrawObjectAnnotations::Of(object), nullptr, 0,
                        HtmlPlaceholderExpander::PlainText);
    }
    const UINT codePage = m_pExporter->GetCodePage();
    HTMLExportTarget* body = m_pExporter->GetBodyTarget();
    if (href.IsEmpty()) {
        // A link that is only a title still shows it.
        if (link->GetType() != Hyperlink::TitleOnly)
            return false;
        // This short form takes neither the extra attributes nor the code item for links; those go
        // only into an anchor with an address.
        body->WriteFormat(u"<a title=\"%s\">", EscapeForContext(title, EscapeContext::Attribute, codePage));
        return true;
    }
    body->WriteFormat(u"<a href=\"%s\"",
                      EscapeForContext(href, EscapeContext::Url, codePage, m_pExporter->GetWarnings()));
    // The resolved attributes carry the target (none for "_self", the
    // pop-up script for fixed-size windows): it is not written again.
    if (!attributes.IsEmpty())
        body->WriteFormat(u"%s%s", CString(attributes.GetAt(0) == u' ' ? u"" : u" "), attributes);
    if (!extra.IsEmpty())
        body->WriteFormat(u" %s", extra);
    if (!title.IsEmpty())
        body->WriteFormat(u" title=\"%s\"", EscapeForContext(title, EscapeContext::Attribute, codePage));
    body->WriteAnnotationWithPrefix(CString(u" "), DrawObjectAnnotations::Of(object), kPlacementInLink,
                                    GetCodeItemOwner(object), CString());
    body->Write(CString(u">"));
    return true;
}

// Exports the object's picture, points the link at the file and fills in the attributes for the
// target or pop-up. It changes the link passed in, so callers hand over a copy. On false the
// link's text is untouched and attributes is empty.
bool HTMLExportVisitor::PrepareImagePopupLink(DrawObject* object, Hyperlink& link, CString& attributes)
{
    attributes.Empty();
    VorelGDI::DocResource* resource = GetObjectResource(object);
    if (!resource || link.GetType() != Hyperlink::Image)
        return false;
    // The site's defaults, with the format and name the link's file gives.
    PictureOptions options = PictureOptions::FromSite(m_pDocument);
    // A name given in the link overrides the site's file name, and its extension overrides the
    // format if it is recognised. With an unknown extension the name is still used, with the
    // site's format.
    const CString wanted = link.GetOutputFile().GetName();
    if (!wanted.IsEmpty()) {
        options.fileName = wanted;
        if (const QUuid format = PictureOptions::FormatFromFileName(wanted); !format.isNull())
            options.format = format;
    }
    const WebPictureOptions* site = m_pDocument ? m_pDocument->GetWebPictureOptions() : nullptr;
    // The original file is copied when no format is set, or when the original can serve for the
    // wanted format; otherwise the picture is converted.
    const bool copy = options.format.isNull() ||
                      CanUseOriginalForFormat(options.format, resource, site && site->GetDontResampleIfSimilarSize());
    CString path;
    bool renamed = false;
    const WebEditCommandHyperlink action(object);
    // A call that succeeds but gives no path counts as a failure too, as there would be nothing to
    // link to.
    if (!ExportResourceImage(path, resource, copy, options, renamed, &action, false) || path.IsEmpty())
        return false;
    if (renamed)
        WarnRenamed(object, wanted, path);
    link.SetLinkText(m_pExporter->MakeOutputRelative(path));

    const UINT codePage = m_pExporter->GetCodePage();
    const CString target = link.GetWindowTarget().GetTargetString();
    const int popup = link.GetPopupType();
    // An ordinary window needs no script: at most a target attribute is written, and an empty
    // target gives none.
    if (popup != Hyperlink::PopupFixed && popup != Hyperlink::PopupImage) {
        if (!target.IsEmpty())
            attributes.Format(u"target=\"%s\"", EscapeForContext(target, EscapeContext::Attribute, codePage));
        return true;
    }
    // The integer division drops fractions: 225000 by 150500 units give 300 by 200 pixels. If the
    // size can't be found, the rectangle is empty and the fallback below yields
    // "width=0,height=0".
    CSize units;
    const CRect natural = GetResourceSize(resource, false, units)
                              ? CRect(0, 0, int(units.cx / kUnitsPerPixel), int(units.cy / kUnitsPerPixel))
                              : CRect();
    CString features;
    // Stored pop-up settings receive the picture's size only for PopupImage. Without stored
    // settings, both kinds of pop-up take the picture's size.
    if (const WebPopupInfo* info = link.GetPopupInfo())
        features = info->GetFeatures(popup == Hyperlink::PopupImage ? &natural : nullptr);
    else
        features.Format(u"width=%d,height=%d", natural.Width(), natural.Height());
    const WebExportInfo* settings = object->GetWebExportInfo(false);
    CString title = settings ? settings->GetTitleText() : CString();
    if (title.IsEmpty())
        title = CString(u"Picture");
    m_pExporter->GetPageScripts().utilities = true;
    // Every text goes into a script string inside a double-quoted attribute.
    const auto script = [codePage](const CString& text) {
        return EscapeForContext(text, EscapeContext::ScriptString, codePage);
    };
    // Returning false from the click handler keeps the browser from following the link as well.
    // With scripting off, href and target still open the picture.
    attributes.Format(u"target=\"%s\" onclick=\"TZImagePopup('%s','%s',this.href,'%s'); return false;\"",
                      EscapeForContext(target, EscapeContext::Attribute, codePage), script(target), script(title),
                      script(features));
    return true;
}

// Tries the sources in turn, and later ones overwrite earlier ones: link description, feed title,
// art text, frame story, form button role. A linked picture that submits its form therefore gets
// the submit text. Only the title of the settings, if useTitle is on, ends the search at once.
CString HTMLExportVisitor::GetAltText(DornelDoc* document, DrawObject* object, bool useTitle)
{
    if (!object || !document)
        return CString();
    if (useTitle)
        if (WebExportInfo* settings = object->GetWebExportInfo(false);
            settings && !settings->GetTitleText().IsEmpty())
            return settings->GetTitleText();
    CString text;
    if (const Hyperlink* link = object->GetHyperlink())
        link->GetDescription(text, document, false);
    // A subscribe button speaks with its feed's title.
    if (const auto* button = dynamic_cast<const RSSFeedObject*>(object); button && text.IsEmpty())
        if (const RSSFeed* feed = document->FindRSSFeed(button->GetFeedHash()))
            if (const RSSChannel* channel = feed->GetChannel(0))
                text = channel->GetTitle();
    // Assigned without a test, so an empty art text also replaces the link's description.
    if (DrawObject::IsKindOfNamed(object, "ArtTextObject"))
        text = object->GetText();
    // A story of length 255 is taken, one of 256 is not; in that case the text found so far stays.
    if (DrawObject::IsKindOfNamed(object, "Frame")) {
        const CString story = object->GetText();
        if (story.GetLength() < kMaxAltGlyphs)
            text = story;
    }
    // A picture that submits or resets its form says so.
    if (const WebFormObjectInfo* role = object->GetWebFormObjectInfo(false); role && role->GetImageButton()) {
        if (role->GetImageButtonAction() == WebFormObjectInfo::ActionSubmit)
            text = LoadResString(kSubmitButtonText);
        else if (role->GetImageButtonAction() == WebFormObjectInfo::ActionReset)
            text = LoadResString(kResetButtonText);
    }
    return text;
}

// Returns a style fragment with a leading space and a closing semicolon, ready to be appended to
// other declarations. No fill, or a fill image that couldn't be written, gives an empty string.
CString HTMLExportVisitor::GetBackgroundCss(DrawObject* object)
{
    const VorelGDI::CFill* fill = object->GetBrushFill();
    if (!fill || fill->IsNone())
        return CString();
    // A plain colour needs no file. The format pads to six digits, so a value of 0xff becomes
    // #0000ff.
    if (const VorelGDI::FillCss paint = fill->GetCssDescription(); paint.IsColour()) {
        CString css;
        css.Format(u" background-color:#%06x;", ToHtmlRgb(paint.rgb));
        return css;
    }
    const CString path = WriteFillImage(object);
    if (path.IsEmpty())
        return CString();
    CString css;
    css.Format(u" background-image:url(%s);",
               EscapeForContext(m_pExporter->MakeOutputRelative(path), EscapeContext::Url,
                                m_pExporter->GetCodePage(), m_pExporter->GetWarnings()));
    return css;
}

// Paints the object's fill over its whole bounding box, not its outline, and returns the web path
// of the saved bitmap. The fill must not be null, which GetBackgroundCss has checked before
// calling.
CString HTMLExportVisitor::WriteFillImage(DrawObject* object)
{
    CRect pixels;
    if (!GetObjectRect(object, pixels))
        return CString();
    VorelGDI::CAlphaBitmapRC surface(1, pixels.Width(), pixels.Height(), 32);
    if (!surface.IsValid()) {
        m_pExporter->GetWarnings().Add(kWarningSurface, LoadResString(kSurfaceFailed),
                                       new WebEditCommandDrawObject(object));
        return CString();
    }
    const CRect bounds = object->GetWorldBBox();
    // Maps the object's world box onto the full bitmap, so the rectangle drawn below in world
    // coordinates covers the whole surface.
    surface.SetViewTransform(V2DLtGeneral(CRect(0, 0, pixels.Width(), pixels.Height()), bounds));
    surface.PushBrush(*object->GetBrushFill());
    // An empty pen keeps an outline from being drawn along the edges of the image.
    surface.PushPen(VorelGDI::CFillNone(), VorelGDI::CTransparencyNone(), VorelGDI::CLineStyleNone());
    surface.Rectangle(bounds);
    surface.PopPen();
    surface.PopBrush();
    // Works on the surface, so it has to come before the bitmap is detached from it.
    surface.SetBitmapAlpha();
    Kernel::CPtr<VorelGDI::CLtBitmap> bitmap = surface.DetachBitmap();
    return SaveGeneratedBitmap(*bitmap);
}

// Names the file by the bitmap's checksum and format, not by the object. The resolution is set
// before the checksum is taken. The document must exist and have picture options.
CString HTMLExportVisitor::SaveGeneratedBitmap(VorelGDI::CLtBitmap& bitmap)
{
    bitmap.SetResolution(96, 96);
    const QUuid format = m_pDocument->GetWebPictureOptions()->GetExportFormat();
    const CString webPath = GetImagesWebFolder() + MakeBitmapFileName(bitmap.GetChecksum(), format, -1);
    CString file;
    if (!MakeOutputPath(webPath, file) || !SaveBitmap(bitmap, file, format, -1))
        return CString();
    // Recorded only after the file was saved. The disk path goes into the list, while the caller
    // gets the web path to build an address from.
    m_pExporter->AddWrittenFile(file);
    return webPath;
}

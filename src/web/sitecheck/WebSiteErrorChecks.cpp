/*
 * Answers yes-or-no questions about a web document: whether its links, index file name, HTML ids,
 * inline frames, feeds, pictures, fonts, forms and linked files have a given problem. The
 * functions keep no state between calls; they read the document model, and some also read the disk
 * or the network. Mind the direction of each answer: the tests named Free or Reachable return true
 * when nothing is wrong, while those named Missing, Fails or Repeated return true for the problem.
 * Wider tests rest on narrower ones, so a change to the frame name test or the missing file test
 * also changes their callers.
 */
#include "web/sitecheck/WebSiteErrorChecks.h"

#include <algorithm>
#include <memory>

#include <QFileInfo>

#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/HyperlinkTarget.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/links/RSSFeed.h"
#include "model/pictures/PictureObject.h"
#include "model/shapes/GroupObject.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/tables/TableObject.h"
#include "model/text/frames/Frame.h"
#include "model/text/TextObject.h"
#include "model/visitors/DrawObjectListVisitor.h"
#include "model/visitors/HTMLExportGroupCheckVisitor.h"
#include "model/visitors/Visitor.h"
#include "model/webinfo/PictureOptions.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPictureOptions.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CBitmap.h"
#include "platform/gdi/DocResource.h"
#include "platform/gdi/bitmaps/FilterManager.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFileName.h"
#include "platform/inet/InetUrl.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/atts/CListAtt.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "web/export/text/ListStyleTypes.h"
#include "web/export/text/StoryFontFaceVisitor.h"
#include "web/export/TypeCastCache.h"
#include "web/forms/WebFormBaseObject.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/objects/IFrameObject.h"
#include "web/forms/WebFormCaptchaObject.h"
#include "web/forms/WebFormEditObject.h"
#include "web/forms/WebFormObject.h"
#include "web/forms/WebFormRadioObject.h"
#include "web/objects/IWebServiceObject.h"
#include "web/objects/RSSFeedObject.h"
#include "web/sitecheck/WebSiteErrorFixes.h"
#include "web/sitecheck/WebSiteErrorTypefaceVisitor.h"
#include "web/sitecheck/visitors/WebSiteErrorFormVisitor.h"
#include "web/sitemanager/WebResourceListItem.h"

namespace {
constexpr UINT IdsTop = 6009;
constexpr int PngPicType = WebExportInfo::PicPng;

bool SameName(const CString& a, const CString& b)
{
    return a.ToQString().compare(b.ToQString(), Qt::CaseInsensitive) == 0;
}

// The file name without its folders.
CString NamePart(const CString& path)
{
    const QString text = path.ToQString();
    // Both kinds of slash count and the later one wins: in "sub\index.html" the last slash is at
    // 3, so the text from 4 on is kept. With no slash both searches give -1 and the whole text
    // comes back.
    const int slash = std::max(text.lastIndexOf(u'/'), text.lastIndexOf(u'\\'));
    return CString(text.mid(slash + 1));
}

// A page with no folder object counts as lying in the root, just like one whose folder has no
// parent.
bool IsRootFolder(const WebSiteDirectory* folder)
{
    return !folder || !folder->GetParent();
}

} // namespace

bool IsUrlReachable(const CString& url)
{
    // The tests run from cheap to costly: first the form of the address, then the connection, and
    // only then the server. A missing connection also gives false, so false alone does not prove
    // that the link is broken.
    if (!InetUrl::IsValidURL(url))
        return false;
    if (!InetUrl::InternetGetConnectedState())
        return false;
    return TestLinkAddress(url);
}

bool TestLinkAddress(const CString& url)
{
    // The address is tested again because callers may come here without IsUrlReachable; the &&
    // keeps an invalid address from being opened.
    return InetUrl::IsValidURL(url) && InetUrl::InternetOpenUrlW(url);
}

bool IsIndexFileNameFree(DornelDoc* document)
{
    if (!document)
        return true;
    const CString index = IndexFileName(document);
    // Document pages and HTML page nodes are listed separately, so both lists are searched. A page
    // clashes only if its name matches, letter case ignored, and its folder path is empty:
    // "index.html" in a subfolder leaves the root's name free.
    for (int page = 0; page < document->GetPageCount(); ++page)
        if (SameName(NamePart(document->GetPageFileName(page)), index) && document->GetPageFolderPath(page).IsEmpty())
            return false;
    std::vector<WebTreeHtmlPage*> nodes;
    document->GetHtmlPageNodes(nodes);
    // A node gives its folder as an object instead of a path, so IsRootFolder decides whether it
    // lies in the root.
    for (WebTreeHtmlPage* node : nodes)
        if (SameName(NamePart(node->GetFileName()), index) &&
            IsRootFolder(node->GetOutputFile().GetDirectory(document->GetWebRootDir())))
            return false;
    return true;
}

bool IsHtmlIdUsedElsewhere(DrawObject* object, DornelDoc* document)
{
    if (!object || object->GetObjectID().IsEmpty())
        return false;
    auto* spread = AsOfClass<Spread>(object->GetSpread());
    std::vector<Spread*> spreads{spread};
    // A page is published with its masters' objects, so their ids must differ from its own as
    // well. For an object on a master only that master is searched, not the pages that use it.
    if (spread && !spread->IsMasterSpread())
        for (Spread* master : CollectFirstMasters(spread))
            spreads.push_back(master);
    // The object itself is skipped, or it would match its own id every time.
    for (Spread* each : spreads)
        for (DrawObject* other : CollectSpreadObjects(each))
            if (other != object && other->GetObjectID() == object->GetObjectID())
                return true;
    return false;
}

namespace {

// The HTML ids of the inline frames a spread shows, its masters' included.
class IFrameNameCollector : public Visitor
{
public:
    int VisitDrawObject(DrawObject*) override { return 0; }
    int VisitIFrameObject(IFrameObject* frame) override
    {
        // A frame without an id cannot be named by a link, so it adds nothing to the list.
        if (frame && !frame->GetObjectID().IsEmpty())
            names.push_back(frame->GetObjectID());
        return 0;
    }
    std::vector<CString> names;
};

} // namespace

bool IsIFrameNameFree(DornelDoc* document, const CString& name, int spreadNumber)
{
    // An empty name is answered as not free, so a caller that accepts an empty name has to test
    // for it first, as IsIFrameTargetMissing does.
    if (name.IsEmpty() || !document)
        return false;
    Spread* spread = document->GetSpread(spreadNumber);
    if (!spread)
        return true;
    IFrameNameCollector frames;
    frames.VisitSpreadWithMasters(spread);
    return std::none_of(frames.names.begin(), frames.names.end(),
                        [&name](const CString& frame) { return frame.CompareNoCase(name) == 0; });
}

bool IsAnchorNameFree(DornelDoc* document, const CString& name, int spreadNumber)
{
    return !document || !AnchorOn(document->GetSpread(spreadNumber), name);
}

bool IsIFrameTargetMissing(DornelDoc* document, const CString& name, Spread* spread)
{
    if (name.IsEmpty() || !document)
        return false;
    // A null spread is handled like a master that every page uses.
    const bool master = !spread || spread->IsMasterSpread();
    bool shown = false;
    for (int i = 0; i < document->GetSpreadCount(); ++i)
    {
        Spread* page = document->GetSpread(i);
        // A page spread matches only its own entry in the document, while a master matches each
        // page that uses it.
        const bool shows = master ? (!spread || (page && page->UsesMaster(spread))) : page == spread;
        // One page with the frame settles the question. If a master is used by spreads 2 and 5 and
        // only 5 has the frame, spread 2 just sets shown and spread 5 ends the search with false.
        if (shows && !IsIFrameNameFree(document, name, i))
            return false;
        shown = shown || shows;
    }
    // A link that no page shows is never published.
    return shown;
}

CString IFrameTargetName(const Hyperlink& link)
{
    const HyperlinkTarget& target = link.GetWindowTarget();
    return target.GetTargetType() == HyperlinkTarget::IFrame ? target.GetTargetName() : CString();
}

CString IFrameTargetName(const Story::CHyperLinkAtt& link)
{
    // Text keeps a frame target as its name after a "-".
    const CString target = link.GetTargetString();
    // "-news" gives "news", while "_blank" gives an empty name. The test for an empty target comes
    // first because target[0] needs a character to read.
    return !target.IsEmpty() && target[0] == u'-' ? target.Mid(1) : CString();
}

bool IsRssFeedMissing(DornelDoc* document, const CString& linkText)
{
    // The feed is looked up by a hash of the link text. Without a document nothing is reported
    // missing.
    return document && document->FindRSSFeed(GetRSSFeedLinkHash(linkText)) == nullptr;
}

bool IsButtonFeedMissing(DornelDoc* document, DrawObject* object)
{
    const auto* button = dynamic_cast<const RSSFeedObject*>(object);
    return document && button && document->FindRSSFeed(button->GetFeedHash()) == nullptr;
}

bool IsLargeJpegExportedAsPng(DornelDoc* document, DrawObject* object)
{
    auto* picture = AsOfClass<PictureObject>(object);
    const WebExportInfo* info = picture ? object->GetWebExportInfo(false) : nullptr;
    if (!picture || !info || !document)
        return false;
    const int type = info->GetWebPicType();
    // PNG output is either chosen for the picture itself or, when its type is automatic, taken
    // from the document's export format.
    const bool png = type == PngPicType ||
                     (type == WebExportInfo::PicAuto && document->GetWebPictureOptions() &&
                      document->GetWebPictureOptions()->GetExportFormat() == WebPictureOptions::kPngFormat);
    const VorelGDI::DocResource* resource = picture->GetResource();
    // The source counts as JPEG by the extension of its file name; the picture data is not opened.
    if (!png || !resource || PictureOptions::FormatFromFileName(resource->GetFileName()) != WebPictureOptions::kJpegFormat)
        return false;
    const CRect box = object->GetBBox(true);
    // One side above 100 is enough: 101 by 20 is reported, 100 by 100 is not.
    return box.Width() > 100 || box.Height() > 100;
}

bool NeedsWebServiceRegistration(DrawObject* object)
{
    const auto* service = dynamic_cast<IWebServiceObject*>(object);
    return service && service->GetNeedsReplacement();
}

bool HasBulletedParagraph(DrawObject* object)
{
    auto* text = dynamic_cast<TextObject*>(object);
    if (!text)
        return false;
    // The loop ends at the first index for which GetStory returns null, so the stories need not be
    // counted beforehand.
    for (int i = 0; Story::CStory* story = text->GetStory(i); ++i)
        for (int p = 0; p < story->GetParagraphCount(); ++p)
            if (IsBulletedParagraph(*story->GetParagraph(p)))
                return true;
    return false;
}

bool HasUnsafeFonts(DrawObject* object, bool html)
{
    auto* text = dynamic_cast<TextObject*>(object);
    if (!text)
        return false;
    // Creative text with bullets is unsafe however it is laid out.
    return WebSiteErrorTypefaceVisitor().HasUnsafeFont(text, html) || (!html && HasBulletedParagraph(object));
}

bool FormFails(int kind, WebFormObject* form)
{
    // The form is walked only for the kinds that look at its controls.
    const bool readsControls = kind == 28 || kind == 31 || kind == 33 || kind == 36;
    return form && FormFails(kind, form, readsControls ? WebSiteErrorFormVisitor(form) : WebSiteErrorFormVisitor());
}

bool FormFails(int kind, WebFormObject* form, const WebSiteErrorFormVisitor& walked)
{
    if (!form)
        return false;
    const std::vector<DrawObject*>& controls = walked.GetControls();
    const auto hasCaptcha = [&controls] {
        return std::any_of(controls.begin(), controls.end(),
                           [](DrawObject* c) { return IsOfClass<WebFormCaptchaObject>(c); });
    };
    switch (kind)
    {
    case 26:
        return form->GetSubmitType() == WebFormSubmitType::None;
    case 28:
        return !walked.HasSubmit();
    // Kinds 31 and 33 both need a captcha among the controls. 31 then fails for any submit type
    // but WebResources, and 33 fails when the form uses the captcha gateway.
    case 31:
        return form->GetSubmitType() != WebFormSubmitType::WebResources && hasCaptcha();
    // An action that is only "|" counts as no action at all, the same as an empty one.
    case 32: {
        const QString action = form->GetAction().ToQString();
        return form->GetSubmitType() == WebFormSubmitType::WebResources && (action.isEmpty() || action == u"|");
    }
    case 33:
        return form->GetUseCaptchaGateway() && hasCaptcha();
    case 36:
        // One control that receives the confirmation mail is allowed, so the form fails from the
        // second on. KeepFirstConfirmationTarget brings the count back to one.
        return std::count_if(controls.begin(), controls.end(), [](DrawObject* c) {
                   const auto* edit = AsOfClass<WebFormEditObject>(c);
                   return edit && edit->GetConfTargetEmail();
               }) > 1;
    default:
        return false;
    }
}

bool IsFormNameRepeated(DrawObject* control, WebFormObject* form)
{
    const CString name = ControlName(control);
    if (name.IsEmpty())
        return true;
    // The control is counted along with the others of its form, so a name used once gives 1 and a
    // shared name gives 2 or more.
    int count = 0;
    const WebSiteErrorFormVisitor walked(form);
    for (DrawObject* other : walked.GetControls())
        if (dynamic_cast<WebFormBaseObject*>(other) && ControlName(other) == name)
            ++count;
    return count > 1;
}

bool IsImageButtonWithLink(DrawObject* object)
{
    const WebFormObjectInfo* info = object ? object->GetWebFormObjectInfo(false) : nullptr;
    return info && info->GetImageButton() && object->GetHyperlink();
}

bool IsLinkedFileMissing(const VorelGDI::DocResource* resource)
{
    // An embedded resource does not depend on its file, and one without a file name has nothing to
    // look for, so neither is ever missing.
    return resource && !resource->IsEmbedded() && !resource->GetFileName().IsEmpty() &&
           !VCFileName::Exists(resource->GetFileName());
}

bool ResourceNeedsUpdating(WebResourceListItem* item)
{
    VorelGDI::DocResource* resource = item ? item->GetResource() : nullptr;
    // This comes before NeedUpdate so that a file that is gone is reported whatever NeedUpdate
    // would say.
    if (IsLinkedFileMissing(resource))
        return true;
    // NeedUpdate alone does not decide: when it returns true, the content or the size is still
    // compared below.
    if (!resource || !resource->NeedUpdate())
        return false;
    const QString file = resource->GetFileName().ToQString();
    if (auto* bitmap = dynamic_cast<VorelGDI::BitmapResource*>(resource))
    {
        // Only a picture the document holds can be out of date.
        const Kernel::CPtr<VorelGDI::CBitmap> held = bitmap->GetBitmap(false);
        // Reading the file needs a filter manager, so one is made when none exists yet. It is
        // declared before the bitmaps that are read with it and is therefore destroyed after them.
        std::unique_ptr<VorelGDI::FilterManager> own;
        if (!VorelGDI::FilterManager::GetInstance())
            own = std::make_unique<VorelGDI::FilterManager>();
        // The file read again the way the resource reads it.
        Kernel::CPtr<VorelGDI::BitmapResource> fresh(new VorelGDI::BitmapResource);
        // A file that exists but cannot be read as a picture is reported too, even if the document
        // holds no bitmap to compare it with.
        if (!fresh->Create(CString(file), false, nullptr))
            return true;
        const Kernel::CPtr<VorelGDI::CBitmap> reread = fresh->GetBitmap(true);
        if (!reread)
            return true;
        // Comparing checksums means that a file saved again with the same picture is not reported.
        // With no held bitmap the answer is false.
        return held && held->GetChecksum() != reread->GetChecksum();
    }
    qint64 recorded = 0;
    // Resources other than bitmaps are compared by size. Without a recorded size there is nothing
    // to compare, so none is reported; with 2048 recorded, a file of 2050 bytes is. The item
    // cannot be null here, since the resource came from it.
    if (!item->GetFileSize(recorded))
        return false;
    return QFileInfo(file).size() != recorded;
}

bool OverlapsPageBoundary(DrawObject* object)
{
    // Only HTML text is asked about: most frames are not, and the casts
    // are asked of every frame a scan meets.
    const auto* frame = AsOfClass<Frame>(object);
    const auto* table = frame ? nullptr : AsOfClass<TableObject>(object);
    if (!(frame && frame->IsHtmlFrame()) && !(table && table->IsHtmlText()))
        return false;
    auto* spread = AsOfClass<Spread>(object->GetSpread());
    if (!spread || spread->GetPageCount() < 1)
        return false;
    CRect box = object->GetWorldBBox();
    const CRect page = spread->GetPageRect(0);
    // A box that only touches an edge is still inside: on a page that ends at 1000, a right side
    // of 1000 passes and 1001 overlaps.
    return box.left < page.left || box.top < page.top || box.right > page.right || box.bottom > page.bottom;
}

// The writers of the web page objects: inline frames, Java applets and
// scrolling marquees. Every text of the object passes through the escaping
// of the context it lands in; only the user's own code items are written
// as they stand.

#include "web/export/visitors/HTMLExportVisitor.h"

#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/WebEditCommandDrawObject.h"

#include <vector>

#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/links/RSSFeed.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebExportWarningList.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFileName.h"
#include "platform/mfc/StringFormat.h"
#include "web/export/HTMLExport.h"
#include "web/export/HTMLExportTarget.h"
#include "web/export/HtmlEscape.h"
#include "web/objects/AnimatedMarqueeObject.h"
#include "web/objects/HTMLFragmentObject.h"
#include "web/objects/IFrameObject.h"
#include "web/objects/IRSSObject.h"
#include "web/objects/JavaAppletObject.h"
#include "web/objects/PVRolloverFileNames.h"
#include "web/objects/PVRolloverObject.h"
#include "web/objects/RSSFeedObject.h"
#include "web/objects/SiteSearchObject.h"

namespace {

// The kinds of user code item the writers below ask for. Header code goes to the page target and
// the rest to the body target. kTagStyle lands inside a style attribute whose quote is still open,
// and kInTag among the attributes of a tag still open, so moving either write past the closing
// quote or bracket would turn the user's code into page text.
enum : int
{
    kHeaderCode = 6830,
    kPreamble = 6831,
    kPostamble = 6832,
    kInTag = 6838,
    kTagStyle = 6851,
    kBodyCode = 6846,
};
constexpr int kWarningFileProblem = 2;
// Both messages take two arguments in this order: the object's description, then the resource's
// file name. CopyObjectFile fills them, so a further message passed to it must hold the same two
// places.
constexpr const char16_t* kAppletNotWritten =
    u"The Java Applet object %s could not be included because the resource file %s could not be written";
constexpr const char16_t* kRolloverNotWritten =
    u"The Penvale Rollover object %s could not be included because the resource file %s could not be written";
constexpr int kRolloverHead = PVRolloverObject::kRolloverHeadPlacement;
// The rollover's inner div takes its style from this kind, where the inline frame and the fragment
// use kTagStyle.
constexpr int kMainDivStyle = 6833;

} // namespace

// Writes the frame as one iframe tag inside the object's div, piece by piece, so the order of the
// writes is the order of the page. The preamble goes before the div, and the postamble after both
// the div and any script call. EndObject is reached on both ways out.
int HTMLExportVisitor::VisitIFrameObject(IFrameObject* frame)
{
    const HTMLAnnotationListOwner* codeItems = DrawObjectAnnotations::Of(frame);
    WriteObjectComment(codeItems);
    PrepareObjectCode(frame);
    CRect pixels;
    if (!GetObjectRect(frame, pixels)) {
        EndObject();
        return Visitor::Continue;
    }
    const UINT codePage = m_pExporter->GetCodePage();
    WebExportInfo* settings = frame->GetWebExportInfo(false);
    // An object without web settings has an empty title, and the title attribute is then left out
    // further down.
    const CString title = settings ? ExpandTextPlaceholders(settings->GetTitleText(), frame, pixels) : CString();
    // The user's own alternative text counts only when settings exist and the default is switched
    // off; otherwise GetAltText supplies it. Placeholders are expanded in either one, and before
    // the escaping, so that the text they bring in is escaped too.
    CString alt = settings && !settings->GetUseDefaultAltText() ? settings->GetAltText()
                                                                : GetAltText(m_pExporter->GetDocument(), frame, false);
    alt = ExpandTextPlaceholders(alt, frame, pixels);

    HTMLExportTarget* head = m_pExporter->GetPageTarget();
    HTMLExportTarget* body = m_pExporter->GetBodyTarget();
    CObject* context = GetCodeItemOwner(frame);
    head->WriteAnnotation(codeItems, kHeaderCode, context, CString(u"\r\n"));
    body->WriteAnnotation(codeItems, kPreamble, context, CString(u"\r\n"));
    m_pExporter->BeginObjectDiv(pixels, codeItems, frame, 0, CString(), CString());
    // The tag stays open from here to the closing bracket below. Each attribute in between
    // therefore brings its own leading space and is left out whole when it has nothing to say.
    body->Write(CString(u"<iframe"));
    WriteIdAttribute(frame, true, true);
    // The reader test comes first, so a hosted reader that also carries a hyperlink still shows
    // its feed page and the hyperlink is not used.
    if (const auto* reader = dynamic_cast<const IRSSObject*>(frame)) {
        // A hosted reader shows the service's page for its feed.
        body->WriteFormat(u" src=\"%s\"", EscapeForContext(reader->GetRenderURL(), EscapeContext::Url, codePage,
                                                            m_pExporter->GetWarnings()));
    } else if (const Hyperlink* link = frame->GetHyperlink()) {
        CString href, target, attributes;
        WebEditCommandDrawObject edit(frame);
        // A link that can't be resolved, or that resolves to nothing, leaves the frame without any
        // src, not with an empty one.
        if (m_pExporter->ResolveHyperlink(link, href, target, attributes, &edit, false,
                                          false) &&
            !href.IsEmpty())
            body->WriteFormat(u" src=\"%s\"",
                              EscapeForContext(href, EscapeContext::Url, codePage, m_pExporter->GetWarnings()));
    }
    if (frame->GetTransparent())
        body->Write(CString(u" allowtransparency=\"true\""));
    // The quote opened here is closed only after the user's style item, which lets that item add
    // to the same attribute. A frame of 300 by 200 pixels gives style="width:300px; height:200px;
    // followed by a space, the item if there is one, and the quote.
    body->WriteFormat(u" style=\"width:%dpx; height:%dpx;", pixels.Width(), pixels.Height());
    body->WriteAnnotationWithPrefix(CString(u" "), codeItems, kTagStyle, context, CString());
    body->Write(CString(u"\""));
    if (!frame->GetBorder())
        body->Write(CString(u" frameborder=\"0\""));
    // Only the two explicit settings write an attribute. Any other scrolling type writes none and
    // leaves the choice to the browser.
    if (frame->GetScrollingType() == IFrameObject::ScrollYes)
        body->Write(CString(u" scrolling=\"yes\""));
    else if (frame->GetScrollingType() == IFrameObject::ScrollNo)
        body->Write(CString(u" scrolling=\"no\""));
    if (!title.IsEmpty())
        body->WriteFormat(u" title=\"%s\"", EscapeForContext(title, EscapeContext::Attribute, codePage));
    body->WriteAnnotationWithPrefix(CString(u" "), codeItems, kInTag, context, CString());
    body->Write(CString(u">"));
    // The alternative text is the content of the element, not an attribute, so it takes the
    // escaping for HTML text. Browsers show it only when they do not support inline frames.
    body->Write(EscapeForContext(alt, EscapeContext::HtmlText, codePage));
    body->Write(CString(u"</iframe>"));
    body->Write(CString(u"\r\n"));
    m_pExporter->EndObjectDiv(codeItems, HTMLExport::DivNoCodeItems);
    // A site search is a frame too, but it gets its own call in place of the frame script, even
    // when it is active.
    if (auto* search = dynamic_cast<SiteSearchObject*>(frame)) {
        WriteSiteSearchCall(search);
    } else if (frame->GetActive()) {
        // The call to GetFrameUrl and the page-wide flag for the frame script go together. The
        // object's id stands inside a quoted script string here, so it needs the script escaping
        // and not the one for attributes.
        m_pExporter->GetPageScripts().frameScript = true;
        body->WriteFormat(u"<script type=\"text/javascript\">GetFrameUrl('%s');</script>\r\n",
                          EscapeForContext(frame->GetObjectID(), EscapeContext::ScriptString, codePage));
    }
    body->WriteAnnotation(codeItems, kPostamble, context, CString(u"\r\n"));
    EndObject();
    return Visitor::Continue;
}

// Publishes one resource file of an object and hands back the name it was written under. An empty
// name from CopyResourceFile is the one sign of failure: it adds a warning built from notWritten
// and returns false, and callers then give up writing the object. The value of written is replaced
// in either case.
bool HTMLExportVisitor::CopyObjectFile(DrawObject* object, VorelGDI::DocResource* resource, const CString& folder,
                                       const char16_t* notWritten, CString& written)
{
    bool renamed = false;
    const WebEditCommandDrawObject edit(object);
    written = m_pExporter->CopyResourceFile(resource, folder, false, CString(), renamed, &edit);
    if (written.IsEmpty()) {
        // The warning gets an edit command of its own from the heap, because the local one above
        // ends with this call.
        m_pExporter->GetWarnings().Add(
            kWarningFileProblem,
            CString(FormatChecked(notWritten,
                                  {FormatArg(object->GetDescription()), FormatArg(resource->GetFileName())})),
            new WebEditCommandDrawObject(object));
        return false;
    }
    CString path;
    // A file whose output path can't be worked out is still counted as copied; it is just not
    // entered among the written files.
    if (m_pExporter->GetOutputPath(written, path))
        m_pExporter->AddWrittenFile(path);
    return true;
}

int HTMLExportVisitor::VisitJavaAppletObject(JavaAppletObject* applet)
{
    // WriteJavaApplet has several early returns and calls no EndObject itself, so the call below
    // covers all of them. The marquee's visit does the same.
    WriteJavaApplet(applet);
    EndObject();
    return Visitor::Continue;
}

// Turns the messages into applet parameters and then lets the applet writer do the rest. The order
// is fixed: addresses first, then the parameters made from them, then the tag that lists those
// parameters, then the clearing.
int HTMLExportVisitor::VisitAnimatedMarqueeObject(AnimatedMarqueeObject* marquee)
{
    const UINT codePage = m_pExporter->GetCodePage();
    std::vector<CString> urls;
    // One address is pushed for each message, in message order, and an empty one where there is no
    // usable link. Skipping such a message would shift the later addresses onto the wrong texts.
    for (int i = 0; i < marquee->GetMessageCount(); ++i) {
        CString href, target, attributes;
        const Hyperlink* link = marquee->GetMessage(i)->GetHyperlink();
        WebEditCommandDrawObject edit(marquee);
        // A failed resolve may have left something in href, so it is emptied.
        if (!link || !m_pExporter->ResolveHyperlink(link, href, target, attributes, &edit, false, false))
            href.Empty();
        // The applet opens the address itself: one that would run script
        // in the page is left out.
        bool refused = false;
        (void)EscapeForContext(href, EscapeContext::Url, codePage, &refused);
        urls.push_back(refused ? CString() : href);
    }
    // The applet reads its texts with the page's entities, and a
    // semicolon, which separates its fields, in a form of its own.
    marquee->BuildAppletParams(urls, [codePage](const CString& text) {
        CString encoded;
        // The text is encoded one character at a time so that the semicolons ending the entities
        // it produces are not taken for field separators. The text a;b becomes a&#semib.
        for (int i = 0; i < text.GetLength(); ++i) {
            const CString one(text[i]);
            encoded += text[i] == u';' ? CString(u"&#semi") : EscapeHtmlText(one, codePage, false, false);
        }
        return encoded;
    });
    WriteJavaApplet(marquee);
    // The parameters serve this one write. They must last until WriteJavaApplet has read them
    // through GetParam, so they can't be cleared any sooner.
    marquee->ClearParams(true);
    EndObject();
    return Visitor::Continue;
}

// Publishes the class file and its extra files before writing any tag, so a failed copy leaves a
// warning and no applet that points at a file which isn't there. Both the plain applet and the
// marquee end up here.
void HTMLExportVisitor::WriteJavaApplet(JavaAppletObject* applet)
{
    // Without a class file there is nothing to run, and not even the object's comment is written.
    VorelGDI::DocResource* classResource = applet->GetResource().get();
    if (!classResource)
        return;
    const HTMLAnnotationListOwner* codeItems = DrawObjectAnnotations::Of(applet);
    WriteObjectComment(codeItems);
    PrepareObjectCode(applet);
    CRect pixels;
    if (!GetObjectRect(applet, pixels))
        return;
    // The folder comes from the class file's output path, and the extra files are sent to the same
    // one, beside the class.
    const CString outputPath = applet->GetClassResourcePair().GetOutputPath();
    const CString folder = VCFileName::GetFolder(outputPath);
    CString classFile;
    if (!CopyObjectFile(applet, classResource, folder, kAppletNotWritten, classFile))
        return;
    const FileResourceList& extras = applet->GetJavaResources();
    // Empty entries are passed over. The first extra file that can't be written ends the whole
    // applet, while files copied before it stay published.
    for (int i = 0; i < extras.GetSize(); ++i) {
        CString written;
        if (extras[i] && !CopyObjectFile(applet, extras[i].get(), folder, kAppletNotWritten, written))
            return;
    }
    const UINT codePage = m_pExporter->GetCodePage();
    HTMLExportTarget* head = m_pExporter->GetPageTarget();
    HTMLExportTarget* body = m_pExporter->GetBodyTarget();
    CObject* context = GetCodeItemOwner(applet);
    head->WriteAnnotation(codeItems, kHeaderCode, context, CString(u"\r\n"));
    body->WriteAnnotation(codeItems, kPreamble, context, CString(u"\r\n"));
    m_pExporter->BeginObjectDiv(pixels, codeItems, applet, 0, CString(), CString());
    if (!applet->GetAnchorName().IsEmpty())
        body->WriteFormat(u"<a name=\"%s\"></a>\r\n",
                          EscapeForContext(applet->GetAnchorName(), EscapeContext::Attribute, codePage));
    const CString address = m_pExporter->GetRelativeUrl(classFile);
    // The address is split at its last slash, because the tag names folder and file apart. For
    // java/Clock.class the codebase is java and the file is Clock.class. For a bare Clock.class
    // there is no slash, the codebase is empty, and the attribute is left out.
    const int slash = address.ReverseFind(u'/');
    const CString fileName = slash < 0 ? address : address.Mid(slash + 1);
    CString codeBase = slash < 0 ? CString() : address.Left(slash);
    if (codeBase.IsEmpty())
        body->Write(CString(u"<applet "));
    else
        body->WriteFormat(u"<applet codebase=\"%s\" ",
                          EscapeForContext(codeBase, EscapeContext::Url, codePage, m_pExporter->GetWarnings()));
    // With an archive the published file is the archive itself, and code names the class to start
    // inside it. Without one the published file is the class, so it goes into code directly.
    if (applet->IsArchive())
        body->WriteFormat(u"archive=\"%s\" code=\"%s\" ",
                          EscapeForContext(fileName, EscapeContext::Url, codePage, m_pExporter->GetWarnings()),
                          EscapeForContext(applet->GetClassName(), EscapeContext::Attribute, codePage));
    else
        body->WriteFormat(u"code=\"%s\" ",
                          EscapeForContext(fileName, EscapeContext::Url, codePage, m_pExporter->GetWarnings()));
    body->WriteFormat(u"width=\"%d\" height=\"%d\"", pixels.Width(), pixels.Height());
    body->WriteAnnotationWithPrefix(CString(u" "), codeItems, kInTag, context, CString());
    WriteIdAttribute(applet, true, false);
    body->Write(CString(u">\r\n"));
    // The deeper indent covers just the parameter lines and is taken back before the closing tag;
    // the target is shared with the rest of the page.
    body->SetIndent(body->GetIndent() + 1);
    for (int i = 0; i < applet->GetParamCount(); ++i) {
        const JavaParamPair& param = *applet->GetParam(i);
        // Placeholders are expanded in the value but not in the name. The expansion comes before
        // the escaping, so a quote in the text it brings in can't end the attribute.
        body->WriteFormat(u"<param name=\"%s\" value=\"%s\">\r\n",
                          EscapeForContext(param.GetName(), EscapeContext::Attribute, codePage),
                          EscapeForContext(ExpandTextPlaceholders(param.GetValue(), applet, pixels),
                                           EscapeContext::Attribute, codePage));
    }
    body->SetIndent(body->GetIndent() - 1);
    body->Write(CString(u"</applet>\r\n"));
    m_pExporter->EndObjectDiv(codeItems, 0);
    body->WriteAnnotation(codeItems, kPostamble, context, CString(u"\r\n"));
}

int HTMLExportVisitor::VisitHTMLFragmentObject(HTMLFragmentObject* fragment)
{
    // A fragment anchored in text is written only by the inline writer. Any other visitor leaves
    // here, before EndObject, having written nothing.
    if (fragment->GetInlineAnchor() && !IsInlineWriter())
        return Visitor::SkipChildren;
    const int result = WriteHTMLFragment(fragment);
    EndObject();
    return result;
}

// The code is the user's own, the one text of the page written as it
// stands: a fragment is how script is meant to reach the page.
int HTMLExportVisitor::WriteHTMLFragment(HTMLFragmentObject* fragment)
{
    CRect pixels;
    if (!GetObjectRect(fragment, pixels, nullptr, true))
        return Visitor::Continue;
    const HTMLAnnotationListOwner* codeItems = DrawObjectAnnotations::Of(fragment);
    WriteObjectComment(codeItems);
    // Here a false answer stops the fragment, with only its comment written. The frame and the
    // applet ignore the same result.
    if (!PrepareObjectCode(fragment))
        return Visitor::Continue;
    HTMLExportTarget* head = m_pExporter->GetPageTarget();
    HTMLExportTarget* body = m_pExporter->GetBodyTarget();
    CObject* context = GetCodeItemOwner(fragment);
    head->WriteAnnotation(codeItems, kHeaderCode, context, CString(u"\r\n"));
    const bool inText = fragment->GetInlineAnchor() != nullptr;
    // Code in the text, or code to be inserted raw, gets no div, id, preamble or postamble: just
    // the header and body items. In text even the line break after the item is dropped, so the
    // code adds no white space to the line it stands in.
    if (inText || fragment->GetInsertRaw()) {
        body->WriteAnnotation(codeItems, kBodyCode, context, inText ? CString() : CString(u"\r\n"));
        return Visitor::Continue;
    }
    body->WriteAnnotation(codeItems, kPreamble, context, CString(u"\r\n"));
    m_pExporter->BeginObjectDiv(pixels, codeItems, fragment, 0, CString(), CString());
    // An inner div inside the positioned one carries the id, the user's style and the user's
    // attributes, and the body code is its content.
    body->Write(CString(u"<div"));
    WriteIdAttribute(fragment, false, false);
    body->Write(CString(u" style=\"text-align:left;"));
    body->WriteAnnotationWithPrefix(CString(u" "), codeItems, kTagStyle, context, CString());
    body->Write(CString(u"\""));
    body->WriteAnnotationWithPrefix(CString(u" "), codeItems, kInTag, context, CString());
    body->Write(CString(u">\r\n"));
    body->WriteAnnotation(codeItems, kBodyCode, context, CString());
    body->Write(CString(u"\r\n"));
    body->Write(CString(u"</div>"));
    m_pExporter->EndObjectDiv(codeItems, HTMLExport::DivNoCodeItems);
    body->WriteAnnotation(codeItems, kPostamble, context, CString(u"\r\n"));
    return Visitor::Continue;
}

int HTMLExportVisitor::VisitPVRolloverObject(PVRolloverObject* rollover)
{
    if (rollover->GetInlineAnchor() && !IsInlineWriter())
        return Visitor::SkipChildren;
    // As with the applet, WritePVRollover may return early, and EndObject still follows.
    WritePVRollover(rollover);
    EndObject();
    return Visitor::Continue;
}

// The imported table is the user's own code, written as it stands but for
// its file names, which are pointed at the copies published beside it.
void HTMLExportVisitor::WritePVRollover(PVRolloverObject* rollover)
{
    if (!PrepareObjectCode(rollover))
        return;
    // A folder the site no longer has sends the files to its root.
    const WebSiteDirectory* folderNode = rollover->GetOutputDirectory(m_pDocument);
    const CString folder = folderNode ? folderNode->GetWebPath() : CString();
    // Each file's published address by the path it was taken in from. The
    // names stand in quoted attributes, some inside a quoted script string.
    std::vector<std::pair<QString, QString>> published;
    // The files are published before the table is written, since the table needs their final
    // addresses. A copy that fails ends the rollover with neither table nor script on the page.
    const FileResourceList& files = rollover->GetRolloverResources();
    for (int i = 0; i < files.GetSize(); ++i) {
        if (!files[i])
            continue;
        CString written;
        if (!CopyObjectFile(rollover, files[i].get(), folder, kRolloverNotWritten, written))
            return;
        // Slashes are made uniform here, and in the names looked up below, so that the two can be
        // compared as plain strings.
        QString source = files[i]->GetFileName().ToQString();
        source.replace(u'\\', u'/');
        CString address = m_pExporter->GetRelativeUrl(written);
        // A single quote would end the script string that some of the names stand in, so it is
        // written as %27.
        address.Replace(CString(u"'"), CString(u"%27"));
        published.emplace_back(source, EscapeForContext(address, EscapeContext::Url, m_pExporter->GetCodePage(),
                                                        m_pExporter->GetWarnings())
                                           .ToQString());
    }
    // Finds the published address for a name in the user's code. The whole path must match, or its
    // end from a slash on: images/over.gif finds C:/site/images/over.gif, while ver.gif does not.
    // The first match in list order wins, so of two files with the same bare name the earlier is
    // taken. Web addresses and unknown names give an empty string.
    const auto addressOf = [&](const QString& name) -> QString {
        if (PVRolloverFileNames::IsWebAddress(name))
            return {};
        QString relative = name;
        relative.replace(u'\\', u'/');
        for (const auto& [source, address] : published)
            if (source == relative || source.endsWith(u'/' + relative))
                return address;
        return {};
    };
    const CString html(PVRolloverFileNames::Rewrite(rollover->GetCode().ToQString(), addressOf));

    HTMLExportTarget* head = m_pExporter->GetPageTarget();
    HTMLExportTarget* body = m_pExporter->GetBodyTarget();
    CObject* context = GetCodeItemOwner(rollover);
    CRect pixels;
    const HTMLAnnotationListOwner* codeItems = DrawObjectAnnotations::Of(rollover);
    // Without a rectangle no table is written, but the files are already published and the script
    // below is still handed on.
    if (GetObjectRect(rollover, pixels, nullptr, true)) {
        head->WriteAnnotation(codeItems, kRolloverHead, context, CString(u"\r\n"));
        WriteObjectComment(codeItems);
        body->WriteAnnotation(codeItems, kPreamble, context, CString(u"\r\n"));
        m_pExporter->BeginObjectDiv(pixels, codeItems, rollover, HTMLExport::DivNoCodeItems, CString(),
                                    CString());
        body->Write(CString(u"<div"));
        WriteIdAttribute(rollover, false, false);
        body->Write(CString(u" style=\"text-align:left;"));
        body->WriteAnnotationWithPrefix(CString(u" "), codeItems, kMainDivStyle, context, CString());
        body->Write(CString(u"\""));
        body->WriteAnnotationWithPrefix(CString(u" "), codeItems, kInTag, context, CString());
        body->Write(CString(u">\r\n"));
        body->Write(html);
        body->Write(CString(u"\r\n</div>\r\n"));
        m_pExporter->EndObjectDiv(codeItems, HTMLExport::DivNoCodeItems);
        body->WriteAnnotation(codeItems, kPostamble, context, CString(u"\r\n"));
    }
    // Every rollover of a page brings the same script: the longest is
    // written once, at the end of the head.
    const CString& script = rollover->GetHeaderScript();
    // A single object's export writes its script to the head at once. Otherwise the page keeps one
    // candidate, replaced only by a strictly longer one: with scripts of 900, 1200 and 1100
    // characters in turn, the one of 1200 stays.
    if (m_pExporter->GetMode() == HTMLExport::ModeSingleObject)
        head->Write(script);
    else if (script.GetLength() > m_pExporter->GetPageScripts().lateHeadText.GetLength())
        m_pExporter->GetPageScripts().lateHeadText = script;
}

// Shows the button as an ordinary drawn object with a link to its feed, made up for this one
// visit. Without a document, or when the feed is no longer in it, nothing is written.
int HTMLExportVisitor::VisitRSSFeedObject(RSSFeedObject* button)
{
    const RSSFeed* feed = m_pDocument ? m_pDocument->FindRSSFeed(button->GetFeedHash()) : nullptr;
    if (!feed)
        return Visitor::SkipChildren;
    Hyperlink link;
    link.SetRSSFeed(MakeRSSFeedLink(feed->GetHash(), button->GetPodcastAgent()));
    // Takes the two pointers back however VisitDrawObject ends. The link is a local, so a pointer
    // left behind would dangle. This object is declared after the link and so is destroyed before
    // it. It sets null and not the former values, so such visits must not be nested.
    struct Restore
    {
        HTMLExportVisitor* visitor;
        ~Restore()
        {
            visitor->m_pLinkedObject = nullptr;
            visitor->m_pObjectLink = nullptr;
        }
    } restore{this};
    m_pLinkedObject = button;
    m_pObjectLink = &link;
    return VisitDrawObject(button);
}

/*
 * Supplies the callbacks through which the model's visitors reach data that web objects keep in
 * their own classes. Install hands each function to a static slot of a visitor under a kind, and
 * the visitor later calls it with a plain DrawObject. Reporters pass an object's resources to
 * VisitResource and return a result that can end the walk, fixes replace or clear old resources in
 * place, and link readers feed AddLink. The functions cast with static_cast and no check, so the
 * kind a function is registered under must match the class it casts to.
 */
#include "web/objects/WebObjectResources.h"

#include "model/Hyperlink.h"
#include "model/IDornelDoc.h"
#include "model/resources/ResourceManager.h"
#include "model/resources/AnimatedGIFResource.h"
#include "model/resources/FileResource.h"
#include "model/resources/JavaClassResource.h"
#include "model/resources/SoundResource.h"
#include "model/resources/VideoResource.h"
#include "model/visitors/links/InternalHyperlinkVisitor.h"
#include "model/visitors/ResourceFixVisitor.h"
#include "model/visitors/ResourceVisitor.h"
#include "model/webinfo/WebOutputFile.h"
#include "web/objects/AnimatedGIFObject.h"
#include "web/objects/AnimatedMarqueeObject.h"
#include "web/forms/WebFormObject.h"
#include "web/objects/AnimatedMarqueeParam.h"
#include "web/objects/JavaAppletObject.h"
#include "web/objects/NavBarObject.h"
#include "web/objects/PVRolloverObject.h"
#include "web/objects/PopupRolloverDrawObject.h"
#include "web/objects/PopupRolloverObject.h"
#include "web/objects/RolloverObject.h"
#include "web/objects/SoundObject.h"
#include "web/objects/VideoObject.h"

namespace {

using Kind = ResourceVisitor::Kind;
using FixKind = ResourceFixVisitor::Kind;

// Each resource of the list; the first non-zero result stops unless all
// are asked for.
int ReportList(DrawObject* object, const FileResourceList& list, ResourceVisitor& visitor, bool all)
{
    // An empty list returns 0, the same as a list in which no visit asked to stop.
    int last = 0;
    for (INT_PTR i = 0; i < list.GetSize(); ++i) {
        last = visitor.VisitResource(object, list.GetAt(i).get());
        if (last && !all)
            return last;
    }
    // With all set, the results of the single visits are dropped and the caller gets 0, so a file
    // in such a list cannot end the walk.
    return all ? 0 : last;
}

// The applet's class goes first, then its further Java files. The first non-zero result ends the
// report, so later files are not visited after it.
int ReportApplet(DrawObject* object, ResourceVisitor& visitor)
{
    auto* applet = static_cast<JavaAppletObject*>(object);
    if (const int result = visitor.VisitResource(object, applet->GetResource().get()))
        return result;
    return ReportList(object, applet->GetJavaResources(), visitor, false);
}

// A sound's file arrives through its link (the drawable's reports); its
// own is the picture it shows.
int ReportSound(DrawObject* object, ResourceVisitor& visitor)
{
    return visitor.VisitResource(object, static_cast<SoundObject*>(object)->GetIconResource());
}

// One resource, whose result goes straight back to the visitor.
int ReportAnimatedGIF(DrawObject* object, ResourceVisitor& visitor)
{
    return visitor.VisitResource(object, static_cast<AnimatedGIFObject*>(object)->GetResource());
}

// The icon can stop the report before the video files are reached. Once they are reached, all of
// them are visited and the result is 0.
int ReportVideo(DrawObject* object, ResourceVisitor& visitor)
{
    auto* video = static_cast<VideoObject*>(object);
    if (const int result = visitor.VisitResource(object, video->GetIconResource()))
        return result;
    return ReportList(object, video->GetVideoResources(), visitor, true);
}

// Visits the states in index order from 0 to StateCount - 1. A non-zero result for state 1, for
// example, leaves state 2 and later ones unvisited.
int ReportRollover(DrawObject* object, ResourceVisitor& visitor)
{
    auto* rollover = static_cast<RolloverObject*>(object);
    for (int state = 0; state < RolloverObject::StateCount; ++state)
        if (const int result = visitor.VisitResource(object, rollover->GetStateResource(state)))
            return result;
    return 0;
}

// Visits the whole list whatever the single results are, and so returns 0.
int ReportPVRollover(DrawObject* object, ResourceVisitor& visitor)
{
    return ReportList(object, static_cast<PVRolloverObject*>(object)->GetRolloverResources(), visitor, true);
}

// The popup's own picture and the one of its inner draw object are separate resources, each tested
// for null before the visit. A non-zero result for the first does not skip the second; the value
// returned is that of the last one visited, or 0 when neither exists.
int ReportPopupRollover(DrawObject* object, ResourceVisitor& visitor)
{
    auto* popup = static_cast<PopupRolloverObject*>(object);
    int result = 0;
    if (VorelGDI::DocResource* picture = popup->GetPopupResource())
        result = visitor.VisitResource(object, picture);
    if (VorelGDI::DocResource* drawing = popup->GetPopupDrawObject().GetPopupResource())
        result = visitor.VisitResource(object, drawing);
    return result;
}

// A plain file resource of the old one's bytes and name; listed in the
// object's document when asked, as a read document lists an applet's class
// (the files of links it does not list).
Kernel::CPtr<VorelGDI::DocResource> PlainCopy(DrawObject* object, const VorelGDI::DocResource& old, bool listed)
{
    Kernel::CPtr<VorelGDI::DocResource> made(new FileResource(old));
    IDornelDoc* document = listed ? object->GetDocument() : nullptr;
    ResourceManager* manager = document ? document->GetResourceManager() : nullptr;
    // The manager may give back an equal resource it already lists in place of the new copy, so
    // callers must use the returned pointer. With listed false, or with no document or manager,
    // the fresh copy is returned and listed nowhere.
    return manager ? Kernel::CPtr<VorelGDI::DocResource>(manager->FindEqualOrAdd(made.get())) : made;
}

// Only a class held as a JavaClassResource is replaced. The cast yields null for an applet without
// a class as well, so that applet is left as it is and *old is not dereferenced.
void FixApplet(DrawObject* object)
{
    auto* applet = static_cast<JavaAppletObject*>(object);
    const Kernel::CPtr<VorelGDI::DocResource> old = applet->GetResource();
    if (dynamic_cast<JavaClassResource*>(old.get()))
        applet->SetClassResource(PlainCopy(object, *old, true));
}

// A marquee is treated as an applet here, but its resources are cleared rather than converted as
// in FixApplet.
void FixMarquee(DrawObject* object)
{
    static_cast<JavaAppletObject*>(object)->ClearResources(false);
}

// A sound or video linked to an old-style media resource links to a plain
// file resource of the same file instead.
void FixMediaLink(DrawObject* object)
{
    Hyperlink* link = object->GetHyperlink();
    if (!link || link->GetType() != Hyperlink::File)
        return;
    // Links of other types have returned above, so the link file is asked for only on a File link.
    // A null file fails both casts below and ends the fix.
    VorelGDI::DocResource* file = link->GetLinkFile();
    if (!dynamic_cast<SoundResource*>(file) && !dynamic_cast<VideoResource*>(file))
        return;
    const Kernel::CPtr<VorelGDI::DocResource> plain = PlainCopy(object, *file, false);
    // The published file keeps its name and folder.
    const WebOutputFile output = link->GetOutputFile();
    // The output file was copied by value before this call and is put back after it, so whatever
    // SetFile does to it does not last. Reading it after SetFile would lose that guarantee.
    link->SetFile(plain.get(), CString());
    link->SetOutputFile(output);
}

// The number passed with a link is the message's index, not a running count: if messages 0 and 2
// have links and message 1 has none, the visitor gets 0 and 2. Messages that are null, have no
// link or have one of type NoLink are skipped.
void ReadMarqueeLinks(DrawObject* object, InternalHyperlinkVisitor& visitor)
{
    auto* marquee = static_cast<AnimatedMarqueeObject*>(object);
    for (int i = 0; i < marquee->GetMessageCount(); ++i)
        if (const AnimatedMarqueeParam* message = marquee->GetMessage(i))
            if (Hyperlink* link = message->GetHyperlink(); link && link->GetType() != Hyperlink::NoLink)
                visitor.AddLink(i, object, link);
}

// A form has one redirect link, so its index is fixed at 0. Unlike the marquee reader, this passes
// the link on whatever its type.
void ReadFormLink(DrawObject* object, InternalHyperlinkVisitor& visitor)
{
    if (Hyperlink* link = static_cast<WebFormObject*>(object)->GetRedirectLink())
        visitor.AddLink(0, object, link);
}

bool IsCustomBar(DrawObject* bar)
{
    return static_cast<NavBarObject*>(bar)->GetFactoryType() == NavBarObject::Custom;
}

// Gives the tree while the bar keeps it; ExchangeBarTree is the one that takes it out.
HyperlinkTree* BarTree(DrawObject* bar)
{
    return static_cast<NavBarObject*>(bar)->GetCustomTree();
}

// Puts the given tree into the bar and returns the one it held. Passing the returned tree back in
// a second call restores the bar.
HyperlinkTree* ExchangeBarTree(DrawObject* bar, HyperlinkTree* tree)
{
    auto* navBar = static_cast<NavBarObject*>(bar);
    // The old tree is released before the new one is set, so that SetCustomTree does not find it
    // still in the bar and the caller can go on using it.
    HyperlinkTree* held = navBar->ReleaseCustomTree();
    navBar->SetCustomTree(tree);
    return held;
}

} // namespace

// Must run before the visitors walk a document, since the functions above are local to this file
// and reachable only through these slots. A new kind needs its function written above and
// registered here.
void WebObjectResources::Install()
{
    InternalHyperlinkVisitor::SetLinkReader(InternalHyperlinkVisitor::Kind::AnimatedMarquee, &ReadMarqueeLinks);
    InternalHyperlinkVisitor::SetLinkReader(InternalHyperlinkVisitor::Kind::WebForm, &ReadFormLink);
    InternalHyperlinkVisitor::SetCustomBarTest(&IsCustomBar);
    InternalHyperlinkVisitor::SetBarTreeAccess(&BarTree, &ExchangeBarTree);
    ResourceVisitor::SetKindReporter(Kind::JavaApplet, &ReportApplet);
    ResourceVisitor::SetKindReporter(Kind::Sound, &ReportSound);
    ResourceVisitor::SetKindReporter(Kind::AnimatedGIF, &ReportAnimatedGIF);
    ResourceVisitor::SetKindReporter(Kind::Video, &ReportVideo);
    ResourceVisitor::SetKindReporter(Kind::Rollover, &ReportRollover);
    ResourceVisitor::SetKindReporter(Kind::PVRollover, &ReportPVRollover);
    ResourceVisitor::SetKindReporter(Kind::PopupRollover, &ReportPopupRollover);
    ResourceFixVisitor::SetKindFix(FixKind::JavaApplet, &FixApplet);
    ResourceFixVisitor::SetKindFix(FixKind::AnimatedMarquee, &FixMarquee);
    // Sounds and videos share one fix because it works on the object's hyperlink alone and casts
    // to neither class.
    ResourceFixVisitor::SetKindFix(FixKind::Sound, &FixMediaLink);
    ResourceFixVisitor::SetKindFix(FixKind::Video, &FixMediaLink);
}

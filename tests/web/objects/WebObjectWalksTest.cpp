/*
 * Puts web objects into documents and checks what loading and the two visitors make of them. The
 * first test saves a document whose objects hold resources of the older classes, opens it, saves
 * it again and compares the two opened documents. The other tests run a visitor over a fresh
 * document and join its records into one string, so a wrong order, an extra record or a lost one
 * fails the same comparison. Objects must be on a layer before a save or a visit, because both
 * start from the document.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/resources/FileResource.h"
#include "model/resources/JavaClassResource.h"
#include "model/resources/ResourceManager.h"
#include "model/resources/SoundResource.h"
#include "model/resources/VideoResource.h"
#include "model/visitors/links/InternalHyperlinkVisitor.h"
#include "model/visitors/ResourceVisitor.h"
#include "support/TempDir.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"
#include "web/forms/WebFormObject.h"
#include "web/objects/AnimatedMarqueeObject.h"
#include "web/objects/AnimatedMarqueeParam.h"
#include "web/objects/ComboboxNavBarObject.h"
#include "web/objects/NavBarObject.h"
#include "web/objects/JavaAppletObject.h"
#include "web/objects/SoundObject.h"
#include "web/objects/VideoObject.h"

namespace {

// A resource of the kind, embedding a small file of that name.
template <typename Kind> Kernel::CPtr<Kind> Embedded(DornelDoc& doc, TempDir& dir, const char* name)
{
    const QString path = dir.File(QString::fromLatin1(name));
    // The content is derived from the name, so two files with different names never hold the same
    // bytes.
    WriteAll(path, QByteArray("bytes of ") + name);
    // The resource gets the resource manager of the document passed in; the callers pass the
    // document to which they then add the object.
    Kernel::CPtr<Kind> resource(new Kind(doc.GetResourceManager()));
    // An EXPECT is used because the ASSERT macros return without a value and so do not compile in
    // a function that returns one. After a failure the resource is still returned.
    EXPECT_TRUE(resource->Create(CString(path), true, nullptr));
    return resource;
}

// Null becomes "none", so a lost resource fails the string comparison with a readable name.
const char* ClassOf(const VorelGDI::DocResource* resource)
{
    return resource ? resource->GetRuntimeClass()->m_lpszClassName : "none";
}

// Returns the first match among the direct children of the first spread's layer, without going
// into groups, or null. The cast also accepts derived classes: a marquee is a JavaAppletObject
// too, so a search for an applet finds the right object only while the applet comes before the
// marquee on the layer.
template <typename Object> Object* FindOnPage(DornelDoc& doc)
{
    for (Tree* node = doc.GetSpread(0)->GetNextLayer()->GetFirstChild(); node; node = node->GetNextSibling())
        if (auto* object = dynamic_cast<Object*>(node))
            return object;
    return nullptr;
}

} // namespace

// An applet with a class resource of the old kind, and a sound and a video
// linked to the old media kinds, come out of opening with plain file
// resources of the same bytes; a marquee drops its extra resources. Saving
// and opening again changes nothing more.
TEST(OldStyleResources, OpenAsPlainFileResourcesAndStaySo)
{
    TempDir dir;
    const QString first = dir.File(QStringLiteral("old.tsy")), second = dir.File(QStringLiteral("again.tsy"));
    {
        // The block destroys the first document before the file is opened, so the objects checked
        // below are the ones that were read back.
        DornelDoc doc;
        doc.SetQuiet(true);
        doc.OnNewDocument();
        Layer* layer = doc.GetSpread(0)->GetNextLayer();
        auto* applet = new JavaAppletObject;
        applet->SetClassResource(Kernel::CPtr<VorelGDI::DocResource>(
            Embedded<JavaClassResource>(doc, dir, "Clock.class").get()));
        layer->AddObject(applet, true);
        auto sound = Embedded<SoundResource>(doc, dir, "chime.wav");
        layer->AddObject(new SoundObject(sound.get(), nullptr), true);
        auto video = Embedded<VideoResource>(doc, dir, "clip.mp4");
        layer->AddObject(new VideoObject(video.get(), nullptr), true);
        auto* marquee = new AnimatedMarqueeObject(nullptr);
        // This gives the marquee one extra resource, so the size of 0 checked after opening shows
        // that it was dropped and not that it was never there.
        marquee->GetJavaResources().Add(Embedded<FileResource>(doc, dir, "extra.jar"));
        layer->AddObject(marquee, true);
        // Confirms the starting point: the link still holds the old class just before saving.
        // Without this the later check for FileResource would pass even if nothing had been
        // converted.
        ASSERT_STREQ(ClassOf(FindOnPage<SoundObject>(doc)->GetHyperlink()->GetLinkFile()), "SoundResource");
        ASSERT_TRUE(doc.SaveToNewCompoundFile(CString(first)));
    }

    DornelDoc opened;
    opened.SetQuiet(true);
    ASSERT_TRUE(opened.OnOpenDocument(CString(first)));
    auto* applet = FindOnPage<JavaAppletObject>(opened);
    auto* sound = FindOnPage<SoundObject>(opened);
    auto* video = FindOnPage<VideoObject>(opened);
    auto* marquee = FindOnPage<AnimatedMarqueeObject>(opened);
    // The pointers are dereferenced from here on, so the test has to stop if one of the objects
    // did not come back.
    ASSERT_TRUE(applet && sound && video && marquee);
    EXPECT_STREQ(ClassOf(applet->GetResource().get()), "FileResource");
    // The conversion changes the class of the resource but has to keep the path from which it was
    // embedded.
    EXPECT_EQ(applet->GetResource()->GetFileName().ToQString(), dir.File(QStringLiteral("Clock.class")));
    EXPECT_STREQ(ClassOf(sound->GetHyperlink()->GetLinkFile()), "FileResource");
    EXPECT_EQ(sound->GetHyperlink()->GetType(), Hyperlink::File);
    EXPECT_STREQ(ClassOf(video->GetHyperlink()->GetLinkFile()), "FileResource");
    EXPECT_EQ(marquee->GetJavaResources().GetSize(), 0);

    ASSERT_TRUE(opened.SaveToNewCompoundFile(CString(second)));
    DornelDoc again;
    again.SetQuiet(true);
    ASSERT_TRUE(again.OnOpenDocument(CString(second)));
    EXPECT_STREQ(ClassOf(FindOnPage<SoundObject>(again)->GetHyperlink()->GetLinkFile()), "FileResource");
    EXPECT_STREQ(ClassOf(FindOnPage<VideoObject>(again)->GetHyperlink()->GetLinkFile()), "FileResource");
    // Comparing dumps of the whole documents covers what the single checks leave out. Both sides
    // are opened documents, so the conversion made by the first opening is not counted as a
    // difference.
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, DocumentDump::DumpDocument(opened), DocumentDump::DumpDocument(again));
}

// The resource walk reports what each web object refers to: the applet's
// class and extra files, a rollover's state pictures.
TEST(OldStyleResources, TheResourceWalkReportsTheAppletsFiles)
{
    TempDir dir;
    DocumentFixture site;
    DornelDoc& doc = site.GetDocument();
    auto* applet = new JavaAppletObject;
    auto classFile = Embedded<FileResource>(doc, dir, "Clock.class");
    auto extra = Embedded<FileResource>(doc, dir, "clock.jar");
    // The class file and the extra file reach the applet by different routes, a single slot and a
    // list, and the visitor has to report both.
    applet->SetClassResource(Kernel::CPtr<VorelGDI::DocResource>(classFile.get()));
    applet->GetJavaResources().Add(extra);
    doc.GetSpread(1)->GetNextLayer()->AddObject(applet, true);

    ResourceVisitor visitor(false, false);
    visitor.VisitDocument(&doc);
    std::string found;
    // Links of other objects are passed over. For the applet, the exact string demands one record
    // for each file, the class first; an unexpected resource would add "other ".
    for (const auto& link : visitor.GetLinks())
        if (link->Object == applet)
            found += link->Resource == classFile.get() ? "class " : link->Resource == extra.get() ? "extra " : "other ";
    EXPECT_EQ(found, "class extra ");
}

// The links inside objects: a marquee's messages with a link (by message
// index), a form's action, and the bars of the custom kind; a bar's
// contents and a form's controls are walked too.
TEST(InternalHyperlinks, ListsTheLinksOfAMarqueeAFormAndACustomBar)
{
    DocumentFixture site;
    DornelDoc& doc = site.GetDocument();
    Layer* layer = doc.GetSpread(1)->GetNextLayer();
    auto* marquee = new AnimatedMarqueeObject(nullptr);
    for (int i = 0; i < 3; ++i) {
        auto* message = new AnimatedMarqueeParam;
        // Message 1 gets no link. The records must therefore carry 0 and 2; a visitor that
        // numbered the links it found would give 0 and 1.
        if (i != 1) {
            auto* link = new Hyperlink;
            link->SetURL(CString(u"https://example.org/") + CString(QString::number(i)));
            message->SetHyperlink(link);
        }
        marquee->AddMessage(message);
    }
    layer->AddObject(marquee, true);
    auto* form = new WebFormObject;
    auto* action = new Hyperlink;
    // The pointer is kept so that the record can be compared with this very link, not just with
    // one that has the same target.
    action->SetSitePage(0);
    form->SetRedirectLink(action, true);
    layer->AddObject(form, true);
    auto* custom = new ComboboxNavBarObject;
    // Only this bar is given the Custom type. The second bar keeps the type from its constructor
    // and must not appear among the collected bars.
    custom->SetFactoryType(NavBarObject::Custom);
    layer->AddObject(custom, true);
    auto* top = new ComboboxNavBarObject;
    layer->AddObject(top, true);

    InternalHyperlinkVisitor visitor;
    visitor.Collect(&doc);
    std::string found;
    // Each record becomes its owner, its index and, for the form's link, the word "action". The
    // link of message 2, for instance, adds "marquee 2; ", and the form's link adds "form 0
    // action; ".
    for (const auto& record : visitor.Links)
        found += (record->Object == marquee ? "marquee " : record->Object == form ? "form " : "other ") +
                 std::to_string(record->Index) + (record->Link == action ? " action; " : "; ");
    EXPECT_EQ(found, "marquee 0; marquee 2; form 0 action; ");
    ASSERT_EQ(visitor.NavBars.size(), 1u);
    EXPECT_EQ(visitor.NavBars[0]->Bar, custom);

    // The visitor still holds three links from the first run; if Collect only appended, there
    // would be six.
    visitor.Collect(&doc);
    EXPECT_EQ(visitor.Links.size(), 3u) << "collecting again starts afresh";
    visitor.Clear();
    EXPECT_TRUE(visitor.Links.empty() && visitor.NavBars.empty());
}

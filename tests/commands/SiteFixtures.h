#pragma once

#include <string>

#include <QFile>

#include "LinkCommandFixtures.h"
#include "TextResourceRows.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/text/fields/GlyphFieldUserDetails.h"
#include "model/text/frames/Frame.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CStory.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "support/document/FixtureBox.h"
#include "support/document/SitePages.h"

namespace SiteFixtures {

// The page node of spread i.
inline WebSiteDocPage* PageNode(DocumentFixture& fixture, int spread)
{
    DornelDoc& doc = fixture.GetDocument();
    return doc.GetWebSiteProperties()->FindPageNode(doc.GetSpread(spread)->GetPageProperties());
}

// A site of the three pages "P0" (home), "P1", "P2" in a row, each spread's
// file named after its page.
inline void WithSitePages(DocumentFixture& fixture)
{
    MakeSitePages(fixture.GetDocument());
}

// As above, with P1 and P2 moved under P0, and an offsite link "News" as
// P0's last child: P0 {P1, P2, News}.
inline void WithNestedSite(DocumentFixture& fixture)
{
    WithSitePages(fixture);
    WebTree* home = PageNode(fixture, 0);
    home->AppendChild(PageNode(fixture, 1));
    home->AppendChild(PageNode(fixture, 2));
    auto* link = new WebTreeExternalLink(&fixture.GetDocument());
    link->SetTitle(u"News");
    home->AppendChild(link);
}

// The three pages, then the offsite link "News" second: P0, News, P1, P2.
inline void WithOffsiteLinkSecond(DocumentFixture& fixture)
{
    WithSitePages(fixture);
    auto* link = new WebTreeExternalLink(&fixture.GetDocument());
    link->SetTitle(u"News");
    fixture.GetDocument().GetWebSiteProperties()->AddNode(link, PageNode(fixture, 0), false, false);
}

// The site's pages; page 0, the template, has a guide each way on its first
// layer and HTML code of its own. Copies are made through the property
// form, which creates by class name.
inline void WithTemplatePage(DocumentFixture& fixture)
{
    CRuntimeClass::Register(RUNTIME_CLASS(FixtureBox));
    WithSitePages(fixture);
    Spread* spread = fixture.GetDocument().GetSpread(0);
    Layer* layer = spread->GetNextLayer();
    layer->AddGuide(1, 20000);
    layer->AddGuide(0, 30000);
    spread->GetAnnotationPart().AddAnnotation(1);
    *spread->GetAnnotationPart().FindAnnotation(1) = u"<meta name=\"kind\" content=\"shop\">";
}

// The site's pages; on page 0 a text anchor "top" and the object anchor
// "head" (A), named by links on the other pages: E to "top", K to "head".
inline void WithLinksToHomeAnchors(DocumentFixture& fixture)
{
    WithSitePages(fixture);
    LinkFixtures::WithTextAnchorAndLink(fixture);
    fixture.Find(u"A")->SetAnchorName(u"head");
    fixture.Find(u"E")->SetHyperlink(LinkFixtures::AnchorLink(0, u"top"));
    fixture.Find(u"K")->SetHyperlink(LinkFixtures::AnchorLink(0, u"head"));
}

// The user's and the installation's registries in files of the test's own,
// so that no test reads or writes the user's own details.
class TempRegistry
{
public:
    TempRegistry()
    {
        QFile install(m_dir.File(QStringLiteral("install.txt")));
        if (install.open(QIODevice::WriteOnly))
            install.write(VCRegistry(0).WriteText());
        install.close();
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")), install.fileName());
    }
    ~TempRegistry()
    {
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }
    TempRegistry(const TempRegistry&) = delete;
    TempRegistry& operator=(const TempRegistry&) = delete;

private:
    TempDir m_dir;
};

// Every detail's label and value as the registry holds them, and the
// wizard flag.
inline std::string RegistryDetails()
{
    std::string out;
    for (int kind = 0; kind < GlyphFieldUserDetails::kKindCount; ++kind) {
        out += std::to_string(kind) + "=" + GlyphFieldUserDetails::ReadDetail(kind, false).ToQString().toStdString();
        if (GlyphFieldUserDetails::IsCustom(kind))
            out += " [" + GlyphFieldUserDetails::ReadDetail(kind, true).ToQString().toStdString() + "]";
        out += "; ";
    }
    return out + "wizard " + (GlyphFieldUserDetails::GetUpdateFromWizard() ? "1" : "0");
}

// A frame "T" holding a name field, a work e-mail field and a custom field
// between the words.
inline void WithUserDetailsFields(DocumentFixture& fixture)
{
    Frame* frame = AddTextFrame(fixture, u"by , mail , note ");
    Story::CStory* story = frame->GetStory(0);
    // Last first, so that the earlier offsets stay where they are.
    for (const auto& [offset, kind] : {std::pair{16, 22}, std::pair{10, 19}, std::pair{3, 0}}) {
        Kernel::CPtr<const Story::CGlyph> glyph(new GlyphFieldUserDetails(kind));
        story->Insert(offset, {Story::CLogGlyphState(glyph, story->GetState(offset).GetAttsPtr())});
    }
}

// The fields' values as the stories show them, in order.
inline std::string FieldValues(DocumentFixture& fixture)
{
    std::string out;
    Story::CStory* story = static_cast<Frame*>(fixture.Find(u"T"))->GetStory(0);
    for (int offset = 0; offset < story->size(); ++offset)
        if (const auto* field = dynamic_cast<const GlyphFieldUserDetails*>(story->GetState(offset).GetGlyph()))
            out += std::to_string(field->GetKind()) + ":" + field->GetValue().ToQString().toStdString() + "; ";
    return out;
}

} // namespace SiteFixtures

/*
 * Builds a document holding linked and unlinked shapes, two kinds of cart form, a text frame and
 * site-tree links, then checks what ECommDocumentVisitor collects from it. ECommSite does the
 * building in its constructor and keeps pointers to the objects, so that a test can compare a
 * listed element with the object it should have come from. CartLink and PlainLink supply the two
 * sorts of link, one with an e-commerce action and one with just a URL. A test constructs the
 * visitor on the document, calls Run and then reads GetList; GetProvider and GetTextLinkAttribute
 * work on a single element of that list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/forms/NameValueList.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/links/ECommActionInfo.h"
#include "model/shapes/QuickShape.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/text/frames/Frame.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/text/CStory.h"
#include "support/document/DocumentFixture.h"
#include "web/ecommerce/ECommDocumentVisitor.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/ECommMergeForm.h"
#include "web/export/checks/PublishProblemFixes.h"

namespace {

using Element = ECommDocElement;

// Returns a raw new link that the caller must hand on to an object or node. The value list goes in
// empty, because the tests tell cart links apart by provider alone.
Hyperlink* CartLink(int provider)
{
    auto* link = new Hyperlink;
    ECommActionInfo action;
    action.m_nProvider = provider;
    NameValueList values;
    link->SetECommAction(&values, &action);
    return link;
}

Hyperlink* PlainLink()
{
    auto* link = new Hyperlink;
    link->SetURL(CString(u"http://example.com/"));
    return link;
}

// A site with one item of each kind, and the same kinds of thing without
// an e-commerce link beside them.
class ECommSite
{
public:
    // The order of insertion matters: the layer gets button, plain shape, form, linked shape,
    // repeating form and frame in turn, and the table in the first test expects the object entries
    // in that same order.
    ECommSite()
    {
        DornelDoc& document = m_Fixture.GetDocument();
        Layer* layer = document.GetSpreadOfPage(0)->GetNextLayer();

        m_pButton = Add(layer, new QuickShape, CartLink(ECommActionInfo::Roman));
        m_pButton->GetWebFormObjectInfo(true)->SetECommType(WebFormObjectInfo::ECommStandaloneButton);
        Add(layer, new QuickShape, PlainLink());
        m_pForm = new ECommFormObject;
        // The form's own provider differs from that of its link, so the two entries it yields can
        // be told apart: Roman for the link, PayPal for the form.
        m_pForm->GetECommActionInfo().m_nProvider = ECommActionInfo::PayPal;
        // A form that is itself linked lists the link first.
        Add(layer, m_pForm, CartLink(ECommActionInfo::Roman));
        m_pLinked = Add(layer, new QuickShape, CartLink(ECommActionInfo::Mals));
        m_pRepeating = new ECommMergeForm(&document, ECommActionInfo::Mals);
        // With a null link Add skips SetHyperlink, so the repeating form gives one entry where the
        // linked form gives two.
        Add(layer, m_pRepeating, nullptr);

        m_pFrame = new Frame;
        m_pFrame->AttachStoryLayout(document.GetStoryRoot(), nullptr);
        m_pFrame->SetSize(CSize(300000, 50000));
        m_pFrame->SetTransform(V2DLtTranslate(0, 400000));
        m_pFrame->SetColumnCount(1);
        layer->AddObject(m_pFrame, true);
        // The frame's own link, besides the links in its text.
        m_pFrame->SetHyperlink(CartLink(ECommActionInfo::Mals));
        Story::CStory* story = m_pFrame->GetStory(0);
        story->SetText(CString(u"Buy it here or read on"), Story::CGlyphAtts::GetDefault());
        m_pFrame->Compose();
        // Both ranges are positions in the 22-character text. Positions 10 to 14 stay unlinked, so
        // the cart run and the URL run do not touch.
        LinkText(Story::GlyphHyperLink::ECommerce, 0, 10);
        LinkText(Story::GlyphHyperLink::Url, 14, 18);

        WebSiteProperties& site = *document.GetWebSiteProperties();
        // The cart link has to come second: m_pSiteLink is overwritten on each pass and must end
        // on the cart node, which is the one expected as the offsite page.
        for (Hyperlink* link : {PlainLink(), CartLink(ECommActionInfo::PayPal)}) {
            auto* node = new WebTreeExternalLink(&document);
            node->SetTitle(CString(u"Outside"));
            node->SetHyperlink(link);
            site.AddNode(node, nullptr, false, false);
            m_pSiteLink = node;
        }
    }

    DornelDoc& GetDocument() { return m_Fixture.GetDocument(); }

    // Plain pointers for comparison. The objects are handed to the layer or the site tree, and
    // this class never deletes them.
    DrawObject* m_pButton = nullptr;
    DrawObject* m_pLinked = nullptr;
    ECommFormObject* m_pForm = nullptr;
    ECommMergeForm* m_pRepeating = nullptr;
    Frame* m_pFrame = nullptr;
    WebTreeExternalLink* m_pSiteLink = nullptr;

private:
    // Sets the link, if there is one, before the object joins the layer, and returns the same
    // object so that the constructor can store it in one step.
    DrawObject* Add(Layer* layer, DrawObject* object, Hyperlink* link)
    {
        object->FitToRect(CRect(0, 0, 60000, 30000), false);
        if (link)
            object->SetHyperlink(link);
        layer->AddObject(object, true);
        return object;
    }

    // Links the frame's text between two positions. An e-commerce type gets a PayPal action, other
    // types a URL string. The frame must already have its story and text, so the constructor calls
    // this after SetText.
    void LinkText(int type, int from, int to)
    {
        auto* link = new HyperLinkAttProxy(static_cast<Story::GlyphHyperLink::Type>(type));
        if (type == Story::GlyphHyperLink::ECommerce) {
            ECommActionInfo action;
            action.m_nProvider = ECommActionInfo::PayPal;
            NameValueList values;
            link->SetECommAction(&values, &action);
        } else {
            link->SetString(CString(u"http://example.com/"));
        }
        CmdTransaction direct(&GetDocument(), false, CString());
        Story::CStory* story = m_pFrame->GetStory(0);
        ApplyTextLink(direct, Story::CLogPos(story, 0, from), Story::CLogPos(story, 0, to), link);
    }

    // Holds the document that the public pointers lead into, so they are good only while the
    // ECommSite lives.
    DocumentFixture m_Fixture;
};

} // namespace

// The frame is expected twice: first for the PayPal link in its text and last for its own Mal's
// link. The shape, site node and text run that carry a mere URL must give no entry at all.
TEST(ECommDocumentVisitor, ListsTextThenOffsitePagesThenObjectsInDocumentOrder)
{
    ECommSite site;
    ECommDocumentVisitor visitor(&site.GetDocument());
    visitor.Run();

    struct Expected
    {
        int kind;
        // Null where the entry has no draw object to compare, as for the offsite page; the loop
        // then skips that check.
        const DrawObject* object;
        int provider;
    };
    const Expected expected[] = {
        {Element::TextLink, site.m_pFrame, ECommActionInfo::PayPal},
        {Element::OffsitePage, nullptr, ECommActionInfo::PayPal},
        {Element::Button, site.m_pButton, ECommActionInfo::Roman},
        {Element::Link, site.m_pForm, ECommActionInfo::Roman},
        {Element::Form, site.m_pForm, ECommActionInfo::PayPal},
        {Element::Link, site.m_pLinked, ECommActionInfo::Mals},
        {Element::RepeatingForm, site.m_pRepeating, ECommActionInfo::Mals},
        {Element::Link, site.m_pFrame, ECommActionInfo::Mals},
    };
    const std::vector<Element> list(visitor.GetList().begin(), visitor.GetList().end());
    // The sizes must agree before the loop, which indexes expected by the position in the list.
    ASSERT_EQ(list.size(), std::size(expected));
    for (std::size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list[i].m_nKind, expected[i].kind);
        EXPECT_EQ(ECommDocumentVisitor::GetProvider(list[i]), expected[i].provider);
        if (expected[i].object)
            EXPECT_EQ(list[i].m_pObject, expected[i].object);
    }
    EXPECT_EQ(list[1].m_pSiteLink, site.m_pSiteLink);
    EXPECT_EQ(list[1].m_pHyperlink, site.m_pSiteLink->GetHyperlink());
    const HyperLinkAttProxy* text = ECommDocumentVisitor::GetTextLinkAttribute(list[0]);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetType(), Story::GlyphHyperLink::ECommerce);
    // Entry 2 is the button, which has no text run, so there is no attribute to return.
    EXPECT_EQ(ECommDocumentVisitor::GetTextLinkAttribute(list[2]), nullptr);

    // Running again lists the same items once.
    visitor.Run();
    EXPECT_EQ(visitor.GetList().size(), std::size(expected));
}

// Covers both a document without cart items and a null document; Run must accept either and leave
// the list empty.
TEST(ECommDocumentVisitor, ASiteWithoutCartItemsListsNothing)
{
    DocumentFixture fixture;
    ECommDocumentVisitor visitor(&fixture.GetDocument());
    visitor.Run();
    EXPECT_TRUE(visitor.GetList().empty());
    ECommDocumentVisitor none(nullptr);
    none.Run();
    EXPECT_TRUE(none.GetList().empty());
}

// The list is copied out of the walk: a text item's run must outlive the
// visitor and keep following the story's edits.
TEST(ECommDocumentVisitor, ATextItemKeepsItsRunAfterTheWalkAndFollowsEdits)
{
    // The site stays outside the inner block, so the document lives on while the visitor is
    // destroyed, and only the copied element carries the run out.
    ECommSite site;
    Element text;
    {
        ECommDocumentVisitor visitor(&site.GetDocument());
        visitor.Run();
        ASSERT_FALSE(visitor.GetList().empty());
        text = visitor.GetList().front();
        for (const Element& other : visitor.GetList()) {
            if (other.m_nKind != Element::TextLink)
                EXPECT_EQ(other.m_pText, nullptr);
        }
    }
    ASSERT_EQ(text.m_nKind, Element::TextLink);
    ASSERT_NE(text.m_pText, nullptr);
    EXPECT_NE(text.m_pText->layout, nullptr);
    EXPECT_NE(text.m_pText->column, nullptr);
    Story::CStory* story = site.m_pFrame->GetStory(0);
    EXPECT_EQ(text.m_pText->start.GetStory(), story);
    EXPECT_EQ(text.m_pText->start.GetLogPos().GetIGlyph(), 0);
    EXPECT_EQ(text.m_pText->end.GetLogPos().GetIGlyph(), 10);

    // Five characters go in at position 2, inside the run from 0 to 10, so the start stays at 0
    // and the end moves to 15.
    story->InsertText(2, CString(u"ABCDE"), Story::CGlyphAtts::GetDefault());
    EXPECT_EQ(text.m_pText->start.GetLogPos().GetIGlyph(), 0);
    EXPECT_EQ(text.m_pText->end.GetLogPos().GetIGlyph(), 15);
    ASSERT_NE(ECommDocumentVisitor::GetTextLinkAttribute(text), nullptr);
    EXPECT_EQ(ECommDocumentVisitor::GetTextLinkAttribute(text)->GetType(), Story::GlyphHyperLink::ECommerce);
}

/*
 * Feeds short catalogue texts to the wizard template loader and checks the tree that comes back,
 * or the null pointer where the load has to fail. Load wraps a body in the XML declaration and the
 * root element, and Shape turns a loaded tree into one line that a case can state as its expected
 * result. The field tests walk the tree through first child and next sibling instead. These node
 * pointers belong to the catalogue, which therefore stays in a local variable for as long as they
 * are used. The merge test loads two catalogues and folds the second into the first.
 */
#include <gtest/gtest.h>

#include <QFile>

#include <functional>
#include <string>

#include "document/templates/CWizardCategory.h"
#include "document/templates/CWizardTemplate.h"
#include "document/templates/CWizardTemplateAttribute.h"
#include "document/templates/CWizardTemplateEmbeddedXml.h"
#include "document/templates/CWizardTemplateStream.h"
#include "document/templates/CWizardTemplates.h"
#include "document/templates/CWizardTemplateVisitorGetTemplateFromName.h"
#include "document/templates/LoadWizardTemplates.h"
#include "document/templates/WizardXmlNode.h"

namespace {

using Wizard::CWizardTemplateObject;

// The head goes between the XML declaration and the root element, the place where comments,
// processing instructions and a DOCTYPE may stand. A failed load comes back as null, so callers
// check the pointer before they use the tree.
std::unique_ptr<Wizard::CWizardTemplates> Load(const std::string& body, const char* head = "")
{
    const std::string text = std::string("<?xml version=\"1.0\"?>") + head + "<VorelXML version=\"1.5\">" + body +
                             "</VorelXML>";
    return Wizard::LoadWizardTemplatesFromBytes(QByteArray::fromStdString(text));
}

// The tree in one line: each node's class letter and Name, children in
// brackets.
std::string Shape(const CWizardTemplateObject& node)
{
    std::string out;
    // The first cast that fits decides the letter, so a class derived from another one in this
    // chain would have to be tested ahead of its base.
    if (dynamic_cast<const Wizard::CWizardTemplates*>(&node))
        out = "R";
    else if (dynamic_cast<const Wizard::CWizardCategory*>(&node))
        out = "C";
    else if (dynamic_cast<const Wizard::CWizardTemplate*>(&node))
        out = "T";
    else if (dynamic_cast<const Wizard::CWizardTemplateAttribute*>(&node))
        out = "A";
    else if (dynamic_cast<const Wizard::CWizardTemplateEmbeddedXml*>(&node))
        out = "X";
    else if (dynamic_cast<const Wizard::CWizardTemplateMux*>(&node))
        out = "M";
    else if (dynamic_cast<const Wizard::CWizardTemplateVideoStream*>(&node))
        out = "V";
    else if (dynamic_cast<const Wizard::CWizardTemplateAudioStream*>(&node))
        out = "U";
    else
        out = "?";
    // A node without a name shows just its letter, like the root "R" or the embedded fragment "X".
    out += node.GetName().ToQString().toStdString();
    if (node.GetFirstChild()) {
        out += "[";
        // The space goes between siblings and not after the last one, which the expected strings
        // rely on.
        for (const CWizardTemplateObject* child = node.GetFirstChild(); child; child = child->GetNextSibling())
            out += Shape(*child) + (child->GetNextSibling() ? " " : "");
        out += "]";
    }
    return out;
}

// The category appears twice with different fields, which shows both the merging of templates and
// which fields win. XML comments stand between categories and inside a template, where a reader
// that takes every node for an element would stumble.
const char* kTwoBusiness = R"(<wizard_templates>
  <!-- first -->
  <wizard_category Name="Business" Label="One">
    <wizard_template Name="Blue"><attribute Name="File" Value="blue"/></wizard_template>
  </wizard_category>
  <!-- between -->
  <wizard_category Name="Business" Label="Two" Visible="no">
    <wizard_template Name="Red"><!-- inside --><attribute Name="File" Value="red"/></wizard_template>
  </wizard_category>
</wizard_templates>)";

} // namespace

// What a file holds, read as the catalogue form reads it.
TEST(WizardCatalogueTest, LoadsTheCatalogueForm)
{
    struct Case
    {
        const char* name;
        std::string body;
        // Text for the place before the root element, passed on to Load.
        const char* head;
        // Empty: the load fails.
        std::string shape;
    };
    // The shape "R[CA[TT[AFile Mm]]]" reads as a root without a name, category A, template T,
    // attribute File and mux m. The cases separate two outcomes: a surplus fragment or an
    // incomplete video stream is left out and its template stays, while a misplaced template or a
    // DTD fails the whole load.
    const Case cases[] = {
        {"same-named categories merge, the second's templates after", kTwoBusiness, "<?pi before?><!-- c -->",
         "R[CBusiness[TBlue[AFile] TRed[AFile]]]"},
        {"a template after a sub-category fails the load",
         "<wizard_templates><wizard_category Name=\"A\"><wizard_category Name=\"Sub\"/>"
         "<wizard_template Name=\"Late\"/></wizard_category></wizard_templates>",
         "", ""},
        {"a mux wins over an embedded fragment",
         "<wizard_templates><wizard_category Name=\"A\"><wizard_template Name=\"T\"><attribute Name=\"File\"/>"
         "<mux Name=\"m\"/><embedded_xml><x/></embedded_xml></wizard_template></wizard_category></wizard_templates>",
         "", "R[CA[TT[AFile Mm]]]"},
        {"an embedded fragment after the attributes is kept",
         "<wizard_templates><wizard_category Name=\"A\"><wizard_template Name=\"T\"><attribute Name=\"File\"/>"
         "<embedded_xml><x a=\"1\"/></embedded_xml></wizard_template></wizard_category></wizard_templates>",
         "", "R[CA[TT[AFile X]]]"},
        {"a video stream without its compression is dropped",
         "<wizard_templates><wizard_category Name=\"A\"><wizard_template Name=\"T\"><attribute Name=\"File\"/>"
         "<video_stream Name=\"v\"><attribute Name=\"k\"/><mux/></video_stream></wizard_template>"
         "</wizard_category></wizard_templates>",
         "", "R[CA[TT[AFile]]]"},
        {"an audio stream without a compression stays",
         "<wizard_templates><wizard_category Name=\"A\"><wizard_template Name=\"T\"><attribute Name=\"File\"/>"
         "<audio_stream Name=\"a\"><attribute Name=\"k\"/></audio_stream></wizard_template>"
         "</wizard_category></wizard_templates>",
         "", "R[CA[TT[AFile Ua[Ak]]]]"},
        {"a root of another letter case is no catalogue", "", "", ""},
        {"a DTD is refused", kTwoBusiness, "<!DOCTYPE VorelXML [<!ENTITY e \"x\">]>", ""},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Wizard::CWizardTemplates> catalogue;
        // Load writes the root element in its proper letter case, so this case needs a text of its
        // own and is found by its name. If the case is renamed without the words "letter case",
        // its empty body goes through Load instead.
        if (std::string(c.name).find("letter case") != std::string::npos)
            catalogue = Wizard::LoadWizardTemplatesFromBytes("<vorelxml version=\"1\"><wizard_templates/></vorelxml>");
        else
            catalogue = Load(c.body, c.head);
        // An empty shape stands for a failed load, so there is no tree to describe.
        if (c.shape.empty()) {
            EXPECT_EQ(catalogue, nullptr) << c.name;
            continue;
        }
        // Shape dereferences the catalogue, so a null pointer has to end the test here.
        ASSERT_NE(catalogue, nullptr) << c.name;
        EXPECT_EQ(Shape(*catalogue), c.shape) << c.name;
    }
}

TEST(WizardCatalogueTest, ReadsFieldsWithTheirDefaults)
{
    const auto catalogue = Load(kTwoBusiness);
    ASSERT_NE(catalogue, nullptr);
    EXPECT_FLOAT_EQ(catalogue->GetVersion(), 1.5f);
    const CWizardTemplateObject* business = catalogue->GetFirstChild();
    // The second element's fields overwrite the first's.
    EXPECT_EQ(business->GetLabel(), CString(u"Two"));
    EXPECT_FALSE(business->GetVisible());
    // The element has no Logo attribute, and 2 is the value a category then has. An attribute that
    // is present but empty gives 0 instead, as the next catalogue shows.
    EXPECT_EQ(business->GetLogo(), 2);

    const auto flags = Load("<wizard_templates><wizard_category Name=\"A\" Logo=\"\" Visible=\"TRUE\" Sort=\"\"/>"
                            "<wizard_category Name=\"B\" Logo=\"12abc\" Visible=\"yes\"/></wizard_templates>");
    ASSERT_NE(flags, nullptr);
    const CWizardTemplateObject* a = flags->GetFirstChild();
    const CWizardTemplateObject* b = a->GetNextSibling();
    EXPECT_EQ(a->GetLogo(), 0);
    EXPECT_TRUE(a->GetVisible());
    // An empty Sort counts as true, although an empty Logo is 0.
    EXPECT_TRUE(a->GetSort());
    // The leading digits of "12abc" count and the rest is ignored.
    EXPECT_EQ(b->GetLogo(), 12);
    // "yes" is not among the words for true, so it hides the category just as "no" does above.
    EXPECT_FALSE(b->GetVisible());

    const auto attribute = Load("<wizard_templates><wizard_category Name=\"A\"><wizard_template Name=\"T\">"
                                "<attribute Name=\"File\" Value=\"v\" GUID=\"g\" ReadOnly=\"2\" Schemed=\"0\" "
                                "Selection=\"-3\"/></wizard_template></wizard_category></wizard_templates>");
    ASSERT_NE(attribute, nullptr);
    // The three steps lead from the catalogue to the category, its template and the attribute. The
    // cast gives null for another class, which the assertion below catches.
    const auto* file = dynamic_cast<const Wizard::CWizardTemplateAttribute*>(
        attribute->GetFirstChild()->GetFirstChild()->GetFirstChild());
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetValue(), CString(u"v"));
    EXPECT_EQ(file->GetGUID(), CString(u"g"));
    // A number other than 0 is true, so "2" sets the flag and "0" clears the next one.
    EXPECT_TRUE(file->GetReadOnly());
    EXPECT_FALSE(file->GetSchemed());
    EXPECT_EQ(file->GetSelection(), -3);
}

TEST(WizardCatalogueTest, NestingPastTheLimitFailsTheLoad)
{
    auto nested = [](int depth) {
        std::string open, close;
        for (int i = 0; i < depth; ++i) {
            open += "<wizard_category Name=\"c" + std::to_string(i) + "\">";
            close = "</wizard_category>" + close;
        }
        return "<wizard_templates>" + open + close + "</wizard_templates>";
    };
    // The root element and the catalogue element take two levels.
    EXPECT_NE(Load(nested(WizardXmlNode::kMaxDepth - 2)), nullptr);
    // With kMaxDepth - 2 categories the tree is exactly kMaxDepth levels deep and loads. One
    // category more gives null, not a tree cut off at the limit.
    EXPECT_EQ(Load(nested(WizardXmlNode::kMaxDepth - 1)), nullptr);
}

TEST(WizardCatalogueTest, MergingKeepsTheTargetsTemplatesAndAddsNewOnes)
{
    const auto first = Load("<wizard_templates><wizard_category Name=\"Business\" Label=\"Old\">"
                            "<wizard_template Name=\"Blue\"><attribute Name=\"File\"/></wizard_template>"
                            "<wizard_category Name=\"Deep\"><wizard_template Name=\"Green\"><attribute Name=\"File\"/>"
                            "</wizard_template></wizard_category></wizard_category></wizard_templates>");
    // The names "blue" and "GREEN" differ from the target's in letter case alone, and Green lies
    // in the target's sub-category Deep. Both count as present already, so Red is the one template
    // of this Business category that gets added.
    const auto second = Load("<wizard_templates Label=\"Second\"><wizard_category Name=\"Home\">"
                             "<wizard_template Name=\"Nest\"><attribute Name=\"File\"/></wizard_template>"
                             "</wizard_category><wizard_category Name=\"Business\" Label=\"New\" Visible=\"0\">"
                             "<wizard_template Name=\"blue\"><attribute Name=\"File\"/></wizard_template>"
                             "<wizard_template Name=\"GREEN\"><attribute Name=\"File\"/></wizard_template>"
                             "<wizard_template Name=\"Red\"><attribute Name=\"File\"/></wizard_template>"
                             "<wizard_category Name=\"Deep\"/></wizard_category></wizard_templates>");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(first->MergeFrom(second.get()));
    // Same-named templates of the target win, also those of its
    // sub-categories; the source's sub-category follows like a template.
    EXPECT_EQ(Shape(*first), "R[CHome[TNest[AFile]] CBusiness[TBlue[AFile] CDeep[TGreen[AFile]] TRed[AFile] CDeep]]");
    // Home, which the target lacked, now stands ahead of Business, so Business is the second
    // child.
    const CWizardTemplateObject* business = first->GetFirstChild()->GetNextSibling();
    // Fields go the other way from templates: label and visibility come from the source, for the
    // category and for the root alike.
    EXPECT_EQ(business->GetLabel(), CString(u"New"));
    EXPECT_FALSE(business->GetVisible());
    EXPECT_EQ(first->GetLabel(), CString(u"Second"));
    // The lookup ignores letter case and finds Red. It accepts a null catalogue and returns null
    // for it.
    EXPECT_NE(Wizard::GetTemplateFromName(first.get(), CString(u"red")), nullptr);
    EXPECT_EQ(Wizard::GetTemplateFromName(nullptr, CString(u"red")), nullptr);

    const auto empty = Load("<wizard_templates/>");
    const auto other = Load(kTwoBusiness);
    // A target without children refuses the merge and stays empty, and a null source is refused
    // too. The result has to be checked before the target is used as the merged catalogue.
    EXPECT_FALSE(empty->MergeFrom(other.get()));
    EXPECT_EQ(Shape(*empty), "R");
    EXPECT_FALSE(empty->MergeFrom(nullptr));
}

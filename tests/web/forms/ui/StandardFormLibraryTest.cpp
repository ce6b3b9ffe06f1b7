// The library of standard form objects the build writes beside the
// installation's registry: every kind is offered, and its forms and groups
// come apart into the wizard's labelled rows.
#include <gtest/gtest.h>

#include <QDir>

#include <memory>
#include <vector>

#include "document/DornelDoc.h"
#include "model/text/frames/Frame.h"
#include "support/document/DocumentFixture.h"
#include "web/forms/StdObject.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/forms/WebFormEditObject.h"
#include "web/forms/WebFormObject.h"
#include "web/forms/WebFormRadioObject.h"
#include "web/forms/WebFormLayoutMgrBase.h"
#include "web/forms/ui/WebFormWizVisitor.h"

namespace {

// Order and count are kept, so comparing the result with a plain vector also checks how the
// library sorts its entries.
std::vector<CString> Names(const std::vector<std::unique_ptr<StdObject>>& entries)
{
    std::vector<CString> names;
    for (const auto& entry : entries)
        names.push_back(entry->GetName());
    return names;
}

// A row without a label holds a null frame. It becomes "-" here instead of being dropped, so index
// i of the result still matches index i of GetLocations().
std::vector<CString> Labels(const WebFormWizVisitor& visitor)
{
    std::vector<CString> labels;
    for (Frame* label : visitor.GetLabels())
        labels.push_back(label ? WebFormLayoutMgrBase::GetFrameText(label) : CString(u"-"));
    return labels;
}

// The bounding box alone does not say where a control lies. ApplyTo rewrites the box in place with
// the object's local transform, which makes the boxes of two controls comparable.
CRect PlacedBox(DrawObject& object)
{
    RECT box = object.GetBBox(true);
    object.GetLocalTransform().ApplyTo(box);
    return CRect(box);
}

} // namespace

TEST(StandardFormLibrary, TheShippedLibraryOffersEveryKind)
{
    const CString folder = GetStandardObjectFolder();
    // Stops here with the folder's path in the message. Otherwise a missing library would show up
    // further down as lists of the wrong length.
    ASSERT_TRUE(QDir(folder.ToQString()).exists()) << folder.ToQString().toStdString();
    DocumentFixture fixture;
    struct Case
    {
        int filter;
        std::vector<CString> names;
    };
    const Case cases[] = {
        {StdObject::FilterForms, {CString(u"Contact Form"), CString(u"Feedback Form"), CString(u"Mailing List Sign-up")}},
        {StdObject::FilterComplex, {CString(u"Postal Address"), CString(u"Yes or No")}},
        {StdObject::FilterSimple, {CString(u"E-mail Address Field"), CString(u"Send Button")}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.filter);
        // The filter selects one kind. Whole vectors are compared, so a missing, extra or
        // reordered entry fails.
        const auto entries = ListStandardObjects(&fixture.GetDocument(), folder, test.filter);
        EXPECT_EQ(Names(entries), test.names);
        for (const auto& entry : entries) {
            ASSERT_NE(entry->GetObject(), nullptr);
            // No parent means the object hangs in no tree, so an entry can give it away, as
            // TakeObject() does in the next test.
            EXPECT_EQ(entry->GetObject()->GetParent(), nullptr);
        }
    }
}

// Read into another document, the contact form keeps its numbered rows and
// labels, laid out as the wizard lays out a new form: labels in a column,
// the two trailing buttons side by side below.
TEST(StandardFormLibrary, AShippedFormComesApartIntoLabelledRows)
{
    DocumentFixture fixture;
    auto forms = ListStandardObjects(&fixture.GetDocument(), GetStandardObjectFolder(), StdObject::FilterForms);
    ASSERT_FALSE(forms.empty());
    // TakeObject() passes ownership to this pointer, while "form" merely borrows. It is declared
    // before the visitor and so outlives it, which matters because the visitor hands out pointers
    // to labels and controls of the form.
    std::unique_ptr<DrawObject> object(forms.front()->TakeObject());
    auto* form = dynamic_cast<WebFormObject*>(object.get());
    ASSERT_NE(form, nullptr);
    WebFormWizVisitor visitor;
    visitor.Collect(form);
    // The fixed indices up to 4 below depend on this count, hence ASSERT and not EXPECT.
    ASSERT_EQ(visitor.GetCount(), 5);
    EXPECT_EQ(Labels(visitor), (std::vector<CString>{CString(u"Name:"), CString(u"E-mail:"), CString(u"Message:"),
                                                     CString(u"-"), CString(u"-")}));
    // Row 1 is the "E-mail:" row, as the label order just checked shows. Rows 3 and 4 are the two
    // unlabelled buttons.
    auto* email = dynamic_cast<WebFormEditObject*>(visitor.GetLocations()[1].GetDrawObject());
    ASSERT_NE(email, nullptr);
    EXPECT_EQ(email->GetName(), CString(u"email"));
    EXPECT_TRUE(email->GetValidationInfo().GetEmail());
    EXPECT_TRUE(email->GetValidationInfo().GetNonEmpty());
    auto* send = dynamic_cast<WebFormButtonObject*>(visitor.GetLocations()[3].GetDrawObject());
    auto* clear = dynamic_cast<WebFormButtonObject*>(visitor.GetLocations()[4].GetDrawObject());
    ASSERT_NE(send, nullptr);
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(send->GetButtonType(), WebFormButtonType::Submit);
    EXPECT_EQ(clear->GetButtonType(), WebFormButtonType::Reset);
    // Equal tops put the buttons on one line, and the strict comparison after it demands a gap
    // between them.
    EXPECT_EQ(PlacedBox(*send).top, PlacedBox(*clear).top);
    EXPECT_GT(PlacedBox(*clear).left, PlacedBox(*send).right);
    EXPECT_LT(PlacedBox(*visitor.GetLabels()[0]).right, PlacedBox(*visitor.GetLocations()[0].GetDrawObject()).left);
}

// The wizard's "Pre-defined" takes a group apart: each labelled control of
// the shipped groups is one row.
TEST(StandardFormLibrary, AShippedGroupComesApartIntoLabelledControls)
{
    DocumentFixture fixture;
    auto groups = ListStandardObjects(&fixture.GetDocument(), GetStandardObjectFolder(), StdObject::FilterComplex);
    // Guards cases[i] and groups[1] below, which rely on exactly two groups in the listed order:
    // the postal address, then yes or no.
    ASSERT_EQ(groups.size(), 2u);
    struct Case
    {
        std::vector<CString> labels;
    };
    const Case cases[] = {
        {{CString(u"Street:"), CString(u"Town:"), CString(u"Postcode:"), CString(u"Country:")}},
        {{CString(u"Yes"), CString(u"No")}},
    };
    for (std::size_t i = 0; i < groups.size(); ++i) {
        WebFormWizVisitor visitor;
        // GetObject() leaves the group with its entry, so the same group can be collected a second
        // time after the loop.
        visitor.CollectGroup(groups[i]->GetObject());
        EXPECT_EQ(Labels(visitor), cases[i].labels);
        for (const ObjectLocation& location : visitor.GetLocations())
            EXPECT_NE(dynamic_cast<WebFormBaseObject*>(location.GetDrawObject()), nullptr);
    }
    WebFormWizVisitor radios;
    radios.CollectGroup(groups[1]->GetObject());
    // Location 0 of the second group is the control labelled "Yes". It must be the one checked at
    // the start.
    auto* yes = dynamic_cast<WebFormRadioObject*>(radios.GetLocations()[0].GetDrawObject());
    ASSERT_NE(yes, nullptr);
    EXPECT_EQ(yes->GetName(), CString(u"answer"));
    EXPECT_TRUE(yes->GetCheck());
}

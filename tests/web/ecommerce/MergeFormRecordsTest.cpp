/*
 * Runs the in-place merge command on an area fed by a three-product file and checks what it puts
 * on the spread. One test merges a repeating PayPal form into separate form objects, the other a
 * plain area whose shape carries a repeating link into separate linked shapes. Both give the area
 * a provider for the file, switch on page extension and run the command, then walk the spread's
 * layers and compare the results with the products in file order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QFile>
#include <QLocale>

#include "document/DornelDoc.h"
#include "merge/CVDB_MM_Provider.h"
#include "merge/MergeInSituCmd.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/forms/NameValueList.h"
#include "model/links/ECommActionInfo.h"
#include "model/merge/FindMergeArea.h"
#include "model/shapes/QuickShape.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "web/ecommerce/ECommFormLayoutMgrSimple.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/ECommMergeForm.h"
#include "web/ecommerce/paypal/PaypalKinds.h"
#include "web/ecommerce/paypal/PaypalStartFields.h"

namespace {

using K = PaypalKinds;

std::string Text(const CString& text)
{
    return text.ToQString().toStdString();
}

// Writes a header row and three quoted records, and returns the path. The file object closes on
// return, so the data is on disk before a provider opens it.
QString WriteProducts(TempDir& dir)
{
    // Sets the default locale for the whole process, where it stays after the test. The C locale
    // uses a dot as the decimal sign, as the prices below do.
    QLocale::setDefault(QLocale::c());
    const QString path = dir.File(QStringLiteral("products.vdb"));
    QFile file(path);
    // An ASSERT cannot be used here, because it needs a function that returns void.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\"ItemName\",\"ItemID\",\"Price\"\r\n\"Mug\",\"M1\",\"9.99\"\r\n\"Cap\",\"C1\",\"5.00\"\r\n"
               "\"Hat\",\"H1\",\"7.00\"\r\n");
    return path;
}

// The top-level objects of a class on the spread's layers, in order.
template <typename T> std::vector<T*> OnLayers(Spread* spread)
{
    // Looks at direct children of the layers only, so a shape nested inside a form or an area is
    // not found. Subclasses of the type match too.
    std::vector<T*> found;
    for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer))
        for (Tree* child = layer->GetFirstChild(); child; child = child->GetNextSibling())
            if (auto* object = dynamic_cast<T*>(child))
                found.push_back(object);
    return found;
}

} // namespace

// A repeating PayPal form down an extended page: one PayPal form a
// product at the product's tile, holding the copy of the area's content,
// with the product's fields.
TEST(MergeFormRecordsTest, ARepeatingFormBecomesOneFormPerProduct)
{
    // Declared before the fixture and so destroyed after it, which keeps the product file in place
    // while the document is torn down.
    TempDir dir;
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    Spread* spread = doc.GetSpread(0);
    auto* area = new ECommMergeForm(&doc, ECommActionInfo::PayPal, new ECommFormLayoutMgrSimple);
    spread->GetNextLayer()->AddObject(area, true);
    area->FitToRect(CRect(36000, 36000, 336000, 136000), false);
    // Deletes whatever provider the call hands back; deleting null does nothing.
    delete area->SetProvider(new CVDB_MM_Provider(CString(WriteProducts(dir))));
    area->m_strCurrency = u"GBP";
    // The repeating kind is set on the area, and the merge must turn it into the plain buy-now
    // kind on the resulting forms.
    area->GetECommActionInfo().m_nButtonType = K::RepeatingBuyNowForm;
    area->GetECommActionInfo().m_nProvider = ECommActionInfo::PayPal;
    area->GetLayoutManager().SetExtendPage(true);
    auto* caption = new QuickShape;
    caption->SetLabel(CString(u"caption"));
    caption->SetSize(CSize(40000, 20000));
    caption->SetTransform(V2DLtGeneral(V2DLtTranslate(10000, 10000)));
    area->AddObject(caption, true);
    // The box and the tile offsets are read now because the merge takes the area off the spread.
    // Page extension is already on, so the offsets are those of the extended layout.
    const CRect areaBox = area->GetWorldBBox();
    std::vector<CPoint> offsets;
    for (int r = 0; r < 3; ++r)
        offsets.push_back(area->GetLayoutManager().GetTileOffset(r));
    doc.SetModifiedFlag(false);

    Kernel::CPtr<MergeInSituCmd>(new MergeInSituCmd(&doc, nullptr))->Do();

    EXPECT_EQ(FindMergeArea(spread), nullptr);
    const std::vector<ECommFormObject*> forms = OnLayers<ECommFormObject>(spread);
    // Stops the test on a wrong count, since the loop below indexes the forms 0 to 2.
    ASSERT_EQ(forms.size(), 3u);
    const char* names[] = {"Mug", "Cap", "Hat"};
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(Text(forms[r]->GetNameValueList().GetValue(u"item_name")), names[r]);
        EXPECT_EQ(Text(forms[r]->GetNameValueList().GetValue(u"currency_code")), "GBP");
        EXPECT_EQ(forms[r]->GetECommActionInfo().m_nButtonType, K::BuyNowForm);
        // The expected place is the old area's box moved by the record's tile offset. Only the
        // top-left corner is compared, not the size.
        CRect expected = areaBox;
        expected.OffsetRect(offsets[r]);
        EXPECT_EQ(forms[r]->GetWorldBBox().TopLeft(), expected.TopLeft());
        // A form keeps its content on a layer of its own, so the copied caption is sought there
        // and not directly under the form.
        Layer* inner = forms[r]->GetNextLayer();
        ASSERT_NE(inner, nullptr);
        auto* copy = dynamic_cast<QuickShape*>(inner->GetFirstChild());
        ASSERT_NE(copy, nullptr) << "the area's content is in the record's form";
        EXPECT_EQ(copy->GetLabel(), CString(u"caption"));
    }
}

// A repeating buy-now link in a plain area becomes each product's own
// link.
TEST(MergeFormRecordsTest, RepeatingLinksTakeEachProduct)
{
    {
        TempDir dir;
        DocumentFixture fixture;
        DornelDoc& doc = fixture.GetDocument();
        Spread* spread = doc.GetSpread(0);
        // A plain merge area this time, so the PayPal action sits on the shape's link and not on
        // the area.
        auto* area = new MergeArea(&doc);
        spread->GetNextLayer()->AddObject(area, true);
        area->FitToRect(CRect(36000, 36000, 336000, 136000), true);
        area->SetProvider(new CVDB_MM_Provider(CString(WriteProducts(dir))));
        area->m_strCurrency = u"EUR";
        area->GetLayoutManager().SetExtendPage(true);
        auto* button = new QuickShape;
        button->SetLabel(CString(u"buy"));
        button->SetSize(CSize(20000, 10000));
        auto* link = new Hyperlink;
        ECommActionInfo action;
        action.m_nProvider = ECommActionInfo::PayPal;
        action.m_nButtonType = K::RepeatingBuyNowLink;
        NameValueList values;
        // Fills the value list to match the link kind, before the list and the action are put on
        // the link together.
        PaypalStartFields::WriteCommand(K::RepeatingBuyNowLink, values);
        link->SetECommAction(&values, &action);
        button->SetHyperlink(link);
        area->AddObject(button, true);
        doc.SetModifiedFlag(false);

        Kernel::CPtr<MergeInSituCmd>(new MergeInSituCmd(&doc, nullptr))->Do();
        const std::vector<QuickShape*> buttons = OnLayers<QuickShape>(spread);
        std::vector<std::string> items;
        // Filters by label, so that other shapes on the spread do not count as results.
        for (QuickShape* shape : buttons)
            if (shape->GetLabel() == CString(u"buy")) {
                // The type is checked first, because the following lines read the link's
                // e-commerce values and action.
                ASSERT_EQ(shape->GetHyperlink()->GetType(), Hyperlink::ECommerce);
                items.push_back(Text(shape->GetHyperlink()->GetNameValueList()->GetValue(u"item_name")));
                EXPECT_EQ(shape->GetHyperlink()->GetECommActionInfo()->m_nButtonType, K::BuyNowLink);
            }
        // Comparing whole lists checks count, names and order at once; a missing or surplus button
        // fails it as well as a wrong name.
        EXPECT_EQ(items, (std::vector<std::string>{"Mug", "Cap", "Hat"}));
    }
}

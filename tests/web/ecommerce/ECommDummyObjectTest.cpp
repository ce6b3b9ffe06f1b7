/*
 * Checks the form's option placeholder and the bitmap button: label, sizing, storage round trips
 * and, for the placeholder, what reaches the exported HTML. The placeholder is tried first on its
 * own and then inside a form's layer beside an ordinary edit box. The button is written to an
 * archive once, then read back whole and from cut-short copies of the same bytes.
 */
#include <gtest/gtest.h>

#include "model/Layer.h"
#include "model/Spread.h"
#include "model/forms/WebFormObjectInfo.h"
#include "platform/geom/V2DLtScale.h"
#include "support/RoundTrip.h"
#include "web/ecommerce/ECommBitmapButtonObject.h"
#include "web/ecommerce/ECommDummyObject.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/export/visitors/HTMLExportVisitor.h"
#include "web/export/TextExportFixture.h"
#include "web/forms/WebFormEditObject.h"

namespace {

std::string Str(const CString& text)
{
    return text.ToQString().toStdString();
}

TEST(ECommDummyObject, ShowsItsOptionAndKeepsItsHeight)
{
    ECommDummyObject placeholder;
    EXPECT_EQ(Str(placeholder.GetLabel()), "") << "no form tag";
    // The stored option counts from zero and the label from one, so option 2 reads Option3.
    placeholder.GetWebFormObjectInfo(true)->SetOption(2);
    EXPECT_EQ(Str(placeholder.GetLabel()), "{MM:Option3}");
    EXPECT_EQ(placeholder.GetFrameColour(), ECommDummyObject::kFormFrameColour);
    EXPECT_EQ(Str(placeholder.GetDescription()), "E-Commerce Option Placeholder");

    placeholder.FitToNaturalSize();
    const VCRect before = placeholder.GetBBox(true);
    EXPECT_EQ(before.Height(), 22 * WebFormBaseObject::kUnitsPerPixel);
    // Twice the width and three times the height are asked for. The box gets wider, but its height
    // must stay at the 22 pixels set by FitToNaturalSize.
    placeholder.ApplyTransform(V2DLtScale(2.0, 3.0), 0);
    const VCRect after = placeholder.GetBBox(true);
    EXPECT_EQ(after.Height(), before.Height());
    EXPECT_GT(after.Width(), before.Width());

    // The label depends on the option, so getting the same label back shows that the option
    // survived the archive, and below it the property form as well.
    const auto read = ArchiveObjectRoundTrip<ECommDummyObject>(placeholder);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(Str(read->GetLabel()), "{MM:Option3}");
    const auto fromProperties = PropertyRoundTrip<ECommDummyObject>(placeholder, false);
    ASSERT_NE(fromProperties, nullptr);
    EXPECT_EQ(Str(fromProperties->GetLabel()), "{MM:Option3}");
}

// The edit box acts as the control here: finding its name proves that the form's contents were
// exported, so the missing placeholder text cannot be put down to an empty body.
TEST(ECommDummyObject, APublishedFormWritesNothingForIt)
{
    TextExportFixture page;
    auto* form = new ECommFormObject;
    form->FitToRect(CRect(0, 0, 300000, 150000), false);
    page.fixture.GetDocument().GetSpreadOfPage(0)->GetNextLayer()->AddObject(form, true);
    auto* layer = new Layer;
    form->AppendChild(layer);
    auto* edit = new WebFormEditObject;
    edit->SetName(u"quantity");
    edit->FitToNaturalSize();
    layer->AddObject(edit, true);
    auto* placeholder = new ECommDummyObject;
    placeholder->FitToNaturalSize();
    placeholder->GetWebFormObjectInfo(true)->SetOption(0);
    layer->AddObject(placeholder, true);
    HTMLExportVisitor visitor(&page.exporter, 1);
    form->Accept(&visitor);
    const QString body = page.body.Text;
    EXPECT_TRUE(body.contains(u"quantity"_qs)) << body.toStdString();
    EXPECT_FALSE(body.contains(u"MM:Option"_qs)) << body.toStdString();
    // The one input is the edit box; a placeholder written out as a control would make it two.
    EXPECT_EQ(body.count(u"<input"_qs), 1) << body.toStdString();
}

} // namespace

namespace {

TEST(ECommBitmapButtonObject, IsStoredAsItsBitmapWithItsOwnSchema)
{
    ECommBitmapButtonObject button;
    button.FitToRect(CRect(0, 0, 60000, 30000), false);
    button.GetWebFormObjectInfo(true)->SetECommType(WebFormObjectInfo::ECommSubmit);
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { ar.WriteObject(&button); });
    const auto read = ArchiveReadObject<ECommBitmapButtonObject>(bytes);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetWebFormObjectInfo(false)->GetECommType(), WebFormObjectInfo::ECommSubmit);
    // The type name is that of a plain bitmap, while the cast on the clone below shows that the
    // class itself is kept when copying.
    EXPECT_EQ(Str(read->GetTypeName()), Str(BitmapObject().GetTypeName()));
    std::unique_ptr<DrawObject> copy(read->Clone());
    EXPECT_NE(dynamic_cast<ECommBitmapButtonObject*>(copy.get()), nullptr);
    // Tries each shorter length, from no bytes to one byte less than the whole, and expects the
    // read to fail with an archive cause. The length is printed with a failure to show where the
    // cut was.
    for (qsizetype size = 0; size < bytes.size(); ++size)
        EXPECT_NE(ArchiveCause([&] { ArchiveReadObject<ECommBitmapButtonObject>(bytes.left(size)); }),
                  CArchiveException::none)
            << size;
}

} // namespace

// Pop-up rollovers: the trigger with its pop-up picture and text, their
// stored forms, positions and what the published script is given.

#include <gtest/gtest.h>

#include <memory>

#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/mfc/CArchive.h"
#include "support/RoundTrip.h"
#include "web/objects/PopupRolloverDrawObject.h"
#include "web/objects/PopupRolloverObject.h"
#include "web/objects/PopupRolloverTextObject.h"

namespace {

// Gives the trigger and both companions values that differ from one another, so mixed-up fields
// show. At 750 units a pixel the trigger starts at (100, 20) and is 100 by 50 pixels.
void Fill(PopupRolloverObject& rollover)
{
    rollover.FitToRect(CRect(75000, 15000, 150000, 52500), false);
    rollover.SetIsPositionRelative(true);
    rollover.SetIsInitialised(true);
    PopupRolloverTextObject& text = rollover.GetPopupTextObject();
    text.SetIncludeText(true);
    text.SetIsBold(true);
    text.SetTextSize(11);
    text.SetFontType(CString(u"DejaVu Sans"));
    // The apostrophe and the double quotes have to survive the XML form, where quotes also enclose
    // attribute values.
    text.SetTextDescription(CString(u"It's \"new\""));
    // Red sits in the lowest byte of this number, so 0x0000FF is read back as the web colour
    // "#ff0000" and not as blue.
    text.SetTextColour(new VorelGDI::CRGBColour(0x0000FFu));
    text.SetRelativeOffset(CPoint(7500, -3750));
    rollover.GetPopupDrawObject().SetRelativeOffset(CPoint(-15000, 0));
}

void ExpectFilled(const PopupRolloverObject& read)
{
    EXPECT_TRUE(read.GetIsPositionRelative());
    EXPECT_TRUE(read.GetIsInitialised());
    const PopupRolloverTextObject& text = read.GetPopupTextObject();
    EXPECT_TRUE(text.GetIncludeText() && text.GetIsBold());
    // Fill leaves italic alone; the check shows that the bold flag next to it does not leak into
    // it.
    EXPECT_FALSE(text.GetIsItalic());
    EXPECT_EQ(text.GetTextSize(), 11);
    EXPECT_EQ(text.GetFontType(), CString(u"DejaVu Sans"));
    EXPECT_EQ(text.GetTextDescription(), CString(u"It's \"new\""));
    EXPECT_EQ(text.GetTextColourString(), CString(u"#ff0000"));
    EXPECT_EQ(text.GetRelativeOffset(), CPoint(7500, -3750));
    EXPECT_EQ(read.GetPopupDrawObject().GetRelativeOffset(), CPoint(-15000, 0));
}

} // namespace

TEST(PopupRolloverStoredForms, TheTriggerAndItsCompanionsSurviveBothForms)
{
    PopupRolloverObject rollover;
    Fill(rollover);
    PopupRolloverObject archived;
    ArchiveRoundTrip([&](CArchive& ar) { rollover.Serialize(ar); }, [&](CArchive& ar) { archived.Serialize(ar); });
    ExpectFilled(archived);
    // The property form is written with both settings of the flag, and each result must read back
    // complete.
    for (bool writesAll : {false, true}) {
        SCOPED_TRACE(writesAll);
        std::unique_ptr<PopupRolloverObject> copy = PropertyRoundTrip<PopupRolloverObject>(rollover, writesAll);
        ASSERT_TRUE(copy);
        ExpectFilled(*copy);
    }
    std::unique_ptr<DrawObject> clone(rollover.Clone());
    ExpectFilled(*dynamic_cast<PopupRolloverObject*>(clone.get()));
    // The clone needs a text object of its own. With a shared one, editing the copy's text would
    // change the original too.
    EXPECT_NE(&dynamic_cast<PopupRolloverObject*>(clone.get())->GetPopupTextObject(), &rollover.GetPopupTextObject());
}

TEST(PopupRolloverStoredForms, TheOldBackgroundKeyTurnsTheBackgroundOn)
{
    PopupRolloverTextObject text;
    VCClassPropertySession write(nullptr, false, false);
    write.GetRoot()->PutObject("PopupRolloverTextObject", &text);
    QByteArray xml = VCPropertyXml::Write(*write.GetRoot());
    // Makes sure the key is there before it is renamed. If it were not, the replacement would do
    // nothing and the old key would go untested.
    ASSERT_TRUE(xml.contains("key=\"BgrkndCol\"")) << xml.toStdString();
    xml.replace("key=\"BgrkndCol\"", "key=\"BackgroundColour\"");
    VCClassPropertySession read(nullptr, false, false);
    VCPropertyXml::Read(xml, *read.GetRoot());
    IPropHandler* handler = nullptr;
    ASSERT_TRUE(read.GetRoot()->TakeObject(handler, RUNTIME_CLASS(PopupRolloverTextObject)));
    // Takes ownership of the object read from the session, so it is destroyed with the test.
    std::unique_ptr<PopupRolloverTextObject> loaded(dynamic_cast<PopupRolloverTextObject*>(handler));
    ASSERT_TRUE(loaded);
    // The background was not switched on before writing; reading the old key is what turns it on.
    // The colour is the default white that was stored.
    EXPECT_TRUE(loaded->GetUseBackgroundColour());
    EXPECT_EQ(loaded->GetBackgroundColourString(), CString(u"#ffffff"));
}

TEST(PopupRollover, CompanionsFollowTheTriggerAndPixelsCountFromTheVisibleEdge)
{
    PopupRolloverObject rollover;
    Fill(rollover);
    // Places the companions from the trigger's position and their offsets, so it has to run after
    // Fill. The text lands at 100 + 7500 / 750 = 110 and 20 - 3750 / 750 = 15, the picture at 100
    // - 15000 / 750 = 80.
    rollover.PositionPopupsRelative();
    EXPECT_EQ(rollover.GetPixelLeft(), 100);
    EXPECT_EQ(rollover.GetPixelTop(), 20);
    EXPECT_EQ(rollover.GetPopupTextObject().GetPixelLeft(), 110);
    EXPECT_EQ(rollover.GetPopupTextObject().GetPixelTop(), 15);
    EXPECT_EQ(rollover.GetPopupDrawObject().GetPixelLeft(), 80);
    // Mirrored: measured from the other edge.
    PopupRolloverTextObject mirrored;
    mirrored.FitToRect(CRect(0, 0, 75000, 7500), false);
    mirrored.ApplyScale(V2DLtScale(-1, 1));
    // The origin now lies at 150000 units, pixel 200, and the mirrored object runs 100 pixels to
    // the left of it. The visible left edge is therefore 100, and the width stays positive.
    mirrored.SetTransform(V2DLtGeneral(V2DLtTranslate(150000, 0)));
    EXPECT_EQ(mirrored.GetPixelLeft(), 100);
    EXPECT_EQ(mirrored.GetPixelWidth(), 100);
}

TEST(PopupRollover, TextOffGivesNoText)
{
    PopupRolloverTextObject text;
    text.SetTextDescription(CString(u"hidden"));
    // The description is kept while the switch is off and appears unchanged once it is on, so
    // turning the text off loses nothing.
    EXPECT_TRUE(text.GetPopupText().IsEmpty());
    text.SetIncludeText(true);
    EXPECT_EQ(text.GetPopupText(), CString(u"hidden"));
    EXPECT_EQ(text.GetDescription(), CString(u"Popup Rollover Graphic"));
}

/*
 * Tests the form controls themselves: the sizes they settle on when scaled, what they keep when
 * stored and read back, how the check box is drawn, and how old archives are read. Most tests go
 * through a table of cases or a short list of values, while the old archives are put together
 * value by value by OldControlArchive and lambdas that append a class's own values. What such a
 * writer puts down must match, in order and type, what the control's Serialize reads for schema 1.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "model/webinfo/DrawObjectAnnotations.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/render/FrameControls.h"
#include "platform/common/files/VCFF.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/mfc/CArchive.h"
#include "support/RoundTrip.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/forms/WebFormCaptchaObject.h"
#include "web/forms/WebFormCheckboxObject.h"
#include "web/forms/WebFormComboboxObject.h"
#include "web/forms/WebFormEditObject.h"
#include "web/forms/WebFormFileObject.h"
#include "web/forms/WebFormRadioObject.h"
#include "web/forms/WebFormTextAreaObject.h"

namespace {

// Logical units per pixel, so a box 75000 units wide counts as 100 pixels.
constexpr LONG kPixel = 750;

// Turns the bounding box into whole pixels. The division drops a remainder, so 75700 units still
// count as 100 pixels.
CSize PixelSize(WebFormBaseObject& control)
{
    const VCRect box = control.GetBBox(true);
    return CSize(box.Width() / kPixel, box.Height() / kPixel);
}

// Gives names Entry 0, Entry 1 and so on with values 0, 1 and so on, so a name and its value
// differ and a mix-up of the two would be seen. A count of 0 gives an empty list.
WebFormComboboxObject::WebFormComboItemArray Entries(int count)
{
    WebFormComboboxObject::WebFormComboItemArray items;
    for (int i = 0; i < count; ++i) {
        WebFormComboboxObject::Item item;
        item.m_strName = CString(QStringLiteral("Entry %1").arg(i));
        item.m_strValue = CString(QString::number(i));
        items.push_back(item);
    }
    return items;
}

} // namespace

// A control need not take the size it is given. Buttons, check boxes and the CAPTCHA keep their
// own size, a text field takes the width but stays 22 high, and a text area settles on a height at
// or below the one asked for: 50 becomes 38 and 90 becomes 86, which fits 6 pixels plus 16 for
// each of 2 and 5 rows.
TEST(FormControls, NaturalSizesAndHowTheyScale)
{
    struct Case
    {
        const char* what;
        std::function<std::unique_ptr<WebFormBaseObject>()> make;
        // Null where the size of the new control is what is tested.
        std::function<void(WebFormBaseObject&)> change;
        CSize pixels;
    };
    // Computed and not written down, because the text width depends on the font at hand. The 40 is
    // what the button adds to its label.
    const int buttonWidth = WebFormBaseObject::MeasureControlText(CString(u"Button")) + 40;
    // The two file field cases lie on either side of a lower limit. From 300 pixels a factor of
    // 0.8 gives 240, which is accepted; a factor of 0.5 would give 150, and the field stays at
    // 300.
    const Case cases[] = {
        {"new button", [] { return std::make_unique<WebFormButtonObject>(); }, nullptr, CSize(buttonWidth, 22)},
        {"stretched button", [] { return std::make_unique<WebFormButtonObject>(); },
         [](WebFormBaseObject& c) { c.ApplyTransform(V2DLtGeneral(2, 0, 0, 3, 0, 0), 0); }, CSize(buttonWidth, 22)},
        {"check box", [] { return std::make_unique<WebFormCheckboxObject>(); },
         [](WebFormBaseObject& c) { c.ApplyTransform(V2DLtGeneral(2, 0, 0, 2, 0, 0), 0); }, CSize(15, 22)},
        {"radio button", [] { return std::make_unique<WebFormRadioObject>(); }, nullptr, CSize(15, 22)},
        {"text field scaled", [] { return std::make_unique<WebFormEditObject>(); },
         [](WebFormBaseObject& c) { c.ApplyTransform(V2DLtGeneral(2, 0, 0, 2, 0, 0), 0); }, CSize(100, 22)},
        {"CAPTCHA scaled", [] { return std::make_unique<WebFormCaptchaObject>(); },
         [](WebFormBaseObject& c) { c.ApplyTransform(V2DLtGeneral(1, 0, 0, 3, 0, 0), 0); }, CSize(190, 69)},
        {"file field too narrow", [] { return std::make_unique<WebFormFileObject>(); },
         [](WebFormBaseObject& c) { c.ApplyTransform(V2DLtGeneral(0.5, 0, 0, 1, 0, 0), 0); }, CSize(300, 22)},
        {"file field narrower", [] { return std::make_unique<WebFormFileObject>(); },
         [](WebFormBaseObject& c) { c.ApplyTransform(V2DLtGeneral(0.8, 0, 0, 1, 0, 0), 0); }, CSize(240, 22)},
        {"mirrored text field", [] { return std::make_unique<WebFormEditObject>(); },
         [](WebFormBaseObject& c) { c.ApplyTransform(V2DLtGeneral(-2, 0, 0, 1, 0, 0), 0); }, CSize(50, 22)},
        {"text area to 50 pixels", [] { return std::make_unique<WebFormTextAreaObject>(); },
         [](WebFormBaseObject& c) { c.FitToRect(CRect(0, 0, 100 * kPixel, 50 * kPixel), false); }, CSize(100, 38)},
        {"text area to 90 pixels", [] { return std::make_unique<WebFormTextAreaObject>(); },
         [](WebFormBaseObject& c) { c.FitToRect(CRect(0, 0, 100 * kPixel, 90 * kPixel), false); }, CSize(100, 86)},
        {"empty combo box", [] { return std::make_unique<WebFormComboboxObject>(); }, nullptr, CSize(25, 22)},
        {"combo box of five at 200 pixels",
         [] {
             // Five entries need 86 pixels, so the 200 asked for are not used up. The width
             // ignores the given 50 as well and follows the entry text plus 25, the width of the
             // empty combo box.
             auto combo = std::make_unique<WebFormComboboxObject>();
             combo->SetItems(Entries(5));
             return combo;
         },
         [](WebFormBaseObject& c) { c.FitToRect(CRect(0, 0, 50 * kPixel, 200 * kPixel), false); },
         CSize(WebFormBaseObject::MeasureControlText(CString(u"Entry 0")) + 25, 86)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // A new control for each case, since the changes would otherwise add up.
        auto control = test.make();
        // Calling an empty std::function throws, so cases without a change are skipped here.
        if (test.change)
            test.change(*control);
        EXPECT_EQ(PixelSize(*control), test.pixels);
    }
}

// Sends each kind of control through the archive, through the property form and through Clone. The
// values that all controls share are set and checked in the loop; a case only adds what its own
// class has.
TEST(FormControls, EveryControlSurvivesBothStoredForms)
{
    struct Case
    {
        const char* what;
        std::function<std::unique_ptr<WebFormBaseObject>()> make;
        // The flag tells which stored form the control was read from, for values that one of them
        // does not keep.
        std::function<void(const WebFormBaseObject&, bool archived)> check;
    };
    WebFormValidationInfo rules;
    // The quotation marks in the message, like the markup characters in other values below, would
    // break a stored form that does not escape its text.
    rules.SetNumeric(true, true, 3, 9, CString(u"From 3 to 9 \"only\""));
    const Case cases[] = {
        {"button",
         [] {
             auto c = std::make_unique<WebFormButtonObject>();
             // Text between percent signs looks like a placeholder and has to come back as
             // ordinary text.
             c->SetButtonLabel(CString(u"Send %form%"));
             c->SetButtonType(WebFormButtonType::Submit);
             return c;
         },
         [](const WebFormBaseObject& c, bool) {
             // A cast to a reference throws if the control came back as another class, so a wrong
             // class cannot pass unnoticed.
             const auto& b = dynamic_cast<const WebFormButtonObject&>(c);
             EXPECT_EQ(b.GetButtonLabel(), CString(u"Send %form%"));
             EXPECT_EQ(b.GetButtonType(), WebFormButtonType::Submit);
         }},
        {"check box",
         [] {
             auto c = std::make_unique<WebFormCheckboxObject>();
             c->SetCheck(true);
             c->SetValue(CString(u"yes & no"));
             return c;
         },
         [](const WebFormBaseObject& c, bool) {
             const auto& b = dynamic_cast<const WebFormCheckboxObject&>(c);
             EXPECT_TRUE(b.GetCheck());
             EXPECT_EQ(b.GetValue(), CString(u"yes & no"));
         }},
        {"text field",
         [] {
             auto c = std::make_unique<WebFormEditObject>();
             c->SetInitialText(CString(u"<you>"));
             c->SetPassword(true);
             c->SetMaxLength(12);
             c->SetConfTargetEmail(true);
             return c;
         },
         [](const WebFormBaseObject& c, bool archived) {
             const auto& e = dynamic_cast<const WebFormEditObject&>(c);
             EXPECT_EQ(e.GetInitialText(), CString(u"<you>"));
             EXPECT_TRUE(e.GetPassword());
             // 12 is set explicitly above, so a length lost on the way would show here.
             EXPECT_EQ(e.GetMaxLength(), 12);
             // The confirmation flag is kept by the property form only.
             EXPECT_EQ(e.GetConfTargetEmail(), !archived);
         }},
        {"combo box",
         [] {
             auto c = std::make_unique<WebFormComboboxObject>();
             // Each entry gets a different mark: 0 is disabled, 1 is a group, and 2 is a selected
             // option in a group. A mark that moved to a neighbour would be found.
             auto items = Entries(3);
             items[1].m_Type = WebFormComboboxObject::ItemType::Group;
             items[2].m_Type = WebFormComboboxObject::ItemType::GroupedOption;
             items[2].m_bSelected = true;
             items[0].m_bDisabled = true;
             c->SetItems(items);
             c->SetMultiple(true);
             return c;
         },
         [](const WebFormBaseObject& c, bool) {
             const auto& b = dynamic_cast<const WebFormComboboxObject&>(c);
             EXPECT_TRUE(b.GetMultiple());
             ASSERT_EQ(b.GetItems().size(), 3u);
             EXPECT_EQ(b.GetItems()[1].m_Type, WebFormComboboxObject::ItemType::Group);
             EXPECT_EQ(b.GetItems()[2].m_Type, WebFormComboboxObject::ItemType::GroupedOption);
             EXPECT_TRUE(b.GetItems()[2].m_bSelected);
             EXPECT_TRUE(b.GetItems()[0].m_bDisabled);
             // The list holds the value of each entry followed by a semicolon; the group and the
             // disabled entry are not left out.
             EXPECT_EQ(b.GetItems().GetValueList(), CString(u"0;1;2;"));
         }},
        {"text area",
         [] {
             auto c = std::make_unique<WebFormTextAreaObject>();
             c->SetInitialText(CString(u"Two\r\nlines"));
             c->SetReadOnly(true);
             return c;
         },
         [](const WebFormBaseObject& c, bool) {
             const auto& t = dynamic_cast<const WebFormTextAreaObject&>(c);
             EXPECT_EQ(t.GetInitialText(), CString(u"Two\r\nlines"));
             EXPECT_TRUE(t.GetReadOnly());
         }},
        {"CAPTCHA",
         [] {
             auto c = std::make_unique<WebFormCaptchaObject>();
             c->SetLabel(CString(u"Type the letters"));
             c->SetLanguage(CString(u"de"));
             return c;
         },
         [](const WebFormBaseObject& c, bool) {
             const auto& t = dynamic_cast<const WebFormCaptchaObject&>(c);
             EXPECT_EQ(t.GetLabel(), CString(u"Type the letters"));
             // Although de was set, the language comes back empty from both stored forms, while
             // the label is kept.
             EXPECT_TRUE(t.GetLanguage().IsEmpty());
             // The same 190 by 69 pixels as in the scaling test; a label does not change them.
             EXPECT_EQ(t.GetPixelSize(), CSize(190, 69));
         }},
        {"file field", [] { return std::make_unique<WebFormFileObject>(); }, [](const WebFormBaseObject&, bool) {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        auto control = test.make();
        // The quotation mark is there to test escaping in names too.
        control->SetName(CString(u"field\"1"));
        control->SetDisabled(true);
        control->SetNoTranslation(true);
        control->SetAccessKey(u'k');
        control->SetValidationInfo(rules);
        // Compares with the control the loop has just set up, so it serves the archive, the
        // property form and the clone alike.
        const auto checkBase = [&](const WebFormBaseObject& read) {
            EXPECT_EQ(read.GetName(), CString(u"field\"1"));
            EXPECT_TRUE(read.GetDisabled());
            EXPECT_TRUE(read.GetNoTranslation());
            EXPECT_EQ(read.GetAccessKey(), u'k');
            EXPECT_TRUE(read.GetValidationInfo() == rules);
            // The exact class must match; a control of another class with the same shared values
            // would pass the checks above.
            EXPECT_EQ(read.GetRuntimeClass(), control->GetRuntimeClass());
        };
        const auto archived = ArchiveObjectRoundTrip<WebFormBaseObject>(*control);
        // Stops the test before the pointer is used, since a null result has nothing to check.
        ASSERT_NE(archived, nullptr);
        checkBase(*archived);
        test.check(*archived, true);
        // The control must read back the same whichever way this switch is set.
        for (const bool writesAll : {false, true}) {
            const auto read = PropertyRoundTrip<WebFormBaseObject>(*control, writesAll);
            ASSERT_NE(read, nullptr);
            checkBase(*read);
            test.check(*read, false);
        }
        // Clone returns a raw pointer; holding it at once frees the copy even when the next ASSERT
        // leaves the test.
        const std::unique_ptr<DrawObject> clone(control->Clone());
        ASSERT_NE(dynamic_cast<WebFormBaseObject*>(clone.get()), nullptr);
        checkBase(*dynamic_cast<WebFormBaseObject*>(clone.get()));
    }
}

TEST(FormControls, ValidationOrCodeAndTheButtonTypeNames)
{
    WebFormEditObject field;
    EXPECT_FALSE(field.HasValidationOrCode());
    WebFormValidationInfo range;
    // The first argument is false here, while the rules of the round-trip test pass true, so this
    // sets the range 1 to 5 without the numeric check.
    range.SetNumeric(false, true, 1, 5, CString());
    field.SetValidationInfo(range);
    // A range alone checks nothing.
    EXPECT_FALSE(field.HasValidationOrCode());
    *field.GetAnnotationPart().FindAnnotation(WebFormBaseObject::kCustomValidationPlacement) =
        CString(u"return true;");
    // The validation info still holds the bare range, so the custom code alone makes the answer
    // true.
    EXPECT_TRUE(field.HasValidationOrCode());

    // Each type is turned into its name and back, so the two functions have to agree with each
    // other and no name is fixed here.
    for (const auto type : {WebFormButtonType::Normal, WebFormButtonType::Submit, WebFormButtonType::Reset})
        EXPECT_EQ(WebFormButtonObject::GetButtonTypeFromName(WebFormButtonObject::GetButtonTypeName(type)), type);
    // A name that belongs to no type falls back to the normal button.
    EXPECT_EQ(WebFormButtonObject::GetButtonTypeFromName(CString(u"Image")), WebFormButtonType::Normal);
}

TEST(FormControls, ATickedDisabledCheckBoxIsDrawnInactiveOnNothing)
{
    WebFormCheckboxObject box;
    box.SetCheck(true);
    box.SetDisabled(true);
    // Larger than the control's 15 by 22 pixels, so the whole control fits on the page.
    VorelGDI::CBitmapRC page(20, 30);
    box.Render(page);
    const VorelGDI::CLtBitmap* bitmap = page.GetBitmap();
    // A COLORREF has red in its low byte and blue in its third, the reverse of the bitmap's value.
    // For example 0x00C0A080 becomes red 0x80, green 0xA0 and blue 0xC0.
    const auto grey = [](COLORREF c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); };
    // The tick's lowest point, in the inactive colour, on the face colour.
    EXPECT_EQ(bitmap->GetPixel(5, 12), grey(kInactiveGlyphColour));
    // A point inside the box that the tick does not cover, which shows that the pixel above
    // belongs to the tick and not to a box filled with its colour.
    EXPECT_EQ(bitmap->GetPixel(4, 8), grey(kFaceColour));
    // Beside the box the page shows through.
    EXPECT_EQ(bitmap->GetPixel(14, 1), qRgb(255, 255, 255));
    // Both points lie within the control's 15 by 22 pixels but outside the drawn box, one near the
    // top and one near the bottom, so the control must not paint its whole area.
    EXPECT_EQ(bitmap->GetPixel(14, 20), qRgb(255, 255, 255));

    // The same drawing without the tick: the pixel that had the tick's colour must now have the
    // face colour.
    WebFormCheckboxObject plain;
    VorelGDI::CBitmapRC other(20, 30);
    plain.Render(other);
    // Unticked, the pushed box shows only its face.
    EXPECT_EQ(other.GetBitmap()->GetPixel(5, 12), grey(kFaceColour));
    // The left edge of the box, which is drawn in the shadow colour.
    EXPECT_EQ(other.GetBitmap()->GetPixel(0, 10), grey(kShadowColour));
}

// A control's first schemas, its own and the shared part's, up to its
// own values: the shared part had no no-translation flag.
QByteArray OldControlArchive(DrawObject& kind)
{
    // Values in an archive carry no names, so the order of these calls is the format: two schema
    // numbers, the drawing object's part, name, disabled flag, access key and validation.
    return ArchiveBytes([&](CArchive& ar) {
        VCFF::SerializeSchema(ar, 1, 1);
        VCFF::SerializeSchema(ar, 1, 1);
        // The qualified call writes just the DrawObject part. A plain call would reach the
        // control's own Serialize, which writes the present schema. This is the only use of the
        // object passed in.
        kind.DrawObject::Serialize(ar);
        CString name(u"old");
        VCFF::Serialize(ar, name);
        bool disabled = true;
        VCFF::Serialize(ar, disabled);
        WORD key = u'z';
        VCFF::Serialize(ar, key);
        WebFormValidationInfo validation;
        // A rule with a message, so the reader has to get through a filled record before it
        // reaches the values of the derived class.
        validation.SetEmail(true, CString(u"An address"));
        validation.Serialize(ar);
    });
}

// Schema 1 of a control had no no-translation flag, and schema 1 of the
// edit box and the text area kept the initial text as it was written:
// placeholder tokens in it are no tokens then.
TEST(FormControls, FirstSchemasReadWithoutTheFlagAndWithTheTextAsWritten)
{
    // The pound sign is written as an escape, so the token does not depend on the encoding of the
    // source file.
    const CString token(u"%\u00A3$HTMLID_ROW_TOKEN%");
    // Adds the two values with which both classes begin, the read-only flag and the text. The
    // parameter is generic so that one writer serves the edit box and the text area.
    const auto oldArchive = [&](auto& kind) {
        return OldControlArchive(kind) + ArchiveBytes([&](CArchive& ar) {
            bool readOnly = true;
            VCFF::Serialize(ar, readOnly);
            CString text = CString(u"row ") + token;
            VCFF::Serialize(ar, text);
        });
    };
    // Expects exactly what OldControlArchive wrote, and the no-translation flag at false because
    // the old data has no value for it.
    const auto expectControl = [&](const WebFormBaseObject& read) {
        EXPECT_EQ(read.GetName(), CString(u"old"));
        EXPECT_TRUE(read.GetDisabled());
        EXPECT_EQ(read.GetAccessKey(), u'z');
        EXPECT_FALSE(read.GetNoTranslation());
        EXPECT_TRUE(read.GetValidationInfo().GetEmail());
    };
    {
        // Lends its DrawObject part to the archive and is left at its defaults; the values under
        // test are all in the bytes.
        WebFormEditObject written;
        QByteArray bytes = oldArchive(written);
        // The edit box has two more values after the text, the password flag and the maximum
        // length. They also show that the reader took the right number of bytes before them.
        bytes += ArchiveBytes([](CArchive& ar) {
            bool password = true;
            VCFF::Serialize(ar, password);
            LONG length = 12;
            VCFF::Serialize(ar, length);
        });
        WebFormEditObject read;
        // The checks below make sense only for a load that ended with 0, so any other result stops
        // the test.
        ASSERT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0);
        expectControl(read);
        EXPECT_TRUE(read.GetReadOnly());
        // The token has to come back character by character, neither replaced nor removed.
        EXPECT_EQ(read.GetInitialText(), CString(u"row ") + token);
        EXPECT_TRUE(read.GetPassword());
        EXPECT_EQ(read.GetMaxLength(), 12);
    }
    {
        // The text area ends with its initial text, so nothing is added to the common bytes.
        WebFormTextAreaObject written;
        WebFormTextAreaObject read;
        ASSERT_EQ(ArchiveLoad(oldArchive(written), [&](CArchive& ar) { read.Serialize(ar); }), 0);
        expectControl(read);
        EXPECT_TRUE(read.GetReadOnly());
        EXPECT_EQ(read.GetInitialText(), CString(u"row ") + token);
    }
}

// A button of schema 1: its label, then its kind as a word; a kind that is
// none reads as a plain button.
TEST(FormControls, FirstSchemaButtonsTakeTheirLabelAndAKnownKind)
{
    // 2 is the stored number of a reset button and 7 is the number of no kind at all.
    for (const int stored : {2, 7}) {
        SCOPED_TRACE(stored);
        WebFormButtonObject written;
        const QByteArray bytes = OldControlArchive(written) + ArchiveBytes([&](CArchive& ar) {
                                     // The label goes first and the kind after it; swapped, the
                                     // reader would take the number for the start of the text.
                                     CString label(u"Send it");
                                     VCFF::Serialize(ar, label);
                                     WORD type = WORD(stored);
                                     VCFF::Serialize(ar, type);
                                 });
        WebFormButtonObject read;
        ASSERT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0);
        EXPECT_EQ(read.GetName(), CString(u"old"));
        EXPECT_FALSE(read.GetNoTranslation());
        EXPECT_EQ(read.GetButtonLabel(), CString(u"Send it"));
        // With 2 the kind is Reset; with 7 the load still succeeds and the button becomes a normal
        // one, its label intact.
        EXPECT_EQ(read.GetButtonType(), stored == 2 ? WebFormButtonType::Reset : WebFormButtonType::Normal);
    }
}

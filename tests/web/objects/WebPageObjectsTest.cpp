// Inline frames, Java applets and marquees: their stored forms, geometry,
// capabilities, captions and the marquee's applet parameters.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "JavaArchiveFixture.h"
#include "commands/shapes/WarpCmd.h"
#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/connect/Port.h"
#include "model/resources/AnimatedGIFResource.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceHelpers.h"
#include "model/shapes/WarpObject.h"
#include "model/visitors/EffectsVisitor.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/HtmlPlaceholders.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/mesh/CWarpMesh.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/geom/V2DEnvelopeStyle.h"
#include "platform/mfc/CArchive.h"
#include "settings/AppAttributesMgr.h"
#include "support/RoundTrip.h"
#include "support/document/DocumentFixture.h"
#include "web/objects/AnimatedGIFObject.h"
#include "web/objects/AnimatedMarqueeObject.h"
#include "web/objects/GoogleAdsenseObject.h"
#include "web/objects/HTMLFragmentObject.h"
#include "web/objects/HostedPreviews.h"
#include "web/objects/IFrameObject.h"
#include "web/objects/IWebServiceObject.h"
#include "web/objects/JavaAppletObject.h"
#include "web/objects/JavaArchiveClassList.h"
#include "web/objects/SoundObject.h"

namespace {

// The expected texts are plain char literals, so the strings are compared as UTF-8; a failure then
// also prints readable text.
std::string Utf8(const CString& text)
{
    return text.ToQString().toStdString();
}

// An inline-frame record of an older schema, field by field as it stood.
QByteArray OldFrameArchive(int schema)
{
    // The fields add up: schema 3 holds those of 1 and 2 as well, in the order in which they were
    // introduced. Each value written is the opposite of what a record without that field must
    // give, such as border false against true, so the test can tell a value that was read from a
    // default.
    return ArchiveBytes([&](CArchive& ar) {
        IFrameObject drawable;
        // The qualified call writes only the base part. A plain call would go to the override and
        // write a current frame record, and the older fields that follow would be in the wrong
        // place.
        drawable.DrawObject::Serialize(ar);
        VCFF::SerializeSchema(ar, schema);
        if (schema >= 1) {
            int scrolling = IFrameObject::ScrollNo;
            bool border = false;
            VCFF::SerializeAsWord(ar, scrolling);
            VCFF::Serialize(ar, border);
        }
        if (schema >= 2) {
            bool transparent = true;
            VCFF::Serialize(ar, transparent);
        }
        if (schema >= 3) {
            bool active = true;
            VCFF::Serialize(ar, active);
        }
    });
}

// Builds a message with the four given settings; font, size, speed and colour keep the values from
// the constructor, which the parameter test below spells out. The tests hand the pointer to
// AddMessage and do not delete it afterwards.
AnimatedMarqueeParam* Message(const char16_t* text, int style, int position, int direction)
{
    auto* message = new AnimatedMarqueeParam;
    message->SetText(CString(text));
    message->SetStyle(style);
    message->SetPosition(position);
    message->SetDirection(direction);
    // Switches off the percentage handling of the size, so messages made here are not treated like
    // those of the oldest records.
    message->SetLegacyPercentSize(false);
    return message;
}

} // namespace

TEST(InlineFrameStoredForms, EverySchemaReadsItsFieldsAndDefaultsTheRest)
{
    // Each row gives the state after loading. Going down the table, a field changes from its
    // default to the written value at the schema that introduced it: transparent, for example,
    // becomes true at 2.
    const struct
    {
        int schema;
        int scrolling;
        bool border, transparent, active;
    } rows[] = {
        {0, IFrameObject::ScrollAuto, true, false, false},
        {1, IFrameObject::ScrollNo, false, false, false},
        {2, IFrameObject::ScrollNo, false, true, false},
        {3, IFrameObject::ScrollNo, false, true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.schema);
        IFrameObject frame;
        // Both flags are switched on before loading, so the rows that expect false show that
        // loading resets a field its record does not have, instead of leaving the old value.
        frame.SetActive(true);
        frame.SetTransparent(true);
        EXPECT_EQ(ArchiveLoad(OldFrameArchive(row.schema), [&](CArchive& ar) { frame.Serialize(ar); }), 0);
        EXPECT_EQ(frame.GetScrollingType(), row.scrolling);
        EXPECT_EQ(frame.GetBorder(), row.border);
        EXPECT_EQ(frame.GetTransparent(), row.transparent);
        EXPECT_EQ(frame.GetActive(), row.active);
    }
}

TEST(InlineFrameStoredForms, SettingsSurviveBothFormsAndDefaultsAreLeftOut)
{
    IFrameObject frame;
    // Scrolling and border are set to something other than the defaults checked at the end of this
    // test, so a setting lost on the way cannot pass by chance.
    frame.SetScrollingType(IFrameObject::ScrollYes);
    frame.SetBorder(false);
    frame.SetTransparent(true);
    frame.SetActive(true);
    IFrameObject read;
    ArchiveRoundTrip([&](CArchive& ar) { frame.Serialize(ar); }, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(read.GetScrollingType(), IFrameObject::ScrollYes);
    EXPECT_FALSE(read.GetBorder());
    EXPECT_TRUE(read.GetTransparent() && read.GetActive());
    // The property form is tried with the writesAll argument off and on; the settings have to come
    // back the same either way.
    for (bool writesAll : {false, true}) {
        SCOPED_TRACE(writesAll);
        std::unique_ptr<IFrameObject> copy = PropertyRoundTrip<IFrameObject>(frame, writesAll);
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->GetScrollingType(), IFrameObject::ScrollYes);
        EXPECT_FALSE(copy->GetBorder());
        EXPECT_TRUE(copy->GetTransparent() && copy->GetActive());
    }
    IFrameObject plain;
    // With writesAll off, an untouched frame must still come back with its border on and automatic
    // scrolling, whatever was written for it.
    std::unique_ptr<IFrameObject> defaults = PropertyRoundTrip<IFrameObject>(plain, false);
    ASSERT_TRUE(defaults);
    EXPECT_TRUE(defaults->GetBorder());
    EXPECT_EQ(defaults->GetScrollingType(), IFrameObject::ScrollAuto);
}

TEST(InlineFrameStoredForms, AnUnknownScrollingNameReadsAsAuto)
{
    VCClassPropertySession write(nullptr, true, false);
    IFrameObject frame;
    frame.SetScrollingType(IFrameObject::ScrollNo);
    write.GetRoot()->PutObject("IFrameObject", &frame);
    QByteArray xml = VCPropertyXml::Write(*write.GetRoot());
    // The replacement below does nothing if the text is not there, so this makes sure that the
    // scrolling type really is stored under its name, between tags.
    ASSERT_TRUE(xml.contains(">No<"));
    xml.replace(">No<", ">Sideways<");
    VCClassPropertySession read(nullptr, false, false);
    VCPropertyXml::Read(xml, *read.GetRoot());
    IPropHandler* handler = nullptr;
    ASSERT_TRUE(read.GetRoot()->TakeObject(handler, RUNTIME_CLASS(IFrameObject)));
    // TakeObject creates the frame and returns it through the handler interface; the unique
    // pointer takes it over for the rest of the test.
    std::unique_ptr<IFrameObject> copy(dynamic_cast<IFrameObject*>(handler));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetScrollingType(), IFrameObject::ScrollAuto);
}

TEST(WebPageObjectGeometry, TheBaseSquareCoversTheDrawnRectangle)
{
    IFrameObject frame;
    JavaAppletObject applet;
    AnimatedMarqueeObject marquee;
    for (DrawObject* object : std::vector<DrawObject*>{&frame, &applet, &marquee}) {
        SCOPED_TRACE(object->GetRuntimeClass()->m_lpszClassName);
        // The rectangle is 76500 - 1500 = 75000 wide and 48000 - 3000 = 45000 high. The base box
        // has to keep that size but start at 0,0; the offset appears only in the world box.
        object->FitToRect(CRect(1500, 3000, 76500, 48000), true);
        object->RecalcBoundingBoxes();
        EXPECT_EQ(CRect(object->GetBBox(true)), CRect(0, 0, 75000, 45000));
        EXPECT_EQ(CRect(object->GetWorldBBox()), CRect(1500, 3000, 76500, 48000));
    }
}

TEST(WebPageObjectGeometry, CapabilitiesAndNames)
{
    IFrameObject frame;
    JavaAppletObject applet;
    AnimatedMarqueeObject marquee;
    GoogleAdsenseObject advert;
    // The table holds the capabilities that are listed per object. Those that have to be false for
    // all four objects are checked directly in the loop, so a new row has to meet them too.
    const struct
    {
        DrawObject* object;
        bool effects, fixedGraphic, graphicEx, transparency, hyperlink, flip;
        const char* typeName;
        const char* description;
        const char* prefix;
    } rows[] = {
        {&frame, false, false, false, false, false, false, "Framed Document", "Framed Document", "ifrm_"},
        {&applet, true, false, false, false, false, false, "Object", "Java", "app_"},
        {&marquee, true, false, true, false, false, false, "Animated Marquee", "Animated Marquee", "marq_"},
        {&advert, false, false, false, false, false, false, "Object", "Google Adsense ", "adsense_"},
    };
    for (const auto& row : rows) {
        DrawObject& object = *row.object;
        SCOPED_TRACE(row.prefix);
        EXPECT_EQ(object.CanHaveLayerEffects(), row.effects);
        EXPECT_EQ(object.SuitsFixedGraphic(), row.fixedGraphic);
        EXPECT_EQ(object.CapabilityC(), row.graphicEx);
        EXPECT_FALSE(object.CanHaveFill());
        EXPECT_EQ(object.CanHaveTransparency(), row.transparency);
        EXPECT_EQ(object.CanHaveHyperlink(), row.hyperlink);
        EXPECT_FALSE(object.CanRotate());
        EXPECT_EQ(object.CapabilityI(), row.flip);
        EXPECT_FALSE(object.CanHaveLineAndBorder() || object.CanHaveBorder() || object.CanHaveLineStyle() ||
                     object.CapabilityN());
        // The type name and the description are separate texts: the applet is an "Object"
        // described as "Java". The space at the end of the advert's description belongs to the
        // expected text.
        EXPECT_EQ(Utf8(object.GetTypeName()), row.typeName);
        EXPECT_EQ(Utf8(object.GetDescription()), row.description);
        EXPECT_EQ(Utf8(LoadResString(object.GetExportPrefixId())), row.prefix);
    }
    // At 750 units to a pixel this is 288 by 96 pixels.
    EXPECT_EQ(marquee.GetDefaultSize(), CSize(216000, 72000));
}

TEST(InlineFrame, TheCaptionOfAFrameWithoutLinkHasTwoLines)
{
    IFrameObject frame;
    frame.SetObjectID(CString(u"ifrm_3"));
    // A carriage return and line feed separate the type name from the object's ID.
    EXPECT_EQ(Utf8(frame.GetCaption()), "Framed Document\r\nifrm_3");
}

TEST(JavaAppletStoredForms, TheNewestArchiveKeepsTheClassAndThePropertiesCarryTheParameters)
{
    JavaAppletObject applet;
    applet.SetIsArchive(true);
    applet.SetClassName(CString(u"Clock.class"));
    // Both parameters have the same name on purpose. They have to come back as two entries in the
    // order added, so the storage must not use the name as a key.
    applet.AddParam(CString(u"colour"), CString(u"red"));
    applet.AddParam(CString(u"colour"), CString(u"blue"));
    JavaAppletObject read;
    ArchiveRoundTrip([&](CArchive& ar) { applet.Serialize(ar); }, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_TRUE(read.IsArchive());
    EXPECT_EQ(Utf8(read.GetClassName()), "Clock.class");
    // The archive form brings back the archive flag and the class name but no parameters. Code
    // that needs the parameters has to go through the property form tested next.
    EXPECT_EQ(read.GetParamCount(), 0);

    for (bool writesAll : {false, true}) {
        std::unique_ptr<JavaAppletObject> copy = PropertyRoundTrip<JavaAppletObject>(applet, writesAll);
        ASSERT_TRUE(copy);
        ASSERT_EQ(copy->GetParamCount(), 2);
        EXPECT_EQ(Utf8(copy->GetParam(0)->GetValue()), "red");
        EXPECT_EQ(Utf8(copy->GetParam(1)->GetValue()), "blue");
        EXPECT_EQ(Utf8(copy->GetParam(1)->GetName()), "colour");
        EXPECT_TRUE(copy->IsArchive());
    }
}

TEST(JavaAppletStoredForms, OlderSchemasReadTheirParametersFromTheArchive)
{
    // Schemas 2 and 3 have different layouts, and 5 has the two fields that start at 4. Each
    // record is written by hand because Serialize on the object itself writes the current layout.
    for (int schema : {2, 3, 5}) {
        SCOPED_TRACE(schema);
        const QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
            JavaAppletObject drawable;
            drawable.DrawObject::Serialize(ar);
            VCFF::SerializeSchema(ar, schema);
            // An empty object reference comes before the parameters in each of these layouts;
            // leaving it out would shift everything behind it.
            ar.WriteObject(nullptr);
            OwnedObjectArray<JavaParamPair> params;
            params.Append(new JavaParamPair(CString(u"speed"), CString(u"4")));
            // Schema 2 has a count in front of the parameters and no file list. From 3 on the
            // count is gone and a file list follows, empty here.
            if (schema == 2) {
                LONG count = 0;
                VCFF::Serialize(ar, count);
                params.Serialize(ar);
            } else {
                params.Serialize(ar);
                FileResourceList files;
                files.Serialize(ar);
            }
            if (schema >= 4) {
                bool archive = true;
                CString name(u"Main.class");
                VCFF::Serialize(ar, archive);
                VCFF::Serialize(ar, name);
            }
        });
        JavaAppletObject read;
        EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0);
        ASSERT_EQ(read.GetParamCount(), 1);
        EXPECT_EQ(Utf8(read.GetParam(0)->GetValue()), "4");
        // The flag is written as true from schema 4 on, so false for 2 and 3 shows that the reader
        // did not look for a field those records do not have.
        EXPECT_EQ(read.IsArchive(), schema >= 4);
    }
}

TEST(JavaAppletStoredForms, APlaceholderInAValueIsStoredAsItsTokenAndShownAsItsWord)
{
    const HtmlPlaceholderToken& token = GetHtmlPlaceholderTokens()[0];
    const CString word = LoadResString(token.wordId);
    JavaParamPair param(CString(u"id"), word);
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { param.Serialize(ar); });
    CString storedName, storedValue;
    // Reads the fields one by one in the order schema, name, value. Going round JavaParamPair
    // shows the text as stored, before any decoding.
    ArchiveLoad(bytes, [&](CArchive& ar) {
        int schema = 0;
        VCFF::SerializeSchema(ar, schema);
        VCFF::Serialize(ar, storedName);
        VCFF::Serialize(ar, storedValue);
    });
    CString encoded = word;
    EncodeHtmlPlaceholders(encoded);
    // The word has to change when it is encoded; otherwise the next comparison would hold even if
    // nothing were encoded.
    ASSERT_NE(encoded, word);
    EXPECT_EQ(storedValue, encoded);
    JavaParamPair read;
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0);
    // Reading through the class reverses the encoding, so callers see the word again and never
    // handle the token.
    EXPECT_EQ(read.GetValue(), word);
    std::unique_ptr<JavaParamPair> copy = PropertyRoundTrip<JavaParamPair>(param, false);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetValue(), word);
}

TEST(JavaAppletStoredForms, AValueOfTheFirstSchemaKeepsWhatLooksLikeAToken)
{
    const HtmlPlaceholderToken& token = GetHtmlPlaceholderTokens()[0];
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
        // Schema 0 is written by hand with the token's text as an ordinary value.
        int schema = 0;
        VCFF::SerializeSchema(ar, schema);
        CString name(u"id"), value(token.token);
        VCFF::Serialize(ar, name);
        VCFF::Serialize(ar, value);
    });
    JavaParamPair read;
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0);
    EXPECT_EQ(Utf8(read.GetName()), "id");
    // The text has to stay exactly as stored. Decoding belongs to later schemas; applied here it
    // would turn a value that only resembles a token into the word.
    EXPECT_EQ(read.GetValue(), CString(token.token));
}

TEST(JavaApplet, ACopyOwnsItsOwnParameters)
{
    auto source = std::make_unique<JavaAppletObject>();
    source->AddParam(CString(u"a"), CString(u"1"));
    std::unique_ptr<DrawObject> copy(source->Clone());
    auto* applet = dynamic_cast<JavaAppletObject*>(copy.get());
    ASSERT_TRUE(applet);
    ASSERT_EQ(applet->GetParamCount(), 1);
    // Different addresses show that the copy made its own pair instead of sharing the source's.
    EXPECT_NE(applet->GetParam(0), source->GetParam(0));
    // The copy is destroyed before the source is read again. If the pair were shared, it would be
    // gone by now.
    copy.reset();
    EXPECT_EQ(Utf8(source->GetParam(0)->GetValue()), "1");
}

TEST(MarqueeParameters, EachMessageBecomesAnEvent)
{
    AnimatedMarqueeObject marquee;
    marquee.SetBackgroundColour(new VorelGDI::CRGBColour(10, 20, 30));
    // Style, position and direction are given as numbers to see the words they become: style 3
    // gives BOLDITALIC, position 7 gives TOP and direction 0 gives RIGHTWARDS.
    marquee.AddMessage(Message(u"Sale; now", 3, 7, 0));
    marquee.AddMessage(Message(u"Hello", 0, AnimatedMarqueeParam::Bottom, AnimatedMarqueeParam::RightToLeft));
    // A semicolon ends each field of a parameter value, so one inside the message has to be
    // replaced, or the text would end early: "Sale; now" becomes "Sale&#semi now".
    auto encode = [](const CString& text) {
        CString out = text;
        out.Replace(CString(u";"), CString(u"&#semi"));
        return out;
    };
    // The list holds one address per message, in the same order. The first is empty, so the first
    // event has no URL field at all, while the second ends with one.
    ASSERT_TRUE(marquee.BuildAppletParams({CString(), CString(u"http://example.com/")}, encode));
    // One global parameter and one event for each of the two messages. Events are numbered from 1,
    // so message 0 is found in parameter 1.
    ASSERT_EQ(marquee.GetParamCount(), 3);
    EXPECT_EQ(Utf8(marquee.GetParam(0)->GetName()), "Global");
    EXPECT_EQ(Utf8(marquee.GetParam(0)->GetValue()), "FPS:60;BACKGROUND:10,20,30;");
    EXPECT_EQ(Utf8(marquee.GetParam(1)->GetName()), "Event1");
    EXPECT_EQ(Utf8(marquee.GetParam(1)->GetValue()),
              "TYPE:TEXT;SPEED:4;TEXT:Sale&#semi now;FONT:Arial;SIZE:25;STYLE:BOLDITALIC;COLOUR:255,255,255;"
              "POSITION:TOP;DIRECTION:RIGHTWARDS;");
    // Style 0 leaves the STYLE field in place with nothing in it, unlike an empty address, which
    // removes its field.
    EXPECT_EQ(Utf8(marquee.GetParam(2)->GetValue()),
              "TYPE:TEXT;SPEED:4;TEXT:Hello;FONT:Arial;SIZE:25;STYLE:;COLOUR:255,255,255;POSITION:BOTTOM;"
              "DIRECTION:LEFTWARDS;URL:http://example.com/;");
}

TEST(MarqueeStoredForms, AMarqueeWithoutMessagesIsStoredAndReadBack)
{
    AnimatedMarqueeObject empty;
    AnimatedMarqueeObject read;
    // The target starts with a message of its own, so a count of 0 shows that loading an archive
    // replaces the list. The property form behaves differently and adds to it, as a later test
    // shows.
    read.AddMessage(Message(u"old", 0, 1, 1));
    ArchiveRoundTrip([&](CArchive& ar) { empty.Serialize(ar); }, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(read.GetMessageCount(), 0);
}

TEST(MarqueeStoredForms, MessagesAndColoursSurviveBothForms)
{
    AnimatedMarqueeObject marquee;
    marquee.SetBackgroundColour(new VorelGDI::CRGBColour(1, 2, 3));
    AnimatedMarqueeParam* message = Message(u"Open daily", 1, 2, 0);
    // Font, size and speed differ from the constructor's Arial, 25 and 4, so a field that was not
    // stored would come back with a visibly wrong value.
    message->SetFont(CString(u"Verdana"));
    message->SetSize(31);
    message->SetSpeed(9);
    message->SetColour(new VorelGDI::CRGBColour(200, 100, 0));
    Hyperlink* link = new Hyperlink;
    link->SetURL(CString(u"http://example.com/"));
    message->SetHyperlink(link);
    marquee.AddMessage(message);
    // The same checks serve the archive, the property form and the clone. The ASSERT inside
    // returns from the lambda only: it keeps message 0 from being read when there is none, but the
    // test goes on after the call.
    auto check = [](const AnimatedMarqueeObject& read) {
        EXPECT_EQ(read.GetBackgroundColour().GetRGB(), VorelGDI::MakeColourWord(1, 2, 3));
        ASSERT_EQ(read.GetMessageCount(), 1);
        const AnimatedMarqueeParam& m = *read.GetMessage(0);
        EXPECT_EQ(Utf8(m.GetText()), "Open daily");
        EXPECT_EQ(Utf8(m.GetFont()), "Verdana");
        EXPECT_EQ(m.GetSize(), 31);
        EXPECT_EQ(m.GetSpeed(), 9);
        EXPECT_EQ(m.GetStyle(), 1);
        EXPECT_EQ(m.GetPosition(), 2);
        EXPECT_EQ(m.GetDirection(), 0);
        EXPECT_EQ(m.GetColour().GetRGB(), VorelGDI::MakeColourWord(200, 100, 0));
        EXPECT_EQ(Utf8(m.GetHyperlink()->GetURL()), "http://example.com/");
    };
    AnimatedMarqueeObject read;
    ArchiveRoundTrip([&](CArchive& ar) { marquee.Serialize(ar); }, [&](CArchive& ar) { read.Serialize(ar); });
    check(read);
    for (bool writesAll : {false, true}) {
        std::unique_ptr<AnimatedMarqueeObject> copy = PropertyRoundTrip<AnimatedMarqueeObject>(marquee, writesAll);
        ASSERT_TRUE(copy);
        check(*copy);
    }
    // A clone has to carry the messages along with their links and colours, so it is held to the
    // same list as the stored forms.
    std::unique_ptr<DrawObject> clone(marquee.Clone());
    check(*dynamic_cast<AnimatedMarqueeObject*>(clone.get()));
}

TEST(MarqueeStoredForms, AnOldestFirstMessageGetsItsSizeFromTheObjectsHeight)
{
    AnimatedMarqueeObject marquee;
    // The height of 60000 matters here, because the first message's size is worked out from it on
    // loading.
    marquee.FitToRect(CRect(0, 0, 150000, 60000), true);
    // The messages as the oldest records held them: schema 0, an address,
    // a numbered font and the size as a percentage of the height.
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
        // The qualified call writes the part of the base class; the marquee's own part is then
        // written by hand in the old layout.
        marquee.JavaAppletObject::Serialize(ar);
        int schema = 0;
        VCFF::SerializeSchema(ar, schema);
        VorelGDI::CColour::WriteInline(ar, VorelGDI::CRGBColour(0u));
        ar.WriteCount(2);
        // Both messages are written with identical fields, so a difference after loading can only
        // come from their place in the list.
        for (int i = 0; i < 2; ++i) {
            // Each message is preceded by its class, from which the archive knows what to create
            // when it reads the list back.
            ar.WriteClass(RUNTIME_CLASS(AnimatedMarqueeParam));
            int messageSchema = 0;
            VCFF::SerializeSchema(ar, messageSchema);
            CString text(u"Hi"), url;
            VCFF::Serialize(ar, text);
            VCFF::Serialize(ar, url);
            VorelGDI::CColour::WriteInline(ar, VorelGDI::CRGBColour(255, 255, 255));
            // The font is a number here, where later messages hold a name; number 0 has to come
            // back as "Times New Roman". The size of 50 is a percentage of the height: 60000 * 50
            // / 100 = 30000 units, and 30000 / 750 = 40 pixels.
            int speed = 4, font = 0, size = 50, style = 0, position = 1, direction = 1;
            VCFF::SerializeAsWord(ar, speed);
            VCFF::SerializeAsWord(ar, font);
            VCFF::SerializeAsWord(ar, size);
            VCFF::SerializeAsWord(ar, style);
            VCFF::SerializeAsWord(ar, position);
            VCFF::SerializeAsWord(ar, direction);
        }
    });
    AnimatedMarqueeObject read;
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0);
    ASSERT_EQ(read.GetMessageCount(), 2);
    // Half of 60,000 units is 40 pixels; the second message keeps its number.
    EXPECT_EQ(read.GetMessage(0)->GetSize(), 40);
    EXPECT_EQ(read.GetMessage(1)->GetSize(), 50);
    EXPECT_EQ(Utf8(read.GetMessage(0)->GetFont()), "Times New Roman");
}

TEST(MarqueeStoredForms, ReadMessagesFollowTheOnesHeld)
{
    AnimatedMarqueeObject source;
    source.AddMessage(Message(u"third", 0, 1, 1));
    VCClassPropertySession write(nullptr, false, false);
    // The properties are written straight into the root and read back from the same session,
    // without going through XML.
    ASSERT_TRUE(source.GetProperties(write.GetRoot()));
    AnimatedMarqueeObject target;
    target.AddMessage(Message(u"first", 0, 1, 1));
    target.AddMessage(Message(u"second", 0, 1, 1));
    // Setting properties adds to the messages already held: two plus one gives three, with the one
    // read at the end. A caller that wants to replace the list has to empty it first.
    ASSERT_TRUE(target.AnimatedMarqueeObject::SetProperties(write.GetRoot()));
    ASSERT_EQ(target.GetMessageCount(), 3);
    EXPECT_EQ(Utf8(target.GetMessage(0)->GetText()), "first");
    EXPECT_EQ(Utf8(target.GetMessage(2)->GetText()), "third");
}

TEST(HtmlFragment, ThePlaceholderShowsTheCodeTidied)
{
    // Tabs and runs of spaces shrink to one space, and white space at the start of a line
    // disappears, while the line breaks themselves stay. Empty code gives an empty text.
    const struct
    {
        const char16_t* code;
        const char16_t* shown;
    } rows[] = {
        {u"a\tb", u"a b"},
        {u"a     b", u"a b"},
        {u"<p>\r\n    <b>x</b>\r\n\t\t</p>", u"<p>\r\n<b>x</b>\r\n</p>"},
        {u"", u""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Utf8(HTMLFragmentObject::TidyCode(CString(row.code))), Utf8(CString(row.shown)));
}

TEST(HtmlFragmentStoredForms, TheOldestFormsKeepTheirCodeHeaderAndFiles)
{
    for (int schema : {0, 1, 2}) {
        SCOPED_TRACE(schema);
        // Schema 0 holds only the code, 1 adds the header and the list of files, and 2 adds the
        // raw flag. The branches must keep this order, because the reader tells the fields apart
        // only by their position.
        const QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
            HTMLFragmentObject drawable;
            drawable.DrawObject::Serialize(ar);
            int stored = schema;
            VCFF::SerializeSchema(ar, stored);
            CString code(u"<b>hi</b>"), header(u"<meta name=\"x\">");
            VCFF::Serialize(ar, code);
            if (schema >= 1) {
                VCFF::Serialize(ar, header);
                LONG count = 1;
                VCFF::Serialize(ar, count);
                // The count of 1 is followed by one empty reference. The entry still counts: the
                // reader must report one resource, not zero.
                ar.WriteObject(nullptr);
            }
            if (schema == 2) {
                bool raw = true;
                VCFF::Serialize(ar, raw);
            }
        });
        HTMLFragmentObject read;
        EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0);
        EXPECT_EQ(Utf8(read.GetCode()), "<b>hi</b>");
        // The old header field does not stay a field of its own; it is moved to the object's
        // annotations for the head of the page.
        const CString* header = read.GetAnnotationPart().FindAnnotation(HTMLFragmentObject::kHeadPlacement);
        // For schema 0 either no annotation or an empty one will do; from 1 on it must have text.
        EXPECT_EQ(header && !header->IsEmpty(), schema >= 1);
        EXPECT_EQ(read.GetAnnotationPart().GetResourceCount(), schema >= 1 ? 1 : 0);
        EXPECT_EQ(read.GetInsertRaw(), schema == 2);
    }
}

TEST(HtmlFragmentStoredForms, CodeAndInsertRawSurviveBothFormsAndCopies)
{
    HTMLFragmentObject fragment;
    // The code contains angle brackets and quotes, characters that need escaping in XML, so the
    // comparison also covers them.
    fragment.SetCode(CString(u"<script>document.title='x'</script>"));
    fragment.SetInsertRaw(true);
    HTMLFragmentObject read;
    ArchiveRoundTrip([&](CArchive& ar) { fragment.Serialize(ar); }, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(read.GetCode(), fragment.GetCode());
    EXPECT_TRUE(read.GetInsertRaw());
    std::unique_ptr<HTMLFragmentObject> copy = PropertyRoundTrip<HTMLFragmentObject>(fragment, false);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetCode(), fragment.GetCode());
    EXPECT_TRUE(copy->GetInsertRaw());
    std::unique_ptr<DrawObject> clone(fragment.Clone());
    auto* cloned = dynamic_cast<HTMLFragmentObject*>(clone.get());
    ASSERT_TRUE(cloned);
    EXPECT_EQ(cloned->GetCode(), fragment.GetCode());
    EXPECT_TRUE(cloned->GetInsertRaw());
}

namespace {
// A GIF of the program's own pictures, linked or embedded.
Kernel::CPtr<AnimatedGIFResource> ProgramGif(bool embed, const QString& name = QStringLiteral("15201"))
{
    // The path starts from the folder named in the environment. The null check is needed because
    // getenv returns null for an unset variable; the failure message then prints the path that was
    // tried.
    const char* data = std::getenv("TESSARY_TEST_DATA");
    const QString path = QString::fromLocal8Bit(data ? data : "") + "/../../resources/pictures/" + name + ".gif";
    Kernel::CPtr<AnimatedGIFResource> gif(new AnimatedGIFResource);
    EXPECT_TRUE(gif->Create(CString(path), embed, nullptr)) << path.toStdString();
    return gif;
}
} // namespace

TEST(AnimatedGif, ThePictureGivesTheSizeAndTheDescription)
{
    Kernel::CPtr<AnimatedGIFResource> linked = ProgramGif(false);
    AnimatedGIFObject object(linked.get());
    EXPECT_EQ(object.GetSize(), CSize(linked->GetWidth(), linked->GetHeight()));
    // The size is in pixels and the default size in document units, 750 to the pixel: a picture 40
    // pixels wide would give 30000.
    EXPECT_EQ(object.GetDefaultSize(), CSize(linked->GetWidth() * 750, linked->GetHeight() * 750));
    EXPECT_EQ(Utf8(object.GetDescription()), "15201 - Linked Animated GIF");
    AnimatedGIFObject embedded(ProgramGif(true).get());
    EXPECT_EQ(Utf8(embedded.GetDescription()), "15201 - Animated GIF");

    // A resource that was never loaded has no frame to measure, so the object falls back to 100 by
    // 100 pixels instead of an empty size.
    Kernel::CPtr<AnimatedGIFResource> empty(new AnimatedGIFResource);
    AnimatedGIFObject frameless(empty.get());
    EXPECT_EQ(frameless.GetSize(), CSize(100, 100));
}

TEST(AnimatedGif, ConnectorsJoinItAtTheMiddlesOfItsSides)
{
    Kernel::CPtr<AnimatedGIFResource> gif = ProgramGif(true);
    AnimatedGIFObject object(gif.get());
    const CRect box(object.GetBBox(true));
    ASSERT_EQ(object.GetDefaultPortCount(), 4);
    std::vector<CPoint> ports;
    // The positions are gathered first and then searched, so the test does not depend on the order
    // of the ports. The box is the base box, the same coordinates the ports use.
    for (int i = 0; i < object.GetPortCount(); ++i)
        ports.push_back(object.GetPort(i)->GetPosition());
    const CPoint centre = box.CenterPoint();
    for (const CPoint& side : {CPoint(centre.x, box.top), CPoint(centre.x, box.bottom), CPoint(box.left, centre.y),
                               CPoint(box.right, centre.y)})
        EXPECT_NE(std::find(ports.begin(), ports.end(), side), ports.end()) << side.x << "," << side.y;
}

TEST(AnimatedGif, OnlyAnotherAnimatedGifReplacesThePicture)
{
    Kernel::CPtr<AnimatedGIFResource> first = ProgramGif(true);
    AnimatedGIFObject object(first.get());
    // A plain file resource is refused: the call returns null and the object keeps its picture. On
    // success it returns the object itself, so callers can tell the two cases apart.
    Kernel::CPtr<FileResource> still(new FileResource);
    EXPECT_EQ(object.ReplaceResource(still.get()), nullptr);
    EXPECT_EQ(object.GetResource(), first.get());
    // This is loaded from the same file but is a separate resource, so comparing addresses shows
    // that the exchange really took place.
    Kernel::CPtr<AnimatedGIFResource> second = ProgramGif(true);
    EXPECT_EQ(object.ReplaceResource(second.get()), &object);
    EXPECT_EQ(object.GetResource(), second.get());
}

TEST(AnimatedGif, AWarpObjectAroundItBendsItsFrame)
{
    constexpr LONG px = 750;
    // In pixels the picture covers 10 to 110 across and 10 to 90 down. The bitmap is 120 by 100,
    // which leaves a margin of 10 on each side for the bend.
    const CRect place(10 * px, 10 * px, 110 * px, 90 * px);
    // Draws into a fresh bitmap at 96 dots per inch and returns the image in a fixed format, so
    // two drawings can be compared pixel by pixel.
    auto draw = [](DrawObject& object) {
        VorelGDI::CBitmapRC rc(120, 100, 32, false, 96);
        object.Render(rc);
        return rc.GetBitmap()->GetImage().convertToFormat(QImage::Format_ARGB32);
    };
    Kernel::CPtr<AnimatedGIFResource> gif = ProgramGif(true);
    AnimatedGIFObject plain(gif.get());
    plain.FitToRect(place, false);
    const QImage straight = draw(plain);
    // Drawn alone, nothing bends it.
    EXPECT_TRUE(plain.GetWarpedBBox().IsRectEmpty());
    EXPECT_FALSE(plain.IsFrameStale());

    // The inner object shares the resource and the rectangle of the plain one, so the warp is the
    // only thing that can make the two drawings differ.
    auto* inner = new AnimatedGIFObject(gif.get());
    inner->FitToRect(place, false);
    WarpObject warp;
    warp.AppendChild(inner);
    warp.CreateMesh(1, 1);
    warp.ApplyEnvelopeStyle(WarpObject::IdReattachMeshWarp + V2DEnvelopeStyle::Bridge);
    // The bent frame depends on a bitmap warp from the mesh; without one the checks below would
    // have nothing to look at.
    ASSERT_TRUE(warp.GetMesh()->GetBitmapWarp());
    const QImage bent = draw(warp);
    ASSERT_FALSE(inner->GetWarpedBBox().IsRectEmpty());
    // A straight rectangle needs four corner points. More than four means that the outline follows
    // the curve.
    EXPECT_GT(inner->GetWarpedOutline().size(), 4u);
    int differing = 0;
    for (int y = 0; y < bent.height(); ++y)
        for (int x = 0; x < bent.width(); ++x)
            differing += bent.pixel(x, y) != straight.pixel(x, y) ? 1 : 0;
    // The drawing has 12000 pixels. Asking for more than 200 different ones keeps a few changed
    // edge pixels from passing as a bend.
    EXPECT_GT(differing, 200);

    // A changed mesh drops the bent frame; the next drawing bends it again.
    VorelGDI::CWarpMesh mesh = *warp.GetMesh();
    // The change is made to a copy and given back through SetMesh, the call that has to drop the
    // bent frame. The empty box right after it shows that this happens at once and not at the next
    // drawing.
    mesh.SetFromV2DEnvelopeStyle(V2DEnvelopeStyle::Wave);
    warp.SetMesh(&mesh);
    EXPECT_TRUE(inner->GetWarpedBBox().IsRectEmpty());
    draw(warp);
    EXPECT_FALSE(inner->GetWarpedBBox().IsRectEmpty());

    // Another picture in the same place is bent afresh, not drawn as the
    // bend of the first.
    const QImage first = draw(warp);
    inner->SetAnimatedGIF(ProgramGif(true, QStringLiteral("15202")).get());
    EXPECT_TRUE(inner->IsFrameStale());
    // The object is fitted to the same rectangle again after the change of picture, so both bends
    // cover the same area and the images differ because of the picture.
    inner->FitToRect(place, false);
    const QImage second = draw(warp);
    EXPECT_FALSE(inner->IsFrameStale());
    EXPECT_NE(first, second);
}

TEST(AnimatedGifStoredForms, EverySchemaKeepsThePicture)
{
    Kernel::CPtr<AnimatedGIFResource> gif = ProgramGif(true);
    // The two schemas store the picture differently: 2 writes the resource itself in place, while
    // 4 writes a pair of the resource and an output, empty here.
    for (int schema : {2, 4}) {
        SCOPED_TRACE(schema);
        // The object's ports name it: the written and the read object are
        // mapped to the same place in the archive.
        const QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
            AnimatedGIFObject drawable;
            ar.MapObject(&drawable);
            // Only the base part comes from the class. It refers back to the object through its
            // ports, so the object has to be in the archive's map before this call.
            drawable.DrawObject::Serialize(ar);
            int stored = schema;
            VCFF::SerializeSchema(ar, stored);
            if (schema <= 2) {
                gif->Serialize(ar);
            } else {
                ResourceOutputPair pair(Kernel::CPtr<VorelGDI::DocResource>(gif.get()), nullptr);
                pair.Serialize(ar);
            }
        });
        AnimatedGIFObject read;
        EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) {
                      ar.MapObject(&read);
                      read.Serialize(ar);
                  }),
                  0);
        ASSERT_TRUE(read.GetResource());
        // The read object has a resource of its own, so the width is compared and not the address.
        // The assertion before it guards the access.
        EXPECT_EQ(read.GetResource()->GetWidth(), gif->GetWidth());
    }
    AnimatedGIFObject object(gif.get());
    std::unique_ptr<AnimatedGIFObject> copy = PropertyRoundTrip<AnimatedGIFObject>(object, false);
    ASSERT_TRUE(copy);
    ASSERT_TRUE(copy->GetResource());
    EXPECT_EQ(copy->GetResource()->GetWidth(), gif->GetWidth());
}

TEST(JavaArchiveClasses, EveryClassEntryIsListedWithDotsForFolders)
{
    for (bool descriptors : {false, true}) {
        SCOPED_TRACE(descriptors);
        QStringList classes;
        EXPECT_TRUE(ReadJavaArchiveClassList(
            MakeJavaArchive({QStringLiteral("META-INF/MANIFEST.MF"), QStringLiteral("pkg/Main.class"),
                             QStringLiteral("Clock.CLASS")},
                            descriptors),
            classes));
        // The manifest is left out, the slash of the folder becomes a dot, and the ending is
        // matched without regard to case but kept as written. The order is that of the archive.
        EXPECT_EQ(classes, (QStringList{QStringLiteral("pkg.Main.class"), QStringLiteral("Clock.CLASS")}));
    }
    // Cut short: the names met so far stay.
    QByteArray cut = MakeJavaArchive({QStringLiteral("A.class"), QStringLiteral("B.class")});
    // The first place "B.class" occurs is the name in that entry's local header. Cutting two bytes
    // before it leaves the header incomplete, while the entry of A.class is whole.
    cut.truncate(cut.indexOf("B.class") - 2);
    QStringList partial;
    // A false result does not mean an empty list: the names found before the break are kept.
    // Callers have to look at both.
    EXPECT_FALSE(ReadJavaArchiveClassList(cut, partial));
    EXPECT_EQ(partial, QStringList{QStringLiteral("A.class")});
    QStringList none;
    EXPECT_FALSE(ReadJavaArchiveClassList(QByteArray("not a zip"), none));
    EXPECT_TRUE(none.isEmpty());
}

namespace {
// A stand-in for the browser layer: a picture of the asked size, counted.
struct CountingRenderer
{
    int calls = 0;
    CountingRenderer()
    {
        // The installed function keeps the address of this object to count its calls, so the
        // object has to stay where it is for as long as the function is installed.
        HostedPreviews::InstallRenderer([this](const QString&, int width, int height, bool twoPass, bool&) {
            ++calls;
            EXPECT_TRUE(twoPass);
            // The picture has exactly the size asked for, and its single colour is never checked;
            // the tests look only at whether a preview exists and how often one was made.
            QImage image(width, height, QImage::Format_ARGB32);
            image.fill(Qt::red);
            Kernel::CPtr<VorelGDI::BitmapResource> picture(new VorelGDI::BitmapResource);
            picture->Attach(Kernel::CPtr<VorelGDI::CBitmap>(new VorelGDI::CLtBitmap(image)), true);
            return picture;
        });
    }
    // Installing an empty function removes the one that refers to this object, which would
    // otherwise outlive it and reach later tests.
    ~CountingRenderer() { HostedPreviews::InstallRenderer({}); }
};

// The setting belongs to the whole program, not to one object, so a test that switches it off has
// to switch it on again.
void SetHostedPreviews(bool on)
{
    GetAppAttributes()->Set(CString(u"Hosted Object Previews"), on);
}
} // namespace

TEST(WebServiceObject, AFixedWidthStaysWhateverTheTransformSays)
{
    // A number in the shape is a width or height in pixels and fixes that side: 300 * 750 = 225000
    // units and 100 * 750 = 75000. A side given as ANY follows the rectangle, 150000 by 90000, and
    // reports that it can be resized.
    const struct
    {
        const char16_t* shape;
        bool resizeWidth, resizeHeight;
        LONG width, height;
    } rows[] = {
        {u"300,ANY", false, true, 225000, 90000},
        {u"ANY,ANY", true, true, 150000, 90000},
        {u"ANY,100", true, false, 150000, 75000},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(Utf8(CString(row.shape)));
        IWebServiceObject service;
        service.SetShape(CString(row.shape));
        service.FitToRect(CRect(0, 0, 150000, 90000), true);
        service.RecalcBoundingBoxes();
        EXPECT_EQ(service.HasWidth(), row.resizeWidth);
        EXPECT_EQ(service.HasHeight(), row.resizeHeight);
        EXPECT_EQ(service.GetBBox(true).Width(), row.width);
        EXPECT_EQ(service.GetBBox(true).Height(), row.height);
    }
}

TEST(WebServiceObject, APreviewIsMadeOnceAndNeverWithPreviewsOff)
{
    CountingRenderer renderer;
    SetHostedPreviews(true);
    IWebServiceObject service;
    service.SetShape(CString(u"ANY,ANY"));
    service.FitToRect(CRect(0, 0, 75000, 37500), true);
    service.UpdatePreview(0, true);
    ASSERT_TRUE(service.GetPreview());
    EXPECT_EQ(renderer.calls, 1);
    service.UpdatePreview(0, true);
    EXPECT_EQ(renderer.calls, 1) << "a second update without an invalidation builds nothing";
    // The preview is not copied: a clone starts without one and has to build its own.
    std::unique_ptr<DrawObject> copy(service.Clone());
    EXPECT_FALSE(static_cast<IWebServiceObject*>(copy.get())->GetPreview());

    service.InvalidatePreview(0);
    EXPECT_FALSE(service.GetPreview());
    SetHostedPreviews(false);
    // The preview was dropped just before, so a new one would be due. With the setting off the
    // renderer must not be called, and the count stays at 1.
    service.UpdatePreview(0, true);
    EXPECT_FALSE(service.GetPreview());
    EXPECT_EQ(renderer.calls, 1);
    SetHostedPreviews(true);
}

TEST(WebServiceObjectStoredForms, EverySchemaAndBothForms)
{
    IWebServiceObject service;
    service.SetTarget(CString(u"http://127.0.0.1/s?id=1"));
    service.SetName(CString(u"Counter"));
    service.SetShape(CString(u"88,31"));
    service.SetNeedsReplacement(true);
    IWebServiceObject read;
    ArchiveRoundTrip([&](CArchive& ar) { service.Serialize(ar); }, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(read.GetTarget(), service.GetTarget());
    // Once a service has a name, that name serves as its type name.
    EXPECT_EQ(Utf8(read.GetTypeName()), "Counter");
    EXPECT_EQ(read.GetShape(), service.GetShape());
    EXPECT_TRUE(read.GetNeedsReplacement());
    // Neither flag is set by the test: a service comes back transparent and without a border,
    // where a plain frame comes back with one.
    EXPECT_TRUE(read.GetTransparent());
    EXPECT_FALSE(read.GetBorder());
    std::unique_ptr<IWebServiceObject> copy = PropertyRoundTrip<IWebServiceObject>(service, false);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetTarget(), service.GetTarget());
    EXPECT_TRUE(copy->GetNeedsReplacement());
    // This switch is static and affects every service object. While it is on, the property form
    // does not carry the replacement mark over, although the source has it.
    IWebServiceObject::SetTemplateAuthoring(true);
    std::unique_ptr<IWebServiceObject> authored = PropertyRoundTrip<IWebServiceObject>(service, false);
    // The switch goes back before the assertion below, which leaves the test on failure and would
    // otherwise leave it on for later tests.
    IWebServiceObject::SetTemplateAuthoring(false);
    ASSERT_TRUE(authored);
    EXPECT_FALSE(authored->GetNeedsReplacement());
    EXPECT_EQ(Utf8(IWebServiceObject::BuildSchemeString(nullptr)), "ffffff,ffffff,ffffff,ffffff");
}

TEST(SoundObject, TheDisplayTypeGivesThePictureAndTheCapabilities)
{
    SoundObject sound;
    sound.SetDisplayType(MediaIcon2);
    sound.SetIsLoop(true);
    sound.SetSoundUrl(CString(u"http://example.com/a.mp3"));
    sound.SetIsSoundUrl(true);
    std::unique_ptr<SoundObject> copy = PropertyRoundTrip<SoundObject>(sound, false);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetDisplayType(), MediaIcon2);
    EXPECT_TRUE(copy->GetIsLoop() && copy->GetIsSoundUrl());
    EXPECT_EQ(copy->GetSoundUrl(), sound.GetSoundUrl());
    // Comparing addresses shows that the copy uses the shared built-in picture for its display
    // type, not a second one loaded from the stored data.
    EXPECT_EQ(copy->GetIconResource(), GetSoundPlaceholderBitmap(MediaIcon2).get()) << "the built-in second icon";
    EXPECT_TRUE(sound.SuitsFixedGraphic() && sound.CapabilityC());
    // The same object changes its answers with the display type, so code must ask again after a
    // change and not keep an earlier answer.
    sound.SetDisplayType(MediaInlineStartOnLoad);
    EXPECT_FALSE(sound.SuitsFixedGraphic() || sound.CapabilityC()) << "an inline player is no group graphic";
    EXPECT_EQ(Utf8(LoadResString(sound.GetExportPrefixId())), "snd_");
}

TEST(SoundObject, APictureReplacesTheIconAndAFileTheSound)
{
    Kernel::CPtr<FileResource> tune(new FileResource);
    tune->SetFileName(CString(u"/music/tune.mp3"));
    SoundObject sound(tune.get(), nullptr);
    ASSERT_EQ(sound.GetSoundFile(), tune.get());
    // The description uses the file's title without its folder, followed by the kind of object.
    EXPECT_EQ(Utf8(sound.GetDescription()), "tune.mp3 - Sound");
    Kernel::CPtr<VorelGDI::BitmapResource> picture(new VorelGDI::BitmapResource);
    // The kind of resource decides where it goes: a bitmap replaces the icon and a file replaces
    // the sound. Each call returns the object, and the icon set here does not touch the sound
    // file.
    EXPECT_EQ(sound.ReplaceResource(picture.get()), &sound);
    EXPECT_EQ(sound.GetIconResource(), picture.get());
    Kernel::CPtr<FileResource> other(new FileResource);
    EXPECT_EQ(sound.ReplaceResource(other.get()), &sound);
    EXPECT_EQ(sound.GetSoundFile(), other.get());
    SoundObject read;
    ArchiveRoundTrip([&](CArchive& ar) { sound.Serialize(ar); }, [&](CArchive& ar) { read.Serialize(ar); });
    // Only the presence of both parts is checked here, since reading creates new resources with
    // other addresses.
    EXPECT_TRUE(read.GetSoundFile());
    EXPECT_TRUE(read.GetIconResource());
}

TEST(WebPageObjectGeometry, OnlyAppletsAndMarqueesCanBeWarped)
{
    IFrameObject frame;
    HTMLFragmentObject fragment;
    AnimatedGIFObject gif;
    IWebServiceObject service;
    JavaAppletObject applet;
    AnimatedMarqueeObject marquee;
    // The page objects are split by whether the command accepts them directly. An animated GIF is
    // refused here although it can be bent as the child of a warp object, as the test above shows.
    for (DrawObject* object : std::vector<DrawObject*>{&frame, &fragment, &gif, &service})
        EXPECT_FALSE(WarpCmd::CanWarp(*object)) << object->GetRuntimeClass()->m_lpszClassName;
    for (DrawObject* object : std::vector<DrawObject*>{&applet, &marquee})
        EXPECT_TRUE(WarpCmd::CanWarp(*object)) << object->GetRuntimeClass()->m_lpszClassName;
}

// A scheme change makes a hosted service page again only where the site
// shows those pages in its scheme; elsewhere the picture already made is
// kept.
TEST(WebServiceObject, ASchemeChangeRemakesThePreviewOnlyWithSchemeMatch)
{
    CountingRenderer renderer;
    SetHostedPreviews(true);
    for (const bool match : {false, true}) {
        SCOPED_TRACE(match ? "scheme match" : "no scheme match");
        DocumentFixture fixture;
        DornelDoc& document = fixture.GetDocument();
        // The flag is set on the document before the service is added and the first preview is
        // made, so both passes differ in nothing else.
        document.GetKeyValues().m_bVwrSchemeMatch = match;
        auto* service = new IWebServiceObject;
        service->SetShape(CString(u"ANY,ANY"));
        service->FitToRect(CRect(0, 0, 75000, 37500), true);
        document.GetSpreadOfPage(1)->GetNextLayer()->AddObject(service, true);
        service->UpdatePreview(0, true);
        ASSERT_TRUE(service->GetPreview());
        // The renderer is shared by the two passes, so the count is taken after the first preview.
        // In the first pass it is 1 and stays 1; in the second it is 2 and rises to 3.
        const int before = renderer.calls;

        EffectsVisitor::RefreshColours(&document);
        // With the match on, the refresh itself has to drop the preview; with it off, the preview
        // has to survive the refresh.
        EXPECT_EQ(service->GetPreview() == nullptr, match);
        // Made again at once, not after the usual delay.
        service->UpdatePreview(0, false);
        EXPECT_TRUE(service->GetPreview());
        EXPECT_EQ(renderer.calls, before + (match ? 1 : 0));
    }
}

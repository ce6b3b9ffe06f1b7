// Every class whose property form lists each property once for both
// directions, through one table: what a default leaves out, what a
// write-all pass writes, what a missing key reads as with and without
// filling defaults, and that changed values come back.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "commands/objects/DropShadowParams.h"
#include "commands/objects/FeatherParams.h"
#include "commands/objects/ReflectionParams.h"
#include "model/Border.h"
#include "model/DrawObject.h"
#include "model/LayerInfo.h"
#include "model/WrapOutline.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAtt.h"
#include "model/styles/ObStyleCategory.h"
#include "model/webinfo/AnchorInfo.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebSiteDirectoryConnection.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/VCCryptoID.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/RoundTrip.h"

namespace {

// One row of the table that drives the three parameterized tests. The closures hide the concrete
// class, so the tests work through IPropHandler alone. The key lists state where a class departs
// from the plain rule: a default is left out, and a missing key keeps the object's value unless
// the pass fills defaults.
struct ExchangeCase
{
    const char* name;
    // Returns a fresh object at each call. The tests change and read into their objects, so they
    // must not share one.
    std::function<std::unique_ptr<IPropHandler>()> make;
    // Gives every listed key a value other than its default.
    std::function<void(IPropHandler&)> change;
    // Through the XML text into a new object of the class; null if refused.
    std::function<std::unique_ptr<IPropHandler>(IPropHandler&)> roundTrip;
    // The value keys the exchange lists.
    std::vector<const char16_t*> keys;
    // Keys written even when they hold the default.
    std::vector<const char16_t*> alwaysWritten = {};
    // Keys that a missing value resets even when the pass does not fill
    // defaults (options whose absence means the default, a value replaced
    // as a whole).
    std::vector<const char16_t*> resetWhenMissing = {};
    // Keys whose reader fills a default other than a new object's value,
    // so a new object writes them (kept as they are: the stored form
    // depends on it).
    std::vector<const char16_t*> readerDefaultDiffers = {};
};

// Builds the row for class T and leaves the three exception lists empty for the caller to fill. T
// must be named at the call, since it cannot be deduced from a lambda passed as a std::function.
// It needs a default constructor and IPropHandler as a base.
template <typename T>
ExchangeCase Case(const char* name, std::function<void(T&)> change, std::vector<const char16_t*> keys)
{
    ExchangeCase c;
    c.name = name;
    c.make = [] { return std::unique_ptr<IPropHandler>(new T); };
    // The typed change is wrapped to fit the common signature. The cast is by reference, so an
    // object of another class throws std::bad_cast instead of going unchanged.
    c.change = [change](IPropHandler& object) { change(dynamic_cast<T&>(object)); };
    c.roundTrip = [](IPropHandler& object) -> std::unique_ptr<IPropHandler> {
        // Chosen at compile time: a class with a static GetThisClass takes the shared round trip,
        // and for the others that call is never compiled.
        if constexpr (requires { T::GetThisClass(); }) {
            return PropertyRoundTrip<T>(object, false);
        } else {
            // Held only inside another object's node: its own properties.
            VCClassPropertySession write(nullptr, false, false);
            // The properties go straight into the root of one session, through XML text, and into
            // the root of a second one. The copy thus sees only what survived as text.
            object.GetProperties(write.GetRoot());
            VCClassPropertySession read(nullptr, false, false);
            VCPropertyXml::Read(VCPropertyXml::Write(*write.GetRoot()), *read.GetRoot());
            auto copy = std::make_unique<T>();
            if (!copy->SetProperties(read.GetRoot()))
                return nullptr;
            return copy;
        }
    };
    c.keys = std::move(keys);
    return c;
}

// Tells whether the key is in the list by its characters. The view matters: comparing the bare
// pointers would only tell whether two literals share an address.
bool Contains(const std::vector<const char16_t*>& keys, const char16_t* key)
{
    for (const char16_t* k : keys) {
        if (std::u16string_view(k) == key)
            return true;
    }
    return false;
}

// Turns a key into a narrow string that SCOPED_TRACE can print.
std::string Text(const char16_t* key)
{
    return CString(key).ToQString().toStdString();
}

// The written value of each key as text ("-" when the key is not written).
struct Written
{
    // Writes the object out once, at construction. The tests rely on this as a record: they take
    // one, alter the same object, and then compare a second one with the first. With writesAll
    // set, defaults are written too.
    Written(IPropHandler& object, bool writesAll) : session(nullptr, writesAll, false)
    {
        object.GetProperties(session.GetRoot());
    }
    // The number of the variant's type goes in front of the text, so the same text held as two
    // different types compares as unequal. A written value contains a colon and so cannot be
    // mistaken for the "-" of a missing key.
    std::string Of(const char16_t* key) const
    {
        CVariant value;
        if (!session.GetRoot()->GetValue(CString(key), value))
            return "-";
        CString text;
        value.ToString(text);
        return std::to_string(static_cast<int>(value.GetType())) + ":" + text.ToQString().toStdString();
    }
    bool Has(const char16_t* key) const { return Of(key) != "-"; }
    // The whole node as text. Comparing it also covers keys that a row of the table does not list.
    std::string Xml() const { return VCPropertyXml::Write(*session.GetRoot()).toStdString(); }

    // Mutable so that the const readers above can ask the session for its root node.
    mutable VCClassPropertySession session;
};

// Reads the object from an empty node.
bool ReadNothing(IPropHandler& object, bool fillsDefaults)
{
    // Nothing is put into the node, so every key is missing for the reader. The last flag alone
    // decides whether it fills in defaults.
    VCClassPropertySession session(nullptr, false, fillsDefaults);
    return object.SetProperties(session.GetRoot());
}

// The table of classes. A change must move each listed key away from its default, or the key would
// be left out of the written node and the test of changed values would fail. To add a class, add a
// row, start with empty exception lists, and name only the keys that really depart from the rule.
std::vector<ExchangeCase> Cases()
{
    std::vector<ExchangeCase> cases;
    cases.push_back(Case<LayerInfo>(
        "LayerInfo",
        [](LayerInfo& o) {
            // The name is set as well but has no entry among the keys, so the checks made key by
            // key do not look at it.
            o.SetName(CString(u"Back"));
            o.SetVisible(false);
            o.SetPrintable(false);
            o.SetLocked(true);
            o.SetPrimaryLayer(false);
            o.SetColour(0x123456);
            o.SetMasterpageVisible(false);
        },
        {u"Visible", u"Printable", u"Locked", u"IsPrimaryLayer", u"Colour", u"MasterpageVisible"}));
    cases.push_back(Case<AnchorInfo>(
        "AnchorInfo",
        [](AnchorInfo& o) {
            o.SetIncludeAnchorInNav(true);
            o.SetAnchorTitle(CString(u"Top"));
            o.SetSeparatorBefore(true);
            o.SetSeparatorAfter(true);
            o.SetNavDescription(CString(u"Back to the top"));
        },
        {u"IncludeAnchorInNav", u"AnchorTitle", u"SeparatorBefore", u"SeparatorAfter", u"NavDescription"}));
    {
        ExchangeCase c =
            Case<WebFormObjectInfo>("WebFormObjectInfo",
                                    [](WebFormObjectInfo& o) {
                                        o.SetLabelNextWebFormItem(true);
                                        o.SetImageButton(true);
                                        o.SetImageButtonAction(1);
                                        o.SetECommType(1);
                                        o.SetItemIndex(3);
                                        o.SetOption(2);
                                        o.SetRadioIndex(5);
                                    },
                                    {u"LabelNextWebFormItem", u"ImageButton", u"ImageButtonAction",
                                     u"ECommType", u"ItemIndex", u"Option", u"RadioIndex"});
        // Without these entries the test would expect the changed value 1 of both keys to survive
        // a read from an empty node that fills no defaults.
        c.resetWhenMissing = {u"ImageButtonAction", u"ECommType"};
        cases.push_back(std::move(c));
    }
    {
        ExchangeCase c = Case<WebExportInfo>(
            "WebExportInfo",
            [](WebExportInfo& o) {
                o.SetErrorFree(false);
                o.SetUseDefaultAltText(false);
                o.SetAltText(CString(u"alt"));
                o.SetTitleText(CString(u"title"));
                o.SetWebPictureOption(WebExportInfo::PictureUserName);
                o.SetOverrideJpegCompression(true);
                // This setter feeds the key Jpeg100Compression. The value 42 must differ from what
                // a new object holds and also from what the reader fills in, because the last test
                // compares against it.
                o.SetOwnJpegCompression(42);
                o.SetPictureResampleOption(2);
                o.SetTextExportOption(1);
                o.SetExcludeFromOptimisation(true);
                o.SetWebErrorAction(6);
                o.SetWebPicType(2);
                o.SetTreeOutputType(WebExportInfo::TreeSingleGraphic);
                o.SetExportTransparentPNG(0);
                o.SetUseTransparentPNGHack(1);
            },
            {u"ErrorFree", u"UseDefaultAltText", u"AltText", u"TitleText", u"WebPictureOption",
             u"OverrideJpegCompression", u"Jpeg100Compression", u"PictureResampleOption", u"TextExportOption",
             u"ExcludeFromOptimisation", u"WebErrorAction", u"WebPicType", u"TreeOutputType",
             u"ExportTransparentPNG", u"UseTransparentPNGHack"});
        // For this key the first test makes no claim about a plain pass, and the last test only
        // asks that a filling pass moves the value away from 42, not that it matches a new object.
        c.readerDefaultDiffers = {u"Jpeg100Compression"};
        // The keys not named here, such as ErrorFree or AltText, keep their changed values when
        // they are missing and the pass fills no defaults.
        c.resetWhenMissing = {u"WebPictureOption",     u"PictureResampleOption", u"TextExportOption",
                              u"WebPicType",           u"TreeOutputType",        u"ExportTransparentPNG",
                              u"UseTransparentPNGHack"};
        cases.push_back(std::move(c));
    }
    cases.push_back(Case<WebSiteDirectoryConnection>(
        "WebSiteDirectoryConnection",
        [](WebSiteDirectoryConnection& o) { o.SetSavedPath(CString(u"site/pages/")); }, {u"SavedPath"}));
    cases.push_back(Case<WebOutputFile>("WebOutputFile",
                                        [](WebOutputFile& o) {
                                            o.SetSavedPath(CString(u"site/images/"));
                                            o.SetName(CString(u"logo.png"));
                                        },
                                        {u"SavedPath", u"Name"}));
    {
        ExchangeCase c = Case<Border>("Border",
                                      [](Border& o) {
                                          o.SetWidth(1500);
                                          o.SetStyle(3);
                                          o.SetDesignWidth(40);
                                          // The two names differ on purpose: when the side name is
                                          // missing, the last test expects "corner" in its place,
                                          // which could not be told from a kept value if both were
                                          // the same.
                                          o.SetCornerName(CString(u"corner"));
                                          o.SetSideName(CString(u"side"));
                                          o.SetAlign(2);
                                          o.SetScalable(true);
                                          o.SetDrawnBeforeFill(true);
                                      },
                                      {u"width", u"style", u"designWidth", u"cornerName", u"sideName",
                                       u"align", u"scalable", u"drawnBeforeFill"});
        c.alwaysWritten = {u"width"};
        // A filling read need not bring the width back to that of a new border. It only has to
        // differ from the 1500 set above.
        c.readerDefaultDiffers = {u"width"};
        // A missing side name is the corner name.
        c.resetWhenMissing = {u"sideName"};
        cases.push_back(std::move(c));
    }
    {
        ExchangeCase c = Case<WrapOutline>("WrapOutline",
                                           [](WrapOutline& o) {
                                               o.SetWrapStyle(1);
                                               o.SetWrapToSide(2);
                                               // Four different widths under the single key
                                               // Borders, so a mix-up of two sides would change the
                                               // text that is compared.
                                               o.SetBorders(10, 20, 30, 40);
                                           },
                                           {u"WrapStyle", u"WrapToSide", u"Borders"});
        // An outline read from an empty node goes back to its defaults as a whole, even in a pass
        // that fills none.
        c.resetWhenMissing = c.keys;
        cases.push_back(std::move(c));
    }
    cases.push_back(
        Case<DropShadowParams>("DropShadowParams",
                               [](DropShadowParams& o) {
                                   o.SetOn(false);
                                   // The fractions used here, such as 9.5, 0.125 and 0.375, are
                                   // exact in binary, so going through text adds no rounding to
                                   // the comparison.
                                   o.SetDistance(9.5);
                                   o.SetAngle(10);
                                   o.SetShearX(0.25);
                                   o.SetShearY(0.5);
                                   o.SetScaleX(2);
                                   o.SetScaleY(3);
                                   o.SetColour(0x0000FF);
                                   o.SetIntensity(0.125);
                                   o.SetOpacity(0.375);
                                   o.SetBlur(3);
                                   o.SetLock(2);
                                   o.SetForceRegenerate(true);
                               },
                               {u"On", u"Distance", u"Angle", u"ShearX", u"ShearY", u"ScaleX", u"ScaleY",
                                u"Colour", u"Intensity", u"Opacity", u"Blur", u"Lock", u"ForceRegenerate"}));
    {
        ExchangeCase c = Case<FeatherParams>("FeatherParams",
                                             [](FeatherParams& o) {
                                                 o.SetOn(false);
                                                 o.SetOpacity(0.25);
                                                 o.SetBlur(2);
                                                 o.SetForceRegenerate(true);
                                             },
                                             {u"On", u"Opacity", u"Blur", u"ForceRegenerate"});
        // Here a new object writes every listed key even in a plain pass. The change must
        // therefore differ from the written default, not just cause the key to appear.
        c.alwaysWritten = c.keys;
        cases.push_back(std::move(c));
    }
    {
        ExchangeCase c = Case<ReflectionParams>("ReflectionParams",
                                                [](ReflectionParams& o) {
                                                    o.SetOn(false);
                                                    o.SetOpacity(0.25);
                                                    o.SetHeight(0.5);
                                                    o.SetForceRegenerate(true);
                                                },
                                                {u"On", u"Opacity", u"Height", u"ForceRegenerate"});
        // As with the feather, all listed keys are written even at their defaults, in contrast to
        // the drop shadow, which leaves them out.
        c.alwaysWritten = c.keys;
        cases.push_back(std::move(c));
    }
    cases.push_back(Case<ObStyle>("ObStyle",
                                  [](ObStyle& o) {
                                      o.SetLabel(CString(u"Heading"));
                                      o.SetEdited(true);
                                      o.SetTemporary(true);
                                      o.SetPreviewStyle(4);
                                  },
                                  {u"Label", u"Edited", u"Temp", u"PreviewStyle"}));
    // A single setter and a single key: the kind id set here is looked for under AttBool.
    cases.push_back(Case<ObStyleAtt>("ObStyleAtt", [](ObStyleAtt& o) { o.SetKindId(5); }, {u"AttBool"}));
    cases.push_back(Case<ObStyleCategory>("ObStyleCategory",
                                          [](ObStyleCategory& o) {
                                              o.SetName(CString(u"Mine"));
                                              o.SetEdited(true);
                                              o.SetOrder(3);
                                          },
                                          {u"name", u"edited", u"order"}));
    cases.push_back(Case<DrawObject>(
        "DrawObject",
        [](DrawObject& o) {
            o.SetTransform(V2DLtGeneral(V2DLtTranslate(1000, 2000)));
            // Unequal components, here and in the size and translation, make a swap of the two
            // axes visible in the compared text.
            o.SetScale(V2DLtScale(2, 0.5));
            o.SetSize(CSize(300, 400));
            o.SetClipFeather(5);
            o.SetLabel(CString(u"Logo"));
            o.SetLocked(true);
            o.SetAnchorName(CString(u"top"));
            o.SetIsMergeField(true);
            o.SetIsFrameObject(true);
            o.SetNoScale(true);
            o.SetFrameAlignment(7);
            o.SetOutlineApply(5);
            o.SetAttachedToBottom(true);
            o.SetPossStickiness(3);
            o.SetStickiness(1);
            o.SetMergeField(CString(u"Name"));
            o.SetObjectID(CString(u"obj_7"));
            // One call covers the four WriteId keys. The numbers are nonzero and all different, so
            // each key leaves its default and an exchanged pair would be noticed.
            o.SetWriteIds(1, 2, 3, 4);
            // The object's present outline is handed back to it as a custom one. That is enough to
            // change IsCustomWrapOutline, whatever the outline looks like.
            o.SetCustomWrapOutline(o.GetWrapOutline());
            o.SetCropToWrap(true);
        },
        {u"Transform",          u"Scale",          u"Size",          u"IsCustomWrapOutline", u"IsCropToWrap",
         u"ClipFeather",        u"Label",          u"Locked",        u"AnchorName",          u"IsMergeField",
         u"IsFrameObject",      u"NoScale",        u"ScaleToFitMax", u"FrameAlignment",      u"OutlineApply",
         u"IsAttachedToBottom", u"PossStickiness", u"Stickiness",    u"MergeField",          u"ObjectID",
         u"WriteIdObject",      u"WriteIdColumn",  u"WriteIdRow",    u"WriteIdCell"}));
    return cases;
}

// Names the case in failure messages.
void PrintTo(const ExchangeCase& c, std::ostream* out)
{
    *out << c.name;
}

// The fixture has no state of its own. Each test builds its objects from the row it gets, so tests
// and rows do not affect each other.
class PropertyExchangeRoundTripTest : public ::testing::TestWithParam<ExchangeCase>
{
};

// Writes a new object twice. In the plain pass a key must appear exactly when it is listed as
// always written: Visible of LayerInfo must be absent, On of FeatherParams present. In the full
// pass each listed key must appear.
TEST_P(PropertyExchangeRoundTripTest, DefaultsAreLeftOutUnlessAllAreWritten)
{
    const ExchangeCase& c = GetParam();
    auto object = c.make();
    const Written some(*object, false);
    const Written all(*object, true);
    for (const char16_t* key : c.keys) {
        SCOPED_TRACE(Text(key));
        // For these keys a new object's value is not the reader's default, so the rule for leaving
        // out defaults says nothing about them.
        if (!Contains(c.readerDefaultDiffers, key)) {
            EXPECT_EQ(some.Has(key), Contains(c.alwaysWritten, key));
        }
        EXPECT_TRUE(all.Has(key));
    }
}

// Checks the table as well as the classes: a key whose value the change leaves at its default is
// reported here by name.
TEST_P(PropertyExchangeRoundTripTest, ChangedValuesAreWrittenAndComeBack)
{
    const ExchangeCase& c = GetParam();
    auto defaults = c.make();
    auto object = c.make();
    c.change(*object);
    const Written before(*defaults, false);
    const Written written(*object, false);
    for (const char16_t* key : c.keys) {
        SCOPED_TRACE(Text(key));
        EXPECT_TRUE(written.Has(key));
        // For a key left out by default this compares a value with "-". For one that is always
        // written it compares two values, which catches a change that sets the default again.
        EXPECT_NE(written.Of(key), before.Of(key));
    }
    auto read = c.roundTrip(*object);
    // A refused read gives null, and the next line would dereference it, so the test has to stop
    // here.
    ASSERT_TRUE(read);
    // Both sides are written in full, so a value that came back as the default differs from the
    // original in its text instead of just being absent.
    EXPECT_EQ(Written(*read, true).Xml(), Written(*object, true).Xml());
}

// Reads a changed object from an empty node, once filling defaults and once not, and compares each
// key with its value before the read or with that of a new object. For LayerInfo, Locked goes back
// to its default in the first pass and stays changed in the second.
TEST_P(PropertyExchangeRoundTripTest, MissingKeysTakeTheDefaultOnlyWhenThePassFillsDefaults)
{
    const ExchangeCase& c = GetParam();
    auto defaults = c.make();
    const Written expectedDefaults(*defaults, true);
    for (const bool fills : {true, false}) {
        SCOPED_TRACE(fills ? "filling defaults" : "not filling defaults");
        auto object = c.make();
        c.change(*object);
        // Has to be taken before the read, which alters this same object. Both records use the
        // full pass so that a key at its default still has a value to compare.
        const Written changed(*object, true);
        ASSERT_TRUE(ReadNothing(*object, fills));
        const Written after(*object, true);
        for (const char16_t* key : c.keys) {
            SCOPED_TRACE(Text(key));
            const bool resets = fills || Contains(c.resetWhenMissing, key);
            // The row's name is compared as a std::string, since two char pointers would be
            // compared by address. When defaults are filled, the corner name is reset too, so the
            // side name then follows the general rule below.
            if (c.name == std::string("Border") && std::u16string_view(key) == u"sideName" && !fills)
                // The side name falls back on the corner name, itself kept.
                EXPECT_EQ(after.Of(key), changed.Of(u"cornerName"));
            else if (resets && Contains(c.readerDefaultDiffers, key))
                EXPECT_NE(after.Of(key), changed.Of(key));
            else
                EXPECT_EQ(after.Of(key), resets ? expectedDefaults.Of(key) : changed.Of(key));
        }
    }
}

// The row's name becomes the last part of the test's name, so names must be unique and made of
// letters, digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Classes, PropertyExchangeRoundTripTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<ExchangeCase>& info) { return info.param.name; });

} // namespace

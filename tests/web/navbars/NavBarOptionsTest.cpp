// Navigation-bar options: the text each type publishes for each method,
// how a list joins same-named variables and checks their methods, how a
// tree becomes one object literal, and the stored forms of every type.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "document/IDocumentHost.h"
#include "model/forms/NameValueList.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebExportWarningList.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "support/RoundTrip.h"
#include "web/navbars/options/INavBarExporter.h"
#include "web/navbars/options/NavBarScriptText.h"
#include "web/navbars/options/ScriptNavBarOptionArray.h"
#include "web/navbars/options/ScriptNavBarOptionBackground.h"
#include "web/navbars/options/ScriptNavBarOptionBool.h"
#include "web/navbars/options/ScriptNavBarOptionBorder.h"
#include "web/navbars/options/ScriptNavBarOptionColour.h"
#include "web/navbars/options/ScriptNavBarOptionCombo.h"
#include "web/navbars/options/ScriptNavBarOptionCursor.h"
#include "web/navbars/options/ScriptNavBarOptionFixedStyle.h"
#include "web/navbars/options/ScriptNavBarOptionFontCombo.h"
#include "web/navbars/options/ScriptNavBarOptionHR.h"
#include "web/navbars/options/ScriptNavBarOptionImage.h"
#include "web/navbars/options/ScriptNavBarOptionInt.h"
#include "web/navbars/options/ScriptNavBarOptionList.h"
#include "web/navbars/options/ScriptNavBarOptionMarginPadding.h"
#include "web/navbars/options/ScriptNavBarOptionOpacity.h"
#include "web/navbars/options/ScriptNavBarOptionPixelLength.h"
#include "web/navbars/options/ScriptNavBarOptionResourceFile.h"
#include "web/navbars/options/ScriptNavBarOptionRolloverBorder.h"
#include "web/navbars/options/ScriptNavBarOptionRolloverPadding.h"
#include "web/navbars/options/ScriptNavBarOptionSeparator.h"
#include "web/navbars/options/ScriptNavBarOptionSlidingDoors.h"
#include "web/navbars/options/ScriptNavBarOptionString.h"
#include "web/navbars/options/ScriptNavBarOptionSwitch.h"
#include "web/navbars/options/ScriptNavBarOptionTextDecoration.h"
#include "web/navbars/options/ScriptNavBarOptionTextStyle.h"
#include "web/navbars/options/ScriptNavBarOptionTree.h"
#include "web/navbars/options/ScriptNavBarOptionTreeRoot.h"
#include "web/navbars/options/ScriptNavBarOptionUnderline.h"
#include "web/navbars/values/ScriptNavBarBorder.h"
#include "web/navbars/values/ScriptNavBarHR.h"
#include "web/navbars/values/ScriptNavBarTextStyle.h"

namespace {

using Method = ScriptNavBarExportMethod;

// The text goes through QString to UTF-8, so it can be compared with plain literals and a failure
// prints readable text.
std::string S(const CString& text)
{
    return text.ToQString().toStdString();
}

// Installs itself as the document host for as long as it lives. The destructor sets the host to
// null and does not put back an earlier one, so two of these must not overlap. The tests therefore
// create one for a whole test or one for each pass of a loop.
class WizardHost : public IDocumentHost
{
public:
    explicit WizardHost(bool wizard) : m_bWizard(wizard) { IDocumentHost::Set(this); }
    ~WizardHost() override { IDocumentHost::Set(nullptr); }
    bool IsWizardMode() const override { return m_bWizard; }
    bool IsTemplateMode() const override { return false; }
    CString GetAuthorNameSetting() const override { return CString(); }
    int AskSaveOverOtherVersion(bool) override { return 2; }

private:
    bool m_bWizard;
};

// Publishes every picture as images/<title> and records what it was asked.
class RecordingExporter : public INavBarExporter
{
public:
    WebExportWarningList& GetWarnings() override { return warnings; }
    // The answer does not depend on the picture passed in, so the text an option publishes around
    // the URL can be compared with a fixed string.
    CString ExportPicture(VorelGDI::DocResource*, const WebExportInfo&, int width, int height, const WebEditCommand*,
                          CString& requested, bool& renamed) override
    {
        lastWidth = width;
        lastHeight = height;
        requested = CString(u"a.png");
        renamed = false;
        return CString(u"images/a.png");
    }
    CString ExportResourceFile(VorelGDI::DocResource*) override { return CString(u"movie.swf"); }
    CString GetPageUrl(const CString& outputPath) override { return outputPath; }
    // The prefix differs from GetPageUrl, which returns its path unchanged. That difference shows
    // whether an option asked for a URL as seen from the page or from the style sheet:
    // "images/a.png" becomes "../images/a.png".
    CString GetCssFileUrl(const CString& outputPath) override { return u"../" + outputPath; }

    // Filled through GetWarnings() during a write and read directly by the mixed-methods test
    // afterwards.
    WebExportWarningList warnings;
    int lastWidth = -1;
    int lastHeight = -1;
};

VorelGDI::CRGBColour Red()
{
    return VorelGDI::CRGBColour(255, 0, 0);
}

VorelGDI::CRGBColour Blue()
{
    return VorelGDI::CRGBColour(0, 0, 255);
}

// By default there is no exporter and no movie, which is enough for options whose text comes from
// their own value. Options that publish a file get an exporter from the tests that need one.
CString Published(const ScriptNavBarOption& option, bool flash = false, INavBarExporter* exporter = nullptr)
{
    return option.GetExportValue(exporter, flash, nullptr);
}

// The option stored in a list, through the XML text, and read back.
std::unique_ptr<ScriptNavBarOptionList> ListRoundTrip(const ScriptNavBarOptionList& list, bool writesAll)
{
    // Only the writing session takes writesAll. The reading session is the same for both forms, so
    // one reader has to cope with a full and a shortened text.
    VCClassPropertySession write(nullptr, writesAll, false);
    // GetProperties is not const, hence the cast. The list is meant to be stored here, not
    // changed.
    const_cast<ScriptNavBarOptionList&>(list).GetProperties(write.GetRoot());
    VCClassPropertySession read(nullptr, false, false);
    VCPropertyXml::Read(VCPropertyXml::Write(*write.GetRoot()), *read.GetRoot());
    auto back = std::make_unique<ScriptNavBarOptionList>();
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot stand
    // in a function that returns one.
    EXPECT_TRUE(back->SetProperties(read.GetRoot()));
    return back;
}

// The XML text of the list's stored form.
QString StoredText(const ScriptNavBarOptionList& list)
{
    // This is the form ListRoundTrip makes with writesAll false. The tests edit the returned text
    // and hand it to a reader, to see how unexpected stored names are taken.
    VCClassPropertySession write(nullptr, false, false);
    const_cast<ScriptNavBarOptionList&>(list).GetProperties(write.GetRoot());
    return QString::fromUtf8(VCPropertyXml::Write(*write.GetRoot()));
}

// The result of SetProperties is dropped, so this suits texts whose outcome is seen in the options
// read. A test that needs the verdict itself has to open its own session.
std::unique_ptr<ScriptNavBarOptionList> ReadList(const QString& xml)
{
    VCClassPropertySession read(nullptr, false, false);
    VCPropertyXml::Read(xml.toUtf8(), *read.GetRoot());
    auto back = std::make_unique<ScriptNavBarOptionList>();
    back->SetProperties(read.GetRoot());
    return back;
}

// The setter runs last, so it can override what was set before it. Without one the option keeps
// its type's default value, which several rows rely on. The caller owns the returned option.
template <typename T> T* Make(Method method, const std::function<void(T&)>& set = {})
{
    auto* option = new T;
    option->SetName(CString(u"v"));
    option->SetDescription(CString(u"Value"));
    option->SetExportMethod(method);
    // An empty std::function converts to false; calling it would throw.
    if (set)
        set(*option);
    return option;
}

} // namespace

TEST(NavBarScriptText, EveryTextIsEscapedSoScriptReadsItBackWhole)
{
    // A quote, a backslash, a line end or "</" can neither end the string
    // nor the script element around it.
    const struct
    {
        const char16_t* text;
        const char* quoted;
    } rows[] = {
        {u"it's", "'it\\x27s'"},
        {u"a\\b\"c", "'a\\x5Cb\\x22c'"},
        {u"line\r\nend", "'line\\x0D\\x0Aend'"},
        {u"</script><b>", "'\\x3C/script\\x3E\\x3Cb\\x3E'"},
        {u"plain text-1.2", "'plain text-1.2'"},
    };
    // In the expected texts "\\x27" stands for four characters of script, not for a quote. "\r\n"
    // turns into two separate escapes, while the slash in "</script>" stays because escaping "<"
    // already breaks up the closing tag.
    for (const auto& row : rows)
        EXPECT_EQ(S(JsQuote(CString(row.text))), row.quoted) << S(CString(row.text));
    // The JSON form puts double quotes around the text and writes "+" as %2B, while a double quote
    // inside still becomes \x22.
    EXPECT_EQ(S(JsonQuote(CString(u"a+b\""))), "\"a%2Bb\\x22\"");
    // An identifier can stand bare as a member name. "x-y" would read as a subtraction and "var"
    // is a reserved word, so both are quoted.
    EXPECT_EQ(S(ScriptMemberName(CString(u"main"))), "main");
    EXPECT_EQ(S(ScriptMemberName(CString(u"x-y"))), "'x-y'");
    EXPECT_EQ(S(ScriptMemberName(CString(u"var"))), "'var'");
}

TEST(NavBarScriptText, WrappingAndStylePropertiesFollowTheMethod)
{
    // The wrapping follows from what each method's text is: JS yields name and value pairs that
    // need braces to form an object, and CSS yields declarations that need quotes to form a script
    // string. The remaining four methods pass the text through unchanged.
    EXPECT_EQ(S(WrapExportValue(Method::JS, CString(u"x"))), "{x}");
    EXPECT_EQ(S(WrapExportValue(Method::CSS, CString(u"x"))), "'x'");
    for (Method method : {Method::Normal, Method::CSSFile, Method::Flash, Method::FlashVars})
        EXPECT_EQ(S(WrapExportValue(method, CString(u"x"))), "x");
    NameValueList list;
    list.AppendValue(CString(u"color"), CString(u"red"));
    list.AppendValue(CString(u"cursor"), CString(u"pointer"));
    // In the CSSFile form each declaration ends with its own semicolon. In the JS form the pairs
    // are separated by commas with none after the last, so the result fits between braces. Normal
    // has no style form and gives an empty text.
    EXPECT_EQ(S(FormatStyleProperties(Method::CSSFile, list)), "color:red;cursor:pointer;");
    EXPECT_EQ(S(FormatStyleProperties(Method::JS, list)), "'color':'red','cursor':'pointer'");
    EXPECT_EQ(S(FormatStyleProperties(Method::Normal, list)), "");
    // A number is passed here, not a Method. 7 answers with the text of Normal instead of an empty
    // one.
    EXPECT_EQ(S(GetExportMethodText(7)), "Normal");
    EXPECT_EQ(S(GetExportMethodText(2)), "CSS in JS");
}

TEST(NavBarOptions, EachTypePublishesItsValueByMethod)
{
    // Several rows capture this colour by reference and run only in the loop below, so it has to
    // outlive the table.
    const VorelGDI::CRGBColour red = Red();
    const struct
    {
        const char* what;
        // A function instead of a finished option, so that nothing is allocated until the row runs
        // and the loop can own and free each option in turn.
        std::function<ScriptNavBarOption*()> make;
        // Asks for the text used inside a movie, which is separate from Method::Flash. Red under
        // Method::Flash gives 'ff0000' without the flag and '0xff0000' with it. Under CSS the flag
        // makes no difference.
        bool flash;
        const char* published;
    } rows[] = {
        {"bool normal", [] { return Make<ScriptNavBarOptionBool>(Method::Normal, [](auto& o) { o.SetValue(true); }); },
         false, "true"},
        {"bool flashvars", [] { return Make<ScriptNavBarOptionBool>(Method::FlashVars); }, false, "'0'"},
        {"colour css", [&] { return Make<ScriptNavBarOptionColour>(Method::CSS, [&](auto& o) { o.SetColour(&red); }); },
         false, "color:#ff0000;"},
        {"colour js", [&] { return Make<ScriptNavBarOptionColour>(Method::JS, [&](auto& o) { o.SetColour(&red); }); },
         false, "'color':'#ff0000'"},
        {"colour flash", [&] { return Make<ScriptNavBarOptionColour>(Method::Flash, [&](auto& o) { o.SetColour(&red); }); },
         false, "'ff0000'"},
        {"colour normal", [&] { return Make<ScriptNavBarOptionColour>(Method::Normal, [&](auto& o) { o.SetColour(&red); }); },
         false, "'#ff0000'"},
        {"colour normal in a movie",
         [&] { return Make<ScriptNavBarOptionColour>(Method::Normal, [&](auto& o) { o.SetColour(&red); }); }, true,
         "'0xff0000'"},
        {"colour flash in a movie",
         [&] { return Make<ScriptNavBarOptionColour>(Method::Flash, [&](auto& o) { o.SetColour(&red); }); }, true,
         "'0xff0000'"},
        {"colour css in a movie",
         [&] { return Make<ScriptNavBarOptionColour>(Method::CSS, [&](auto& o) { o.SetColour(&red); }); }, true,
         "color:#ff0000;"},
        {"combo", [] {
             CStringArray values;
             values.Add(CString(u"one"));
             values.Add(CString(u"two"));
             values.Add(CString(u"three"));
             // A combo publishes the index of its choice and not the text: index 2 gives 2, not
             // "three".
             return new ScriptNavBarOptionCombo(CString(u"v"), CString(), false, true, Method::Normal, values, 2);
         }, false, "2"},
        {"cursor css", [] { return Make<ScriptNavBarOptionCursor>(Method::CSS, [](auto& o) { o.SetCursorType(3); }); },
         false, "cursor:pointer;"},
        {"cursor normal", [] { return Make<ScriptNavBarOptionCursor>(Method::Normal, [](auto& o) { o.SetCursorType(3); }); },
         false, "'pointer'"},
        {"cursor out of table", [] { return Make<ScriptNavBarOptionCursor>(Method::JS, [](auto& o) { o.SetCursorType(9); }); },
         false, "'cursor':'auto'"},
        {"font normal", [] { return Make<ScriptNavBarOptionFontCombo>(Method::Normal); }, false, "'Arial'"},
        {"int flashvars", [] {
             // FlashVars values are quoted even when they are numbers, so 7 becomes '7'. The Flash
             // row after this one publishes the same 7 bare.
             return new ScriptNavBarOptionInt(CString(u"v"), CString(), false, true, Method::FlashVars, 7, 0, 10);
         }, false, "'7'"},
        {"int flash", [] { return new ScriptNavBarOptionInt(CString(u"v"), CString(), false, true, Method::Flash, 7, 0, 10); },
         false, "7"},
        {"opacity css", [] { return new ScriptNavBarOptionOpacity(CString(u"v"), CString(), false, true, Method::CSS, 5); },
         false, "opacity:0.05;filter:alpha(opacity='5');"},
        {"opacity normal", [] { return new ScriptNavBarOptionOpacity(CString(u"v"), CString(), false, true, Method::Normal, 5); },
         false, "5"},
        {"pixels css", [] {
             // Under CSS and JS the length carries its unit and the name of its style property.
             // The two forms spell that name differently: font-size in a declaration, fontSize as
             // a script member.
             return new ScriptNavBarOptionPixelLength(CString(u"v"), CString(), false, true, Method::CSS, 12, 0, 50, 25, true);
         }, false, "font-size:12px;"},
        {"pixels js", [] {
             return new ScriptNavBarOptionPixelLength(CString(u"v"), CString(), false, true, Method::JS, 12, 0, 50, 25, true);
         }, false, "'fontSize':'12px'"},
        {"pixels bare", [] {
             // With the last argument false, Normal publishes a plain number that script can
             // calculate with.
             return new ScriptNavBarOptionPixelLength(CString(u"v"), CString(), false, true, Method::Normal, 12, 0, 50, 0, false);
         }, false, "12"},
        {"pixels with px", [] {
             // With the last argument true the unit is added, and the text then has to be quoted
             // because 12px is no valid script value.
             return new ScriptNavBarOptionPixelLength(CString(u"v"), CString(), false, true, Method::Normal, 12, 0, 50, 0, true);
         }, false, "'12px'"},
        {"margin two lengths", [] {
             // The four lengths are given as top, right, bottom, left. Here 5 equals 5 and 10
             // equals 10 on opposite sides, so two lengths are enough.
             return new ScriptNavBarOptionMarginPadding(CString(u"v"), CString(), false, true, Method::CSS, 0, 5, 10, 5, 10);
         }, false, "margin:5px 10px;"},
        {"margin four lengths", [] {
             // Right and left are both 2, but top 1 and bottom 3 differ. All four lengths are then
             // written; the three-length shorthand of CSS is not used.
             return new ScriptNavBarOptionMarginPadding(CString(u"v"), CString(), false, true, Method::CSS, 0, 1, 2, 3, 2);
         }, false, "margin:1px 2px 3px 2px;"},
        {"padding one length normal", [] {
             // Four equal lengths shrink to one. The 1 before them selects padding where the rows
             // above pass 0 for margin, but Normal publishes the length without a property name.
             return new ScriptNavBarOptionMarginPadding(CString(u"v"), CString(), false, true, Method::Normal, 1, 4, 4, 4, 4);
         }, false, "'4px'"},
        {"padding flash", [] {
             // The same padding under Flash gives an empty text, which makes a list leave the
             // option out.
             return new ScriptNavBarOptionMarginPadding(CString(u"v"), CString(), false, true, Method::Flash, 1, 4, 4, 4, 4);
         }, false, ""},
        {"string", [] {
             return new ScriptNavBarOptionString(CString(u"v"), CString(), false, true, Method::Normal,
                                                 CString(u"Tom's \"bar\"\n"));
         }, false, "'Tom\\x27s \\x22bar\\x22\\x0A'"},
        {"decoration off", [] { return Make<ScriptNavBarOptionTextDecoration>(Method::CSS); }, false, ""},
        {"decoration none", [] { return Make<ScriptNavBarOptionTextDecoration>(Method::CSSFile, [](auto& o) { o.SetValue(true, 1); }); },
         false, "text-decoration:none;"},
        {"decoration js", [] { return Make<ScriptNavBarOptionTextDecoration>(Method::JS, [](auto& o) { o.SetValue(true, 1); }); },
         false, "'textDecoration':'none'"},
        {"decoration two lines", [] { return Make<ScriptNavBarOptionTextDecoration>(Method::CSS, [](auto& o) { o.SetValue(true, 10); }); },
         false, "text-decoration:underline line-through;"},
        {"fixed styles css", [] {
             // The list is gone once the lambda returns, while the option is published later. The
             // row therefore relies on the option holding its own copy.
             NameValueList styles;
             styles.AppendValue(CString(u"float"), CString(u"left"));
             styles.AppendValue(CString(u"clear"), CString(u"both"));
             return new ScriptNavBarOptionFixedStyle(CString(u"v"), CString(), true, true, Method::CSS, styles);
         }, false, "float:left;clear:both;"},
        {"fixed styles js", [] {
             NameValueList styles;
             styles.AppendValue(CString(u"float"), CString(u"left"));
             styles.AppendValue(CString(u"clear"), CString(u"both"));
             // The same pairs in the same order as in the CSS row, now as quoted script members.
             return new ScriptNavBarOptionFixedStyle(CString(u"v"), CString(), true, true, Method::JS, styles);
         }, false, "'float':'left','clear':'both'"},
        {"background unset", [] { return Make<ScriptNavBarOptionBackground>(Method::CSS); }, false, ""},
        {"background colour", [&] {
             // With nothing but a colour set, the shorthand holds the colour alone and no repeat
             // or position. The background option without a value, one row up, publishes nothing
             // at all.
             ScriptNavBarBackground value(&red);
             return new ScriptNavBarOptionBackground(CString(u"v"), CString(), false, true, Method::CSS, &value);
         }, false, "background:#ff0000;"},
        {"background colour js", [&] {
             ScriptNavBarBackground value(&red);
             return new ScriptNavBarOptionBackground(CString(u"v"), CString(), false, true, Method::JS, &value);
         }, false, "'background':'#ff0000'"},
        {"border uniform", [] {
             const VorelGDI::CRGBColour black(0, 0, 0);
             // One style, width and colour for all four sides, so the single border shorthand will
             // do.
             ScriptNavBarBorder value(NavBarBorder_solid, 1, &black);
             return new ScriptNavBarOptionBorder(CString(u"v"), CString(), false, true, Method::CSS, &value);
         }, false, "border:1px solid #000000;"},
        {"border uniform js", [] {
             const VorelGDI::CRGBColour black(0, 0, 0);
             ScriptNavBarBorder value(NavBarBorder_solid, 1, &black);
             return new ScriptNavBarOptionBorder(CString(u"v"), CString(), false, true, Method::JS, &value);
         }, false, "'border':'1px solid #000000'"},
        {"border one side differs", [] {
             ScriptNavBarBorder value(NavBarBorder_solid, 1, nullptr);
             // Side 2 is the bottom, counting from 0 at the top and going clockwise. One differing
             // width is enough to make the option write out all four sides. The null colour
             // appears as "transparent".
             value.SetWidth(2, 3);
             return new ScriptNavBarOptionBorder(CString(u"v"), CString(), false, true, Method::CSS, &value);
         }, false,
         "border-top:1px solid transparent;border-right:1px solid transparent;border-bottom:3px solid transparent;"
         "border-left:1px solid transparent;"},
        {"underline", [] {
             const VorelGDI::CRGBColour black(0, 0, 0);
             ScriptNavBarBorder value(NavBarBorder_solid, 2, &black);
             // The value is a whole border, yet only its bottom side is published, as
             // borderBottom.
             return new ScriptNavBarOptionUnderline(CString(u"v"), CString(), false, true, Method::JS, &value);
         }, false, "'borderBottom':'2px solid #000000'"},
        {"rule right", [] {
             ScriptNavBarHR rule;
             // Right alignment shows in two places: in text-align, and in the margin, whose
             // automatic left side pushes the rule to the right.
             rule.SetAlign(NavBarRule_right);
             return new ScriptNavBarOptionHR(CString(u"v"), CString(), false, true, Method::CSS, &rule);
         }, false, "border:none 0;border-top:1px solid transparent;height:1px;width:100%;text-align:right;margin:5px 0 5px auto;"},
        {"text style order", [&] {
             ScriptNavBarTextStyle style;
             // Weight is set before colour, yet colour is published first. The order comes from
             // the option type and not from the calls.
             style.SetWeight(true, 1);
             style.SetColour(true, &red);
             return new ScriptNavBarOptionTextStyle(CString(u"v"), CString(), false, true, Method::CSS, &style, 0xffff);
         }, false, "color:#ff0000;font-weight:bold;"},
        {"text style normal", [&] {
             ScriptNavBarTextStyle style;
             style.SetWeight(true, 1);
             // The weight is set, but a text style has no Normal form, so the result is empty.
             return new ScriptNavBarOptionTextStyle(CString(u"v"), CString(), false, true, Method::Normal, &style, 0xffff);
         }, false, ""},
        {"resource without export", [] { return Make<ScriptNavBarOptionResourceFile>(Method::CSS); }, false, "null"},
    };
    for (const auto& row : rows) {
        // Takes ownership of what the row made, so each option is freed before the next one is
        // built.
        std::unique_ptr<ScriptNavBarOption> option(row.make());
        EXPECT_EQ(S(Published(*option, row.flash)), row.published) << row.what;
    }
}

TEST(NavBarOptions, PicturesArePublishedThroughTheExporter)
{
    RecordingExporter exporter;
    // The counted pointer keeps the picture alive for every row and for the resource option after
    // the loop, which are given the bare pointer.
    Kernel::CPtr<VorelGDI::DocResource> picture(new VorelGDI::DocResource);
    const struct
    {
        int property;
        Method method;
        // Without a picture, list-style-image still publishes "none" under both methods tried,
        // which turns a bullet off explicitly.
        bool withPicture;
        const char* published;
    } rows[] = {
        {ScriptNavBarOptionImage::Background, Method::CSS, true,
         "background:url('images/a.png') no-repeat scroll right center;"},
        {ScriptNavBarOptionImage::BackgroundImage, Method::CSS, true, "background-image:url('images/a.png');"},
        {ScriptNavBarOptionImage::BackgroundImage, Method::CSSFile, true, "background-image:url('../images/a.png');"},
        {ScriptNavBarOptionImage::ListStyleImage, Method::JS, false, "'listStyleImage':'none'"},
        {ScriptNavBarOptionImage::ListStyleImage, Method::CSS, false, "list-style-image:none;"},
        {ScriptNavBarOptionImage::BackgroundImage, Method::Normal, true, "'images/a.png'"},
    };
    for (const auto& row : rows) {
        // A fresh option for each row, so a picture set by one row cannot carry over into the
        // next.
        ScriptNavBarOptionImage option;
        option.SetExportMethod(row.method);
        option.SetExportProperty(row.property);
        if (row.withPicture)
            option.SetImageResource(picture.get());
        EXPECT_EQ(S(Published(option, false, &exporter)), row.published) << row.property;
    }
    ScriptNavBarOptionResourceFile movie;
    // With an exporter but no resource the result is an empty quoted string. Without an exporter
    // the same kind of option publishes null, as the last row of the by-method table shows.
    EXPECT_EQ(S(Published(movie, false, &exporter)), "''");
    movie.SetResource(picture.get());
    EXPECT_EQ(S(Published(movie, false, &exporter)), "'movie.swf'");
}

TEST(NavBarOptions, TypeNamesAndValueTexts)
{
    CStringArray values;
    values.Add(CString(u"one"));
    values.Add(CString(u"two"));
    values.Add(CString(u"three"));
    ScriptNavBarOptionCombo combo(CString(u"v"), CString(), false, true, Method::Normal, values, 2);
    EXPECT_EQ(S(combo.GetTypeName()), "Combo: one | two | three");
    EXPECT_EQ(S(combo.GetValueText()), "three");
    // One past the last of three entries. The value text is then empty; the index is not moved
    // back to an entry that exists.
    combo.SetIndex(3);
    EXPECT_EQ(S(combo.GetValueText()), "");
    // Adds a second "two", which makes the entries one, two, three, two. The search has to stop at
    // the first match, index 1, and not answer 3.
    values.Add(CString(u"two"));
    ScriptNavBarOptionCombo twice(CString(u"v"), CString(), false, true, Method::Normal, values, 0);
    EXPECT_EQ(twice.FindValue(CString(u"two")), 1);

    ScriptNavBarOptionColour colour;
    colour.SetExportMethod(Method::CSS);
    // The property in brackets appears for an exported CSS option. Once the option is no longer
    // exported the type name stands alone.
    EXPECT_EQ(S(colour.GetTypeName()), "Colour (color)");
    colour.SetExported(false);
    EXPECT_EQ(S(colour.GetTypeName()), "Colour");
    // A colour option with no colour set shows as "transparent" and not as an empty text.
    EXPECT_EQ(S(colour.GetValueText()), "transparent");

    ScriptNavBarOptionOpacity opacity;
    EXPECT_EQ(S(opacity.GetValueText()), "50%");
    EXPECT_EQ(opacity.GetExportMethod(), Method::CSS);
    // The third argument marks the option hidden, which the display label shows after the
    // description. The limits 1 and 9 become part of the type name.
    ScriptNavBarOptionInt number(CString(u"n"), CString(u"Count"), true, true, Method::Normal, 3, 1, 9);
    EXPECT_EQ(S(number.GetTypeName()), "Int(1 to 9)");
    EXPECT_EQ(S(number.GetDisplayLabel()), "Count (**HIDDEN**)");
    ScriptNavBarOptionSlidingDoors doors;
    EXPECT_EQ(S(doors.GetValueText()), ";");
    ScriptNavBarOptionRolloverPadding padding(CString(u"a"), CString(u"a:hover"), CString(), false, true,
                                              Method::CSS, 10, 4, 2, 1);
    // The second pair shows the rollover shift as it was given, 2 and 1, and not the paddings that
    // result from it.
    EXPECT_EQ(S(padding.GetValueText()), "(10pix, 4pix); (2pix, 1pix)");
    ScriptNavBarOptionArray undefined;
    // An array without a base option has no element type to name.
    EXPECT_EQ(S(undefined.GetTypeName()), "Undefined array");
    ScriptNavBarOptionTextDecoration decoration;
    // Switched off, the decoration does not keep the 6 it was given: it reads back as 1, and the
    // value text says that nothing is set.
    decoration.SetValue(false, 6);
    EXPECT_EQ(decoration.GetDecoration(), 1);
    EXPECT_EQ(S(decoration.GetValueText()), "(not set)");
}

TEST(NavBarOptionList, JoinsSameNamedVariablesAndWritesEachMethodWhereItBelongs)
{
    // The host is kept out of wizard mode so that the warnings of the mixed-methods test play no
    // part here.
    WizardHost wizard(false);
    ScriptNavBarOptionList list;
    list.Append(new ScriptNavBarOptionBool(CString(u"vertical"), CString(), false, true, Method::Normal, true));
    list.Append(new ScriptNavBarOptionCursor(CString(u"cursorStyle"), CString(), false, true, Method::CSS, 3));
    const VorelGDI::CRGBColour red = Red();
    const VorelGDI::CRGBColour blue = Blue();
    // Three options share the name "js" and end up in one object. The first gives color, the
    // second backgroundColor, and the third has no colour and publishes nothing, so it must not
    // leave a comma behind.
    list.Append(new ScriptNavBarOptionColour(CString(u"js"), CString(), false, true, Method::JS, 0, &red, true, false));
    list.Append(new ScriptNavBarOptionColour(CString(u"js"), CString(), false, true, Method::JS, 1, &blue, true, false));
    list.Append(new ScriptNavBarOptionColour(CString(u"js"), CString(), false, true, Method::JS, 0, nullptr, true, true));
    list.Append(new ScriptNavBarOptionCursor(CString(u".bar a"), CString(), false, true, Method::CSSFile, 3));
    // The only option of this selector publishes nothing, so the style sheet must not receive an
    // empty ".empty{}" rule.
    list.Append(new ScriptNavBarOptionColour(CString(u".empty"), CString(), false, true, Method::CSSFile, 0, nullptr,
                                             true, true));
    list.Append(new ScriptNavBarOptionBool(CString(u"fv"), CString(), false, true, Method::FlashVars, true));
    // Not exported, so it may appear in none of the three outputs.
    list.Append(new ScriptNavBarOptionBool(CString(u"off"), CString(), true, false, Method::Normal, true));
    CString script;
    CString css;
    NameValueList flashVars;
    // One pass fills all three outputs, and the method of each variable picks the place: CSSFile
    // goes to the style sheet text, FlashVars to the name and value list, and the others to the
    // script.
    list.WriteExport(script, css, flashVars, nullptr, false, false, nullptr);
    EXPECT_EQ(S(script), "'vertical':true,'cursorStyle':'cursor:pointer;',"
                         "'js':{'color':'#ff0000','backgroundColor':'#0000ff'}");
    EXPECT_EQ(S(css), ".bar a{cursor:pointer;}\r\n");
    // The quotes belong to the stored value, since FlashVars publishes true as '1' with its
    // quotes.
    EXPECT_EQ(S(flashVars.GetValue(CString(u"fv"))), "'1'");
    EXPECT_EQ(flashVars.GetCount(), 1);
}

TEST(NavBarOptionList, MixedMethodsWarnOnlyInWizardModeWithAnExporter)
{
    const struct
    {
        bool wizard;
        bool exporter;
        int warnings;
    } rows[] = {{true, true, 2}, {false, true, 0}, {true, false, 0}};
    for (const auto& row : rows) {
        // Created inside the loop, so each row sets the mode afresh and its destructor clears the
        // host before the next row sets its own.
        WizardHost host(row.wizard);
        RecordingExporter exporter;
        ScriptNavBarOptionList list;
        list.Append(new ScriptNavBarOptionString(CString(u"color"), CString(), false, true, Method::Normal,
                                                 CString(u"red")));
        // Same name as the string above but another method, which is the mix the exporter is
        // warned about.
        list.Append(new ScriptNavBarOptionCursor(CString(u"color"), CString(), false, true, Method::CSS, 1));
        CString script;
        CString css;
        NameValueList flashVars;
        // The warnings list belongs to the exporter. With a null exporter there is nowhere to
        // report to, so the last row expects none even in wizard mode.
        list.WriteExport(script, css, flashVars, row.exporter ? &exporter : nullptr, false, false, nullptr);
        // The first option's method holds for the variable.
        EXPECT_EQ(S(script), "'color':'red'cursor:default;");
        EXPECT_EQ(exporter.warnings.GetCount(), row.warnings) << row.wizard << row.exporter;
        if (row.warnings)
            EXPECT_EQ(S(exporter.warnings.GetAt(0).GetText()), "Mixed export formats for variable color");
    }
}

TEST(NavBarOptionList, QuoteModeTurnsQuotedValuesIntoDoubleQuotes)
{
    const struct
    {
        const char16_t* value;
        // 'abc' has a quote at both ends and both are exchanged. A lone quote counts as an empty
        // string. 'abc has no closing quote and is left alone, and so is the number 7.
        const char* written;
    } rows[] = {{u"'abc'", "\"abc\""}, {u"'", "\"\""}, {u"'abc", "'abc"}, {u"7", "7"}};
    for (const auto& row : rows) {
        ScriptNavBarOptionList list;
        // A fixed value is what a list joins: published as given.
        struct Fixed : ScriptNavBarOptionString
        {
            CString text;
            CString GetExportValue(INavBarExporter*, bool, const WebEditCommand*) const override { return text; }
            // Without this override a copy would be made as the base class and lose both the text
            // and the fixed answer.
            ScriptNavBarOption* Clone() const override { return new Fixed(*this); }
        };
        auto* fixed = new Fixed;
        fixed->SetName(CString(u"v"));
        fixed->text = CString(row.value);
        // The list is given a plain new object that the test does not delete.
        list.Append(fixed);
        CString script;
        CString css;
        NameValueList flashVars;
        // The sixth argument turns quote mode on. The variable's name then also stands in double
        // quotes, as JSON requires.
        list.WriteExport(script, css, flashVars, nullptr, false, true, nullptr);
        EXPECT_EQ(S(script), std::string("\"v\":") + row.written) << S(CString(row.value));
    }
}

TEST(NavBarOptionList, ConflictCheckReportsDifferingAndRepeatedNormalMethods)
{
    const struct
    {
        // A vector, because order and repetition matter: the check looks at the options that share
        // a name as one sequence.
        std::vector<std::pair<Method, bool>> options; // method, exported
        int messages;
        const char* first;
    } rows[] = {
        {{{Method::Normal, true}, {Method::CSS, true}}, 1, "The variable main.color has multiple export types.\r\n"},
        {{{Method::CSS, true}, {Method::Normal, true}, {Method::Normal, true}}, 2,
         "The variable main.color has multiple export types.\r\n"},
        {{{Method::Normal, true}, {Method::Normal, true}}, 1,
         "The variable main.color has multiple options but uses a Normal export type.\r\n"},
        {{{Method::Normal, true}, {Method::CSS, false}}, 0, ""},
        {{{Method::Flash, true}, {Method::Flash, true}}, 0, ""},
    };
    for (const auto& row : rows) {
        ScriptNavBarOptionList list;
        for (const auto& [method, exported] : row.options)
            list.Append(new ScriptNavBarOptionBool(CString(u"color"), CString(), false, exported, method, true));
        CString messages;
        // The result is true when there is no conflict. The first argument becomes the prefix of
        // the variable's name, giving main.color.
        EXPECT_EQ(list.CheckExportConflicts(CString(u"main"), messages), row.messages == 0);
        // Each message ends in one line break, so counting the breaks counts the messages.
        EXPECT_EQ(messages.ToQString().count(u"\r\n"), row.messages);
        // Compares the start of the text alone, so for the row with two messages the wording of
        // the second is not checked. For an empty expectation this compares two empty strings, and
        // the count above does the work.
        EXPECT_EQ(S(messages).substr(0, std::string(row.first).size()), row.first);
    }
}

TEST(NavBarOptionList, LookupsAndResourceFiles)
{
    ScriptNavBarOptionList list;
    list.Append(new ScriptNavBarOptionInt(CString(u"n"), CString(), false, true, Method::Normal, 4, 0, 9));
    // The same name as the integer before it. A Boolean lookup meets the integer first and gives
    // up; it does not search on for an option of the right type.
    list.Append(new ScriptNavBarOptionBool(CString(u"n"), CString(), false, true, Method::Normal, true));
    int number = 0;
    bool flag = false;
    EXPECT_TRUE(list.GetIntValue(CString(u"n"), number));
    EXPECT_EQ(number, 4);
    // The first option of the name decides, even of another type.
    EXPECT_FALSE(list.GetBoolValue(CString(u"n"), flag));
    EXPECT_FALSE(list.HasResourceFile());
    // With no resource file to detach the answer is null, and the list must stay untouched, which
    // the count confirms.
    EXPECT_EQ(list.DetachResourceFile(), nullptr);
    EXPECT_EQ(list.GetCount(), 2);
    list.Append(new ScriptNavBarOptionResourceFile);
    EXPECT_TRUE(list.HasResourceFile());
    EXPECT_TRUE(list.HasOptions(false));
    // Detaching takes the option out of the list's ownership, so the caller has to free it.
    std::unique_ptr<ScriptNavBarOptionResourceFile> detached(list.DetachResourceFile());
    EXPECT_TRUE(detached);
    EXPECT_TRUE(detached->IsHidden());
    // After the removal no integer option of this name is left to answer the lookup.
    EXPECT_TRUE(list.Remove(CString(u"n")));
    EXPECT_FALSE(list.GetIntValue(CString(u"n"), number));
}

TEST(NavBarOptions, ArraysAndSwitchesPublishTheirElementsAndChoice)
{
    const VorelGDI::CRGBColour red = Red();
    const VorelGDI::CRGBColour blue = Blue();
    // The pattern for the elements: each one is a clone of it with another colour, so method and
    // property are the same throughout.
    ScriptNavBarOptionColour base(CString(u"c"), CString(), false, true, Method::CSS, 0, nullptr, true, true);
    ScriptNavBarOptionList elements;
    // The casts give the three entries one type. Without them a braced list of two colour pointers
    // and a null has no common element type to deduce.
    for (const VorelGDI::CColour* colour : {static_cast<const VorelGDI::CColour*>(&red),
                                            static_cast<const VorelGDI::CColour*>(nullptr),
                                            static_cast<const VorelGDI::CColour*>(&blue)}) {
        auto* element = static_cast<ScriptNavBarOptionColour*>(base.Clone());
        element->SetColour(colour);
        elements.Append(element);
    }
    ScriptNavBarOptionArray array(CString(u"a"), CString(), false, true, &base, elements);
    EXPECT_EQ(array.GetExportMethod(), Method::CSS);
    // The middle element has no colour and publishes nothing. It is left out entirely, so the
    // array holds two strings with no empty one between them.
    EXPECT_EQ(S(Published(array)), "['color:#ff0000;','color:#0000ff;']");
    ScriptNavBarOptionArray noBase(CString(u"a"), CString(), false, true, nullptr, elements);
    // The elements are the same as before. Without a base option there is no method to publish
    // them by, and the text is empty.
    EXPECT_EQ(S(Published(noBase)), "");

    ScriptNavBarOptionTreeRoot choices;
    choices.SetSimple(false);
    // Each pass makes one choice of the switch. Both choices set the same variable, so the output
    // shows which group was taken.
    for (const char16_t* label : {u"Horizontal", u"Vertical"}) {
        auto* group = new ScriptNavBarOptionTree;
        group->SetDescription(CString(label));
        group->GetOptionList().Append(new ScriptNavBarOptionString(CString(u"layout"), CString(), false, true,
                                                                   Method::Normal, CString(label)));
        choices.AppendChild(group);
    }
    // Belongs to the root of the choices and not to a choice. It must not appear in the output,
    // since a switch publishes the chosen group alone.
    choices.GetOptionList().Append(new ScriptNavBarOptionBool(CString(u"rootLevel"), CString(), false, true,
                                                              Method::Normal, true));
    ScriptNavBarOptionList list;
    // Index 1 picks "Vertical". The option inside is published under its own name, layout, and the
    // name "switch" does not appear in the script.
    list.Append(new ScriptNavBarOptionSwitch(CString(u"switch"), CString(), false, true, choices, 1));
    CString script;
    CString css;
    NameValueList flashVars;
    list.WriteExport(script, css, flashVars, nullptr, false, false, nullptr);
    EXPECT_EQ(S(script), "'layout':'Vertical'");
    EXPECT_EQ(S(list.GetAt(0)->GetValueText()), "Vertical");
    // There are two choices, so 5 selects none. The switch then publishes nothing and shows an
    // empty value, and does not fall back to the first choice.
    static_cast<ScriptNavBarOptionSwitch*>(list.GetAt(0))->SetIndex(5);
    // Cleared by hand so that the text checked next can only come from the second write.
    script = CString();
    list.WriteExport(script, css, flashVars, nullptr, false, false, nullptr);
    EXPECT_EQ(S(script), "");
    EXPECT_EQ(S(list.GetAt(0)->GetValueText()), "");
}

TEST(NavBarOptions, RolloverTypesPublishTwoVariables)
{
    const struct
    {
        int x, y, dx, dy;
        const char* script;
    } rows[] = {
        {10, 4, 2, 1, "'a':'padding:4px 10px;','a:hover':'padding:5px 8px 3px 12px;'"},
        {10, 4, 0, 0, "'a':'padding:4px 10px;','a:hover':'padding:4px 10px;'"},
        {6, 6, 0, 0, "'a':'padding:6px;','a:hover':'padding:6px;'"},
    };
    // With a shift of zero the second variable is still written, equal to the first. Where x and y
    // are both 6, the two texts shrink to a single length.
    for (const auto& row : rows) {
        ScriptNavBarOptionList list;
        list.Append(new ScriptNavBarOptionRolloverPadding(CString(u"a"), CString(u"a:hover"), CString(), false, true,
                                                          Method::CSS, row.x, row.y, row.dx, row.dy));
        CString script;
        CString css;
        NameValueList flashVars;
        list.WriteExport(script, css, flashVars, nullptr, false, false, nullptr);
        EXPECT_EQ(S(script), row.script);
    }
    const VorelGDI::CRGBColour black(0, 0, 0);
    ScriptNavBarBorder normal(NavBarBorder_solid, 1, &black);
    for (Method method : {Method::CSSFile, Method::JS}) {
        ScriptNavBarOptionList list;
        // The null argument is the rollover border. It must not drop the second rule, which takes
        // over the normal border.
        list.Append(new ScriptNavBarOptionRolloverBorder(CString(u"a"), CString(u"a:hover"), CString(), false, true,
                                                         method, &normal, nullptr));
        CString script;
        CString css;
        NameValueList flashVars;
        list.WriteExport(script, css, flashVars, nullptr, false, false, nullptr);
        // The normal border serves the rollover state too; CSS in JS
        // publishes nothing.
        EXPECT_EQ(S(css), method == Method::CSSFile ? "a{border:1px solid #000000;}\r\na:hover{border:1px solid #000000;}\r\n"
                                                    : "");
        EXPECT_EQ(S(script), "");
    }
}

TEST(NavBarOptionTree, WritesOneObjectLiteralWithGroupsByName)
{
    const struct
    {
        // Decides whether the group is the first thing in the object, which shows that the
        // separator is written only between two entries.
        bool rootOption;
        // For a movie the groups are flattened: b stands beside a, and the group's name is gone.
        bool flash;
        const char16_t* groupName;
        const char* script;
    } rows[] = {
        {true, false, u"g", "{'a':true,\r\ng:{'b':1}}"},
        {false, false, u"g", "{g:{'b':1}}"},
        {true, true, u"g", "{'a':true,'b':1}"},
        // A stored group name that is no identifier cannot break the script.
        {false, false, u"x'};alert(1);//", "{'x\\x27};alert(1);//':{'b':1}}"},
    };
    for (const auto& row : rows) {
        ScriptNavBarOptionTreeRoot root;
        if (row.rootOption)
            root.GetOptionList().Append(
                new ScriptNavBarOptionBool(CString(u"a"), CString(), false, true, Method::Normal, true));
        auto* group = new ScriptNavBarOptionTree;
        // The name becomes a member name of the literal. "g" is an identifier and stays bare. The
        // last row's name is quoted and its own quote escaped, in the way ScriptMemberName and
        // JsQuote treat such text.
        group->SetName(CString(row.groupName));
        group->GetOptionList().Append(
            new ScriptNavBarOptionInt(CString(u"b"), CString(), false, true, Method::Normal, 1, 0, 9));
        root.AppendChild(group);
        CString script;
        CString css;
        NameValueList flashVars;
        root.WriteExport(script, css, flashVars, nullptr, row.flash, false, nullptr, nullptr);
        EXPECT_EQ(S(script), row.script);
    }
    ScriptNavBarOptionTreeRoot empty;
    // Starts with a text so the test can tell that a write replaces what the script held. An empty
    // tree gives an empty string and not "{}".
    CString script(u"x");
    CString css;
    NameValueList flashVars;
    empty.WriteExport(script, css, flashVars, nullptr, false, false, nullptr, nullptr);
    EXPECT_EQ(S(script), "");
    NameValueList extra;
    // Values in this list are written as they stand. A string has to bring its own quotes, as
    // 'nav1' does, while navtree stays bare and is read as a script variable.
    extra.AppendValue(CString(u"id"), CString(u"'nav1'"));
    extra.AppendValue(CString(u"tree"), CString(u"navtree"));
    // The additional pairs are enough to produce an object, even though the tree itself has no
    // options.
    empty.WriteExport(script, css, flashVars, nullptr, false, false, nullptr, &extra);
    EXPECT_EQ(S(script), "{id:'nav1',\r\ntree:navtree}");
}

TEST(NavBarOptionTree, FindsOptionsAndAnswersWhatUsersSee)
{
    ScriptNavBarOptionTreeRoot root;
    root.SetSimple(false);
    root.GetOptionList().Append(new ScriptNavBarOptionBool(CString(u"own"), CString(), false, true, Method::Normal, true));
    auto* main = new ScriptNavBarOptionTree;
    main->SetName(CString(u"main"));
    // An integer under a name that is looked up as a Boolean. The search stops here and returns
    // the default, true, and does not go on to the Boolean false in the later group.
    main->GetOptionList().Append(new ScriptNavBarOptionInt(CString(u"_SupportsNamed"), CString(), false, true,
                                                           Method::Normal, 0, 0, 1));
    main->GetOptionList().Append(new ScriptNavBarOptionColour(CString(u"color"), CString(), false, true, Method::Normal,
                                                              0, nullptr, true, false));
    // The same name as the option before it but another method, which sets up the one conflict
    // reported below.
    main->GetOptionList().Append(new ScriptNavBarOptionColour(CString(u"color"), CString(), false, true, Method::CSS, 0,
                                                              nullptr, true, false));
    root.AppendChild(main);
    auto* later = new ScriptNavBarOptionTree;
    later->SetHidden(true);
    later->GetOptionList().Append(new ScriptNavBarOptionBool(CString(u"_SupportsNamed"), CString(), false, true,
                                                             Method::Normal, false));
    root.AppendChild(later);
    // The first option of the name is an integer: the default holds.
    EXPECT_TRUE(GetTreeBoolOption(&root, CString(u"_SupportsNamed"), true));
    EXPECT_TRUE(GetTreeBoolOption(&root, CString(u"own"), false));
    // A null tree is allowed and gives the default.
    EXPECT_FALSE(GetTreeBoolOption(nullptr, CString(u"own"), false));
    // The root has no name, so the path starts with a dot. The conflict message uses the same path
    // as its prefix, hence ".main.color".
    EXPECT_EQ(S(main->GetPath()), ".main");
    CString messages;
    EXPECT_FALSE(root.CheckExportConflicts(messages));
    EXPECT_EQ(S(messages), "The variable .main.color has multiple export types.\r\n");
    EXPECT_TRUE(root.HasOptions(false));
    // Leaves the visible group empty. From here on the root's own option and the hidden group are
    // all that remains, and the two calls below differ only in whether hidden groups count.
    main->GetOptionList().Clear();
    // The root's own options and the hidden group do not count.
    EXPECT_FALSE(root.HasOptions(false));
    EXPECT_TRUE(root.HasOptions(true));

    // Clone() returns the base type, hence the cast. The pointer owns the copy.
    std::unique_ptr<ScriptNavBarOptionTree> copy(root.Clone());
    auto* copied = static_cast<ScriptNavBarOptionTreeRoot*>(copy.get());
    EXPECT_TRUE(copied->IsEqual(root));
    // Changes one value deep inside the copy. That equality is then lost shows two things: the
    // copy does not share its groups with the original, and IsEqual compares the options within
    // groups.
    static_cast<ScriptNavBarOptionBool*>(copied->GetGroupAt(1)->GetOptionList().GetAt(0))->SetValue(true);
    EXPECT_FALSE(copied->IsEqual(root));
}

TEST(NavBarOptionTree, StoredTreesAppendTheirGroupsAfterThoseHeld)
{
    ScriptNavBarOptionTreeRoot stored;
    // The flags on the root and the hidden mark on the group are set away from what other trees
    // here use, so that losing one in storage would show in IsEqual.
    stored.SetSimple(false);
    stored.SetInlineCss(true);
    auto* group = new ScriptNavBarOptionTree;
    group->SetName(CString(u"read"));
    group->SetHidden(true);
    group->GetOptionList().Append(new ScriptNavBarOptionBool(CString(u"b"), CString(), false, true, Method::Normal, true));
    stored.AppendChild(group);
    std::unique_ptr<ScriptNavBarOptionTreeRoot> back = PropertyRoundTrip<ScriptNavBarOptionTreeRoot>(stored, false);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->IsEqual(stored));

    VCClassPropertySession write(nullptr, false, false);
    stored.GetProperties(write.GetRoot());
    // This root already has a group when the stored tree is read. Reading adds to what is there,
    // so code that wants the stored tree alone has to start from a new root.
    ScriptNavBarOptionTreeRoot holder;
    auto* old = new ScriptNavBarOptionTree;
    old->SetName(CString(u"old"));
    holder.AppendChild(old);
    holder.SetProperties(write.GetRoot());
    // The two lookups by index below need both groups to be present.
    ASSERT_EQ(holder.GetGroupCount(), 2);
    EXPECT_EQ(S(holder.GetGroupAt(0)->GetName()), "old");
    EXPECT_EQ(S(holder.GetGroupAt(1)->GetName()), "read");
}

TEST(NavBarOptions, EveryTypeRoundTripsInBothStoredForms)
{
    const VorelGDI::CRGBColour red = Red();
    // The order of this list matters: further down GetAt(1) means the string and GetAt(3) the
    // Boolean. New types are best added after these four.
    ScriptNavBarOptionList list;
    list.Append(new ScriptNavBarOptionSeparator);
    // Hidden and not exported, unlike most entries here, so both flags have to survive storage and
    // cannot merely come back as the usual values.
    list.Append(new ScriptNavBarOptionString(CString(u"s"), CString(u"Text"), true, false, Method::FlashVars,
                                             CString(u"x")));
    // Value and limits are all zero, which must read back as zero even from the shorter form.
    list.Append(new ScriptNavBarOptionInt(CString(u"i"), CString(), false, true, Method::Normal, 0, 0, 0));
    list.Append(new ScriptNavBarOptionBool(CString(u"b"), CString(), false, true, Method::Normal, true));
    CStringArray entries;
    entries.Add(CString(u"one"));
    // An empty entry that is also the chosen one. It has to keep its place, or index 1 would point
    // past the end.
    entries.Add(CString());
    list.Append(new ScriptNavBarOptionCombo(CString(u"c"), CString(), false, true, Method::Normal, entries, 1));
    // One option for each of six properties, because a property is stored by name and each name
    // has to lead back to its own number.
    for (int property = 0; property < 6; ++property)
        list.Append(new ScriptNavBarOptionColour(CString(u"col"), CString(), false, true, Method::CSS, property, &red,
                                                 false, true));
    list.Append(new ScriptNavBarOptionImage);
    list.Append(new ScriptNavBarOptionSlidingDoors);
    list.Append(new ScriptNavBarOptionFontCombo(CString(u"f"), CString(), false, true, Method::CSS, CString(u"Verdana")));
    ScriptNavBarTextStyle style;
    style.SetColour(true, &red);
    // The fraction shows that the spacing is not stored as a whole number.
    style.SetSpacing(true, NavBarSpacing_condensed, 1.5);
    style.SetAlign(true, NavBarText_justify);
    list.Append(new ScriptNavBarOptionTextStyle(CString(u"t"), CString(), false, true, Method::JS, &style, 0x21));
    list.Append(new ScriptNavBarOptionTextDecoration(CString(u"d"), CString(), false, true, Method::CSS, true, 4));
    ScriptNavBarBackground background(&red);
    background.SetRepeat(Repeat_x);
    background.SetPosition(10, 90);
    list.Append(new ScriptNavBarOptionBackground(CString(u"bg"), CString(), false, true, Method::CSS, &background));
    ScriptNavBarBorder border(NavBarBorder_dashed, 3, &red);
    // Gives one side a style of its own, so the sides have to be stored one by one and not as a
    // single border.
    border.SetStyle(1, NavBarBorder_outset);
    list.Append(new ScriptNavBarOptionBorder(CString(u"bo"), CString(), false, true, Method::CSS, &border));
    // The rollover border is null and has to come back in a state equal to the original.
    list.Append(new ScriptNavBarOptionRolloverBorder(CString(u"r"), CString(u"r:hover"), CString(), false, true,
                                                     Method::CSS, &border, nullptr));
    // Four different lengths, so a mix-up of sides in storage would be noticed.
    list.Append(new ScriptNavBarOptionMarginPadding(CString(u"m"), CString(), false, true, Method::CSS, 1, 1, 2, 3, 4));
    list.Append(new ScriptNavBarOptionRolloverPadding(CString(u"p"), CString(u"p2"), CString(), false, true,
                                                      Method::CSS, 1, 2, 3, 4));
    list.Append(new ScriptNavBarOptionUnderline(CString(u"u"), CString(), false, true, Method::CSS, &border));
    list.Append(new ScriptNavBarOptionPixelLength(CString(u"px"), CString(), false, true, Method::JS, 5, 0, 0, 29, false));
    list.Append(new ScriptNavBarOptionCursor(CString(u"cu"), CString(), false, true, Method::CSS, 2));
    ScriptNavBarHR rule;
    rule.SetStyle(NavBarBorder_none);
    rule.SetColour(&red);
    rule.SetAlign(NavBarRule_left);
    list.Append(new ScriptNavBarOptionHR(CString(u"hr"), CString(), false, true, Method::CSS, &rule));
    // A new opacity option stands at 50%, so zero must be stored as a value of its own and not be
    // taken for "nothing given".
    list.Append(new ScriptNavBarOptionOpacity(CString(u"o"), CString(), false, true, Method::CSS, 0));
    NameValueList styles;
    styles.AppendValue(CString(u"float"), CString(u"left"));
    styles.AppendValue(CString(u"clear"), CString(u"both"));
    list.Append(new ScriptNavBarOptionFixedStyle(CString(u"fs"), CString(), true, true, Method::CSS, styles));
    list.Append(new ScriptNavBarOptionResourceFile);
    ScriptNavBarOptionList elements;
    // A clone goes into the elements because the list still owns the original; sharing one pointer
    // would give it two owners.
    elements.AppendClone(*list.GetAt(3));
    list.Append(new ScriptNavBarOptionArray(CString(u"a"), CString(), false, true, list.GetAt(3), elements));
    ScriptNavBarOptionTreeRoot choices;
    choices.SetSimple(false);
    auto* choice = new ScriptNavBarOptionTree;
    // The choice likewise receives its own copy of the string option.
    choice->GetOptionList().AppendClone(*list.GetAt(1));
    choices.AppendChild(choice);
    list.Append(new ScriptNavBarOptionSwitch(CString(u"sw"), CString(), false, true, choices, 0));
    // Both stored forms have to read back to the same options.
    for (bool writesAll : {false, true}) {
        std::unique_ptr<ScriptNavBarOptionList> back = ListRoundTrip(list, writesAll);
        // Checked first because the loop uses the index on both lists.
        ASSERT_EQ(back->GetCount(), list.GetCount());
        // Compares by position, so the order has to survive as well. A failure names the index,
        // the class and the form in use.
        for (int i = 0; i < list.GetCount(); ++i)
            EXPECT_TRUE(back->GetAt(i)->IsEqual(*list.GetAt(i)))
                << i << " " << list.GetAt(i)->GetRuntimeClassName() << " all " << writesAll;
    }
}

TEST(NavBarOptions, StoredFormsKeepTheirOddNamesAndDefaults)
{
    ScriptNavBarOptionList list;
    // Property 1 is published as backgroundColor, as the joining test shows, but its stored name
    // is borderColor. Bringing the stored names into line would make existing text read back as
    // another property.
    list.Append(new ScriptNavBarOptionColour(CString(u"c"), CString(), false, true, Method::CSS, 1, nullptr, true, false));
    const QString text = StoredText(list);
    // The stored names are one row behind the properties.
    EXPECT_TRUE(text.contains(u"borderColor"_qs)) << text.toStdString();

    const VorelGDI::CRGBColour red = Red();
    ScriptNavBarBackground background(&red);
    ScriptNavBarOptionList withBackground;
    withBackground.Append(new ScriptNavBarOptionBackground(CString(u"b"), CString(), false, true, Method::CSS, &background));
    const QString stored = StoredText(withBackground);
    EXPECT_TRUE(stored.contains(u"\"Border\""_qs) || stored.contains(u"Border"_qs));

    // A method name the table does not hold reads as Normal; an option
    // stored with the old tree's integer defaults reads them.
    QString unknown = StoredText(list);
    // Replaces the method's name in the stored text, to stand for a name the reader does not know.
    unknown.replace(u"CSS"_qs, u"Sideways"_qs);
    std::unique_ptr<ScriptNavBarOptionList> read = ReadList(unknown);
    // The unknown method must not cost the option itself: it is still read, with its method
    // falling back to Normal.
    ASSERT_EQ(read->GetCount(), 1);
    EXPECT_EQ(read->GetAt(0)->GetExportMethod(), Method::Normal);

    // Unknown classes are skipped and the read says so.
    QString foreign = StoredText(list);
    // Turns the stored class name into one that no registered class has, so the reader cannot
    // create the option.
    foreign.replace(u"ScriptNavBarOptionColour"_qs, u"NoSuchOption"_qs);
    // The session is opened here and not through ReadList, because that helper drops the result of
    // SetProperties, which is what this part checks.
    VCClassPropertySession session(nullptr, false, false);
    VCPropertyXml::Read(foreign.toUtf8(), *session.GetRoot());
    ScriptNavBarOptionList skipped;
    // False reports that something was left out. The read does not stop with an exception, and the
    // list simply stays empty.
    EXPECT_FALSE(skipped.SetProperties(session.GetRoot()));
    EXPECT_EQ(skipped.GetCount(), 0);
}

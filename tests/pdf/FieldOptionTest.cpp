// The field option classes: keywords, start values, value texts by level,
// and the icons' stored paths.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <QDir>
#include <QFile>
#include <QImage>

#include "model/PropertyFunctions.h"
#include "pdf/forms/AnnotationEnums.h"
#include "pdf/forms/options/CFontProperty.h"
#include "pdf/forms/options/CFontSizeProperty.h"
#include "pdf/forms/options/CIconProperty.h"
#include "pdf/forms/options/CItemNameListProperty.h"
#include "pdf/forms/options/CMaxCharProperty.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CDocument.h"
#include "platform/pdf/CPdfRC.h"
#include "support/RoundTrip.h"
#include "support/TempDir.h"

namespace {

// Looks the class up by its runtime name, so a test row needs only the name. The result is null
// for an unknown name and for an object that is no CFormProperty, so the tests assert it before
// use.
std::unique_ptr<CFormProperty> Make(const char* className)
{
    const CRuntimeClass* cls = CRuntimeClass::FromName(className);
    if (!cls)
        return nullptr;
    return std::unique_ptr<CFormProperty>(dynamic_cast<CFormProperty*>(cls->CreateObject()));
}

// Asks for the option value in a PDF context of its own, so handles start over at each call: an
// icon that loads gives "0" every time. The text passed in is empty, so a property that clears it
// and one that leaves it alone look the same here.
CString ValueAt(CFormProperty& property, int level)
{
    VorelGDI::CPdfRC rc(VorelGDI::CPdfRC::OrderRGB);
    // The level must be set before the value is asked for, since some options write nothing below
    // a certain level.
    rc.GetFormCalls().SetCompatibilityLevel(level);
    CString out;
    property.GetOptionValue(&rc, CRect(0, 0, 72000, 36000), out);
    return out;
}

struct OptionCase
{
    const char* className;
    const char16_t* keyword;
    // The value text of a property made by name, at level 6.
    const char16_t* text;
};

class FieldOptionClass : public testing::TestWithParam<OptionCase>
{
};

// Runs once for each row of the table below. Comparing runtime classes shows that Clone makes an
// object of the property's own class and not of a base it may inherit from.
TEST_P(FieldOptionClass, HasItsKeywordAndDefault)
{
    const auto property = Make(GetParam().className);
    // Stops the case here, as the lines below dereference the pointer.
    ASSERT_TRUE(property) << GetParam().className << " is not creatable by name";
    CString keyword;
    property->GetKeyword(keyword);
    EXPECT_EQ(keyword, CString(GetParam().keyword));
    EXPECT_EQ(ValueAt(*property, 6).ToQString(), QString::fromUtf16(GetParam().text));
    std::unique_ptr<CFormProperty> clone(property->Clone());
    EXPECT_EQ(clone->GetRuntimeClass(), property->GetRuntimeClass());
}

// Keywords are not unique: three classes write currentvalue, three defaultvalue and two tooltip,
// so a keyword alone does not tell the class. The class name also becomes the test's name, which
// GoogleTest requires to be unique and made of letters, digits and underscores. An empty text
// means that the untouched property gives no value, while itemtextlist starts with a list holding
// one empty entry.
INSTANTIATE_TEST_SUITE_P(
    All, FieldOptionClass,
    testing::Values(OptionCase{"CAlignmentProperty", u"alignment", u"left"},
                    OptionCase{"CBackgroundColourProperty", u"backgroundcolor", u"{ rgb 1 1 1 }"},
                    OptionCase{"CBorderColourProperty", u"bordercolor", u"{ rgb 0 0 0 }"},
                    OptionCase{"CBorderStyleProperty", u"borderstyle", u"solid"},
                    OptionCase{"CButtonLayoutProperty", u"buttonlayout", u"right"},
                    OptionCase{"CButtonStyleProperty", u"buttonstyle", u"check"},
                    OptionCase{"CCaptionProperty", u"caption", u""},
                    OptionCase{"CCaptionDownProperty", u"captiondown", u""},
                    OptionCase{"CCaptionRolloverProperty", u"captionrollover", u""},
                    OptionCase{"CCommitOnSelectProperty", u"commitonselect", u"false"},
                    OptionCase{"CCurrentBoolProperty", u"currentvalue", u"Off"},
                    OptionCase{"CCurrentStringProperty", u"currentvalue", u""},
                    OptionCase{"CCurrentUIntArrayProperty", u"currentvalue", u""},
                    OptionCase{"CDefaultBoolProperty", u"defaultvalue", u"Off"},
                    OptionCase{"CDefaultStringProperty", u"defaultvalue", u""},
                    OptionCase{"CDefaultUIntArrayProperty", u"defaultvalue", u""},
                    OptionCase{"CDisplayProperty", u"display", u"visible"},
                    OptionCase{"CEditableProperty", u"editable", u"false"},
                    OptionCase{"CExportableProperty", u"exportable", u"true"},
                    OptionCase{"CFieldGroupProperty", u"fieldgroup", u""},
                    OptionCase{"CFieldWarningProperty", u"fieldwarning", u"true"},
                    OptionCase{"CFileSelectProperty", u"fileselect", u"false"},
                    OptionCase{"CFillColourProperty", u"fillcolor", u"{ rgb 0 0 0 }"},
                    OptionCase{"CFontProperty", u"font", u""},
                    OptionCase{"CFontSizeProperty", u"fontsize", u"0.0"},
                    OptionCase{"CHighlightProperty", u"highlight", u"invert"},
                    OptionCase{"CIconProperty", u"icon", u""},
                    OptionCase{"CIconDownProperty", u"icondown", u""},
                    OptionCase{"CIconRolloverProperty", u"iconrollover", u""},
                    OptionCase{"CItemNameProperty", u"itemname", u""},
                    OptionCase{"CItemNameListProperty", u"itemnamelist", u""},
                    OptionCase{"CItemTextListProperty", u"itemtextlist", u"{ {} }"},
                    OptionCase{"CLineWidthProperty", u"linewidth", u"1"},
                    OptionCase{"CLockedProperty", u"locked", u"false"},
                    OptionCase{"CMaxCharProperty", u"maxchar", u""},
                    OptionCase{"CMultiLineProperty", u"multiline", u"false"},
                    OptionCase{"CMultiSelectProperty", u"multiselect", u"false"},
                    OptionCase{"CNameProperty", u"name", u""},
                    OptionCase{"COrientateProperty", u"orientate", u"north"},
                    OptionCase{"CPasswordProperty", u"password", u"false"},
                    OptionCase{"CReadOnlyProperty", u"readonly", u"false"},
                    OptionCase{"CRequiredProperty", u"required", u"false"},
                    OptionCase{"CScrollableProperty", u"scrollable", u"true"},
                    OptionCase{"CSortedProperty", u"sorted", u"false"},
                    OptionCase{"CSpellCheckProperty", u"spellcheck", u"true"},
                    OptionCase{"CSubmitNameProperty", u"tooltip", u""},
                    OptionCase{"CToggleProperty", u"toggle", u"false"},
                    OptionCase{"CToolTipProperty", u"tooltip", u""},
                    OptionCase{"CUnisonSelectProperty", u"unisonselect", u"false"}),
    [](const testing::TestParamInfo<OptionCase>& info) { return std::string(info.param.className); });

// An option below its level gives an empty text instead of "false". CLockedProperty with level 5
// is empty at 4 and "true" at 5 and 6; CCommitOnSelectProperty with level 6 is empty at 4 and 5.
TEST(FieldOptionTest, NewerOptionsAreLeftOutForOlderViewers)
{
    // The level is the lowest one at which the option is written.
    struct Gate
    {
        const char* className;
        int level;
    };
    const Gate gates[] = {{"CFileSelectProperty", 5}, {"CLockedProperty", 5},         {"CScrollableProperty", 5},
                          {"CSpellCheckProperty", 5}, {"CCommitOnSelectProperty", 6}, {"CUnisonSelectProperty", 6}};
    for (const Gate& gate : gates)
        for (const int level : {4, 5, 6}) {
            SCOPED_TRACE(std::string(gate.className) + " at " + std::to_string(level));
            const auto property = Make(gate.className);
            ASSERT_TRUE(property);
            // Some of these classes start as false and others as true. Setting 1 makes them all
            // alike, so the expected text depends on the level alone.
            property->SetInt(1);
            EXPECT_EQ(ValueAt(*property, level), level >= gate.level ? CString(u"true") : CString());
        }
}

// The number a property holds is the position of its keyword, not the value the keyword names: a
// line width of 0 writes "1" and a button layout of 2 writes "right".
TEST(FieldOptionTest, EnumeratedOptionsWriteTheirKeywords)
{
    // The order of the words is the order of the stored numbers. Their count is also used as the
    // first number outside the range, so a keyword added to a class must be added here too: a
    // fourth line width would give 3 a text, and the check for an empty one would fail.
    struct Table
    {
        const char* className;
        std::vector<const char16_t*> words;
    };
    const Table tables[] = {
        {"CAlignmentProperty", {u"left", u"center", u"right"}},
        {"CBorderStyleProperty", {u"solid", u"beveled", u"dashed", u"inset", u"underline"}},
        {"CButtonLayoutProperty", {u"below", u"above", u"right", u"left", u"overlaid"}},
        {"CButtonStyleProperty", {u"check", u"cross", u"diamond", u"circle", u"star", u"square"}},
        {"CDisplayProperty", {u"visible", u"hidden", u"noview", u"noprint"}},
        {"CHighlightProperty", {u"none", u"invert", u"outline", u"push"}},
        {"CLineWidthProperty", {u"1", u"2", u"3"}},
        {"COrientateProperty", {u"north", u"west", u"south", u"east"}},
    };
    for (const Table& table : tables) {
        SCOPED_TRACE(table.className);
        const auto property = Make(table.className);
        ASSERT_TRUE(property);
        for (std::size_t i = 0; i < table.words.size(); ++i) {
            property->SetInt(int(i));
            EXPECT_EQ(ValueAt(*property, 6), CString(table.words[i]));
        }
        // Outside the table: no option.
        for (const int outside : {-1, int(table.words.size())}) {
            // The object still held the last valid number. If SetInt ignored one out of range,
            // that number's keyword would be written here instead of nothing.
            property->SetInt(outside);
            EXPECT_EQ(ValueAt(*property, 6), CString());
        }
    }
}

// The number at the start of the text counts and is rounded to one decimal: "12pt" gives 12.0 and
// " 7.26" gives 7.3, with the leading blank ignored. Text without a number gives 0.0, except for
// the word auto, which stays in the case it was typed in.
TEST(FieldOptionTest, AFontSizeIsKeptWithOneDecimal)
{
    struct Case
    {
        const char16_t* stored;
        const char16_t* written;
    };
    const Case cases[] = {{u"9", u"9.0"},   {u"10.5", u"10.5"}, {u"auto", u"auto"}, {u"Auto", u"Auto"},
                          {u"abc", u"0.0"}, {u"12pt", u"12.0"}, {u" 7.26", u"7.3"}};
    for (const Case& c : cases) {
        CFontSizeProperty size{CString(c.stored)};
        EXPECT_EQ(ValueAt(size, 6).ToQString().toStdString(), QString::fromUtf16(c.written).toStdString());
        // The property itself ends up with the formatted text, so reading it back gives the same
        // string as the option and not the one passed to the constructor.
        CString kept;
        size.GetString(kept);
        EXPECT_EQ(kept, CString(c.written));
    }
    // These start values are separate from what a property made by name holds: the table above
    // expects "0.0" for the size and an empty font.
    EXPECT_EQ(CFontSizeProperty::GetStartValue(), CString(u"Auto"));
    EXPECT_EQ(CFontProperty::GetStartValue(), CString(u"Arial"));
}

// One context serves all four calls because handles count up within a context; ValueAt would give
// each font handle 0. Names are matched without regard to case, so "arial" gets the handle of
// "Arial".
TEST(FieldOptionTest, FontsAreHandlesOfTheFile)
{
    VorelGDI::CPdfRC rc(VorelGDI::CPdfRC::OrderRGB);
    CFontProperty arial{CString(u"Arial")}, wingdings{CString(u"WingDings")}, again{CString(u"arial")}, none;
    // The last text starts filled, so the empty result below shows that a property without a font
    // clears it and does not merely leave it alone.
    CString a, w, b, n(u"kept");
    arial.GetOptionValue(&rc, CRect(), a);
    wingdings.GetOptionValue(&rc, CRect(), w);
    again.GetOptionValue(&rc, CRect(), b);
    none.GetOptionValue(&rc, CRect(), n);
    EXPECT_EQ(a, CString(u"0"));
    EXPECT_EQ(w, CString(u"1"));
    EXPECT_EQ(b, a);
    EXPECT_EQ(n, CString());
    // Four calls leave two fonts: the repeated name and the empty one add none.
    EXPECT_EQ(rc.GetFormCalls().GetFonts().size(), 2u);
}

// A list in which every name is empty gives no option. One name is enough to write the whole list,
// and the unnamed item keeps its place as {}, so the names still line up with their items. A
// maximum of zero or less means no option either.
TEST(FieldOptionTest, ItemNamesAndMaximumCharacters)
{
    const std::vector<CString> empty = {CString(), CString()};
    const std::vector<CString> one = {CString(), CString(u"b")};
    CItemNameListProperty allEmpty(&empty), someNamed(&one);
    EXPECT_EQ(ValueAt(allEmpty, 6), CString());
    EXPECT_EQ(ValueAt(someNamed, 6), CString(u"{ {} b }"));
    CMaxCharProperty none(0), negative(-5), forty(40);
    EXPECT_EQ(ValueAt(none, 6), CString());
    EXPECT_EQ(ValueAt(negative, 6), CString());
    EXPECT_EQ(ValueAt(forty, 6), CString(u"40"));
}

class IconPathTest : public testing::Test
{
protected:
    TempDir m_dir;

    // Writes a real image, since the test below needs one that loads and gets a handle, not just a
    // file that exists.
    QString MakePicture(const QString& folder)
    {
        // QImage::save creates no folders, so the path has to be there first.
        QDir().mkpath(folder + QStringLiteral("/pictures"));
        const QString path = folder + QStringLiteral("/pictures/button.png");
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        image.save(path);
        return path;
    }
};

// A document moved together with its picture finds the picture at its new
// place; a picture found nowhere keeps the stored path.
TEST_F(IconPathTest, AnIconMovedWithItsDocumentIsFound)
{
    const QString before = m_dir.File(QStringLiteral("before"));
    const QString picture = MakePicture(before);
    ASSERT_FALSE(picture.isEmpty());
    CDocument document;
    // The path is set before the icon is archived: the archive is given the document, and the
    // picture's place beside it is what can still be found after the move.
    document.SetPathName(CString(before + QStringLiteral("/site.tsy")), false);
    CIconProperty icon{CString(picture)};
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { icon.Serialize(ar); }, &document);

    const QString after = m_dir.File(QStringLiteral("after"));
    // Moves the document's folder and the picture at once. The old absolute path is now gone, so a
    // load that simply restored it could not give the path expected below.
    ASSERT_TRUE(QDir().rename(before, after));
    CDocument moved;
    moved.SetPathName(CString(after + QStringLiteral("/site.tsy")), false);
    CIconProperty read;
    ArchiveLoad(bytes, [&](CArchive& ar) { read.Serialize(ar); }, &moved);
    CString path;
    read.GetString(path);
    EXPECT_EQ(path.ToQString(), after + QStringLiteral("/pictures/button.png"));
    // Handle 0 is the first of a new context, so the picture was really loaded from its new place.
    EXPECT_EQ(ValueAt(read, 6), CString(u"0"));

    QFile::remove(after + QStringLiteral("/pictures/button.png"));
    // The same bytes are loaded again, now that the picture is in neither folder. The object
    // starts with a path found nowhere in the bytes, which shows that the path kept is the one it
    // held before loading.
    CIconProperty lost{CString(u"/kept/path.png")};
    ArchiveLoad(bytes, [&](CArchive& ar) { lost.Serialize(ar); }, &moved);
    lost.GetString(path);
    EXPECT_EQ(path, CString(u"/kept/path.png"));
    // A picture that cannot load is no option.
    EXPECT_EQ(ValueAt(lost, 6), CString());
}

} // namespace


namespace {

// The clips' play mode and border style by name; the default is written
// only when every value is, and a name outside the table reads as it.
TEST(AnnotationEnumsTest, NamesOfThePlayModeAndBorderStyle)
{
    // The flag makes the session write values that equal their default as well.
    for (const bool writesAll : {false, true}) {
        VCClassPropertySession session(nullptr, writesAll, false);
        IClassProperty* root = session.GetRoot();
        // Loop differs from its default and is stored in both sessions. Solid equals its default,
        // so the read of BorderStyle below succeeds only when the flag is set.
        CP_PutEnum(root, u"PlayMode", AnnotationPlayMode::Loop, AnnotationPlayMode::Once);
        CP_PutEnum(root, u"BorderStyle", AnnotationBorderStyle::Solid, AnnotationBorderStyle::Solid);
        CString name;
        EXPECT_TRUE(ReadStringValue(root, u"PlayMode", name));
        EXPECT_EQ(name, CString(u"Loop"));
        EXPECT_EQ(ReadStringValue(root, u"BorderStyle", name), writesAll);
        // Starts with the default, so Loop can only come from the stored name.
        AnnotationPlayMode mode = AnnotationPlayMode::Once;
        EXPECT_TRUE(CP_GetEnum(root, u"PlayMode", mode, AnnotationPlayMode::Once));
        EXPECT_EQ(mode, AnnotationPlayMode::Loop);
        WriteStringProperty(root, u"Other", CString(u"Dotted"));
        // Starts as neither the stored name nor the default. Ending as Solid shows that an unknown
        // name assigns the default and does not leave the variable as it was.
        AnnotationBorderStyle style = AnnotationBorderStyle::Dashed;
        CP_GetEnum(root, u"Other", style, AnnotationBorderStyle::Solid);
        EXPECT_EQ(style, AnnotationBorderStyle::Solid);
    }
}

} // namespace

/*
 * Checks the text fields of a story: glyphs that stand for a date, a document property, a page
 * number, a user detail, a page name or a wizard text. A field holds only what it needs to find
 * its text; the layout's field expander turns it into generated glyphs when a paragraph is
 * composed, asking the document, the registry or the frame. The helpers at the top fake those
 * sources with fixed answers, and Store and Load pass a single glyph through an archive. FormCases
 * supplies a default and a changed glyph of each kind, which the tests for archives, properties
 * and whole stories share. Tests that touch user details first create a TestRegistry, because
 * those details are read from and written to the registry.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <functional>

#include "model/IDornelDoc.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebTree.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/text/IStoryRootDocument.h"
#include "model/text/fields/GlyphFieldDateTime.h"
#include "model/text/fields/GlyphFieldDocInfo.h"
#include "model/text/fields/GlyphFieldPageNumber.h"
#include "model/text/fields/GlyphFieldText.h"
#include "model/text/fields/GlyphFieldUserDetails.h"
#include "model/text/fields/GlyphFieldWebPageInfo.h"
#include "model/text/fields/GlyphFieldWizardString.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCFFSummaryInfo.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CMemFile.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/glyphs/CFieldExpander.h"
#include "platform/story/glyphs/CGlyphString.h"
#include "platform/story/layout/LayoutFixture.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CRoot.h"
#include "support/RoundTrip.h"
#include "support/ScopedRegistryFiles.h"
#include "support/TempDir.h"

using Kernel::CPtr;
using namespace Story;

namespace {

// The day, minute and second have one digit each, so the expected "05 March 2026" and "14:05" also
// show that the day and the minute are padded with a zero.
const QDateTime Afternoon(QDate(2026, 3, 5), QTime(14, 5, 9));

using TestRegistry = ScopedRegistryFiles;

// A document that answers what document-information fields ask.
class InfoDocument : public IDornelDoc
{
public:
    void UpdateAllViews(CView*, LONG, CObject*) override {}
    void RepairWebDirectories(DrawObject*) override {}
    CString GetDocumentTitle() override { return CString(u"site.tsy"); }
    const VCFFSummaryInfo* GetDocumentSummaryInfo() override { return &summary; }
    CString GetDocumentBaseUrl() override { return CString(u"http://example.org/"); }
    // Handed out by address, so a test can go on changing it after the document has been attached
    // to a root.
    VCFFSummaryInfo summary;
};

// Being both a story root and an IStoryRootDocument is what lets a field get from its story to a
// document. The document pointer is not owned and stays null until a test sets it.
class DocumentRoot : public CRoot, public IStoryRootDocument
{
public:
    IDornelDoc* GetRootDocument() const override { return document; }
    IDornelDoc* document = nullptr;
};

// The frame's part of page fields: page 7, and web pages by type.
class PageExpander : public CFieldExpander
{
public:
    void AddPageNumber(CGlyphString& out) override { out.Add(CString(u"7")); }
    // Answers "Other" for any type but 0. A field of type 9 is still expected to show nothing, so
    // an unknown type must not end up with this answer.
    void AddWebPageInfo(int type, CGlyphString& out) override { out.Add(CString(type == 0 ? u"Home" : u"Other")); }
};

// Wraps a new glyph so that a CLogGlyphState can be built from it. The story then keeps the glyph
// alive, and a test may go on using its bare pointer as long as the story holds it.
CPtr<const CGlyph> Glyph(CGlyph* glyph)
{
    return CPtr<const CGlyph>(glyph);
}

// The generated text of each composed line, in order.
std::vector<QString> GeneratedLines(const std::vector<CLinePart>& lines)
{
    std::vector<QString> out;
    for (const CLinePart& line : lines) {
        QString text;
        for (const CLogGlyphState& g : line.GetGenerated()) {
            // Get returns a whole code point, so it goes through fromUcs4; one beyond 16 bits
            // becomes two QChars.
            const char32_t c = g.GetGlyph()->Get();
            text += QString::fromUcs4(&c, 1);
            // A failure here is recorded but does not stop the helper, so the caller still
            // receives one string for each line.
            EXPECT_TRUE(g.GetAtts()->Get(GlyphBool::Generated));
        }
        // A line that generates nothing still adds an empty string. That keeps the index of a
        // string equal to the index of its line, which the callers rely on when they compare by
        // position.
        out.push_back(text);
    }
    return out;
}

// Returns the bytes that the glyph writes about itself, with no class information around them, so
// the reader has to create a glyph of the right class before calling Load.
QByteArray Store(CGlyph& glyph)
{
    CMemFile file;
    {
        CArchive out(&file, CArchive::store);
        glyph.Serialize(out);
        // The archive buffers what it is given, so it is closed before the bytes are taken out of
        // the file.
        out.Close();
    }
    return file.Detach();
}

// Fills an existing glyph and expects every byte to be used. A reader that stops short of what the
// writer stored therefore fails here, even if the values it did read are right. An archive
// exception passes through to the caller.
void Load(const QByteArray& bytes, CGlyph& glyph)
{
    CMemFile file(bytes);
    CArchive in(&file, CArchive::load);
    glyph.Serialize(in);
    EXPECT_EQ(in.GetRemaining(), 0u);
}

} // namespace

// Puts one field of each case in a paragraph of its own and composes them all at once, so case
// number, paragraph number and line number are the same.
TEST(FieldGlyphs, EachFieldExpandsAtComposition)
{
    TestRegistry registry;
    GlyphFieldUserDetails::WriteDetail(0, CString(u"Ada"));
    InfoDocument document;
    document.summary.SetAuthor(CString(u"Grace"));
    document.summary.SetNumPages(12);
    DocumentRoot root;
    root.document = &document;

    auto details = new GlyphFieldUserDetails(0);
    details->SetPrefix(CString(u"by "));
    details->SetPostfix(CString(u"!"));
    auto wizard = new GlyphFieldWizardString(CString(u"Motto"), CString(u"Carpe"));
    wizard->SetPostfix(CString(u" diem"));
    // An empty expected text marks a field with nothing to show: an unknown date format (50), a
    // detail that was never written (3), an unknown page type (9) and a wizard text without a
    // value. Prefix and postfix belong to the shown text, as in "by " + "Ada" + "!".
    const struct
    {
        CGlyph* field;
        const char16_t* shown;
    } cases[] = {
        {new GlyphFieldDateTime(101), u"05 March 2026"},
        {new GlyphFieldDateTime(1), u"14:05"},
        {new GlyphFieldDateTime(50), u""},
        {new GlyphFieldDocInfo(GlyphFieldDocInfo::FileName), u"site.tsy"},
        {new GlyphFieldDocInfo(GlyphFieldDocInfo::Author), u"Grace"},
        {new GlyphFieldDocInfo(GlyphFieldDocInfo::PageCount), u"12"},
        {new GlyphFieldDocInfo(GlyphFieldDocInfo::BaseUrl), u"http://example.org/"},
        {new GlyphFieldPageNumber, u"7"},
        {details, u"by Ada!"},
        {new GlyphFieldUserDetails(3), u""},
        {new GlyphFieldWebPageInfo(0), u"Home"},
        {new GlyphFieldWebPageInfo(9), u""},
        {wizard, u"Carpe diem"},
        {new GlyphFieldWizardString(CString(u"Empty"), CString()), u""},
    };
    // One "x" per case, in a column far wider than any of the texts, so that no paragraph wraps
    // onto a second line and spoils the match between cases and lines.
    std::vector<QString> paragraphs(std::size(cases), QStringLiteral("x"));
    LayoutTest::OneColumn<CLayout> one(paragraphs, 4000000, 10000000, {}, false);
    // The document fields look for their document through the root, so the story has to be in this
    // root before it is composed.
    root.Append(one.story);
    // Each field goes in front of the "x" of its paragraph. The offset is worked out anew from the
    // paragraph number, and going from the last paragraph to the first leaves the starts still to
    // be used where they were.
    for (int i = int(std::size(cases)) - 1; i >= 0; --i)
        one.story->Insert(one.story->ToOffset(CLogPos(one.story.get(), i, 0)),
                          {CLogGlyphState(Glyph(cases[i].field), CGlyphAtts::GetDefault())});
    CPtr<PageExpander> expander(new PageExpander);
    // Clock and locale are fixed so that the date texts do not depend on the machine or the day.
    // Both are set before FullUpdate, since that is when fields expand.
    expander->SetClock([] { return Afternoon; });
    expander->SetLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    one.layout.SetFieldExpander(expander);
    one.layout.FullUpdate();

    const std::vector<QString> shown = GeneratedLines(one.Lines());
    // Must stop the test on a mismatch, because the loop below reads shown by case index.
    ASSERT_EQ(shown.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(shown[i], QString::fromUtf16(cases[i].shown)) << i;
    // Each field takes the room of its text.
    EXPECT_EQ(one.Lines()[7].GetGlyphAdvance(0), LayoutTest::kAdvance);

    // Shown as codes, every field shows its name in braces.
    expander->SetShowFieldDescription(true);
    // Expansion happens during composition, so the lines have to be composed again before the
    // codes can be read from them.
    one.layout.FullUpdate();
    const std::vector<QString> codes = GeneratedLines(one.Lines());
    EXPECT_EQ(codes[0], QStringLiteral("{Date Modified}"));
    EXPECT_EQ(codes[3], QStringLiteral("{Site Filename}"));
    EXPECT_EQ(codes[7], QStringLiteral("{PageNo}"));
    // The code is the name of the detail alone: neither the value "Ada" nor the prefix "by " and
    // postfix "!" appear in it.
    EXPECT_EQ(codes[8], QStringLiteral("{Name}"));
    EXPECT_EQ(codes[10], QStringLiteral("{Page Name}"));
    EXPECT_EQ(codes[11], QString()) << "an unknown page type has no description";
    EXPECT_EQ(codes[12], QStringLiteral("{Motto}"));
}

// Asks GetInfoText directly, without story or layout, and then expands a field that has no way to
// reach a document.
TEST(FieldGlyphs, DocumentInformationOutsideADocumentRootIsEmpty)
{
    InfoDocument document;
    document.summary.SetTitle(CString(u"Summer"));
    document.summary.SetRevisionNumber(4);
    // Kind 40 is not a known kind; it is expected to give the title, "Summer", and below also the
    // same description as kind 1, instead of an empty text or an error. The revision number comes
    // back as text.
    const struct
    {
        int kind;
        const char16_t* text;
    } cases[] = {{GlyphFieldDocInfo::Title, u"Summer"}, {GlyphFieldDocInfo::Revision, u"4"}, {40, u"Summer"}};
    for (const auto& c : cases)
        EXPECT_EQ(GlyphFieldDocInfo(c.kind).GetInfoText(&document), CString(c.text)) << c.kind;
    EXPECT_EQ(GlyphFieldDocInfo::GetKindDescription(40), GlyphFieldDocInfo::GetKindDescription(1));

    // A story in a plain engine root reaches no document.
    CRoot root;
    CPtr<CStory> story = root.NewStory();
    story->Insert(0, {CLogGlyphState(Glyph(new GlyphFieldDocInfo(GlyphFieldDocInfo::Title)), CGlyphAtts::GetDefault())});
    CFieldExpander expander;
    // Without a document the field expands to no glyphs at all, which is not an error.
    EXPECT_TRUE(expander.Expand(story->GetState(0), story->ToLogPos(0)).empty());
}

// Pins down what counts as equal for each kind of field. Two document fields are equal even when
// their kinds differ (1 and 4), whereas a user detail, a date and a page name compare their number
// and a wizard text its value, with case: "v" is not "V". Fields of different classes are unequal.
TEST(FieldGlyphs, EqualityAndHashFollowEachKindsFields)
{
    const struct
    {
        CPtr<CGlyph> a, b;
        bool equal;
    } cases[] = {
        {CPtr<CGlyph>(new GlyphFieldDocInfo(1)), CPtr<CGlyph>(new GlyphFieldDocInfo(4)), true},
        {CPtr<CGlyph>(new GlyphFieldUserDetails(1)), CPtr<CGlyph>(new GlyphFieldUserDetails(2)), false},
        {CPtr<CGlyph>(new GlyphFieldDateTime(1)), CPtr<CGlyph>(new GlyphFieldDateTime(1)), true},
        {CPtr<CGlyph>(new GlyphFieldDateTime(1)), CPtr<CGlyph>(new GlyphFieldDateTime(2)), false},
        {CPtr<CGlyph>(new GlyphFieldWebPageInfo(1)), CPtr<CGlyph>(new GlyphFieldWebPageInfo(2)), false},
        {CPtr<CGlyph>(new GlyphFieldPageNumber), CPtr<CGlyph>(new GlyphFieldPageNumber), true},
        {CPtr<CGlyph>(new GlyphFieldWizardString(CString(u"a"), CString(u"v"))),
         CPtr<CGlyph>(new GlyphFieldWizardString(CString(u"a"), CString(u"V"))), false},
        {CPtr<CGlyph>(new GlyphFieldPageNumber), CPtr<CGlyph>(new GlyphFieldDocInfo(0)), false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(*cases[i].a == *cases[i].b, cases[i].equal) << i;
        // The hash is checked in one direction only. Equal glyphs must have equal hashes, but
        // unequal ones may share a hash, so nothing is expected of them.
        if (cases[i].equal)
            EXPECT_EQ(cases[i].a->GetHash(), cases[i].b->GetHash()) << i;
        // A copy is a new glyph equal to its original.
        const CPtr<CGlyph> copy = cases[i].a->BaseClone();
        EXPECT_NE(copy.get(), cases[i].a.get());
        EXPECT_TRUE(*copy == *cases[i].a) << i;
    }
}

namespace {

// One kind of field for the round-trip tests. The two makers return a new glyph on each call, so a
// test can fill or damage one without affecting the next.
struct FormCase
{
    const char* name;
    // Makes the glyph that is read into. It starts from defaults, so a value that the reader does
    // not restore shows up as a difference from the changed glyph.
    std::function<CPtr<CGlyph>()> makeDefault;
    std::function<CPtr<CGlyph>()> makeChanged;
    // Compares what equality leaves out.
    std::function<bool(const CGlyph&, const CGlyph&)> same;
};

// Gives one entry per field class. The order matters to the test of whole stories, which works out
// from the position of a field which entry made it.
std::vector<FormCase> FormCases()
{
    // Returns a bare pointer that the caller must take over or delete.
    auto details = [] {
        auto* field = new GlyphFieldUserDetails;
        field->SetPrefix(CString(u"<"));
        field->SetPostfix(CString(u">"));
        field->SetValue(CString(u"ada@example.org"));
        return field;
    };
    return {
        {"DateTime", [] { return CPtr<CGlyph>(new GlyphFieldDateTime); },
         [] { return CPtr<CGlyph>(new GlyphFieldDateTime(3)); }, nullptr},
        {"DocInfo", [] { return CPtr<CGlyph>(new GlyphFieldDocInfo); },
         [] { return CPtr<CGlyph>(new GlyphFieldDocInfo(GlyphFieldDocInfo::LastEdit)); },
         [](const CGlyph& a, const CGlyph& b) {
             // The static casts are valid because SameField calls this only after the two glyphs
             // compared equal, and glyphs of different classes do not.
             return static_cast<const GlyphFieldDocInfo&>(a).GetKind() ==
                    static_cast<const GlyphFieldDocInfo&>(b).GetKind();
         }},
        {"PageNumber", [] { return CPtr<CGlyph>(new GlyphFieldPageNumber); },
         [] { return CPtr<CGlyph>(new GlyphFieldPageNumber); }, nullptr},
        {"UserDetails", [] { return CPtr<CGlyph>(new GlyphFieldUserDetails); },
         [details] {
             auto* field = details();
             // Kinds past the ones schema 0 knew keep their number.
             CPtr<CGlyph> out(new GlyphFieldUserDetails(*field));
             // The first object was never given to a CPtr, so it is deleted by hand once it has
             // been copied. Going through the copy constructor means that the round trips also
             // show whether value, prefix and postfix are copied.
             delete field;
             return out;
         },
         [](const CGlyph& a, const CGlyph& b) {
             const auto& x = static_cast<const GlyphFieldUserDetails&>(a);
             const auto& y = static_cast<const GlyphFieldUserDetails&>(b);
             return x.GetValue() == y.GetValue() && x.GetPrefix() == y.GetPrefix() &&
                    x.GetPostfix() == y.GetPostfix();
         }},
        {"WebPageInfo", [] { return CPtr<CGlyph>(new GlyphFieldWebPageInfo); },
         [] { return CPtr<CGlyph>(new GlyphFieldWebPageInfo(GlyphFieldWebPageInfo::NextPageName)); }, nullptr},
        {"WizardString", [] { return CPtr<CGlyph>(new GlyphFieldWizardString); },
         [] {
             auto* field = new GlyphFieldWizardString(CString(u"[e]Mail"), CString(u"a@b.c"));
             field->SetPrefix(CString(u"to "));
             field->SetPostfix(CString(u"."));
             return CPtr<CGlyph>(field);
         },
         [](const CGlyph& a, const CGlyph& b) {
             // The value is not compared here, since equality of wizard texts already includes it.
             const auto& x = static_cast<const GlyphFieldWizardString&>(a);
             const auto& y = static_cast<const GlyphFieldWizardString&>(b);
             return x.GetPrefix() == y.GetPrefix() && x.GetPostfix() == y.GetPostfix();
         }},
    };
}

// Equality comes first and short-circuits: the extra comparison casts to the concrete class and
// must not run on glyphs of different classes.
bool SameField(const FormCase& c, const CGlyph& a, const CGlyph& b)
{
    return a == b && (!c.same || c.same(a, b));
}

} // namespace

// Sends each changed glyph through both ways of storing it, the binary archive and the property
// tree, and expects a default glyph to come out the same.
TEST(FieldGlyphs, BothStoredFormsRoundTrip)
{
    TestRegistry registry;
    for (const FormCase& c : FormCases()) {
        SCOPED_TRACE(c.name);
        const CPtr<CGlyph> changed = c.makeChanged();
        {
            SCOPED_TRACE("archive");
            const CPtr<CGlyph> back = c.makeDefault();
            Load(Store(*changed), *back);
            EXPECT_TRUE(SameField(c, *back, *changed));
        }
        // The first pass leaves out values equal to their defaults, the second writes all of them.
        // Both must read back alike, so the reader's defaults have to agree with the ones the
        // writer skips.
        for (bool writesAll : {false, true}) {
            SCOPED_TRACE(writesAll ? "properties, all values" : "properties");
            VCClassPropertySession write(nullptr, writesAll, false);
            ASSERT_TRUE(changed->GetProperties(write.GetRoot()));
            VCClassPropertySession read(nullptr, false, false);
            // The tree is turned into XML and parsed into a second session, so the reader sees
            // only what survives as text and shares no values with the writer.
            VCPropertyXml::Read(VCPropertyXml::Write(*write.GetRoot()), *read.GetRoot());
            const CPtr<CGlyph> back = c.makeDefault();
            ASSERT_TRUE(back->SetProperties(read.GetRoot()));
            EXPECT_TRUE(SameField(c, *back, *changed));
        }
    }
}

TEST(FieldGlyphs, StoredNamesAndTheirDefaults)
{
    // A field's kind is stored by name; a default kind is left out.
    VCClassPropertySession write(nullptr, false, false);
    GlyphFieldUserDetails details;
    details.SetValue(CString(u"x"));
    // Two fields write into the same root, which works here because the keys looked up below
    // differ: "Type" comes from the page field, "format" and "details" from the user detail.
    ASSERT_TRUE(GlyphFieldWebPageInfo(GlyphFieldWebPageInfo::PrevPageName).GetProperties(write.GetRoot()));
    ASSERT_TRUE(details.GetProperties(write.GetRoot()));
    CVariant type, format, value;
    CString typeName;
    ASSERT_TRUE(write.GetRoot()->GetValue(CString(u"Type"), type));
    ASSERT_TRUE(type.ToString(typeName));
    EXPECT_EQ(typeName, CString(u"PrevPageName"));
    // The detail still has its default kind, so no "format" key is written, while its changed
    // value does appear under "details".
    EXPECT_FALSE(write.GetRoot()->GetValue(CString(u"format"), format));
    EXPECT_TRUE(write.GetRoot()->GetValue(CString(u"details"), value));

    // Unknown names and missing keys read as the defaults: a stream
    // without a date format reads code 0, not a new field's 100.
    VCClassPropertySession read(nullptr, false, false);
    read.GetRoot()->SetValue(CString(u"format"), CVariant(CString(u"NoSuchKind")));
    // Starts from Revision so that the fallback is visible: an unknown name must set the kind to
    // FileName and not just leave the old kind standing.
    GlyphFieldDocInfo info(GlyphFieldDocInfo::Revision);
    ASSERT_TRUE(info.SetProperties(read.GetRoot()));
    EXPECT_EQ(info.GetKind(), GlyphFieldDocInfo::FileName);
    VCClassPropertySession empty(nullptr, false, false);
    // 105 is neither 0 nor 100, so the 0 expected below can only come from SetProperties and not
    // from a format that was left alone.
    GlyphFieldDateTime date(105);
    ASSERT_TRUE(date.SetProperties(empty.GetRoot()));
    EXPECT_EQ(date.GetFormat(), 0);
    EXPECT_EQ(GlyphFieldDateTime().GetFormat(), 100);
}

// A damaged archive must end in a CArchiveException, whatever the field and wherever the data
// breaks off.
TEST(FieldGlyphs, BadArchivesRaiseArchiveExceptions)
{
    TestRegistry registry;
    for (const FormCase& c : FormCases()) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = Store(*c.makeChanged());
        // Tries every length shorter than the full one, from no bytes at all up to one byte too
        // few. Reading must throw each time and never accept a shortened glyph with some values
        // left at their defaults.
        for (qsizetype cut = 0; cut < bytes.size(); ++cut) {
            // A new target for each cut, because a load that throws halfway may already have
            // changed some of the glyph.
            const CPtr<CGlyph> target = c.makeDefault();
            EXPECT_THROW(Load(bytes.left(cut), *target), CArchiveException) << cut;
        }
        // A schema newer than the reader knows.
        QByteArray newer = bytes;
        newer[0] = char(9); // the schema's low byte
        const CPtr<CGlyph> target = c.makeDefault();
        EXPECT_THROW(Load(newer, *target), CArchiveException);
    }
}

// Schema 0 stored only the kind of a detail. The value has to be looked up in the registry, and
// stored kind 17 now has the number 18.
TEST(FieldGlyphs, OldUserDetailsTakeTheRegistryValueAndMoveLaterKindsUp)
{
    TestRegistry registry;
    // The value is written under 18 and nothing under 17. A reader that looked up the value before
    // moving the kind would get an empty text for stored kind 17.
    GlyphFieldUserDetails::WriteDetail(18, CString(u"555 0100"));
    GlyphFieldUserDetails::WriteDetail(16, CString(u"555 0199"));
    const struct
    {
        // The number in the archive and the one expected after loading: 16 and 2 keep their
        // numbers and 17 becomes 18. Nothing was written for detail 2, so its value is empty.
        int stored, kind;
        const char16_t* value;
    } cases[] = {{17, 18, u"555 0100"}, {16, 16, u"555 0199"}, {2, 2, u""}};
    for (const auto& c : cases) {
        CMemFile file;
        {
            CArchive out(&file, CArchive::store);
            // The complete old record: a four-byte schema of 0 and a two-byte kind. Load checks
            // that nothing remains, so the reader must not look for a value after it.
            out << LONG(0) << WORD(c.stored);
            out.Close();
        }
        GlyphFieldUserDetails field;
        Load(file.Detach(), field);
        EXPECT_EQ(field.GetKind(), c.kind) << c.stored;
        EXPECT_EQ(field.GetValue(), CString(c.value)) << c.stored;
    }
}

TEST(FieldGlyphs, UserDetailsLiveInTheRegistry)
{
    // The installation's value stands where the user has none.
    TestRegistry registry([](VCRegistry& install) {
        install.Set(CString(u"UserInfo"), CString(u"Company"), CString(u"Acme"));
        install.Set(CString(u"UserInfo"), CString(u"Name"), CString(u"Installer"));
    });
    EXPECT_EQ(GlyphFieldUserDetails::ReadDetail(10, false), CString(u"Acme"));
    GlyphFieldUserDetails::WriteDetail(0, CString(u"Ada"));
    // The user's "Ada" wins over the installation's "Installer".
    EXPECT_EQ(GlyphFieldUserDetails(0).GetValue(), CString(u"Ada"));
    // A number that stands for no detail is treated as the name.
    EXPECT_EQ(GlyphFieldUserDetails::GetDetailName(99), CString(u"Name"));

    // A custom detail holds its label and value in one entry.
    ASSERT_TRUE(GlyphFieldUserDetails::WriteDetail(23, CString(u"blue"), CString(u"Colour")));
    EXPECT_EQ(TestRegistry::User().GetString(CString(u"UserInfo"), CString(u"Custom2")), CString(u"<Colour>=blue"));
    EXPECT_EQ(GlyphFieldUserDetails::ReadDetail(23, false), CString(u"blue"));
    EXPECT_EQ(GlyphFieldUserDetails::GetDetailLabel(23), CString(u"Colour"));
    // A new value keeps the label; a value holding the mark stays whole.
    GlyphFieldUserDetails::WriteDetail(23, CString(u"a>=b"));
    EXPECT_EQ(GlyphFieldUserDetails::GetDetailLabel(23), CString(u"Colour"));
    EXPECT_EQ(GlyphFieldUserDetails::ReadDetail(23, false), CString(u"a>=b"));
    // Nothing was written for detail 24, so its label falls back to the name of its entry.
    EXPECT_EQ(GlyphFieldUserDetails::GetDetailLabel(24), CString(u"Custom3"));

    EXPECT_TRUE(GlyphFieldUserDetails::GetUpdateFromWizard());
    GlyphFieldUserDetails::SetUpdateFromWizard(false);
    EXPECT_FALSE(GlyphFieldUserDetails::GetUpdateFromWizard());
}

// An address line that the user left blank should not leave a blank line in the text, so the break
// after an empty field disappears along with it.
TEST(FieldGlyphs, AnEmptyDetailHidesTheBreakAfterIt)
{
    TestRegistry registry;
    // Only detail 1 gets a value; detail 2 stays empty and is the one whose break must go.
    GlyphFieldUserDetails::WriteDetail(1, CString(u"1 High Street"));
    CPtr<CStory> story(new CStory);
    // Two details, each followed by a line break.
    story->SetText(CString(u"\v\vend"));
    // The later field goes in first so that offset 0 still means the start of the text. The story
    // becomes field, break, field, break, "end", with the breaks at offsets 1 and 3, as the
    // asserts confirm.
    story->Insert(1, {CLogGlyphState(Glyph(new GlyphFieldUserDetails(2)), CGlyphAtts::GetDefault())});
    story->Insert(0, {CLogGlyphState(Glyph(new GlyphFieldUserDetails(1)), CGlyphAtts::GetDefault())});
    ASSERT_EQ(story->GetState(1).GetGlyph()->GetBreakType(), Break::Line);
    ASSERT_EQ(story->GetState(3).GetGlyph()->GetBreakType(), Break::Line);
    CLayout layout;
    CPtr<CFieldExpander> expander(new CFieldExpander);
    layout.SetFieldExpander(expander);
    // Expands the paragraph directly, without composing it, and writes a line break as "|". The
    // expander is captured by reference, so the same call serves before and after codes are
    // switched on.
    auto shown = [&] {
        QString text;
        CParagraph& paragraph = *story->GetParagraph(0);
        for (const CLogGlyphState& s : expander->ExpandParagraph(paragraph, 0, paragraph.size()))
            if (!s.GetGlyph()->IsEop())
                text += s.GetGlyph()->GetBreakType() == Break::Line ? QStringLiteral("|")
                                                                    : s.GetGlyph()->GetText().ToQString();
        return text;
    };
    // The break after the filled detail stays and the one after the empty detail is gone;
    // otherwise this would read "1 High Street||end".
    EXPECT_EQ(shown(), QStringLiteral("1 High Street|end"));
    // Codes show every field and break.
    expander->SetShowFieldDescription(true);
    EXPECT_EQ(shown(), QStringLiteral("{Home Address Line 1}|{Home Address Line 2}|end"));
}

namespace {

// A story "mail me at X today" whose "at X" carries a mail link, X a
// field.
struct LinkedStory
{
    explicit LinkedStory(CGlyph* field, int linkType = GlyphHyperLink::None)
    {
        story->SetText(CString(u"mail me at  today"));
        // "mail me at  today" has two spaces in a row, at 10 and 11. The field goes between them
        // and takes offset 11.
        story->Insert(11, {CLogGlyphState(Glyph(field), CGlyphAtts::GetDefault())});
        if (linkType != GlyphHyperLink::None) {
            auto* link = new CHyperLinkAtt(linkType);
            // The target "_blank" is there to be lost: once the run has been relinked, an empty
            // target shows that the link is new and not the old one with another address.
            link->SetString(CString(u"mailto:old@example.org"));
            link->SetTargetString(CString(u"_blank"));
            CGlyphAttsDelta delta;
            delta.Add(GlyphAtt::HyperLink, CPtr<const CAtt>(link));
            // The end is exclusive: the link covers offsets 8 to 11, that is "at", a space and the
            // field, while the spaces at 7 and 12 stay outside.
            story->GetParagraph(0)->ApplyGlyphDelta(8, 12, delta);
        }
    }
    const CHyperLinkAtt* LinkAt(int offset)
    {
        // Gives null where the glyph has no such attribute, so callers accept either null or a
        // link whose IsNone is true as no link.
        return dynamic_cast<const CHyperLinkAtt*>(story->GetState(offset).GetAtts()->Get(GlyphAtt::HyperLink));
    }
    // Has to be declared before story, whose initializer calls root.NewStory(); members are
    // initialized in the order of their declaration.
    CRoot root;
    CPtr<CStory> story = root.NewStory();
};

} // namespace

// Giving an e-mail field a new value at its place in the story must also point the mail link
// around it to the new address, over the whole run and not just at the field.
TEST(FieldGlyphs, SettingAnEmailValueRelinksTheRunAroundIt)
{
    TestRegistry registry;
    const int mail = GlyphHyperLink::Email;
    // A wizard text counts as an e-mail through the mark "[E]" at the start of its name; "[e"
    // without the closing bracket does not. A phone number inside a mail link leaves the link
    // alone, and an e-mail field outside a link does not create one.
    const struct
    {
        const char* name;
        std::function<CGlyph*()> make;
        int linkType;
        bool relinked;
    } cases[] = {
        {"work e-mail", [] { return new GlyphFieldUserDetails(GlyphFieldUserDetails::kWorkEmail); }, mail, true},
        {"wizard e-mail", [] { return new GlyphFieldWizardString(CString(u"[E]contact"), CString()); }, mail, true},
        {"home phone", [] { return new GlyphFieldUserDetails(5); }, mail, false},
        {"wizard name", [] { return new GlyphFieldWizardString(CString(u"[e"), CString()); }, mail, false},
        {"outside a link", [] { return new GlyphFieldUserDetails(GlyphFieldUserDetails::kWorkEmail); },
         GlyphHyperLink::None, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The story in LinkedStory takes hold of the glyph, so this pointer stays usable for the
        // calls below while s exists.
        CGlyph* field = c.make();
        LinkedStory s(field, c.linkType);
        const CString value(u"new@example.org");
        if (auto* details = dynamic_cast<GlyphFieldUserDetails*>(field))
            details->SetValueAt(value, s.story->ToLogPos(11));
        else
            static_cast<GlyphFieldWizardString*>(field)->SetValueAt(value, s.story->ToLogPos(11));
        // The value must be stored in every case, whether or not a link was changed.
        if (auto* details = dynamic_cast<GlyphFieldUserDetails*>(field))
            EXPECT_EQ(details->GetValue(), value);
        else
            EXPECT_EQ(static_cast<GlyphFieldWizardString*>(field)->GetValue(), value);
        // The first glyph of the run, the last one before the field, and the field itself.
        for (int offset : {8, 10, 11}) {
            const CHyperLinkAtt* link = s.LinkAt(offset);
            if (c.linkType == GlyphHyperLink::None) {
                EXPECT_TRUE(!link || link->IsNone());
                continue;
            }
            ASSERT_TRUE(link) << offset;
            EXPECT_EQ(link->GetString(), c.relinked ? value : CString(u"mailto:old@example.org")) << offset;
            // A fresh link: settings other than its kind start over.
            EXPECT_EQ(link->GetTargetString().IsEmpty(), c.relinked) << offset;
            // The program's own link, with the site settings at their start.
            if (c.relinked) {
                // The fixture put a plain CHyperLinkAtt into the story, so finding a
                // HyperLinkAttProxy proves that the attribute was replaced. Comparing it with a
                // newly made one then shows that nothing but kind and address is set.
                const auto* proxy = dynamic_cast<const HyperLinkAttProxy*>(link);
                ASSERT_TRUE(proxy) << offset;
                EXPECT_TRUE(*proxy == [&] {
                    HyperLinkAttProxy fresh(c.linkType);
                    fresh.SetString(value);
                    return fresh;
                }()) << offset;
            }
        }
        for (int offset : {7, 12})
            EXPECT_TRUE(!s.LinkAt(offset) || s.LinkAt(offset)->IsNone()) << "text outside the run keeps no link";
    }
}

// The selection 10 to 11 holds only a space inside the link and must grow to the whole run, 8 to
// 12. The other two selections must come back unchanged.
TEST(FieldGlyphs, SelectHyperlinkRunCoversTheWholeLink)
{
    LinkedStory s(new GlyphFieldPageNumber, GlyphHyperLink::Email);
    CSelection selection(s.story->ToLogPos(10), s.story->ToLogPos(11));
    SelectHyperlinkRun(selection);
    EXPECT_EQ(s.story->ToOffset(selection.gbegin()), 8);
    EXPECT_EQ(s.story->ToOffset(selection.gend()), 12);
    // A glyph outside any link selects no more.
    CSelection plain(s.story->ToLogPos(2), s.story->ToLogPos(3));
    SelectHyperlinkRun(plain);
    EXPECT_EQ(s.story->ToOffset(plain.gbegin()), 2);
    EXPECT_EQ(s.story->ToOffset(plain.gend()), 3);
    // Across the link's edge the selection is mixed and stays.
    CSelection mixed(s.story->ToLogPos(6), s.story->ToLogPos(9));
    SelectHyperlinkRun(mixed);
    EXPECT_EQ(s.story->ToOffset(mixed.gbegin()), 6);
    EXPECT_EQ(s.story->ToOffset(mixed.gend()), 9);
}

TEST(FieldGlyphs, WebPageNamesComeFromTheSiteTree)
{
    WebTree root;
    // Held through unique_ptr because the nodes keep the address of their properties, which must
    // not move when the vector grows.
    std::vector<std::unique_ptr<WebPageProperties>> properties;
    auto page = [&](const char16_t* name) {
        properties.push_back(std::make_unique<WebPageProperties>());
        properties.back()->SetPageName(CString(name));
        auto* node = new WebSiteDocPage;
        node->SetPageProperties(properties.back().get());
        return node;
    };
    WebSiteDocPage* first = page(u"First");
    WebSiteDocPage* middle = page(u"Middle");
    // A plain tree node that is no page and so has no page name, placed right after Middle.
    auto* link = new WebTree;
    root.AppendChild(first);
    root.AppendChild(middle);
    root.AppendChild(link);
    WebSiteDocPage* child = page(u"Child");
    middle->AppendChild(child);
    // Type 0 is the node itself, 1 its first child, 2 its parent and 3 the sibling before it. Type
    // 2 of Middle is empty since the root is no page, type 4 since the sibling after it is the
    // plain node, and type 3 of First since nothing comes before it. An unknown type or a null
    // node also gives an empty name.
    const struct
    {
        const Tree* node;
        int type;
        const char16_t* name;
    } cases[] = {
        {middle, 0, u"Middle"}, {middle, 1, u"Child"}, {middle, 2, u""}, {child, 2, u"Middle"},
        {middle, 3, u"First"},  {middle, 4, u""},      {first, 3, u""},  {middle, 5, u""},
        {nullptr, 0, u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GlyphFieldWebPageInfo::GetPageName(c.node, c.type), CString(c.name)) << c.type;
}

TEST(FieldGlyphs, StoriesKeepTheirFieldsInBothForms)
{
    TestRegistry registry;
    CPtr<CStory> story(new CStory);
    story->SetText(CString(u"fields"));
    std::vector<FormCase> cases = FormCases();
    // Every field is inserted at offset 3, pushing the earlier ones to the right, so they end up
    // in reverse order between "fie" and "lds".
    for (const FormCase& c : cases)
        story->Insert(3, {CLogGlyphState(CPtr<const CGlyph>(c.makeChanged()), CGlyphAtts::GetDefault())});
    // An assert inside a lambda leaves only the lambda, but that is enough to keep the loop from
    // reading past a story of another size.
    auto expectSame = [&](CStory& back) {
        ASSERT_EQ(back.size(), story->size());
        for (int i = 3; i < 3 + int(cases.size()); ++i) {
            const CGlyph& a = *story->GetState(i).GetGlyph();
            const CGlyph& b = *back.GetState(i).GetGlyph();
            EXPECT_EQ(a.GetRuntimeClass(), b.GetRuntimeClass()) << i;
            // Undoes the reversed order: with six cases, offset 3 belongs to case 5 and offset 8
            // to case 0.
            EXPECT_TRUE(SameField(cases[cases.size() - 1 - (i - 3)], a, b)) << i;
        }
    };
    {
        SCOPED_TRACE("archive");
        CMemFile file;
        {
            CArchive out(&file, CArchive::store);
            out.WriteObject(story.get());
            out.Close();
        }
        // Writing left the file position at the end, so it is moved back before the same file is
        // read.
        file.SeekToBegin();
        CArchive in(&file, CArchive::load);
        CPtr<CStory> back(static_cast<CStory*>(in.ReadObject(RUNTIME_CLASS(CStory))));
        ASSERT_TRUE(back);
        expectSame(*back);
    }
    {
        SCOPED_TRACE("properties");
        CPtr<CStory> back(StoryPropertyRoundTrip<CStory>(*story, false));
        ASSERT_TRUE(back);
        expectSame(*back);
    }
}

/*
 * Checks the version record stored with a document: reading and writing it as an archive stream
 * and as properties, deciding whether a file may open, and choosing the messages for loading and
 * saving. Helpers build stored records by hand and load them into a DocSignature, whose decisions
 * are then compared with tables of cases. Prompts and the application's answers go through
 * process-wide hooks, which RecordedPrompts and ScriptedHost occupy for their lifetime. The
 * expected results depend on the running version being 1350 and the product being Vorel Tessary.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "document/DocSignature.h"
#include "document/DornelDoc.h"
#include "document/IDocumentHost.h"
#include "model/resources/ResourcePrompts.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/DialogResults.h"
#include "support/RoundTrip.h"

namespace {

// The messages the document shows, answered OK.
class RecordedPrompts : public IResourcePrompts
{
public:
    struct Shown
    {
        UINT id;
        CString text;
        UINT type;
    };
    // Registers itself as the process-wide prompt handler. The destructor sets null instead of
    // restoring an earlier handler, so two recorders must not overlap.
    RecordedPrompts() { IResourcePrompts::Set(this); }
    ~RecordedPrompts() override { IResourcePrompts::Set(nullptr); }
    int ShowText(UINT id, const CString& text, UINT type) override
    {
        shown.push_back({id, text, type});
        return IDOK;
    }
    std::vector<Shown> shown;
};

// The application's modes and its answer to the version question.
class ScriptedHost : public IDocumentHost
{
public:
    // Takes the process-wide host slot in the same way, and the destructor empties it. Code
    // running after that sees no application.
    ScriptedHost() { IDocumentHost::Set(this); }
    ~ScriptedHost() override { IDocumentHost::Set(nullptr); }
    bool IsWizardMode() const override { return wizard; }
    bool IsTemplateMode() const override { return templateMode; }
    CString GetAuthorNameSetting() const override { return author; }
    int AskSaveOverOtherVersion(bool older) override
    {
        asked.push_back(older);
        return answer;
    }
    bool wizard = false;
    bool templateMode = false;
    CString author;
    // Cancel is the default, so a test that expects another answer has to set it.
    int answer = IDCANCEL;
    // Gains one entry per question, true when the file's version is the older one. An empty list
    // proves that nothing was asked.
    std::vector<bool> asked;
};

// A "Signature" stream as a writer of that version and schema stores it.
QByteArray StoredSignature(LONG magic, LONG version, const CString& product, LONG schema = 4)
{
    return ArchiveBytes([&](CArchive& ar) {
        ar << magic;
        // With a wrong magic number the stream ends after that first value, so the reader has to
        // reject it without needing more.
        if (magic != DocSignature::kMagic)
            return;
        // The order and types of these values must match what DocSignature::Serialize reads. Later
        // schemas append fields and leave the earlier ones in place, hence the cumulative tests
        // below.
        ar << schema << version << LONG(0);
        if (schema >= 2)
            ar << LONGLONG(0) << product;
        if (schema >= 3)
            ar << false;
        if (schema >= 4)
            ar << CString(u"Jan  1 2024 10:00:00") << CString(u"4711");
    });
}

DocSignature LoadedSignature(const QByteArray& bytes)
{
    DocSignature signature;
    // A new signature already describes the running version. Clearing it keeps those defaults from
    // passing for values read from the stream.
    signature.Clear();
    ArchiveLoad(bytes, [&](CArchive& ar) { signature.Serialize(ar); });
    return signature;
}

// A summary fork's "DocumentSignature" as a writer stores it.
DocSignature PropertySignature(const std::function<void(IClassProperty&)>& fill)
{
    // The values go out as XML and come back into a second session, so the signature reads the
    // stored form and not the nodes that fill has just set.
    VCClassPropertySession write(nullptr, false, false);
    fill(*write.GetRoot());
    VCClassPropertySession read(nullptr, false, false);
    VCPropertyXml::Read(VCPropertyXml::Write(*write.GetRoot()), *read.GetRoot());
    DocSignature signature;
    EXPECT_TRUE(signature.SetProperties(read.GetRoot()));
    return signature;
}

// A package's "DocumentSignature" with those values; no "MinVersion".
DocSignature StoredProperties(int version, const char16_t* product, const char16_t* compatible,
                              const char16_t* lastSavedBy = nullptr)
{
    return PropertySignature([&](IClassProperty& node) {
        node.SetValue(u"Signature", CVariant(92000));
        // Zero means that no version is stored at all, which lets a case cover a package without
        // that key.
        if (version)
            node.SetValue(u"Version", CVariant(version));
        node.SetValue(u"ProductId", CVariant(CString(product)));
        node.SetValue(u"CompatibleProductIds", CVariant(CString(compatible)));
        // The history is a list node whose entries are "_item" children holding a "Value". Without
        // a name the whole node is left out.
        if (lastSavedBy)
            node.AddChild(u"SaveHistory")->AddChild(u"_item")->SetValue(u"Value", CVariant(CString(lastSavedBy)));
    });
}

TEST(DocSignatureTest, TheVersionGateDecidesWhichFilesOpenAndWhatTheUserIsTold)
{
    struct Case
    {
        const char* name;
        // Called inside the loop, so a failure while building the record is reported under the
        // case's name.
        std::function<DocSignature()> make;
        bool opens;
        UINT message; // shown by WarnIfNewer on an open file, ReportLoadFailure on a refused one; 0 for none
    };
    // The archive form has no separate minimum version, so 1351 counts as its own minimum and is
    // refused by 1350, while a package at 1400 without a minimum opens with a notice. Another
    // product's file opens if its compatible list has "AllApps" or contains this product's name,
    // even inside longer text. Versions 900 and 1000 are judged by number despite the product text
    // "anything": the first opens, the second is refused with its own message.
    const std::vector<Case> cases = {
        {"later compound file of this product", [] { return LoadedSignature(StoredSignature(92000, 1351, u"Vorel Tessary")); },
         false, 2081},
        {"newer package without MinVersion",
         [] { return StoredProperties(1400, u"Vorel Tessary", u"", u"Vorel Tessary 14"); }, true, 2084},
        {"another product open to all", [] { return StoredProperties(500, u"Other Writer", u"Third;AllApps"); },
         true, 0},
        {"another product naming this one",
         [] { return StoredProperties(0, u"Other Writer", u"x Vorel Tessary y"); }, true, 0},
        {"another product alone", [] { return StoredProperties(0, u"Other Writer", u""); }, false, 2081},
        {"old product version 9", [] { return LoadedSignature(StoredSignature(92000, 900, u"anything")); }, true, 0},
        {"old product version 10", [] { return LoadedSignature(StoredSignature(92000, 1000, u"anything")); }, false,
         4641},
        {"first value not the magic number", [] { return LoadedSignature(StoredSignature(91999, 1350, u"")); }, false,
         2081},
        {"this version", [] { return LoadedSignature(StoredSignature(92000, 1350, u"Vorel Tessary")); }, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DocSignature signature = c.make();
        RecordedPrompts prompts;
        // Validity is tested first, so CanOpen is not consulted for a record without the right
        // magic number.
        EXPECT_EQ(signature.IsValid() && signature.CanOpen(), c.opens);
        if (c.opens)
            signature.WarnIfNewer();
        else
            signature.ReportLoadFailure(u"/sites/a.tsy");
        // An assertion, because the checks below read the first prompt and would run off an empty
        // list.
        ASSERT_EQ(prompts.shown.size(), c.message ? 1u : 0u);
        if (!c.message)
            continue;
        EXPECT_EQ(prompts.shown[0].id, c.message);
        const CString& text = prompts.shown[0].text;
        // A percent sign left in the text would mean a placeholder was not filled in.
        EXPECT_EQ(text.Find(u"%"), -1) << text.ToUtf8().constData();
        if (c.opens) {
            EXPECT_EQ(prompts.shown[0].type, UINT(MB_ICONINFORMATION | MB_OK));
            // The name comes from the last entry of the save history, not from the version number
            // 1400.
            EXPECT_GE(text.Find(u"created with Vorel Tessary 14, which is newer"), 0);
        } else {
            EXPECT_EQ(prompts.shown[0].type, UINT(MB_ICONWARNING | MB_OK));
            EXPECT_GE(text.Find(u"/sites/a.tsy"), 0);
        }
    }
}

TEST(DocSignatureTest, TheArchiveFormReadsEverySchemaAndNamesKnownVersions)
{
    // Older schemas lack the product and build; the version table names
    // the product where it can.
    struct Case
    {
        LONG schema;
        LONG version;
        const char16_t* product;
        const char16_t* expectedProduct;
        const char16_t* expectedCompileTime;
    };
    // Version 1250 is named by the table even though schema 1 stores no product, while 1100 is not
    // in it and stays empty or keeps the stored "Someone". For 806 the table wins over the stored
    // name. The compile time appears from schema 4 on.
    const Case cases[] = {
        {1, 1250, u"", u"Vorel Tessary", u""},
        {1, 1100, u"", u"", u""},
        {2, 1100, u"Someone", u"Someone", u""},
        {3, 806, u"Someone", u"Vorel Dornel", u""},
        {4, 1100, u"Someone", u"Someone", u"Jan  1 2024 10:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.schema);
        DocSignature signature;
        EXPECT_EQ(ArchiveLoad(StoredSignature(92000, c.version, c.product, c.schema),
                              [&](CArchive& ar) { signature.Serialize(ar); }),
                  0);
        EXPECT_TRUE(signature.IsValid());
        EXPECT_EQ(signature.m_nVersion, c.version);
        // This form stores one version, which serves as the minimum too.
        EXPECT_EQ(signature.m_nMinVersion, c.version);
        EXPECT_EQ(signature.m_strProductId, CString(c.expectedProduct));
        EXPECT_EQ(signature.m_strCompileTime, CString(c.expectedCompileTime));
    }
    DocSignature signature;
    // Schema 5 is one above the highest known, so the load must fail instead of reading fields it
    // cannot place.
    EXPECT_EQ(ArchiveLoadCause(StoredSignature(92000, 1350, u"", 5), [&](CArchive& ar) { signature.Serialize(ar); }),
              CArchiveException::badSchema);
}

TEST(DocSignatureTest, BothFormsRoundTrip)
{
    DocSignature written;
    written.m_strCompatibleProductIds = u"AllApps";
    written.AddToHistory(u"Vorel Dornel 9");

    DocSignature archived;
    archived.Clear();
    // Storing also changes written: it adds the running product to the save history, which the
    // checks below rely on.
    ArchiveRoundTrip([&](CArchive& ar) { written.Serialize(ar); }, [&](CArchive& ar) { archived.Serialize(ar); });
    EXPECT_TRUE(archived.IsValid());
    EXPECT_EQ(archived.m_nVersion, 1350);
    EXPECT_EQ(archived.m_nMinVersion, 1350);
    EXPECT_EQ(archived.m_strProductId, DocSignature::GetProductId());
    EXPECT_EQ(archived.m_strCompileTime, written.m_strCompileTime);
    EXPECT_FALSE(archived.m_strCompileTime.IsEmpty());
    EXPECT_EQ(archived.m_strLastKnownChange, written.m_strLastKnownChange);
    // Storing records the save; the history has no place in this form.
    EXPECT_EQ(written.GetLastSavedBy(), DocSignature::GetProductVersionName());
    EXPECT_TRUE(archived.m_SaveHistory.empty());

    for (bool writesAll : {false, true}) {
        SCOPED_TRACE(writesAll);
        // Covers a minimum of 1200 in one pass and 0 in the other, so a zero has to survive the
        // trip as well.
        written.m_nMinVersion = writesAll ? 0 : 1200;
        std::unique_ptr<DocSignature> read = PropertyRoundTrip<DocSignature>(written, writesAll);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->m_nSignature, 92000);
        EXPECT_EQ(read->m_nVersion, written.m_nVersion);
        EXPECT_EQ(read->m_nMinVersion, written.m_nMinVersion);
        EXPECT_EQ(read->m_strProductId, written.m_strProductId);
        EXPECT_EQ(read->m_strCompileTime, written.m_strCompileTime);
        EXPECT_EQ(read->m_strLastKnownChange, written.m_strLastKnownChange);
        EXPECT_EQ(read->m_strCompatibleProductIds, u"AllApps");
        // The history has two names by now, the one added at the start and the one recorded by the
        // archive save, and both must come back in order.
        EXPECT_EQ(read->m_SaveHistory, written.m_SaveHistory);
    }

    // A missing key is empty, and a value of the wrong type is refused
    // without touching the record.
    DocSignature empty = PropertySignature([](IClassProperty&) {});
    // SetProperties accepts a node without keys, as the helper checks, so IsValid is what exposes
    // the empty record.
    EXPECT_FALSE(empty.IsValid());
    EXPECT_TRUE(empty.m_strProductId.IsEmpty());
    VCClassPropertySession bad(nullptr, false, false);
    bad.GetRoot()->SetValue(u"Version", CVariant(CString(u"soon")));
    DocSignature kept;
    EXPECT_FALSE(kept.SetProperties(bad.GetRoot()));
    // Still the default version of a new signature, which shows that the refused text "soon"
    // changed nothing.
    EXPECT_EQ(kept.m_nVersion, 1350);
}

TEST(DocSignatureTest, ACutShortRecordFailsTheLoadAsABadSchemaAndIsExplained)
{
    const QByteArray whole = StoredSignature(92000, 1350, u"Vorel Tessary");
    // Cuts before the first value, inside the magic number, inside the version and just before the
    // final byte. With four-byte values the version occupies bytes 8 to 11, so a length of 10
    // splits it.
    for (qsizetype length : {qsizetype(0), qsizetype(2), qsizetype(10), whole.size() - 1}) {
        SCOPED_TRACE(length);
        DornelDoc document;
        CArchiveException failure;
        EXPECT_EQ(ArchiveLoadCause(whole.left(length), [&](CArchive& ar) {
                      try {
                          document.SerializeSignature(ar);
                      } catch (const CArchiveException& e) {
                          // Keeps a copy for the report below, then rethrows so that
                          // ArchiveLoadCause still sees the failure.
                          failure = e;
                          throw;
                      }
                  }),
                  CArchiveException::badSchema);
        RecordedPrompts prompts;
        // Reports with the exception the load really raised, so the test ties the cause to the
        // message the user gets.
        document.ReportSaveLoadException(u"/sites/cut.tsy", &failure, false, 0);
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.shown[0].id, 2081u);
        EXPECT_GE(prompts.shown[0].text.Find(u"/sites/cut.tsy\n\nis not a valid Tessary site."), 0);
    }
    DornelDoc document;
    // The uncut record loads without error, so the failures above come from the cutting alone.
    EXPECT_EQ(ArchiveLoadCause(whole, [&](CArchive& ar) { document.SerializeSignature(ar); }), CArchiveException::none);
}

TEST(DocSignatureTest, TheHistoryHoldsEachNameOnceInSaveOrder)
{
    DocSignature signature;
    // Adding a known name moves it to the end. After the second "A 1" the list is B 2, A 1; "C 3"
    // follows; then "B 2" moves behind it, and repeating "B 2" changes nothing.
    for (const char16_t* name : {u"A 1", u"B 2", u"A 1", u"C 3", u"B 2", u"B 2"})
        signature.AddToHistory(name);
    EXPECT_EQ(signature.m_SaveHistory, (std::vector<CString>{u"A 1", u"C 3", u"B 2"}));
    EXPECT_EQ(signature.GetLastSavedBy(), u"B 2");

    DocSignature copy;
    copy.AddToHistory(DocSignature::GetProductVersionName());
    // The copied names go in front of the signature's own, so the running product remains the last
    // to have saved.
    copy.CopyHistoryFrom(signature);
    EXPECT_EQ(copy.m_SaveHistory,
              (std::vector<CString>{u"A 1", u"C 3", u"B 2", DocSignature::GetProductVersionName()}));

    // Imports name the product from the writer's name when its version
    // does not.
    DocSignature imported;
    // Version 1100 has no product in the version table, so the name has to come from the writer's
    // text, "Vorel Dornel 11" without its number.
    imported.m_nVersion = 1100;
    imported.ResetForImport(u"Vorel Dornel 11");
    EXPECT_EQ(imported.m_strProductId, u"Vorel Dornel");
    EXPECT_EQ(imported.m_SaveHistory, (std::vector<CString>{u"Unknown", u"Vorel Dornel 11"}));
    // Version 1250 is in the table, so its product replaces the whole provisional history,
    // including "Unknown".
    imported.SetImportedVersion(1250);
    EXPECT_EQ(imported.m_SaveHistory, (std::vector<CString>{u"Vorel Tessary"}));
    EXPECT_TRUE(DocSignature().m_SaveHistory.empty());
}

TEST(DocSignatureTest, SavingOverAFileOfAnotherVersionAsksFirst)
{
    struct Case
    {
        const char16_t* product;
        int version;
        int answer;
        int expected;
        std::vector<bool> asked; // the dialog's "older" forms shown
    };
    // Another product's file returns 26571 without a question, and an equal version returns IDOK,
    // both although the host would answer Cancel. For 1250 the dialog is asked with older as true,
    // for 1400 with false, and its answer is passed back unchanged.
    const Case cases[] = {
        {u"Other Writer", 1250, IDCANCEL, 26571, {}},
        {u"Vorel Tessary", 1350, IDCANCEL, IDOK, {}},
        {u"Vorel Tessary", 1250, IDCANCEL, IDCANCEL, {true}},
        {u"Vorel Tessary", 1250, 26571, 26571, {true}},
        {u"Vorel Tessary", 1400, 25947, 25947, {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // A new host per case starts with an empty list of questions, and its end leaves no host
        // registered for the check after the loop.
        ScriptedHost host;
        host.answer = c.answer;
        DocSignature signature;
        signature.m_strProductId = c.product;
        signature.m_nVersion = c.version;
        EXPECT_EQ(signature.ConfirmSaveOverOtherVersion(), c.expected);
        EXPECT_EQ(host.asked, c.asked);
    }
    // Without the application nothing is overwritten unasked.
    DocSignature signature;
    // An older version would normally raise the question. With no host to ask, the result must be
    // Cancel.
    signature.m_nVersion = 1250;
    EXPECT_EQ(signature.ConfirmSaveOverOtherVersion(), IDCANCEL);
}

TEST(DocSignatureTest, WizardModeAddsTheBuildToTheLoadFailure)
{
    ScriptedHost host;
    // Selects the longer message, 2083 in place of 2081, which ends with the compile time and the
    // last known change.
    host.wizard = true;
    DocSignature signature;
    signature.m_strProductId = u"Other Writer";
    signature.m_strCompileTime = u"Jan  1 2024 10:00:00";
    signature.m_strLastKnownChange = u"4711";
    signature.AddToHistory(u"Other Writer 3");
    RecordedPrompts prompts;
    // The path contains "%s" on purpose. It must appear in the message unchanged, which fails if
    // the path is itself treated as a format.
    signature.ReportLoadFailure(u"/a%s.tsy");
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].id, 2083u);
    const QString text = prompts.shown[0].text.ToQString();
    EXPECT_TRUE(text.contains(u"Unable to load site:\n\n/a%s.tsy\n\n")) << text.toStdString();
    // Matching the end of the text shows that the writer's name comes from the history and that
    // nothing follows the build lines.
    EXPECT_TRUE(text.endsWith(u"created with \"Other Writer 3\".\n\nCompiled: Jan  1 2024 10:00:00\n4711"))
        << text.toStdString();
}

} // namespace

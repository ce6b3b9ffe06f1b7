// Form actions: the option lists of each kind as the reader takes them
// back, their PDF handles, and their stored forms.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include <QFile>

#include "model/PropertyFunctions.h"
#include "pdf/forms/CStringProperty.h"
#include "pdf/forms/actions/CDestinationProperty.h"
#include "pdf/forms/actions/CEventProperty.h"
#include "pdf/forms/actions/CExportMethodProperty.h"
#include "pdf/forms/actions/CFormGotoAction.h"
#include "pdf/forms/actions/CFormJavaScriptAction.h"
#include "pdf/forms/actions/CFormSubmitAction.h"
#include "pdf/forms/actions/CFormURLAction.h"
#include "pdf/forms/actions/CScriptNameProperty.h"
#include "pdf/forms/actions/FormActionTables.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/mfc/CArchive.h"
#include "platform/pdf/CPdfRC.h"
#include "platform/pdf/PdfOptionList.h"
#include "OptionListReading.h"
#include "support/RoundTrip.h"

namespace {

using Options = OptionTexts;

// Parses the built list back into texts by keyword, so the tests compare what a reader gets and
// not how the list is braced or escaped.
Options Read(const CString& list)
{
    return ReadOptionTexts(list);
}

// Gives null for an unknown class name and for a class that is no CFormAction.
std::unique_ptr<CFormAction> Make(const char* className)
{
    const CRuntimeClass* cls = CRuntimeClass::FromName(className);
    return std::unique_ptr<CFormAction>(cls ? dynamic_cast<CFormAction*>(cls->CreateObject()) : nullptr);
}

// The options are the complete expected set: one too many fails the comparison just as a missing
// one does.
struct KindCase
{
    const char* className;
    const char16_t* type;
    const char16_t* description;
    Options options;
};

class FormActionKind : public testing::TestWithParam<KindCase>
{
};

// Building the options and writing the action are separate steps. The handle is -1 until WritePdf
// adds the action to the context, and is then its position in the context's list, 0 for the first.
TEST_P(FormActionKind, StartsWithItsOptions)
{
    const auto action = Make(GetParam().className);
    ASSERT_TRUE(action);
    EXPECT_EQ(action->GetTypeKeyword(), CString(GetParam().type));
    EXPECT_EQ(action->GetDescription(), CString(GetParam().description));
    VorelGDI::CPdfRC rc(VorelGDI::CPdfRC::OrderRGB);
    EXPECT_EQ(Read(action->BuildOptions(&rc)), GetParam().options);
    // BuildOptions was given the context too, yet it creates no action and assigns no handle.
    EXPECT_EQ(action->GetPdfHandle(), -1);
    action->WritePdf(&rc);
    // Must hold before the first entry is read below.
    ASSERT_EQ(rc.GetFormCalls().GetActions().size(), 1u);
    EXPECT_EQ(action->GetPdfHandle(), 0);
    EXPECT_EQ(rc.GetFormCalls().GetActions()[0].type, QString::fromUtf16(GetParam().type));
}

const QString kFalse = QStringLiteral("false");
const QString kTrue = QStringLiteral("true");

// The reader takes off the outer braces but keeps the blanks inside them, so a destination written
// as "{ page 1 } " is expected as " page 1 " and an empty name list as " {} ". An empty address,
// file name or script is still written as an option, while a named operation starts with nothing
// but its warning flag.
INSTANTIATE_TEST_SUITE_P(
    All, FormActionKind,
    testing::Values(
        KindCase{"CFormGotoAction", u"Goto", u"Go to a page in this document",
                 {{"destination", " page 1 "}, {"actionwarning", kFalse}}},
        KindCase{"CFormGotoRAction", u"GotoR", u"Go to a page in another document",
                 {{"filename", ""}, {"destination", " page 1 "}, {"newwindow", kTrue}, {"actionwarning", kFalse}}},
        KindCase{"CFormLaunchAction", u"Launch", u"Open a file", {{"filename", ""}, {"actionwarning", kFalse}}},
        KindCase{"CFormURLAction", u"URI", u"Open a weblink",
                 {{"url", ""}, {"ismap", kFalse}, {"actionwarning", kFalse}}},
        KindCase{"CFormHideAction", u"Hide", u"Hide or show form fields",
                 {{"hide", kTrue}, {"namelist", " {} "}, {"actionwarning", kFalse}}},
        KindCase{"CFormNamedAction", u"Named", u"Execute a named operation", {{"actionwarning", kFalse}}},
        KindCase{"CFormSubmitAction", u"SubmitForm", u"Submit a form",
                 {{"namelist", " {} "},
                  {"exclude", kTrue},
                  {"exportmethod", "html"},
                  {"url", ""},
                  {"actionwarning", kFalse}}},
        KindCase{"CFormResetAction", u"ResetForm", u"Reset a form",
                 {{"namelist", " {} "}, {"exclude", kTrue}, {"actionwarning", kFalse}}},
        KindCase{"CFormImportDataAction", u"ImportData", u"Import form data",
                 {{"filename", ""}, {"actionwarning", kFalse}}},
        KindCase{"CFormJavaScriptAction", u"JavaScript", u"Run custom JavaScript",
                 {{"script", ""}, {"actionwarning", kFalse}}}),
    [](const testing::TestParamInfo<KindCase>& info) { return std::string(info.param.className); });

// Covers the edges of single values. A script name of one blank is still a name and is written in
// braces, an empty one gives nothing, an export method outside its table has no text, and an event
// has no option text at all.
TEST(FormActionTest, OptionValueTextsOfTheActionProperties)
{
    CDestinationProperty page(12);
    CExportMethodProperty xfdf(2), outside(7);
    CScriptNameProperty blank{CString(u" ")}, empty;
    CEventProperty event(3);
    const std::pair<CFormProperty*, const char16_t*> cases[] = {
        {&page, u"{ page 12 } "}, {&xfdf, u"xfdf"}, {&outside, u""}, {&blank, u"{ }"}, {&empty, u""}, {&event, u""},
    };
    for (const auto& [property, text] : cases) {
        CString out;
        // These values need no PDF context, so null is passed.
        property->GetOptionValue(nullptr, CRect(), out);
        EXPECT_EQ(out, CString(text)) << property->GetRuntimeClass()->m_lpszClassName;
    }
    // The lookup minds the case: "pdf" is method 3, while "PDF" and the empty name give -1.
    EXPECT_EQ(FormActionTables::ExportMethodFromName(CString(u"PDF")), -1);
    EXPECT_EQ(FormActionTables::ExportMethodFromName(CString(u"pdf")), 3);
    EXPECT_EQ(FormActionTables::ExportMethodFromName(CString()), -1);
    // With 17 names the last index is 16, and an index below the range gives an empty name.
    EXPECT_EQ(FormActionTables::MenuNameCount(), 17);
    EXPECT_EQ(FormActionTables::MenuName(16), CString(u"Print"));
    EXPECT_EQ(FormActionTables::MenuName(-1), CString());
    EXPECT_EQ(FormActionTables::EventName(9), CString(u"calculate"));
    EXPECT_EQ(FormActionTables::EventDisplayName(0), CString(u"On MouseUp"));
    // Events 0 to 5 belong to the mouse, as far as the edge checked here goes: 5 is the last one
    // and 6 is not.
    EXPECT_TRUE(FormActionTables::IsMouseEvent(5));
    EXPECT_FALSE(FormActionTables::IsMouseEvent(6));
}

// Collects texts that are hard to carry inside a braced list, for the test below. The texts
// written here are used even when the data file cannot be opened.
QStringList HardTexts()
{
    // After the C++ escapes, the second text closes a brace and goes on like an option of its own,
    // the third holds two backslashes within quotes, and the last has a backslash right before a
    // closing brace.
    QStringList texts = {QStringLiteral("http://example.com/?a={b}"), QStringLiteral("} url={http://evil}"),
                         QStringLiteral("if (a) { b(); } else { c(\"\\\\\"); }"), QStringLiteral("C:\\forms\\}.pdf")};
    // The environment variable names the folder of the file, which holds one text per line; empty
    // lines are dropped.
    QFile file(QString::fromLocal8Bit(qgetenv("TESSARY_TEST_DATA")) + QStringLiteral("/attack-strings.txt"));
    if (file.open(QIODevice::ReadOnly))
        texts += QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return texts;
}

// An address, script, script name, file name or field name holding braces or
// backslashes reaches the reader as typed, and adds no option of its own.
TEST(FormActionTest, EveryTextReachesTheReaderAsTyped)
{
    for (const QString& text : HardTexts()) {
        SCOPED_TRACE(text.toStdString());
        CFormSubmitAction submit;
        submit.SetURL(CString(text));
        // The plain second name shows whether the hard one before it swallows its neighbour or
        // splits into several.
        submit.SetNameList({CString(text), CString(u"plain")});
        const Options options = Read(submit.BuildOptions(nullptr));
        // These are the five options that a submit action starts with. A text that broke out of
        // its braces would add to them or spoil the parse.
        EXPECT_EQ(options.size(), 5u);
        EXPECT_EQ(options.at(QStringLiteral("url")), text);
        std::vector<PdfOptionList::Token> names;
        std::vector<PdfOptionList::Option> raw;
        ASSERT_TRUE(PdfOptionList::Parse(submit.BuildOptions(nullptr).ToQString(), raw));
        // The name list is a list within an option, so it is split from the raw form first, and
        // each name is decoded only afterwards with Text().
        ASSERT_TRUE(PdfOptionList::Items(PdfOptionList::Find(raw, u"namelist")->raw, names));
        ASSERT_EQ(names.size(), 2u);
        EXPECT_EQ(names[0].Text(), text);

        CFormJavaScriptAction script;
        script.SetScript(CString(text));
        script.SetScriptName(CString(text));
        const Options scripts = Read(script.BuildOptions(nullptr));
        // The third option is the script name: an action without one writes only the script and
        // the warning flag.
        EXPECT_EQ(scripts.size(), 3u);
        EXPECT_EQ(scripts.at(QStringLiteral("script")), text);
        EXPECT_EQ(scripts.at(QStringLiteral("scriptname")), text);

        const auto launch = Make("CFormLaunchAction");
        launch->SetFileName(CString(text));
        EXPECT_EQ(Read(launch->BuildOptions(nullptr)).at(QStringLiteral("filename")), text);
    }
}

// Typed access: Set changes the held property, Get leaves the variable when
// there is none.
TEST(FormActionTest, AccessorsKeepOnePropertyOfEachClass)
{
    CFormURLAction url;
    // An arbitrary number that the getter must leave alone while the action has no event.
    int event = 42;
    EXPECT_FALSE(url.HasEvent());
    url.GetEvent(event);
    EXPECT_EQ(event, 42);
    EXPECT_FALSE(url.IsMouseAction());
    // 5 and 6 lie on either side of the limit between mouse events and the others.
    url.SetEvent(5);
    EXPECT_TRUE(url.IsMouseAction());
    url.SetEvent(6);
    EXPECT_FALSE(url.IsMouseAction());
    // Counted once the event property exists, so the next SetEvent has to change that property and
    // not add a second one.
    const std::size_t count = url.GetProperties().GetCount();
    url.SetEvent(2);
    EXPECT_EQ(url.GetProperties().GetCount(), count);
    url.GetEvent(event);
    EXPECT_EQ(event, 2);

    // The same object stored again stays alive (the sanitiser sees a reuse).
    CFormProperty* held = url.GetProperties().Find<CEventProperty>();
    url.SetProperty(RUNTIME_CLASS(CEventProperty), held);
    held->GetInt(event);
    EXPECT_EQ(event, 2);
    // Passing null does not remove the property: the same object is still found afterwards.
    url.SetProperty(RUNTIME_CLASS(CEventProperty), nullptr);
    EXPECT_EQ(url.GetProperties().Find<CEventProperty>(), held);

    // A context that writes no PDF creates nothing.
    url.WritePdf(nullptr);
    EXPECT_EQ(url.GetPdfHandle(), -1);
}

// Two actions are written so that the copied handle is 1, which neither an unwritten action (-1)
// nor the first one written (0) would have. The clone takes the handle over without being written
// itself.
TEST(FormActionTest, ACopyCitesTheSameHandle)
{
    VorelGDI::CPdfRC rc(VorelGDI::CPdfRC::OrderRGB);
    CFormGotoAction first, second;
    first.WritePdf(&rc);
    second.WritePdf(&rc);
    std::unique_ptr<CFormAction> copy(second.Clone());
    EXPECT_EQ(copy->GetPdfHandle(), 1);
    EXPECT_EQ(copy->GetRuntimeClass(), RUNTIME_CLASS(CFormGotoAction));
    // Compares the contents of the two property sets; the check below compares the objects.
    EXPECT_EQ(copy->GetProperties(), second.GetProperties());
    // Clones, not the same objects.
    EXPECT_NE(copy->GetProperties().Find<CDestinationProperty>(), second.GetProperties().Find<CDestinationProperty>());
}

// Moves the options away from their start values: exclude starts as true, the export method as
// html, and the address and names as empty. A value lost in storage and replaced by its start
// value therefore shows up as a difference.
std::unique_ptr<CFormAction> ChangedSubmit()
{
    auto submit = std::make_unique<CFormSubmitAction>();
    submit->SetEvent(3);
    submit->SetURL(CString(u"https://example.com/form?a={1}"));
    submit->SetExportMethod(2);
    submit->SetExclude(false);
    submit->SetNameList({CString(u"Text1"), CString(u"two words")});
    return submit;
}

// Stores the same action in an archive and as properties, the latter both with and without values
// that equal their defaults. Leaving the defaults out must not change what is read back.
TEST(FormActionStoredTest, BothFormsKeepEveryOption)
{
    const auto submit = ChangedSubmit();
    // Goes through the base class, so the concrete class has to be restored from the stored data;
    // the check below confirms it.
    const auto archived = ArchiveObjectRoundTrip<CFormAction>(*submit);
    ASSERT_TRUE(archived);
    EXPECT_EQ(archived->GetRuntimeClass(), RUNTIME_CLASS(CFormSubmitAction));
    EXPECT_EQ(archived->GetProperties(), submit->GetProperties());
    for (const bool writesAll : {false, true}) {
        const auto read = PropertyRoundTrip<CFormAction>(*submit, writesAll);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->GetProperties(), submit->GetProperties());
        EXPECT_EQ(read->BuildOptions(nullptr), submit->BuildOptions(nullptr));
    }
}

TEST(FormActionStoredTest, ASchemaZeroRecordKeepsTheStartOptions)
{
    // The record consists of the schema number alone, with no properties after it. Reading must
    // stop there and leave the options the constructor made.
    const QByteArray bytes = ArchiveBytes([](CArchive& ar) {
        int schema = 0;
        VCFF::SerializeSchema(ar, schema);
    });
    CFormGotoAction action;
    action.SetDestination(9);
    CFormGotoAction fresh;
    CFormGotoAction read;
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0);
    EXPECT_EQ(read.GetProperties(), fresh.GetProperties());
    // -1 is none of the expected values, so a getter that found no property and left its variable
    // alone would be noticed.
    int event = -1, page = -1, warning = -1;
    read.GetEvent(event);
    read.GetDestination(page);
    read.GetActionWarning(warning);
    EXPECT_EQ(event, 0);
    EXPECT_EQ(page, 1);
    EXPECT_EQ(warning, 0);
}

// The record announces 268435456 properties and then ends. The load has to fail with badIndex on
// the count itself, rather than start on properties that are not there.
TEST(FormActionStoredTest, ACountBeyondTheBytesLeftIsRefused)
{
    const QByteArray bytes = ArchiveBytes([](CArchive& ar) {
        // Schema 1 is needed to reach the count, since a record of schema 0 is read without one.
        int schema = 1;
        VCFF::SerializeSchema(ar, schema);
        ar.WriteCount(0x10000000u);
    });
    CFormGotoAction read;
    EXPECT_EQ(ArchiveLoadCause(bytes, [&](CArchive& ar) { read.Serialize(ar); }), CArchiveException::badIndex);
}

// An item of the property form that is no form property is skipped; the
// items around it are kept.
TEST(FormActionStoredTest, AForeignItemIsSkipped)
{
    VCClassPropertySession write(nullptr, false, false);
    IClassProperty* map = write.GetRoot()->AddChild(u"mapProperties");
    CStringProperty kept(CString(u"kept"));
    VorelGDI::CFillSolid foreign;
    // Stored ahead of the destination and under the same name, so a reader that stopped at the
    // first foreign item would never get to page 7.
    WriteObjectProperty(map, u"_item", &foreign);
    CFormGotoAction source;
    source.SetDestination(7);
    WriteObjectProperty(map, u"_item", source.GetProperties().Find<CDestinationProperty>());
    CFormGotoAction read;
    // Takes the root, not the child: the items are looked up below it under mapProperties.
    read.SetProperties(write.GetRoot());
    int page = 0;
    read.GetDestination(page);
    EXPECT_EQ(page, 7);
    // The count is that of a new action: the foreign item was not added, and the destination read
    // took the place of the one the action started with.
    EXPECT_EQ(read.GetProperties().GetCount(), CFormGotoAction().GetProperties().GetCount());
}

} // namespace

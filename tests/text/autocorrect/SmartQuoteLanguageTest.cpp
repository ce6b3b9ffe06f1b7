/*
 * Checks that typed straight quotes become the ones a language defines in the registry, with a
 * user registry in a temporary folder laid over the shipped one while the test runs.
 */
#include <QDir>

#include <cstdlib>

#include "document/text/LanguageList.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "support/TempDir.h"
#include "AutoCorrectFixture.h"

namespace {

// The shipped languages behind a user registry that gives English its own
// quotes; set before the document reads its language list.
struct LanguageRegistry
{
    LanguageRegistry()
    {
        const char* data = std::getenv("TESSARY_TEST_DATA");
        VCAppRegistry::Instance()->SetFiles(
            dir.File(QStringLiteral("user.txt")),
            QDir(QString::fromLocal8Bit(data ? data : ".")).filePath(QStringLiteral("../../resources/registry.txt")));
        const CString key = LanguageList::GetLanguageKey(CString(u"English (United States)"));
        VCRegistry& user = *VCAppRegistry::Instance()->GetRegistry(0);
        // The entries run opening single, closing single, opening double, closing double.
        user.Set(key, CString(u"Smart Quotes"), CString(u"\u203A|\u2039|\u00BB|\u00AB|"));
        user.Set(key, CString(u"Smart Quotes Pre-Open"), CString(u"<"));
    }
    ~LanguageRegistry()
    {
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }
    TempDir dir;
};

// Bases are built left to right and destroyed in reverse, so the registry is in place before
// AutoCorrectFixture starts and is reset after it ends.
struct SmartQuoteLanguageTest : LanguageRegistry, AutoCorrectFixture
{
};

} // namespace

TEST_F(SmartQuoteLanguageTest, TheLanguagesOwnQuotesAndPreOpeningCharactersAreUsed)
{
    GetAutoCorrectOptions().SetApplySmartQuotes(true);
    GetAutoCorrectOptions().SetCapitaliseFirstLetterOfSentence(false);
    // "(" is no pre-opening character of this language; "<" is.
    Type(u"\"a\" ('b' <\"");
    // After "(" a quote counts as closing, so both quotes around b are U+2039; after "<" it opens,
    // as U+00BB.
    EXPECT_EQ(Text(), CString(u"\u00BBa\u00AB (\u2039b\u2039 <\u00BB")) << Text().ToUtf8().constData();
}

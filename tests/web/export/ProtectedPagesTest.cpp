/*
 * Checks the cipher for page text and the publishing of protected pages. Protect stores a hash and
 * a key on a page, Publish exports the first two pages, and the tests then take the enciphered
 * body out of the bodyCode string in page2.html and turn it back with Decipher, a separate reading
 * of the format written by EncipherPageText. An InstalledSecurityScript object, for as long as it
 * lives, points the shared application registry at a temporary installation with the script and
 * host, so it has to exist before Publish is called.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <vector>

#include "model/webinfo/WebEditCommandSpread.h"
#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/settings/SpreadSecurityAttributes.h"
#include "model/webinfo/WebExportWarningList.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "support/web/AttackStrings.h"
#include "support/web/BrowserDom.h"
#include "support/web/HtmlValidation.h"
#include "web/export/ExportTestFiles.h"
#include "web/export/HTMLExport.h"
#include "web/export/PageTextCipher.h"

namespace {

// Sixteen bytes, the length at which no blanks are added to a key.
const QByteArray kKey("0123456789abcdef");
// Has 64 digits, the greatest length that the last test expects to be accepted.
const char16_t kHash[] = u"9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08";

// The installation as shipped: the script folder beside its registry with
// the security library, and the web-resources host the test gives.
class InstalledSecurityScript
{
public:
    // The registry entries and the script copy are made first, and the shared VCAppRegistry is
    // pointed at them last, when all it may look up is in place.
    explicit InstalledSecurityScript(const CString& host)
    {
        const QString install = m_dir.File(QStringLiteral("share/registry.txt"));
        VCRegistry registry(0);
        EXPECT_TRUE(registry.Open(install));
        EXPECT_TRUE(registry.Set(u"Directories", u"JAVASCRIPTDIR", CString(m_dir.File(QStringLiteral("share/scripts")))));
        EXPECT_TRUE(registry.Set(u"Misc", u"VwrUri", host));
        WriteAll(m_dir.File(QStringLiteral("share/scripts/jsSecurity.js")), ReadAll(SourcePath()));
        // A missing source would otherwise surface much later as an odd page, so a copy of 100
        // bytes or fewer is reported here together with the path it was read from.
        EXPECT_GT(ReadAll(m_dir.File(QStringLiteral("share/scripts/jsSecurity.js"))).size(), 100) << SourcePath().toStdString();
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user/registry.txt")), install);
    }
    ~InstalledSecurityScript()
    {
        // The destructor's body runs before m_dir is destroyed, so the shared registry no longer
        // names files in the temporary folder when that goes.
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }
    // TESSARY_TEST_DATA has to name the test data folder, because the script is looked up relative
    // to it, two levels higher.
    static QString SourcePath()
    {
        return QString::fromLocal8Bit(std::getenv("TESSARY_TEST_DATA")) +
               QStringLiteral("/../../resources/scripts/jsSecurity.js");
    }

private:
    TempDir m_dir;
};

// Pages count from 0, so page 1 is the one published as page2.html. The attributes are changed in
// a local copy, and without the final SetSecurityAttributes the page would keep its old ones. A
// second call replaces the hash and key of the first.
void Protect(DornelDoc& document, int page, const CString& hash, const QByteArray& key)
{
    WebPageProperties* properties = document.GetSpreadOfPage(page)->GetPageProperties();
    SpreadSecurityAttributes security = properties->GetSecurityAttributes();
    security.SetProtected(true);
    security.SetHash(hash);
    security.SetKey(key);
    properties->SetSecurityAttributes(security);
}

// The result is that of ExportSite, which stays true when a page is refused, so a refusal has to
// be looked for in the warnings. These are copied out because the exporter ends with this
// function, and each command is cloned so that the caller's list holds its own. A warning may have
// no command, in which case null is passed on.
bool Publish(DornelDoc& document, const QString& folder, WebExportWarningList* warnings = nullptr)
{
    HTMLExport exporter(&document, {0, 1}, {});
    exporter.SetMode(HTMLExport::ModePublishFolder);
    HTMLExportRequest request;
    request.OutputFolder = CString(folder);
    const bool result = exporter.ExportSite(request);
    if (warnings)
        for (const WebExportWarning& warning : exporter.GetWarnings())
            warnings->AddWarning(warning.GetKind(), warning.GetText(),
                                  warning.GetCommand() ? warning.GetCommand()->Clone() : nullptr);
    return result;
}

// The words of hexadecimal text written by EncipherPageText.
std::vector<uint32_t> WordsOf(const QString& hex)
{
    std::vector<uint32_t> words;
    // Eight digits are four bytes with the lowest byte first, so the bytes are joined from the
    // last to the first: "04030201" gives 0x01020304. Fewer than eight digits left at the end are
    // ignored.
    for (int i = 0; i + 8 <= hex.size(); i += 8) {
        uint32_t word = 0;
        for (int b = 3; b >= 0; --b)
            word = word << 8 | hex.mid(i + 2 * b, 2).toUInt(nullptr, 16);
        words.push_back(word);
    }
    return words;
}

// Undoes the steps of EncipherPageText in reverse: digits to words, words through the cipher, and
// each word to two UTF-16 units. The blanks that padded the text stay in the result, so callers
// compare with a padded text or trim it.
QString Decipher(const QString& hex, QByteArray key)
{
    std::vector<uint32_t> words = WordsOf(hex);
    // A key of 3 bytes grows to 16 and one of 17 to 20, but just the first 16 bytes are used
    // below.
    while (key.size() % 4 || key.size() < 16)
        key.append(' ');
    uint32_t k[4];
    // Bytes go in lowest first, so "0123" becomes 0x33323130. The casts to uint8_t keep a byte
    // above 0x7F from being sign-extended over its neighbours, and the last byte is widened to
    // unsigned before the shift because it reaches the top bit.
    for (int i = 0; i < 4; ++i)
        k[i] = uint8_t(key[4 * i]) | uint8_t(key[4 * i + 1]) << 8 | uint8_t(key[4 * i + 2]) << 16 |
               uint32_t(uint8_t(key[4 * i + 3])) << 24;
    // The negative count selects deciphering. With fewer than two words the cipher returns 1, so
    // an empty or cut-off code fails here.
    EXPECT_EQ(XXTEABlock(words.data(), -int(words.size()), k), 0);
    QString text;
    for (uint32_t word : words) {
        // The low half holds the earlier character: "A" padded with three blanks is the words
        // 0x00200041 and 0x00200020.
        text += QChar(char16_t(word & 0xFFFF));
        text += QChar(char16_t(word >> 16));
    }
    return text;
}

// Gives an empty string both when the page has no bodyCode and when the code itself is empty.
QString BodyCodeOf(const QString& page)
{
    return QRegularExpression(QStringLiteral("bodyCode=\"([0-9a-f]*)\";")).match(page).captured(1);
}

} // namespace

// The published vectors of the corrected block TEA, both ways.
TEST(PageTextCipherTest, PublishedVectorsEncipherAndDecipher)
{
    struct Case
    {
        std::vector<uint32_t> key;
        std::vector<uint32_t> plain;
        std::vector<uint32_t> cipher;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, {0, 0}, {0x053704AB, 0x575D8C80}},
        {{0, 0, 0, 0}, {0x01020304, 0x05060708}, {0xE6911910, 0x0C35DCDA}},
        {{0x00112233, 0x44556677, 0x8899AABB, 0xCCDDEEFF}, {0x01020304, 0x05060708}, {0x961D49FC, 0x61FF12D6}},
        {{0x00112233, 0x44556677, 0x8899AABB, 0xCCDDEEFF}, {0x01234567, 0x89ABCDEF}, {0x34354989, 0xDD7D1A7A}},
        {{0, 0, 0, 0}, {0, 0, 0}, {0x5E3CD3F0, 0xE109E3CE, 0x79D7C945}},
        {{0, 0, 0, 0}, {0x00010203, 0x04050607, 0x08090A0B}, {0x5A545AAC, 0x684EB2CB, 0x3E1B8AA0}},
    };
    for (const Case& c : cases) {
        // One buffer is worked on in place, enciphered with a positive count and turned back with
        // the negative one. The second half therefore starts from the words just produced, not
        // from the table.
        std::vector<uint32_t> words = c.plain;
        EXPECT_EQ(XXTEABlock(words.data(), int(words.size()), c.key.data()), 0);
        EXPECT_EQ(words, c.cipher);
        EXPECT_EQ(XXTEABlock(words.data(), -int(words.size()), c.key.data()), 0);
        EXPECT_EQ(words, c.plain);
    }
    // Fewer than two words are left alone.
    const uint32_t key[4] = {1, 2, 3, 4};
    for (int count : {-1, 0, 1}) {
        // Two words are supplied even where the count says one or none, so a write past the count
        // would show in the second word.
        uint32_t word[2] = {7, 8};
        EXPECT_EQ(XXTEABlock(word, count, key), 1) << count;
        EXPECT_EQ(word[0], 7u) << count;
        EXPECT_EQ(word[1], 8u) << count;
    }
}

TEST(PageTextCipherTest, TextIsPaddedEncipheredAndWrittenInHexadecimal)
{
    struct Case
    {
        const char16_t* text;
        int digits;
    };
    // Text is filled to a multiple of four UTF-16 units, and each unit takes four digits. One
    // character becomes 4 units and 16 digits, five become 8 units and 32 digits, and the last
    // text has 6 + 2 + 7 = 15 units, filled to 16 for 64 digits.
    const Case cases[] = {{u"A", 16}, {u"ABCD", 16}, {u"ABCDE", 32}, {u"<body>\u00e9\u4e2d</body>", 64}};
    for (const Case& c : cases) {
        CString once(c.text);
        EncipherPageText(once, kKey);
        EXPECT_EQ(once.GetLength(), c.digits);
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]+$")).match(once.ToQString()).hasMatch());
        CString again(c.text);
        EncipherPageText(again, kKey);
        // The same text and key must give the same digits, since nothing random goes into the
        // code.
        EXPECT_EQ(again, once);
        QString padded = QString::fromUtf16(c.text);
        while (padded.size() % 4)
            padded += u' ';
        EXPECT_EQ(Decipher(once.ToQString(), kKey), padded);
        // Another key gives another text.
        CString other(c.text);
        EncipherPageText(other, QByteArray("fedcba9876543210"));
        EXPECT_NE(other, once);
    }
    // Empty text is already a multiple of four, so it gets no blanks and stays empty instead of
    // becoming a block of digits.
    CString empty;
    EncipherPageText(empty, kKey);
    EXPECT_TRUE(empty.IsEmpty());
    // A short key is padded with blanks to sixteen bytes.
    CString shortKey(u"text");
    EncipherPageText(shortKey, QByteArray("abc"));
    CString paddedKey(u"text");
    EncipherPageText(paddedKey, QByteArray("abc             "));
    EXPECT_EQ(shortKey, paddedKey);
}

// A protected page is the head, the script holding the enciphered body and
// the end of the document: no body tag stands outside the script, and the
// page is valid HTML.
TEST(ProtectedPagesTest, TheBodyIsPublishedOnlyEnciphered)
{
    InstalledSecurityScript installed(CString(u"secure.example.net"));
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    Protect(document, 1, CString(kHash), kKey);
    TempDir dir;
    WebExportWarningList warnings;
    ASSERT_TRUE(Publish(document, dir.Path(), &warnings));
    EXPECT_EQ(warnings.CountOfKind(WebExportWarningList::kRefused), 0);
    const QString page = QString::fromUtf8(ReadAll(dir.File("page2.html")));
    ASSERT_FALSE(page.isEmpty());
    // The position splits the page: what stands to its left is checked below for the link to the
    // library, which has to load before the inline script calls processSecurity.
    const int script = page.indexOf(QStringLiteral("<script type=\"text/javascript\">\r\n<!--\r\nbodyCode=\""));
    ASSERT_GE(script, 0) << page.toStdString();
    // The code consists of hexadecimal digits, so a body tag found anywhere, in either case, can
    // only be one written in the clear.
    EXPECT_FALSE(page.contains(QStringLiteral("<body"), Qt::CaseInsensitive)) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("processSecurity(\"%1\",\"secure.example.net\");")
                                  .arg(QString::fromUtf16(kHash))));
    EXPECT_TRUE(page.trimmed().endsWith(QStringLiteral("</script>\r\n</html>"))) << page.toStdString();
    EXPECT_TRUE(page.left(script).contains(QStringLiteral("jsSecurity.js\"")));
    EXPECT_EQ(ReadAll(dir.File("tzscripts/jsSecurity.js")), ReadAll(InstalledSecurityScript::SourcePath()));
    const QString body = Decipher(BodyCodeOf(page), kKey);
    EXPECT_TRUE(body.startsWith(QStringLiteral("<body "))) << body.left(80).toStdString();
    EXPECT_TRUE(body.trimmed().endsWith(QStringLiteral("</body>"))) << body.right(80).toStdString();
    EXPECT_TRUE(IsValidHtml401(dir.File("page2.html")));
    // The page beside it is not protected.
    EXPECT_TRUE(ReadAll(dir.File("index.html")).contains("<body "));
    EXPECT_FALSE(ReadAll(dir.File("index.html")).contains("jsSecurity.js"));
}

// Our security script, given the key, turns the code back into the body.
TEST(ProtectedPagesTest, TheSecurityScriptDeciphersTheBodyInABrowser)
{
    // The braces make this an object. In parentheses, CString() would be read as a parameter type
    // and the line would declare a function.
    InstalledSecurityScript installed{CString()};
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    Protect(document, 1, CString(kHash), kKey);
    TempDir dir;
    ASSERT_TRUE(Publish(document, dir.Path()));
    const QString page = QString::fromUtf8(ReadAll(dir.File("page2.html")));
    const QString code = BodyCodeOf(page);
    ASSERT_FALSE(code.isEmpty());
    // The C++ side deciphers the same code, so the browser's result is compared with an
    // independent one.
    const QString expected = Decipher(code, kKey);
    // A page that runs the library on the code and shows what it gives.
    WriteAll(dir.File("check.html"),
             QStringLiteral(
                 "<html><head><script type=\"text/javascript\" src=\"tzscripts/jsSecurity.js\"></script>"
                 "</head><body><pre id=\"out\"></pre><script type=\"text/javascript\">"
                 "var out = document.getElementById(\"out\");"
                 "try { out.textContent = encodeURIComponent(tzDecipherText(\"%1\", \"%2\")); }"
                 " catch (e) { out.textContent = \"failed: \" + e; }"
                 "</script></body></html>")
                 .arg(code, QString::fromLatin1(kKey))
                 .toUtf8());
    // Makes sure the library was published, so that a failure further down points at the script
    // and not at a missing file.
    ASSERT_GT(ReadAll(dir.File("tzscripts/jsSecurity.js")).size(), 100);
    const QString dom = DumpDomWithChromium(dir.File("check.html"));
    // An empty dump means that no browser could be run. The checks above have already been made by
    // then, and only the comparison is skipped.
    if (dom.isEmpty())
        GTEST_SKIP() << "Chromium is not available";
    // The text was percent-encoded in the page, so it holds no "<" that would end this match early
    // and no markup that the dump could alter. An exception in the script arrives in the same
    // element as "failed: ...", which then shows up in the comparison.
    const QString shown = QRegularExpression(QStringLiteral("<pre id=\"out\">([^<]*)</pre>")).match(dom).captured(1);
    EXPECT_EQ(QUrl::fromPercentEncoding(shown.toUtf8()).toStdString(), expected.toStdString());
}

// The hash and the host stand in script strings: texts that try to leave
// them are escaped, and a hash that is not the service's leaves the page
// unwritten with a warning.
TEST(ProtectedPagesTest, HashesThatAreNotTheServicesAreRefusedAndHostsEscaped)
{
    const QStringList attacks = AttackStrings();
    // With an empty list the loop would not run and the test would pass without trying anything.
    ASSERT_FALSE(attacks.isEmpty());
    for (const QString& attack : attacks) {
        InstalledSecurityScript installed(CString(attack));
        DocumentFixture fixture;
        DornelDoc& document = fixture.GetDocument();
        Protect(document, 1, CString(attack), kKey);
        TempDir dir;
        WebExportWarningList warnings;
        // Refusing one page does not fail the export. It shows as the absent page2.html and
        // exactly one warning of the refused kind.
        ASSERT_TRUE(Publish(document, dir.Path(), &warnings));
        EXPECT_FALSE(QFileInfo::exists(dir.File("page2.html"))) << attack.toStdString();
        EXPECT_EQ(warnings.CountOfKind(WebExportWarningList::kRefused), 1) << attack.toStdString();

        // With the service's hash the page is written; the host cannot
        // leave its string.
        Protect(document, 1, CString(kHash), kKey);
        // A second folder keeps the page written now apart from the refused run, whose folder must
        // stay without one.
        TempDir good;
        ASSERT_TRUE(Publish(document, good.Path()));
        const QString page = QString::fromUtf8(ReadAll(good.File("page2.html")));
        const QRegularExpression call(QStringLiteral("processSecurity\\(\"[0-9a-f]+\",\"((?:[^\"\\\\<>]|\\\\.)*)\"\\);\r\n-->"));
        EXPECT_TRUE(call.match(page).hasMatch()) << attack.toStdString() << "\n" << page.toStdString();
        EXPECT_TRUE(IsValidHtml401(good.File("page2.html"))) << attack.toStdString();
    }
}

// Hashes of the service's form are hexadecimal, 64 digits at most.
TEST(ProtectedPagesTest, OnlyHexadecimalHashesOfAtMost64DigitsAreWritten)
{
    struct Case
    {
        QString hash;
        bool written;
    };
    // Both letter cases are accepted, and 64 and 65 digits stand on either side of the limit. An
    // empty hash is refused like one with a blank, another letter or a quote, the last of which
    // would end the script string it is written into.
    const Case cases[] = {
        {QStringLiteral("abcDEF0123"), true},
        {QString(64, u'a'), true},
        {QString(65, u'a'), false},
        {QString(), false},
        {QStringLiteral("abc g"), false},
        {QStringLiteral("12\"34"), false},
    };
    InstalledSecurityScript installed{CString()};
    for (const Case& c : cases) {
        DocumentFixture fixture;
        Protect(fixture.GetDocument(), 1, CString(c.hash), kKey);
        TempDir dir;
        WebExportWarningList warnings;
        ASSERT_TRUE(Publish(fixture.GetDocument(), dir.Path(), &warnings));
        EXPECT_EQ(QFileInfo::exists(dir.File("page2.html")), c.written) << c.hash.toStdString();
        EXPECT_EQ(warnings.CountOfKind(WebExportWarningList::kRefused), c.written ? 0 : 1) << c.hash.toStdString();
        // Its Edit opens the page's sheet at the protection settings.
        for (const WebExportWarning& warning : warnings)
            if (warning.GetKind() == WebExportWarningList::kRefused) {
                // The cast gives null for an absent command as well as for one of another type, so
                // the check below covers both. The command is the clone made by Publish, as the
                // exporter is gone by now.
                const auto* edit = dynamic_cast<const WebEditCommandSpread*>(warning.GetCommand());
                ASSERT_NE(edit, nullptr) << c.hash.toStdString();
                EXPECT_EQ(edit->GetPage(), int(HTMLExport::kPageSheetSecurity)) << c.hash.toStdString();
            }
    }
}

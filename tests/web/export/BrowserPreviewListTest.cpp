#include <gtest/gtest.h>

#include <QDir>

#include <memory>

#include "document/DornelDoc.h"
#include "document/web/HtmlTempExportData.h"
#include "model/Hyperlink.h"
#include "model/site/WebTreeExternalLink.h"
#include "platform/common/VCAppRegistry.h"
#include "support/DesktopFolders.h"
#include "support/FreshProcess.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "web/export/publish/BrowserPreviewList.h"
#include "web/export/ExportTestFiles.h"

namespace {

const CString kKey(u"Browser Preview List");

// The user's registry in a file of a temporary folder, with no installed
// browsers unless a test writes desktop entries into the data folders.
class BrowserListFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VCAppRegistry::Instance()->SetFiles(UserFile(), m_dir.File(QStringLiteral("install.txt")));
        QDir().mkpath(m_dir.File(QStringLiteral("data")));
    }
    void TearDown() override
    {
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }

    QString UserFile() const { return m_dir.File(QStringLiteral("user.txt")); }
    static VCRegistry& User() { return *VCAppRegistry::Instance()->GetRegistry(0); }
    // The registry as the next start of the program reads it from its file.
    VCRegistry Stored() const
    {
        VCRegistry registry(0);
        EXPECT_TRUE(registry.Open(UserFile())) << registry.GetError().toStdString();
        return registry;
    }

    TempDir m_dir;
};

std::vector<QString> Names(const BrowserPreviewList& list)
{
    std::vector<QString> names;
    for (const BrowserPreviewList::Entry& entry : list.GetEntries())
        names.push_back(entry.first.ToQString());
    return names;
}

// A site-tree entry that leads to the address.
std::unique_ptr<WebTreeExternalLink> MakeExternalLink(const CString& address)
{
    auto node = std::make_unique<WebTreeExternalLink>();
    auto* link = new Hyperlink;
    link->SetType(Hyperlink::InternetPage);
    link->SetLinkText(address);
    node->SetHyperlink(link);
    return node;
}

} // namespace

// Entries come in stored order, at most nine; the default value is the last
// command only while it names a listed browser's page or site preview.
TEST_F(BrowserListFixture, LoadKeepsNineEntriesAndALastCommandOfTheList)
{
    struct Case
    {
        int values;
        const char* stored;
        std::size_t entries;
        UINT last;
    };
    const Case cases[] = {
        {12, "38529", 9, 38529}, // browser 9 of nine
        {12, "38530", 9, 0},     // browser 10 was not read
        {3, "38545", 3, 0},      // past the site commands of three browsers
        {3, "38543", 3, 38543},
        {3, "38523", 3, 38523},
        {3, "38524", 3, 0},
        {3, "38540", 3, 0},
        {3, "0", 3, 0},
        {3, "not a number", 3, 0},
        {1, "38521", 1, 38521},
        {1, nullptr, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.values << " values, stored " << (c.stored ? c.stored : "nothing"));
        ASSERT_TRUE(User().DeleteKey(kKey));
        // Names out of alphabetical order: the stored order is kept.
        std::vector<QString> written;
        for (int i = 0; i < c.values; ++i) {
            written.push_back(QStringLiteral("Browser %1").arg(c.values - i, 2, 10, QChar(u'0')));
            ASSERT_TRUE(User().Set(kKey, CString(written.back()), CString(QStringLiteral("/opt/b%1/run").arg(i))));
        }
        if (c.stored)
            ASSERT_TRUE(User().Set(kKey, CString(), CString(c.stored)));
        VCAppRegistry::Instance()->SetFiles(UserFile(), m_dir.File(QStringLiteral("install.txt")));

        BrowserPreviewList list;
        EXPECT_TRUE(list.Load());
        written.resize(c.entries);
        EXPECT_EQ(Names(list), written);
        EXPECT_EQ(list.GetProgram(0), CString(u"/opt/b0/run"));
        EXPECT_EQ(list.GetLastCommand(), c.last);
    }
}

TEST_F(BrowserListFixture, NothingStoredLoadsNothing)
{
    BrowserPreviewList list;
    EXPECT_FALSE(list.Load()) << "no key";
    ASSERT_TRUE(User().Set(kKey, CString(), CString(u"38521")));
    EXPECT_FALSE(list.Load()) << "only the default value";
    EXPECT_TRUE(list.GetEntries().empty());
    EXPECT_EQ(list.GetLastCommand(), 0u);
}

// Saving replaces the key: a shorter list leaves none of the longer one.
TEST_F(BrowserListFixture, SaveReplacesTheStoredList)
{
    BrowserPreviewList list;
    for (const char16_t* name : {u"Zeta", u"Alpha", u"Mid"})
        list.Add({CString(name), CString(u"/usr/bin/") + CString(name)});
    ASSERT_TRUE(list.Save());

    BrowserPreviewList shorter;
    shorter.Add({CString(u"Only \"quoted\" one"), CString(u"/opt/only/run --flag")});
    ASSERT_TRUE(shorter.Save());
    VCRegistry stored = Stored();
    EXPECT_EQ(stored.GetValueNameList(kKey),
              (std::vector<CString>{CString(u"Only \"quoted\" one"), CString()}));
    EXPECT_EQ(stored.GetString(kKey, CString()), CString(u"0"));

    BrowserPreviewList read;
    ASSERT_TRUE(read.Load());
    EXPECT_EQ(read.GetEntries(), shorter.GetEntries());
}

// With nothing stored, the first use finds the installed browsers and
// stores them before anything else happens; a stored list is not replaced
// by detection.
TEST_F(BrowserListFixture, FirstUseDetectsAndStoresAtOnce)
{
    if (!FreshProcess::IsChild()) {
        ScopedDesktopData desktop(m_dir.File(QStringLiteral("desktop")));
        desktop.AddApp(QStringLiteral("chromium"), "Chromium", "chromium", "x-scheme-handler/http;");
        desktop.AddApp(QStringLiteral("firefox"), "Firefox", "firefox", "x-scheme-handler/http;");
        ASSERT_TRUE(desktop.Refresh());
        FreshProcess::Run(QStringLiteral("detect"));
        return;
    }

    BrowserPreviewList first;
    first.LoadOrDetect();
    ASSERT_EQ(Names(first), (std::vector<QString>{u"Chromium"_qs, u"Firefox"_qs}));
    VCRegistry stored = Stored();
    EXPECT_EQ(stored.GetString(kKey, CString(u"Chromium")), CString(u"chromium"));
    EXPECT_EQ(stored.GetString(kKey, CString(u"Firefox")), CString(u"firefox"));
    EXPECT_EQ(stored.GetString(kKey, CString()), CString(u"0"));

    ASSERT_TRUE(User().DeleteKey(kKey));
    ASSERT_TRUE(User().Set(kKey, CString(u"Mine"), CString(u"/opt/mine")));
    ASSERT_TRUE(User().Set(kKey, CString(), CString(u"38541")));
    BrowserPreviewList later;
    later.LoadOrDetect();
    EXPECT_EQ(Names(later), (std::vector<QString>{u"Mine"_qs}));
    EXPECT_EQ(later.GetLastCommand(), 38541u);
}

// Detection lists no more browsers than the preview commands reach.
TEST_F(BrowserListFixture, DetectionStopsAtNineBrowsers)
{
    if (!FreshProcess::IsChild()) {
        ScopedDesktopData desktop(m_dir.File(QStringLiteral("desktop")));
        for (int i = 0; i < 11; ++i)
            desktop.AddApp(QStringLiteral("b%1").arg(i, 2, 10, QChar(u'0')), "B" + QByteArray::number(i),
                           "b" + QByteArray::number(i), "x-scheme-handler/http;");
        ASSERT_TRUE(desktop.Refresh());
        FreshProcess::Run(QStringLiteral("detect"));
        return;
    }
    BrowserPreviewList list;
    list.Detect();
    EXPECT_EQ(list.GetEntries().size(), std::size_t(BrowserPreviewList::MaxEntries));
}

// An external link opens its address in the chosen browser; nothing is
// exported for it, and the choice is still the last command.
TEST_F(BrowserListFixture, AnExternalLinkOpensItsAddressWithoutExporting)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    const auto node = MakeExternalLink(CString(u"https://example.org/a?b=\"c\""));

    BrowserPreviewList list;
    list.Add({CString(u"Chromium"), CString(u"/usr/bin/chromium")});
    RecordingDesktop desktop;
    EXPECT_TRUE(list.PreviewPage(&document, node.get(), 0));
    // One argument, the quotes encoded.
    EXPECT_EQ(desktop.Programs, (std::vector<QString>{u"/usr/bin/chromium"_qs}));
    EXPECT_EQ(desktop.Arguments, (std::vector<QStringList>{{u"https://example.org/a?b=%22c%22"_qs}}));
    EXPECT_EQ(list.GetLastCommand(), 38521u);
    // Browser 4 is not listed: the desktop's browser.
    EXPECT_TRUE(list.PreviewPage(&document, node.get(), 4));
    EXPECT_EQ(desktop.Opened, (std::vector<QString>{u"https://example.org/a?b=%22c%22"_qs}));
    EXPECT_EQ(list.GetLastCommand(), 38525u);

    const QString folder = document.GetHtmlTempExportData().GetFolder().ToQString();
    EXPECT_TRUE(folder.isEmpty() || QDir(folder).isEmpty()) << folder.toStdString();
}

// Repeating follows the last command while it names a listed browser.
TEST_F(BrowserListFixture, RepeatingNeedsAValidLastCommand)
{
    DocumentFixture fixture;
    const auto node = MakeExternalLink(CString(u"https://example.org/"));
    BrowserPreviewList list;
    list.Add({CString(u"Chromium"), CString(u"/usr/bin/chromium")});
    RecordingDesktop desktop;
    EXPECT_FALSE(list.Preview(&fixture.GetDocument(), node.get())) << "nothing chosen yet";
    list.PreviewPage(&fixture.GetDocument(), node.get(), 4);
    EXPECT_FALSE(list.Preview(&fixture.GetDocument(), node.get())) << "browser 4 is not listed";
    list.PreviewPage(&fixture.GetDocument(), node.get(), 0);
    EXPECT_TRUE(list.Preview(&fixture.GetDocument(), node.get()));
    EXPECT_EQ(desktop.Programs.size(), 2u);
    EXPECT_EQ(desktop.Opened.size(), 1u);
}

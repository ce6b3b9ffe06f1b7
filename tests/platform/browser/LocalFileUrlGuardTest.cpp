/*
 * Checks which URLs LocalFileUrlGuard lets a page load, using real files and symbolic links in a
 * temporary folder. The parameterised test builds the same tree for each case and asks about one
 * URL; the plain tests cover a guard without a folder and the local-only switch. File URLs are
 * judged by the folder given to SetFolder, other schemes by SetLocalOnly.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "support/TempDir.h"
#include "platform/browser/LocalFileUrlGuard.h"

namespace {
struct GuardCase
{
    const char* what;
    const char* url;  // "%1" is the temporary folder
    bool allowed;
};

class LocalFileUrlGuardTest : public ::testing::TestWithParam<GuardCase>
{
};

TEST_P(LocalFileUrlGuardTest, AllowsOnlyFilesInsideTheFolder)
{
    TempDir root;
    WriteAll(root.File(QStringLiteral("site/index.html")), "x");
    WriteAll(root.File(QStringLiteral("site/sub/page.html")), "x");
    // Begins with the same characters as the allowed folder, so a plain prefix comparison of paths
    // would let it through.
    WriteAll(root.File(QStringLiteral("site2/index.html")), "x");
    WriteAll(root.File(QStringLiteral("secret.txt")), "x");
    ASSERT_TRUE(QFile::link(root.File(QStringLiteral("secret.txt")), root.File(QStringLiteral("site/link.txt"))));
    // A link inside the folder to its own parent: site/up/secret.txt looks inside but resolves to
    // secret.txt outside.
    ASSERT_TRUE(QFile::link(root.Path(), root.File(QStringLiteral("site/up"))));

    LocalFileUrlGuard guard;
    guard.SetFolder(root.File(QStringLiteral("site")));
    const QUrl url(QString::fromUtf8(GetParam().url).arg(QUrl::fromLocalFile(root.Path()).path()));
    EXPECT_EQ(GetParam().allowed, guard.Allows(url)) << url.toString().toStdString();
}

// The Cases prefix becomes part of the suite's name, which keeps it apart from the plain TESTs
// under LocalFileUrlGuardTest.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocalFileUrlGuardTest,
    ::testing::Values(GuardCase{"page", "file://%1/site/index.html", true},
                      GuardCase{"nested", "file://%1/site/sub/page.html", true},
                      GuardCase{"missing file inside", "file://%1/site/new.html", true},
                      GuardCase{"the folder itself", "file://%1/site", true},
                      GuardCase{"outside", "file://%1/secret.txt", false},
                      GuardCase{"sibling sharing the prefix", "file://%1/site2/index.html", false},
                      GuardCase{"dot-dot out", "file://%1/site/../secret.txt", false},
                      GuardCase{"escaped dot-dot", "file://%1/site/%2E%2E/secret.txt", false},
                      GuardCase{"link to a file outside", "file://%1/site/link.txt", false},
                      GuardCase{"through a folder link", "file://%1/site/up/secret.txt", false},
                      GuardCase{"missing file through a link", "file://%1/site/up/none.txt", false},
                      GuardCase{"another host", "file://server%1/site/index.html", false},
                      GuardCase{"system file", "file:///etc/passwd", false},
                      GuardCase{"web page", "https://example.com/", true},
                      GuardCase{"given text", "about:blank", true}),
    [](const auto& info) {
        // Test names may not hold spaces or hyphens and must be unique: "dot-dot out" becomes
        // dot_dot_out.
        std::string name;
        for (const char* c = info.param.what; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST(LocalFileUrlGuardTest, WithoutAFolderNoFileLoads)
{
    TempDir root;
    WriteAll(root.File(QStringLiteral("index.html")), "x");
    LocalFileUrlGuard guard;
    EXPECT_FALSE(guard.Allows(QUrl::fromLocalFile(root.File(QStringLiteral("index.html")))));
    EXPECT_TRUE(guard.Allows(QUrl(QStringLiteral("about:blank"))));
    // A trailing slash on the folder must not change the answer.
    guard.SetFolder(root.Path() + QStringLiteral("/"));
    EXPECT_TRUE(guard.Allows(QUrl::fromLocalFile(root.File(QStringLiteral("index.html")))));
}
} // namespace

TEST(LocalFileUrlGuardTest, LocalOnlyRefusesTheNetworkAndKeepsThePagesOwnData)
{
    TempDir root;
    WriteAll(root.File(QStringLiteral("site/index.html")), "x");
    LocalFileUrlGuard guard;
    guard.SetFolder(root.File(QStringLiteral("site")));
    const struct
    {
        const char* url;
        bool open;
        bool localOnly;
    } cases[] = {
        {"https://example.org/x.js", true, false},
        {"http://example.org/", true, false},
        {"ws://example.org/", true, false},
        {"data:text/plain,x", true, true},
        {"about:blank", true, true},
        {"blob:null/1234", true, true},
    };
    for (const auto& c : cases) {
        const QUrl url(QString::fromLatin1(c.url));
        // The same guard is switched back and forth, so the setting must also be reversible.
        guard.SetLocalOnly(false);
        EXPECT_EQ(guard.Allows(url), c.open) << c.url;
        guard.SetLocalOnly(true);
        EXPECT_EQ(guard.Allows(url), c.localOnly) << c.url;
    }
    guard.SetLocalOnly(true);
    EXPECT_TRUE(guard.Allows(QUrl::fromLocalFile(root.File(QStringLiteral("site/index.html")))));
    EXPECT_FALSE(guard.Allows(QUrl::fromLocalFile(root.File(QStringLiteral("other.html")))));
}

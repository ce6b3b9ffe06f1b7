#include <gtest/gtest.h>

#include <QDateTime>

#include "CommandTargetDriver.h"
#include "KeptSetting.h"
#include "app/cmdtargets/HelpCmdTarget.h"
#include "support/view/ViewHarness.h"

namespace {

// The support upload's folder name for an address.
TEST(HelpCmdTargetTest, AddressesBecomeFolderNames)
{
    struct Case
    {
        const char16_t* address;
        const char16_t* folder;
    };
    const Case cases[] = {
        {u"jo.smith@example.org", u"joDOTsmithATexampleDOTorg"},
        {u"Ann-Marie_Lee+web@mail.de", u"AnnMarieLeewebATmailDOTde"},
        {u"J\u00fcrgen.\u5c71\u7530@x.jp", u"JrgenDOTATxDOTjp"},
        // 40 characters kept, the 41st and after dropped.
        {u"abcdefghij0123456789abcdefghij0123456789XYZ", u"abcdefghij0123456789abcdefghij0123456789"},
        // A character outside the first plane counts once.
        {u"\U0001F600bcdefghij0123456789abcdefghij012345678Z", u"bcdefghij0123456789abcdefghij012345678Z"},
        {u"", u"NoEmailAddressProvided"},
        {u"-_+ \u00e9", u"NoEmailAddressProvided"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HelpCmdTarget::SupportFolderName(CString(c.address)), CString(c.folder))
            << QString::fromUtf16(c.address).toStdString();
}

TEST(HelpCmdTargetTest, TheFolderPrefixIsTheLocalMinute)
{
    EXPECT_EQ(HelpCmdTarget::SupportFolderPrefix(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 59))),
              CString(u"20260304-0506-"));
    EXPECT_EQ(HelpCmdTarget::SupportFolderPrefix(QDateTime(QDate(2026, 12, 31), QTime(23, 59))),
              CString(u"20261231-2359-"));
}

// Packages update the program: there is no update service, so the check
// never closes the program and the menu offers none. Without a support
// server set there is nowhere to upload to.
TEST(HelpCmdTargetTest, NoUpdateServiceAndNoUploadWithoutAServer)
{
    KeptSetting server(HelpCmdTarget::kSupportServerSetting);
    EXPECT_FALSE(HelpCmdTarget::CheckForProductUpdate(true));
    EXPECT_FALSE(HelpCmdTarget::CheckForProductUpdate(false));
    ViewHarness view;
    CommandTargetDriver commands(view.View());
    EXPECT_FALSE(commands.Enabled(HelpCmdTarget::ID_HELP_AUTOUPDATE));
    EXPECT_FALSE(commands.Enabled(HelpCmdTarget::ID_HELP_UPLOADTECHFILES));
    const int steps = commands.Steps();
    EXPECT_TRUE(commands.Run(HelpCmdTarget::ID_HELP_AUTOUPDATE));
    EXPECT_EQ(commands.Steps(), steps);
}

} // namespace

/*
 * Asks the desktop which application opens mail addresses and turns its name into one of the mail
 * program kinds.
 */
#include "web/export/publish/MailClientName.h"

#include "platform/common/ResourceStrings.h"
#include "platform/desktop/DesktopApps.h"

namespace {
constexpr UINT IDS_UNKNOWN = 5917;
} // namespace

// An application without a name gives its id less the last eight characters, the length of
// ".desktop".
CString GetDefaultMailClientName()
{
    // What the desktop opens a mail address with.
    if (const auto app = DesktopApps::DefaultForUriScheme(QStringLiteral("mailto")))
        return CString(app->name.isEmpty() ? app->id.chopped(8) : app->name);
    return LoadResString(IDS_UNKNOWN);
}

// The whole name must match; a longer name containing one of these gives MailClientOther.
int MailClientKindOf(const CString& name)
{
    if (name == CString(u"Microsoft Outlook"))
        return MailClientOutlook;
    if (name == CString(u"Outlook Express"))
        return MailClientOutlookExpress;
    if (name == CString(u"Windows Mail"))
        return MailClientWindowsMail;
    return MailClientOther;
}

int GetMailClientKind()
{
    return MailClientKindOf(GetDefaultMailClientName());
}

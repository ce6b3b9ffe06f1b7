/*
 * Exchanges the stored name and work details for new ones. All arrays run parallel to kDetails,
 * and Do saves the old values before Redo overwrites them.
 */
#include "commands/text/UserDetailsWorkCmd.h"

#include "model/text/fields/GlyphFieldUserDetails.h"
#include "platform/common/ResourceStrings.h"

namespace {
constexpr UINT IDS_SET_USER_DETAILS = 1737;
} // namespace

UserDetailsWorkCmd::UserDetailsWorkCmd() = default;

UserDetailsWorkCmd::~UserDetailsWorkCmd() = default;

void UserDetailsWorkCmd::SetNewValue(int detail, const CString& value)
{
    // The slot is searched for because it differs from the detail number: detail 20 is in slot 10
    // and 19 in slot 11.
    for (size_t i = 0; i < kDetails.size(); ++i)
        if (kDetails[i] == detail)
            m_NewValues[i] = value;
}

CString UserDetailsWorkCmd::GetDescription(int) const
{
    return LoadResString(IDS_SET_USER_DETAILS);
}

void UserDetailsWorkCmd::Do()
{
    for (size_t i = 0; i < kDetails.size(); ++i)
        m_OldValues[i] = GlyphFieldUserDetails::ReadDetail(kDetails[i], false);
    Redo();
}

void UserDetailsWorkCmd::Undo()
{
    for (size_t i = 0; i < kDetails.size(); ++i)
        GlyphFieldUserDetails::WriteDetail(kDetails[i], m_OldValues[i]);
}

// Details that were not set are written as empty strings.
void UserDetailsWorkCmd::Redo()
{
    for (size_t i = 0; i < kDetails.size(); ++i)
        GlyphFieldUserDetails::WriteDetail(kDetails[i], m_NewValues[i]);
}

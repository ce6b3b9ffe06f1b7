/*
 * Keeps a button's caption in step with a count; the constructor sets the count to zero, so the
 * caption is complete before the first outside call.
 */
#include "web/sitemanager/ui/ErrorFilterButton.h"

#include <QIcon>

#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"

ErrorFilterButton::ErrorFilterButton(QWidget* parent) : QPushButton(parent)
{
    setIcon(QIcon::fromTheme(QStringLiteral("view-filter")));
    SetDisabledCount(0);
}

void ErrorFilterButton::SetDisabledCount(int count)
{
    // A count of 1 takes the singular string and 2 or more the plural.
    if (count <= 0)
        m_strSecondText = CString(u" Site Problems...");
    else
        m_strSecondText.Format(LoadResString(count == 1 ? IdsOneDisabled : IdsManyDisabled), count);
    setText(QStringLiteral("Filter") + m_strSecondText.ToQString());
}

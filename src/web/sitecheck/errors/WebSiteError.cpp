/*
 * Supplies the defaults for a site problem and the edit cycle that derived kinds plug into.
 * PrepareEditCommand calls the virtual CreateEditCommand, which stores an action through
 * SetEditCommand; Edit runs that action and lets Retest update the fixed flag.
 */
#include "web/sitecheck/errors/WebSiteError.h"

#include "model/webinfo/WebEditCommand.h"

WebSiteError::WebSiteError(DornelDoc* document, bool active) : m_pDocument(document), m_bActive(active) {}

// Defined here, where WebEditCommand is a complete type, because the unique_ptr member must be
// able to delete it.
WebSiteError::~WebSiteError() = default;

bool WebSiteError::IsSameError(const WebSiteError& other) const
{
    return GetKind() == other.GetKind();
}

Spread* WebSiteError::GetSpread() const
{
    return nullptr;
}

WebTree* WebSiteError::GetSitePage() const
{
    return nullptr;
}

DrawObject* WebSiteError::GetObject() const
{
    return nullptr;
}

Story::CParagraph* WebSiteError::GetParagraph() const
{
    return nullptr;
}

int WebSiteError::GetGroup() const
{
    return 1;
}

bool WebSiteError::HasPrimaryFix() const
{
    return !IsFixed();
}

bool WebSiteError::PrimaryFix(CmdTransaction&, bool)
{
    return true;
}

bool WebSiteError::HasSecondaryFix() const
{
    return false;
}

bool WebSiteError::SecondaryFix(CmdTransaction&, bool)
{
    return true;
}

bool WebSiteError::CanDisplay() const
{
    return false;
}

void WebSiteError::Display(StoryNavigator&) {}

bool WebSiteError::CanEdit() const
{
    return !IsFixed();
}

void WebSiteError::Edit(StoryNavigator& navigator)
{
    if (!m_pEditCommand)
        return;
    m_pEditCommand->Edit(&navigator);
    // A result of 1 clears the fixed flag and 0 sets it, while -1 leaves it as it was.
    const int still = Retest();
    if (still >= 0)
        SetFixed(still == 0);
}

bool WebSiteError::CanOpenEditor() const
{
    return CanEdit() && m_pEditCommand && m_pEditCommand->CanEdit();
}

bool WebSiteError::IsSiteWide() const
{
    return true;
}

void WebSiteError::CreateEditCommand()
{
    m_pEditCommand.reset();
}

void WebSiteError::PrepareEditCommand()
{
    if (CanEdit())
        CreateEditCommand();
    else
        m_pEditCommand.reset();
}

void WebSiteError::SetEditCommand(WebEditCommand* command)
{
    // Takes ownership of the command and deletes the one held before.
    m_pEditCommand.reset(command);
}

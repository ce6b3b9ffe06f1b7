/*
 * Keeps the user's on or off setting for each kind of problem in the registry and passes found
 * problems on to the shared list. The settings belong to the kind's id and not to a detector
 * object, so detectors with the same id share one setting. Without a user registry each kind
 * counts as enabled and changes are dropped silently.
 */
#include "web/sitecheck/WebSiteErrorDetector.h"

#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/mfc/StringFormat.h"
#include "web/sitecheck/errors/WebSiteError.h"

namespace {
constexpr UINT IdsErrorDetector = 4868;
constexpr UINT IdsWeb = 4880;
constexpr UINT IdsInactiveErrorDetectors = 4888;
constexpr UINT IdsFullScanOnly = 2719;

// Kind 28 gives the loaded name followed by "_28", so changing an id abandons the setting stored
// under the old one.
CString ValueName(int kind)
{
    CString name;
    name.Format(u"%s_%d", LoadResString(IdsErrorDetector), kind);
    return name;
}
} // namespace

WebSiteErrorDetector::WebSiteErrorDetector(DornelDoc* document, ProblemList* problems)
    : m_pDocument(document), m_pProblems(problems)
{
}

WebSiteErrorDetector::~WebSiteErrorDetector() = default;

int WebSiteErrorDetector::GetGroup() const
{
    return 1;
}

bool WebSiteErrorDetector::IsEnabled() const
{
    return IsKindEnabled(GetErrorId());
}

void WebSiteErrorDetector::SetEnabled(bool enabled)
{
    SetKindEnabled(GetErrorId(), enabled);
}

bool WebSiteErrorDetector::IsKindEnabled(int kind)
{
    VCRegistry* registry = VCAppRegistry::User();
    return !registry || registry->GetBool(LoadResString(IdsWeb), ValueName(kind), true);
}

void WebSiteErrorDetector::SetKindEnabled(int kind, bool enabled)
{
    if (VCRegistry* registry = VCAppRegistry::User())
        registry->Set(LoadResString(IdsWeb), ValueName(kind), enabled ? 1 : 0);
}

// Takes ownership of the problem: it goes into the list as a raw pointer, or is deleted at once
// when there is no list. Callers must not use the pointer afterwards unless they know that a list
// was given.
void WebSiteErrorDetector::AddError(WebSiteError* problem)
{
    if (!problem)
        return;
    // The edit command is prepared before the problem is appended, so problems added here reach
    // the list complete.
    problem->PrepareEditCommand();
    if (m_pProblems)
        m_pProblems->push_back(problem);
    else
        delete problem;
}

CString WebSiteErrorDetector::FullScanName(UINT titleId)
{
    CString name;
    name.Format(u"%s %s", LoadResString(titleId), LoadResString(IdsFullScanOnly));
    return name;
}

int GetInactiveCount()
{
    VCRegistry* registry = VCAppRegistry::User();
    return registry ? registry->GetInt(LoadResString(IdsWeb), LoadResString(IdsInactiveErrorDetectors), 0) : 0;
}

// The count is a value of its own that SetKindEnabled does not touch, so whoever switches kinds
// must store the new count as well.
void SetInactiveCount(int count)
{
    if (VCRegistry* registry = VCAppRegistry::User())
        registry->Set(LoadResString(IdsWeb), LoadResString(IdsInactiveErrorDetectors), count);
}

#pragma once

#include <vector>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class DornelDoc;
class WebSiteError;

// The detector of one kind of problem: its name in the Problem Filter, its
// id and group, whether the user has it switched on, and the test that
// finds its problems (called by the checker's walks).
class WebSiteErrorDetector
{
public:
    using ProblemList = std::vector<WebSiteError*>;

    WebSiteErrorDetector(DornelDoc* document, ProblemList* problems);
    virtual ~WebSiteErrorDetector();
    WebSiteErrorDetector(const WebSiteErrorDetector&) = delete;
    WebSiteErrorDetector& operator=(const WebSiteErrorDetector&) = delete;

    virtual void GetName(CString& out) const = 0;
    virtual int GetErrorId() const = 0;
    // 1 site, pages and objects; 2 text; 3 forms and e-commerce.
    virtual int GetGroup() const;
    // A constant of the kind that nothing of the checker asks for.
    virtual bool GetFlag() const = 0;

    // The kind's setting "ErrorDetector_<id>" under "Web"; true when never set.
    bool IsEnabled() const;
    void SetEnabled(bool enabled);
    static bool IsKindEnabled(int kind);
    static void SetKindEnabled(int kind, bool enabled);

    // Gives the problem its edit action and appends it to the list.
    void AddError(WebSiteError* problem);
    DornelDoc* GetDocument() const { return m_pDocument; }

protected:
    // The name of a kind that only a Full Scan tests: the title, a blank
    // and "(- Full Scan Only)".
    static CString FullScanName(UINT titleId);

    DornelDoc* m_pDocument;
    ProblemList* m_pProblems;
};

// The number of kinds switched off ("InactiveErrorDetectors" under "Web").
int GetInactiveCount();
void SetInactiveCount(int count);

#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/DialogResults.h"
#include "platform/mfc/Types.h"

// What the document asks of the application above it: the start-up modes,
// the author setting and the version compatibility question on save. The
// application installs its adapter at start-up; with none installed the
// modes are off, the author is empty and the question is answered Cancel,
// so nothing is overwritten unasked.
class IDocumentHost
{
public:
    virtual ~IDocumentHost() = default;

    // Started for design-template authoring ("Wizard").
    virtual bool IsWizardMode() const = 0;
    // Started for template authoring ("Template").
    virtual bool IsTemplateMode() const = 0;
    // Wizard mode's run-time switch that marks previewed pages as saved
    // from the internet.
    virtual bool IsMarkOfTheWebOn() const { return false; }
    // The application setting "Author Name", empty when not set.
    virtual CString GetAuthorNameSetting() const = 0;
    // The version compatibility warning, modal, in its "older" form when
    // older is set; answers 26571 (save to a new file), 25947 (overwrite)
    // or 2 (cancel).
    virtual int AskSaveOverOtherVersion(bool older) = 0;
    // A question of the string's text (made from it, formatted) with a
    // check box of the other string, modal; answers IDYES, IDNO or IDCANCEL
    // (also for a closed box) and whether the box was ticked.
    virtual int AskWithCheckBox(UINT stringId, const CString& text, UINT type, UINT checkStringId, bool& checked)
    {
        checked = false;
        return IDNO;
    }

    static IDocumentHost* Get();
    // Not owned; null removes it.
    static void Set(IDocumentHost* host);

    // Through the installed one, or the answers above without one.
    static bool WizardMode();
    static bool TemplateMode();
    // Wizard mode with its mark-of-the-web switch on.
    static bool MarkOfTheWeb();
    static CString AuthorNameSetting();
    static int SaveOverOtherVersion(bool older);
    // Without a host: No, unticked, so a headless run changes nothing and
    // goes on.
    static int QuestionWithCheckBox(UINT stringId, const CString& text, UINT type, UINT checkStringId,
                                    bool& checked);
};

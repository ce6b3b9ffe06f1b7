#pragma once

#include <utility>
#include <vector>

#include "platform/mfc/CString.h"

class CmdTransaction;
class DornelDoc;
class QWidget;

namespace Story {
class CSelection;
}

// The dialog that chooses text styles to remove, made as
// "TextStyleRemoveDlg" by the windows that offer removal. It knows which
// styles the site's text and default text use, and removes the chosen ones
// so that their text takes the nearest style that stays.
class ITextStyleRemoveDlg
{
public:
    virtual ~ITextStyleRemoveDlg() = default;

    // The site and the name to offer ticked (with the styles based on it);
    // collects the used names.
    virtual void SetContext(DornelDoc* document, const CString& preselected) = 0;
    // True for "&Remove" with at least one name ticked.
    virtual bool Run(QWidget* parent) = 0;
    virtual const std::vector<CString>& GetChosenNames() const = 0;
    virtual bool IsUsed(const CString& name) const = 0;
    // Removes the chosen styles in the open transaction, on the target
    // selection: each goes, the text that used it takes its nearest
    // ancestor that stays, and the default text settings follow. Answers
    // each removed name with the name its text took (empty when none).
    virtual std::vector<std::pair<CString, CString>> RemoveChosen(CmdTransaction& transaction,
                                                                  Story::CSelection* target) = 0;
};

#pragma once

#include "platform/mfc/CString.h"

class DornelDoc;
class QWidget;

namespace Story {
class CSelection;
}

// The text style palette, made as "TextStyleDlg": it lists, creates,
// modifies, imports and removes the site's text styles and default text,
// all in one undo step, and after "&Apply" names the style to apply.
class ITextStyleDlg
{
public:
    virtual ~ITextStyleDlg() = default;

    // The site and the text to apply to (null or without a position: none).
    virtual void SetContext(DornelDoc* document, Story::CSelection* selection) = 0;
    virtual void SetCurrentStyleName(const CString& name) = 0;
    // True after "&Apply".
    virtual bool Run(QWidget* parent) = 0;
    // After "&Apply": the chosen style, empty when none was.
    virtual CString GetCurrentStyleName() const = 0;
};

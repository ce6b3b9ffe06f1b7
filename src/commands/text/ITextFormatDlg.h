#pragma once

#include "platform/kernel/CPtr.h"

class CView;
class DornelDoc;

namespace Story {
class CGlyphAttsDelta;
class CGlyphAttsRange;
class CParaAttsDelta;
class CParaAttsRange;
} // namespace Story

// The text format dialog as the text commands use it, made as
// "TextFormatDlg": it edits the character and paragraph attributes of a
// selection in place and answers what the user changed.
class ITextFormatDlg
{
public:
    virtual ~ITextFormatDlg() = default;

    // Local formatting (mode 0) with paragraph attributes, opening on the
    // page of the start key.
    virtual void SetContext(DornelDoc* document, int startKey) = 0;
    virtual void SetGlyphAttsRange(const Story::CGlyphAttsRange& range) = 0;
    virtual void SetParaAttsRange(const Story::CParaAttsRange& range) = 0;
    virtual void SetWebText(bool web) = 0;
    // True when the user confirmed.
    virtual bool Run(CView* parent) = 0;
    // After a confirmed Run: the changes, either possibly empty.
    virtual Kernel::CPtr<const Story::CGlyphAttsDelta> GetGlyphChanges() const = 0;
    virtual Kernel::CPtr<const Story::CParaAttsDelta> GetParaChanges() const = 0;
};

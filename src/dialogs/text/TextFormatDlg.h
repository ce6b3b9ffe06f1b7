#pragma once

#include <memory>

#include "commands/text/ITextFormatDlg.h"
#include "platform/mfc/CObject.h"

class TextStyleOptionsManager;

// The text format dialog made by name for the text commands: local
// formatting of a selection with its paragraph attributes.
class TextFormatDlg : public CObject, public ITextFormatDlg
{
    DECLARE_DYNCREATE(TextFormatDlg)

public:
    TextFormatDlg();
    ~TextFormatDlg() override;

    void SetContext(DornelDoc* document, int startKey) override;
    void SetGlyphAttsRange(const Story::CGlyphAttsRange& range) override;
    void SetParaAttsRange(const Story::CParaAttsRange& range) override;
    void SetWebText(bool web) override;
    bool Run(CView* parent) override;
    Kernel::CPtr<const Story::CGlyphAttsDelta> GetGlyphChanges() const override;
    Kernel::CPtr<const Story::CParaAttsDelta> GetParaChanges() const override;

private:
    std::unique_ptr<TextStyleOptionsManager> m_pDialog;
};

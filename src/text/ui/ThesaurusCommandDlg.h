/*
 * Declares a dialog wrapper that can be created by class name, which is why its input comes
 * through Setup and not the constructor.
 */
#pragma once

#include <memory>

#include "platform/mfc/CObject.h"
#include "text/commands/IThesaurusDlg.h"

// Incomplete here, so the destructor is defined where the full type is known.
class ThesaurusDlg;

// The Thesaurus dialog as the text commands make it, by name.
class ThesaurusCommandDlg : public CObject, public IThesaurusDlg
{
    DECLARE_DYNCREATE(ThesaurusCommandDlg)

public:
    ThesaurusCommandDlg();
    ~ThesaurusCommandDlg() override;

    void Setup(const Thesaurus* thesaurus, const CString& selectedText) override;
    bool Run(CView* parent) override;
    CString GetReplacement() const override;
    int GetWordOffset() const override;
    int GetWordLength() const override;
    bool IsWordPresent() const override;

private:
    // Not owned; Run passes it on to the dialog.
    const Thesaurus* m_pThesaurus = nullptr;
    CString m_strText;
    std::unique_ptr<ThesaurusDlg> m_pDialog;
};

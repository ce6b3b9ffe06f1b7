#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/CPropertyPage.h"

class ColourScheme;
class ColourSchemeGridCategoryCtrl;
class ColourSchemeStore;
class DornelDoc;

// The designer's "Color Schemes" page: the document's template schemes
// and the application's saved schemes, with New, Load, Save, Save As and
// Delete. Only application schemes are saved or deleted.
class ColourSchemeDesignerDlgSchemeTab : public CPropertyPage
{
    Q_OBJECT

public:
    static constexpr UINT IDD = 20757;
    enum : UINT
    {
        IDC_LIST = 26587,
        IDC_NEW = 24264,
        IDC_LOAD = 24266,
        IDC_SAVE = 24268,
        IDC_SAVE_AS = 24269,
        IDC_DELETE = 24246,
    };

    ColourSchemeDesignerDlgSchemeTab(DornelDoc* document, ColourSchemeStore* store);

    void OnNew();
    void OnLoad();
    void OnSave();
    void OnSaveAs();
    void OnDelete();

    void FillSchemeList();
    // The first scheme of exactly that name, the document's first.
    ColourScheme* FindScheme(const CString& name);
    ColourScheme* GetSelectedScheme() const;
    // "New Scheme", else the first free "New Scheme n".
    CString GetUniqueDefaultName();
    const CString& GetCurrentName() const { return m_strCurrentName; }
    ColourSchemeGridCategoryCtrl* GetList() const { return m_pList; }

protected:
    BOOL OnInitDialog() override;

private:
    bool IsDocumentSchemeName(const CString& name) const;
    // Asks for a name until it is free; false on Cancel.
    bool AskForFreeName(CString& name);
    bool AskTemplateQuestion(const CString& name);
    // The edited scheme under the name, over the application scheme of
    // that name (ignoring case) or added.
    void StoreEditedScheme(const CString& name, bool askBeforeOverwrite);

    DornelDoc* m_pDocument;
    ColourSchemeStore* m_pStore;
    ColourSchemeGridCategoryCtrl* m_pList = nullptr;
    CString m_strCurrentName;
};

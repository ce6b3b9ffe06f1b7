#pragma once

#include <vector>

#include "dialogs/object/FillsCmdHelper.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class DornelDoc;
class QComboBox;
class QPushButton;
class QWidget;

// What the fill and transparency dialogs share: a "&Type:" list above one
// place where the page of the chosen kind shows (solid, gradient, bitmap,
// in that order), an "&Edit" button, and the picture gallery's category
// put back as it was when the dialog opened.
class FillKindDialog : public VCResourceDialog, public FillsCmdHelper
{
    Q_OBJECT

public:
    enum Kind
    {
        Solid = 0,
        Gradient = 1,
        Bitmap = 2,
    };

    ~FillKindDialog() override;

    int GetKind() const { return m_nKind; }
    QComboBox* GetTypeBox() const { return m_pType; }
    QPushButton* GetEditButton() const { return m_pEdit; }

    virtual void OnKindChanged(int kind) = 0;
    virtual void OnEdit() = 0;

protected:
    FillKindDialog(DornelDoc* document, UINT templateId, QWidget* parent);

    // The pages, in kind order, made before the dialog is shown.
    void SetPages(std::vector<QWidget*> pages) { m_pages = std::move(pages); }
    // Builds the window: the list with the kinds' texts (string numbers),
    // the pages' place and the buttons, with the controls' ids.
    void BuildLayout(const std::vector<UINT>& kindTexts, UINT typeId, UINT frameId, UINT editId);
    // Shows the page of the kind (none past the pages) and selects it in
    // the list.
    void ShowKind();
    virtual bool CanEdit(int kind) const = 0;
    // The box of a kind's result: the default for a bitmap, the page's own
    // for a gradient or a solid one, none otherwise.
    CRect BoundsFor(const CRect& solidBox, const CRect& gradientBox) const;
    // Browsing pictures loads other categories; this loads the first again.
    void RestoreCategory();

    DornelDoc* m_pDocument;
    int m_nKind = Solid;
    QComboBox* m_pType = nullptr;
    QPushButton* m_pEdit = nullptr;

private:
    CString m_strStartCategory;
    std::vector<QWidget*> m_pages;
};

/*
 * Declares a sheet page whose controls don't exist until OnInitDialog has run; before that the
 * control getters return null. The choices live in the controls alone, and OnOK reads them from
 * there.
 */
#pragma once

#include "platform/ui/CPropertyPage.h"

class PageManager;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

// The page manager's insert page: a number of pages before or after a
// page, on a master, optionally copying another page's objects.
class InsertPage : public CPropertyPage
{
    Q_OBJECT

public:
    // IDD goes to the base class constructor. The others, written as decimal text, become the
    // object names of the controls, so each must stay unique within the page.
    enum : UINT
    {
        IDD = 20322,
        IDC_BEFORE = 25972,
        IDC_AFTER = 25971,
        IDC_REFERENCE = 25980,
        IDC_COPY_SOURCE = 25981,
        IDC_MASTER = 25982,
        IDC_COUNT = 25973,
        IDC_COPY = 24569,
    };
    explicit InsertPage(PageManager* sheet);

    void OnOK() override;

    QRadioButton* GetBeforeButton() const { return m_pBefore; }
    QRadioButton* GetAfterButton() const { return m_pAfter; }
    QComboBox* GetReferenceCombo() const { return m_pReference; }
    QComboBox* GetCopySourceCombo() const { return m_pCopySource; }
    QComboBox* GetMasterCombo() const { return m_pMaster; }
    QLineEdit* GetCountEdit() const { return m_pCount; }
    QCheckBox* GetCopyBox() const { return m_pCopy; }

protected:
    BOOL OnInitDialog() override;

private:
    // Not owned. PageManager::DoModal creates this page as a local and passes itself, so the sheet
    // outlives it.
    PageManager* m_pManager;
    // The controls are created as Qt children of this page, which deletes them.
    QRadioButton* m_pBefore = nullptr;
    QRadioButton* m_pAfter = nullptr;
    QComboBox* m_pReference = nullptr;
    QComboBox* m_pCopySource = nullptr;
    QComboBox* m_pMaster = nullptr;
    QLineEdit* m_pCount = nullptr;
    QCheckBox* m_pCopy = nullptr;
};

#pragma once

#include "dialogs/text/TextStylesOptionsManagerPage.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"

class QCheckBox;
class QComboBox;
class StoryPreviewPara;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace Story {
class CStyle;
class CStyleSheet;
} // namespace Story

// The "General" page of a style being created or modified: its name, the
// style it is based on, the style that follows it and whether the studio
// always lists it, with a description of what it sets.
class TextStyleOptionsGeneral : public TextStylesOptionsManagerPage
{
    Q_OBJECT

public:
    TextStyleOptionsGeneral(DornelDoc* document, TextStyleOptionsManager* dialog);

    bool IsValid() override;
    BOOL OnSetActive() override;

    // The new style object with the page's names and priority; the dialog
    // gives it the attributes.
    Kernel::CPtr<Story::CStyle> MakeStyle() const;

    const CString& GetName() const { return m_strName; }
    const CString& GetOpeningName() const { return m_strOpeningName; }
    const CString& GetBasedOnName() const { return m_strBasedOn; }
    const CString& GetNextStyleName() const { return m_strNext; }
    const CString& GetFollowOnName() const { return m_strFollowOn; }
    int GetListingPriority() const { return m_nPriority; }
    bool IsNewStyle() const { return m_bNewStyle; }
    QString GetDescriptionText() const;
    StoryPreviewPara* GetPreview() const { return m_pPreview; }

    // The first free name "Style1", "Style2"... of the sheet; empty when
    // every number is taken.
    static CString FirstFreeStyleName(const Story::CStyleSheet* sheet);

protected:
    BOOL OnInitDialog() override;

private:
    void Exchange(bool save);
    void Rename();
    void Refresh();
    void RefreshPreview();
    void Describe();
    void ClearAll();

    CString m_strName;
    CString m_strOpeningName;
    CString m_strBasedOn;
    CString m_strNext;
    CString m_strFollowOn;
    int m_nPriority = 11;
    bool m_bNewStyle = true;

    QLineEdit* m_pName = nullptr;
    QComboBox* m_pBasedOn = nullptr;
    QLabel* m_pNextLabel = nullptr;
    QComboBox* m_pNext = nullptr;
    QCheckBox* m_pListed = nullptr;
    QPlainTextEdit* m_pDescription = nullptr;
    QPushButton* m_pClear = nullptr;
    StoryPreviewPara* m_pPreview = nullptr;
};

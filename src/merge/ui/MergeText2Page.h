/*
 * Declares the delimiter page, which keeps three stages of the same data: the raw sample lines,
 * the delimiter settings and the layout parsed from them. The layout is not updated by itself, so
 * code that changes a setting must call Parse and then RefreshPreview.
 */
#pragma once

#include <QStringList>

#include "merge/DelimitedTextLayout.h"
#include "platform/ui/CPropertyPage.h"

class MergeTextPreviewWnd;
class MergeTextSheet;
class QButtonGroup;
class QLineEdit;

// The schema wizard's page for delimited files: the delimiter, with the
// fields as they split shown in columns under their names.
class MergeText2Page : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20274,
        IDC_OTHER_TEXT = 24846,
        IDC_COMMA = 26232,
        IDC_TAB = 26236,
        IDC_SPACE = 26238,
        IDC_OTHER = 26240,
    };
    // The values double as button ids in m_pDelimiters and as indexes into the delimiter table in
    // Parse and the format table in the sheet, so the order must stay the same in all of them.
    enum Delimiter
    {
        Comma = 0,
        Tab = 1,
        Space = 2,
        Other = 3,
    };

    explicit MergeText2Page(MergeTextSheet* sheet);
    ~MergeText2Page() override;

    int GetDelimiter() const { return m_nDelimiter; }
    const QString& GetOtherDelimiter() const { return m_strOther; }
    const DelimitedTextLayout& GetLayout() const { return m_layout; }
    MergeTextPreviewWnd* GetPreview() const { return m_pPreview; }

    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;

protected:
    BOOL OnInitDialog() override;

private:
    void ReadControls();
    void OnDelimiterClicked();
    void OnOtherChanged();
    void Parse();
    void RefreshPreview();

    MergeTextSheet* m_pSheet;
    QStringList m_lines;
    DelimitedTextLayout m_layout;
    MergeTextPreviewWnd* m_pPreview = nullptr;
    QButtonGroup* m_pDelimiters = nullptr;
    QLineEdit* m_pOther = nullptr;
    int m_nDelimiter = Comma;
    QString m_strOther;
};

#pragma once

#include <QStringList>

#include "platform/ui/CPropertyPage.h"

class MergeTextPreviewWnd;
class MergeTextSheet;
class QButtonGroup;
class QCheckBox;
class QComboBox;

// The schema wizard's first page: delimited or fixed width, whether the
// first line holds the field names, and the text qualifier, over a plain
// preview of the file's first lines.
class MergeText1Page : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20273,
        IDC_HEADER = 24416,
        IDC_QUALIFIER = 24460,
        IDC_DELIMITED = 26233,
        IDC_FIXED_WIDTH = 26235,
        IDS_FAILED_OPEN = 5676,
    };
    enum Format
    {
        Delimited = 0,
        FixedWidth = 1,
    };

    explicit MergeText1Page(MergeTextSheet* sheet);
    ~MergeText1Page() override;

    int GetFormat() const { return m_nFormat; }
    bool GetHeader() const { return m_bHeader; }
    // One character or empty.
    const QString& GetQualifier() const { return m_strQualifier; }
    const QStringList& GetLines() const { return m_lines; }
    MergeTextPreviewWnd* GetPreview() const { return m_pPreview; }

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    LRESULT OnWizardNext() override;

protected:
    BOOL OnInitDialog() override;

private:
    void ReadControls();
    void EnableQualifier();

    MergeTextSheet* m_pSheet;
    QStringList m_lines;
    MergeTextPreviewWnd* m_pPreview = nullptr;
    QComboBox* m_pQualifier = nullptr;
    QButtonGroup* m_pFormat = nullptr;
    QCheckBox* m_pHeader = nullptr;
    int m_nFormat = Delimited;
    bool m_bHeader = false;
    QString m_strQualifier;
};

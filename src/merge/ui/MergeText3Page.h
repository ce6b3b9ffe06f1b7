#pragma once

#include <vector>

#include <QStringList>

#include "platform/ui/CPropertyPage.h"

class MergeTextPreviewWnd;
class MergeTextSheet;

// The schema wizard's page for fixed-width files: the field breaks found
// in the blank columns, which the user adds and removes by clicking the
// preview.
class MergeText3Page : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20275,
    };

    explicit MergeText3Page(MergeTextSheet* sheet);
    ~MergeText3Page() override;

    const std::vector<unsigned>& GetBreaks() const { return m_breaks; }
    const QString& GetNamesRow() const { return m_strNamesRow; }
    MergeTextPreviewWnd* GetPreview() const { return m_pPreview; }
    // The field's name for the schema.
    QString GetFieldName(int field) const;

    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;

protected:
    BOOL OnInitDialog() override;

private:
    void DetectBreaks();
    void OnPreviewClicked();
    void RefreshPreview();

    MergeTextSheet* m_pSheet;
    QStringList m_lines;
    QString m_strNamesRow;
    QStringList m_dataLines;
    std::vector<unsigned> m_breaks;
    MergeTextPreviewWnd* m_pPreview = nullptr;
};

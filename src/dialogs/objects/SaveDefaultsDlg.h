#pragma once

#include "platform/ui/services/VCResourceDialog.h"

class QCheckBox;

// "Save Default Settings": which of the current document's settings all
// new documents take. The caller sets the four choices before DoModal and
// reads them after "Save".
class SaveDefaultsDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20432,
        IDC_DOCUMENT_DEFAULTS = 24655,
        IDC_TEXT_STYLES = 27032,
        IDC_OBJECT_STYLES = 25862,
        IDC_TABLE_FORMATS = 27007,
        IDC_ICON = 25172,
        IDC_QUESTION = 24315,
    };

    explicit SaveDefaultsDlg(QWidget* parent = nullptr);

    bool m_bDocumentDefaults = false;
    bool m_bTextStyles = false;
    bool m_bObjectStyles = false;
    bool m_bTableFormats = false;

    QCheckBox* GetBox(UINT id) const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    QCheckBox* m_pBoxes[4];
};

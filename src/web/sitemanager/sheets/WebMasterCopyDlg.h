/*
 * Keeps the answers of the copy dialog in members filled on OK, so that callers needn't read the
 * widgets.
 */
#pragma once

#include "platform/ui/services/VCResourceDialog.h"

class DornelDoc;
class QCheckBox;
class QComboBox;
class QLineEdit;

// "Copy Master Page": which master page a new one is copied from, and
// whether its objects, background and attached HTML come along.
class WebMasterCopyDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20590,
        IDC_NEW_NAME = 27373,
        IDC_SOURCE = 27369,
        IDC_COPY_OBJECTS = 27370,
        IDC_COPY_BACKGROUND = 27368,
        IDC_COPY_HTML = 27367,
    };

    WebMasterCopyDlg(DornelDoc* document, int source, QWidget* parent = nullptr);

    // A zero-based master index. Before OK it is the value given to the constructor, unchecked;
    // after OK it is the row of the combo, or -1 if the list was empty.
    int GetSource() const { return m_nSource; }
    // The three options stay false unless the user confirms with OK.
    bool GetCopyObjects() const { return m_bObjects; }
    bool GetCopyBackground() const { return m_bBackground; }
    bool GetCopyHtml() const { return m_bHtml; }

    // The widget pointers are null until OnInitDialog has built the controls, which the dialog
    // owns as their Qt parent.
    QLineEdit* GetNameEdit() const { return m_pName; }
    QComboBox* GetSourceCombo() const { return m_pSource; }
    QCheckBox* GetObjectsBox() const { return m_pObjects; }
    QCheckBox* GetBackgroundBox() const { return m_pBackground; }
    QCheckBox* GetHtmlBox() const { return m_pHtml; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    DornelDoc* m_pDocument;
    int m_nSource;
    bool m_bObjects = false;
    bool m_bBackground = false;
    bool m_bHtml = false;
    QLineEdit* m_pName = nullptr;
    QComboBox* m_pSource = nullptr;
    QCheckBox* m_pObjects = nullptr;
    QCheckBox* m_pBackground = nullptr;
    QCheckBox* m_pHtml = nullptr;
};

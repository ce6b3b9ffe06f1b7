#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class CFontPreviewCombo;

// Picks the typeface of an object style: the installed fonts in a combo,
// the initial face chosen; a face typed exactly as listed is taken too.
class ObjectStyleFontDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    static constexpr UINT IDD = 20294;
    static constexpr int IDC_FONT = 25013;

    explicit ObjectStyleFontDlg(const CString& face, QWidget* parent = nullptr);
    ~ObjectStyleFontDlg() override;

    // The chosen face (the initial one until another is chosen).
    const CString& GetFace() const { return m_strFace; }
    CFontPreviewCombo* GetCombo() const { return m_pCombo; }

protected:
    BOOL OnInitDialog() override;

private:
    void OnSelectionChanged(int index);
    void OnTextEdited(const QString& text);

    CString m_strFace;
    CFontPreviewCombo* m_pCombo;
};

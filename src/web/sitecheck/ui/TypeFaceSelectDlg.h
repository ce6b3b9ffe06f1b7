#pragma once

#include <map>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QLabel;
class QTableWidget;

// Replace Fonts: for each font of the list, the web-safe face that will
// replace it, or "[Do not change]". OK writes the choices into the
// program's replacement table.
class TypeFaceSelectDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20528,
        IDC_LABEL = 26888,
        IDC_LIST = 25425,
        IDS_CURRENT_FONT = 2578,
        IDS_DO_NOT_CHANGE = 2579,
        IDS_WEB_SAFE_FONT = 2580,
    };

    explicit TypeFaceSelectDlg(QWidget* parent = nullptr);

    // Each font starts with its earlier choice of this run, or the best
    // web-safe match.
    void SetFonts(const std::vector<CString>& fonts);
    // Font name to the chosen face (empty: keep the font).
    const std::map<CString, CString>& GetReplacements() const { return m_Map; }
    // The first of the web-safe faces with the most of charset, pitch and
    // family in common with the font; empty when none has any.
    static CString FindWebSafeMatch(const CString& font, const std::vector<CString>& safeFaces);

    QTableWidget* GetList() const { return m_pList; }
    // Chooses the face of a row as the in-place editor does.
    void ChooseFace(int row, const CString& face);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    std::map<CString, CString> m_Map;
    QLabel* m_pLabel;
    QTableWidget* m_pList;
};

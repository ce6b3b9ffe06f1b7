#pragma once

#include <vector>

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class CDocTemplate;
class CView;
class QListWidget;

// Every window of a template's documents, by its frame's title, for the
// user to pick one when the window list holds no more: OK activates the
// chosen window.
class MoreWindowsDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20284,
        IDC_LIST = 25425,
    };

    // The views are given in document and view order (the document kind's
    // own windows).
    MoreWindowsDlg(const CString& caption, const std::vector<CView*>& views, QWidget* parent = nullptr);

    QListWidget* GetList() const { return m_pList; }
    // The view of a row, null for none.
    CView* GetViewAt(int row) const;

    // The views of the template's documents, in document and view order,
    // found among the frames' views.
    static std::vector<CView*> ViewsOf(const CDocTemplate& docTemplate, const std::vector<CView*>& frames);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    std::vector<CView*> m_views;
    QListWidget* m_pList;
};

#pragma once

#include <QRect>

#include "platform/ui/services/VCResourceDialog.h"

class DornelDoc;
class DrawObject;
class QListWidgetItem;

namespace WebFormStdObjectHelper {
class CObjectList;
class CObjectPreview;
} // namespace WebFormStdObjectHelper

// "Insert Standard Form Object": the library's entries of the wanted
// types with a preview; OK hands the chosen object to the caller.
class WebFormStdObjectDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20736,
        IDC_LIST = 27503,
        IDC_PREVIEW = 27507,
    };

    WebFormStdObjectDlg(DornelDoc* document, int filter, QWidget* parent = nullptr);
    ~WebFormStdObjectDlg() override;

    // After OK; the caller owns it.
    DrawObject* GetObject() const { return m_pChosen; }

    WebFormStdObjectHelper::CObjectList* GetList() const { return m_pList; }
    WebFormStdObjectHelper::CObjectPreview* GetPreview() const { return m_pPreview; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void ShowSelected();

    DornelDoc* m_pDocument;
    int m_nFilter;
    DrawObject* m_pChosen = nullptr;
    WebFormStdObjectHelper::CObjectList* m_pList = nullptr;
    WebFormStdObjectHelper::CObjectPreview* m_pPreview = nullptr;

    static QRect s_Rect;
};

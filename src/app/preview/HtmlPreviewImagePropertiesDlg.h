#pragma once

#include "app/preview/HtmlPreviewImageProperties.h"
#include "platform/ui/services/VCResourceDialog.h"

class DornelDoc;
class QTreeWidget;

// The properties of a picture in the previewed page, one row each.
class HtmlPreviewImagePropertiesDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20675,
        IDC_LIST = 25425,
        IDS_ALT = 6604,
        IDS_FILE = 6605,
        IDS_HEIGHT = 6606,
        IDS_ID = 6607,
        IDS_PIXELS = 6608,
        IDS_PROPERTY = 6609,
        IDS_FILE_SIZE = 6610,
        IDS_BYTES = 6611,
        IDS_TITLE = 6612,
        IDS_VALUE = 6613,
        IDS_WIDTH = 6614,
    };
    static constexpr int kPropertyColumnWidth = 100;
    static constexpr int kValueColumnWidth = 230;

    HtmlPreviewImagePropertiesDlg(DornelDoc* document, const HtmlPreviewImageProperties& properties,
                                  QWidget* parent = nullptr);
    ~HtmlPreviewImagePropertiesDlg() override;

    // Finds the picture at a point of the page (two arguments: x and y).
    static const char* ElementScript();

    QTreeWidget* GetList() const { return m_pList; }

protected:
    BOOL OnInitDialog() override;

private:
    void AddRow(UINT nameId, const QString& value);

    DornelDoc* m_pDocument;
    HtmlPreviewImageProperties m_properties;
    QTreeWidget* m_pList;
};

#pragma once

#include <memory>

#include <QStringList>

#include "platform/mfc/CString.h"
#include "platform/ui/VUIPropSheet.h"

class CCreateDataSourcePage1;
class CCreateDataSourcePage2;
class CCreateDataSourcePage3;
class CCreateDataSourcePage4;

// The photo data source wizard: a folder, the database file to write, the
// pictures of the folder to list and the summary items to list with them.
// Finish writes an own database file of one record per picture.
class CCreateDataSourceSheet : public VUIPropSheet
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDS_CAPTION = 1852,
        IDS_CREATE_FROM = 5020,
        IDS_DATASOURCE_LOCATION = 5021,
        IDS_WIZARD_LOCATION = 5022,
    };

    explicit CCreateDataSourceSheet(QWidget* parent = nullptr);
    ~CCreateDataSourceSheet() override;

    // Builds the four pages and runs the wizard.
    INT_PTR DoModal() override;

    const CString& GetDatabase() const { return m_strDatabase; }
    void SetDatabase(const CString& path) { m_strDatabase = path; }
    // The chosen picture names, in list order.
    QStringList& GetFiles() { return m_files; }

    CCreateDataSourcePage1* GetFolderPage() const { return m_pPage1.get(); }
    CCreateDataSourcePage2* GetFilePage() const { return m_pPage2.get(); }
    CCreateDataSourcePage3* GetPicturesPage() const { return m_pPage3.get(); }
    CCreateDataSourcePage4* GetItemsPage() const { return m_pPage4.get(); }

    // Each page is captioned with the wizard's name.
    static void SetPageCaption(CPropertyPage& page);
    // The application setting of the string's name; empty when unset.
    static CString GetSetting(UINT nameId);
    static void SetSetting(UINT nameId, const CString& value);

private:
    std::unique_ptr<CCreateDataSourcePage1> m_pPage1;
    std::unique_ptr<CCreateDataSourcePage2> m_pPage2;
    std::unique_ptr<CCreateDataSourcePage3> m_pPage3;
    std::unique_ptr<CCreateDataSourcePage4> m_pPage4;
    CString m_strDatabase;
    QStringList m_files;
};

#pragma once

#include <memory>
#include <vector>

#include <QStringList>

#include "platform/mfc/CString.h"
#include "platform/ui/CPropertySheet.h"

class MergeText1Page;
class MergeText2Page;
class MergeText3Page;

// The three-page wizard that describes a delimited or fixed-width text
// file: the format, header and qualifier first, then the delimiter or the
// field breaks over a preview. Finish produces the lines of the file's
// schema section; every column is text.
class MergeTextSheet : public CPropertySheet
{
    Q_OBJECT

public:
    explicit MergeTextSheet(UINT captionId, QWidget* parent = nullptr, int selectPage = 0);
    MergeTextSheet(const CString& caption, QWidget* parent = nullptr, int selectPage = 0);
    ~MergeTextSheet() override;

    // Set before running.
    void SetPath(const CString& path) { m_strPath = path; }
    const CString& GetPath() const { return m_strPath; }

    // ID_WIZFINISH when the user finished; anything else is a cancel.
    INT_PTR RunWizard();
    // The given array emptied and filled with the schema lines in order.
    void GetSchemaLines(std::vector<CString>& lines) const;
    // From the first page and the page that finishes.
    void BuildSchemaLines();
    // The first lines of the file, which every page previews; false when
    // it cannot be read.
    bool ReadPreviewLines(QStringList& lines) const;

    MergeText1Page& GetFormatPage() const { return *m_pPage1; }
    MergeText2Page& GetDelimiterPage() const { return *m_pPage2; }
    MergeText3Page& GetBreaksPage() const { return *m_pPage3; }

private:
    void MakePages();

    std::unique_ptr<MergeText1Page> m_pPage1;
    std::unique_ptr<MergeText2Page> m_pPage2;
    std::unique_ptr<MergeText3Page> m_pPage3;
    CString m_strPath;
    std::vector<CString> m_schemaLines;
};

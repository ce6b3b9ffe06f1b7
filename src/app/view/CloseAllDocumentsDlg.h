#pragma once

#include <vector>

#include "platform/ui/services/VCResourceDialog.h"

class CDocManager;
class CDocument;
class QListWidget;

// Asked when every document closes: the modified sites listed, Yes saves
// them, No drops the changes, Cancel keeps them all open.
class CloseAllDocumentsDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    static constexpr UINT kTemplate = 20044;
    static constexpr int kListBox = 24656;
    enum : int
    {
        kYes = 6,
        kNo = 7,
    };

    explicit CloseAllDocumentsDlg(QWidget* parent = nullptr);

    // The modified site documents of every template, in order; answers how
    // many.
    int CollectModified(const CDocManager& manager);
    const std::vector<CDocument*>& GetModified() const { return m_modified; }
    QListWidget* GetList() const { return m_pList; }

protected:
    BOOL OnInitDialog() override;

private:
    std::vector<CDocument*> m_modified;
    QListWidget* m_pList = nullptr;
};

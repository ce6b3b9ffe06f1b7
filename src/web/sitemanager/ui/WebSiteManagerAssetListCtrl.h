#pragma once

#include <memory>
#include <vector>

#include "platform/kernel/CPtr.h"
#include "web/sitemanager/ui/WebSiteManagerListCtrl.h"

class DocAsset;

// The lists of the navigation section that show document assets (the bar
// styles, the custom trees): one row per asset with its name first and
// its number of users last; every action is its own undo step, made at
// once. A deleted row stays hidden until the next fill drops it.
class WebSiteManagerAssetListCtrl : public WebSiteManagerListCtrl
{
    Q_OBJECT

public:
    class AssetData : public WebSiteManagerListCtrlData
    {
    public:
        AssetData(DocAsset* asset, int columns);
        ~AssetData() override;
        // The same asset.
        bool RefersToSame(const WebSiteManagerListCtrlData& other) const override;
        std::optional<std::size_t> SameKey() const override;
        Kernel::CPtr<DocAsset> asset;
        bool deleted = false;
    };

    explicit WebSiteManagerAssetListCtrl(QWidget* parent = nullptr);
    ~WebSiteManagerAssetListCtrl() override;

    void InitForDocument(DornelDoc* document, CView* view, bool firstActivation) override;
    void FreeRowData() override;
    void RestoreTicks() override;
    void KeepTickedRows() override;
    void CreateRowImages() override {}
    void UpdateFooter(int) override {}
    bool IsViewOnly() const override { return true; }
    void OnRowDoubleClicked(int row) override { ModifyRow(row); }

    // Shows every row not deleted, in the order of the document's assets.
    void DisplayRows();
    // Whether the row's asset has no users, so it may be deleted.
    bool CanDeleteRow(int row) const;
    // Asks, then removes the asset in one step; nothing for a used asset.
    void DeleteRow(int row);
    // Adds a copy of the row's asset in one step.
    void CopyRow(int row);
    // The asset's editor; the row's texts follow what it changed.
    void ModifyRow(int row);
    // The same with the editor made by that class name.
    void EditRowWith(int row, const char* editorClass);

    AssetData* GetAssetData(int row) const;
    const std::vector<std::unique_ptr<AssetData>>& GetAllRows() const { return m_AllRows; }
    int FindRow(const DocAsset* asset) const;

protected:
    // The document's assets of the list's kind, in list order.
    virtual std::vector<Kernel::CPtr<DocAsset>> CollectAssets() const = 0;
    virtual int GetColumnTotal() const = 0;
    virtual CString GetAssetName(const DocAsset& asset) const = 0;
    // The other columns' texts, between the name and the users.
    virtual void SetRowTexts(int row, const AssetData& data) {}
    // The question before a delete (string, with the name), the descriptions of the steps.
    virtual UINT GetDeleteQuestion() const = 0;
    virtual UINT GetDeleteDescription() const = 0;
    virtual UINT GetAddDescription() const = 0;
    virtual const char* GetEditorClass() const = 0;
    // A row for the asset, appended and shown.
    void AppendAsset(DocAsset* asset);
    // Runs the asset command (add or remove) in one step of its own.
    void RunAssetCmd(DocAsset* asset, bool add, UINT description);
    void WriteRow(int row);
    void SortAssetRows(int column, bool ascending, int usersColumn);

private:
    std::vector<std::unique_ptr<AssetData>> m_AllRows;
    std::vector<std::unique_ptr<AssetData>> m_KeptRows;
};

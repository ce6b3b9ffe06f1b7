#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "platform/common/clipboard/ClipboardFormats.h"
#include "platform/ui/services/IModalWindow.h"

class QDialog;
class QListWidget;
class QWidget;

// Paste Special: the formats the clipboard holds that a paste can take,
// one to choose. Links need OLE, which is not here, so the choice is
// always a plain paste.
class VCUnicowsOlePasteSpecialDialog : public IModalWindow
{
public:
    struct Entry
    {
        CLIPFORMAT format = 0;
        QString name;
        // Which entry of its kind it is (the text forms count apart).
        int index = -1;
    };

    explicit VCUnicowsOlePasteSpecialDialog(QWidget* parent);
    ~VCUnicowsOlePasteSpecialDialog() override;
    VCUnicowsOlePasteSpecialDialog(const VCUnicowsOlePasteSpecialDialog&) = delete;
    VCUnicowsOlePasteSpecialDialog& operator=(const VCUnicowsOlePasteSpecialDialog&) = delete;

    void AddEntry(const Entry& entry);
    const std::vector<Entry>& GetEntries() const { return m_entries; }
    // IDOK when a format was chosen.
    int DoModal();
    // The chosen entry; null before an accepted choice.
    const Entry* GetChosen() const;
    bool IsLinkChosen() const { return false; }
    QListWidget& GetList() { return *m_pList; }

    QWidget* GetModalWidget() override;
    bool InitModal() override;
    int RunModalLoop() override;
    void PressScripted(int result) override;
    bool IsEnded() const override { return m_bEnded; }
    int GetEndResult() const override { return m_nResult; }

private:
    std::unique_ptr<QDialog> m_pDialog;
    QListWidget* m_pList = nullptr;
    std::vector<Entry> m_entries;
    int m_nChosen = -1;
    bool m_bEnded = false;
    int m_nResult = 0;
};

#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "platform/common/clipboard/ClipboardFormats.h"
#include "platform/common/clipboard/IPasteSpecialFormats.h"
#include "platform/ui/services/IModalWindow.h"

class COleDataObject;
class QDialog;
class QLabel;
class QListWidget;
class QWidget;

// Paste Special: the formats the clipboard holds that a paste can take,
// one to choose. Links need OLE, which is not here, so the choice is
// always a plain paste.
class VCUnicowsOlePasteSpecialDialog : public IModalWindow, public IPasteSpecialFormats
{
public:
    struct Entry
    {
        CLIPFORMAT format = 0;
        QString name;
        // Which entry of its kind it is (the text forms count apart).
        int index = -1;
        // What pasting it makes, shown under the list for the chosen entry.
        QString result;
    };

    explicit VCUnicowsOlePasteSpecialDialog(QWidget* parent);
    ~VCUnicowsOlePasteSpecialDialog() override;
    VCUnicowsOlePasteSpecialDialog(const VCUnicowsOlePasteSpecialDialog&) = delete;
    VCUnicowsOlePasteSpecialDialog& operator=(const VCUnicowsOlePasteSpecialDialog&) = delete;

    void AddEntry(const Entry& entry);
    // The data the formats added through IPasteSpecialFormats are offered
    // from: those it does not hold are left out. Without it none are.
    void SetOffered(const COleDataObject* data) { m_pOffered = data; }
    // The description's text is "name\nresult".
    void AddStandardFormat(CLIPFORMAT format, UINT descriptionId) override;
    void AddFormat(CLIPFORMAT format, const CString& name, const CString& result) override;
    const std::vector<Entry>& GetEntries() const { return m_entries; }
    // IDOK when a format was chosen.
    int DoModal();
    // The chosen entry; null before an accepted choice.
    const Entry* GetChosen() const;
    bool IsLinkChosen() const { return false; }
    QListWidget& GetList() { return *m_pList; }
    QLabel& GetResult() { return *m_pResult; }

    QWidget* GetModalWidget() override;
    bool InitModal() override;
    int RunModalLoop() override;
    void PressScripted(int result) override;
    bool IsEnded() const override { return m_bEnded; }
    int GetEndResult() const override { return m_nResult; }

private:
    std::unique_ptr<QDialog> m_pDialog;
    QListWidget* m_pList = nullptr;
    QLabel* m_pResult = nullptr;
    const COleDataObject* m_pOffered = nullptr;
    std::vector<Entry> m_entries;
    int m_nChosen = -1;
    bool m_bEnded = false;
    int m_nResult = 0;
};

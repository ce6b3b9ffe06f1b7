#pragma once

#include <memory>

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class DornelDoc;
class Hyperlink;
class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class WebOutputFile;

// What the media-file and image dialogs of a feed share: an address, or a
// file of the computer (embedded or linked, with where it is published);
// the addresses and files entered are kept as histories.
class RSSMediaLinkDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDC_URL_RADIO = 26553,
        IDC_URL = 26550,
        IDC_FILE_RADIO = 26535,
        IDC_FILE = 26542,
        IDC_BROWSE = 26528,
        IDC_EMBED = 26538,
        IDC_EXPORT_OPTIONS = 26539,
        IDS_WEB_SECTION = 4880,
        IDS_NO_FILE = 2469,
        IDS_LOAD_FAILED = 2381,
    };

    struct Texts
    {
        const char16_t* caption;
        const char16_t* prompt;
        const char16_t* urlRadio;
        const char16_t* fileRadio;
        const char16_t* urlHistory;
        const char16_t* fileHistory;
    };

    RSSMediaLinkDlg(UINT templateId, const Texts& texts, DornelDoc* document, const Hyperlink* link,
                    QWidget* parent);
    ~RSSMediaLinkDlg() override;

    // After OK: copies the resulting link into the given one (nothing when
    // there is none).
    void WriteLinkTo(Hyperlink& link) const;
    // Hands the resulting link over.
    std::unique_ptr<Hyperlink> TakeLink();

    QRadioButton* GetUrlRadio() const { return m_pUrlRadio; }
    QRadioButton* GetFileRadio() const { return m_pFileRadio; }
    QComboBox* GetUrlBox() const { return m_pUrl; }
    QComboBox* GetFileBox() const { return m_pFile; }
    QCheckBox* GetEmbedBox() const { return m_pEmbed; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    // Rows of the kind between the address and the file part.
    virtual void AddAddressRows(QVBoxLayout&) {}
    virtual void AddTrailingRows(QVBoxLayout&) {}
    // The radio buttons were clicked, or a box was left.
    virtual void OnChoiceChanged();
    virtual void OnBoxLeft() {}
    // The kind's checks before the link is made; false keeps the dialog open.
    virtual bool CheckAddress(const CString&) { return true; }
    virtual void AddBrowseFilters(class VCFileDialog& dialog) const = 0;
    // The kind's values read at OK.
    virtual void OnAddressTaken() {}
    virtual void OnFileTaken() {}
    void UpdateControls();

    DornelDoc* m_pDocument;
    std::unique_ptr<Hyperlink> m_pLinkIn;
    std::unique_ptr<Hyperlink> m_pResult;
    std::unique_ptr<WebOutputFile> m_pOutput;

private:
    void OnBrowse();
    void OnExportOptions();

    Texts m_Texts;
    QRadioButton* m_pUrlRadio = nullptr;
    QRadioButton* m_pFileRadio = nullptr;
    QComboBox* m_pUrl = nullptr;
    QComboBox* m_pFile = nullptr;
    QPushButton* m_pBrowse = nullptr;
    QCheckBox* m_pEmbed = nullptr;
    QPushButton* m_pExportOptions = nullptr;
};

#pragma once

#include "web/rss/ui/RSSMediaLinkDlg.h"

class QLineEdit;

// An episode's media file: its address with the size of the file, or a
// file of the computer, and the file's MIME type.
class RSSEnclosureDlg : public RSSMediaLinkDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20427,
        IDC_SIZE = 26554,
        IDC_MIME = 26545,
    };

    RSSEnclosureDlg(DornelDoc* document, const Hyperlink* link, DWORD fileSize, const CString& mimeType,
                    QWidget* parent = nullptr);

    DWORD GetFileSize() const { return m_nFileSize; }
    const CString& GetMimeType() const { return m_strMimeType; }
    QLineEdit* GetSizeBox() const { return m_pSize; }
    QComboBox* GetMimeBox() const { return m_pMime; }

    // The size box's number; 0 when it is not one.
    static DWORD ParseSize(const QString& text);

protected:
    BOOL OnInitDialog() override;
    void AddAddressRows(QVBoxLayout& layout) override;
    void AddTrailingRows(QVBoxLayout& layout) override;
    void OnChoiceChanged() override;
    void OnBoxLeft() override;
    void AddBrowseFilters(VCFileDialog& dialog) const override;
    void OnAddressTaken() override;
    void OnFileTaken() override;

private:
    // The MIME type of the chosen address's or file's extension, when the
    // table knows it; the box is left as it is otherwise.
    void DeriveMimeType();

    DWORD m_nFileSize;
    CString m_strMimeType;
    QLineEdit* m_pSize = nullptr;
    QComboBox* m_pMime = nullptr;
};

#pragma once

#include "platform/common/VCFileDialog.h"

class QWidget;

// The file dialog that picks a PDF file, or a document of the program's own
// kind, to bring into the current site. The PDF chooser opens in the folder
// it last took a file from ("Directories", "pdf") and remembers the new one.
class InsertPdfDialog : public VCFileDialog
{
public:
    enum Kind : int
    {
        PdfFile = 0,
        DocumentFile = 1,
    };
    enum : UINT
    {
        IDS_PDF_FILES = 2488,
        IDS_PDF_EXTENSIONS = 2366,
        IDS_DOCUMENT_FILES = 2483,
        IDS_DOCUMENT_EXTENSIONS = 2356,
    };

    InsertPdfDialog(QWidget* parent, int kind);

    int GetKind() const { return m_nKind; }
    QWidget* GetParent() const { return m_pParent; }

    // The chosen path, empty after Cancel; the PDF kind starts in the
    // remembered folder and stores the chosen file's folder.
    static CString Choose(QWidget* parent, int kind);

private:
    QWidget* m_pParent;
    int m_nKind;
};

#pragma once

#include <QByteArray>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

class PdfDocument;

namespace VorelPdfImport {

class CErrorHandler;
class CVisitor;

// A PDF file opened for import: its pages, their boxes, its version and
// permissions. What cannot be read goes to the error handler.
class CPdfDocument
{
public:
    // The permission that lets the content be copied out.
    static constexpr int PermissionCopy = 16;

    CPdfDocument();
    ~CPdfDocument();
    CPdfDocument(const CPdfDocument&) = delete;
    CPdfDocument& operator=(const CPdfDocument&) = delete;

    // Not owned; null for none.
    void SetErrorHandler(CErrorHandler* handler) { m_pErrorHandler = handler; }
    // Whether the file holds a PDF file (its header, within the first
    // kilobyte).
    static bool IsPdfFile(const QString& path);
    // Reads and opens the file, with the password set before; false, with
    // the reason reported as an error type, when it cannot be read, ends
    // early, is no PDF the library reads (damaged, locked by a password) or
    // has no pages.
    bool OpenFile(const QString& path);
    bool IsOpen() const { return m_document != nullptr; }
    // Used by the next OpenFile, as the user's and the owner's password.
    void SetPassword(const QByteArray& password) { m_password = password; }

    int GetPageCount() const;
    double GetVersion() const;
    bool HasPermission(int permission) const;
    // The document's title, else the file's name.
    QString GetDocName() const;
    // Counted from 0; as PdfDocument gives them.
    QRectF GetTrimBox(int page) const;
    QRectF GetBleedBox(int page) const;
    int GetRotation(int page) const;

    // A font the pages use.
    struct CFont
    {
        QString name;
        QString family;
        bool bold = false;
        bool italic = false;
        bool embedded = false;
    };
    // Each font of the file once, in the order the pages use them.
    std::vector<CFont> GetFonts() const;

    // True sets text to flow (easier to edit), false tight (as placed).
    void SetTextFidelity(bool flow) { m_bFlowText = flow; }
    bool GetTextFidelity() const { return m_bFlowText; }
    // ClipToPage crops what a page draws to its trim box; 0 keeps it all.
    static constexpr int ClipToPage = 3;
    void SetPageClipArea(int kind) { m_nPageClipArea = kind; }
    int GetPageClipArea() const { return m_nPageClipArea; }
    // Walks what the page draws, calling the visitor for each object in
    // drawing order. False when the page could not be read whole: the
    // visitor's timeout (the visitor then saw what came before), or a page
    // past its budget of objects or reads (reported as a bad format; the
    // visitor saw none of it).
    bool VisitPageObjects(CVisitor& visitor, int page);

private:
    void Report(int type) const;

    CErrorHandler* m_pErrorHandler = nullptr;
    QByteArray m_password;
    bool m_bFlowText = false;
    int m_nPageClipArea = 0;
    QString m_strPath;
    std::unique_ptr<PdfDocument> m_document;
};

} // namespace VorelPdfImport

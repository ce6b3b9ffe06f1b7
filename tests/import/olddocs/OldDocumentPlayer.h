#pragma once

#include <QString>

#include <functional>
#include <map>

#include "platform/oldimport/OldImportReader.h"

class CDN6Importer;
class CDN6PortfolioImporter;
class CDN6TextImporter;
class CDN6Progress;

// A reader of old documents for the tests: each file it knows is a script
// that plays callbacks with records the test builds, as a reader of the
// old format would. It is installed while it lives.
class OldDocumentPlayer : public OldImportReader
{
public:
    // Answers whether the reader succeeded.
    using Script = std::function<bool(CDN6Importer&, CDN6TextImporter&, CDN6Progress*)>;
    using PortfolioScript =
        std::function<bool(CDN6PortfolioImporter&, CDN6Importer&, CDN6TextImporter&, CDN6Progress*)>;

    OldDocumentPlayer();
    ~OldDocumentPlayer() override;
    OldDocumentPlayer(const OldDocumentPlayer&) = delete;
    OldDocumentPlayer& operator=(const OldDocumentPlayer&) = delete;

    // Writes a small file at the path so that it exists, and plays the
    // script when it is imported.
    void AddDocument(const QString& path, Script script);
    void AddPortfolio(const QString& path, PortfolioScript script);

    bool Init(const CString& path) override;
    bool IsDocument(const CString& file) override;
    bool IsPortfolio(const CString& file) override;
    int Preview(const CString& file, CString& text) override;
    int ImportDocument(const CString& file, CDN6Importer* importer, CDN6TextImporter* text,
                       CDN6Progress* progress) override;
    int ImportPortfolio(const CString& file, CDN6PortfolioImporter* portfolio, CDN6Importer* importer,
                        CDN6TextImporter* text, CDN6Progress* progress) override;
    void Unload() override { ++unloads; }

    CString initPath;
    int inits = 0;
    int unloads = 0;
    int imports = 0;

private:
    std::map<QString, Script> m_documents;
    std::map<QString, PortfolioScript> m_portfolios;
};

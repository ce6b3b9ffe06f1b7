#pragma once

#include "platform/mfc/CString.h"

class CDN6Importer;
class CDN6PortfolioImporter;
class CDN6Progress;
class CDN6TextImporter;

// A reader of the old document format behind the entry points below. None
// exists on this platform and the program installs none, so the entry points
// answer that nothing is an old document; whoever has a reader installs it
// here (the tests install one that plays scripted documents).
class OldImportReader
{
public:
    virtual ~OldImportReader() = default;
    virtual bool Init(const CString& path) = 0;
    virtual bool IsDocument(const CString& file) = 0;
    virtual bool IsPortfolio(const CString& file) = 0;
    // Nonzero with the preview text written.
    virtual int Preview(const CString& file, CString& text) = 0;
    virtual int ImportDocument(const CString& file, CDN6Importer* importer, CDN6TextImporter* text,
                               CDN6Progress* progress) = 0;
    virtual int ImportPortfolio(const CString& file, CDN6PortfolioImporter* portfolio, CDN6Importer* importer,
                                CDN6TextImporter* text, CDN6Progress* progress) = 0;
    virtual void Unload() = 0;
};

// Not owned; null takes the reader away.
void InstallOldImportReader(OldImportReader* reader);
OldImportReader* GetOldImportReader();

// The reader's entry points; without a reader each answers false or 0.
bool InitDN6Import(const CString& path);
bool IsDN6Document(const CString& file);
bool IsDN6Portfolio(const CString& file);
int PreviewDN6Document(const CString& file, CString& text);
int ImportDN6Document(const CString& file, CDN6Importer* importer, CDN6TextImporter* text, CDN6Progress* progress);
int ImportDN6Portfolio(const CString& file, CDN6PortfolioImporter* portfolio, CDN6Importer* importer,
                       CDN6TextImporter* text, CDN6Progress* progress);
// Lets the reader go (what unloading the library was).
void UnloadDN6Import();

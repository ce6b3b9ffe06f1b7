#pragma once

#include <QString>

#include <memory>

#include "support/TempDir.h"

class DocumentFixture;
class DornelDoc;

// A three-page site document and registries of the test's own: the user's
// (where the dialogs keep their histories) and an installation's with
// e-commerce on or off.
class HyperlinkDialogFixture
{
public:
    explicit HyperlinkDialogFixture(bool ecommerce = true);
    ~HyperlinkDialogFixture();

    DornelDoc& GetDocument();
    DocumentFixture& GetSite() { return *m_pSite; }
    QString File(const QString& name) const { return m_dir.File(name); }
    // Writes a small file into the test's folder and answers its path.
    QString MakeFile(const QString& name, const QByteArray& bytes = QByteArray("data")) const;

private:
    TempDir m_dir;
    std::unique_ptr<DocumentFixture> m_pSite;
};

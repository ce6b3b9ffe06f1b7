#pragma once

// A site for the resource manager: the document fixture's pages, masters
// and pasteboard, with pictures embedded, linked to files in a temporary
// folder (unchanged, changed on disk, missing) and one shared by three
// pages, and the Resources page bound to it.
#include <QDateTime>
#include <QFile>
#include <QString>

#include <memory>

#include "dialogs/resources/ResourceManPageMain.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/kernel/CPtr.h"
#include "support/ScopedRegistryFiles.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"

class BitmapObject;
class Spread;

class ResourceManagerSite
{
public:
    ResourceManagerSite();
    ~ResourceManagerSite();

    DornelDoc& Document() { return m_fixture.GetDocument(); }
    ResourceManPageMain& Page() { return *m_pPage; }
    const TempDir& Folder() const { return m_dir; }

    // A PNG file of the size in the folder; its path.
    QString WritePng(const QString& name, int width, int height, int shade);
    // Sets the file's modification time that many seconds from now.
    static void Touch(const QString& path, int seconds);
    Kernel::CPtr<VorelGDI::BitmapResource> Embedded(const QString& name, int width, int height);
    Kernel::CPtr<VorelGDI::BitmapResource> Linked(const QString& path);
    BitmapObject* Place(Spread* spread, VorelGDI::BitmapResource* resource);
    // Binds the page again after the site changed.
    void Rebind();

    // The shown texts of the column type, in row order.
    std::vector<QString> Column(int type);
    // The row whose Name cell is the name; -1 when none.
    int RowNamed(const QString& name);
    // The cell text of the column type in the row.
    QString Cell(int row, int type);
    int UndoCount();

    // The standard site: "shared.png" embedded on pages 1 to 3, "own.png"
    // embedded on the pasteboard, "master.png" embedded on master 0,
    // "same.png" linked and unchanged, "changed.png" linked and newer on
    // disk, "gone.png" linked and missing, all on page 1.
    void BuildStandard();

private:
    TempDir m_dir;
    ScopedRegistryFiles m_registry;
    DocumentFixture m_fixture;
    std::unique_ptr<ResourceManPageMain> m_pPage;
};

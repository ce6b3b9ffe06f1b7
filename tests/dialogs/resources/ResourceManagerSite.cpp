/*
 * Builds a document with bitmap resources in known states and reads the resource page bound to it
 * back as text. Generated PNG bytes go either straight into a resource or into a file in the
 * temporary folder that a resource links to; the resource is registered with the document's
 * resource manager and then placed on a spread. Pictures added by hand call for a Rebind before
 * the page is read. Column and RowNamed both go through Cell, so they find texts in shown columns
 * only.
 */
#include "ResourceManagerSite.h"

#include <QBuffer>
#include <QImage>

#include "dialogs/resources/ResourceColumnType.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/pictures/BitmapObject.h"
#include "model/resources/ResourceManager.h"
#include "platform/common/VCCmdStack.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/document/SitePages.h"

namespace {

// One flat colour keeps the file tiny. The shade must lie in 0 to 255, as green is its complement:
// 40 gives red 40 and green 215.
QByteArray PngBytes(int width, int height, int shade)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(shade, 255 - shade, 90));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

ResourceManagerSite::ResourceManagerSite()
{
    m_pPage = std::make_unique<ResourceManPageMain>(&Document(), nullptr);
}

// The page holds a pointer to the fixture's document and so must go first.
ResourceManagerSite::~ResourceManagerSite()
{
    m_pPage.reset();
}

QString ResourceManagerSite::WritePng(const QString& name, int width, int height, int shade)
{
    const QString path = m_dir.File(name);
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(PngBytes(width, height, shade));
    return path;
}

// Positive seconds set a time in the future, which makes the file newer than anything loaded from
// it so far.
void ResourceManagerSite::Touch(const QString& path, int seconds)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(seconds), QFileDevice::FileModificationTime));
}

Kernel::CPtr<VorelGDI::BitmapResource> ResourceManagerSite::Embedded(const QString& name, int width, int height)
{
    const QByteArray bytes = PngBytes(width, height, 40);
    Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
    resource->Create(bytes.constData(), bytes.size(), nullptr);
    // No file is written under this name; it only gives the resource a title and a folder to show.
    resource->SetFileName(CString(m_dir.File(name)));
    Document().GetResourceManager()->AddResource(resource.get());
    return resource;
}

// The file must exist at this point; tests change or remove it afterwards.
Kernel::CPtr<VorelGDI::BitmapResource> ResourceManagerSite::Linked(const QString& path)
{
    Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
    resource->Create(CString(path), false, nullptr);
    Document().GetResourceManager()->AddResource(resource.get());
    return resource;
}

BitmapObject* ResourceManagerSite::Place(Spread* spread, VorelGDI::BitmapResource* resource)
{
    auto* picture = new BitmapObject(resource);
    picture->SetTransform(V2DLtGeneral(V2DLtTranslate(72000, 72000)));
    spread->GetNextLayer()->AddObject(picture, true);
    return picture;
}

void ResourceManagerSite::Rebind()
{
    if (!m_pPage->IsInitialised())
        m_pPage->InitDialog();
    else
        m_pPage->SetDocument(&Document(), nullptr);
}

std::vector<QString> ResourceManagerSite::Column(int type)
{
    std::vector<QString> texts;
    for (int row = 0; row < m_pPage->GetRowCount(); ++row)
        texts.push_back(Cell(row, type));
    return texts;
}

// Cell numbers count shown columns only: with Name shown, Type hidden and Size shown, Size is cell
// 1. The marker text keeps a hidden column from passing for an empty cell.
QString ResourceManagerSite::Cell(int row, int type)
{
    int cell = 0;
    for (const ResourceColumn& column : m_pPage->GetColumns()) {
        if (!column.shown)
            continue;
        if (column.type == type)
            return m_pPage->GetCellText(row, cell).ToQString();
        ++cell;
    }
    return QStringLiteral("<not shown>");
}

int ResourceManagerSite::RowNamed(const QString& name)
{
    for (int row = 0; row < m_pPage->GetRowCount(); ++row)
        if (Cell(row, RCT_Name) == name)
            return row;
    return -1;
}

int ResourceManagerSite::UndoCount()
{
    int count = 0;
    while (Document().GetCmdStack()->CanUndo(count))
        ++count;
    return count;
}

void ResourceManagerSite::BuildStandard()
{
    DornelDoc& document = Document();
    Kernel::CPtr<VorelGDI::BitmapResource> shared = Embedded(QStringLiteral("shared.png"), 40, 30);
    for (int page = 0; page < 3; ++page)
        Place(document.GetSpread(page), shared.get());
    Place(document.GetSpecialSpread(0), Embedded(QStringLiteral("own.png"), 8, 8).get());
    Place(document.GetMasterSpread(0), Embedded(QStringLiteral("master.png"), 12, 12).get());
    Place(document.GetSpread(0), Linked(WritePng(QStringLiteral("same.png"), 20, 10, 60)).get());
    const QString changed = WritePng(QStringLiteral("changed.png"), 20, 10, 70);
    Place(document.GetSpread(0), Linked(changed).get());
    // The file is touched after the link is made, so it differs from what the resource loaded;
    // "gone.png" is likewise removed only once linked.
    Touch(changed, 3600);
    const QString gone = WritePng(QStringLiteral("gone.png"), 20, 10, 80);
    Place(document.GetSpread(0), Linked(gone).get());
    QFile::remove(gone);
    // The pages are the site's, so that the page list offers them.
    MakeSitePages(document);
    Rebind();
}

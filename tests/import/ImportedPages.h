#pragma once

// What the PDF import tests look at: the drawables of a page, the program's
// drawing of a page and poppler's drawing of the same PDF page, both at 96
// dots per inch on white.

#include <QImage>
#include <QPainter>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "document/DornelDoc.h"
#include "import/DNFilterManager.h"
#include "model/DrawObject.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/docmodel/DocModelMultiple.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "support/TempDir.h"

namespace ImportedPages {

// A document of one page of the model's default size.
inline void OnePage(DornelDoc& document)
{
    document.SetDocModel(std::make_unique<DocModelMultiple>());
    document.GetDocModel()->CreateDefaultSpreads();
}

// The drawables on the page's layers, in order.
inline std::vector<DrawObject*> Objects(DornelDoc& document, int page)
{
    std::vector<DrawObject*> objects;
    Spread* spread = document.GetDocModel()->GetSpreadOfPage(page, false);
    for (Tree* layer = spread ? spread->GetFirstChild() : nullptr; layer; layer = layer->GetNextSibling())
        for (Tree* child = layer->GetFirstChild(); child; child = child->GetNextSibling())
            if (auto* object = dynamic_cast<DrawObject*>(child))
                objects.push_back(object);
    return objects;
}

template <typename Kind> int CountOf(const std::vector<DrawObject*>& objects)
{
    int count = 0;
    for (DrawObject* object : objects)
        count += dynamic_cast<Kind*>(object) != nullptr;
    return count;
}

// The program's drawing of the page's rectangle.
inline QImage Drawn(DornelDoc& document, int page)
{
    const CRect area = document.GetDocModel()->GetPage(page, false)->GetRect();
    const Kernel::CPtr<VorelGDI::CLtBitmap> drawn = DNFilterManager::DrawObjects(Objects(document, page), area);
    if (!drawn)
        return QImage();
    QImage image(drawn->GetWidth(), drawn->GetHeight(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawImage(0, 0, drawn->GetImage());
    return image;
}

// Poppler's drawing of the PDF page (counted from 0) by pdftoppm; null when
// it drew nothing.
inline QImage Poppler(const TempDir& dir, const QString& path, int page)
{
    QProcess pdftoppm;
    const QString prefix = dir.File(QStringLiteral("poppler%1").arg(page));
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-f"), QString::number(page + 1),
                    QStringLiteral("-l"), QString::number(page + 1), QStringLiteral("-png"),
                    QStringLiteral("-singlefile"), path, prefix});
    EXPECT_TRUE(pdftoppm.waitForFinished(30000)) << "pdftoppm (poppler-utils) is needed";
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// Both drawings kept for a look when PDF_IMPORT_DUMP is set.
inline void Keep(const QImage& ours, const QImage& theirs, const QString& name)
{
    if (!qEnvironmentVariableIsSet("PDF_IMPORT_DUMP"))
        return;
    ours.save(QStringLiteral("/tmp/ours-%1.png").arg(name));
    theirs.save(QStringLiteral("/tmp/theirs-%1.png").arg(name));
}

} // namespace ImportedPages

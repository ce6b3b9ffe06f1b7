/*
 * Builds a document with one spread, one page and one layer, and publishes that page into a folder
 * so that tests can look at its markup and warnings. Boxes and other objects go through Add onto
 * the same layer, and Publish exports whatever is there by then. Each Publish replaces the list
 * that GetWarnings returns.
 */
#pragma once

#include <QFile>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/shapes/QuickShape.h"
#include "model/webinfo/WebExportWarningList.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/TempDir.h"
#include "web/export/HTMLExport.h"

// A site of one letter-sized page (816 x 1056 pixels) with one printing
// layer.
class OnePageSite
{
public:
    // Document units in a pixel; the page of 816 x 1056 pixels is 612000 x 792000 units.
    static constexpr int kPx = 750;

    OnePageSite() : m_pDocument(std::make_unique<DornelDoc>()), m_pInfo(new LayerInfo)
    {
        m_pInfo->SetName(u"Layer 1");
        m_pSpread = new Spread(m_pDocument.get(), 0);
        m_pSpread->GetNextLayer()->SetInfo(m_pInfo.get());
        m_pSpread->InsertPage(new Page(0, 0, 816 * kPx, 1056 * kPx), nullptr, -1);
        // The raw pointer is kept for Add, GetLayer and GetSpread, so it is good only while the
        // document still holds this spread.
        m_pDocument->GetSpreads().Add(m_pSpread);
    }

    DornelDoc& GetDocument() { return *m_pDocument; }

    // A rectangle in whole pixels, filled with the colour (red in the low
    // byte), without a line.
    QuickShape* AddBox(int left, int top, int width, int height, DWORD colour)
    {
        auto* shape = new QuickShape;
        shape->SetShapeType(0);
        shape->SetSize(CSize(width * kPx, height * kPx));
        shape->SetTransform(V2DLtTranslate(left * kPx, top * kPx));
        const VorelGDI::CFillSolid fill(colour);
        shape->SetBrushFill(&fill);
        const VorelGDI::CLineStyleNone none;
        shape->SetLineStyle(&none);
        Add(shape);
        return shape;
    }

    void Add(DrawObject* object) { m_pSpread->GetNextLayer()->AddObject(object, true); }
    Layer* GetLayer() { return m_pSpread->GetNextLayer(); }
    Spread* GetSpread() { return m_pSpread; }

    // Publishes the page into the folder; the page's markup.
    QString Publish(const TempDir& dir)
    {
        HTMLExport exporter(m_pDocument.get(), std::vector<int>{0}, {});
        exporter.SetMode(HTMLExport::ModePublishFolder);
        HTMLExportRequest request;
        request.OutputFolder = CString(dir.Path());
        // An ASSERT cannot be used in a function that returns a value. A failed export is
        // therefore reported here and the method goes on; if the page cannot be opened, the caller
        // gets an empty string.
        EXPECT_TRUE(exporter.ExportSite(request));
        m_Warnings.clear();
        // The exporter is local, so its warnings are copied out before it goes.
        for (const WebExportWarning& warning : exporter.GetWarnings())
            m_Warnings.emplace_back(warning.GetKind(), warning.GetText());
        QFile page(dir.File(QStringLiteral("index.html")));
        return page.open(QIODevice::ReadOnly) ? QString::fromUtf8(page.readAll()) : QString();
    }

    // The warnings of the last export: kind and text.
    const std::vector<std::pair<int, CString>>& GetWarnings() const { return m_Warnings; }

private:
    std::unique_ptr<DornelDoc> m_pDocument;
    Kernel::CPtr<LayerInfo> m_pInfo;
    Spread* m_pSpread = nullptr;
    std::vector<std::pair<int, CString>> m_Warnings;
};


#pragma once

// A document with a story root, attributes and a table counter, and a
// table object on a spread of it, composed with the fixed-metrics fonts.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../DrawObjectTestKinds.h"
#include "../text/FrameTestSupport.h"
#include "model/IDornelDoc.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "model/text/ITextLoadContext.h"
#include "model/text/TextStoryFactory.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/mfc/CDocument.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/table/CCell.h"

namespace TableTests {

// Glyphs of the default 12-point text: 7,200 wide, lines 12,000 high.
constexpr int kAdvance = FrameTests::kAdvance;
constexpr int kLine = FrameTests::kLine;

struct TableDocument : CDocument, IDornelDoc, ITextLoadContext
{
    void UpdateAllViews(CView*, LONG hint, CObject*) override { hints.push_back(hint); }
    void RepairWebDirectories(DrawObject*) override {}
    VCAttributesMgr* GetAttributesMgr() override { return &attributes; }
    Story::CRoot* GetStoryRoot() const override { return &root; }
    int NextTableNameId() override { return ++tables; }
    int GetDocumentMode() override { return mode; }
    Story::CRoot* GetLoadingStoryRoot() override { return &root; }
    void AddLoadWarning(const CString&) override {}

    mutable FrameTests::LayoutKeepingRoot root;
    VCAttributesMgr attributes;
    std::vector<LONG> hints;
    int tables = 0;
    int mode = 0;
};

// Cell layouts made while it lives compose with the fixed-metrics fonts.
struct FixedFonts
{
    FixedFonts() { GetTextStoryFactory()->SetFontProvider(&fonts); }
    ~FixedFonts() { GetTextStoryFactory()->SetFontProvider(nullptr); }
    Story::FixedMetricsFontProvider fonts;
};

// A table object of rows by columns over the size, on a spread of the
// document.
struct PlacedTable
{
    PlacedTable(int rows, int columns, CSize size = CSize(0, 0)) : spread(&document)
    {
        object = new TableObject;
        spread.AppendChild(object);
        if (size.cx || size.cy)
            object->SetSize(size);
        object->InitTable(&document, rows, columns, false);
        document.hints.clear();
    }
    ~PlacedTable() { object->Unlink(); delete object; }
    CTableProxy& Table() const { return *object->GetTable(); }
    Table::CCell& Cell(int x, int y) const { return *Table().GetCell(x, y); }

    FixedFonts fonts;
    TableDocument document;
    DrawObjectKinds::TestSpread spread;
    TableObject* object = nullptr;
};

} // namespace TableTests

#pragma once

// Chains of text frames over a story root that keeps their layouts, composed
// with the fixed-metrics fonts, and the composed lines in chain order.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "model/text/frames/ColumnProxy.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "model/text/ITextLoadContext.h"
#include "model/text/StoryLayoutList.h"
#include "platform/kernel/IDocument.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CComposedColumn.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

namespace FrameTests {

// Glyphs of the default 12-point text: 7,200 wide, lines 12,000 high.
constexpr int kAdvance = 7200;
constexpr int kLine = 12000;

struct LayoutKeepingRoot : Story::CRoot, IStoryLayoutOwner
{
    StoryLayoutList& GetStoryLayouts() override { return layouts; }
    StoryLayoutList layouts;
};

// A document being read: its root, its warnings and the layouts its
// frames meet in.
struct LoadingDocument : IDocument, ITextLoadContext
{
    void* QueryService(int) override { return nullptr; }
    Story::CRoot* GetLoadingStoryRoot() override { return root; }
    void AddLoadWarning(const CString& text) override { warnings.push_back(text); }
    std::map<CString, Kernel::CPtr<FrameLayout>>* GetLoadingFrameLayouts() override { return &layouts; }
    Story::CRoot* root = nullptr;
    std::vector<CString> warnings;
    std::map<CString, Kernel::CPtr<FrameLayout>> layouts;
};

// Frames of one story; the root's layout list owns the layout, which
// deletes the frames that stand in no tree.
struct Linked
{
    Story::FixedMetricsFontProvider fonts;
    LayoutKeepingRoot root;
    FrameLayout* layout = nullptr;
    std::vector<Frame*> frames;

    Frame* Add(int columns, CSize size = CSize(300000, 36000))
    {
        auto* frame = new Frame;
        frame->SetSize(size);
        frame->AttachStoryLayout(&root, layout);
        layout = frame->GetFrameLayout();
        layout->SetFontProvider(&fonts);
        if (columns > 0)
            frame->SetColumnCount(columns);
        frames.push_back(frame);
        return frame;
    }
    Story::CStory* Story() const { return layout->GetStory(); }
};

// One composed line: its paragraph, glyph range and the layout column.
struct Piece
{
    int paragraph;
    int first;
    int end;
    int column;
};

inline std::vector<Piece> Pieces(Story::CLayout& layout)
{
    std::vector<Piece> pieces;
    for (int c = 0; c <= layout.GetColumnCount(); ++c) {
        Story::CColumn* column = c < layout.GetColumnCount() ? layout.GetColumn(c) : layout.GetOverflowColumn();
        const auto composed = column ? column->GetComposed() : nullptr;
        if (!composed)
            continue;
        for (const Story::CLinePart& line : composed->lines)
            pieces.push_back({line.GetParagraph()->GetIndex(), line.GetFirst(), line.GetEnd(), c});
    }
    return pieces;
}

// Every glyph of every paragraph is composed once, in story order.
inline void ExpectEveryGlyphOnce(Story::CLayout& layout)
{
    const std::vector<Piece> pieces = Pieces(layout);
    ASSERT_FALSE(pieces.empty());
    EXPECT_EQ(pieces.front().paragraph, 0);
    EXPECT_EQ(pieces.front().first, 0);
    for (size_t i = 1; i < pieces.size(); ++i) {
        SCOPED_TRACE(i);
        const Piece& before = pieces[i - 1];
        const Piece& piece = pieces[i];
        EXPECT_GE(piece.column, before.column);
        if (piece.paragraph == before.paragraph) {
            EXPECT_EQ(piece.first, before.end);
        } else {
            EXPECT_EQ(piece.paragraph, before.paragraph + 1);
            EXPECT_EQ(piece.first, 0);
        }
    }
    EXPECT_EQ(pieces.back().paragraph, layout.GetStory()->GetParagraphCount() - 1);
}

// The layout column index of each column of the frame.
inline std::vector<int> LayoutIndexes(const Frame& frame)
{
    std::vector<int> indexes;
    for (const auto& column : frame.GetTextColumns())
        indexes.push_back(frame.GetFrameLayout()->Find(column.get()));
    return indexes;
}

inline CString Paragraphs(int count)
{
    CString text;
    for (int i = 0; i < count; ++i) {
        if (i)
            text += CString(u"\n");
        text += CString(u"Words flow on through the linked frames here.");
    }
    return text;
}

} // namespace FrameTests

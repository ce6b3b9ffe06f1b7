#pragma once

#include <vector>

#include "model/text/TextObject.h"
#include "platform/kernel/CPtr.h"

class ColumnProxy;
class FrameLayout;

// The rectangular text frame, as far as its layout needs it: the frame's
// text columns, which it places in its layout's chain after those of the
// frame before it, and the plain pointer back to that layout.
class Frame : public TextObject
{
    DECLARE_SERIAL(Frame)
public:
    // Column counts a stored frame may have.
    static constexpr int kMaxColumns = 64;

    // One column.
    Frame();
    ~Frame() override;

    FrameLayout* GetFrameLayout() const { return m_pLayout; }
    // Set and cleared by the layout.
    void SetFrameLayout(FrameLayout* layout) { m_pLayout = layout; }

    const std::vector<Kernel::CPtr<ColumnProxy>>& GetTextColumns() const { return m_columns; }
    const std::vector<Kernel::CPtr<ColumnProxy>>& GetNoteColumns() const { return m_noteColumns; }
    // Puts the columns into the frame's layout after the columns of the
    // frames before this one in its chain.
    void InsertColumnsIntoLayout();
    void RemoveColumnsFromLayout();
    // The frame takes the columns (read with its layout) as its own.
    void AdoptColumns(std::vector<Kernel::CPtr<ColumnProxy>> columns);

    Story::CStory* GetStory(int index) const override;
    Story::CLayout* GetLayout(int index) const override;
    int GetColumnCount() const override;
    Story::CColumn* GetColumn(int index) const override;

    // The drawable part, then schema 0 and the number of text columns (the
    // columns themselves are stored with the layout).
    void Serialize(CArchive& ar) override;
    // What Serialize read: the columns the frame will take from its layout.
    int GetStoredColumnCount() const { return m_nStoredColumns; }

private:
    FrameLayout* m_pLayout = nullptr;
    std::vector<Kernel::CPtr<ColumnProxy>> m_columns;
    std::vector<Kernel::CPtr<ColumnProxy>> m_noteColumns;
    int m_nStoredColumns = 1;
};

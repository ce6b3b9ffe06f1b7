/*
 * Keeps a text frame's columns in step with the layout it belongs to. The frame holds its columns
 * by counted pointer, while the layout's chain decides where they stand among those of other
 * frames. In an archive the frame stores only its column count; FrameLayout::Serialize later hands
 * over that many columns through AdoptColumns.
 */
#include "model/text/Frame.h"

#include <algorithm>

#include "model/text/ColumnProxy.h"
#include "model/text/FrameLayout.h"
#include "platform/common/VCFF.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(Frame, TextObject, VERSIONABLE_SCHEMA | 10)

Frame::Frame()
{
    AdoptColumns({Kernel::CPtr<ColumnProxy>(new ColumnProxy)});
}

Frame::~Frame()
{
    // RemoveFrame calls back into RemoveColumnsFromLayout, so it must run while m_columns is still
    // filled.
    if (m_pLayout)
        m_pLayout->RemoveFrame(this);
    AdoptColumns({});
}

void Frame::AdoptColumns(std::vector<Kernel::CPtr<ColumnProxy>> columns)
{
    // A column that another frame has taken meanwhile keeps its new frame; only back pointers to
    // this one are cleared.
    for (const auto& column : m_columns)
        if (column->GetFrame() == this)
            column->SetFrame(nullptr);
    m_columns = std::move(columns);
    for (const auto& column : m_columns)
        column->SetFrame(this);
}

void Frame::InsertColumnsIntoLayout()
{
    if (!m_pLayout)
        return;
    // After the last column of the frames before this one.
    int at = 0;
    for (int f = 0, self = m_pLayout->IndexOfFrame(this); f < self; ++f)
        for (const auto& column : m_pLayout->GetFrame(f)->GetTextColumns())
            at = std::max(at, m_pLayout->Find(column.get()) + 1);
    // If earlier frames hold layout columns 0 to 2, at is 3 and two new columns go to 3 and 4. A
    // column already in the layout is skipped, so calling this again adds nothing.
    for (const auto& column : m_columns)
        if (m_pLayout->Find(column.get()) < 0)
            m_pLayout->Insert(at++, column.get());
}

void Frame::RemoveColumnsFromLayout()
{
    if (!m_pLayout)
        return;
    for (const auto& column : m_columns)
        m_pLayout->Remove(column.get());
}

Story::CStory* Frame::GetStory(int index) const
{
    return index == 0 && m_pLayout ? m_pLayout->GetStory() : nullptr;
}

Story::CLayout* Frame::GetLayout(int index) const
{
    return index == 0 ? m_pLayout : nullptr;
}

int Frame::GetColumnCount() const
{
    return int(m_columns.size() + m_noteColumns.size());
}

Story::CColumn* Frame::GetColumn(int index) const
{
    if (index < 0)
        return nullptr;
    if (size_t(index) < m_columns.size())
        return m_columns[size_t(index)].get();
    // Note columns are numbered on from the text columns: with two text columns, index 3 is note
    // column 1.
    index -= int(m_columns.size());
    return size_t(index) < m_noteColumns.size() ? m_noteColumns[size_t(index)].get() : nullptr;
}

void Frame::Serialize(CArchive& ar)
{
    DrawObject::Serialize(ar);
    VCFF::SerializeSchema(ar, 0, 0);
    if (ar.IsStoring()) {
        ar << LONG(m_columns.size());
        return;
    }
    LONG count = 0;
    ar >> count;
    if (count < 1 || count > kMaxColumns)
        throw CArchiveException(CArchiveException::badIndex);
    m_nStoredColumns = int(count);
}

/*
 * Copies selected text out of stories and hands it to a data source in one clipboard form.
 * CacheData drives the sequence: it lends the format a memory file through SetFile, runs the
 * derived class's Export, takes the file back and caches the bytes. An Export typically builds a
 * detached story with CopySelectedText and sends its encoded form through WriteBytes, which needs
 * the lent file.
 */
#include "platform/story/transfer/CExportFormat.h"

#include <vector>

#include "platform/common/clipboard/COleDataSource.h"
#include "platform/mfc/CMemFile.h"
#include "platform/story/glyphs/CGlyph.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CLogPos.h"
#include "platform/story/text/CStory.h"

namespace Story {

IMPLEMENT_DYNAMIC(CExportFormat, CObject)

void CExportFormat::CacheData(COleDataSource& source, CSelection& selection)
{
    const CLIPFORMAT format = GetClipboardFormat();
    if (format == 0 || selection.IsEmpty())
        return;
    CMemFile file(4096);
    SetFile(&file, 0);
    const bool written = Export(selection);
    // The file is a local of this function, so m_pFile must be cleared before it goes out of
    // scope.
    SetFile(nullptr, 0);
    if (written && file.GetLength() > 0)
        source.CacheGlobalData(format, file.Detach());
}

void CExportFormat::SetFile(CFile* file, int)
{
    m_pFile = file;
}

// The base refuses; a format that can write part of a layout overrides this.
bool CExportFormat::ExportRange(CLayout*, int, int)
{
    return false;
}

bool CExportFormat::WriteBytes(const QByteArray& bytes)
{
    // Without a lent file the write fails, and Export can pass that false on to CacheData.
    if (!m_pFile)
        return false;
    m_pFile->Write(bytes.constData(), UINT(bytes.size()));
    return true;
}

Kernel::CPtr<CStory> CExportFormat::CopySelectedText(const CSelection& selection)
{
    std::vector<CLogGlyphState> states;
    for (const CLogRange& range : selection.GetRanges()) {
        CStory* story = range.GetFrom().GetStory();
        if (!story)
            continue;
        const int from = story->ToOffset(range.GetFrom());
        // The story's own last paragraph end never goes along.
        const int to = std::min(story->ToOffset(range.GetTo()), story->size() - 1);
        // With a story of 6 states selected from 0 to 6, the limit is 5 and offsets 0 to 4 are
        // copied. An empty range adds nothing.
        for (int offset = from; offset < to; ++offset) {
            const CLogGlyphState& state = story->GetState(offset);
            // A mutable glyph is cloned so that the copy does not share it with the source story;
            // other glyphs are shared. The temporary from BaseClone lives until this declaration
            // ends, when glyph already holds the clone.
            Kernel::CPtr<const CGlyph> glyph(state.GetGlyph()->IsMutable() ? state.GetGlyph()->BaseClone().get()
                                                                           : state.GetGlyph());
            states.emplace_back(glyph, state.GetAttsPtr());
        }
    }
    if (states.empty())
        return nullptr;
    Kernel::CPtr<CStory> copy(new CStory);
    copy->Insert(0, states);
    return copy;
}

} // namespace Story

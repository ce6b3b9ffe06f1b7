#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/story/cmds/CUndoGlyph.h"
#include "platform/story/cmds/CUndoGlyphAtts.h"
#include "platform/story/cmds/CUndoParaAtts.h"
#include "platform/story/text/CLogGlyphState.h"

namespace Story {

class CChangeSession;
class CStory;

// What a text command changed, step by step, so that it can be taken back
// and done again exactly: every edit goes through the record, which makes
// it and keeps what undoes it. Undo replays the steps backwards, Redo
// forwards; both start from the text the other left.
class CChangeRecord
{
public:
    CChangeRecord();
    ~CChangeRecord();
    CChangeRecord(CChangeRecord&&) noexcept;
    CChangeRecord& operator=(CChangeRecord&&) noexcept;

    // While it stands, the edits made are reported to the session (which
    // may be null); the record forgets the session when it goes, also when
    // the change throws.
    class CRecording
    {
    public:
        CRecording(CChangeRecord& record, CChangeSession* session);
        ~CRecording();
        CRecording(const CRecording&) = delete;
        CRecording& operator=(const CRecording&) = delete;

    private:
        CChangeRecord& m_record;
        CChangeSession* m_pOuter;
    };

    // Edits, made at once. Errors are the story's and record nothing.
    void Insert(CStory* story, int offset, std::vector<CLogGlyphState> states);
    void Delete(CStory* story, int offset, int count);
    // Attribute changes already made: the sets before and after.
    void Atts(CUndoGlyphAtts before, CUndoGlyphAtts after);
    void ParaAtts(CUndoParaAtts before, CUndoParaAtts after);
    // Any other change already made, with what takes it back and redoes it.
    void Custom(std::function<void()> undo, std::function<void()> redo);

    // The steps undone or redone are reported to the session (may be null).
    void Undo(CChangeSession* session);
    void Redo(CChangeSession* session);
    // Takes the later record's steps after this one's.
    void Append(CChangeRecord&& later);
    bool IsEmpty() const { return m_steps.empty(); }
    // Rough memory held, in bytes.
    int GetSize() const;

    class Step;

private:
    std::vector<std::unique_ptr<Step>> m_steps;
    CChangeSession* m_pSession = nullptr; // only while a CRecording stands
};

} // namespace Story

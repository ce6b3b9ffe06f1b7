#include "platform/story/cmds/CChangeRecord.h"

#include <utility>

#include "platform/story/cmds/CChangeSession.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

namespace Story {

class CChangeRecord::Step
{
public:
    virtual ~Step() = default;
    virtual void Undo(CChangeSession* session) = 0;
    virtual void Redo(CChangeSession* session) = 0;
    virtual int GetSize() const { return int(sizeof(*this)); }
};

namespace {

class InsertStep : public CChangeRecord::Step
{
public:
    InsertStep(CStory* story, int offset, std::vector<CLogGlyphState> states)
        : m_story(story), m_nOffset(offset), m_states(std::move(states))
    {
    }
    void Undo(CChangeSession* session) override
    {
        m_story->Delete(m_nOffset, int(m_states.size()));
        if (session)
            session->Deleted(m_story.get(), m_nOffset, int(m_states.size()));
    }
    void Redo(CChangeSession* session) override
    {
        m_story->Insert(m_nOffset, m_states);
        if (session)
            session->Inserted(m_story.get(), m_nOffset, int(m_states.size()));
    }
    int GetSize() const override { return int(sizeof(*this) + m_states.size() * sizeof(CLogGlyphState)); }
    // Typing: one more insertion right after this one joins it.
    bool Join(CStory* story, int offset, const std::vector<CLogGlyphState>& states)
    {
        if (story != m_story.get() || offset != m_nOffset + int(m_states.size()))
            return false;
        m_states.insert(m_states.end(), states.begin(), states.end());
        return true;
    }

    bool JoinInto(InsertStep& earlier) const { return earlier.Join(m_story.get(), m_nOffset, m_states); }

private:
    Kernel::CPtr<CStory> m_story;
    int m_nOffset;
    std::vector<CLogGlyphState> m_states;
};

class DeleteStep : public CChangeRecord::Step
{
public:
    DeleteStep(CStory* story, int offset, int count) : m_story(story), m_nOffset(offset), m_nCount(count)
    {
        // The paragraphs that the deletion joins into the first keep their
        // own attributes here.
        const CLogPos from = story->ToLogPos(offset);
        const CLogPos to = story->ToLogPos(offset + count);
        if (to.GetIPara() > from.GetIPara())
            m_paras.StoreRange(story, from.GetIPara() + 1, to.GetIPara());
    }
    void Take(std::vector<CLogGlyphState> removed) { m_removed = std::move(removed); }
    void Undo(CChangeSession* session) override
    {
        m_story->Insert(m_nOffset, m_removed);
        m_paras.RestoreRange();
        if (session)
            session->Inserted(m_story.get(), m_nOffset, m_nCount);
    }
    void Redo(CChangeSession* session) override
    {
        m_removed = m_story->Delete(m_nOffset, m_nCount);
        if (session)
            session->Deleted(m_story.get(), m_nOffset, m_nCount);
    }
    int GetSize() const override { return int(sizeof(*this) + m_removed.size() * sizeof(CLogGlyphState)); }

private:
    Kernel::CPtr<CStory> m_story;
    int m_nOffset;
    int m_nCount;
    std::vector<CLogGlyphState> m_removed;
    CUndoParaAtts m_paras;
};

// Where a stored stretch of attributes lies, told to the session.
void Report(const CUndoGlyphAtts& atts, CChangeSession* session)
{
    if (session && !atts.IsEmpty())
        session->Changed(atts.GetStory(), atts.GetOffset(), atts.GetOffset() + atts.GetCount());
}

void Report(const CUndoParaAtts& atts, CChangeSession* session)
{
    if (!session || atts.IsEmpty())
        return;
    CStory* story = atts.GetStory();
    const int from = story->ToOffset(CLogPos(story, atts.GetFirst(), 0));
    const int last = atts.GetFirst() + atts.GetCount() - 1;
    session->Changed(story, from,
                     story->ToOffset(CLogPos(story, last, story->GetParagraph(last)->size() - 1)));
}

int RunCount(const CUndoGlyphAtts& atts)
{
    return int(atts.GetRunCount());
}

int RunCount(const CUndoParaAtts& atts)
{
    return atts.GetCount();
}

// Attribute sets from before and after a change (CUndoGlyphAtts or
// CUndoParaAtts), put back in turn.
template <typename Stored> class AttsStep : public CChangeRecord::Step
{
public:
    AttsStep(Stored before, Stored after) : m_before(std::move(before)), m_after(std::move(after)) {}
    void Undo(CChangeSession* session) override { Restore(m_before, session); }
    void Redo(CChangeSession* session) override { Restore(m_after, session); }
    int GetSize() const override
    {
        return int(sizeof(*this)) + (RunCount(m_before) + RunCount(m_after)) * 16;
    }

private:
    static void Restore(const Stored& atts, CChangeSession* session)
    {
        atts.RestoreRange();
        Report(atts, session);
    }
    Stored m_before, m_after;
};

class CustomStep : public CChangeRecord::Step
{
public:
    CustomStep(std::function<void()> undo, std::function<void()> redo)
        : m_undo(std::move(undo)), m_redo(std::move(redo))
    {
    }
    void Undo(CChangeSession* session) override
    {
        m_undo();
        if (session)
            session->ChangedAll();
    }
    void Redo(CChangeSession* session) override
    {
        m_redo();
        if (session)
            session->ChangedAll();
    }

private:
    std::function<void()> m_undo, m_redo;
};

} // namespace

CChangeRecord::CChangeRecord() = default;
CChangeRecord::~CChangeRecord() = default;
CChangeRecord::CChangeRecord(CChangeRecord&&) noexcept = default;
CChangeRecord& CChangeRecord::operator=(CChangeRecord&&) noexcept = default;

void CChangeRecord::Insert(CStory* story, int offset, std::vector<CLogGlyphState> states)
{
    if (states.empty())
        return;
    story->Insert(offset, states);
    const int count = int(states.size());
    auto* last = m_steps.empty() ? nullptr : dynamic_cast<InsertStep*>(m_steps.back().get());
    if (!last || !last->Join(story, offset, states))
        m_steps.push_back(std::make_unique<InsertStep>(story, offset, std::move(states)));
    if (m_pSession)
        m_pSession->Inserted(story, offset, count);
}

void CChangeRecord::Delete(CStory* story, int offset, int count)
{
    if (count <= 0)
        return;
    auto step = std::make_unique<DeleteStep>(story, offset, count);
    step->Take(story->Delete(offset, count));
    m_steps.push_back(std::move(step));
    if (m_pSession)
        m_pSession->Deleted(story, offset, count);
}

void CChangeRecord::Atts(CUndoGlyphAtts before, CUndoGlyphAtts after)
{
    Report(after, m_pSession);
    m_steps.push_back(std::make_unique<AttsStep<CUndoGlyphAtts>>(std::move(before), std::move(after)));
}

void CChangeRecord::ParaAtts(CUndoParaAtts before, CUndoParaAtts after)
{
    Report(after, m_pSession);
    m_steps.push_back(std::make_unique<AttsStep<CUndoParaAtts>>(std::move(before), std::move(after)));
}

void CChangeRecord::Custom(std::function<void()> undo, std::function<void()> redo)
{
    if (m_pSession)
        m_pSession->ChangedAll();
    m_steps.push_back(std::make_unique<CustomStep>(std::move(undo), std::move(redo)));
}

CChangeRecord::CRecording::CRecording(CChangeRecord& record, CChangeSession* session)
    : m_record(record), m_pOuter(std::exchange(record.m_pSession, session))
{
}

CChangeRecord::CRecording::~CRecording()
{
    m_record.m_pSession = m_pOuter;
}

void CChangeRecord::Undo(CChangeSession* session)
{
    for (auto it = m_steps.rbegin(); it != m_steps.rend(); ++it)
        (*it)->Undo(session);
}

void CChangeRecord::Redo(CChangeSession* session)
{
    for (auto& step : m_steps)
        step->Redo(session);
}

void CChangeRecord::Append(CChangeRecord&& later)
{
    for (auto& step : later.m_steps) {
        // Typed characters that follow each other make one insertion.
        auto* next = dynamic_cast<InsertStep*>(step.get());
        auto* last = m_steps.empty() || !next ? nullptr : dynamic_cast<InsertStep*>(m_steps.back().get());
        if (last && next->JoinInto(*last))
            continue;
        m_steps.push_back(std::move(step));
    }
    later.m_steps.clear();
}

int CChangeRecord::GetSize() const
{
    int n = int(sizeof(*this));
    for (const auto& step : m_steps)
        n += step->GetSize();
    return n;
}

} // namespace Story

#pragma once

#include <map>

#include "platform/kernel/CPtr.h"

namespace Story {

class CRoot;
class CSelection;
class CStory;

// What kind of change a session scopes; the program's commands pass 4 for
// changes that may touch anything in the text they name (sorting, formats).
namespace ChangeType {
enum Type : int
{
    InsertText = 0,
    DeleteText = 1,
    GlyphAtts = 2,
    ParaAtts = 3,
    Content = 4,
    Styles = 5
};
}

// Scopes one change of text: the edits made while it is open are gathered
// per story, and completing it tells the root's event router once per
// story changed (OnChangeStory), with the changed stretch as it stands
// afterwards, in the root's story order (then stories no longer in the root,
// in the order they were first changed). With no edit noted, the selection's story is reported.
// Completing happens once; the destructor completes a session left open.
class CChangeSession
{
public:
    CChangeSession(CSelection* selection, int changeType);
    // A change made without a selection (undo, redo, style sheet edits).
    CChangeSession(CRoot* root, int changeType);
    ~CChangeSession();
    CChangeSession(const CChangeSession&) = delete;
    CChangeSession& operator=(const CChangeSession&) = delete;

    int GetChangeType() const { return m_nType; }
    CSelection* GetSelection() const { return m_pSelection; }
    // Notes states [from, to) of the story as changed (offsets after the
    // edit); an insertion or deletion also moves what was noted after it.
    void Changed(CStory* story, int from, int to);
    void Inserted(CStory* story, int offset, int count);
    void Deleted(CStory* story, int offset, int count);
    // Every story of the root changed (a style change).
    void ChangedAll();
    void Complete();
    bool IsComplete() const { return m_bComplete; }

private:
    struct Stretch
    {
        Kernel::CPtr<CStory> story; // held until told
        int from, to;
        int sequence; // first-changed order
    };
    void Note(CStory* story, int from, int to);

    CSelection* m_pSelection = nullptr;
    CRoot* m_pRoot = nullptr;
    int m_nType;
    bool m_bComplete = false;
    bool m_bAll = false;
    std::map<CStory*, Stretch> m_changed;
};

} // namespace Story

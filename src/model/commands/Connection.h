#pragma once

#include <memory>

#include "model/commands/Connections.h"
#include "model/commands/TreeConnection.h"

class DrawObject;

namespace Story {
class CUndoGlyph;
}

// The tree-connection record of a drawable. Disconnecting takes the
// object's children out one by one into records of their own, so that a
// whole subtree comes apart into a tree of records; an object placed inside
// text also keeps its glyph and that glyph's place in the text, to go back
// there.
class Connection : public TreeConnection
{
    DECLARE_DYNAMIC(Connection)

public:
    Connection() = default;
    // Records the object's place and, when it is placed inside text, its
    // glyph; with unlinkNow the object is then unlinked (nothing more).
    Connection(DrawObject* object, bool unlinkNow);
    // The place and a copy of the glyph record; never the children records.
    Connection(const Connection& other);
    Connection& operator=(const Connection& other);
    // Deletes the children's nodes with their records, never the object.
    ~Connection() override;

    void Disconnect() override;
    void Reconnect() override;
    // Whether Disconnect takes the children out too.
    virtual bool DisconnectsChildren() const { return true; }

    // Deletes the children records (with their nodes when deleteNodes, and
    // then the glyph record too).
    void ClearChildren(bool deleteNodes);

    const Connections& GetChildren() const { return m_Children; }
    const Story::CUndoGlyph* GetGlyphRecord() const { return m_pGlyph.get(); }

private:
    Connections m_Children;
    std::unique_ptr<Story::CUndoGlyph> m_pGlyph;
};

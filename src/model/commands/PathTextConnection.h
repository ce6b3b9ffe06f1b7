#pragma once

#include "model/commands/TextObjectConnection.h"

#include <utility>
#include <vector>

#include "platform/kernel/CPtr.h"

class PathTextObject;
namespace Story {
class CRoot;
class CStory;
} // namespace Story

// The disconnection record of a path text object: the object leaves its
// tree and goes back to it; the stories of its curves leave the story root
// with it (the last first) and return at the indexes they had.
class PathTextConnection : public TextObjectConnection
{
    DECLARE_DYNAMIC(PathTextConnection)
public:
    explicit PathTextConnection(PathTextObject* object);
    ~PathTextConnection() override;

    PathTextObject* GetObject() const { return m_pObject; }

    void Disconnect() override;
    void Reconnect() override;
    void DeleteNode() override;
    // The stories go with the object: nothing to let go of.
    virtual void ReleaseText() {}

private:
    PathTextObject* m_pObject;
    Story::CRoot* m_pRoot = nullptr;
    // Each curve's story with its index in the root, in curve order.
    std::vector<std::pair<Kernel::CPtr<Story::CStory>, int>> m_stories;
};

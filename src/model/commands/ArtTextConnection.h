#pragma once

#include "model/commands/TextObjectConnection.h"

#include "platform/kernel/CPtr.h"

class ArtTextLayout;
class ArtTextObject;
namespace Story {
class CRoot;
class CStory;
} // namespace Story

// The disconnection record of an artistic text object: the object leaves
// its tree and goes back to it, and its story leaves the story root with it
// and returns at the index it had. The column and layout stay with the
// object.
class ArtTextConnection : public TextObjectConnection
{
    DECLARE_DYNAMIC(ArtTextConnection)
public:
    explicit ArtTextConnection(ArtTextObject* object);
    ~ArtTextConnection() override;

    ArtTextObject* GetObject() const { return m_pObject; }
    // -1 when the story was in no root.
    int GetStoryIndex() const { return m_nStoryIndex; }

    void Disconnect() override;
    void Reconnect() override;
    void DeleteNode() override;
    virtual void ReleaseText();

private:
    ArtTextObject* m_pObject;
    Story::CRoot* m_pRoot = nullptr;
    Kernel::CPtr<Story::CStory> m_story;
    Kernel::CPtr<ArtTextLayout> m_layout;
    int m_nStoryIndex = -1;
};

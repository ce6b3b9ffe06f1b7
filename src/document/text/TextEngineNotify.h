#pragma once

class TextUiClient;

// A tool or window that follows the text engine's events; it registers
// with the document's router, which becomes its owner while it is listed.
class TextEngineNotify
{
public:
    virtual ~TextEngineNotify() = default;

    TextUiClient* GetOwner() const { return m_pOwner; }
    void SetOwner(TextUiClient* owner) { m_pOwner = owner; }

private:
    TextUiClient* m_pOwner = nullptr;
};

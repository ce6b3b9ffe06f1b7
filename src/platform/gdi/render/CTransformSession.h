#pragma once

class V2DLtBase;

namespace VorelGDI {

class CRenderContextStack;

// Holds a world transform pushed on a render context for the lifetime of
// the session (a slant, a text object's placement).
class CTransformSession
{
public:
    CTransformSession(CRenderContextStack& rc, const V2DLtBase& transform);
    CTransformSession(const CTransformSession&) = delete;
    CTransformSession& operator=(const CTransformSession&) = delete;
    ~CTransformSession();

private:
    CRenderContextStack& m_rc;
};

} // namespace VorelGDI

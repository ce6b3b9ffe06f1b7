#pragma once

namespace VorelGDI {

class CFill;
class CRenderContextStack;
class CSurfaceBrush;

// Holds a brush pushed on a render context for the lifetime of the session.
class CBrushSession
{
public:
    CBrushSession(CRenderContextStack& rc, const CFill& fill, const CFill& transparency);
    CBrushSession(CRenderContextStack& rc, const CSurfaceBrush& brush);
    CBrushSession(const CBrushSession&) = delete;
    CBrushSession& operator=(const CBrushSession&) = delete;
    ~CBrushSession();

private:
    CRenderContextStack& m_rc;
};

} // namespace VorelGDI

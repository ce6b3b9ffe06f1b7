#pragma once

namespace VorelGDI {

class CFill;
class CLineStyle;
class CRenderContextStack;
class CSurfacePen;

// Holds a pen pushed on a render context for the lifetime of the session.
class CPenSession
{
public:
    CPenSession(CRenderContextStack& rc, const CFill& fill, const CFill& transparency,
                const CLineStyle& style);
    CPenSession(CRenderContextStack& rc, const CSurfacePen& pen);
    CPenSession(const CPenSession&) = delete;
    CPenSession& operator=(const CPenSession&) = delete;
    ~CPenSession();

private:
    CRenderContextStack& m_rc;
};

} // namespace VorelGDI

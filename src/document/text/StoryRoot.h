#pragma once

#include "platform/story/text/CRoot.h"

class DNObjectFactory;
class DornelDoc;

// The document's root of all stories: the text engine's root with the
// document, its text unit and the factory of the program's objects.
class StoryRoot : public Story::CRoot
{
public:
    StoryRoot(DornelDoc* document, double unitsPerInch, DNObjectFactory* objectFactory, int flags);

    DornelDoc* GetDocument() const { return m_pDocument; }
    double GetUnitsPerInch() const { return m_dUnitsPerInch; }
    DNObjectFactory* GetObjectFactory() const { return m_pObjectFactory; }
    int GetFlags() const { return m_nFlags; }

    bool IsAutoSpell() const { return m_bAutoSpell; }
    void SetAutoSpell(bool on) { m_bAutoSpell = on; }

    // Back to an empty root: every story goes, last first, each announced
    // to the event router; styles, router and font map stay.
    void Reinit();

private:
    DornelDoc* m_pDocument;
    double m_dUnitsPerInch;
    DNObjectFactory* m_pObjectFactory;
    int m_nFlags;
    bool m_bAutoSpell = false;
};

#include "document/text/StoryRoot.h"

StoryRoot::StoryRoot(DornelDoc* document, double unitsPerInch, DNObjectFactory* objectFactory, int flags)
    : m_pDocument(document), m_dUnitsPerInch(unitsPerInch), m_pObjectFactory(objectFactory), m_nFlags(flags)
{
}

void StoryRoot::Reinit()
{
    for (int index = GetStoryCount() - 1; index >= 0; --index)
        Remove(index);
}

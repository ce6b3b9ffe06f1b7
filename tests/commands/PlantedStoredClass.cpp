// A stored class with no table, registered only when a run asks for it:
// the walk of every registered class must name it.

#include "platform/mfc/CArchive.h"
#include "platform/mfc/CObject.h"

namespace {

class PlantedStoredClass : public CObject
{
    DECLARE_SERIAL(PlantedStoredClass)

public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_nCount;
        else
            ar >> m_nCount;
    }

private:
    LONG m_nCount = 0;
};

IMPLEMENT_SERIAL(PlantedStoredClass, CObject, 1)

} // namespace

void RegisterPlantedStoredClass()
{
    CRuntimeClass::Register(RUNTIME_CLASS(PlantedStoredClass));
}

/*
 * Turns bitmaps into fills and ties them to document resources, trying the candidates in order and
 * returning at the first that fits. The current resource has to be set beforehand; without one a
 * fill gets its bitmap and no resource. Resources created on the way are also queued until
 * TakeRegistered hands them over.
 */
#include "model/visitors/CreateCurvesRC.h"

#include <utility>

#include "model/FillBitmap.h"
#include "model/IDornelDoc.h"
#include "model/resources/ResourceManager.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CBitmap.h"

CreateCurvesRC::CreateCurvesRC(IDornelDoc* document) : DornelVectorRC(document), m_pDocument(document)
{
}

CreateCurvesRC::~CreateCurvesRC() = default;

FillBitmap* CreateCurvesRC::CreateFillBitmap(VorelGDI::CBitmap* bitmap)
{
    auto* fill = new FillBitmap;
    fill->SetBitmap(Kernel::CPtr<VorelGDI::CBitmap>(bitmap));
    // A null bitmap still yields a fill, so the caller has an object to own on every path.
    if (!m_pCurrentResource || !bitmap)
        return fill;
    // What a picture draws is recorded as a copy of its pixels, so the
    // picture's own resource is known by them, linked or embedded.
    auto* current = dynamic_cast<VorelGDI::BitmapResource*>(m_pCurrentResource);
    const Kernel::CPtr<VorelGDI::CBitmap> held = current ? current->GetBitmap(true) : nullptr;
    // The address test comes first and spares comparing contents when both are the same bitmap.
    if (held && (held.get() == bitmap || *held == *bitmap)) {
        fill->SetResource(current);
        return fill;
    }
    ResourceManager* manager = m_pDocument ? m_pDocument->GetResourceManager() : nullptr;
    if (!manager)
        return fill;
    if (auto* found = dynamic_cast<VorelGDI::BitmapResource*>(manager->FindBitmapResource(bitmap))) {
        fill->SetResource(found);
        return fill;
    }
    Kernel::CPtr<VorelGDI::BitmapResource> made(new VorelGDI::BitmapResource(manager));
    made->Attach(Kernel::CPtr<VorelGDI::CBitmap>(bitmap), true);
    made->SetEmbedding(true);
    manager->AddResource(made.get());
    m_Registered.push_back(made);
    fill->SetResource(made.get());
    return fill;
}

std::vector<Kernel::CPtr<VorelGDI::DocResource>> CreateCurvesRC::TakeRegistered()
{
    // The exchange leaves the member empty, so each queued resource is handed out once.
    return std::exchange(m_Registered, {});
}

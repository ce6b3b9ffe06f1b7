#include "web/ecommerce/ui/ECommButtonWizard.h"

#include "model/DrawObject.h"
#include "model/Spread.h"
#include "model/merge/FindMergeArea.h"
#include "model/merge/MergeArea.h"
#include "web/ecommerce/ECommArea.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/ECommMergeForm.h"
#include "web/ecommerce/ECommObjectVisitor.h"

ECommButtonWizard::ECommButtonWizard(const CString& caption, DornelDoc* document, DrawObject* container,
                                     bool linkOnly, bool databaseItem, QWidget* parent)
    : VUIPropSheet(caption, parent), m_pDocument(document), m_pContainer(container), m_bLinkOnly(linkOnly),
      m_bDatabaseItem(databaseItem), m_pItems(std::make_unique<ECommObjectVisitor>())
{
}

ECommButtonWizard::~ECommButtonWizard() = default;

void ECommButtonWizard::LoadFromForm(ECommFormObject& form)
{
    m_bCreating = false;
    m_pBuiltForm = &form;
    *m_pItems = ECommObjectVisitor();
    ECommObjectVisitor::CollectForm(*m_pItems, form);
}

void ECommButtonWizard::LoadFromMergeForm(ECommMergeForm& form)
{
    m_bCreating = false;
    m_pBuiltMergeForm = &form;
    *m_pItems = ECommObjectVisitor();
    ECommObjectVisitor::CollectForm(*m_pItems, form);
}

void ECommButtonWizard::LoadFromButton(const ObjectLocation& location)
{
    m_bCreating = false;
    m_EditedLocation = location;
    m_pBuiltButton = location.GetDrawObject();
}

void ECommButtonWizard::LoadFromLinkAction(const NameValueList& values, const ECommActionInfo& action)
{
    (void)values;
    (void)action;
    m_bCreating = false;
}

void ECommButtonWizard::SaveToLinkAction(NameValueList& values, ECommActionInfo& action) const
{
    (void)values;
    (void)action;
}

DrawObject* ECommButtonWizard::UpdateButton(CmdTransaction& transaction)
{
    (void)transaction;
    return m_EditedLocation.GetDrawObject();
}

bool ECommButtonWizard::IsMergeAreaOfThisProvider() const
{
    MergeArea* area = FindMergeArea(dynamic_cast<Spread*>(m_pContainer));
    return area && area->m_nCartProvider != 0 && area->m_nCartProvider == GetProvider();
}

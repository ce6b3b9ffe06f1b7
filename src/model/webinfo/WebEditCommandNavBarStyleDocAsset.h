#pragma once

#include "model/webinfo/WebEditCommand.h"
#include "platform/kernel/CPtr.h"
#include "platform/kernel/CRefCount.h"

class DornelDoc;

// Leads to a navigation-bar style asset: its editor, applied as one step.
// The action holds a reference to the asset.
class WebEditCommandNavBarStyleDocAsset : public WebEditCommand
{
public:
    WebEditCommandNavBarStyleDocAsset(DornelDoc* document, Kernel::CPtr<Kernel::CRefCount> asset);

    WebEditCommandNavBarStyleDocAsset* Clone() const override;
    void Edit(StoryNavigator* navigator) override;
    Kernel::CRefCount* GetAsset() const { return m_pAsset.get(); }

    DornelDoc* GetDocument() const { return m_pDocument; }

protected:
    WebEditCommandNavBarStyleDocAsset(const WebEditCommandNavBarStyleDocAsset&) = default;

private:
    DornelDoc* m_pDocument;
    Kernel::CPtr<Kernel::CRefCount> m_pAsset;
};

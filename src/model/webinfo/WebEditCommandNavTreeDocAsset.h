#pragma once

#include "model/webinfo/WebEditCommand.h"
#include "platform/kernel/CPtr.h"
#include "platform/kernel/CRefCount.h"

class DornelDoc;

// Leads to a navigation tree asset: its editor, applied as one step. The
// action holds a reference to the asset.
class WebEditCommandNavTreeDocAsset : public WebEditCommand
{
public:
    WebEditCommandNavTreeDocAsset(DornelDoc* document, Kernel::CPtr<Kernel::CRefCount> asset);

    WebEditCommandNavTreeDocAsset* Clone() const override;
    void Edit(StoryNavigator* navigator) override;
    Kernel::CRefCount* GetAsset() const { return m_pAsset.get(); }

    DornelDoc* GetDocument() const { return m_pDocument; }

protected:
    WebEditCommandNavTreeDocAsset(const WebEditCommandNavTreeDocAsset&) = default;

private:
    DornelDoc* m_pDocument;
    Kernel::CPtr<Kernel::CRefCount> m_pAsset;
};

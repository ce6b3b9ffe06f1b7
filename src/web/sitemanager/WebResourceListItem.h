#pragma once

#include <QtGlobal>

#include <memory>

#include "platform/mfc/CObject.h"
#include "platform/mfc/CString.h"

class CmdTransaction;
class DornelDoc;
class DrawObject;
class IDornelView;
class Spread;
class WebEditCommand;
class WebResourceVisitor;

namespace VorelGDI {
class DocResource;
}

// One use of a document resource in the site: a row of the Site Manager's
// resource list. It knows the resource, who uses it and how to describe the
// use, and how to make the user take another resource. Rows point into the
// document without owning anything there, so any change to the document
// makes the list rebuild or replace them before they are used again.
class WebResourceListItem : public CObject
{
    DECLARE_DYNAMIC(WebResourceListItem)

public:
    // Texts of the status column.
    static constexpr UINT IdsStatusOk = 5097;
    static constexpr UINT IdsStatusMissing = 5098;
    static constexpr UINT IdsStatusMissingSinceLoaded = 5096;
    static constexpr UINT IdsStatusModifiedExternally = 3823;
    // Hyperlink type of a disk file.
    static constexpr int kFileLink = 4;

    explicit WebResourceListItem(DornelDoc* document);
    ~WebResourceListItem() override;
    WebResourceListItem(const WebResourceListItem&) = delete;
    WebResourceListItem& operator=(const WebResourceListItem&) = delete;

    // Null when the user holds none (the visitor makes no such row).
    virtual VorelGDI::DocResource* GetResource() const = 0;
    // Another row standing for the same use.
    virtual bool IsSameAs(const WebResourceListItem* other) const;
    // The title of the resource's file name.
    virtual void GetName(CString& name) const;
    // Bytes of the resource's data; false when no size is known.
    virtual bool GetFileSize(qint64& size) const;
    // The "Type" column: what uses the resource.
    virtual void GetUsage(CString& usage) const = 0;
    virtual void GetStatus(CString& status) const;
    // Bytes of the decoded picture; false for anything but a picture.
    virtual bool GetMemorySize(qint64& size) const;
    virtual bool GetNativeSize(int& width, int& height) const;
    // The size the use shows the resource at, in document units.
    virtual bool GetPlacedSize(int& width, int& height) const;
    // Makes the user take the new resource as one step of the transaction,
    // then gives the visitor a fresh row for the same use.
    virtual void Replace(CmdTransaction& transaction, VorelGDI::DocResource* resource,
                         WebResourceVisitor& visitor) = 0;
    virtual bool CanResample() const { return false; }
    // The page filter of the list.
    virtual bool IsOnSpread(const Spread* spread) const = 0;
    virtual Spread* GetSpread() const = 0;

    // The object "Display" selects; null when the use is no placed object.
    virtual DrawObject* GetDisplayObject() const { return nullptr; }

    // The edit action says where the use is; it can be shown when the use
    // lies on a page.
    bool CanDisplay() const;
    // Goes to the use's page and selects its object.
    void Display(IDornelView* view) const;
    // Whether the use's edit action can open its source's editor.
    bool CanEdit() const;
    bool IsLinked() const;

    DornelDoc* GetDocument() const { return m_pDocument; }
    WebEditCommand* GetEditAction() const { return m_pEditAction.get(); }

    // The status text of a resource, as the rows give it.
    static CString StatusOf(const VorelGDI::DocResource& resource);
    // The spread that holds an object (null for none).
    static Spread* SpreadOf(const DrawObject* object);

protected:
    void SetEditAction(WebEditCommand* action);
    // The base identity: same class, same resource, same usage text.
    bool IsSameBase(const WebResourceListItem* other) const;

private:
    DornelDoc* m_pDocument;
    std::unique_ptr<WebEditCommand> m_pEditAction;
};

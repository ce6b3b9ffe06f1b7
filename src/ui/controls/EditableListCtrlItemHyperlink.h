#pragma once

#include <memory>

#include "ui/controls/EditableListCtrlItemBasic.h"

class Hyperlink;

// A row holding a link of its own, shown by the link's description; each
// kind of link row opens its own editor.
class EditableListCtrlItemHyperlink : public EditableListCtrlItemBasic
{
public:
    // The link is copied; null gives an empty link.
    EditableListCtrlItemHyperlink(const CString& label, const Hyperlink* link);
    ~EditableListCtrlItemHyperlink() override;

    CString GetValue() const override;

    Hyperlink& GetHyperlink() { return *m_pLink; }
    const Hyperlink& GetHyperlink() const { return *m_pLink; }

private:
    std::unique_ptr<Hyperlink> m_pLink;
};

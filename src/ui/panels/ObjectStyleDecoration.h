#pragma once

#include <memory>

#include "dialogs/object/PropertyDecoration.h"

// The decoration page of the style attribute editor: the border art page
// given a style's decoration alone. OK keeps the edited decoration and
// queues nothing; the editor takes the result.
class ObjectStyleDecoration : public PropertyDecoration
{
    Q_OBJECT

public:
    explicit ObjectStyleDecoration(DornelDoc* document);
    ~ObjectStyleDecoration() override;

    // A copy of the edited decoration, null when there is none.
    std::unique_ptr<DecorationObject> TakeResult();

    void OnOK() override;

private:
    std::unique_ptr<DecorationObject> m_pResult;
};

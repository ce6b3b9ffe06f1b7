#pragma once

#include "model/webinfo/WebEditCommand.h"

// Leads to the e-commerce configuration wizard.
class WebEditCommandECommConfig : public WebEditCommand
{
public:
    WebEditCommandECommConfig() = default;

    WebEditCommandECommConfig* Clone() const override;
    bool CanDisplay() const override;
    bool CanEdit() const override;
    void Edit(StoryNavigator* navigator) override;
    bool CanEditFromWarnings() const override;
    bool CanEditFromFileTree() const override;
    bool CanEditResource() const override;

protected:
    WebEditCommandECommConfig(const WebEditCommandECommConfig&) = default;
};

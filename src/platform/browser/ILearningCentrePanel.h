#pragma once

#include <QString>

// The learning-centre panel as hosted pages reach it through
// "window.external": its folder of installed pages and its feed.
class ILearningCentrePanel
{
public:
    virtual ~ILearningCentrePanel() = default;
    // The offline learning-centre folder; empty when none is installed.
    virtual QString GetOfflineFolderPath() const = 0;
    // The installed feed file in that folder.
    virtual QString GetLearningCentreFeedPath() const = 0;
};

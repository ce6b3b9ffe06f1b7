#pragma once

#include <QString>

#include <vector>

// The studio tabs as the Studio page sets them up: whether the tabs keep
// their fixed sizes, and the order in which they collapse when space runs
// short (a lower priority collapses first).
class IStudioTabs
{
public:
    struct Tab
    {
        int id = 0;
        QString title;
        int collapsePriority = 0;
    };

    virtual ~IStudioTabs() = default;

    // Every tab, by id.
    virtual std::vector<Tab> GetStudioTabs() const = 0;
    virtual void SetCollapsePriority(int id, int priority) = 0;
    virtual bool GetIgnoreFixedSize() const = 0;
    // The tabs are laid out again at once, and the window round them.
    virtual void SetIgnoreFixedSize(bool ignore) = 0;
};

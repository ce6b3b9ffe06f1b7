#pragma once

// What PDF publishing reports while it writes pages, and how it learns of
// a cancel; the status window answers it.
class IPublishPDFProgress
{
public:
    virtual ~IPublishPDFProgress() = default;
    virtual void Start(unsigned pages) = 0;
    // The 1-based page being written.
    virtual void SetPage(unsigned page) = 0;
    // Lets waiting events run; false once cancelled.
    virtual bool Continue() = 0;
    virtual void Finish() = 0;
};

#pragma once

#include "platform/common/VCObject.h"

// The link of a drawable: what it points at (its kind) and how it opens.
class Hyperlink : public VCObject
{
    DECLARE_SERIAL(Hyperlink)

public:
    // Kinds of link.
    enum LinkType
    {
        NoLink = 0,
        InternetPage = 1,
        SitePage = 2,
        Email = 3,
        File = 4,
        Anchor = 5,
        Image = 6,
        HtmlPageItem = 7,
        ECommerce = 8,
        NavElement = 9,
        TitleOnly = 10,
        UserDetails = 11,
        DatabaseField = 12,
        SmartObject = 13,
        RssFeed = 14,
        HostedFeed = 15
    };

    Hyperlink() = default;
    Hyperlink(const Hyperlink& other);
    ~Hyperlink() override = default;

    virtual Hyperlink& operator=(const Hyperlink& other);
    // A link equals itself; otherwise the kinds decide.
    virtual bool IsEqual(const Hyperlink& other) const;
    Hyperlink* Clone() const;

    int GetType() const { return m_nType; }
    void SetType(int type) { m_nType = type; }

    // The stored form of a link carries its target and output records,
    // which this record does not hold: both forms refuse rather than store
    // a link that would read back different.
    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

private:
    int m_nType = NoLink;
};

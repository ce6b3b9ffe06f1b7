#pragma once

#include "platform/kernel/IPropHandler.h"
#include "platform/kernel/PropertyExchange.h"

// A property handler whose two passes are the two directions of one
// ExchangeProperties, which each class overrides (calling its base's
// first). Classes that list their properties once take it as a second
// base beside their CObject base; IPropHandler is virtual in both, so they
// share one handler.
class PropertyExchangeHandler : public virtual IPropHandler
{
public:
    bool GetProperties(IClassProperty* node) override
    {
        PropertyExchange ex(node, PropertyExchange::Store);
        return ExchangeProperties(ex);
    }
    bool SetProperties(IClassProperty* node) override
    {
        PropertyExchange ex(node, PropertyExchange::Load);
        return ExchangeProperties(ex);
    }
    // False when a read is refused.
    virtual bool ExchangeProperties(PropertyExchange& ex) = 0;

protected:
    PropertyExchangeHandler() = default;
    PropertyExchangeHandler(const PropertyExchangeHandler&) = default;
    PropertyExchangeHandler& operator=(const PropertyExchangeHandler&) = default;
    ~PropertyExchangeHandler() override = default;
};

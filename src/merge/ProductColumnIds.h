#pragma once

// The product record columns whose names are string-table texts, by the
// number of their text.
struct ProductColumnIds
{
    enum Column : unsigned
    {
        ItemName = 7640,
        ItemId = 7641,
        Price = 7642,
        Tax = 7643,
        Weight = 7644,
        WeightUnits = 7645,
        ItemImage = 7646,
        ShortDesc = 7647,
        LongDesc = 7648,
        Quantity = 7649,
        QuantityStyle = 7650,
        Handling = 7651,
        Shipping = 7652,
        Shipping2 = 7653,
    };
};

#pragma once

#include "model/visitors/Visitor.h"

// Derives the connections again from the geometry after a document is
// read: every connector is joined to every object of its spread with a port
// on the same spread point as one of the connector's ports. The outer
// visitor (no connector) walks the document; for each connector it meets,
// an inner one walks that connector's spread.
class ConnectorValidateVisitor : public Visitor
{
public:
    explicit ConnectorValidateVisitor(ConnectorObject* connector = nullptr) : m_pConnector(connector) {}

    int VisitDrawObject(DrawObject* object) override;
    int VisitConnectorObject(ConnectorObject* connector) override;
    int VisitSpread(Spread* spread) override;

private:
    ConnectorObject* m_pConnector;
};

/*
 * Joins connectors to objects with coinciding ports by running a second walk inside the first. The
 * held connector decides the role: without one, object visits just pass to the base; with one,
 * every other object met is offered to it.
 */
#include "model/visitors/ConnectorValidateVisitor.h"

#include "model/Spread.h"
#include "model/connect/Connectable.h"
#include "model/shapes/ConnectorObject.h"

int ConnectorValidateVisitor::VisitDrawObject(DrawObject* object)
{
    if (m_pConnector && object != m_pConnector)
        Connectable::ConnectCoincidentPorts(m_pConnector, object);
    return Visitor::VisitDrawObject(object);
}

int ConnectorValidateVisitor::VisitConnectorObject(ConnectorObject* connector)
{
    // Only the outer visitor starts inner walks, which keeps the nesting at one level.
    if (!m_pConnector) {
        if (auto* spread = dynamic_cast<Spread*>(connector->GetSpread())) {
            ConnectorValidateVisitor inner(connector);
            inner.Visitor::VisitSpread(spread);
        }
    }
    return VisitDrawObject(connector);
}

int ConnectorValidateVisitor::VisitSpread(Spread* spread)
{
    return Visitor::VisitSpread(spread);
}

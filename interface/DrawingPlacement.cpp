/*
 * While a block definition is open, new entities and their layer go by it, otherwise by the
 * document. The minima gathered here become the block's base point in EndBlock. The checks on
 * values stop at the first NaN or infinity, so one check raises at most one message.
 */
#include "CDXFDrawing.h"

#include "writer/CDXFContext.h"
#include "document/CDXFDocument.h"
#include "entities/CDXFBlock.h"
#include "tables/CDXFLineTypeLibrary.h"

#include <cmath>

CDXFEntityStore& CDXFDrawing::Target()
{
    return m_openBlock ? m_openBlock->Members() : m_document->EntityStore();
}

const CString& CDXFDrawing::TargetLayer() const
{
    return m_openBlock ? m_memberLayer : m_document->CurrentLayer();
}

const CDXFEntityHead& CDXFDrawing::Head(const CString& layer, long color, long lineType)
{
    return m_document->Head(layer, DXFLineTypeName(lineType), color);
}

void CDXFDrawing::LowerMinX(double x)
{
    if (m_openBlock && x <= m_minX)
        m_minX = x;
}

void CDXFDrawing::LowerMinY(double y)
{
    if (m_openBlock && y <= m_minY)
        m_minY = y;
}

bool CDXFDrawing::Finite(std::initializer_list<double> values)
{
    for (double v : values) {
        if (!std::isfinite(v)) {
            if (m_context)
                Raise(DXFMessageId::NonFinite);
            return false;
        }
    }
    return true;
}

bool CDXFDrawing::Finite(const CArray<double, double>& values)
{
    // An empty array passes: callers that need a vertex test the size themselves.
    for (int i = 0; i < values.GetSize(); ++i) {
        if (!Finite({values[i]}))
            return false;
    }
    return true;
}

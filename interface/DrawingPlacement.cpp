#include "CDXFDrawing.h"

#include "writer/CDXFContext.h"
#include "document/CDXFDocument.h"
#include "writer/CDXFMessages.h"
#include "entities/CDXFBlock.h"
#include "DXFMessageBox.h"

#include <cmath>
#include <memory>

void CDXFDrawing::Place(CDXFEntity* entity)
{
    // Owned from here on: an entity that cannot be placed is destroyed.
    std::unique_ptr<CDXFEntity> owned(entity);
    if (m_openBlock) {
        entity->SetLayer(m_memberLayer);
        m_openBlock->AddEntity(entity);
    } else {
        entity->SetLayer(m_document->CurrentLayer());
        m_document->AddEntity(entity);
    }
    owned.release();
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
            if (m_context && m_context->FirstTimeShown(8))
                AfxMessageBox(dxf::kMessageNonFinite);
            return false;
        }
    }
    return true;
}

bool CDXFDrawing::Finite(const CArray<double, double>& values)
{
    for (int i = 0; i < values.GetSize(); ++i) {
        if (!Finite({values[i]}))
            return false;
    }
    return true;
}

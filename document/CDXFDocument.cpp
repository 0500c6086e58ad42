#include "CDXFDocument.h"

#include "CDXFBlocksSection.h"
#include "CDXFClassesSection.h"
#include "CDXFEntitiesSection.h"
#include "CDXFHeaderSection.h"
#include "CDXFObjectsSection.h"
#include "CDXFWriter.h"
#include "tables/CDXFTablesSection.h"

CDXFDocument::CDXFDocument(CDXFContext& context, const CString& layerName, long layerColor)
    : m_context(context), m_currentLayer(layerName)
{
    m_header = new CDXFHeaderSection;
    m_tables = new CDXFTablesSection;
    m_blocks = new CDXFBlocksSection;
    m_entities = new CDXFEntitiesSection;
    m_sections = {m_header, new CDXFClassesSection, m_tables, m_blocks, m_entities, new CDXFObjectsSection};

    m_layerNames.push_back(layerName);
    m_layerColors.push_back(layerColor);
    m_layerIndex.insert(std::string(layerName.GetString(), static_cast<size_t>(layerName.GetLength())));

    // Default records: the constructor's layer straight into the table, STANDARD styles, then layer "0".
    m_tables->AddLayer(layerName, layerColor);
    AddStyle("STANDARD", 22);
    m_tables->AddDimStyle(GetStyleHandle("STANDARD"));
    AddLayer("0", 7);
}

CDXFDocument::~CDXFDocument()
{
    for (CDXFSection* s : m_sections)
        delete s;
}

void CDXFDocument::AddEntity(CDXFEntity* entity) { m_entities->AddEntity(entity); }
void CDXFDocument::AddBlock(CDXFBlock* block) { m_blocks->AddBlock(block); }
void CDXFDocument::AddBlockRecord(const CString& name) { m_tables->AddBlockRecord(name); }

void CDXFDocument::AddLayer(const CString& name, long color)
{
    m_layerNames.push_back(name);
    m_layerColors.push_back(color);
    m_layerIndex.insert(std::string(name.GetString(), static_cast<size_t>(name.GetLength())));
    m_tables->AddLayer(name, color);
}

int CDXFDocument::HasLayer(const CString& name) const
{
    return m_layerIndex.count(std::string(name.GetString(), static_cast<size_t>(name.GetLength()))) ? 1 : 0;
}

void CDXFDocument::AddLineType(long number, double scale) { m_tables->AddLineType(number, scale); }
int CDXFDocument::HasLineType(long number) const { return m_tables->HasLineType(number); }
void CDXFDocument::AddStyle(const CString& name, long font) { m_tables->AddStyle(m_context, name, font); }
CString CDXFDocument::GetStyleHandle(const CString& name) const { return m_tables->GetStyleHandle(name); }

long CDXFDocument::ComputeHandleSeed() const
{
    return 238 + m_entities->GetEntityCount() + 2L * m_blocks->GetMemberCount() + GetLayerCount();
}

void CDXFDocument::Write(CDXFWriter& w)
{
    CDXFBox ext = m_entities->GetExtents();
    m_header->SetExtents(ext.minX, ext.minY, ext.maxX, ext.maxY);
    m_tables->SetViewCenter(ext.minX + (ext.maxX - ext.minX) / 2, ext.minY + (ext.maxY - ext.minY) / 2);
    double size = ext.maxX - ext.minX;
    if (ext.maxY - ext.minY > size)
        size = ext.maxY - ext.minY;
    if (size == 0)
        size = 1.0;
    m_tables->SetViewHeight(size);
    m_header->SetHandleSeed(ComputeHandleSeed());

    for (CDXFSection* s : m_sections)
        s->Write(w);
    w.WriteCode(0);
    w.WriteString("EOF");
}

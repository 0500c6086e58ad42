// CDXFDocument: the drawing in memory, its six sections in file order, and the write pass.
#pragma once

#include "writer/CDXFContext.h"
#include "DXFString.h"

#include <string>
#include <unordered_set>
#include <vector>

class CDXFWriter;
class CDXFEntity;
class CDXFBlock;
class CDXFSection;
class CDXFHeaderSection;
class CDXFTablesSection;
class CDXFBlocksSection;
class CDXFEntitiesSection;

class CDXFDocument
{
public:
    CDXFDocument(CDXFContext& context, const CString& layerName, long layerColor);
    ~CDXFDocument();
    CDXFDocument(const CDXFDocument&) = delete;
    CDXFDocument& operator=(const CDXFDocument&) = delete;

    /// Appends an entity to the ENTITIES section, which takes ownership.
    void AddEntity(CDXFEntity* entity);
    /// Appends a closed block definition to the BLOCKS section, which takes ownership.
    void AddBlock(CDXFBlock* block);
    /// Adds a BLOCK_RECORD entry.
    void AddBlockRecord(const CString& name);

    /// Adds a layer to the layer list and the LAYER table (no duplicate check here).
    void AddLayer(const CString& name, long color);
    /// Returns 1 when a layer of exactly this name is in the layer list.
    int HasLayer(const CString& name) const;
    void SetCurrentLayer(const CString& name) { m_currentLayer = name; }
    CString GetCurrentLayer() const { return m_currentLayer; }
    const CString& CurrentLayer() const { return m_currentLayer; }
    int GetLayerCount() const { return static_cast<int>(m_layerNames.size()); }

    void AddLineType(long number, double scale);
    int HasLineType(long number) const;

    /// Adds a text style; it takes its handle now.
    void AddStyle(const CString& name, long font);
    CString GetStyleHandle(const CString& name) const;

    void SetTextHeight(double height) { m_textHeight = height; }
    double GetTextHeight() const { return m_textHeight; }

    /// Leaves out the insertions of blocks that no definition holds, so no record names a missing block.
    void DropUndefinedInserts();

    /// How much the document holds, and the handle counter: what a call that failed is undone to.
    struct Mark
    {
        int entities, blocks, blockRecords, layers, lineTypes, styles;
        long handles;
    };
    Mark GetMark() const;
    /// Removes everything added since the mark and gives the handle counter back.
    void RollBack(const Mark& mark);

    /// Writes the whole file: HEADER, CLASSES, TABLES, BLOCKS, ENTITIES, OBJECTS and EOF.
    void Write(CDXFWriter& w);

    /// Returns the handle seed the write pass gives to the header: 238 + entities + 2 x block members +
    /// layers, or the next free handle when that count is not above every handle the file will hold.
    long ComputeHandleSeed();

    CDXFContext& Context() { return m_context; }
    CDXFTablesSection& Tables() { return *m_tables; }
    CDXFEntitiesSection& Entities() { return *m_entities; }
    CDXFBlocksSection& Blocks() { return *m_blocks; }

private:
    CDXFContext& m_context;
    std::vector<CDXFSection*> m_sections;  // positions 0 to 5, in file order
    CDXFHeaderSection* m_header;
    CDXFTablesSection* m_tables;
    CDXFBlocksSection* m_blocks;
    CDXFEntitiesSection* m_entities;
    std::vector<CString> m_layerNames;
    std::vector<long> m_layerColors;
    std::unordered_set<std::string> m_layerIndex;  // for the duplicate check without a scan
    std::unordered_set<std::string> m_blockNames;  // of the closed block definitions
    double m_textHeight = 0.18;
    CString m_currentLayer;
};

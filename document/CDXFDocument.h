// CDXFDocument: the drawing in memory, its six sections in file order, and the write pass.
#pragma once

#include "document/CDXFBlocksSection.h"
#include "document/CDXFClassesSection.h"
#include "document/CDXFEntitiesSection.h"
#include "document/CDXFHeaderSection.h"
#include "document/CDXFObjectsSection.h"
#include "document/CDXFTablesSection.h"
#include "entities/CDXFDrawnBox.h"
#include "entities/CDXFHeadPool.h"
#include "writer/CDXFContext.h"
#include "DXFString.h"

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

class CDXFWriter;

class CDXFDocument
{
public:
    CDXFDocument(CDXFContext& context, const CString& layerName, long layerColor);
    CDXFDocument(const CDXFDocument&) = delete;
    CDXFDocument& operator=(const CDXFDocument&) = delete;

    /// The entities of the ENTITIES section, in drawing order.
    CDXFEntityStore& EntityStore() { return m_entities.Store(); }
    /// Appends a closed block definition to the BLOCKS section, which owns it from now on. When it
    /// cannot be added the caller keeps it.
    void AddBlock(std::unique_ptr<CDXFBlock>&& block);
    /// Returns the one head of this layer, line type name and colour, held as long as the document.
    const CDXFEntityHead& Head(const CString& layer, const CString& lineType, long color)
    {
        return m_heads.Head(layer, lineType, color);
    }
    /// Adds a BLOCK_RECORD entry.
    void AddBlockRecord(const CString& name);
    /// Returns true when a closed block definition has this name, or one equal to it by case.
    bool HasBlockMeeting(const CString& name) const;

    /// Adds a layer to the layer list and the LAYER table (no duplicate check here).
    void AddLayer(const CString& name, long color, const CString& lineType = CString());
    /// Returns 1 when a layer of this name, or of one equal to it by case, is in the layer list.
    int HasLayer(const CString& name) const;
    /// Makes a layer current; each distinct name is held once, and the entities drawn on it share it.
    void SetCurrentLayer(const CString& name)
    {
        const CString& held = m_heads.Name(name);
        if (held.GetString() != m_currentLayer.GetString())
            m_currentLayer = held;
    }
    CString GetCurrentLayer() const { return m_currentLayer; }
    const CString& CurrentLayer() const { return m_currentLayer; }
    int GetLayerCount() const { return static_cast<int>(m_layerNames.size()); }

    void AddLineType(long number, double scale);
    int HasLineType(long number) const;
    /// A line type of another file, and whether a line type of this name (or one equal by case) is there.
    void AddLineType(const CDXFLineTypePattern& pattern);
    bool HasLineTypeNamed(const CString& name) const;
    /// A text style of another file on its font file, unless one meeting its name is there.
    void AddStyle(const CString& name, const CString& fontFile);

    /// Adds a text style; it takes its handle now.
    void AddStyle(const CString& name, long font);
    CString GetStyleHandle(const CString& name) const;

    void SetTextHeight(double height) { m_textHeight = height; }
    /// The drawing's unit, written as $INSUNITS.
    void SetUnits(long units) { m_header.SetUnits(units); }
    long GetUnits() const { return m_header.GetUnits(); }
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

    /// The drawing's extents: the boxes of the ENTITIES section, or, where those enclose no area and
    /// something is drawn, the box of what is drawn (CDXFDrawnBox).
    CDXFBox ComputeExtents() const;

    /// Returns the handle seed the write pass gives to the header: 238 + entities + 2 x block members +
    /// layers, or the next free handle when that count is not above every handle the file will hold.
    long ComputeHandleSeed();

    CDXFContext& Context() { return m_context; }
    CDXFTablesSection& Tables() { return m_tables; }
    CDXFEntitiesSection& Entities() { return m_entities; }
    CDXFBlocksSection& Blocks() { return m_blocks; }

private:
    /// Gives the box of what the ENTITIES section draws; false when nothing is seen.
    bool DrawnExtents(CDXFBox* box) const;

    CDXFContext& m_context;
    CDXFHeadPool m_heads;  // before the sections: their entities point into it
    CDXFHeaderSection m_header;
    CDXFClassesSection m_classes;
    CDXFTablesSection m_tables;
    CDXFBlocksSection m_blocks;
    CDXFEntitiesSection m_entities;
    CDXFObjectsSection m_objects;
    CDXFSection* const m_sections[6] = {&m_header, &m_classes, &m_tables, &m_blocks, &m_entities, &m_objects};
    std::vector<CString> m_layerNames;
    std::unordered_set<std::string> m_layerIndex;  // folded names, for the duplicate check without a scan
    std::unordered_set<std::string> m_blockNames;  // of the closed block definitions, as insertions name them
    std::unordered_set<std::string> m_blockFolds;  // the same folded, which no second definition may meet
    double m_textHeight = 0.18;
    CString m_currentLayer;
};

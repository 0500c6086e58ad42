#include "document/CDXFDocument.h"

#include "writer/CDXFWriter.h"
#include "entities/CDXFInsert.h"
#include "platform/DXFCaseFold.h"
#include "tables/DXFLettering.h"

#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>

namespace {
// Extents near the limits of a double would overflow in max - min: the halves tell without overflowing (a
// host may run with overflow trapping), and the view then takes values that stay finite.
bool SpanFits(double lo, double hi)
{
    return hi / 2 - lo / 2 < std::numeric_limits<double>::max() / 2;
}

double Middle(double lo, double hi)
{
    return SpanFits(lo, hi) ? lo + (hi - lo) / 2 : lo / 2 + hi / 2;
}

double Span(double lo, double hi)
{
    return SpanFits(lo, hi) ? hi - lo : std::numeric_limits<double>::max();
}
}  // namespace

CDXFDocument::CDXFDocument(CDXFContext& context, const CString& layerName, long layerColor)
    : m_context(context), m_currentLayer(m_heads.Name(layerName))
{
    m_layerNames.push_back(layerName);
    m_layerIndex.insert(dxf::FoldCase(layerName));

    // Default records: the active viewport, the constructor's layer straight into the table,
    // the STANDARD styles, then layer "0".
    m_tables.Viewports().AddViewport(0.0, 0.0);
    m_tables.Layers().AddLayer(layerName, layerColor);
    AddStyle("STANDARD", 22);
    m_tables.DimStyles().AddDimStyle("STANDARD", GetStyleHandle("STANDARD"));
    // A first layer named "0" is that layer, with its own colour.
    if (!HasLayer("0"))
        AddLayer("0", 7);
}

void CDXFDocument::AddBlock(std::unique_ptr<CDXFBlock>&& block)
{
    const CString& name = block->GetName();
    auto added = m_blockNames.insert(std::string(name.GetString(), static_cast<size_t>(name.GetLength())));
    std::pair<std::unordered_set<std::string>::iterator, bool> folded{};
    try {
        folded = m_blockFolds.insert(dxf::FoldCase(name));
        m_blocks.AddBlock(std::move(block));
    } catch (...) {
        // A name no definition holds would keep the insertions of a block that is not written.
        if (added.second)
            m_blockNames.erase(added.first);
        if (folded.second)
            m_blockFolds.erase(folded.first);
        throw;
    }
}

bool CDXFDocument::HasBlockMeeting(const CString& name) const { return m_blockFolds.count(dxf::FoldCase(name)) != 0; }

void CDXFDocument::DropUndefinedInserts()
{
    int dropped = m_entities.RemoveIf([this](const CDXFEntity& e) {
        const CDXFInsert* insert = dynamic_cast<const CDXFInsert*>(&e);
        if (!insert)
            return false;
        const CString& name = insert->GetName();
        return m_blockNames.count(std::string(name.GetString(), static_cast<size_t>(name.GetLength()))) == 0;
    });
    if (dropped > 0)
        m_context.Raise(DXFMessageId::NoBlock);
}
void CDXFDocument::AddBlockRecord(const CString& name) { m_tables.BlockRecords().AddBlockRecord(name); }

void CDXFDocument::AddLayer(const CString& name, long color, const CString& lineType)
{
    m_layerNames.push_back(name);
    m_layerIndex.insert(dxf::FoldCase(name));
    m_tables.Layers().AddLayer(name, color, lineType);
}

int CDXFDocument::HasLayer(const CString& name) const
{
    return m_layerIndex.count(dxf::FoldCase(name)) ? 1 : 0;
}

void CDXFDocument::AddLineType(long number, double scale) { m_tables.LineTypes().AddLineType(number, scale); }
int CDXFDocument::HasLineType(long number) const { return m_tables.LineTypes().HasLineType(number); }
void CDXFDocument::AddLineType(const CDXFLineTypePattern& pattern) { m_tables.LineTypes().AddPattern(pattern); }
bool CDXFDocument::HasLineTypeNamed(const CString& name) const { return m_tables.LineTypes().HasName(name); }
void CDXFDocument::AddStyle(const CString& name, const CString& fontFile)
{
    m_tables.Styles().AddStyle(m_context, name, fontFile);
}
void CDXFDocument::AddStyle(const CString& name, long font) { m_tables.Styles().AddStyle(m_context, name, font); }
CString CDXFDocument::GetStyleHandle(const CString& name) const { return m_tables.Styles().GetStyleHandle(name); }

CDXFDocument::Mark CDXFDocument::GetMark() const
{
    return {m_entities.GetEntityCount(), m_blocks.GetBlockCount(), m_tables.BlockRecords().GetCount(),
            GetLayerCount(), m_tables.LineTypes().GetCount(), m_tables.Styles().GetCount(),
            m_context.GetHandleCounter()};
}

void CDXFDocument::RollBack(const Mark& mark)
{
    m_entities.Truncate(mark.entities);
    for (int i = mark.blocks; i < m_blocks.GetBlockCount(); ++i) {
        // Names of definitions undone are free again, so that the call made anew writes the same bytes.
        const CString& name = m_blocks.GetBlock(i).GetName();
        try {
            m_blockNames.erase(std::string(name.GetString(), static_cast<size_t>(name.GetLength())));
            m_blockFolds.erase(dxf::FoldCase(name));
        } catch (...) {
            // Without memory for the key the name stays taken.
        }
    }
    m_blocks.Truncate(mark.blocks);
    m_tables.BlockRecords().Truncate(mark.blockRecords);
    m_tables.LineTypes().Truncate(mark.lineTypes);
    if (m_tables.Styles().GetCount() > mark.styles) {
        // The names of the styles undone name no record any more.
        try {
            std::unordered_set<std::string> kept;
            for (int i = 0; i < mark.styles; ++i) {
                const CString& handle = m_tables.Styles().GetRecord(i).GetHandle();
                kept.insert(std::string(handle.GetString(), static_cast<size_t>(handle.GetLength())));
            }
            m_context.ForgetStylesBut(kept);
        } catch (...) {
            // Without memory for the set the names stay; their records are gone all the same.
        }
    }
    m_tables.Styles().Truncate(mark.styles);
    m_tables.Layers().Truncate(mark.layers);
    while (GetLayerCount() > mark.layers) {
        CString name = m_layerNames.back();
        m_layerNames.pop_back();
        try {
            // No other layer of the list meets the name: each is added only when none does.
            m_layerIndex.erase(dxf::FoldCase(name));
        } catch (...) {
            // Without memory for the key the entry stays: the name then counts as present.
        }
    }
    m_context.SetHandleCounter(mark.handles);
}

long CDXFDocument::ComputeHandleSeed()
{
    long seed = 238 + m_entities.GetEntityCount() + 2L * m_blocks.GetMemberCount() + GetLayerCount();
    // The count leaves out styles, line types and block definitions, so with enough of them it falls
    // on a handle in use, and a CAD program would hand that handle out again. The small sections are
    // written once into a writer with no file, which only counts their handles; a block definition
    // takes one for BLOCK, one per member and one for ENDBLK, and an entity one, so those are counted.
    // Decimal digits read as hexadecimal keep their order, so comparing the numbers is enough.
    CDXFContext counting = m_context;
    CDXFWriter nowhere(counting);
    for (CDXFSection* s : m_sections)
        if (s != &m_blocks && s != &m_entities)
            s->Write(nowhere);
    long last = counting.GetHandleCounter() + 2L * m_blocks.GetBlockCount() + m_blocks.GetMemberCount() +
                m_entities.GetEntityCount();
    return seed > last ? seed : last + 1;
}

CDXFBox CDXFDocument::ComputeExtents() const
{
    CDXFBox ext = m_entities.GetExtents();
    // Readers refuse a drawing whose extents have no area, as dimensions and texts alone give.
    if (m_entities.GetEntityCount() == 0 || (ext.maxX != ext.minX && ext.maxY != ext.minY))
        return ext;
    CDXFBox drawn;
    return DrawnExtents(&drawn) ? drawn : ext;
}

bool CDXFDocument::DrawnExtents(CDXFBox* out) const
{
    std::unordered_map<std::string, const CDXFBlock*> blocks;
    for (int i = m_blocks.GetBlockCount() - 1; i >= 0; --i) {
        const CDXFBlock& b = m_blocks.GetBlock(i);
        blocks[std::string(b.GetName().GetString(), static_cast<std::size_t>(b.GetName().GetLength()))] = &b;
    }
    const std::string symbolName = dxf::FoldCase(dxf::kSymbolStyle);
    CDXFDrawnBox box(
        [&blocks](const CString& name) -> const CDXFBlock* {
            auto it = blocks.find(std::string(name.GetString(), static_cast<std::size_t>(name.GetLength())));
            return it == blocks.end() ? nullptr : it->second;
        },
        [this, &symbolName](const CString& style) {
            // The record the file names for the style, as a reader finds its font.
            const CString* record = m_context.StyleRecordName(style);
            return record && (dxf::FoldCase(*record) == symbolName ||
                              m_tables.Styles().GetStyleFont(*record) == dxf::kSymbolFont);
        });
    m_entities.Store().ForEach([&box](const CDXFEntity& e) { e.AddDrawn(box); });
    *out = box.Box();
    return !box.Empty();
}

void CDXFDocument::Write(CDXFWriter& w)
{
    // Before the extents and the handle count, so that the file is as if the insertion was never made.
    DropUndefinedInserts();
    CDXFBox ext = ComputeExtents();
    m_header.SetExtents(ext.minX, ext.minY, ext.maxX, ext.maxY);
    m_tables.Viewports().SetViewCenter(Middle(ext.minX, ext.maxX), Middle(ext.minY, ext.maxY));
    double size = Span(ext.minX, ext.maxX);
    if (Span(ext.minY, ext.maxY) > size)
        size = Span(ext.minY, ext.maxY);
    if (size == 0)
        size = 1.0;
    m_tables.Viewports().SetViewHeight(size);
    m_header.SetHandleSeed(ComputeHandleSeed());

    for (CDXFSection* s : m_sections)
        s->Write(w);
    w.WriteCode(0);
    w.WriteString("EOF");
}

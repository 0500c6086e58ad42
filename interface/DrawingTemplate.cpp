// A sheet template's drawing area: the file read record by record as the import reads it, what its model
// space draws laid on a grid, and the largest free rectangle of its frame found there.
#include "CDXFDrawing.h"

#include "interface/FreeRectangle.h"
#include "interface/TemplateFootprint.h"
#include "platform/DXFInputFile.h"
#include "DXFCodePage.h"
#include "reader/Limits.h"
#include "reader/RecordReader.h"
#include "reader/Tables.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using dxfread::Record;
using dxfread::Section;

// The weight CountBlocks gives a record: 1 for itself and 1 more for each kBytesPerPrimitive
// bytes, so a record of twice that size costs 3. Long records thus use up the limit faster than
// short ones.
double Cost(const Record& r) { return 1 + static_cast<double>(r.Bytes()) / dxfread::kBytesPerPrimitive; }

// Millimetres of the units $INSUNITS names; a template that names none is taken to be drawn in millimetres.
double MmPerUnit(long units)
{
    // Inches, feet, centimetres, metres and decimetres, in this order; millimetres (4) and no unit
    // (0) both fall to the default.
    switch (units) {
        case 1: return 25.4;
        case 2: return 304.8;
        case 5: return 10;
        case 6: return 1000;
        case 14: return 100;
        default: return 1;
    }
}

// Takes the file in pieces through Feed; the record reader cuts them into records and calls
// OnRecord, which fills the tables, the blocks and the footprint. Finish, called once at the end,
// picks the area from the footprint. A non-empty m_why means failure: later records are then
// ignored, and the first reason is the one reported.
class AreaReader
{
public:
    // The callback holds this, so an AreaReader must stay where it was made: a copied or moved one
    // would still call the old object.
    AreaReader() : m_footprint(m_tables), m_reader([this](const Record& r) { OnRecord(r); }) {}

    bool Feed(const char* bytes, std::size_t size) { return m_reader.Feed(bytes, size) && m_why.empty(); }

    // Writes to area only on success and to why only on failure.
    bool Finish(CDXFTemplateArea* area, std::string* why)
    {
        if (m_why.empty() && !m_reader.Finish())
            m_why = m_reader.Error();
        // Still set when not one record has come.
        if (m_why.empty() && m_first)
            m_why = "it is empty";
        // Closes the footprint for a file that ends without ENDSEC. After a proper ENDSEC this is
        // a further call, so End must bear being repeated.
        m_footprint.End();
        if (m_why.empty() && !m_footprint.Bounded())
            m_why = "it draws more than " + std::to_string(dxtemplate::kMaxPieces) + " lines and texts, far more than a sheet's frame";
        if (!m_why.empty()) {
            *why = m_why;
            return false;
        }
        // With no frame recognised, the extent of what is drawn stands in for it.
        const dxtemplate::Box frame = m_footprint.framed ? m_footprint.frame : m_footprint.drawn;
        dxtemplate::Box free;
        // A marked area wins over the search and needs no frame, so a template with one passes
        // even if the frame is empty.
        const bool marked = !m_footprint.marked.Empty() && m_footprint.marked.Area() > 0;
        if (marked) {
            free = m_footprint.marked;
        } else if (frame.Area() > 0) {
            free = dxtemplate::LargestFree(frame, m_footprint.segments, m_footprint.boxes);
        } else {
            *why = "its model space draws no frame";
            return false;
        }
        // Written as a negation so that a NaN area is refused too.
        if (free.Empty() || !(free.Area() > 0)) {
            *why = "its frame holds no free area";
            return false;
        }
        // Corners and base point stay in the template's own units; mmPerUnit is handed over beside
        // them. A width of 10 in inches is 254 mm.
        area->frameMinX = frame.minX;
        area->frameMinY = frame.minY;
        area->frameMaxX = frame.maxX;
        area->frameMaxY = frame.maxY;
        area->minX = free.minX;
        area->minY = free.minY;
        area->maxX = free.maxX;
        area->maxY = free.maxY;
        area->baseX = m_baseX;
        area->baseY = m_baseY;
        area->mmPerUnit = MmPerUnit(m_units);
        area->framed = m_footprint.framed;
        area->marked = marked;
        return true;
    }

private:
    void Fail(const Record& r, const std::string& why)
    {
        if (m_why.empty())
            m_why = why + " (line " + std::to_string(r.Line()) + ")";
    }

    void Header(const Record& r)
    {
        // A variable is a group 9 with its name, then its values. From 9 $INSBASE, 10 5.0, 20 7.0
        // the base becomes (5, 7); without the group 20 its y stays as it was.
        for (std::size_t i = 0; i + 1 < r.Size(); ++i) {
            dxfread::Group g = r.At(i), value = r.At(i + 1);
            if (g.code != 9)
                continue;
            std::string_view name = dxfread::Trim(g.value);
            if (name == "$INSUNITS")
                m_units = dxfread::ParseInt(value.value);
            else if (name == "$INSBASE" && value.code == 10) {
                m_baseX = dxfread::ParseReal(value.value);
                if (i + 2 < r.Size() && r.At(i + 2).code == 20)
                    m_baseY = dxfread::ParseReal(r.At(i + 2).value);
            }
        }
    }

    void OnRecord(const Record& r)
    {
        if (!m_why.empty())
            return;
        if (m_first) {
            m_first = false;
            if (!r.Is("SECTION"))
                return Fail(r, "it is not a DXF file: it begins with \"" + std::string(r.Type().substr(0, 40)) +
                                   "\", not a SECTION");
        }
        if (r.Is("SECTION")) {
            m_section = dxfread::SectionNamed(dxfread::Trim(r.Str(2)));
            // Header variables have no group 0 of their own, so they all arrive inside the SECTION
            // record itself.
            if (m_section == Section::Header)
                Header(r);
            return;
        }
        if (r.Is("ENDSEC")) {
            if (m_section == Section::Entities)
                m_footprint.End();
            m_section = Section::None;
            return;
        }
        switch (m_section) {
            case Section::Tables:
                m_tables.AddTableRecord(r);
                break;
            case Section::Blocks:
                // Only marks the counts as stale; they are made once, before the next model space
                // entity, and not again for each block record.
                m_blocksChanged = true;
                if (r.Is("BLOCK")) {
                    // The entry is emptied first, so a later block under the same key replaces the
                    // earlier one instead of adding to it.
                    dxfread::Block& b = m_tables.blocks[dxfread::Key(r.Str(2))];
                    b = dxfread::Block();
                    b.baseX = r.Real(10);
                    b.baseY = r.Real(20);
                    m_block = &b;
                } else if (r.Is("ENDBLK")) {
                    m_block = nullptr;
                } else if (m_block) {
                    // Kept whole, because an insert met later needs the block's entities; records
                    // outside BLOCK and ENDBLK are dropped.
                    m_block->entities.push_back(r);
                }
                break;
            case Section::Entities:
                // Paper space is not the template's sheet.
                if (r.Int(67, 0) != 0)
                    break;
                if (m_blocksChanged) {
                    m_tables.CountBlocks(Cost);
                    m_blocksChanged = false;
                }
                // The total runs over all of model space and is tested before Take, so blocks
                // nested in blocks are stopped before the footprint has to lay out what exceeds
                // the limit.
                m_primitives += m_tables.Primitives(r);
                if (m_primitives > dxfread::kMaxPrimitives)
                    return Fail(r, "it would draw more than " + std::to_string(static_cast<long>(dxfread::kMaxPrimitives)) +
                                       " lines, curves, texts and fills (blocks inserted inside blocks)");
                m_footprint.Take(r);
                break;
            default:
                break;
        }
    }

    // Must stay declared before m_footprint, whose constructor is given it.
    dxfread::Tables m_tables;
    dxtemplate::Footprint m_footprint;
    dxfread::RecordReader m_reader;
    Section m_section = Section::None;
    dxfread::Block* m_block = nullptr;
    bool m_blocksChanged = false;
    bool m_first = true;
    double m_primitives = 0;
    double m_baseX = 0, m_baseY = 0;
    long m_units = 0;
    std::string m_why;
};

}  // namespace

// Both area and why may be null. On failure area is left as it was, on success why is.
bool CDXFDrawing::FindTemplateArea(CDXFUtf8Path path, CDXFTemplateArea* area, CString* why)
try {
    std::string reason;
    dxf::CInputFile in;
    bool found = false;
    CDXFTemplateArea got;
    if (in.Open(path.path ? path.path : "", true, &reason)) {
        auto reader = std::make_unique<AreaReader>();
        std::vector<char> buffer(1 << 16);
        long read;
        while ((read = in.Read(buffer.data(), static_cast<unsigned long>(buffer.size()))) > 0)
            if (!reader->Feed(buffer.data(), static_cast<std::size_t>(read)))
                break;
        // When Feed refuses a piece, read is still above 0, so control goes on to Finish, which
        // gives the reason. Only a negative count is a failed read.
        if (read < 0)
            reason = "it cannot be read";
        else
            found = reader->Finish(&got, &reason);
    }
    if (found && area)
        *area = got;
    // Reasons are put together in UTF-8 and leave in code page 1250, as the import's messages do.
    if (!found && why)
        *why = DXFUtf8ToCp1250(reason.c_str());
    return found;
} catch (...) {
    if (why)
        *why = "there is not memory enough to read it";
    return false;
}

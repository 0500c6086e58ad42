// The import of a DXF file into the drawing: its model space becomes a block definition inserted at a
// point, its blocks blocks of their own, each entity a record of this drawing's kinds. The file is read
// record by record through the reader (reader/), which the renderer reads with too; only the blocks are
// held whole, as their records, until the model space has been read.
#include "CDXFDrawing.h"

#include "document/CDXFDocument.h"
#include "entities/CDXFBlock.h"
#include "entities/CDXFCarriedEntity.h"
#include "entities/CDXFCircle.h"
#include "entities/CDXFLine.h"
#include "entities/CDXFPoint.h"
#include "entities/CDXFSolid.h"
#include "interface/ImportFields.h"
#include "platform/DXFCaseFold.h"
#include "platform/DXFWide.h"
#include "reader/CodePages.h"
#include "reader/Limits.h"
#include "reader/RecordReader.h"
#include "reader/Tables.h"
#include "tables/CDXFLineTypeLibrary.h"
#include "tables/CDXFTableName.h"
#include "writer/CDXFContext.h"
#include "writer/CDXFMessages.h"
#include "DXFCodePage.h"
#include "DXFMessageBox.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

using dxfread::Record;

/// A spline is drawn as a polyline whose chords stay within this part of its size (the diagonal of its
/// control points' box) of the curve.
constexpr double kSplineTolerance = 1e-3;

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The groups of an entity's common head, which this drawing writes its own way, and the references to
// objects of the file read (owners, reactors, materials, plot styles) that this drawing does not hold.
bool HeadCode(int code)
{
    switch (code) {
        case 5: case 6: case 8: case 48: case 60: case 62: case 67: case 100: case 284: case 330: case 347:
        case 348: case 360: case 370: case 390: case 410: case 420: case 430: case 440:
            return true;
        default:
            return code >= 1000;
    }
}

bool StringCode(int code) { return (code >= 1 && code <= 9) || (code >= 300 && code <= 309); }

// The characters of code page 1250 above 0x7F, as the file's characters are written back.
const std::unordered_map<char32_t, char>& Cp1250Bytes()
{
    static const std::unordered_map<char32_t, char> bytes = [] {
        std::unordered_map<char32_t, char> b;
        for (int i = 0x80; i < 0x100; ++i) {
            char32_t c = dxfread::Cp1250Char(static_cast<unsigned char>(i));
            if (c != U'?')
                b[c] = static_cast<char>(i);
        }
        return b;
    }();
    return bytes;
}

class Importer;

// One container being filled (the model space's block or one of the file's blocks): takes the records
// in file order, the vertices of a POLYLINE and the attributes of an INSERT with it.
class Filler
{
public:
    Filler(Importer& importer, CDXFEntityStore& store, bool inBlock) : m_im(importer), m_store(store), m_inBlock(inBlock) {}
    void Take(const Record& r);
    void End();

private:
    void Polyline();
    void Text(const Record& r, bool attribute);

    Importer& m_im;
    CDXFEntityStore& m_store;
    bool m_inBlock;
    bool m_inPolyline = false;
    bool m_inAttributes = false;
    Record m_polyline;
    struct Vertex
    {
        double x, y, z, startWidth, endWidth, bulge;
    };
    std::vector<Vertex> m_vertices;
};

class Importer
{
public:
    Importer(CDXFDocument& document, const CString& blockName, CDXFImportFields& fields)
        : m_doc(document), m_blockName(blockName), m_fields(fields),
          m_reader([this](const Record& r) { OnRecord(r); })
    {
    }

    bool Feed(const char* bytes, std::size_t size) { return m_reader.Feed(bytes, size) && m_why.empty(); }
    /// Ends the file; false with *why when it cannot be imported. The blocks are added to the document.
    bool Finish(std::string* why, std::unique_ptr<CDXFBlock>* model);
    /// "3 IMAGE, 1 REGION", or empty.
    std::string LeftOut() const;

    // For the fillers.
    const CDXFEntityHead& HeadOf(const Record& r, const char* fallbackLineType = "BYLAYER");
    std::string Text(std::string_view bytes);
    CString StyleOf(std::string_view name);
    /// The name this drawing gives a block of the file; empty when the file defines none such.
    CString BlockName(std::string_view name, bool* xref);
    void Skip(const std::string& kind) { ++m_left[kind]; }
    CDXFImportFields& Fields() { return m_fields; }
    bool InBlocks() const { return m_section == Section::Blocks; }

private:
    enum class Section { None, Header, Tables, Blocks, Entities, Other };
    void OnRecord(const Record& r);
    void Fail(const Record& r, const std::string& why);
    void Header(const Record& r);
    CString LayerOf(std::string_view name);
    CString LineTypeOf(std::string_view name);
    bool Define(const std::string& key, int depth);

    CDXFDocument& m_doc;
    CString m_blockName;
    CDXFImportFields& m_fields;
    dxfread::RecordReader m_reader;
    dxfread::Tables m_tables;  // the blocks, as records
    std::unordered_map<std::string, std::string> m_blockNames;  // key to the name as the file spells it
    std::unordered_map<std::string, Record> m_layers, m_lineTypes, m_styles;
    std::unordered_map<std::string, CString> m_layerNames, m_lineTypeNames, m_styleNames;
    std::unordered_map<std::string, int> m_defined;  // block keys: 1 on the way, 2 defined
    std::vector<std::string> m_used;                  // block keys the model space inserts
    std::unordered_set<std::string> m_usedSet;
    std::map<std::string, long> m_left;
    dxfread::CodePage m_page = dxfread::CodePage::Cp1250;
    Section m_section = Section::None;
    bool m_first = true;
    bool m_blocksChanged = false;
    dxfread::Block* m_current = nullptr;
    double m_baseX = 0, m_baseY = 0;
    double m_primitives = 0;
    std::string m_why;
    std::unique_ptr<CDXFBlock> m_model;
    std::unique_ptr<Filler> m_modelFiller;
    std::vector<std::unique_ptr<CDXFBlock>> m_blocks;  // in the order they are to be added
};

double Cost(const Record& r) { return 1 + static_cast<double>(r.Bytes()) / dxfread::kBytesPerPrimitive; }

void Importer::Fail(const Record& r, const std::string& why)
{
    if (m_why.empty())
        m_why = why + " (line " + std::to_string(r.Line()) + ")";
}

std::string Importer::Text(std::string_view bytes)
{
    bool plain = true;
    for (char c : bytes)
        plain = plain && static_cast<unsigned char>(c) < 0x80;
    if (plain)
        return std::string(bytes);
    std::string out;
    if (m_page == dxfread::CodePage::Cp1250) {
        out.assign(bytes);
        for (char& c : out)
            if (dxf::UndefinedInCodePage(c))
                c = '?';
        return out;
    }
    // A character outside code page 1250 is written as CAD programs write it, \U+XXXX.
    for (char32_t c : dxfread::Decode(bytes, m_page)) {
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        auto it = Cp1250Bytes().find(c);
        if (it != Cp1250Bytes().end()) {
            out += it->second;
        } else if (c <= 0xFFFF) {
            static const char kHex[] = "0123456789ABCDEF";
            out += "\\U+";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += kHex[(c >> shift) & 15];
        } else {
            out += '?';
        }
    }
    return out;
}

CString Importer::LayerOf(std::string_view name)
{
    if (name.empty())
        name = "0";
    std::string key = dxfread::Key(name);
    auto it = m_layerNames.find(key);
    if (it != m_layerNames.end())
        return it->second;
    std::string text = Text(name);
    CString layer = dxf::TableName(CString(text.data(), static_cast<int>(text.size())));
    // A layer the drawing has keeps the drawing's colour: names equal by case are one layer.
    if (!m_doc.HasLayer(layer)) {
        long color = 7;
        CString lineType;
        auto record = m_layers.find(key);
        if (record != m_layers.end()) {
            std::string_view own = Trim(record->second.Str(6));
            if (!own.empty() && dxfread::Key(own) != "CONTINUOUS")
                lineType = LineTypeOf(own);
            color = record->second.Int(62, 7);
            if (color == 0 || std::labs(color) > 255)
                color = 7;
            if (record->second.Int(70, 0) & 1)  // frozen: off here
                color = -std::labs(color);
        }
        m_doc.AddLayer(layer, color, lineType == "BYLAYER" || lineType == "BYBLOCK" ? CString() : lineType);
    }
    m_layerNames.emplace(key, layer);
    return layer;
}

CString Importer::LineTypeOf(std::string_view name)
{
    std::string key = dxfread::Key(name);
    if (key.empty() || key == "BYLAYER")
        return "BYLAYER";
    if (key == "BYBLOCK")
        return "BYBLOCK";
    auto it = m_lineTypeNames.find(key);
    if (it != m_lineTypeNames.end())
        return it->second;
    std::string text = Text(name);
    CString lineType = dxf::TableName(CString(text.data(), static_cast<int>(text.size())));
    if (!m_doc.HasLineTypeNamed(lineType)) {
        auto record = m_lineTypes.find(key);
        if (record == m_lineTypes.end()) {
            lineType = "CONTINUOUS";  // a name no table of the file defines draws as a solid line
        } else {
            std::vector<double> elements;
            const Record& r = record->second;
            for (std::size_t i = 0; i < r.Size(); ++i)
                if (r.At(i).code == 49)
                    elements.push_back(dxfread::ParseReal(r.At(i).value));
            std::string description = Text(r.Str(3));
            if (elements.size() > CDXFLineTypePattern::kMaxElements)
                Skip("LTYPE elements beyond " + std::to_string(CDXFLineTypePattern::kMaxElements));
            m_doc.AddLineType(CDXFLineTypePattern(lineType, CString(description.data(), static_cast<int>(description.size())),
                                                  elements.data(), static_cast<int>(elements.size())));
        }
    }
    m_lineTypeNames.emplace(key, lineType);
    return lineType;
}

CString Importer::StyleOf(std::string_view name)
{
    if (name.empty())
        name = "STANDARD";
    std::string key = dxfread::Key(name);
    auto it = m_styleNames.find(key);
    if (it != m_styleNames.end())
        return it->second;
    std::string text = Text(name);
    CString style = dxf::TableName(CString(text.data(), static_cast<int>(text.size())));
    if (!m_doc.Context().StyleMeeting(style)) {
        auto record = m_styles.find(key);
        std::string font = record == m_styles.end() ? std::string("txt") : Text(Trim(record->second.Str(3)));
        if (font.empty())
            font = "txt";
        m_doc.AddStyle(style, CString(font.data(), static_cast<int>(font.size())));
    }
    m_styleNames.emplace(key, style);
    return style;
}

CString Importer::BlockName(std::string_view name, bool* xref)
{
    *xref = false;
    std::string key = dxfread::Key(name);
    auto it = m_tables.blocks.find(key);
    if (it == m_tables.blocks.end())
        return CString();
    // An external reference's block holds nothing of this file.
    auto spelled = m_blockNames.find(key);
    if (spelled == m_blockNames.end())
        return CString();
    if (!m_defined.count(key) && !m_usedSet.count(key)) {
        m_usedSet.insert(key);
        m_used.push_back(key);
    }
    std::string own = Text(spelled->second);
    while (!own.empty() && own.front() == '*')
        own.erase(0, 1);
    std::string full = std::string(m_blockName.GetString(), static_cast<std::size_t>(m_blockName.GetLength())) + "_" + own;
    return dxf::TableName(CString(full.data(), static_cast<int>(full.size())));
}

const CDXFEntityHead& Importer::HeadOf(const Record& r, const char* fallbackLineType)
{
    CString layer = LayerOf(Trim(r.Str(8)));
    std::string_view lt = Trim(r.Str(6));
    CString lineType = lt.empty() ? CString(fallbackLineType) : LineTypeOf(lt);
    long color = r.Int(62, 256);
    color = std::labs(color);
    if (color > 256)
        color = 256;
    return m_doc.Head(layer, lineType, color);
}

void Importer::Header(const Record& r)
{
    std::string version;
    bool utf8 = false;
    for (std::size_t i = 0; i + 1 < r.Size(); ++i) {
        dxfread::Group g = r.At(i), value = r.At(i + 1);
        if (g.code != 9)
            continue;
        std::string_view name = Trim(g.value);
        if (name == "$ACADVER")
            utf8 = Trim(value.value) >= std::string_view("AC1021");
        else if (name == "$DWGCODEPAGE")
            m_page = dxfread::CodePageOf(Trim(value.value));
        else if (name == "$INSBASE" && value.code == 10) {
            m_baseX = dxfread::ParseReal(value.value);
            if (i + 2 < r.Size() && r.At(i + 2).code == 20)
                m_baseY = dxfread::ParseReal(r.At(i + 2).value);
        }
    }
    if (utf8)
        m_page = dxfread::CodePage::Utf8;
}

void Importer::OnRecord(const Record& r)
{
    if (!m_why.empty())
        return;
    if (m_first) {
        m_first = false;
        if (!r.Is("SECTION")) {
            std::string shown(r.Type().substr(0, 40));
            Fail(r, "it is not a DXF file: it begins with \"" + shown + "\", not a SECTION");
            return;
        }
    }
    if (r.Is("SECTION")) {
        std::string_view name = Trim(r.Str(2));
        m_section = name == "HEADER"     ? Section::Header
                    : name == "TABLES"   ? Section::Tables
                    : name == "BLOCKS"   ? Section::Blocks
                    : name == "ENTITIES" ? Section::Entities
                                         : Section::Other;
        if (m_section == Section::Header)
            Header(r);
        return;
    }
    if (r.Is("ENDSEC")) {
        if (m_section == Section::Entities && m_modelFiller)
            m_modelFiller->End();
        m_section = Section::None;
        return;
    }
    switch (m_section) {
        case Section::Tables: {
            std::string key = dxfread::Key(Trim(r.Str(2)));
            if (r.Is("LAYER"))
                m_layers[key] = r;
            else if (r.Is("LTYPE"))
                m_lineTypes[key] = r;
            else if (r.Is("STYLE"))
                m_styles[key] = r;
            break;
        }
        case Section::Blocks:
            m_blocksChanged = true;
            if (r.Is("BLOCK")) {
                std::string_view name = Trim(r.Str(2));
                std::string key = dxfread::Key(name);
                dxfread::Block& b = m_tables.blocks[key];
                b = dxfread::Block();
                b.baseX = r.Real(10);
                b.baseY = r.Real(20);
                // The layouts' own blocks hold nothing of the model space, an external reference's block
                // nothing of this file: no insert reaches them.
                bool layout = key.rfind("*MODEL_SPACE", 0) == 0 || key.rfind("*PAPER_SPACE", 0) == 0;
                if (layout || (r.Int(70, 0) & 4))
                    m_blockNames.erase(key);
                else
                    m_blockNames[key] = std::string(name);
                m_current = &b;
            } else if (r.Is("ENDBLK")) {
                m_current = nullptr;
            } else if (m_current) {
                m_current->entities.push_back(r);
            }
            break;
        case Section::Entities: {
            if (r.Int(67, 0) != 0)
                break;  // paper space
            if (m_blocksChanged) {
                m_tables.CountBlocks(Cost);
                m_blocksChanged = false;
            }
            m_primitives += m_tables.Primitives(r);
            if (m_primitives > dxfread::kMaxPrimitives) {
                Fail(r, "it would draw more than " + std::to_string(static_cast<long>(dxfread::kMaxPrimitives)) +
                            " lines, curves, texts and fills (blocks inserted inside blocks)");
                break;
            }
            if (!m_model) {
                m_model = std::make_unique<CDXFBlock>(m_blockName, m_baseX, m_baseY);
                m_modelFiller = std::make_unique<Filler>(*this, m_model->Members(), false);
            }
            m_modelFiller->Take(r);
            break;
        }
        default:
            break;
    }
}

// Defines a block of the file once those it inserts are: depth first, so that no definition names one
// that is not there yet.
bool Importer::Define(const std::string& key, int depth)
{
    auto state = m_defined.find(key);
    if (state != m_defined.end() && state->second == 2)
        return true;
    dxfread::Block& b = m_tables.blocks[key];
    const std::string& spelled = m_blockNames[key];
    if (depth > dxfread::kMaxDepth) {
        m_why = "its blocks are nested deeper than " + std::to_string(dxfread::kMaxDepth) + " (block \"" + spelled + "\")";
        return false;
    }
    if (!b.loops.empty()) {
        const Record& r = b.entities[b.loops.front()];
        m_why = "the block \"" + spelled + "\" inserts itself through \"" + std::string(Trim(r.Str(2))) + "\" (line " +
                std::to_string(r.Line()) + ")";
        return false;
    }
    m_defined[key] = 1;
    for (const Record& r : b.entities) {
        if (!r.Is("INSERT") && !r.Is("DIMENSION"))
            continue;
        std::string inner = dxfread::Key(Trim(r.Str(2)));
        if (m_blockNames.count(inner) && !Define(inner, depth + 1))
            return false;
    }
    bool xref = false;
    CString name = BlockName(spelled, &xref);
    auto block = std::make_unique<CDXFBlock>(name, b.baseX, b.baseY);
    Filler filler(*this, block->Members(), true);
    for (const Record& r : b.entities)
        filler.Take(r);
    filler.End();
    // The records are held no longer than their block takes to make.
    std::vector<Record>().swap(b.entities);
    m_blocks.push_back(std::move(block));
    m_defined[key] = 2;
    return true;
}

bool Importer::Finish(std::string* why, std::unique_ptr<CDXFBlock>* model)
{
    bool whole = m_reader.Finish();
    if (m_why.empty() && !whole)
        m_why = m_reader.Error();
    if (m_why.empty() && m_first)
        m_why = "it is not a DXF file: it holds no record";
    if (m_why.empty() && m_blocksChanged)
        m_tables.CountBlocks(Cost);
    if (!m_model && m_why.empty())
        m_model = std::make_unique<CDXFBlock>(m_blockName, m_baseX, m_baseY);
    for (std::size_t i = 0; i < m_used.size() && m_why.empty(); ++i)
        Define(m_used[i], 1);
    if (!m_why.empty()) {
        *why = m_why;
        return false;
    }
    // The file's blocks first: the model space's definition inserts them.
    for (auto& block : m_blocks) {
        if (m_doc.HasBlockMeeting(block->GetName())) {
            *why = "the drawing has a block named \"" + std::string(block->GetName().GetString()) + "\" already";
            return false;
        }
    }
    for (auto& block : m_blocks) {
        block->SetHead(m_doc.Head("0", "", 7));
        m_doc.AddBlockRecord(block->GetName());
        m_doc.AddBlock(std::move(block));
    }
    *model = std::move(m_model);
    return true;
}

std::string Importer::LeftOut() const
{
    std::string all;
    for (const auto& kind : m_left)
        all += (all.empty() ? "" : ", ") + std::to_string(kind.second) + " " + kind.first;
    return all;
}

// ---- the kinds, one by one

// The groups of a record of these codes, in file order, a string made fit for this drawing.
void Copy(Importer& im, const Record& r, CDXFCarriedEntity& e, std::initializer_list<int> codes)
{
    for (std::size_t i = 0; i < r.Size(); ++i) {
        dxfread::Group g = r.At(i);
        if (std::find(codes.begin(), codes.end(), g.code) == codes.end())
            continue;
        if (StringCode(g.code))
            e.Add(g.code, im.Text(g.value));
        else
            e.Add(g.code, Trim(g.value));
    }
}

bool Extruded(const Record& r)
{
    return r.Real(210, 0) != 0 || r.Real(220, 0) != 0 || r.Real(230, 1) != 1;
}

// Every group of the body but the head's, up to an embedded object (101) that this drawing does not
// write; strings made fit, the hatch's links to its boundary objects let go.
void CopyBody(Importer& im, const Record& r, CDXFCarriedEntity& e, bool hatch, bool mtext, CDXFImportFields* fields)
{
    std::string text;
    bool haveText = false;
    for (std::size_t i = 0; i < r.Size(); ++i) {
        dxfread::Group g = r.At(i);
        if (g.code == 101)
            break;
        if (g.code == 102) {  // a group of the application's own: {... }
            while (i + 1 < r.Size() && !(r.At(i + 1).code == 102))
                ++i;
            ++i;
            continue;
        }
        if (HeadCode(g.code))
            continue;  // a hatch's links to its boundary objects among them
        if (hatch && g.code == 97) {
            e.Add(97, 0L);
            continue;
        }
        if (hatch && g.code == 71) {
            e.Add(71, 0L);
            continue;
        }
        if (mtext && (g.code == 1 || g.code == 3)) {
            text += g.value;
            haveText = true;
            continue;
        }
        if (mtext && g.code == 7) {
            e.Add(7, std::string_view(im.StyleOf(Trim(g.value)).GetString()));
            continue;
        }
        if (StringCode(g.code))
            e.Add(g.code, im.Text(g.value));
        else
            e.Add(g.code, Trim(g.value));
    }
    if (mtext && haveText) {
        bool changed = false;
        std::string value = fields->Fill(im.Text(text), &changed);
        // Pieces of 250 bytes, the last in group 1.
        std::size_t at = 0;
        while (value.size() - at > 250) {
            e.Add(3, std::string_view(value).substr(at, 250));
            at += 250;
        }
        e.Add(1, std::string_view(value).substr(at));
    }
}

void Filler::Text(const Record& r, bool attribute)
{
    long flags = attribute ? r.Int(70, 0) : 0;
    if (attribute && (flags & 1))
        return;  // invisible
    std::string tag(Trim(r.Str(2)));
    std::string value = m_im.Text(r.Str(1));
    if (attribute) {
        const std::string* field = m_im.Fields().ForTag(m_im.Text(tag));
        if (field)
            value = *field;
        else if (r.Is("ATTDEF") && value.empty())
            value = m_im.Text(tag);
    } else {
        bool changed = false;
        value = m_im.Fields().Fill(value, &changed);
    }
    auto& e = m_store.Add<CDXFCarriedEntity>("TEXT");
    e.SetHead(m_im.HeadOf(r));
    e.Add(100, std::string_view("AcDbText"));
    Copy(m_im, r, e, {39, 10, 20, 30, 40});
    e.Add(1, value);
    Copy(m_im, r, e, {50, 41, 51});
    e.Add(7, std::string_view(m_im.StyleOf(Trim(r.Str(7))).GetString()));
    Copy(m_im, r, e, {71, 72, 11, 21, 31, 210, 220, 230});
    e.Add(100, std::string_view("AcDbText"));
    long vertical = r.Int(attribute ? 74 : 73, 0);
    if (vertical != 0)
        e.Add(73, vertical);
    e.SetPoint(r.Real(10), r.Real(20));
}

void Filler::Polyline()
{
    m_inPolyline = false;
    const Record& p = m_polyline;
    long flags = p.Int(70, 0);
    if (flags & (16 | 64)) {
        m_im.Skip("POLYLINE (mesh)");
        return;
    }
    if (flags & 8) {  // a 3D polyline: carried when flat
        for (const Vertex& v : m_vertices)
            if (v.z != m_vertices.front().z) {
                m_im.Skip("POLYLINE (3D, not flat)");
                return;
            }
    }
    auto& e = m_store.Add<CDXFCarriedEntity>("LWPOLYLINE");
    e.SetHead(m_im.HeadOf(p));
    e.Add(100, std::string_view("AcDbPolyline"));
    e.Add(90, static_cast<long>(m_vertices.size()));
    e.Add(70, static_cast<long>(flags & 1));
    double elevation = (flags & 8) && !m_vertices.empty() ? m_vertices.front().z : p.Real(30, 0);
    if (elevation != 0)
        e.Add(38, elevation);
    for (const Vertex& v : m_vertices) {
        e.Add(10, v.x);
        e.Add(20, v.y);
        if (v.startWidth != 0 || v.endWidth != 0) {
            e.Add(40, v.startWidth);
            e.Add(41, v.endWidth);
        }
        if (v.bulge != 0)
            e.Add(42, v.bulge);
    }
    if (Extruded(p))
        Copy(m_im, p, e, {210, 220, 230});
    if (!m_vertices.empty())
        e.SetPoint(m_vertices.front().x, m_vertices.front().y);
    m_vertices.clear();
}

struct SplinePoint
{
    double x, y, z;
};

// The point of a B-spline (rational when weights are given) at parameter t, by de Boor's steps.
SplinePoint DeBoor(int degree, const std::vector<double>& knots, const std::vector<SplinePoint>& points,
                   const std::vector<double>& weights, double t)
{
    int n = static_cast<int>(points.size());
    int k = degree;
    while (k < n - 1 && t >= knots[static_cast<std::size_t>(k + 1)])
        ++k;
    std::vector<std::array<double, 4>> d(static_cast<std::size_t>(degree + 1));
    for (int j = 0; j <= degree; ++j) {
        const SplinePoint& p = points[static_cast<std::size_t>(j + k - degree)];
        double w = weights.empty() ? 1.0 : weights[static_cast<std::size_t>(j + k - degree)];
        d[static_cast<std::size_t>(j)] = {p.x * w, p.y * w, p.z * w, w};
    }
    for (int r = 1; r <= degree; ++r)
        for (int j = degree; j >= r; --j) {
            double left = knots[static_cast<std::size_t>(j + k - degree)];
            double right = knots[static_cast<std::size_t>(j + 1 + k - r)];
            double a = right == left ? 0 : (t - left) / (right - left);
            for (int c = 0; c < 4; ++c)
                d[static_cast<std::size_t>(j)][static_cast<std::size_t>(c)] =
                    (1 - a) * d[static_cast<std::size_t>(j - 1)][static_cast<std::size_t>(c)] +
                    a * d[static_cast<std::size_t>(j)][static_cast<std::size_t>(c)];
        }
    const auto& q = d[static_cast<std::size_t>(degree)];
    double w = q[3] == 0 ? 1 : q[3];
    return {q[0] / w, q[1] / w, q[2] / w};
}

void Spline(Importer& im, CDXFEntityStore& store, const Record& r)
{
    int degree = static_cast<int>(r.Int(71, 3));
    std::vector<double> knots, weights;
    std::vector<SplinePoint> control, fit;
    for (std::size_t i = 0; i < r.Size(); ++i) {
        dxfread::Group g = r.At(i);
        double v = dxfread::ParseReal(g.value);
        if (g.code == 40) knots.push_back(v);
        else if (g.code == 41) weights.push_back(v);
        else if (g.code == 10) control.push_back({v, 0, 0});
        else if (g.code == 20 && !control.empty()) control.back().y = v;
        else if (g.code == 30 && !control.empty()) control.back().z = v;
        else if (g.code == 11) fit.push_back({v, 0, 0});
        else if (g.code == 21 && !fit.empty()) fit.back().y = v;
        else if (g.code == 31 && !fit.empty()) fit.back().z = v;
    }
    std::vector<SplinePoint> out;
    int n = static_cast<int>(control.size());
    if (weights.size() != control.size())
        weights.clear();
    if (degree >= 1 && degree <= 11 && n > degree && knots.size() == static_cast<std::size_t>(n + degree + 1)) {
        double minX = control[0].x, maxX = minX, minY = control[0].y, maxY = minY;
        for (const SplinePoint& p : control) {
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
        double tolerance = std::max(kSplineTolerance * std::hypot(maxX - minX, maxY - minY), 1e-9);
        // Each span of the knots is halved until the curve's middle lies within the tolerance of the chord.
        out.push_back(DeBoor(degree, knots, control, weights, knots[static_cast<std::size_t>(degree)]));
        for (int k = degree; k < n; ++k) {
            double t0 = knots[static_cast<std::size_t>(k)], t1 = knots[static_cast<std::size_t>(k + 1)];
            if (!(t1 > t0))
                continue;
            struct Piece
            {
                double a, b;
                int depth;
            };
            std::vector<Piece> stack{{t0, t1, 0}};
            while (!stack.empty()) {
                Piece p = stack.back();
                stack.pop_back();
                SplinePoint pa = DeBoor(degree, knots, control, weights, p.a);
                SplinePoint pb = DeBoor(degree, knots, control, weights, p.b);
                SplinePoint pm = DeBoor(degree, knots, control, weights, (p.a + p.b) / 2);
                double dx = pb.x - pa.x, dy = pb.y - pa.y, len = std::hypot(dx, dy);
                double off = len == 0 ? std::hypot(pm.x - pa.x, pm.y - pa.y)
                                      : std::fabs((pm.x - pa.x) * dy - (pm.y - pa.y) * dx) / len;
                if (off > tolerance && p.depth < 16 && out.size() < (1u << 20)) {
                    stack.push_back({(p.a + p.b) / 2, p.b, p.depth + 1});  // the later half after the earlier
                    stack.push_back({p.a, (p.a + p.b) / 2, p.depth + 1});
                } else {
                    out.push_back(pb);
                }
            }
        }
    } else if (fit.size() >= 2) {
        out = fit;  // no control frame: the points it passes through
    } else {
        im.Skip("SPLINE (broken)");
        return;
    }
    auto& e = store.Add<CDXFCarriedEntity>("LWPOLYLINE");
    e.SetHead(im.HeadOf(r));
    e.Add(100, std::string_view("AcDbPolyline"));
    e.Add(90, static_cast<long>(out.size()));
    e.Add(70, (r.Int(70, 0) & 1) ? 1L : 0L);
    for (const SplinePoint& p : out) {
        e.Add(10, p.x);
        e.Add(20, p.y);
    }
    e.SetPoint(out.front().x, out.front().y);
}

void Filler::Take(const Record& r)
{
    if (m_inPolyline) {
        if (r.Is("VERTEX")) {
            // A spline frame's control point is not on the line.
            if (r.Int(70, 0) & 16)
                return;
            m_vertices.push_back({r.Real(10), r.Real(20), r.Real(30), r.Real(40), r.Real(41), r.Real(42)});
            return;
        }
        Polyline();
        if (r.Is("SEQEND"))
            return;
    }
    if (m_inAttributes) {
        if (r.Is("ATTRIB")) {
            Text(r, true);
            return;
        }
        m_inAttributes = false;
        if (r.Is("SEQEND"))
            return;
    }
    std::string_view type = r.Type();
    if (type == "LINE") {
        const CDXFEntityHead& head = m_im.HeadOf(r);
        m_store.Add<CDXFLine>(r.Real(10), r.Real(20), r.Real(11), r.Real(21)).SetHead(head);
    } else if (type == "POINT") {
        const CDXFEntityHead& head = m_im.HeadOf(r);
        m_store.Add<CDXFPoint>(r.Real(10), r.Real(20)).SetHead(head);
    } else if (type == "CIRCLE" && !Extruded(r)) {
        const CDXFEntityHead& head = m_im.HeadOf(r);
        m_store.Add<CDXFCircle>(r.Real(10), r.Real(20), r.Real(30), r.Real(40)).SetHead(head);
    } else if ((type == "SOLID" || type == "TRACE") && !Extruded(r)) {
        const CDXFEntityHead& head = m_im.HeadOf(r);
        double x3 = r.Real(12), y3 = r.Real(22);
        m_store.Add<CDXFSolid>(r.Real(10), r.Real(20), r.Real(11), r.Real(21), x3, y3, r.Real(13, x3), r.Real(23, y3))
            .SetHead(head);
    } else if (type == "CIRCLE" || type == "ARC") {
        auto& e = m_store.Add<CDXFCarriedEntity>(type == "ARC" ? "ARC" : "CIRCLE");
        e.SetHead(m_im.HeadOf(r));
        e.Add(100, std::string_view("AcDbCircle"));
        Copy(m_im, r, e, {39, 10, 20, 30, 40, 210, 220, 230});
        if (type == "ARC") {
            e.Add(100, std::string_view("AcDbArc"));
            Copy(m_im, r, e, {50, 51});
        }
        e.SetPoint(r.Real(10), r.Real(20));
    } else if (type == "SOLID" || type == "TRACE") {
        auto& e = m_store.Add<CDXFCarriedEntity>("SOLID");
        e.SetHead(m_im.HeadOf(r));
        e.Add(100, std::string_view("AcDbTrace"));
        Copy(m_im, r, e, {10, 20, 30, 11, 21, 31, 12, 22, 32, 13, 23, 33, 39, 210, 220, 230});
        e.SetPoint(r.Real(10), r.Real(20));
    } else if (type == "ELLIPSE") {
        auto& e = m_store.Add<CDXFCarriedEntity>("ELLIPSE");
        e.SetHead(m_im.HeadOf(r));
        e.Add(100, std::string_view("AcDbEllipse"));
        Copy(m_im, r, e, {10, 20, 30, 11, 21, 31, 210, 220, 230, 40, 41, 42});
        e.SetPoint(r.Real(10), r.Real(20));
    } else if (type == "LWPOLYLINE" || type == "HATCH" || type == "MTEXT") {
        const char* kind = type == "LWPOLYLINE" ? "LWPOLYLINE" : type == "HATCH" ? "HATCH" : "MTEXT";
        auto& e = m_store.Add<CDXFCarriedEntity>(kind);
        e.SetHead(m_im.HeadOf(r));
        e.Add(100, std::string_view(type == "LWPOLYLINE" ? "AcDbPolyline" : type == "HATCH" ? "AcDbHatch" : "AcDbMText"));
        CopyBody(m_im, r, e, type == "HATCH", type == "MTEXT", &m_im.Fields());
        e.SetPoint(r.Real(10), r.Real(20));
    } else if (type == "TEXT") {
        Text(r, false);
    } else if (type == "ATTDEF") {
        // A block's attribute definitions show in its inserts' attributes; a constant one in the block.
        if (!m_inBlock || (r.Int(70, 0) & 2))
            Text(r, true);
    } else if (type == "INSERT" || type == "DIMENSION") {
        bool xref = false;
        CString name = m_im.BlockName(Trim(r.Str(2)), &xref);
        if (type == "INSERT" && r.Int(66, 0) == 1)
            m_inAttributes = true;
        if (name.IsEmpty()) {
            m_im.Skip(std::string(type) + " (no block)");
            return;
        }
        auto& e = m_store.Add<CDXFCarriedEntity>("INSERT");
        e.SetHead(m_im.HeadOf(r, "BYLAYER"));
        e.Add(100, std::string_view("AcDbBlockReference"));
        e.Add(2, std::string_view(name.GetString(), static_cast<std::size_t>(name.GetLength())));
        if (type == "INSERT") {
            // A dimension's block is drawn where the dimension stands: its insertion is the origin.
            Copy(m_im, r, e, {10, 20, 30, 41, 42, 43, 50, 70, 71, 44, 45, 210, 220, 230});
            e.SetPoint(r.Real(10), r.Real(20));
        } else {
            e.Add(10, 0.0);
            e.Add(20, 0.0);
            e.Add(30, 0.0);
        }
    } else if (type == "POLYLINE") {
        m_inPolyline = true;
        m_polyline = r;
        m_vertices.clear();
    } else if (type == "SPLINE") {
        Spline(m_im, m_store, r);
    } else if (type == "3DFACE") {
        double z = r.Real(30);
        if (r.Real(31) != z || r.Real(32) != z || r.Real(33, r.Real(32)) != z) {
            m_im.Skip("3DFACE (not flat)");
            return;
        }
        // Its edges, as the face is drawn.
        auto& e = m_store.Add<CDXFCarriedEntity>("LWPOLYLINE");
        e.SetHead(m_im.HeadOf(r));
        e.Add(100, std::string_view("AcDbPolyline"));
        bool triangle = r.Real(13, r.Real(12)) == r.Real(12) && r.Real(23, r.Real(22)) == r.Real(22);
        e.Add(90, triangle ? 3L : 4L);
        e.Add(70, 1L);
        if (z != 0)
            e.Add(38, z);
        for (int c = 10; c < (triangle ? 13 : 14); ++c) {
            e.Add(10, r.Real(c));
            e.Add(20, r.Real(c + 10));
        }
        e.SetPoint(r.Real(10), r.Real(20));
    } else if (type == "VERTEX" || type == "SEQEND" || type == "ATTRIB") {
        // Out of their sequence: nothing to draw.
    } else {
        m_im.Skip(std::string(type.substr(0, 40)));
    }
}

void Filler::End()
{
    if (m_inPolyline)
        Polyline();
    m_inAttributes = false;
}

void ShowLeftOut(const CString& path, const std::string& leftOut, const std::vector<std::string>& tags)
{
    if (leftOut.empty() && tags.empty())
        return;
    std::string text = dxf::kMessageImportLeftOut;
    text += path.GetString();
    if (!leftOut.empty())
        text += ": " + leftOut;
    if (!tags.empty()) {
        text += "; etykiety bez pola: ";
        for (std::size_t i = 0; i < tags.size(); ++i)
            text += (i ? ", " : "") + tags[i];
    }
    text += ".";
    AfxMessageBox(text.c_str());
}

}  // namespace

bool CDXFDrawing::InsertFile(CString path, CString blockName, double x, double y, double scale, double rotation)
{
    return Import(path, false, blockName, x, y, scale, rotation, nullptr);
}

bool CDXFDrawing::InsertFile(CString path, CString blockName, double x, double y, double scale, double rotation,
                             const dxf::CMapStringToString& fields)
{
    return Import(path, false, blockName, x, y, scale, rotation, &fields);
}

bool CDXFDrawing::InsertFile(CDXFUtf8Path path, CString blockName, double x, double y, double scale, double rotation,
                             const dxf::CMapStringToString* fields)
{
    return Import(CString(path.path ? path.path : ""), true, blockName, x, y, scale, rotation, fields);
}

bool CDXFDrawing::Import(const CString& path, bool utf8Path, const CString& blockName, double x, double y,
                         double scale, double rotation, const dxf::CMapStringToString* fields)
try {
    Step step(this);
    if (!Ready() || !Finite({x, y, scale, rotation}))
        return false;
    // A message is in code page 1250: a path in UTF-8 is shown in it, '?' for what it cannot spell.
    const CString shownPath = utf8Path ? DXFUtf8ToCp1250(path.GetString()) : path;
    auto fail = [&](const std::string& why) {
        RollBack();
        std::string text = dxf::kMessageImportFailed;
        text += shownPath;
        text += ": " + why + ".";
        AfxMessageBox(text.c_str());
        return false;
    };
    if (!(scale >= dxfread::kMinScale && scale <= dxfread::kMaxScale))
        return fail("the scale of its insertion is not above 0");
    CString name = TableName(blockName);
    if (name.IsEmpty())
        return fail("its block has no name");
    if (m_document->HasBlockMeeting(name))
        return fail("the drawing has a block named \"" + std::string(name.GetString()) + "\" already");
#if defined(_WIN32)
    bool valid = true;
    std::wstring wide = utf8Path ? DXFUtf8ToWide(path.GetString(), &valid) : DXFCp1250ToWide(path.GetString());
    std::ifstream in(wide.c_str(), std::ios::binary);
#else
    (void)utf8Path;
    std::ifstream in(path.GetString(), std::ios::binary);
#endif
    if (!in)
        return fail("it cannot be opened");
    CDXFImportFields filled(fields);
    Importer importer(*m_document, name, filled);
    std::vector<char> buffer(1 << 16);
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        std::size_t got = static_cast<std::size_t>(in.gcount());
        if (got == 0 || !importer.Feed(buffer.data(), got))
            break;
    }
    if (in.bad())
        return fail("it cannot be read");
    std::string why;
    std::unique_ptr<CDXFBlock> model;
    if (!importer.Finish(&why, &model))
        return fail(why);
    model->SetHead(Head("0", 7));
    m_document->AddBlockRecord(model->GetName());
    m_document->AddBlock(std::move(model));
    auto& insert = m_document->EntityStore().Add<CDXFCarriedEntity>("INSERT");
    insert.SetHead(Head(m_document->CurrentLayer(), m_currentColor));
    insert.Add(100, std::string_view("AcDbBlockReference"));
    insert.Add(2, std::string_view(name.GetString(), static_cast<std::size_t>(name.GetLength())));
    insert.Add(10, x);
    insert.Add(20, y);
    insert.Add(30, 0.0);
    if (scale != 1) {
        insert.Add(41, scale);
        insert.Add(42, scale);
        insert.Add(43, scale);
    }
    if (rotation != 0)
        insert.Add(50, rotation);
    insert.SetPoint(x, y);
    ShowLeftOut(shownPath, importer.LeftOut(), filled.Unmatched());
    return true;
} catch (...) {
    Recover(this);
    return false;
}

// The import's reading of a file: its sections, tables and blocks, and the names the drawing takes.
#include "interface/Importer.h"

#include "DXFCodePage.h"
#include "platform/DXFCaseFold.h"
#include "reader/Limits.h"
#include "tables/CDXFLineTypeLibrary.h"
#include "tables/CDXFTableName.h"
#include "writer/CDXFContext.h"

#include <cmath>
#include <cstdlib>

namespace dximport {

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

namespace {

// The characters of code page 1250 above 0x7F, as the file's characters are written back.
const std::unordered_map<char32_t, char>& Cp1250Bytes()
{
    // Built once, on the first call, by running the reader's decoder over the upper 128 bytes and
    // turning the pairs round, so reading and writing agree on each character.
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

// A record weighs one primitive plus its size in units of kBytesPerPrimitive: with twice that many
// bytes it counts as 3, so long records use up the limit too.
double Cost(const Record& r) { return 1 + static_cast<double>(r.Bytes()) / dxfread::kBytesPerPrimitive; }

}  // namespace

// The first reason is the one kept. Setting it also stops the import: OnRecord ignores further
// records and Feed returns false.
void Importer::Fail(const Record& r, const std::string& why)
{
    if (m_why.empty())
        m_why = why + " (line " + std::to_string(r.Line()) + ")";
}

// Brings a value from the file's code page, which Header puts in m_page, into code page 1250.
// ASCII text is returned as it is. A UTF-8 é (U+00E9) becomes the single byte 0xE9, while Ω
// (U+03A9) has no byte there and is spelled \U+03A9.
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
            // The \U+ form has four hex digits, too few for a character beyond U+FFFF.
            out += '?';
        }
    }
    return out;
}

CString Importer::Name(std::string_view bytes)
{
    std::string text = Spelled(bytes);
    return dxf::TableName(CString(text.data(), static_cast<int>(text.size())));
}

std::string Importer::Spelled(std::string_view bytes)
{
    std::string text = Text(bytes);
    // A \U+XXXX of a letter code page 1250 has is that letter, as a file in another code page writes
    // it: the name meets the drawing's own spelled in letters, and the table holds no backslash.
    if (text.find('\\') != std::string::npos) {
        std::string out;
        for (std::size_t i = 0; i < text.size();) {
            char32_t c = 0;
            // n is the length of the escape that starts at i, or 0 when there is none. \U+00E9
            // shrinks to the byte 0xE9 and i moves past it whole; \U+03A9 has no byte in the page
            // and is copied character by character.
            std::size_t n = text[i] == '\\' ? DXFDecodeEscape(text.data() + i, text.size() - i, &c) : 0;
            auto it = n && c >= 0x80 ? Cp1250Bytes().find(c) : Cp1250Bytes().end();
            // An escaped control character, below 0x20, stays in its escaped form, so that
            // decoding puts none into a name.
            if (n && c >= 0x20 && (c < 0x80 || it != Cp1250Bytes().end())) {
                out += c < 0x80 ? static_cast<char>(c) : it->second;
                i += n;
            } else {
                out += text[i++];
            }
        }
        text.swap(out);
    }
    return text;
}

// Looks in the cache by folded name, then for the layer in the drawing, and only then builds one
// from the file's LAYER record. As this happens when an entity first names the layer, layers that
// nothing uses are not added.
CString Importer::LayerOf(std::string_view name)
{
    if (name.empty())
        name = "0";
    std::string key = dxfread::Key(name);
    auto it = m_layerNames.find(key);
    if (it != m_layerNames.end())
        return it->second;
    CString layer = Name(name);
    // A layer the drawing has keeps the drawing's colour: names equal by case are one layer.
    if (!m_doc.HasLayer(layer)) {
        long color = 7;
        CString lineType;
        auto record = m_layers.find(key);
        if (record != m_layers.end()) {
            std::string_view own = Trim(record->second.Str(6));
            if (!own.empty() && dxfread::Key(own) != "CONTINUOUS")
                lineType = LineTypeOf(own);
            // The sign of group 62 tells a layer that is on from one that is off, so it survives
            // the range check: -5 stays -5, while 0 or 300 becomes 7. Freezing goes through labs,
            // so that a layer already off is not switched on by a second minus.
            color = record->second.Int(62, 7);
            if (color == 0 || std::labs(color) > 255)
                color = 7;
            if (record->second.Int(70, 0) & 1)  // frozen: off here
                color = -std::labs(color);
        }
        // BYLAYER and BYBLOCK refer to something else's line type, which a layer cannot do, so an
        // empty name is passed instead.
        m_doc.AddLayer(layer, color, lineType == "BYLAYER" || lineType == "BYBLOCK" ? CString() : lineType);
    }
    m_layerNames.emplace(key, layer);
    return layer;
}

// Takes the same path as LayerOf: the cache, the drawing's own line type, then the file's LTYPE
// record. A line type the drawing already has keeps its own pattern, whatever the file says.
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
    CString lineType = Name(name);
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

// A style the drawing has keeps its font. One that the file does not define, or defines without a
// font, is added with txt.
CString Importer::StyleOf(std::string_view name)
{
    if (name.empty())
        name = "STANDARD";
    std::string key = dxfread::Key(name);
    auto it = m_styleNames.find(key);
    if (it != m_styleNames.end())
        return it->second;
    CString style = Name(name);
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

// Gives the drawing's name for a block and also queues the block, which is how Finish learns what
// to define. Leading asterisks go and the import's own name comes in front: with m_blockName PLAN,
// *U12 becomes PLAN_U12 before TableName sees it.
CString Importer::BlockName(std::string_view name)
{
    std::string key = dxfread::Key(name);
    auto it = m_tables.blocks.find(key);
    if (it == m_tables.blocks.end())
        return CString();
    // An external reference's block holds nothing of this file.
    auto spelled = m_blockNames.find(key);
    if (spelled == m_blockNames.end())
        return CString();
    // A block under way or done is already in m_defined, and m_usedSet keeps one inserted a
    // hundred times from being queued more than once.
    if (!m_defined.count(key) && !m_usedSet.count(key)) {
        m_usedSet.insert(key);
        m_used.push_back(key);
    }
    std::string_view own = spelled->second;
    while (!own.empty() && own.front() == '*')
        own.remove_prefix(1);
    std::string full = std::string(m_blockName.GetString(), static_cast<std::size_t>(m_blockName.GetLength())) + "_";
    full += Spelled(own);
    return dxf::TableName(CString(full.data(), static_cast<int>(full.size())));
}

// Layer and line type are settled first, and added to the drawing if need be, since the head
// refers to them by name. A missing colour is 256 (BYLAYER), the sign is dropped and anything
// above 256 becomes 256; 0 (BYBLOCK) passes unchanged.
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

// The variables are groups of the SECTION record itself: a group 9 with the name, then the value
// in the groups after it. The loop stops one short of the end so that value exists.
void Importer::Header(const Record& r)
{
    std::string version;
    bool utf8 = false;
    for (std::size_t i = 0; i + 1 < r.Size(); ++i) {
        dxfread::Group g = r.At(i), value = r.At(i + 1);
        if (g.code != 9)
            continue;
        std::string_view name = Trim(g.value);
        // The versions compare as strings: AC1015 is below AC1021, AC1027 above. The flag is
        // applied after the loop, so UTF-8 wins over $DWGCODEPAGE in whichever order the two come.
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

// Receives the reader's records in file order, and m_section decides what becomes of each. Tables
// and blocks are stored as records, but model space entities are made at once, from the tables
// read up to then.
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
        m_section = dxfread::SectionNamed(Trim(r.Str(2)));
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
            // Any count made by CountBlocks is stale from here on; it runs again before the next
            // model space entity, or in Finish.
            m_blocksChanged = true;
            if (r.Is("BLOCK")) {
                // Named as the reader's tables name it (the value as it stands), so that their loops are ours.
                std::string_view name = r.Str(2);
                std::string key = dxfread::Key(name);
                dxfread::Block& b = m_tables.blocks[key];
                // A block defined twice starts anew, so the last definition stands without
                // entities of the first.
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
            // The sum runs over all model space entities, so a file over the limit is refused
            // here, before Finish builds any of its blocks.
            m_primitives += m_tables.Primitives(r);
            if (m_primitives > dxfread::kMaxPrimitives) {
                Fail(r, "it would draw more than " + std::to_string(static_cast<long>(dxfread::kMaxPrimitives)) +
                            " lines, curves, texts and fills (blocks inserted inside blocks)");
                break;
            }
            // Made at the first entity and not earlier, because the base point comes from the
            // header.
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
    // A block is absent from m_defined before its turn, 1 while the blocks it inserts are being
    // defined, and 2 when done. Finding 1 means the recursion has come back to a block that is
    // still open.
    auto state = m_defined.find(key);
    if (state != m_defined.end() && state->second == 2)
        return true;
    auto named = m_blockNames.find(key);
    if (named == m_blockNames.end()) {
        // Inserted, then defined again as a layout's or an external reference's block.
        m_why = "a block it inserts is defined again as a layout or an external reference";
        return false;
    }
    if (state != m_defined.end()) {
        m_why = "the block \"" + named->second + "\" inserts itself";
        return false;
    }
    dxfread::Block& b = m_tables.blocks[key];
    const std::string spelled = named->second;
    if (depth > dxfread::kMaxDepth) {
        m_why = "its blocks are nested deeper than " + std::to_string(dxfread::kMaxDepth) + " (block \"" + spelled + "\")";
        return false;
    }
    if (!b.loops.empty()) {
        const Record& r = b.entities[b.loops.front()];
        m_why = "the block \"" + spelled + "\" inserts itself through \"" + std::string(r.Str(2)) + "\" (line " +
                std::to_string(r.Line()) + ")";
        return false;
    }
    // Must be set before the recursion: the check for a block that is still open reads it, and it
    // keeps the BlockName call below from queueing this block again.
    m_defined[key] = 1;
    for (const Record& r : b.entities) {
        if (!r.Is("INSERT") && !r.Is("DIMENSION"))
            continue;
        std::string inner = dxfread::Key(r.Str(2));
        // A name outside m_blockNames (undefined, a layout or an external reference) is passed
        // over and does not stop the import.
        if (m_blockNames.count(inner) && !Define(inner, depth + 1))
            return false;
    }
    CString name = BlockName(spelled);
    auto block = std::make_unique<CDXFBlock>(name, b.baseX, b.baseY);
    Filler filler(*this, block->Members(), true);
    for (const Record& r : b.entities)
        filler.Take(r);
    filler.End();
    // The records are held no longer than their block takes to make.
    std::vector<Record>().swap(b.entities);
    // Added after the blocks it inserts, which gives m_blocks the order that Finish relies on.
    m_blocks.push_back(std::move(block));
    m_defined[key] = 2;
    return true;
}

// Works in stages that are skipped once m_why is set: ends the reading, defines the queued blocks
// with those they insert, checks the names, then adds the blocks. The model space's block is not
// added to the document here but handed to the caller through *model.
bool Importer::Finish(std::string* why, std::unique_ptr<CDXFBlock>* model)
{
    bool whole = m_reader.Finish();
    if (m_why.empty() && !whole)
        m_why = m_reader.Error();
    if (m_why.empty() && m_first)
        m_why = "it is not a DXF file: it holds no record";
    if (m_why.empty() && m_blocksChanged)
        m_tables.CountBlocks(Cost);
    // A file without model space entities still yields a block, an empty one.
    if (!m_model && m_why.empty())
        m_model = std::make_unique<CDXFBlock>(m_blockName, m_baseX, m_baseY);
    // Goes by index, because the list may grow during the loop.
    for (std::size_t i = 0; i < m_used.size() && m_why.empty(); ++i) {
        const std::string key = m_used[i];  // a copy: defining may add to the list
        Define(key, 1);
    }
    if (!m_why.empty()) {
        *why = m_why;
        return false;
    }
    // The file's blocks first: the model space's definition inserts them.
    std::unordered_set<std::string> names{dxf::FoldCase(m_blockName)};
    // The names are all checked before the next loop adds the first block, so a clash leaves none
    // of the file's blocks in the document. The set starts with the model space's name, which no
    // block may take either.
    for (auto& block : m_blocks) {
        // Two names of the file may become one once made fit for a table.
        if (!names.insert(dxf::FoldCase(block->GetName())).second) {
            *why = "two of its blocks are named \"" + std::string(block->GetName().GetString()) + "\" here";
            return false;
        }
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

}  // namespace dximport

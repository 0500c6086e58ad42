/*
 * Files LAYER, LTYPE and STYLE records under upper-cased names, finds them again for the entities,
 * and weighs what each block draws. Lookups go through Key, so whoever fills blocks must use the
 * same keys. Resolve depends on the layers already taken in by AddTableRecord. CountBlocks must
 * run once the blocks are complete: it writes the primitives that Primitives returns and the loops
 * that EachEntity skips.
 */
#include "Tables.h"

#include "tables/DXFLettering.h"
#include "writer/DXFGroupCodes.h"

#include <cctype>
#include <cstdlib>
#include <vector>

namespace dxfread {

using namespace dxf::group;

std::string Key(std::string_view name)
{
    std::string k(name);
    // A byte above 127 can be a negative char, which toupper must not be given, hence the cast.
    for (char& c : k)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return k;
}

// An unknown name gives a shared default layer, so the caller gets a valid reference either way.
const Layer& Tables::LayerOf(std::string_view name) const
{
    static const Layer kDefault;
    auto it = layers.find(Key(name));
    return it == layers.end() ? kDefault : it->second;
}

const Style& Tables::StyleOf(std::string_view name) const
{
    static const Style kDefault;
    auto it = styles.find(Key(name));
    return it == styles.end() ? kDefault : it->second;
}

// An unknown line type and one without dash elements both give nullptr, so both count as
// continuous.
const std::vector<double>* Tables::LineTypeOf(std::string_view name) const
{
    auto it = lineTypes.find(Key(name));
    return it == lineTypes.end() || it->second.empty() ? nullptr : &it->second;
}

Look Tables::Resolve(const Record& r, const Inherit& in) const
{
    Look look;
    std::string_view layer = r.Str(kLayer);
    // Inside a block, layer 0 or no layer means the insert's layer; outside, a missing name
    // becomes 0.
    look.layer = in.inBlock && (layer.empty() || layer == "0") ? in.layer : std::string(layer.empty() ? "0" : layer);
    const Layer& l = LayerOf(look.layer);
    look.hidden = l.hidden;
    long c = r.Int(kColor, 256);
    // A missing colour reads as 256 and takes the layer's, 0 takes the insert's, and -3 becomes 3.
    look.color = c == 256 ? l.color : c == 0 ? in.color : std::labs(c);
    std::string_view lt = r.Str(kLineType);
    std::string key = Key(lt);
    look.lineType = lt.empty() || key == "BYLAYER" ? l.lineType : key == "BYBLOCK" ? in.lineType : std::string(lt);
    return look;
}

void Tables::AddTableRecord(const Record& r)
{
    std::string name = Key(r.Str(kName));
    if (r.Is("LAYER")) {
        Layer l;
        l.color = r.Int(kColor, 7);
        // The sign marks a layer that is off, so it is read before the next line drops it: -5
        // gives hidden and colour 5.
        l.hidden = l.color < 0 || (r.Int(kFlags, 0) & 1) != 0;
        l.color = l.color < 0 ? -l.color : l.color;
        std::string_view lt = r.Str(kLineType);
        if (!lt.empty())
            l.lineType = std::string(lt);
        // A later record of the same name replaces the earlier one.
        layers[name] = l;
    } else if (r.Is("LTYPE")) {
        std::vector<double> elements;
        // The dash code repeats, and Find would give just the first, so the groups are walked in
        // file order.
        for (std::size_t i = 0; i < r.Size(); ++i)
            if (r.At(i).code == kDashLength)
                elements.push_back(ParseReal(r.At(i).value));
        lineTypes[name] = elements;
    } else if (r.Is("STYLE")) {
        Style s;
        std::string font = Key(r.Str(kFontFile));
        // The library's symbol style, or any style on its shape font, with or without the extension.
        static const std::string kSymbolName = Key(dxf::kSymbolStyle);
        static const std::string kSymbolFont = [] {
            std::string file = Key(dxf::kSymbolFontFile);
            return file.substr(0, file.rfind('.'));
        }();
        // The font need only begin with the extensionless name, so a file name with an extension
        // matches too.
        s.symbol = name == kSymbolName || font.rfind(kSymbolFont, 0) == 0;
        s.widthFactor = r.Real(kWidthFactor, 1.0);
        if (s.widthFactor <= 0)
            s.widthFactor = 1.0;
        styles[name] = s;
    }
}

namespace {
bool Inserts(const Record& r) { return r.Is("INSERT") || r.Is("DIMENSION"); }
}  // namespace

const Block* Tables::BlockOf(const Record& r) const
{
    if (!Inserts(r))
        return nullptr;
    auto it = blocks.find(Key(r.Str(kName)));
    return it == blocks.end() ? nullptr : &it->second;
}

// An insert whose block is not found counts 1, like a plain entity.
double Tables::Primitives(const Record& r) const
{
    const Block* b = BlockOf(r);
    return b ? b->primitives : 1;
}

// Depth first, without recursion (a file may chain any number of blocks): an insert of a block that is
// still on the way closes a loop. Without those inserts the blocks form no loop, so each count is exact
// but for the depth limit.
void Tables::CountBlocks(double (*cost)(const Record&))
{
    // Clearing state and loops lets the count be run again after the blocks change.
    for (auto& entry : blocks) {
        entry.second.state = 0;
        entry.second.loops.clear();
    }
    struct Frame
    {
        Block* block;
        std::size_t next;
        double sum;
    };
    std::vector<Frame> stack;
    for (auto& entry : blocks) {
        if (entry.second.state != 0)
            continue;
        entry.second.state = 1;
        stack.push_back({&entry.second, 0, 0});
        while (!stack.empty()) {
            Frame& f = stack.back();
            if (f.next == f.block->entities.size()) {
                f.block->primitives = f.sum;
                f.block->state = 2;
                double done = f.sum;
                stack.pop_back();
                // The parent's next stayed on the insert while the inner block was counted; it
                // moves on here. A block with one line and an insert of a block of two lines, each
                // costing 1, gets 1 + 2 = 3.
                if (!stack.empty()) {
                    stack.back().sum += done;
                    ++stack.back().next;
                }
                continue;
            }
            Block* inner = const_cast<Block*>(BlockOf(f.block->entities[f.next]));
            if (!inner) {
                f.sum += cost(f.block->entities[f.next]);
            } else if (inner->state == 1) {
                // Indices are pushed in ascending order, which EachEntity's single pass relies on.
                // Which insert of a loop is marked depends on the block the walk began with.
                f.block->loops.push_back(f.next);
            } else if (inner->state == 2) {
                f.sum += inner->primitives;
            } else {
                inner->state = 1;
                stack.push_back({inner, 0, 0});  // f is not used after this
                continue;
            }
            ++f.next;
        }
    }
}

}  // namespace dxfread

// What the TABLES and BLOCKS sections say that the entities refer to by name.
#pragma once

#include "RecordReader.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace dxfread {

struct Layer
{
    long color = 7;
    std::string lineType = "CONTINUOUS";
    bool hidden = false;  // off or frozen
};

struct Style
{
    bool symbol = false;  // its shape font draws the smooth-bar sign for "{"
    double widthFactor = 1.0;
};

struct Block
{
    double baseX = 0, baseY = 0;
    std::vector<Record> entities;
    /// What the block draws, inserts expanded: an upper bound, as the depth is not counted.
    double primitives = 0;
    /// Entities (by index, in order) that insert a block leading back to this one: they are left out.
    std::vector<std::size_t> loops;
    int state = 0;  // while counting: 0 not yet, 1 on the way, 2 counted
};

/// What an entity inside a block takes from the insert that places it.
struct Inherit
{
    std::string layer = "0";
    long color = 7;
    std::string lineType = "CONTINUOUS";
    bool inBlock = false;
};

/// An entity's colour, line type and layer once BYLAYER and BYBLOCK are resolved, and whether it shows.
struct Look
{
    long color;
    std::string lineType;
    std::string layer;
    bool hidden;
};

/// Names compare without regard to the case of ASCII letters, as readers of the format do.
std::string Key(std::string_view name);

struct Tables
{
    std::unordered_map<std::string, Layer> layers;
    std::unordered_map<std::string, std::vector<double>> lineTypes;  // dash elements in drawing units
    std::unordered_map<std::string, Style> styles;
    std::unordered_map<std::string, Block> blocks;
    double lineTypeScale = 1.0;

    const Layer& LayerOf(std::string_view name) const;
    const Style& StyleOf(std::string_view name) const;
    /// The dash elements of a line type, or nullptr for a continuous line.
    const std::vector<double>* LineTypeOf(std::string_view name) const;
    /// The look of an entity placed with what in gives it.
    Look Resolve(const Record& r, const Inherit& in) const;

    /// Takes in a record of the TABLES section.
    void AddTableRecord(const Record& r);
    /// The block an INSERT or a DIMENSION draws, or nullptr.
    const Block* BlockOf(const Record& r) const;
    /// Counts what each block draws, an entity by its cost, and marks the inserts that close a loop of
    /// blocks.
    void CountBlocks(double (*cost)(const Record&));
    /// What an entity draws, inserts expanded.
    double Primitives(const Record& r) const;
};

/// Calls draw(entity) for the entities of a block but those that close a loop of blocks, and returns
/// how many were left out.
template <class Draw>
long EachEntity(const Block& b, Draw draw)
{
    std::size_t loop = 0;
    for (std::size_t i = 0; i < b.entities.size(); ++i) {
        if (loop < b.loops.size() && b.loops[loop] == i)
            ++loop;
        else
            draw(b.entities[i]);
    }
    return static_cast<long>(loop);
}

}  // namespace dxfread

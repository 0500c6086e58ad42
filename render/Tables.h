// What the TABLES and BLOCKS sections say that the entities refer to by name.
#pragma once

#include "RecordReader.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace dxfrender {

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
};

}  // namespace dxfrender

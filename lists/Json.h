// JSON read with nlohmann-json's event parser into a tree that remembers where each value and key
// stands in the file, so that a message about a value can name its line and column.
#pragma once

#include "Input.h"
#include "Message.h"

#include <string>
#include <utility>
#include <vector>

namespace dxfsheet {

struct JsonNode
{
    enum class Kind { Null, Boolean, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    bool integral = false;  // a number written with neither fraction nor exponent
    std::string text;       // a string's value, or a number as written
    std::vector<JsonNode> items;
    std::vector<std::pair<std::string, JsonNode>> members;  // in file order, each key once
    std::vector<size_t> keyOffsets;                         // where each member's key begins
    size_t offset = 0;                                      // where the value begins (byte offset)

    /// Returns the member of that key, or nullptr.
    const JsonNode* Find(const std::string& key) const;
    /// Returns "a string", "an object", "true" ... for messages, in each language.
    Argument KindSaid() const;
    std::string KindName() const { return KindSaid().text; }
};

struct JsonDocument
{
    std::string path;
    std::string text;
    JsonNode root;

    /// Returns the location of a byte offset, with line and column (in characters) counted from 1.
    Location At(size_t offset, const std::string& what) const;

private:
    // Where the last place asked for was, so that the next one goes on from there.
    mutable size_t m_reached = 0;
    mutable int m_line = 1;
    mutable int m_column = 1;
};

/// Reads and parses a JSON file; throws an InputError with the line and column of a syntax error,
/// a key given twice, or nesting deeper than a sheet ever needs.
JsonDocument ReadJson(const std::string& path);

/// The same, from text already read.
JsonDocument ParseJson(const std::string& path, const std::string& text);

}  // namespace dxfsheet

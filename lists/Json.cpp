#include "Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <unordered_set>

namespace dxfsheet {

namespace {

// Deep enough for any sheet; the limit keeps a hostile file from exhausting the stack.
constexpr size_t kDeepest = 64;

// Walks the text for the parser and tells how far it has read, which places each event in the file.
class CountingIterator
{
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    CountingIterator(const char* at, const char** reached) : m_at(at), m_reached(reached) {}
    reference operator*() const { return *m_at; }
    CountingIterator& operator++()
    {
        *m_reached = ++m_at;
        return *this;
    }
    CountingIterator operator++(int)
    {
        CountingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const CountingIterator& other) const { return m_at == other.m_at; }
    bool operator!=(const CountingIterator& other) const { return m_at != other.m_at; }

private:
    const char* m_at;
    const char** m_reached;
};

bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

class TreeBuilder
{
public:
    using json = nlohmann::json;

    TreeBuilder(const JsonDocument& document, const char* const* reached)
        : m_document(document), m_begin(document.text.data()), m_reached(reached)
    {
    }

    JsonNode root;
    Message error;  // set when the parse stopped for a reason of ours or a syntax error

    bool null() { return Add(Scalar(JsonNode::Kind::Null, 4)); }
    bool boolean(bool value)
    {
        JsonNode node = Scalar(JsonNode::Kind::Boolean, value ? 4 : 5);
        node.boolean = value;
        return Add(std::move(node));
    }
    bool number_integer(json::number_integer_t value) { return Number(static_cast<double>(value)); }
    bool number_unsigned(json::number_unsigned_t value) { return Number(static_cast<double>(value)); }
    bool number_float(json::number_float_t value, const json::string_t&) { return Number(value); }
    bool string(json::string_t& value)
    {
        JsonNode node;
        node.kind = JsonNode::Kind::String;
        node.offset = StringStart();
        node.text = std::move(value);
        return Add(std::move(node));
    }
    bool binary(json::binary_t&) { return false; }  // never produced by the text parser

    bool start_object(std::size_t) { return Open(JsonNode::Kind::Object); }
    bool start_array(std::size_t) { return Open(JsonNode::Kind::Array); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(json::string_t& name)
    {
        const size_t at = StringStart();
        if (!m_keys.back().insert(name).second) {
            error = MakeMessage(MessageId::JsonKeyTwice, Severity::Error, m_document.At(at, ""), {Quoted(name)});
            return false;
        }
        m_pendingKey = std::move(name);
        m_pendingKeyOffset = at;
        return true;
    }

    bool parse_error(std::size_t position, const std::string& lastToken, const nlohmann::detail::exception& ex)
    {
        // The parser's own text says what it expected; its place is given in our way.
        std::string what = ex.what();
        size_t column = what.find("column ");
        size_t colon = column == std::string::npos ? std::string::npos : what.find(": ", column);
        if (colon != std::string::npos)
            what = what.substr(colon + 2);
        size_t offset = position > 0 ? position - 1 : 0;
        // The parser says it in English alone; in Polish, what it read last in our words.
        const std::string polish = lastToken.empty() ? "b\xC5\x82\xC4\x85\x64 sk\xC5\x82\x61\x64ni"
                                                     : "b\xC5\x82\xC4\x85\x64 sk\xC5\x82\x61\x64ni; ostatnio odczytano \xE2\x80\x9E" +
                                                           Printable(lastToken) + "\xE2\x80\x9D";
        error = MakeMessage(MessageId::JsonInvalid, Severity::Error, m_document.At(offset, ""),
                            {Argument(Printable(what), polish)});
        return false;
    }

private:
    size_t Reached() const { return static_cast<size_t>(*m_reached - m_begin); }

    // A string event comes right after its closing quote: back to the opening one.
    size_t StringStart() const
    {
        const std::string& text = m_document.text;
        size_t at = Reached() - 1;  // the closing quote
        while (at > 0) {
            --at;
            if (text[at] != '"')
                continue;
            size_t backslashes = 0;
            while (at >= backslashes + 1 && text[at - backslashes - 1] == '\\')
                ++backslashes;
            if (backslashes % 2 == 0)
                return at;
        }
        return 0;
    }

    JsonNode Scalar(JsonNode::Kind kind, size_t length) const
    {
        JsonNode node;
        node.kind = kind;
        node.offset = Reached() - length;
        return node;
    }

    // A number event comes after the character that ends the number has been read.
    bool Number(double value)
    {
        const std::string& text = m_document.text;
        size_t end = Reached();
        while (end > 0 && !IsNumberChar(text[end - 1]))
            --end;
        size_t start = end;
        while (start > 0 && IsNumberChar(text[start - 1]))
            --start;
        JsonNode node;
        node.kind = JsonNode::Kind::Number;
        node.offset = start;
        node.number = value;
        node.text = text.substr(start, end - start);
        node.integral = node.text.find_first_of(".eE") == std::string::npos;
        return Add(std::move(node));
    }

    bool Open(JsonNode::Kind kind)
    {
        if (m_open.size() >= kDeepest) {
            error = MakeMessage(MessageId::JsonTooDeep, Severity::Error, m_document.At(Reached() - 1, ""),
                                {std::to_string(kDeepest)});
            return false;
        }
        JsonNode node;
        node.kind = kind;
        node.offset = Reached() - 1;
        JsonNode* placed = Place(std::move(node));
        m_open.push_back(placed);
        m_keys.emplace_back();
        return true;
    }

    bool Close()
    {
        m_open.pop_back();
        m_keys.pop_back();
        return true;
    }

    bool Add(JsonNode node)
    {
        Place(std::move(node));
        return true;
    }

    // Only the innermost open container grows, so the pointers to the outer ones stay valid.
    JsonNode* Place(JsonNode node)
    {
        if (m_open.empty()) {
            root = std::move(node);
            return &root;
        }
        JsonNode& parent = *m_open.back();
        if (parent.kind == JsonNode::Kind::Array) {
            parent.items.push_back(std::move(node));
            return &parent.items.back();
        }
        parent.members.emplace_back(std::move(m_pendingKey), std::move(node));
        parent.keyOffsets.push_back(m_pendingKeyOffset);
        return &parent.members.back().second;
    }

    const JsonDocument& m_document;
    const char* m_begin;
    const char* const* m_reached;
    std::vector<JsonNode*> m_open;
    std::vector<std::unordered_set<std::string>> m_keys;  // the keys of each open container so far
    std::string m_pendingKey;
    size_t m_pendingKeyOffset = 0;
};

}  // namespace

const JsonNode* JsonNode::Find(const std::string& key) const
{
    for (const auto& member : members)
        if (member.first == key)
            return &member.second;
    return nullptr;
}

Argument JsonNode::KindSaid() const
{
    // The Polish words are in the accusative: they follow "podano".
    switch (kind) {
    case Kind::Null: return Argument("null", "null");
    case Kind::Boolean: return boolean ? Argument("true", "true") : Argument("false", "false");
    case Kind::Number: return Argument("the number " + text, "liczb\xC4\x99 " + text);
    case Kind::String: return Argument("a string", "tekst");
    case Kind::Array: return Argument("an array", "tablic\xC4\x99");
    case Kind::Object: return Argument("an object", "obiekt");
    }
    return Argument("");
}

Location JsonDocument::At(size_t offset, const std::string& what) const
{
    if (offset > text.size())
        offset = text.size();
    // Places are asked for in file order: each goes on from the one before, so a whole file costs one
    // pass. One further back starts again at the beginning of its line.
    if (offset < m_reached) {
        const size_t lineStart = offset == 0 ? 0 : text.rfind('\n', offset - 1);
        m_reached = lineStart == std::string::npos ? 0 : lineStart + 1;
        m_line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(m_reached), '\n'));
        m_column = 1;
    }
    for (; m_reached < offset; ++m_reached) {
        if (text[m_reached] == '\n') {
            ++m_line;
            m_column = 1;
        } else if ((static_cast<unsigned char>(text[m_reached]) & 0xC0) != 0x80) {
            ++m_column;  // continuation bytes belong to the character before
        }
    }
    return Location{path, m_line, m_column, what};
}

JsonDocument ParseJson(const std::string& path, const std::string& text)
{
    JsonDocument document;
    document.path = path;
    document.text = text;
    // The parser would take a NUL for the end of the text.
    const size_t nul = document.text.find('\0');
    if (nul != std::string::npos)
        Fail(document.At(nul, ""), MessageId::JsonNul);
    const char* begin = document.text.data();
    const char* end = begin + document.text.size();
    const char* reached = begin;
    TreeBuilder builder(document, &reached);
    bool ok = nlohmann::json::sax_parse(CountingIterator(begin, &reached), CountingIterator(end, &reached), &builder);
    if (!ok)
        throw InputError(builder.error);
    document.root = std::move(builder.root);
    return document;
}

JsonDocument ReadJson(const std::string& path) { return ParseJson(path, ReadWholeFile(path)); }

}  // namespace dxfsheet

// The C interface's surface: every public operation of the drawing and its sheet tables has a dxf_
// function, the C host calls each of them, and the table of docs/c-api.md is the one the header's
// comments give. (The export lists are written from the header by tools/c-exports.)
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

const std::string kRoot = DXF_SOURCE_DIR;

struct Function
{
    std::string name;       // dxf_line
    std::string operation;  // CDXFDrawing::Line, from the comment's \sa
    std::string brief;      // the comment's first sentence
};

// The header's functions in their order, each with its comment.
std::vector<Function> HeaderFunctions()
{
    const std::string header = dxftest::ReadFile(kRoot + "/include/dxfdrawing/dxfdrawing_c.h");
    const std::regex declaration(R"(/\*\*((?:[^*]|\*+[^*/])*)\*+/\s*DXFDRAWING_API[^(]*?\b(dxf_\w+)\()");
    const std::regex see(R"(\\sa (\S+))");
    std::vector<Function> functions;
    for (std::sregex_iterator it(header.begin(), header.end(), declaration), end; it != end; ++it) {
        const std::string comment = (*it)[1].str();
        Function f;
        f.name = (*it)[2].str();
        std::smatch m;
        if (std::regex_search(comment, m, see))
            f.operation = m[1].str();
        // The description: the comment's lines up to the first command, joined, to its first full stop.
        std::string text;
        const std::regex line(R"(\n\s*\*\s?([^\n]*))");
        for (std::sregex_iterator l(comment.begin(), comment.end(), line), lend; l != lend; ++l) {
            const std::string part = (*l)[1].str();
            if (part.empty() || part[0] == '\\')
                break;
            text += (text.empty() ? "" : " ") + part;
        }
        const std::string::size_type stop = text.find(". ");
        f.brief = stop == std::string::npos ? text : text.substr(0, stop + 1);
        functions.push_back(f);
    }
    return functions;
}

// The names of the public member functions of a class, constructors included, destructors not.
std::set<std::string> PublicOperations(const std::string& header, const std::string& cls)
{
    const std::string text = dxftest::ReadFile(kRoot + "/include/dxfdrawing/" + header);
    std::string::size_type begin = text.find("class DXFDRAWING_API " + cls + "\n");
    if (begin == std::string::npos)
        begin = text.find("class DXFDRAWING_API " + cls + " : ");  // one with a base
    EXPECT_NE(std::string::npos, begin) << cls;
    std::set<std::string> names;
    bool isPublic = false;
    const std::regex member(R"(^    (?:virtual |explicit )?(?:[A-Za-z_][\w:<>, ]*[\s*&]+)?([A-Za-z_]\w*)\()");
    std::string::size_type at = text.find('\n', begin) + 1;
    while (at < text.size()) {
        const std::string::size_type next = text.find('\n', at);
        const std::string line = text.substr(at, next - at);
        at = next == std::string::npos ? text.size() : next + 1;
        if (line == "};")
            break;
        if (line == "public:" || line == "protected:" || line == "private:") {
            isPublic = line == "public:";
            continue;
        }
        std::smatch m;
        if (isPublic && std::regex_search(line, m, member))
            names.insert(cls + "::" + m[1].str());
    }
    return names;
}

TEST(CInterface, EveryPublicOperationHasAFunction)
{
    std::set<std::string> covered;
    for (const Function& f : HeaderFunctions()) {
        EXPECT_FALSE(f.operation.empty()) << f.name << " names no operation with \\sa";
        covered.insert(f.operation);
    }
    std::set<std::string> operations = PublicOperations("CDXFDrawing.h", "CDXFDrawing");
    const std::set<std::string> tables = PublicOperations("CDXFUtils.h", "CDXFUtils");
    EXPECT_EQ(13u + 1u, tables.size()) << "the thirteen table operations (ten that draw or enter, three that give "
                                           "a schedule's plan or rows) and the constructor";
    for (const std::string& op : tables) {
        // The drawing forwards each table operation to its own tables: the C function names the tables'.
        operations.erase("CDXFDrawing::" + op.substr(op.find("::") + 2));
        operations.insert(op);
    }
    // A C host draws the tables of its drawing; it makes no tables of its own on a drawing.
    operations.erase("CDXFUtils::CDXFUtils");
    EXPECT_GT(operations.size(), 40u);
    for (const std::string& op : operations)
        EXPECT_EQ(1u, covered.count(op)) << op << " has no dxf_ function";
}

TEST(CInterface, TheCHostCallsEveryFunction)
{
    const std::string host = dxftest::ReadFile(kRoot + "/tests/capi/capi_host.c");
    for (const Function& f : HeaderFunctions())
        EXPECT_NE(std::string::npos, host.find(f.name + "(")) << f.name;
}

TEST(CInterface, TheDocumentedTableIsTheHeaders)
{
    std::string want;
    for (const Function& f : HeaderFunctions())
        want += "| `" + f.name + "` | `" + f.operation + "` | " + f.brief + " |\n";
    const std::string doc = dxftest::ReadFile(kRoot + "/docs/c-api.md");
    const std::string open = "<!-- functions: checked against dxfdrawing_c.h by tests/test_capi_surface.cpp -->\n";
    const std::string::size_type begin = doc.find(open);
    ASSERT_NE(std::string::npos, begin) << "docs/c-api.md has no table of functions";
    const std::string::size_type rows = doc.find("| --- | --- | --- |\n", begin);
    ASSERT_NE(std::string::npos, rows);
    const std::string::size_type first = rows + 20;
    const std::string::size_type blank = doc.find("\n\n", first);
    const std::string::size_type end = blank == std::string::npos ? doc.size() : blank + 1;
    EXPECT_EQ(want, doc.substr(first, end - first)) << "docs/c-api.md's table, as it should read:\n" << want;
}

}  // namespace

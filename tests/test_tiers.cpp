// The library's folders are tiers: a file includes only its own tier and those below it, and the
// public headers include only each other, so that an installed include/dxfdrawing stands alone.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Lowest first. The public headers of the platform types sit with the platform.
// The reader of DXF files sits below the entities: the import into a drawing (interface) and the
// renderer (render/, above the library) read with it.
const std::map<std::string, int> kTierOfFolder = {
    {"platform", 0},  {"writer", 1},    {"tables", 2}, {"reader", 3}, {"entities", 4},
    {"document", 5}, {"interface", 6}, {"sheets", 6}, {"capi", 7},
};
const std::map<std::string, int> kTierOfPublicHeader = {
    {"DXFExport.h", 0},      {"DXFString.h", 0},     {"DXFArray.h", 0},    {"DXFMap.h", 0},
    {"DXFMessageBox.h", 0},  {"DXFMessage.h", 0},  {"DXFCodePage.h", 0},   {"CDXFDoublePoint.h", 6},
    {"CDXFDrawing.h", 6},    {"CDXFUtils.h", 6},     {"dxfdrawing.h", 6},  {"dxfdrawing_c.h", 7},
    {"CDXFSchedulePlan.h", 6}, {"DXFTitleFields.h", 6},
};
const fs::path kRoot = fs::canonical(DXF_SOURCE_DIR);  // as the paths it is compared with
const fs::path kPublic = kRoot / "include" / "dxfdrawing";

// Where a file stands. Tier -1 means that its folder or header name is in neither table.
struct Place
{
    int tier = -1;
    std::string folder;  // "public" for include/dxfdrawing
};

// Takes a canonical path, because a public header is recognised by comparing its parent folder
// with kPublic. Any other file is placed by the first part of its path below the root:
// tables/CDXFStyleTable.h gives folder "tables" and tier 2.
Place PlaceOf(const fs::path& file)
{
    if (file.parent_path() == kPublic) {
        auto it = kTierOfPublicHeader.find(file.filename().string());
        return {it == kTierOfPublicHeader.end() ? -1 : it->second, "public"};
    }
    std::string folder = fs::relative(file, kRoot).begin()->string();
    auto it = kTierOfFolder.find(folder);
    return {it == kTierOfFolder.end() ? -1 : it->second, folder};
}

// Resolves an include as the build does: beside the file, then the source root, then the public folder.
fs::path Resolve(const fs::path& from, const std::string& name)
{
    for (const fs::path& dir : {from.parent_path(), kRoot, kPublic})
        if (fs::exists(dir / name))
            return fs::canonical(dir / name);
    // An empty path tells the caller that none of the three folders has the name.
    return {};
}

// Lists what lies directly in each tier folder and in the public folder, without going down into
// subfolders.
std::vector<fs::path> LibraryFiles()
{
    std::vector<fs::path> files;
    for (const auto& folder : kTierOfFolder)
        for (const auto& entry : fs::directory_iterator(kRoot / folder.first))
            files.push_back(fs::canonical(entry.path()));
    for (const auto& entry : fs::directory_iterator(kPublic))
        files.push_back(fs::canonical(entry.path()));
    return files;
}

TEST(Tiers, NoIncludeRunsFromALowerTierIntoAHigherOne)
{
    // Matches only includes in quotes and captures the name between them; system headers in angle
    // brackets are passed over.
    const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<std::string> faults;
    int includes = 0;
    for (const fs::path& file : LibraryFiles()) {
        Place from = PlaceOf(file);
        ASSERT_GE(from.tier, 0) << file << " is in no tier";
        std::ifstream in(file);
        std::string line;
        while (std::getline(in, line)) {
            std::smatch m;
            if (!std::regex_search(line, m, include))
                continue;
            ++includes;
            fs::path target = Resolve(file, m[1].str());
            std::string where = fs::relative(file, kRoot).string() + " includes \"" + m[1].str() + "\"";
            if (target.empty()) {
                faults.push_back(where + ", which is not in the tree");
                continue;
            }
            Place to = PlaceOf(target);
            // The rules are tried in order and only the first one broken is reported. A tables
            // file (2) including a document file (4) breaks the second. A public header including
            // a platform file that is not public passes the tier rule but breaks the third. The
            // interface and sheets folders are both tier 5, so they fall under the equal-tier rule
            // unless the target is public.
            if (to.tier < 0)
                faults.push_back(where + ", which is in no tier");
            else if (to.tier > from.tier)
                faults.push_back(where + ", a higher tier");
            else if (from.folder == "public" && to.folder != "public")
                faults.push_back(where + ": a public header may include only public headers");
            else if (from.tier == to.tier && from.folder != to.folder && to.folder != "public")
                faults.push_back(where + ": the sheet tables and the drawing meet only in the public header");
            else if (from.folder == "capi" && to.folder != "public" && to.folder != "capi")
                faults.push_back(where + ": the C interface is built on the public headers alone");
        }
    }
    // Guards against a pass on nothing: if the pattern or the folders stopped matching, the fault
    // list would be empty as well.
    EXPECT_GT(includes, 100);
    // The lambda is called on the spot, and only when the check fails, to join the faults one to a
    // line.
    EXPECT_TRUE(faults.empty()) << [&] {
        std::string all;
        for (const std::string& f : faults)
            all += f + "\n";
        return all;
    }();
}

}  // namespace

namespace {

// The reader is part of the library, which needs the standard library alone; and it reads for the
// renderer, which is built on it, never the other way.
TEST(Tiers, TheReaderUsesTheStandardLibraryAloneAndNothingOfTheRenderer)
{
    const std::set<std::string> standard = {
        "algorithm", "array",  "cctype",   "charconv",      "cmath",   "cstddef", "cstdint", "cstdlib",
        "cstring",   "functional", "limits", "memory", "string", "string_view", "unordered_map",
        "unordered_set", "utility", "vector", "map", "cassert", "cstdio", "system_error", "new"};
    const std::regex system(R"(^\s*#\s*include\s*<([^>]+)>)");
    const std::regex local(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<std::string> faults;
    int files = 0;
    for (const auto& entry : fs::directory_iterator(kRoot / "reader")) {
        ++files;
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            std::smatch m;
            std::string name = entry.path().filename().string();
            if (std::regex_search(line, m, system) && !standard.count(m[1].str()))
                faults.push_back(name + " includes <" + m[1].str() + ">, which is not of the standard library");
            if (std::regex_search(line, m, local) && m[1].str().rfind("render/", 0) == 0)
                faults.push_back(name + " includes \"" + m[1].str() + "\" of the renderer");
        }
    }
    EXPECT_GE(files, 6);
    EXPECT_TRUE(faults.empty()) << [&] {
        std::string all;
        for (const std::string& f : faults)
            all += f + "\n";
        return all;
    }();
    // The renderer reads through the reader, and keeps no reader of its own.
    for (const char* gone : {"RecordReader.cpp", "Tables.cpp"})
        EXPECT_FALSE(fs::exists(kRoot / "render" / gone)) << gone;
}

}  // namespace

namespace {

// Above the library and the renderer: the reading of lists (lists/), then the sheet made of what they
// gave (listdrawing/), then the programs (apps/) and the page (web/), which both use the two.
const std::map<std::string, int> kTierOfProgramFolder = {
    {"lists", 0}, {"listdrawing", 1}, {"apps", 2}, {"web", 2},
};

TEST(Tiers, TheListsStandBelowTheProgramsAndThePageAndAboveTheLibrary)
{
    const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    // The build puts each of the two folders on the path of all that links them.
    const std::vector<fs::path> searched = {kRoot, kPublic, kRoot / "lists", kRoot / "listdrawing", kRoot / "render"};
    auto resolve = [&](const fs::path& from, const std::string& name) {
        if (fs::exists(from.parent_path() / name))
            return fs::canonical(from.parent_path() / name);
        for (const fs::path& dir : searched)
            if (fs::exists(dir / name))
                return fs::canonical(dir / name);
        return fs::path();
    };
    auto tierOf = [&](const fs::path& file) {
        auto it = kTierOfProgramFolder.find(fs::relative(file, kRoot).begin()->string());
        return it == kTierOfProgramFolder.end() ? -1 : it->second;  // -1: the library or the renderer
    };
    std::vector<fs::path> files;
    for (const char* folder : {"lists", "listdrawing", "apps", "web", "render"})
        for (const auto& entry : fs::recursive_directory_iterator(kRoot / folder))
            if (entry.is_regular_file() && std::regex_search(entry.path().filename().string(), std::regex(R"(\.(h|cpp)$)")))
                files.push_back(fs::canonical(entry.path()));
    for (const fs::path& file : LibraryFiles())
        files.push_back(file);
    std::vector<std::string> faults;
    int includes = 0;
    for (const fs::path& file : files) {
        const int from = tierOf(file);
        std::ifstream in(file);
        std::string line;
        while (std::getline(in, line)) {
            std::smatch m;
            if (!std::regex_search(line, m, include))
                continue;
            fs::path target = resolve(file, m[1].str());
            if (target.empty())
                continue;  // a header of the build folder or of the emulated system
            const int to = tierOf(target);
            ++includes;
            std::string where = fs::relative(file, kRoot).string() + " includes \"" + m[1].str() + "\"";
            if (to > from)
                faults.push_back(where + ", a higher tier");
            else if (to == 2 && fs::relative(file, kRoot).begin()->string() != fs::relative(target, kRoot).begin()->string())
                faults.push_back(where + ": the programs and the page meet only in the folders below them");
        }
    }
    EXPECT_GT(includes, 50);
    EXPECT_TRUE(faults.empty()) << [&] {
        std::string all;
        for (const std::string& f : faults)
            all += f + "\n";
        return all;
    }();
}

}  // namespace

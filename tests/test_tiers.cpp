// The library's folders are tiers: a file includes only its own tier and those below it, and the
// public headers include only each other, so that an installed include/dxfdrawing stands alone.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Lowest first. The public headers of the platform types sit with the platform.
const std::map<std::string, int> kTierOfFolder = {
    {"platform", 0}, {"writer", 1},    {"tables", 2}, {"entities", 3},
    {"document", 4}, {"interface", 5}, {"sheets", 5}, {"capi", 6},
};
const std::map<std::string, int> kTierOfPublicHeader = {
    {"DXFExport.h", 0},      {"DXFString.h", 0},     {"DXFArray.h", 0},    {"DXFMap.h", 0},
    {"DXFMessageBox.h", 0},  {"DXFMessage.h", 0},  {"DXFCodePage.h", 0},   {"CDXFDoublePoint.h", 5},
    {"CDXFDrawing.h", 5},    {"CDXFUtils.h", 5},     {"dxfdrawing.h", 5},  {"dxfdrawing_c.h", 6},
    {"CDXFSchedulePlan.h", 5},
};
const fs::path kRoot = fs::canonical(DXF_SOURCE_DIR);  // as the paths it is compared with
const fs::path kPublic = kRoot / "include" / "dxfdrawing";

struct Place
{
    int tier = -1;
    std::string folder;  // "public" for include/dxfdrawing
};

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
    return {};
}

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
    EXPECT_GT(includes, 100);
    EXPECT_TRUE(faults.empty()) << [&] {
        std::string all;
        for (const std::string& f : faults)
            all += f + "\n";
        return all;
    }();
}

}  // namespace

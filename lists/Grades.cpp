#include "Grades.h"
#include "Schedules.h"

#include <algorithm>
#include <regex>
#include <vector>

namespace dxfsheet {
namespace reading {

std::string GradeKey(const std::string& grade)
{
    std::string key;
    for (char c : grade)
        if (c != ' ' && c != '-' && c != '_' && c != '.')
            key += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return key;
}

}  // namespace reading

using namespace reading;

std::optional<Message> GradeWarning(const std::string& grade)
{
    using Plan = CDXFReinforcementPlan;
    if (Plan::Smooth(CString(grade.c_str())))
        return std::nullopt;
    const std::string key = GradeKey(grade);
    // Smooth steel written with a suffix, an older name or a class: the first pattern that fits names
    // the schedule's smooth grade that gets the smooth sign. Longer names are tried first, so that
    // St3SX-b is not taken for St3S.
    struct LooksSmooth
    {
        std::regex pattern;
        std::string write;
    };
    static const std::vector<LooksSmooth> kLooksSmooth = [] {
        // Older names and classes of smooth steels, by the grade written today.
        static const struct
        {
            const char* grade;
            const char* aliases;
        } kAliases[] = {{"St0S", "ST0|A0"}, {"St3SX", "AI"}, {"St3S", "ST3|S235.*"}};
        std::vector<std::string> grades;
        for (const CString& smooth : Plan::SmoothGrades())
            grades.push_back(smooth.GetString());
        std::stable_sort(grades.begin(), grades.end(),
                         [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
        std::vector<LooksSmooth> patterns;
        for (const std::string& smooth : grades) {
            std::string pattern = GradeKey(smooth) + ".*";
            for (const auto& alias : kAliases)
                if (smooth == alias.grade)
                    pattern += std::string("|") + alias.aliases;
            patterns.push_back({std::regex(pattern), smooth});
        }
        return patterns;
    }();
    for (const LooksSmooth& smooth : kLooksSmooth)
        if (std::regex_match(key, smooth.pattern))
            return MakeMessage(MessageId::GradeDrawnRibbed, Severity::Warning, Location(), {Quoted(grade), smooth.write});
    // Ribbed steel: B500SP, RB500W, BSt500S and the like; the classes A-II to A-IIIN; the alloy grades
    // 34GS, 18G2, 20G2Y and the like.
    static const std::regex kRibbed("(R?B|BST)[0-9]{3}[A-Z0-9]*|A(II|III|IIIN)|[0-9]{2}G[0-9]?[A-Z0-9]*");
    if (std::regex_match(key, kRibbed))
        return std::nullopt;
    std::string smoothList;
    for (const CString& smooth : Plan::SmoothGrades())
        smoothList += (smoothList.empty() ? "" : ", ") + std::string(smooth.GetString());
    return MakeMessage(MessageId::GradeNotKnown, Severity::Warning, Location(), {Quoted(grade), smoothList});
}

}  // namespace dxfsheet

// dxfrender: renders a DXF file that a host program wrote into PDF, SVG or PNG pictures, the way a
// plotter prints it (every colour black, the pen width by colour index), and says for each where the
// drawing went: "plan.pdf: A3 across, 1:50".
//
//   dxfrender [options] DRAWING.dxf PICTURE.{pdf,svg,png}...
//
// The options are one table below, which gives the parser, the usage line and --help alike.
//
// Exit codes: 0 every picture written; 1 a picture could not be made (the drawing does not fit what
// was asked for, a file cannot be read or written); 2 bad command line.
#include "DXFMessageBox.h"
#include "DXFRender.h"
#include "platform/DXFLocale.h"
#include "platform/DXFPublishFile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <strings.h>
#include <string>
#include <vector>

namespace {

// What the command line chose.
struct Choices
{
    DXFRenderOptions options;
    std::string scale;  // read once the unit is known, which may come later on the line
    bool placement = false;
    DXFRenderLanguage language = dxf::LocaleIsPolish() ? DXFRenderLanguage::Polish : DXFRenderLanguage::English;
};

// Why a command line is refused, said in the language chosen once the whole line is read.
struct Refusal
{
    DXFRenderMessageId id;
    std::vector<DXFRenderWords> arguments;
};
using Taken = std::optional<Refusal>;

bool Number(const char* text, double* value)
{
    char* end = nullptr;
    *value = std::strtod(text, &end);
    return end != text && *end == '\0';
}

// One option: the names it is shown by (then one it is also taken by), the value it takes, what it does
// (a line of the help each "\n"), and how it is taken: "" or why the value is not one. No way of taking
// it: --help.
struct Option
{
    const char* names[2];
    const char* alias;
    const char* value;
    const char* help;
    bool inUsage;
    Taken (*take)(Choices& c, const std::string& name, const char* value);
};

const Option kOptions[] = {
    {{"--paper"}, nullptr, "auto|drawing|A4|A3|A2|A1|A0",
     "the smallest sheet that holds the drawing (default), the\ndrawing's own size, or that sheet", true,
     [](Choices& c, const std::string&, const char* v) {
         return DXFPaperOf(v, &c.options.paper) ? Taken() : Refusal{DXFRenderMessageId::UnknownPaper, {v}};
     }},
    {{"--portrait", "--landscape"}, nullptr, nullptr, "a sheet's long side upright or across (default: as it fits)",
     true,
     [](Choices& c, const std::string& name, const char*) {
         c.options.landscape = name == "--landscape";
         return Taken();
     }},
    {{"--scale"}, nullptr, "1:N|N:1|S|fit",
     "a standard scale of the drawing's true size, S drawing units per\npaper millimetre, or fitted to the "
     "sheet (default: the largest\nstandard scale that fits)",
     true,
     [](Choices& c, const std::string&, const char* v) {
         c.scale = v;
         return Taken();
     }},
    {{"--fit"}, nullptr, nullptr, "the drawing fitted to the sheet, as --scale fit", true,
     [](Choices& c, const std::string&, const char*) {
         c.scale = "fit";
         return Taken();
     }},
    {{"--units"}, nullptr, "mm|cm|m", "the drawing's unit (default: the one its header names, else mm)", true,
     [](Choices& c, const std::string&, const char* v) {
         static const struct
         {
             const char* name;
             double mm;
         } kUnits[] = {{"mm", 1}, {"cm", 10}, {"m", 1000}};
         for (const auto& unit : kUnits)
             if (std::strcmp(v, unit.name) == 0) {
                 c.options.mmPerUnit = unit.mm;
                 return Taken();
             }
         return Taken(Refusal{DXFRenderMessageId::UnitsTakes, {v}});
     }},
    {{"--margin"}, nullptr, "MM",
     "blank paper on every side (default: 20 at the left edge and 10\nelsewhere on a sheet, 5 around the "
     "drawing's own size)",
     true,
     [](Choices& c, const std::string& name, const char* v) {
         double mm;
         if (!Number(v, &mm))
             return Taken(Refusal{DXFRenderMessageId::TakesNumber, {name}});
         c.options.marginMm = mm;
         return Taken();
     }},
    {{"--dpi"}, nullptr, "N", "resolution of a PNG (default 150)", true,
     [](Choices& c, const std::string& name, const char* v) {
         if (!Number(v, &c.options.dpi))
             return Taken(Refusal{DXFRenderMessageId::TakesNumber, {name}});
         return Taken();
     }},
    {{"--colour"}, "--color", nullptr, "the screen colours instead of black", true,
     [](Choices& c, const std::string&, const char*) {
         c.options.screenColors = true;
         return Taken();
     }},
    {{"--outlines"}, nullptr, nullptr, "an SVG's letters as outlines instead of as text (needs cairo)", true,
     [](Choices& c, const std::string&, const char*) {
         c.options.svgOutlines = true;
         return Taken();
     }},
    {{"--placement"}, nullptr, nullptr, "also print the paper, the scale and the box drawn, as numbers", true,
     [](Choices& c, const std::string&, const char*) {
         c.placement = true;
         return Taken();
     }},
    {{"--lang"}, nullptr, "pl|en", "the language of its messages (default: the locale's, Polish or English)", true,
     [](Choices& c, const std::string&, const char* v) {
         if (std::strcmp(v, "pl") == 0)
             c.language = DXFRenderLanguage::Polish;
         else if (std::strcmp(v, "en") == 0)
             c.language = DXFRenderLanguage::English;
         else
             return Taken(Refusal{DXFRenderMessageId::LangTakes, {v}});
         return Taken();
     }},
    {{"-h", "--help"}, nullptr, nullptr, "this text", false, nullptr},
};

const char* const kFiles = "DRAWING.dxf PICTURE.pdf|.svg|.png...";

const char* const kAbout =
    "Renders a DXF drawing into PDF, SVG or PNG pictures as a plotter prints it (black, the pen width by\n"
    "colour index); the kind of each picture is its name's extension.\n";

const char* const kExits =
    "Exit codes: 0 every picture written; 1 a picture could not be made; 2 bad command line.\n"
    "Example: dxfrender --paper A3 --scale 1:50 plan.dxf plan.pdf plan.png\n";

// An option as the usage line or the help shows it: its names joined by between, then its value.
std::string Shown(const Option& o, const char* between)
{
    std::string shown = o.names[0];
    if (o.names[1])
        shown = shown + between + o.names[1];
    return o.value ? shown + " " + o.value : shown;
}

std::string UsageText()
{
    const std::string start = "usage: dxfrender ";
    std::string text = start, line;
    auto add = [&](const std::string& word) {
        if (!line.empty() && start.size() + line.size() + 1 + word.size() > 100) {
            text += line + "\n" + std::string(start.size(), ' ');
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    };
    for (const Option& o : kOptions)
        if (o.inUsage)
            add("[" + Shown(o, "|") + "]");
    add(kFiles);
    return text + line + "\n";
}

std::string HelpText()
{
    std::size_t width = 0;
    for (const Option& o : kOptions)
        width = std::max(width, Shown(o, ", ").size());
    const std::string indent(2 + width + 2, ' ');
    std::string text = UsageText() + "\n" + kAbout + "\n";
    for (const Option& o : kOptions) {
        const std::string shown = Shown(o, ", ");
        text += "  " + shown + std::string(width + 2 - shown.size(), ' ');
        for (const char* c = o.help; *c; ++c)
            text += *c == '\n' ? "\n" + indent : std::string(1, *c);
        text += "\n";
    }
    return text + "\n" + kExits;
}

const Option* Find(const std::string& name)
{
    for (const Option& o : kOptions)
        if (name == o.names[0] || (o.names[1] && name == o.names[1]) || (o.alias && name == o.alias))
            return &o;
    return nullptr;
}

int Usage(const Refusal& why, DXFRenderLanguage language)
{
    std::fprintf(stderr, "dxfrender: %s\n%s", DXFRenderMessageText(why.id, why.arguments, language).c_str(),
                 UsageText().c_str());
    return 2;
}

// "plan.pdf: A3 across, 1:50" in the language.
std::string PlacedText(const std::string& picture, const DXFRenderPlacement& p, DXFRenderLanguage language)
{
    std::string paper = DXFPaperName(p.paper);
    if (p.paper == DXFPaper::Drawing)
        paper = DXFRenderMessageText(DXFRenderMessageId::OwnSize, {}, language);
    else
        paper = DXFRenderMessageText(p.landscape ? DXFRenderMessageId::Across : DXFRenderMessageId::Upright, {paper}, language);
    std::string text = DXFRenderMessageText(DXFRenderMessageId::Placed,
                                            {picture, paper, DXFScaleText(p.unitsPerMm, p.mmPerUnit)}, language);
    if (p.ownSheet)
        text += DXFRenderMessageText(DXFRenderMessageId::OwnSheet, {}, language);
    if (p.unitAssumed)
        text += DXFRenderMessageText(DXFRenderMessageId::UnitAssumed, {}, language);
    return text;
}

}  // namespace

int main(int argc, char** argv)
{
    // Ended by a signal, the program leaves no temporary picture, and ends by that signal as the shell expects.
    dxf::RemoveUnpublishedOnSignals();
    Choices c;
    DXFRenderOptions& options = c.options;
    std::vector<std::string> files;
    // The first refusal is said once the whole line is read: a --lang after it still names its language.
    Taken refused;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const Option* o = Find(a);
        if (!o && a.size() > 1 && a[0] == '-') {
            if (!refused)
                refused = Refusal{DXFRenderMessageId::UnknownOption, {a}};
        } else if (!o) {
            files.push_back(a);
        } else if (!o->take) {
            if (refused)
                continue;
            std::printf("%s", HelpText().c_str());
            return 0;
        } else if (o->value && i + 1 >= argc) {
            if (!refused)
                refused = Refusal{DXFRenderMessageId::OptionTakes, {a, o->value}};
        } else {
            const Taken why = o->take(c, a, o->value ? argv[++i] : nullptr);
            if (why && !refused)
                refused = why;
        }
    }
    if (refused)
        return Usage(*refused, c.language);
    // Read after --units, which may come later on the line.
    if (c.scale == "fit") {
        options.unitsPerMm = 0;
    } else if (!c.scale.empty()) {
        double s = 0;
        if (!DXFScaleOf(c.scale.c_str(), options.mmPerUnit.value_or(1.0), &s))
            return Usage(Refusal{DXFRenderMessageId::ScaleTakes, {c.scale}}, c.language);
        // Without --units a standard scale waits for the unit each drawing names.
        if (!options.mmPerUnit && c.scale.find(':') != std::string::npos)
            options.paperPerTrue = 1.0 / s;
        else
            options.unitsPerMm = s;
    }
    if (files.size() < 2)
        return Usage(Refusal{DXFRenderMessageId::NeedsFiles, {}}, c.language);
    // The renderer's messages, in the language chosen; paths and texts are UTF-8 as given.
    const DXFRenderLanguage language = c.language;
    options.sink = [language](const DXFRenderMessage& m) {
        std::fprintf(stderr, "%s\n", m.Text(language).c_str());
        std::fflush(stderr);
    };
    int status = 0;
    for (std::size_t k = 1; k < files.size(); ++k) {
        DXFRenderPlacement p;
        if (!DXFRenderFile(files[0].c_str(), files[k].c_str(), options, &p)) {
            status = 1;
            continue;
        }
        std::printf("%s\n", PlacedText(files[k], p, language).c_str());
        if (c.placement)
            std::printf("placement %.17g %.17g %.17g %.17g %.17g box %.17g %.17g %.17g %.17g pen %g own %d\n", p.widthMm,
                        p.heightMm, p.unitsPerMm, p.left, p.bottom, p.x0, p.y0, p.x1, p.y1, p.penMm, p.ownSheet ? 1 : 0);
    }
    return status;
}

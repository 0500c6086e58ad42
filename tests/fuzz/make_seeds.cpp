// Writes the seed corpus of the API-sequence fuzzer: realistic call sequences, each one file.
// Usage: fuzz_make_seeds DIRECTORY (scripts/fuzz.sh --seeds rewrites tests/fuzz/corpus with it).
#include "fuzz_ops.h"

#include <cstdio>
#include <functional>
#include <string>

using namespace dxffuzz;

namespace {

using Build = std::function<void(Writer&)>;

// A true second puts the op on the second drawing, so it belongs in seeds that open with Byte(1)
// and two Drawing records. The writer comes back, so more ops can be chained.
Writer& Line(Writer& w, double x1, double y1, double x2, double y2, bool second = false)
{
    return w.Op(kLine, second).Number(x1).Number(y1).Number(x2).Number(y2);
}

// Uses kTextHeight, which carries its own height; kText has none and depends on an earlier
// kSetTextHeight. The calls follow the order of the operands, so moving one changes what the seed
// says.
Writer& Text(Writer& w, double x, double y, double height, const std::string& text, long h, long v, double rotation)
{
    return w.Op(kTextHeight).Number(x).Number(y).Number(height).Text(text).Long(h).Long(v).Number(rotation);
}

// Fixes the four values between offset and placement, so the seeds vary only the text, the two
// points, the side, the offset and the placement.
Writer& Dimension(Writer& w, const std::string& text, double x1, double y1, double x2, double y2, long side,
                  double offset, int placement)
{
    return w.Op(kDimensionLine)
        .Text(text).Number(x1).Number(y1).Number(x2).Number(y2).Long(side)
        .Number(offset).Number(0.18).Number(0.1).Number(0.18).Long(3).Long(placement);
}

// Gives the same eighteen texts by either of two routes: kTitleTexts directly, or kUtils, which
// needs a further byte to pick the operation before its operands.
void TitleTexts(Writer& w, Op op)
{
    // No count goes into the seed: the loop below writes exactly 18 texts. A shorter list would
    // leave null pointers at the end of the array. The escapes are code page 1250 bytes, such as
    // B3 for the Polish l with stroke.
    static const char* const texts[18] = {
        "BIURO PROJEKTOWE", "KONSTRUKCJI", "Budynek mieszkalny", "Segment A", "ul. D\xB3uga 5, Krak\xF3w",
        "Zbrojenie stropu", "mgr in\xBF.", "Jan", "Kowalski", "in\xBF.", "Anna", "Nowak", "12/2024",
        "PW", "2024-05-01", "1", "K-07", "1:50",
    };
    if (op == kUtils)
        w.Op(kUtils).Byte(kUTitleTexts);
    else
        w.Op(kTitleTexts);
    for (const char* t : texts)
        w.Text(t);
}

// Pairs a file name with the function that fills a Writer. The names must differ, since main
// writes each to its own file and a second use would overwrite the first.
const std::vector<std::pair<const char*, Build>>& Seeds()
{
    static const std::vector<std::pair<const char*, Build>> seeds = {
        {"empty_r2000", [](Writer& w) { w.Byte(0).Drawing(kPlaceFile, 1, "RYSUNEK", 7); }},
        {"empty_r14", [](Writer& w) { w.Byte(0).Drawing(kPlaceFile, 0, "0", 7); }},
        {"plan", [](Writer& w) {
             // The opening byte is 0 for one drawing and 1 for two, and as many Drawing records
             // follow: place, version (1 for R2000, 0 for R14), first layer and its colour.
             w.Byte(0).Drawing(kPlaceFile, 1, "RYSUNEK", 7);
             w.Op(kAddLayer).Text("WALLS").Long(1).Op(kAddLayer).Text("OSIE").Long(5);
             w.Op(kAddLineType).Long(5).Number(2.0).Op(kSetCurrentLineType).Long(5);
             w.Op(kSetCurrentLayer).Text("OSIE");
             Line(w, -1, 0, 13, 0);
             Line(w, 0, -1, 0, 9);
             // Undoes the axis settings before the walls are drawn, as current values stay until
             // changed. 256 is the DXF colour "by layer".
             w.Op(kSetCurrentLineType).Long(0).Op(kSetCurrentLayer).Text("WALLS").Op(kSetCurrentColor).Long(256);
             w.Op(kRectangle).Number(0).Number(0).Number(12).Number(8);
             // The hatch has to be set before the shapes it is meant for: the circle and the
             // polygon share this one, the ellipse gets 98, and the 0 after it ends hatching.
             w.Op(kSetCurrentHatch).Long(31).Number(0.5).Op(kSetCurrentHatchColor).Long(8);
             w.Op(kCircle).Number(3).Number(3).Number(0.5);
             w.Op(kPolygon).Points({6, 1, 9, 1, 9, 4, 7.5, 5, 6, 4});
             w.Op(kSetCurrentHatch).Long(98).Number(1.0);
             w.Op(kEllipse).Number(1).Number(7).Number(4).Number(5.5);
             w.Op(kSetCurrentHatch).Long(0).Number(1.0);
             w.Op(kArc).Number(8).Number(8).Number(10).Number(6).Number(0).Number(90);
             // The first arc's box is square, 2 by 2; this one is 3 wide and 1.5 high, so both
             // kinds of box are replayed.
             w.Op(kArc).Number(8).Number(7.5).Number(11).Number(6).Number(180).Number(270);
             w.Op(kPolyline).Points({0.5, 0.5, 2, 0.5, 2, 2}).Long(0);
             // The corners go in the zigzag order of a DXF SOLID: the third, (10, 2), lies above
             // the first and not next to the second.
             w.Op(kSolid).Number(10).Number(1).Number(11).Number(1).Number(10).Number(2).Number(11).Number(2);
             w.Op(kPoint).Number(6).Number(6);
             w.Op(kSetTextHeight).Number(0.25);
             w.Op(kText).Number(6).Number(-0.5).Text("RZUT PARTERU").Long(1).Long(3).Number(0);
             Text(w, 12.5, 4, 0.2, "O\x9C A", 0, 1, 90);
             w.Op(kHatchPolyline).Points({0, 8, 12, 8, 12, 8.3, 0, 8.3});
         }},
        {"blocks", [](Writer& w) {
             w.Byte(0).Drawing(kPlaceFile, 0, "RYSUNEK", 7);
             // The shapes up to kEndBlock belong to the block. They lie around the origin, so each
             // insert point below becomes the middle of a 0.4 by 0.4 column.
             w.Op(kBeginBlock).Text("SLUP");
             w.Op(kRectangle).Number(-0.2).Number(-0.2).Number(0.2).Number(0.2);
             Line(w, -0.2, -0.2, 0.2, 0.2);
             Line(w, -0.2, 0.2, 0.2, -0.2);
             w.Op(kEndBlock);
             for (int i = 0; i < 4; ++i)
                 w.Op(kInsertBlock).Text("SLUP").Number(3.0 * i).Number(0);
             // No block of this name is defined in the seed, so the insert asks for one that does
             // not exist.
             w.Op(kInsertBlock).Text("BRAK").Number(1).Number(1);
             w.Op(kBeginBlock).Text("OTWARTY");  // left open: never written
             w.Op(kCircle).Number(0).Number(0).Number(1);
         }},
        {"dimensions", [](Writer& w) {
             w.Byte(0).Drawing(kPlaceFile, 1, "WYMIARY", 3);
             Line(w, 0, 0, 6, 0);
             // The texts are 100 times the measured length: 6 gives 600, 0.125 gives 12.5, and the
             // slanting line from (0, 0) to (3, 3), about 4.243 long, gives 424.
             Dimension(w, "600", 0, 0, 6, 0, 0, 0.5, 0);
             Dimension(w, "250", 0, 0, 0, 2.5, 1, 0.5, 0);
             // This and the next call differ only in placement, 2 against 3, on a length of 0.125
             // that is shorter than the fixed sizes of 0.18.
             Dimension(w, "12.5", 6, 0, 6.125, 0, 0, 0.8, 2);
             Dimension(w, "12.5", 6, 0, 6.125, 0, 0, 0.8, 3);
             Dimension(w, "7", 0, 3, 0.07, 3, 0, 0.3, 5);
             Dimension(w, "424", 0, 0, 3, 3, 1, 0.4, 1);
             Dimension(w, "abc", 0, 0, 3, 3, 1, 0.4, 1);  // no number: nothing drawn
         }},
        {"title_block", [](Writer& w) {
             w.Byte(0).Drawing(kPlaceFile, 1, "RAMKA", 7);
             TitleTexts(w, kTitleTexts);
             w.Op(kTitleBlock).Number(30).Number(6).Number(1);
             // 42 by 29.7 is an A3 sheet in centimetres.
             w.Op(kRectangle).Number(0).Number(0).Number(42).Number(29.7);
         }},
        {"profile_schedule", [](Writer& w) {
             w.Byte(0).Drawing(kPlaceFile, 0, "STAL", 7);
             w.Op(kProfileRow).Long(4).Text("HEB 200").Number(3500).Number(61.3).Text("St3S").Text("s\xB3upy");
             w.Op(kProfileRow).Long(2).Text("IPE 300").Number(6000).Number(42.2).Text("18G2").Text("");
             // The literal is split because a hex escape takes every hex digit after it: without
             // the break the e of "enia" would be read as part of \xBF.
             w.Op(kProfileRow).Long(12).Text("L 50x5").Number(1200).Number(3.77).Text("St3S").Text("st\xEA\xBF""enia");
             w.Op(kProfileSchedule).Number(0).Number(0).Text("Klasa konstrukcji: 2").Number(1);
             // The rows are cleared first, so this schedule is asked for with none, and with an
             // empty heading.
             w.Op(kProfileClear).Op(kProfileSchedule).Number(20).Number(0).Text("").Number(0.5);
         }},
        {"reinforcement_schedule", [](Writer& w) {
             w.Byte(0).Drawing(kPlaceFile, 1, "ZBROJENIE", 7);
             w.Op(kBarRow).Number(12).Number(350).Long(8).Text("A-IIIN");
             w.Op(kBarRow).Number(16).Number(420).Long(4).Text("A-IIIN");
             w.Op(kBarRow).Number(6).Number(120).Long(30).Text("St0S");
             w.Op(kBarRow).Number(8).Number(95).Long(24).Text("A-0");
             // Diameter 12 of A-IIIN comes a second time, after other diameters and grades, so the
             // rows are neither sorted nor unique.
             w.Op(kBarRow).Number(12).Number(180).Long(2).Text("A-IIIN");
             w.Op(kBarRow).Number(20).Number(600).Long(2).Text("RB500W");
             w.Op(kBarSchedule).Number(0).Number(0).Text("Beton C25/30").Number(1).Long(1).Long(4);
             // No kBarClear stands between the first two schedules: this row joins the six already
             // given. Only the third schedule follows a clear.
             w.Op(kBarRow).Number(10).Number(100).Long(1).Text("34GS");  // a fourth grade
             w.Op(kBarSchedule).Number(0).Number(-20).Text("C30/37").Number(1).Long(0).Long(1);
             w.Op(kBarClear).Op(kBarSchedule).Number(30).Number(0).Text("").Number(2).Long(1).Long(1);
         }},
        {"two_drawings", [](Writer& w) {
             // The two drawings differ in version, so calls that alternate between them also
             // alternate between the two formats.
             w.Byte(1).Drawing(kPlaceFile, 1, "A", 7).Drawing(kPlaceFile, 0, "B", 2);
             for (int i = 0; i < 6; ++i) {
                 Line(w, i, 0, i, 5, i % 2 == 1);
                 // The styles go the opposite way to the lines: for i = 1 the line is for the
                 // second drawing and OPIS1 for the first.
                 w.Op(kAddStyle, i % 2 == 0).Text("OPIS" + std::to_string(i)).Long(6 + i);
             }
             // OPIS1 was added to the first drawing only, since 1 is odd, so the second is asked
             // for a style it was not given. The text after it then follows that request.
             w.Op(kSetCurrentStyle, true).Text("OPIS1");
             w.Op(kText, true).Number(0).Number(0).Text("drugi").Long(0).Long(4).Number(0);
             Dimension(w, "500", 0, 0, 5, 0, 0, 0.5, 0);
         }},
        {"non_finite", [](Writer& w) {
             // Both values are taken by their position in the table, so reordering SpecialNumbers
             // changes what this seed holds without any error.
             const double nan = SpecialNumbers()[27], inf = SpecialNumbers()[29];
             w.Byte(0).Drawing(kPlaceFile, 1, "RYSUNEK", 7);
             // A plain line follows the one with a NaN, so the seed also covers drawing on after a
             // number that is not finite.
             Line(w, 0, 0, nan, 1);
             Line(w, 0, 0, 1, 1);
             w.Op(kCircle).Number(0).Number(0).Number(inf);
             // The height is read back at once, and the text below carries no height of its own,
             // so it comes after this setting.
             w.Op(kSetTextHeight).Number(nan).Op(kGetTextHeight);
             w.Op(kText).Number(1).Number(1).Text("wysoko\x9C\xE6").Long(1).Long(1).Number(0);
             w.Op(kSetCurrentHatch).Long(31).Number(inf);
             w.Op(kRectangle).Number(0).Number(0).Number(2).Number(2);
             w.Op(kSetCurrentHatch).Long(31).Number(1e308);
             w.Op(kRectangle).Number(3).Number(0).Number(5).Number(2);
             // Each corner is finite, but the width is not: 1e308 - (-1e308) is 2e308, past the
             // largest double of about 1.8e308.
             w.Op(kEllipse).Number(-1e308).Number(1e308).Number(1e308).Number(-1e308);
             w.Op(kArc).Number(-1e308).Number(1).Number(1e308).Number(0).Number(0).Number(90);
             w.Op(kAddLineType).Long(7).Number(1e308);
             // 4.9e-324 is the smallest positive double, here beside coordinates near the largest.
             w.Op(kPolyline).Points({0, 0, 1e308, 1e308, -1e308, 4.9e-324}).Long(1);
             // The text is a number in form, yet too large for a double, unlike "abc" in the
             // dimensions seed.
             Dimension(w, "1e400", 0, 0, 1e308, 0, 0, 1e308, 0);
             w.Op(kTitleBlock).Number(0).Number(0).Number(1e308);
         }},
        {"many_styles", [](Writer& w) {
             w.Byte(0).Drawing(kPlaceFile, 1, "RYSUNEK", 7);
             // The numbers run from 6 to 22 and start again: i = 16 gives 22 and i = 17 gives 6,
             // while each name is new.
             for (int i = 0; i < 300; ++i)
                 w.Op(kAddStyle).Text("S" + std::to_string(i)).Long(6 + i % 17);
             Line(w, 0, 0, 1, 1);
         }},
        {"huge_strings", [](Writer& w) {
             // A DXF file separates codes and values by line ends, so a line break inside a name
             // would shift every pair after it if it were written as it stands.
             w.Byte(0).Drawing(kPlaceFile, 0, "WARSTWA\r\nDRUGA", 7);
             w.Op(kAddLayer).Huge('\xB3', true).Long(2);
             // The layer added above is made of another letter, so this long name is not one the
             // seed has added.
             w.Op(kSetCurrentLayer).Huge('L', false);
             w.Op(kText).Number(0).Number(0).Huge('x', true).Long(2).Long(3).Number(30);
             w.Op(kBeginBlock).Text("").Op(kPoint).Number(1).Number(1).Op(kEndBlock);
             w.Op(kInsertBlock).Text("").Number(0).Number(0);
             w.Op(kAddStyle).Text("\t\xA5\xCA\r").Long(99);
         }},
        {"host_utils", [](Writer& w) {
             w.Byte(0).Drawing(kPlaceFile, 1, "TABELE", 7);
             // The title texts, title block and schedules of the earlier seeds are asked for again
             // here, through kUtils.
             TitleTexts(w, kUtils);
             w.Op(kUtils).Byte(kUTitleBlock).Number(0).Number(0).Number(0.5);
             w.Op(kUtils).Byte(kUUnitMass).Number(12).Op(kUtils).Byte(kUUnitMass).Number(7);
             w.Op(kUtils).Byte(kUSmooth).Text("st0s").Op(kUtils).Byte(kUSmooth).Text("A-IIIN");
             // The values are out of order, with a repeated 3 and a negative number; the byte
             // after them matches their count of five.
             w.Op(kUtils).Byte(kUSort).Points({5, 3, 3, -1, 8}).Byte(5);
             w.Op(kUtils).Byte(kUBarRow).Number(10).Number(250).Long(6).Text("A-IIIN");
             w.Op(kUtils).Byte(kUBarSchedule).Number(10).Number(0).Text("C20/25").Number(1).Long(0).Long(1);
             w.Op(kUtils).Byte(kUProfileRow).Long(1).Text("RK 100x5").Number(2000).Number(14.4).Text("St3S").Text("");
             w.Op(kUtils).Byte(kUProfileSchedule).Number(0).Number(-10).Text("Klasa 1").Number(1);
             w.Op(kUtils).Byte(kUDelete);
             w.Op(kRotAngle).Number(0).Number(0).Number(1).Number(1).Op(kRotate).Number(2).Number(3);
         }},
        // Findings of the fuzzer, kept as seeds so that every run replays them.
        {"finding_hatch_box_overflow", [](Writer& w) {
             // The box of a hatch around a huge ellipse or circle squared its axes and overflowed.
             w.Byte(0).Drawing(kPlaceFile, 1, "RYSUNEK", 7);
             w.Op(kSetCurrentHatch).Long(1).Number(1.0);
             w.Op(kEllipse).Number(-1e308).Number(1e308).Number(0).Number(0);
             w.Op(kCircle).Number(0).Number(0).Number(1e308);
             // The far edge, 1e308 + 5e307 = 1.5e308, is still a finite double, but the square of
             // the radius, 2.5e615, is not. The circle before it already overflows in its
             // diameter, 2e308.
             w.Op(kCircle).Number(1e308).Number(0).Number(5e307);
         }},
        {"finding_hatch_scale_of_another_pattern", [](Writer& w) {
             // A scale accepted for one pattern stayed when a refused scale changed the pattern.
             w.Byte(0).Drawing(kPlaceFile, 0, "RYSUNEK", 7);
             w.Op(kSetCurrentHatch).Long(1).Number(1e308);
             w.Op(kSetCurrentHatch).Long(37).Number(-DBL_MAX);
             // A shape has to follow the two settings: without it no hatch would be drawn with the
             // scale they leave behind.
             w.Op(kRectangle).Number(0).Number(0).Number(2).Number(2);
         }},
        {"names_that_meet", [](Writer& w) {
             w.Byte(0).Drawing(kPlaceFile, 1, "0", 3);  // the first layer is layer 0
             // These names differ only in case, the next two only in a character that DXF symbol
             // names may not hold. Each pair could become one name in the file.
             w.Op(kAddLayer).Text("Osie").Long(1).Op(kAddLayer).Text("OSIE").Long(2);
             w.Op(kAddLayer).Text("A/B").Long(1).Op(kAddLayer).Text("A:B").Long(2);
             w.Op(kAddStyle).Text("Pret").Long(6).Op(kAddStyle).Text("PRET").Long(7);
             // "osie" is a third spelling, equal to neither layer name letter for letter.
             w.Op(kSetCurrentStyle).Text("PRET").Op(kSetCurrentLayer).Text("osie");
             // Bytes 81 and 98 have no character in code page 1250, nor has the 90 in the
             // dimension text below. The literal is split because b is a hex digit.
             Text(w, 0, 0, 2.5, "a\x81""b\x98", 0, 4, 0);
             for (const char* name : {"X/1", "X:1", "Blok", "BLOK"}) {
                 // Each block is closed and inserted before the next name comes, so the second of
                 // a pair meets a first that is already in use.
                 w.Op(kBeginBlock).Text(name);
                 Line(w, 0, 0, 1, 1);
                 w.Op(kEndBlock);
                 w.Op(kInsertBlock).Text(name).Number(2).Number(2);
             }
             Dimension(w, "120\x90", 0, 0, 1.2, 0, 0, 0.5, 0);
         }},
        {"faults", [](Writer& w) {
             // Both drawings are open on one file at the same time.
             w.Byte(1).Drawing(kPlaceFile, 1, "RYSUNEK", 7).Drawing(kPlaceSameFile, 1, "RYSUNEK", 7);
             Line(w, 0, 0, 1, 1);
             Line(w, 0, 0, 2, 2, true);
             // kRenew takes a Drawing record as its operand and puts a new drawing in place of the
             // one named by the flag. The line after it draws on a drawing whose folder is
             // missing.
             w.Op(kRenew, true).Drawing(kPlaceMissingDir, 0, "X", 1);
             Line(w, 0, 0, 3, 3, true);
             w.Op(kRenew, true).Drawing(kPlaceDirectory, 0, "X", 1);
             w.Op(kRenew, true).Drawing(kPlaceDefault, 0, "X", 1);
             w.Op(kTitleBlock, true).Number(0).Number(0).Number(1);
             w.Op(kRenew).Drawing(kPlaceFile, 0, "NOWY", 7);
             // The last value given differs: this drawing ends on 1, while the renewed one below
             // is left at 0.
             w.Op(kWillBeDrawn).Long(0).Op(kWillBeDrawn).Long(1);
             w.Op(kRenew).Drawing(kPlaceFile, 1, "WYLACZONY", 7);
             w.Op(kWillBeDrawn).Long(0);
         }},
    };
    return seeds;
}

}  // namespace

// Fills a fresh Writer for each seed and writes its bytes under the seed's name. The folder must
// exist, as fopen makes none. The first failure ends the run with 1, and files written before it
// stay.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
        return 2;
    }
    for (const auto& seed : Seeds()) {
        Writer w;
        seed.second(w);
        std::string path = std::string(argv[1]) + "/" + seed.first;
        FILE* f = std::fopen(path.c_str(), "wb");
        // The test for a null file comes first, so fwrite is reached only with an open one; a
        // short write counts as a failure too.
        if (!f || std::fwrite(w.Bytes().data(), 1, w.Bytes().size(), f) != w.Bytes().size()) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        std::fclose(f);
    }
    return 0;
}

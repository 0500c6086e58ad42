// The C interface: the schedules' plans as JSON text, and the schedules' number and row count.
#include "capi/CApiDrawing.h"

#include "CDXFSchedulePlan.h"
#include "DXFCodePage.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

using dxfc::Cp1250;
using dxfc::Guard;

namespace {

// JSON text written value by value; the commas between the values of an array or object come by themselves.
class Json
{
public:
    // The name goes in unescaped, so it must hold no quote, backslash or control character.
    // Setting m_fresh again keeps a comma from coming between the colon and the value.
    Json& Key(const char* name)
    {
        Comma();
        m_text += '"';
        m_text += name;
        m_text += "\":";
        m_fresh = true;
        return *this;
    }
    // An array or object is itself a value of whatever holds it, so it takes its comma before the
    // bracket: the second row of an array starts with ",{". The first item inside then gets none.
    Json& Open(char bracket)
    {
        Comma();
        m_text += bracket;
        m_fresh = true;
        return *this;
    }
    // Clearing m_fresh matters for an empty array: after Open('[') it is still true, and the next
    // key would follow "]" without a comma. Brackets are not matched against each other, so the
    // caller has to balance them.
    Json& Close(char bracket)
    {
        m_text += bracket;
        m_fresh = false;
        return *this;
    }
    Json& Number(double value)
    {
        Comma();
        // Numbers of the C locale whatever the host's: a non-finite one, which JSON lacks, is null.
        if (!std::isfinite(value)) {
            m_text += "null";
            return *this;
        }
        char digits[40];
        // Seventeen significant digits let a reader get the very same double back. The longest
        // such text, like -1.2345678901234567e-308, has 24 characters, well inside the buffer.
        const int n = std::snprintf(digits, sizeof digits, "%.17g", value);
        std::string text(digits, n > 0 ? static_cast<std::size_t>(n) : 0);
        // snprintf uses the decimal mark of the host's locale: 1.5 may come out as 1,5, which an
        // array would hold as two values. The mark can be longer than one byte, hence the
        // replacement by its length.
        const char* point = std::localeconv()->decimal_point;
        if (point && *point && std::strcmp(point, ".") != 0) {
            const std::string::size_type at = text.find(point);
            if (at != std::string::npos)
                text.replace(at, std::strlen(point), ".");
        }
        m_text += text;
        return *this;
    }
    Json& Integer(int value)
    {
        Comma();
        m_text += std::to_string(value);
        return *this;
    }
    Json& Boolean(bool value)
    {
        Comma();
        m_text += value ? "true" : "false";
        return *this;
    }
    // For fixed names only, since nothing is escaped; a drawing's texts go through Text.
    Json& Word(const char* word)
    {
        Comma();
        m_text += '"';
        m_text += word;
        m_text += '"';
        return *this;
    }
    // A text of code page 1250, in UTF-8 with what JSON escapes escaped.
    Json& Text(const dxf::CString& cp1250)
    {
        Comma();
        m_text += '"';
        for (const char c : DXFDxfTextToUtf8(cp1250.GetString())) {
            // A signed char would make the UTF-8 bytes from 0x80 up negative, and the test below
            // would take them for control characters. As unsigned they pass through unchanged.
            const unsigned char u = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                m_text += '\\';
                m_text += c;
            } else if (u < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
                m_text += escaped;
            } else {
                m_text += c;
            }
        }
        m_text += '"';
        return *this;
    }
    const std::string& Result() const { return m_text; }

private:
    // A value after another in the same array or object gets its comma; one after a key or a bracket none.
    void Comma()
    {
        if (!m_fresh && !m_text.empty())
            m_text += ',';
        m_fresh = false;
    }

    std::string m_text;
    bool m_fresh = true;
};

// The names of the plan's enumerations, in their order.
const char* const kPositionNames[] = {"centre", "left", "right"};  // by CDXFReinforcementPlan::Position
// Indexed by the fault's value with no range check, so a new fault needs its name here, at the
// same place.
const char* const kFaultNames[] = {"no_unit_mass", "too_many_diameters", "grade_case_only",
                                   "duplicate_mark"};  // by CDXFBarFault

std::string ProfileJson(const CDXFProfilePlan& plan)
{
    Json json;
    json.Open('{').Key("rows").Open('[');
    // The plan counts rows from 1 and the JSON array from 0: row 1 is rows[0].
    for (int i = 1; i <= plan.Rows(); ++i)
        json.Open('{').Key("metres").Number(plan.RowMetres(i)).Key("weight").Number(plan.RowWeight(i)).Close('}');
    json.Close(']');
    json.Key("total").Number(plan.Total()).Key("allowance").Number(plan.Allowance());
    json.Key("with_allowance").Number(plan.WithAllowance());
    json.Key("materials").Text(plan.MaterialList()).Key("title").Text(plan.Title());
    return json.Close('}').Result();
}

std::string ReinforcementJson(const CDXFReinforcementPlan& plan)
{
    Json json;
    json.Open('{').Key("grades").Open('[');
    for (int g = 1; g <= plan.Grades(); ++g) {
        json.Open('{').Key("name").Text(plan.Grade(g)).Key("smooth").Boolean(plan.IsSmooth(g));
        json.Key("position").Word(kPositionNames[plan.PositionOf(g)]).Key("columns").Open('[');
        for (int j = 1; j <= plan.DiametersOf(g); ++j)
            json.Open('{')
                .Key("diameter").Number(plan.Diameter(g, j))
                .Key("metres").Number(plan.Metres(g, j))
                .Key("unit_mass").Number(plan.UnitMassOf(g, j))
                .Key("mass").Number(plan.Mass(g, j))
                .Close('}');
        json.Close(']').Key("mass").Number(plan.GradeMass(g)).Key("elements_mass").Number(plan.ElementsMass(g));
        // The width comes from ColumnsOf, while the columns array above runs to DiametersOf, so
        // the array's length does not stand in for it.
        json.Key("width").Integer(plan.ColumnsOf(g));
        json.Close('}');
    }
    json.Close(']');
    json.Key("per_element").Boolean(plan.PerElement()).Key("elements").Integer(plan.Elements());
    json.Key("smooth_mass").Number(plan.SteelMass(true)).Key("ribbed_mass").Number(plan.SteelMass(false));
    json.Key("total_mass").Number(plan.TotalMass());
    json.Key("split").Boolean(plan.Split()).Key("steel_list").Text(plan.SteelList()).Key("title").Text(plan.Title());
    json.Key("rows").Open('[');
    for (int i = 1; i <= plan.Rows(); ++i)
        json.Open('{')
            .Key("group").Integer(plan.GroupOf(i))
            .Key("column").Integer(plan.ColumnOf(i))
            .Key("metres").Number(plan.RowMetres(i))
            .Key("mass").Number(plan.RowMass(i))
            .Key("mark").Text(plan.MarkText(i))
            .Close('}');
    json.Close(']').Key("notes").Open('[');
    for (const CDXFBarNote& note : plan.Notes())
        json.Open('{')
            .Key("fault").Word(kFaultNames[static_cast<int>(note.fault)])
            .Key("row").Integer(note.row)
            .Key("other").Integer(note.other)
            .Close('}');
    json.Close(']').Key("overflow").Boolean(plan.Overflow());
    return json.Close('}').Result();
}

// A getter's start: an empty text in the buffer until the call fills it.
void Clear(char* buffer, size_t size)
{
    // The getters call this ahead of Guard, so the host finds an empty string if the guarded work
    // never fills the buffer. A size of 0 has no room even for the terminator, so nothing is
    // written then.
    if (buffer && size > 0)
        buffer[0] = '\0';
}

}  // namespace

void DXF_CALL dxf_wprowadz_numer_wykazu_stali_profilowej(dxf_drawing* drawing, const char* number)
{
    Guard(drawing, [&](dxf_drawing& d) { d.drawing.WprowadzNumerWykazuStaliProfilowej(Cp1250(d, number)); });
}

// The plan and its JSON are built anew on every call, so the text's length can differ between two
// calls if the schedule was changed in between.
size_t DXF_CALL dxf_plan_wykazu_stali_profilowej(dxf_drawing* drawing, char* buffer, size_t size)
{
    Clear(buffer, size);
    return Guard(drawing, size_t{0}, [&](dxf_drawing& d) {
        return dxfc::FillUtf8(ProfileJson(d.drawing.PlanWykazuStaliProfilowej()), buffer, size);
    });
}

size_t DXF_CALL dxf_plan_wykazu_stali_zbrojeniowej(dxf_drawing* drawing, int a, int b, char* buffer, size_t size)
{
    Clear(buffer, size);
    return Guard(drawing, size_t{0}, [&](dxf_drawing& d) {
        return dxfc::FillUtf8(ReinforcementJson(d.drawing.PlanWykazuStaliZbrojeniowej(a, b)), buffer, size);
    });
}

// Reads the size of the table itself and builds no plan, so it needs neither a nor b.
int DXF_CALL dxf_wiersze_stali_zbrojeniowej(dxf_drawing* drawing)
{
    return Guard(drawing, 0, [](dxf_drawing& d) {
        return static_cast<int>(d.drawing.WierszeStaliZbrojeniowej().Rows().size());
    });
}

/*
 * Walks a table of rows in order, skips those whose When does not fit the writer's version flag,
 * and passes the rest to the writer as a code line followed by a value line. Constant rows carry
 * their value; slot rows carry an index into the caller's arrays, which must reach that far.
 */
#include "writer/CDXFGroupTable.h"

namespace dxf {

bool Applies(When when, int version)
{
    switch (when) {
    case When::Always: return true;
    case When::R2000: return version == 1;
    // Flag 0 meets both this and Flag0; flag 2 meets both this and FlagOther.
    case When::R14: return version != 1;
    case When::Flag0: return version == 0;
    case When::FlagOther: return version != 0 && version != 1;
    }
    return false;
}

void WriteGroups(CDXFWriter& w, const Group* rows, std::size_t count, const double* slots, const CString* strings)
{
    int version = w.GetVersion();
    for (std::size_t i = 0; i < count; ++i) {
        const Group& g = rows[i];
        if (!Applies(g.when, version))
            continue;
        switch (g.kind) {
        case Kind::String:
            w.WriteCode(g.code);
            w.WriteString(g.text);
            break;
        case Kind::Int:
            w.WriteCode(g.code);
            w.WriteInt(static_cast<long>(g.number));
            break;
        case Kind::Real:
            w.WriteCode(g.code);
            w.WriteReal(g.number);
            break;
        case Kind::NewHandle:
            // The writer puts out the code itself here and takes the number, so a skipped row uses
            // up no handle.
            w.WriteNewHandle(g.code);
            break;
        case Kind::IntSlot:
            w.WriteCode(g.code);
            w.WriteInt(static_cast<long>(slots[static_cast<int>(g.number)]));
            break;
        case Kind::RealSlot:
            w.WriteCode(g.code);
            w.WriteReal(slots[static_cast<int>(g.number)]);
            break;
        case Kind::StringSlot:
            w.WriteCode(g.code);
            w.WriteString(strings[static_cast<int>(g.number)]);
            break;
        }
    }
}

}  // namespace dxf

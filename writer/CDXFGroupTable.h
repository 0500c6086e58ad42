// Fixed parts of the file as data: a table of groups that one loop writes.
#pragma once

#include "writer/CDXFWriter.h"

#include <cstddef>

namespace dxf {

/// Which files a row belongs to, by the version flag.
enum class When : unsigned char
{
    Always,
    R2000,     // version flag 1
    R14,       // any version flag but 1
    Flag0,     // version flag 0 exactly
    FlagOther  // neither 0 nor 1
};

/// How the value of a row is written.
enum class Kind : unsigned char
{
    String,      // text
    Int,         // number, written as "%6d"
    Real,        // number, written as "%10lf"
    NewHandle,   // a new counter handle as a string
    IntSlot,     // slots[index] written as "%6d"
    RealSlot,    // slots[index] written as "%10lf"
    StringSlot   // strings[index]
};

/// One group: code, value kind, when written, and its constant (text or number) or slot index.
struct Group
{
    int code;
    Kind kind;
    const char* text;
    double number;
    When when;
};

constexpr Group Str(int code, const char* text, When when = When::Always) { return {code, Kind::String, text, 0, when}; }
constexpr Group Int(int code, long value, When when = When::Always) { return {code, Kind::Int, nullptr, static_cast<double>(value), when}; }
constexpr Group Real(int code, double value, When when = When::Always) { return {code, Kind::Real, nullptr, value, when}; }
constexpr Group Handle(int code = 5, When when = When::Always) { return {code, Kind::NewHandle, nullptr, 0, when}; }
constexpr Group IntSlot(int code, int slot, When when = When::Always) { return {code, Kind::IntSlot, nullptr, static_cast<double>(slot), when}; }
constexpr Group RealSlot(int code, int slot, When when = When::Always) { return {code, Kind::RealSlot, nullptr, static_cast<double>(slot), when}; }
constexpr Group StrSlot(int code, int slot, When when = When::Always) { return {code, Kind::StringSlot, nullptr, static_cast<double>(slot), when}; }

/// Returns true when a row of this kind is written for the version flag.
bool Applies(When when, int version);

/// Writes the rows that apply to the writer's version, in order. Slots give the values of the slot rows.
void WriteGroups(CDXFWriter& w, const Group* rows, std::size_t count,
                 const double* slots = nullptr, const CString* strings = nullptr);

template <std::size_t N>
void WriteGroups(CDXFWriter& w, const Group (&rows)[N], const double* slots = nullptr, const CString* strings = nullptr)
{
    WriteGroups(w, rows, N, slots, strings);
}

}  // namespace dxf

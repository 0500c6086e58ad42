// What a command asks for, as its options are written, and the sheet it makes of them: one reading for
// the command line and the web page, so that both say the same of the same list.
#pragma once

#include "Schedules.h"

#include <string>
#include <vector>

namespace dxfsheet {

/// A command and its options as text, before any is checked.
struct CommandRequest
{
    std::string kind;   // "rebar", "profiles" or "sheet"; "" to recognise it from the input
    std::string input;  // the list, or the sheet description
    std::string sheet;  // of a spreadsheet; "" for the first that holds a list
    std::string encoding;
    std::string at = "0,0";
    std::string scale = "1";
    std::string concrete;
    std::string elements = "1";
    std::string structureClass;
    std::string number;  // of the profile schedule
    bool r14 = false;
    bool strict = false;
    bool total = false;  // the mass of every grade together under the reinforcement schedule
    bool tableUnitMasses = false;  // the printed tables' two-decimal unit masses
    std::string templatePath;  // the office's sheet (a DXF file); "" for the title block of the tables' own
    std::vector<std::string> fields;  // the title block's texts, each NAME=TEXT
    RowWatcher watcher;  // told of each row of the list as it is read
    HeaderWatcher headerWatcher;  // told of the header its columns were found by
};

/// Returns the sheet a command draws: reads and checks its input and options. Throws UsageError for a
/// bad option value, InputError for bad input; what may be a mistake goes to warnings.
Sheet BuildSheet(const CommandRequest& request, Warnings& warnings);

}  // namespace dxfsheet

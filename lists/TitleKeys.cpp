/*
 * Holds the 18 title field keys in a fixed order; with an entry removed but the bound kept, the
 * last pointer would be null.
 */
#include "Schedules.h"

namespace dxfsheet {

const char* const kTitleFields[18] = {
    "design_unit_1",       "design_unit_2",    "subject",        "object",
    "address",             "drawing_title",    "designer_title", "designer_first_name",
    "designer_surname",    "checker_title",    "checker_first_name", "checker_surname",
    "order_number",        "phase",            "date",           "issue",
    "drawing_number",      "scale",
};

}  // namespace dxfsheet

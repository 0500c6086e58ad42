// The cells of a workbook the page opened, handed to the command line's reading of spreadsheets.
#pragma once

#include "Json.h"

namespace dxfsheet {

/// Keeps the workbook the page read (its JSON model) for the next ReadSpreadsheet, or forgets it (nullptr).
void SetWorkbookCells(const JsonNode* workbook, const JsonDocument& request);

}  // namespace dxfsheet

// The title block's eighteen texts by name: the one table that a sheet description's fields, the import's
// tags and placeholders, dxfsheet's help and the web page's inputs are all taken from.
#pragma once

#include "DXFExport.h"

/// One text of the title block.
struct DXFTitleField
{
    const char* key;      ///< its name in a sheet description and in a template's tag: "drawing_title"
    const char* polish;   ///< its label, in code page 1250: "Tytu\xB3 rysunku"
    const char* english;  ///< its label in English: "Drawing title"
    const char* aliases;  ///< the Polish names a template's tag may give it, folded, '|' between them
};

/// The number of the title block's texts.
constexpr int kDXFTitleFieldCount = 18;

/// Returns the title block's texts in the order the title block's data takes them (design unit 1 first,
/// the scale last); kDXFTitleFieldCount of them.
DXFDRAWING_API const DXFTitleField* DXFTitleFields();

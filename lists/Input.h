// Where a value came from, the error that names it, and the checks every text and number of the input
// goes through before it reaches a drawing.
#pragma once

#include "CodePage.h"
#include "Errors.h"
#include "Files.h"
#include "Folding.h"
#include "Locations.h"
#include "Message.h"
#include "Numbers.h"
#include "Utf8.h"
#include "Warnings.h"
#include "dxfdrawing.h"

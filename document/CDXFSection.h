// Base of the six sections; the base writes nothing.
#pragma once

#include "writer/CDXFItem.h"

class CDXFSection : public CDXFItem
{
};

// The OBJECTS section: the fixed tree of dictionaries, the multiline style and, in release 2000, the layouts.
#pragma once

#include "document/CDXFSection.h"

class CDXFObjectsSection : public CDXFSection
{
public:
    void Write(CDXFWriter& w) override;
};

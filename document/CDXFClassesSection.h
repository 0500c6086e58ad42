// The CLASSES section: a fixed list of 24 CLASS records, the same in every file.
#pragma once

#include "document/CDXFSection.h"

namespace dxf {
/// The contact address that ends the application names of the four Express Tools classes
/// (WIPEOUT, WIPEOUTVARIABLES, RTEXT, ARCALIGNEDTEXT); one setting for all four.
extern const char* const kExpressToolsContact;
}

class CDXFClassesSection : public CDXFSection
{
public:
    void Write(CDXFWriter& w) override;
};

// The APPID table: the one registered application "ACAD".
#pragma once

#include "CDXFTable.h"

class CDXFAppIdTable : public CDXFTable
{
public:
    void Write(CDXFWriter& w) override;
};

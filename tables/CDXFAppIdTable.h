// The APPID table: the one registered application "ACAD".
#pragma once

#include "tables/CDXFTable.h"

class CDXFAppIdTable : public CDXFTable
{
public:
    void Write(CDXFWriter& w) override;
};

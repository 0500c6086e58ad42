// dxfdrawing: the one header a host includes.
#pragma once

#include "DXFArray.h"
#include "DXFCodePage.h"
#include "DXFMap.h"
#include "DXFMessage.h"
#include "DXFMessageBox.h"
#include "DXFString.h"
#include "CDXFDoublePoint.h"
#include "CDXFDrawing.h"
#include "CDXFUtils.h"
#include "DXFTitleFields.h"

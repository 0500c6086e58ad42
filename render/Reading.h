// The reader tier (reader/) under the names the renderer draws with.
#pragma once

#include "Limits.h"
#include "reader/RecordReader.h"
#include "reader/Tables.h"

namespace dxfrender {

using dxfread::Block;
using dxfread::EachEntity;
using dxfread::Group;
using dxfread::Inherit;
using dxfread::Key;
using dxfread::Layer;
using dxfread::Look;
using dxfread::ParseInt;
using dxfread::ParseReal;
using dxfread::Point;
using dxfread::Record;
using dxfread::RecordReader;
using dxfread::Style;
using dxfread::Tables;

}  // namespace dxfrender

#pragma once
#include "engine/graphic/image/image.hpp"

/// A chart: a red bar sweeps along labelled axes, and what the canvas held fades behind it.
void bgp_graph(Image& dst, int frame);

#pragma once
/// Chains of points joined by curves or lines.
#include "engine/graphic/image/image.hpp"

/// A white curve along drifting points.
void bgp_spline(Image& dst, int frame);
/// A shorter, blocky red one.
void bgp_spline_zoom(Image& dst, int frame);
/// Drifting points joined by straight lines.
void bgp_bounding_lines(Image& dst, int frame);
/// A curve along labelled points that jump with the bits of the frame number.
void bgp_trajectory(Image& dst, int frame);

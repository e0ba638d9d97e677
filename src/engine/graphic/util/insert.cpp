#include "engine/graphic/util/insert.hpp"

#include "engine/graphic/util/blend-dispatch.hpp"
#include "engine/graphic/util/simd.hpp"
#include "util/log.hpp"

namespace {

/// The pixels that a source covers in a destination, after clipping.
struct Overlap {
  Pal8* dst = nullptr;
  const Pal8* color = nullptr;
  const Pal8* mask = nullptr; ///< set for sprites only
  int dst_pitch = 0;
  int src_pitch = 0;
  int width = 0;
  int height = 0;
};

Overlap find_overlap(Image& dst, const Image& src, const Image* mask, Vec pos) {
  // Tested as floats, which turns away NaN and whatever would overflow an int.
  const bool near = std::abs(pos.x) <= Image::max_side && std::abs(pos.y) <= Image::max_side;
  if (!near)
    return {};
  const int x = static_cast<int>(std::floor(pos.x));
  const int y = static_cast<int>(std::floor(pos.y));
  const int left = std::max(x, 0);
  const int top = std::max(y, 0);
  const int width = std::min(x + src.width(), dst.width()) - left;
  const int height = std::min(y + src.height(), dst.height()) - top;
  if (width <= 0 || height <= 0)
    return {};
  return {.dst = &dst(left, top),
          .color = &src(left - x, top - y),
          .mask = mask ? &(*mask)(left - x, top - y) : nullptr,
          .dst_pitch = dst.width(),
          .src_pitch = src.width(),
          .width = width,
          .height = height};
}

template <class Blend>
void blend_all(Overlap area, Blend blend) {
  for (int y = 0; y < area.height; ++y) {
    Pal8* __restrict dst = area.dst + y * area.dst_pitch;
    const Pal8* __restrict color = area.color + y * area.src_pitch;
#pragma GCC unroll 4
    for (int x = 0; x < area.width; ++x)
      dst[x] = blend(color[x], dst[x]);
  }
}

/// Blends the opaque pixels one by one.
template <class Blend>
void blend_opaque_singly(Overlap area, Blend blend) {
  for (int y = 0; y < area.height; ++y) {
    Pal8* dst = area.dst + y * area.dst_pitch;
    const Pal8* color = area.color + y * area.src_pitch;
    const Pal8* mask = area.mask + y * area.src_pitch;
    for (int x = 0; x < area.width; ++x)
      if (is_opaque(mask[x]))
        dst[x] = blend(color[x], dst[x]);
  }
}

/// Blends the opaque pixels a `Chunk` at a time, with no branch on the mask. The area is at least that wide.
template <class Chunk, class Blend>
void blend_opaque_by(Overlap area, Blend blend) {
  constexpr int lanes = sizeof(Chunk);
  // The last chunk of a row may overlap its neighbour, so it is worked out before that one is written.
  const int last = area.width - lanes;
  const auto merged = [&](int x) -> Chunk {
    Chunk blended{};
#pragma GCC unroll 16
    for (int i = 0; i < lanes; ++i)
      blended[i] = blend(area.color[x + i], area.dst[x + i]);
    return (simd::load<Chunk>(area.mask + x) & 1) == 0 ? blended : simd::load<Chunk>(area.dst + x);
  };
  for (int y = 0; y < area.height; ++y) {
    const Chunk tail = merged(last);
    for (int x = 0; x < last; x += lanes)
      simd::store(area.dst + x, merged(x));
    simd::store(area.dst + last, tail);
    area.dst += area.dst_pitch;
    area.color += area.src_pitch;
    area.mask += area.src_pitch;
  }
}

template <class Blend>
KVT_ALSO_FOR_AVX2 [[gnu::flatten]] void blend_opaque(Image& dst, const Sprite& src, Vec pos, Blend blend) {
  const Overlap area = find_overlap(dst, src.image, &src.mask, pos);
  if (area.width >= 16)
    blend_opaque_by<simd::Bytes16>(area, blend);
  else if (area.width >= 8)
    blend_opaque_by<simd::Bytes8>(area, blend);
  else if (area.width >= 4)
    blend_opaque_by<simd::Bytes4>(area, blend);
  else
    blend_opaque_singly(area, blend);
}

/// One axis of `get_insert_bound`: the first visible source pixel and how many follow.
std::pair<real, real> visible_span(real dst_side, real pos, real src_side) {
  real length = pos + src_side >= dst_side ? (dst_side + src_side) - (pos + src_side) : src_side;
  real start = 0;
  if (pos < 0) {
    start = std::min(-pos, src_side);
    length += pos;
  }
  return {start, std::min(src_side - start, std::max(length, 0.f))};
}

} // namespace

Rect get_insert_bound(int dst_w, int dst_h, Vec pos, int src_w, int src_h) {
  const auto [x, w] = visible_span(static_cast<real>(dst_w), pos.x, static_cast<real>(src_w));
  const auto [y, h] = visible_span(static_cast<real>(dst_h), pos.y, static_cast<real>(src_h));
  return {x, y, w, h};
}

void insert(Image& dst, const Image& src, Vec pos) {
  const Overlap area = find_overlap(dst, src, nullptr, pos);
  for (int y = 0; y < area.height; ++y)
    std::copy_n(area.color + y * area.src_pitch, area.width, area.dst + y * area.dst_pitch);
}

void insert(Image& dst, const Image& src, Vec pos, blend_pf bf, int optional) {
  if (const Overlap area = find_overlap(dst, src, nullptr, pos); area.dst)
    with_blend(bf, optional, [&](auto blend) { blend_all(area, blend); });
}

void insert(Image& dst, const Sprite& src, Vec pos) {
  if (!src.empty())
    blend_opaque(dst, src, pos, blender::Copy{});
}

void insert(Image& dst, const Sprite& src, Vec pos, blend_pf bf, int optional) {
  if (src.empty() || dst.empty())
    log_warning("WARNING: src or dst is empty");
  else
    with_blend(bf, optional, [&](auto blend) { blend_opaque(dst, src, pos, blend); });
}

void blend_image(Image& dst, const Image& src, blend_pf bf, int optional) {
  insert(dst, src, {}, bf, optional);
}

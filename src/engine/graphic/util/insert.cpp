#include "engine/graphic/util/insert.hpp"

#ifdef __x86_64__
// GCC 12 takes the deliberately undefined vectors inside some AVX-512 intrinsics for uninitialised ones.
#pragma GCC diagnostic push
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>
#pragma GCC diagnostic pop
#endif

#include <cstring>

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
KVT_ALSO_FOR_AVX2 [[gnu::flatten]] void blend_opaque(Overlap area, Blend blend) {
  if (area.width >= 16)
    blend_opaque_by<simd::Bytes16>(area, blend);
  else if (area.width >= 8)
    blend_opaque_by<simd::Bytes8>(area, blend);
  else if (area.width >= 4)
    blend_opaque_by<simd::Bytes4>(area, blend);
  else
    blend_opaque_singly(area, blend);
}

#ifdef __x86_64__
// Two-pixel tables looked up by gathers. A gather reads a four-byte word where an entry is one byte, so each lane
// reads the aligned word that holds its entry and shifts the entry down: no word reaches past the table's end.
// An entry is at `major * 256 + minor`; `in_major` tells whether the drawn pixel is `major`. Without a mask every
// pixel is drawn; with one, chunks that are wholly transparent are skipped, and the result is the same.

/// Looks up the first 8 pairs; the entries are in the low 8 bytes.
[[gnu::target("avx2")]] inline __m128i look_up_8(const Pal8* entries, __m128i major, __m128i minor) {
  const __m256i three = _mm256_set1_epi32(3);
  const __m256i index = _mm256_or_si256(_mm256_slli_epi32(_mm256_cvtepu8_epi32(major), 8), _mm256_cvtepu8_epi32(minor));
  const __m256i words =
      _mm256_i32gather_epi32(reinterpret_cast<const int*>(entries), _mm256_andnot_si256(three, index), 1);
  const __m256i found = _mm256_srlv_epi32(words, _mm256_slli_epi32(_mm256_and_si256(index, three), 3));
  const __m256i low_bytes =
      _mm256_shuffle_epi8(found, _mm256_setr_epi8(0, 4, 8, 12, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, //
                                                  0, 4, 8, 12, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1));
  return _mm_unpacklo_epi32(_mm256_castsi256_si128(low_bytes), _mm256_extracti128_si256(low_bytes, 1));
}

/// Looks up 16 pairs.
[[gnu::target("avx512f")]] inline __m128i look_up_16(const Pal8* entries, __m128i major, __m128i minor) {
  const __m512i three = _mm512_set1_epi32(3);
  const __m512i index = _mm512_or_si512(_mm512_slli_epi32(_mm512_cvtepu8_epi32(major), 8), _mm512_cvtepu8_epi32(minor));
  const __m512i words = _mm512_i32gather_epi32(_mm512_andnot_si512(three, index), entries, 1);
  return _mm512_cvtepi32_epi8(_mm512_srlv_epi32(words, _mm512_slli_epi32(_mm512_and_si512(index, three), 3)));
}

/// Blends 8 pixels into `out`; false if the mask, where there is one, leaves all of them as they are.
template <bool in_major>
[[gnu::target("avx2")]] inline bool merge_8(const Pal8* entries, const Pal8* color, const Pal8* mask, const Pal8* dst,
                                            __m128i& out) {
  const __m128i in = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(color));
  const __m128i bg = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(dst));
  if (!mask) {
    out = in_major ? look_up_8(entries, in, bg) : look_up_8(entries, bg, in);
    return true;
  }
  // Odd mask values are transparent; this moves their low bit to the top, where `blendv` looks.
  const __m128i transparent = _mm_slli_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(mask)), 7);
  if ((_mm_movemask_epi8(transparent) & 0xff) == 0xff)
    return false;
  const __m128i blended = in_major ? look_up_8(entries, in, bg) : look_up_8(entries, bg, in);
  out = _mm_blendv_epi8(blended, bg, transparent);
  return true;
}

/// The same for 16 pixels.
template <bool in_major>
[[gnu::target("avx512f")]] inline bool merge_16(const Pal8* entries, const Pal8* color, const Pal8* mask,
                                                const Pal8* dst, __m128i& out) {
  const __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i*>(color));
  const __m128i bg = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
  if (!mask) {
    out = in_major ? look_up_16(entries, in, bg) : look_up_16(entries, bg, in);
    return true;
  }
  const __m128i transparent = _mm_slli_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(mask)), 7);
  if (_mm_movemask_epi8(transparent) == 0xffff)
    return false;
  const __m128i blended = in_major ? look_up_16(entries, in, bg) : look_up_16(entries, bg, in);
  out = _mm_blendv_epi8(blended, bg, transparent);
  return true;
}

// Like `blend_opaque_by`, the last chunk of a row may overlap its neighbour and is worked out first.

/// The area is at least 8 wide.
template <bool in_major>
[[gnu::target("avx2")]] void blend_by_table_8(Overlap area, const Pal8* entries) {
  constexpr int lanes = 8;
  const int last = area.width - lanes;
  for (int y = 0; y < area.height; ++y) {
    const Pal8* mask = area.mask ? area.mask + y * area.src_pitch : nullptr;
    const auto at = [mask](int x) { return mask ? mask + x : nullptr; };
    __m128i tail, chunk;
    const bool tail_drawn = merge_8<in_major>(entries, area.color + last, at(last), area.dst + last, tail);
    for (int x = 0; x < last; x += lanes)
      if (merge_8<in_major>(entries, area.color + x, at(x), area.dst + x, chunk))
        _mm_storel_epi64(reinterpret_cast<__m128i*>(area.dst + x), chunk);
    if (tail_drawn)
      _mm_storel_epi64(reinterpret_cast<__m128i*>(area.dst + last), tail);
    area.dst += area.dst_pitch;
    area.color += area.src_pitch;
  }
}

/// The area is at least 16 wide.
template <bool in_major>
[[gnu::target("avx512f")]] void blend_by_table_16(Overlap area, const Pal8* entries) {
  constexpr int lanes = 16;
  const int last = area.width - lanes;
  for (int y = 0; y < area.height; ++y) {
    const Pal8* mask = area.mask ? area.mask + y * area.src_pitch : nullptr;
    const auto at = [mask](int x) { return mask ? mask + x : nullptr; };
    __m128i tail, chunk;
    const bool tail_drawn = merge_16<in_major>(entries, area.color + last, at(last), area.dst + last, tail);
    for (int x = 0; x < last; x += lanes)
      if (merge_16<in_major>(entries, area.color + x, at(x), area.dst + x, chunk))
        _mm_storeu_si128(reinterpret_cast<__m128i*>(area.dst + x), chunk);
    if (tail_drawn)
      _mm_storeu_si128(reinterpret_cast<__m128i*>(area.dst + last), tail);
    area.dst += area.dst_pitch;
    area.color += area.src_pitch;
  }
}
#endif

/// Blends through a two-pixel table with gathers, where the processor has them and the area is wide enough.
/// Returns false if it did nothing.
template <bool in_major>
bool blend_by_table([[maybe_unused]] Overlap area, [[maybe_unused]] const Pal8* entries) {
#ifdef __x86_64__
  if (area.width >= 16 && __builtin_cpu_supports("avx512f")) {
    blend_by_table_16<in_major>(area, entries);
    return true;
  }
  if (area.width >= 8 && __builtin_cpu_supports("avx2")) {
    blend_by_table_8<in_major>(area, entries);
    return true;
  }
#endif
  return false;
}

template <class Blend>
bool blend_by_gathers(Overlap, Blend) {
  return false;
}

bool blend_by_gathers(Overlap area, blender::Table blend) {
  return blend_by_table<true>(area, blend.entries);
}

bool blend_by_gathers(Overlap area, blender::Level blend) {
  return blend_by_table<false>(area, blend.entries);
}

// The masked copy is the most common blit, and its sprites are mostly 8, 16 or 32 pixels wide: those walk a
// column of chunks with no tail, a row of 32 as one chunk where AVX2 has room for it.

/// Copies the opaque pixels of an area one `Chunk` wide, with no branch on the mask. The chunks stay in local
/// variables: a chunk of 32 must not be passed or returned where the code has no AVX.
template <class Chunk>
void copy_opaque_column(const Overlap& area) {
  Pal8* dst = area.dst;
  const Pal8* color = area.color;
  const Pal8* mask = area.mask;
  Chunk under, over, transparency;
  for (int y = 0; y < area.height; ++y, dst += area.dst_pitch, color += area.src_pitch, mask += area.src_pitch) {
    std::memcpy(&under, dst, sizeof under);
    std::memcpy(&over, color, sizeof over);
    std::memcpy(&transparency, mask, sizeof transparency);
    under = (transparency & 1) == 0 ? over : under;
    std::memcpy(dst, &under, sizeof under);
  }
}

/// Copies the opaque pixels of any area.
inline void copy_opaque(const Overlap& area) {
  if (area.width == 32)
    copy_opaque_column<simd::Bytes32>(area);
  else if (area.width == 16)
    copy_opaque_column<simd::Bytes16>(area);
  else if (area.width >= 16)
    blend_opaque_by<simd::Bytes16>(area, blender::Copy{});
  else if (area.width == 8)
    copy_opaque_column<simd::Bytes8>(area);
  else if (area.width >= 8)
    blend_opaque_by<simd::Bytes8>(area, blender::Copy{});
  else if (area.width >= 4)
    blend_opaque_by<simd::Bytes4>(area, blender::Copy{});
  else
    blend_opaque_singly(area, blender::Copy{});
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
    with_blend(bf, optional, [&](auto blend) {
      if (!blend_by_gathers(area, blend))
        blend_all(area, blend);
    });
}

// Compiled whole for each instruction set, clipping and loops together: a small sprite costs little more than
// its rows, where a call of its own for the loops, with the area passed on the stack, cost a third of the time.
KVT_ALSO_FOR_AVX2 [[gnu::flatten]] void insert(Image& dst, const Sprite& src, Vec pos) {
  if (src.empty())
    return;
  const Overlap area = find_overlap(dst, src.image, &src.mask, pos);
  if (area.dst)
    copy_opaque(area);
}

void insert(Image& dst, const Sprite& src, Vec pos, blend_pf bf, int optional) {
  if (src.empty() || dst.empty())
    log_warning("WARNING: src or dst is empty");
  else
    with_blend(bf, optional, [&, area = find_overlap(dst, src.image, &src.mask, pos)](auto blend) {
      if (!blend_by_gathers(area, blend))
        blend_opaque(area, blend);
    });
}

void blend_image(Image& dst, const Image& src, blend_pf bf, int optional) {
  insert(dst, src, {}, bf, optional);
}

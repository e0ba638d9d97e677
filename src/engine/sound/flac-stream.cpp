/*
 * Decodes FLAC on demand: `read` asks for frames, `decode_block` lets libFLAC decode one block,
 * and the callbacks take bytes from `unread` and append samples to `pending`, from which `read`
 * serves its caller. The constructor runs the decoder through the metadata, so `info` is filled
 * before the first `read`. Callbacks only record trouble, and `decode_block` turns it into an
 * exception once libFLAC has returned.
 */
#include "engine/sound/flac-stream.hpp"

#include <FLAC/stream_decoder.h>

#include <algorithm>

#include "util/error.hpp"

/// The state that libFLAC's callbacks work on. They note a failure and never throw.
struct Flac_stream::Impl {
  using Decoder = std::unique_ptr<FLAC__StreamDecoder, decltype(&FLAC__stream_decoder_delete)>;

  Str path;
  // A view, not a copy: the caller's bytes must outlive the stream.
  std::span<const std::uint8_t> unread;
  Info info;
  std::vector<std::int32_t> pending; ///< decoded, and not yet handed out
  // Counts everything decoded so far, including frames already handed out.
  std::uint64_t decoded_frames = 0;
  // Never cleared, so after one error each further `decode_block` throws.
  bool damaged = false;
  // Declared last and so destroyed first, while the state its callbacks use still exists.
  Decoder decoder{FLAC__stream_decoder_new(), &FLAC__stream_decoder_delete};

  static Impl& self(void* client) { return *static_cast<Impl*>(client); }

  static FLAC__StreamDecoderReadStatus on_read(const FLAC__StreamDecoder*, FLAC__byte* buffer, std::size_t* count,
                                               void* client) noexcept {
    auto& bytes = self(client).unread;
    *count = std::min(*count, bytes.size());
    std::copy_n(bytes.data(), *count, buffer);
    bytes = bytes.subspan(*count);
    // A count of 0 is what signals the end: with 10 bytes left, a request for 8192 yields 10, and
    // the next one ends the stream.
    return *count > 0 ? FLAC__STREAM_DECODER_READ_STATUS_CONTINUE : FLAC__STREAM_DECODER_READ_STATUS_END_OF_STREAM;
  }

  static void on_metadata(const FLAC__StreamDecoder*, const FLAC__StreamMetadata* block, void* client) noexcept {
    const auto& stream = block->data.stream_info; // the only kind that libFLAC reports unasked
    self(client).info = {stream.channels, stream.sample_rate, stream.bits_per_sample, stream.total_samples};
  }

  static void on_error(const FLAC__StreamDecoder*, FLAC__StreamDecoderErrorStatus, void* client) noexcept {
    self(client).damaged = true;
  }

  static FLAC__StreamDecoderWriteStatus on_write(const FLAC__StreamDecoder*, const FLAC__Frame* block,
                                                 const FLAC__int32* const* channels, void* client) noexcept {
    // Growing `pending` can throw, and an exception must not leave a `noexcept` function called
    // from C. Aborting makes the decoding call fail instead, which `decode_block` reports.
    try {
      self(client).append(block->header, channels);
      return FLAC__STREAM_DECODER_WRITE_STATUS_CONTINUE;
    } catch (...) {
      return FLAC__STREAM_DECODER_WRITE_STATUS_ABORT;
    }
  }

  void append(const FLAC__FrameHeader& header, const FLAC__int32* const* channels) {
    // `read` counts in `info.channels`, so a block with another number of channels would shift the
    // interleaving.
    damaged |= header.channels != info.channels;
    // Moves each sample to the top of 32 bits, so all depths share one full scale: a 16-bit 1
    // becomes 65536.
    const unsigned shift = 32 - header.bits_per_sample;
    for (unsigned frame = 0; frame < header.blocksize; ++frame)
      for (unsigned channel = 0; channel < header.channels; ++channel)
        pending.push_back(channels[channel][frame] << shift);
    decoded_frames += header.blocksize;
  }

  /// Whether there is no more to decode. What follows the stated length, such as a tag, is not ours to read.
  bool at_end() const {
    return (info.frames > 0 && decoded_frames >= info.frames) ||
           FLAC__stream_decoder_get_state(decoder.get()) == FLAC__STREAM_DECODER_END_OF_STREAM;
  }

  void decode_block() {
    const bool decoded = FLAC__stream_decoder_process_single(decoder.get());
    // The data ended before the stated length. With an unknown length of 0 this cannot be true.
    const bool cut_short = at_end() && decoded_frames < info.frames;
    kvt::require(decoded && !damaged && !cut_short, "damaged FLAC data in \"{}\"", path);
  }
};

Flac_stream::Flac_stream(std::span<const std::uint8_t> bytes, const Str& path) : m_impl(std::make_unique<Impl>()) {
  m_impl->path = path;
  m_impl->unread = bytes;
  FLAC__StreamDecoder* decoder = m_impl->decoder.get();
  // The order matters: a null decoder must not reach libFLAC. The four null callbacks are those
  // for seeking and position, so the stream only runs forward.
  const bool opened = decoder &&
                      FLAC__stream_decoder_init_stream(decoder, &Impl::on_read, nullptr, nullptr, nullptr, nullptr,
                                                       &Impl::on_write, &Impl::on_metadata, &Impl::on_error,
                                                       m_impl.get()) == FLAC__STREAM_DECODER_INIT_STATUS_OK &&
                      FLAC__stream_decoder_process_until_end_of_metadata(decoder);
  kvt::require(opened && !m_impl->damaged && info().frequency > 0, "error while reading FLAC headers of \"{}\"", path);
}

Flac_stream::~Flac_stream() = default;

const Flac_stream::Info& Flac_stream::info() const {
  return m_impl->info;
}

std::vector<std::int32_t> Flac_stream::read(std::uint32_t frames) {
  const std::size_t wanted = std::size_t{frames} * info().channels;
  auto& pending = m_impl->pending;
  // A block is decoded whole and the surplus waits: 100 stereo frames want 200 values, so a block
  // of 4096 frames leaves 7992. At the end the result is shorter, and finally empty.
  while (pending.size() < wanted && !m_impl->at_end())
    m_impl->decode_block();

  const auto end = pending.begin() + static_cast<std::ptrdiff_t>(std::min(wanted, pending.size()));
  std::vector<std::int32_t> samples(pending.begin(), end);
  pending.erase(pending.begin(), end);
  return samples;
}

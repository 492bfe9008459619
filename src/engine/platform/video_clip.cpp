/*
 * Splits an Ogg file once into its streams, keeps the Theora packets in memory, writes the Vorbis
 * pages out as a sound file of their own, and turns packets into RGBA pixels on demand. The clip's
 * constructor does the splitting; afterwards decoders only read its headers and packets, so
 * several can share one clip. Each decoder has its own libtheora state and its own place in the
 * packets, which it must take in order because a frame may build on those before it.
 */
#include "engine/platform/video_clip.h"

#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <cstring>
#include <fstream>

#include "engine/audio/sound_clip.h"
#include "engine/base/format.h"
#include "engine/base/json.h"
#include "engine/content/content.h"

namespace kolvar {
namespace {

namespace fs = std::filesystem;

std::string FileOf(const std::string& name) { return "video/" + name + ".ogv"; }

uint8_t Clamped(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }

}  // namespace

// Owns libtheora's C structures, which have no destructors of their own. They outlive loading
// because each new decoder is set up from `info` and `setup`.
struct VideoClip::Headers {
  th_info info{};
  th_comment comment{};
  th_setup_info* setup = nullptr;

  Headers() {
    th_info_init(&info);
    th_comment_init(&comment);
  }
  ~Headers() {
    th_setup_free(setup);
    th_comment_clear(&comment);
    th_info_clear(&info);
  }
};

bool VideoClip::Exists(const std::string& name) { return Content::HasFile(FileOf(name)); }

std::shared_ptr<VideoClip> VideoClip::Load(const std::string& name) {
  return std::make_shared<VideoClip>(Content::Root() / FileOf(name));
}

VideoClip::VideoClip(const fs::path& file) : headers_(std::make_unique<Headers>()) {
  std::ifstream input(file, std::ios::binary);
  if (!input) throw DataError(Format("Cannot read the film {}", file.string()));

  ogg_sync_state sync;
  ogg_sync_init(&sync);
  ogg_stream_state pictures;
  int theora = -1, vorbis = -1;
  int theora_headers_left = 3;
  std::string sound;  // The Vorbis stream's pages as they stand, which make an Ogg file of it.

  const auto take = [&](ogg_page& page) {
    const int serial = ogg_page_serialno(&page);
    // A stream's first page holds just its first header, which names the codec.
    if (ogg_page_bos(&page)) {
      // A codec's first packet opens with a type byte and six letters, hence the 7 bytes. The cast
      // matters where `char` is signed: '\x80' would be -128 there and never equal the unsigned
      // 128.
      const auto starts = [&](char kind, const char* codec) {
        return page.body_len >= 7 && page.body[0] == static_cast<unsigned char>(kind) &&
               std::memcmp(page.body + 1, codec, 6) == 0;
      };
      if (theora < 0 && starts('\x80', "theora")) {
        theora = serial;
        ogg_stream_init(&pictures, serial);
      } else if (vorbis < 0 && starts('\x01', "vorbis")) {
        vorbis = serial;
      }
    }
    if (serial == vorbis) {
      sound.append(reinterpret_cast<const char*>(page.header), page.header_len);
      sound.append(reinterpret_cast<const char*>(page.body), page.body_len);
    }
    if (serial != theora) return;
    ogg_stream_pagein(&pictures, &page);
    ogg_packet packet;
    // A packet may span pages; it comes out only when the page that completes it has gone in.
    while (ogg_stream_packetout(&pictures, &packet) == 1) {
      if (theora_headers_left > 0) {
        // Zero means picture data came before all three headers, so it counts as damage just as a
        // negative error does.
        if (th_decode_headerin(&headers_->info, &headers_->comment, &headers_->setup, &packet) <=
            0) {
          throw DataError(Format("{} has a damaged Theora header", file.string()));
        }
        --theora_headers_left;
      } else {
        // The packet's memory belongs to libogg and gets reused, so the bytes are copied. Empty
        // packets are kept too, or later frame numbers would slip.
        frames_.emplace_back(reinterpret_cast<const char*>(packet.packet), packet.bytes);
      }
    }
  };

  char chunk[1 << 14];
  try {
    // The last read usually falls short and fails, yet its bytes count: 40000 bytes arrive as
    // 16384, 16384 and 7232, and the next read gives 0 and ends the loop.
    while (input.read(chunk, sizeof chunk) || input.gcount() > 0) {
      char* buffer = ogg_sync_buffer(&sync, input.gcount());
      std::memcpy(buffer, chunk, input.gcount());
      ogg_sync_wrote(&sync, input.gcount());
      ogg_page page;
      while (ogg_sync_pageout(&sync, &page) == 1) take(page);
    }
  } catch (...) {
    if (theora >= 0) ogg_stream_clear(&pictures);
    ogg_sync_clear(&sync);
    throw;
  }
  if (theora >= 0) ogg_stream_clear(&pictures);
  ogg_sync_clear(&sync);

  if (theora < 0 || theora_headers_left > 0 || frames_.empty()) {
    throw DataError(Format("{} holds no Theora film", file.string()));
  }
  const th_info& info = headers_->info;
  // The visible part only; the coded frame is padded to multiples of 16.
  size_ = {static_cast<int>(info.pic_width), static_cast<int>(info.pic_height)};
  // Without a usable rate the default of 1 stays, which keeps `Length` from dividing by zero.
  if (info.fps_numerator > 0 && info.fps_denominator > 0) {
    frames_per_second_ = static_cast<float>(info.fps_numerator) / info.fps_denominator;
  }
  if (!sound.empty()) {
    const fs::path sound_file = sound_folder_.emplace().Path() / "sound.ogg";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // `SoundClip` gets its path.
    std::ofstream(sound_file, std::ios::binary) << sound;
    sound_ = std::make_shared<SoundClip>(sound_file);
  }
}

VideoClip::~VideoClip() = default;

VideoDecoder::VideoDecoder(std::shared_ptr<const VideoClip> clip)
    : clip_(std::move(clip)),
      decoder_(th_decode_alloc(&clip_->headers_->info, clip_->headers_->setup)) {}

VideoDecoder::~VideoDecoder() { th_decode_free(static_cast<th_dec_ctx*>(decoder_)); }

bool VideoDecoder::Next(Picture& picture) {
  if (next_ >= clip_->FrameCount() || !decoder_) return false;
  const std::string& data = clip_->frames_[next_];
  ogg_packet packet{};
  // The decoder only reads the packet.
  packet.packet = reinterpret_cast<unsigned char*>(const_cast<char*>(data.data()));
  packet.bytes = static_cast<long>(data.size());
  packet.packetno = next_ + 3;
  // Counted before decoding, so a damaged frame still uses up its number.
  ++next_;
  auto* decoder = static_cast<th_dec_ctx*>(decoder_);
  const int decoded = th_decode_packetin(decoder, &packet, nullptr);
  if (decoded != 0 && decoded != TH_DUPFRAME) return true;  // A damaged frame keeps the last one.
  // A repeat leaves `picture` alone, so callers should pass the same one each time. One of another
  // size is filled below from the frame the decoder still holds.
  if (decoded == TH_DUPFRAME && picture.size == clip_->Size()) return true;

  th_ycbcr_buffer planes;
  th_decode_ycbcr_out(decoder, planes);
  const th_info& info = clip_->headers_->info;
  // Chroma is halved across except in 4:4:4, and halved down only in 4:2:0, where rows 4 and 5
  // both read chroma row 2.
  const int x_shift = info.pixel_fmt == TH_PF_444 ? 0 : 1;
  const int y_shift = info.pixel_fmt == TH_PF_420 ? 1 : 0;
  const glm::ivec2 size = clip_->Size();
  if (picture.size != size) picture = Picture(size);
  for (int y = 0; y < size.y; ++y) {
    const int row = static_cast<int>(info.pic_y) + y;
    const uint8_t* luma = planes[0].data + ptrdiff_t{row} * planes[0].stride + info.pic_x;
    const uint8_t* blue = planes[1].data + ptrdiff_t{row >> y_shift} * planes[1].stride;
    const uint8_t* red = planes[2].data + ptrdiff_t{row >> y_shift} * planes[2].stride;
    for (int x = 0; x < size.x; ++x) {
      const int column = (static_cast<int>(info.pic_x) + x) >> x_shift;
      // Studio-range BT.601, in fixed point.
      const int c = 298 * (luma[x] - 16);
      const int d = blue[column] - 128;
      const int e = red[column] - 128;
      // Adding 128 rounds the division by 256. Grey at luma 235 gives (298 * 219 + 128) >> 8 =
      // 255; luma 255 would give 278, hence the clamp. The planes start at the top row, so y is
      // flipped.
      picture.at(x, size.y - 1 - y) = {Clamped((c + 409 * e + 128) >> 8),
                                       Clamped((c - 100 * d - 208 * e + 128) >> 8),
                                       Clamped((c + 516 * d + 128) >> 8), 255};
    }
  }
  return true;
}

}  // namespace kolvar

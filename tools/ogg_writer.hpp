/*
 * Encodes a complete in-memory buffer in one call. The Vorbis headers go out first, then samples
 * pass block by block through analysis into packets, Ogg pages and the file. The header, audio and
 * closing steps share one stream state, so the order of calls sets the order of bytes.
 */
#pragma once
// Writes float samples as an Ogg Vorbis file; shared by the sound and music generators.
// The same samples, rate, quality and serial give the same bytes on every run.
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace tools {

// Interleaved samples of `channels` channels (1 or 2).
inline bool write_ogg(const std::filesystem::path& path, const std::vector<float>& s, int rate, float quality,
                      int serial, int channels = 1) {
  FILE* out = std::fopen(path.string().c_str(), "wb");
  if (!out) return false;
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, channels, rate, quality) != 0) {
    std::fclose(out);
    return false;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, serial);

  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &codebooks);
  ogg_page page;
  // Flushing forces the headers onto their own pages, because Vorbis requires audio to begin on a
  // fresh page.
  while (ogg_stream_flush(&os, &page)) {
    std::fwrite(page.header, 1, page.header_len, out);
    std::fwrite(page.body, 1, page.body_len, out);
  }

  // Takes out each block the encoder has ready; packets that do not yet fill a page wait in the
  // stream state for a later call.
  auto drain = [&]() {
    ogg_packet packet;
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      while (vorbis_bitrate_flushpacket(&vd, &packet)) {
        ogg_stream_packetin(&os, &packet);
        while (ogg_stream_pageout(&os, &page)) {
          std::fwrite(page.header, 1, page.header_len, out);
          std::fwrite(page.body, 1, page.body_len, out);
        }
      }
    }
  };
  const size_t block = 1024;
  // Division drops an incomplete last frame: 5 samples in 2 channels give 2 frames.
  const size_t frames = s.size() / static_cast<size_t>(channels);
  for (size_t at = 0; at < frames; at += block) {
    // The last block may be shorter: 2500 frames go in as 1024, 1024 and 452.
    size_t n = std::min(block, frames - at);
    float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
    for (size_t i = 0; i < n; ++i) {
      for (int c = 0; c < channels; ++c) buffer[c][i] = s[(at + i) * channels + c];
    }
    vorbis_analysis_wrote(&vd, static_cast<int>(n));
    drain();
  }
  // A count of zero marks the end of input, so the next drain gets the remaining blocks.
  vorbis_analysis_wrote(&vd, 0);
  drain();
  // Writes the last, partly filled page.
  while (ogg_stream_flush(&os, &page)) {
    std::fwrite(page.header, 1, page.header_len, out);
    std::fwrite(page.body, 1, page.body_len, out);
  }

  // The info struct is cleared last because the encoder state refers to it.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return std::fclose(out) == 0;
}


}  // namespace tools

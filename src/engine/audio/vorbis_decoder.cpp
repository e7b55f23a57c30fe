/*
 * Decodes Ogg Vorbis data held in memory into interleaved float samples by way of vorbisfile. The
 * library reads through the callbacks here, which walk the byte string with the position kept in
 * State. Open has to succeed before Read or Seek can be used, and both count in frames, one sample
 * for each channel.
 */
#include "engine/audio/vorbis_decoder.h"

#include <vorbis/vorbisfile.h>
#include <cstring>

namespace eng::detail {

// vorbisfile keeps a pointer to this as its data source, so it sits on the heap at a fixed address
// and shares ownership of the bytes.
struct VorbisDecoder::State {
  std::shared_ptr<const std::string> bytes;
  std::size_t position = 0;
  OggVorbis_File file{};
  bool open = false;
};

namespace {

// Near the end it gives less than asked: with size 1, count 4096 and 300 bytes left it copies and
// returns 300, and the next call returns 0, the end of the data.
std::size_t ReadBytes(void* out, std::size_t size, std::size_t count, void* source) {
  auto* s = static_cast<VorbisDecoder::State*>(source);
  std::size_t wanted = size * count;
  std::size_t left = s->bytes->size() - s->position;
  std::size_t n = std::min(wanted, left);
  std::memcpy(out, s->bytes->data() + s->position, n);
  s->position += n;
  return size == 0 ? 0 : n / size;
}

int SeekBytes(void* source, ogg_int64_t offset, int whence) {
  auto* s = static_cast<VorbisDecoder::State*>(source);
  ogg_int64_t base = whence == SEEK_SET   ? 0
                     : whence == SEEK_CUR ? static_cast<ogg_int64_t>(s->position)
                                          : static_cast<ogg_int64_t>(s->bytes->size());
  ogg_int64_t to = base + offset;
  // The very end is a valid position, as vorbisfile seeks there to measure the data; a refused
  // seek leaves the position unchanged.
  if (to < 0 || to > static_cast<ogg_int64_t>(s->bytes->size())) return -1;
  s->position = static_cast<std::size_t>(to);
  return 0;
}

long TellBytes(void* source) {
  return static_cast<long>(static_cast<VorbisDecoder::State*>(source)->position);
}

const char* Reason(int code) {
  switch (code) {
    case OV_EREAD:
      return "read failed";
    case OV_ENOTVORBIS:
      return "not Ogg Vorbis data";
    case OV_EVERSION:
      return "unsupported Vorbis version";
    case OV_EBADHEADER:
      return "damaged Vorbis header";
    case OV_EFAULT:
      return "decoder fault";
    case OV_EBADLINK:
      return "damaged Ogg link";
    case OV_EINVAL:
      return "invalid stream";
    default:
      return "damaged stream";
  }
}

}  // namespace

std::unique_ptr<VorbisDecoder> VorbisDecoder::Open(std::shared_ptr<const std::string> bytes,
                                                   std::string& error) {
  std::unique_ptr<VorbisDecoder> d(new VorbisDecoder());
  d->_state = std::make_unique<State>();
  d->_state->bytes = std::move(bytes);
  ov_callbacks callbacks{ReadBytes, SeekBytes, nullptr, TellBytes};
  int rc = ov_open_callbacks(d->_state.get(), &d->_state->file, nullptr, 0, callbacks);
  if (rc != 0) {
    error = Reason(rc);
    return nullptr;
  }
  // Set before the checks below, so that a file turned down there is still cleared by the
  // destructor.
  d->_state->open = true;
  vorbis_info* info = ov_info(&d->_state->file, -1);
  ogg_int64_t total = ov_pcm_total(&d->_state->file, -1);
  if (!info || info->channels < 1 || info->channels > 2 || total < 0) {
    error =
        info && (info->channels < 1 || info->channels > 2) ? "only mono and stereo are played" : "no length";
    return nullptr;
  }
  d->_channels = info->channels;
  d->_rate = static_cast<int>(info->rate);
  d->_frames = total;
  return d;
}

VorbisDecoder::~VorbisDecoder() {
  if (_state && _state->open) ov_clear(&_state->file);
}

// ov_read_float may give less than asked, hence the loop. A result below frames means the end of
// the clip; -1 means a failure, with the reason in error.
long VorbisDecoder::Read(float* out, long frames, std::string& error) {
  long done = 0;
  while (done < frames) {
    float** pcm = nullptr;
    int section = 0;
    long n = ov_read_float(&_state->file, &pcm, static_cast<int>(frames - done), &section);
    if (n == OV_HOLE) continue;  // a gap in the data: the decoder resynchronises on its own
    if (n < 0) {
      error = Reason(static_cast<int>(n));
      return -1;
    }
    if (n == 0) break;
    // The library keeps one array per channel; in stereo with done = 100, i = 2 and c = 1 the
    // sample goes to out[205].
    for (long i = 0; i < n; ++i)
      for (int c = 0; c < _channels; ++c) out[(done + i) * _channels + c] = pcm[c][i];
    done += n;
  }
  return done;
}

bool VorbisDecoder::Seek(std::int64_t frame) {
  return ov_pcm_seek(&_state->file, frame) == 0;
}

}  // namespace eng::detail

#include <csetjmp>
#include <cstdio>  // before jpeglib.h, which needs FILE and size_t

#include <jerror.h>
#include <jpeglib.h>

#include "ui/argb_pixels.h"
#include "ui/image_codecs.h"

namespace ui {

namespace {

// libjpeg reports errors through these callbacks; a fatal error, or data that
// ends early, jumps back to the decoder.
struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

[[noreturn]] void OnJpegError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
}

void OnJpegMessage(j_common_ptr info, int level) {
  if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) OnJpegError(info);
}

void IgnoreJpegOutput(j_common_ptr) {}

// Runs libjpeg over bytes into *image, one scan line at a time through *row.
// Errors leave by longjmp, so this function holds no object with a
// destructor: the caller owns image and row.
bool RunDecoder(std::string_view bytes, DecodedImage* image, std::vector<JSAMPLE>* row) {
  jpeg_decompress_struct info;
  JpegErrors errors;
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = OnJpegError;
  errors.manager.emit_message = OnJpegMessage;
  errors.manager.output_message = IgnoreJpegOutput;
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  if (info.output_width > unsigned(kMaxImageSide) || info.output_height > unsigned(kMaxImageSide) ||
      info.output_components != 3) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  image->width = int(info.output_width);
  image->height = int(info.output_height);
  image->pixels.resize(std::size_t(image->width) * image->height);
  row->resize(std::size_t(image->width) * 3);
  while (info.output_scanline < info.output_height) {
    const std::size_t y = info.output_scanline;
    JSAMPROW rows[] = {row->data()};
    jpeg_read_scanlines(&info, rows, 1);
    std::uint32_t* out = &image->pixels[y * image->width];
    for (int x = 0; x < image->width; ++x) {
      out[x] = ArgbFromRgb((*row)[x * 3], (*row)[x * 3 + 1], (*row)[x * 3 + 2]);
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

std::optional<DecodedImage> DecodeJpeg(std::string_view bytes) {
  DecodedImage image;
  std::vector<JSAMPLE> row;
  if (!RunDecoder(bytes, &image, &row)) return std::nullopt;
  return image;
}

}  // namespace ui

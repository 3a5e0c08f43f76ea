#include "engine/Texture.h"

// jpeglib.h needs FILE and size_t declared before it.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include <csetjmp>
#include <string>
#include <vector>

namespace mavrel::engine {

namespace {

// Progressive files may hold any number of scans, each a full pass over the
// picture; a crafted one makes decoding take minutes. Real pictures use ten
// or so.
constexpr int kMaxScans = 500;

// libjpeg reports errors by calling error_exit, which must not return. We
// jump back to the decoding step that called into the library. Those steps
// hold only plain C objects, so the jump skips no destructor, and nothing
// they change before the jump is read after it.
struct ErrorTrap {
    jpeg_error_mgr manager;
    std::jmp_buf back;
    char message[JMSG_LENGTH_MAX];
};

ErrorTrap& TrapOf(j_common_ptr info) {
    // `manager` is the first member, so the error manager's address is the trap's.
    return *reinterpret_cast<ErrorTrap*>(info->err);
}

[[noreturn]] void Fail(j_common_ptr info) {
    ErrorTrap& trap = TrapOf(info);
    (*info->err->format_message)(info, trap.message);
    std::longjmp(trap.back, 1);
}

// Warnings (level -1) are how libjpeg reports corrupt or missing data before
// filling the rest of the picture with grey; we refuse such pictures.
void OnMessage(j_common_ptr info, int level) {
    if (level < 0)
        Fail(info);
}

void CountScans(j_common_ptr info) {
    auto* decoder = reinterpret_cast<j_decompress_ptr>(info);
    if (decoder->progressive_mode && decoder->input_scan_number > kMaxScans) {
        ErrorTrap& trap = TrapOf(info);
        std::snprintf(trap.message, sizeof trap.message, "more than %d scans", kMaxScans);
        std::longjmp(trap.back, 1);
    }
}

struct Decoder {
    jpeg_decompress_struct info;
    ErrorTrap trap;
    jpeg_progress_mgr progress;
};

// Reads the header and asks for RGBA output. False with the trap's message
// on failure.
bool ReadHeader(Decoder& d, const std::uint8_t* data, std::size_t size) {
    d.info.err = jpeg_std_error(&d.trap.manager);
    d.trap.manager.error_exit = Fail;
    d.trap.manager.emit_message = OnMessage;
    d.trap.message[0] = '\0';
    if (setjmp(d.trap.back))
        return false;
    jpeg_create_decompress(&d.info);
    d.progress = {};
    d.progress.progress_monitor = CountScans;
    d.info.progress = &d.progress;
    jpeg_mem_src(&d.info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&d.info, TRUE);
    d.info.out_color_space = JCS_EXT_RGBA;
    return true;
}

// Decodes every row into `pixels`, which holds width * height * 4 bytes.
bool ReadPixels(Decoder& d, std::uint8_t* pixels) {
    if (setjmp(d.trap.back))
        return false;
    jpeg_start_decompress(&d.info);
    if (d.info.output_components != 4) {
        std::snprintf(d.trap.message, sizeof d.trap.message, "unexpected output format");
        return false;
    }
    const std::size_t stride = static_cast<std::size_t>(d.info.output_width) * 4;
    while (d.info.output_scanline < d.info.output_height) {
        JSAMPROW row = pixels + stride * d.info.output_scanline;
        jpeg_read_scanlines(&d.info, &row, 1);
    }
    jpeg_finish_decompress(&d.info);
    return true;
}

}  // namespace

bool Texture::DecodeJpeg(std::span<const std::uint8_t> jpeg, std::string* error) {
    auto fail = [error](std::string text) {
        if (error)
            *error = std::move(text);
        return false;
    };
    if (!IsJpeg(jpeg))
        return fail("not a JPEG image");
    Decoder d{};
    const bool header = ReadHeader(d, jpeg.data(), jpeg.size());
    // Destroying is safe after a failed create too: the library zeroes the
    // object first, and jpeg_destroy_decompress of that does nothing.
    struct Release {
        jpeg_decompress_struct& info;
        ~Release() { jpeg_destroy_decompress(&info); }
    } release{d.info};
    if (!header)
        return fail(std::string("damaged JPEG image: ") + d.trap.message);
    const auto width = d.info.image_width;
    const auto height = d.info.image_height;
    if (width == 0 || height == 0 || width > kMaxDimension || height > kMaxDimension)
        return fail("JPEG image too large or empty");
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    if (!ReadPixels(d, pixels.data()))
        return fail(std::string("damaged JPEG image: ") + d.trap.message);
    if (d.info.output_width != width || d.info.output_height != height)
        return fail("damaged JPEG image: unexpected size");
    return SetPixels(static_cast<int>(width), static_cast<int>(height), std::move(pixels));
}

}  // namespace mavrel::engine

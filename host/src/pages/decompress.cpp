/*
 * Expands a Brotli stream held in memory by running the streaming decoder in rounds, each adding
 * up to 64 KiB to the result. The decoder advances the input position itself, so each round
 * resumes where the last one stopped.
 */
#include "pages/decompress.hpp"

#include <brotli/decode.h>

#include <cstddef>
#include <memory>

namespace markhaven::pages {

namespace {

constexpr std::size_t kOutputChunk = std::size_t{64} * 1024;

struct DecoderDeleter {
    void operator()(BrotliDecoderState* state) const { BrotliDecoderDestroyInstance(state); }
};

}  // namespace

std::optional<std::vector<std::uint8_t>> decompress(std::span<const std::uint8_t> compressed) {
    const std::unique_ptr<BrotliDecoderState, DecoderDeleter> decoder(
        BrotliDecoderCreateInstance(nullptr, nullptr, nullptr));
    if (!decoder) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> out;
    std::size_t availableIn = compressed.size();
    const std::uint8_t* nextIn = compressed.data();
    while (true) {
        const std::size_t written = out.size();
        out.resize(written + kOutputChunk);
        std::size_t availableOut = kOutputChunk;
        // Worked out anew each round, since the resize may have moved the buffer.
        std::uint8_t* nextOut = out.data() + written;
        const BrotliDecoderResult result = BrotliDecoderDecompressStream(
            decoder.get(), &availableIn, &nextIn, &availableOut, &nextOut, nullptr);
        // Drops the unused tail: 100 bytes written leave 65,436 available, and the size grows by
        // just 100.
        out.resize(out.size() - availableOut);
        if (result == BROTLI_DECODER_RESULT_SUCCESS) {
            return availableIn == 0 ? std::optional(std::move(out)) : std::nullopt;
        }
        // All input was offered from the start, so a call for more means the stream is cut short.
        if (result != BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
            return std::nullopt;
        }
    }
}

}  // namespace markhaven::pages

// Turns the site build folder into a C++ source holding the page store: every
// file under its path with a leading "/", Brotli-compressed, identical files
// sharing one blob, the table sorted by key.
//
// Usage: page_store_generator <site build folder> <output .cpp>

#include <brotli/encode.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct SiteFile {
    std::string key;
    std::string bytes;
};

struct Blob {
    std::string compressed;
    std::size_t plainSize = 0;
};

struct Entry {
    std::string key;
    std::size_t blob = 0;
};

// Bytes of generated source per line of a string literal.
constexpr std::size_t kLiteralLineWidth = 96;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<SiteFile> readSiteBuild(const fs::path& dist) {
    std::vector<SiteFile> files;
    for (const auto& item : fs::recursive_directory_iterator(dist)) {
        if (item.is_regular_file()) {
            const auto relative = item.path().lexically_relative(dist).generic_string();
            files.push_back({"/" + relative, readFile(item.path())});
        }
    }
    std::sort(files.begin(), files.end(),
              [](const SiteFile& a, const SiteFile& b) { return a.key < b.key; });
    return files;
}

// Quality 11 with the largest standard window: the stream stays plain RFC 7932,
// which any Brotli decoder reads without the large-window extension.
std::string compress(const std::string& plain) {
    std::string out(BrotliEncoderMaxCompressedSize(plain.size()), '\0');
    std::size_t size = out.size();
    if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_MAX_WINDOW_BITS, BROTLI_MODE_GENERIC,
                               plain.size(), reinterpret_cast<const std::uint8_t*>(plain.data()),
                               &size, reinterpret_cast<std::uint8_t*>(out.data()))) {
        throw std::runtime_error("Brotli compression failed");
    }
    out.resize(size);
    return out;
}

// Printable characters stay as they are; every other byte becomes a three-digit
// octal escape, which cannot swallow the character after it.
void writeLiteralBytes(std::ostream& out, std::string_view bytes) {
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = byte >= 0x20 && byte < 0x7f && c != '"' && c != '\\' && c != '?';
        if (plain) {
            out << c;
        } else {
            out << '\\' << static_cast<char>('0' + (byte >> 6))
                << static_cast<char>('0' + ((byte >> 3) & 7))
                << static_cast<char>('0' + (byte & 7));
        }
    }
}

void writeLiteral(std::ostream& out, std::string_view bytes) {
    if (bytes.empty()) {
        out << "    \"\"";
        return;
    }
    for (std::size_t at = 0; at < bytes.size(); at += kLiteralLineWidth) {
        out << (at == 0 ? "    \"" : "\n    \"");
        writeLiteralBytes(out, bytes.substr(at, kLiteralLineWidth));
        out << '"';
    }
}

std::string generateSource(const std::vector<Blob>& blobs, const std::vector<Entry>& entries,
                           const std::vector<std::string>& firstKeyOfBlob) {
    std::ostringstream out;
    out << "// Generated from the site build by page_store_generator. Do not edit.\n\n"
        << "#include \"pages/page_store.hpp\"\n\n"
        << "namespace markhaven::pages {\n"
        << "namespace {\n\n";
    for (std::size_t i = 0; i < blobs.size(); ++i) {
        out << "// " << firstKeyOfBlob[i] << ": " << blobs[i].plainSize << " bytes\n"
            << "constexpr unsigned char blob" << i << "[] =\n";
        writeLiteral(out, blobs[i].compressed);
        out << ";\n\n";
    }
    out << "constexpr StoreEntry kEntries[] = {\n";
    for (const auto& entry : entries) {
        out << "    {{\"";
        writeLiteralBytes(out, entry.key);
        out << "\", " << entry.key.size() << "}, {blob" << entry.blob << ", "
            << blobs[entry.blob].compressed.size() << "}},\n";
    }
    out << "};\n\n"
        << "}  // namespace\n\n"
        << "PageStore embeddedPageStore() { return kEntries; }\n\n"
        << "}  // namespace markhaven::pages\n";
    return out.str();
}

// Written beside the target and renamed, so a failed run never leaves a
// half-written store that the build would take as up to date.
void writeFileAtomically(const fs::path& path, const std::string& text) {
    const fs::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) {
            throw std::runtime_error("cannot write " + temporary.string());
        }
    }
    fs::rename(temporary, path);
}

int generate(const fs::path& dist, const fs::path& output) {
    if (!fs::is_regular_file(dist / "index.html")) {
        std::cerr << "page_store_generator: no site build at " << dist.string()
                  << ": run `npx vitepress build` first\n";
        return 1;
    }

    std::vector<Blob> blobs;
    std::vector<Entry> entries;
    std::vector<std::string> firstKeyOfBlob;
    std::map<std::string, std::size_t> blobOfContent;
    std::size_t plainTotal = 0;
    for (auto& file : readSiteBuild(dist)) {
        const auto [found, isNew] = blobOfContent.try_emplace(file.bytes, blobs.size());
        if (isNew) {
            blobs.push_back({compress(file.bytes), file.bytes.size()});
            firstKeyOfBlob.push_back(file.key);
            plainTotal += file.bytes.size();
        }
        entries.push_back({std::move(file.key), found->second});
    }

    writeFileAtomically(output, generateSource(blobs, entries, firstKeyOfBlob));

    std::size_t compressedTotal = 0;
    for (const auto& blob : blobs) {
        compressedTotal += blob.compressed.size();
    }
    std::cout << "page store: " << entries.size() << " entries, " << blobs.size() << " blobs, "
              << compressedTotal << " bytes compressed from " << plainTotal << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: page_store_generator <site build folder> <output .cpp>\n";
        return 2;
    }
    try {
        return generate(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "page_store_generator: " << error.what() << "\n";
        return 1;
    }
}

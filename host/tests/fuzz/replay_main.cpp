// Without libFuzzer (a GCC build), a fuzz target becomes a program that
// feeds it every file of the folders it is given: the checked-in corpus is
// replayed by every build's unit tests, sanitizer builds included.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::size_t replayed = 0;
    for (int arg = 1; arg < argc; ++arg) {
        for (const auto& entry : fs::directory_iterator(argv[arg])) {
            std::ifstream file(entry.path(), std::ios::binary);
            const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
            if (!file.eof() && file.fail()) {
                std::cerr << "cannot read " << entry.path() << '\n';
                return 1;
            }
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                   bytes.size());
            ++replayed;
        }
    }
    std::cout << replayed << " inputs replayed\n";
    return replayed > 0 ? 0 : 1;
}

// Feeds arbitrary documents to the reader of inline scripts, whose digests
// the Content-Security-Policy allows. Every script it answers must lie inside
// the document, in order and without overlap, right after the ">" of a
// "<script" tag and right before a "</script" end tag, holding no end tag of
// its own: a wrong cut would allow text the parser never runs, or miss one
// it does.

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "shell/content_security_policy.hpp"

namespace {

void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

bool isTagBoundary(char next) {
    return next == '>' || next == '/' || std::isspace(static_cast<unsigned char>(next));
}

// Whether `text` holds the tag `name` (e.g. "</script") at `at`, in any letter
// case, followed by a character that ends a tag's name.
bool tagAt(std::string_view text, std::size_t at, std::string_view name) {
    if (at + name.size() >= text.size()) {
        return false;
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != name[i]) {
            return false;
        }
    }
    return isTagBoundary(text[at + name.size()]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view document(reinterpret_cast<const char*>(data), size);
    std::size_t previousEnd = 0;
    for (const std::string_view script : markhaven::shell::inlineScripts(document)) {
        const auto begin = static_cast<std::size_t>(script.data() - document.data());
        const std::size_t end = begin + script.size();
        require(script.data() >= document.data() && end <= document.size());
        require(begin > previousEnd && document[begin - 1] == '>');
        require(tagAt(document, end, "</script"));
        for (std::size_t at = 0; at < script.size(); ++at) {
            require(!tagAt(document, begin + at, "</script"));
        }
        // The ">" before it ends a "<script" start tag: it is the first ">"
        // after one.
        bool startTag = false;
        for (std::size_t open = 0; open < begin - 1 && !startTag; ++open) {
            startTag = tagAt(document, open, "<script") && document.find('>', open) == begin - 1;
        }
        require(startTag);
        previousEnd = end;
    }
    return 0;
}

/*
 * Bounds the nesting of elements with a plain scan of the bytes before pugixml builds any node,
 * then parses, then looks through the top-level nodes for a document type that declares entities.
 * The scan does not check that tags match; that is left to the parser.
 */
#include "XmlText.h"

#include <algorithm>
#include <cstring>

namespace {

// Skips from `i` (just after "<!" or "<?") past the end of a comment,
// CDATA section, processing instruction or declaration.
size_t SkipMarkup(const std::string& s, size_t i) {
    const char* ends[][2] = {{"--", "-->"}, {"[CDATA[", "]]>"}};
    for (const auto& pair : ends) {
        if (s.compare(i, strlen(pair[0]), pair[0]) == 0) {
            size_t end = s.find(pair[1], i + strlen(pair[0]));
            // Without its end mark the rest of the text is skipped, which also ends the scan in
            // Depth.
            return end == std::string::npos ? s.size() : end + strlen(pair[1]);
        }
    }
    // A declaration may hold a bracketed internal subset: "<!DOCTYPE x [ ... ]>".
    int brackets = 0;
    for (; i < s.size(); i++) {
        if (s[i] == '[') brackets++;
        else if (s[i] == ']') brackets--;
        else if (s[i] == '>' && brackets <= 0) return i + 1;
    }
    return s.size();
}

}  // namespace

int XmlText::Depth(const std::string& s, int limit) {
    int depth = 0, deepest = 0;
    size_t i = 0;
    // Stops at the first element past the limit: with limit 64 the result is at most 65, enough
    // for Parse to refuse.
    while ((i = s.find('<', i)) != std::string::npos && deepest <= limit) {
        i++;
        if (i >= s.size()) break;
        if (s[i] == '!' || s[i] == '?') {
            i = SkipMarkup(s, i + 1);
            continue;
        }
        if (s[i] == '/') {
            depth--;
            continue;
        }
        // An opening tag: find its end outside quoted attribute values.
        char quote = 0;
        for (; i < s.size(); i++) {
            if (quote) {
                if (s[i] == quote) quote = 0;
            } else if (s[i] == '"' || s[i] == '\'') {
                quote = s[i];
            } else if (s[i] == '>') {
                break;
            }
        }
        // A self-closing tag adds no level, since no closing tag will take it back; a tag cut off
        // by the end of the text adds none either.
        if (i < s.size() && s[i - 1] != '/') deepest = std::max(deepest, ++depth);
    }
    return deepest;
}

bool XmlText::Parse(const std::string& bytes, pugi::xml_document& document, std::string& error) {
    if (Depth(bytes, kMaxDepth) > kMaxDepth) {
        error = "its XML is nested more than " + std::to_string(kMaxDepth) + " elements deep";
        return false;
    }
    // The default flags drop the document type; parse_doctype keeps it as a node, which the loop
    // below needs to find it.
    const pugi::xml_parse_result result =
        document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_doctype);
    if (!result) {
        error = std::string("it is not well-formed XML (") + result.description() + " at byte " +
                std::to_string(result.offset) + ")";
        return false;
    }
    for (pugi::xml_node node = document.first_child(); node; node = node.next_sibling()) {
        if (node.type() == pugi::node_doctype && strstr(node.value(), "<!ENTITY")) {
            error = "its document type declares entities, which are not read";
            return false;
        }
    }
    return true;
}

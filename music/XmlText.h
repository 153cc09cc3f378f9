// XmlText: XML of a tune file parsed with pugixml, after the checks that
// keep a hostile file from costing more than its size: no document type
// that declares entities (pugixml expands none, but a file that relies on
// them is not one we can read right), and no nesting deeper than a score
// needs (each level costs a node, and a reader walking it could recurse).
#ifndef QUORVA_XMLTEXT_H
#define QUORVA_XMLTEXT_H

#include <pugixml.hpp>

#include <string>

class XmlText {
public:
    static constexpr int kMaxDepth = 64;  // MusicXML needs about 8

    // False with the reason in `error` when the bytes are refused or are
    // not well-formed XML.
    static bool Parse(const std::string& bytes, pugi::xml_document& document, std::string& error);

    // The deepest nesting of elements in `bytes`, stopping once past `limit`.
    static int Depth(const std::string& bytes, int limit);
};

#endif
